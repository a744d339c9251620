// Favourite macros: the macro files in the "macro" folder of the data folder, named by their file
// names without ".qmm". Core only.
#pragma once

#include "app/appfolders.h"

#include <QString>
#include <QStringList>

namespace qm::macros {

inline constexpr int kMaxFavouriteNameLength = 20; // characters, when a favourite is created
inline constexpr char kMacroExtension[] = ".qmm";

// The folder (ending in "/"); it need not exist yet.
QString favouritesFolder(const app::AppFolders &folders);

// The favourites' names in name order: every file whose name ends in ".qmm" exactly (in small letters),
// leaving out hidden and special files and folders. An absent folder has none.
QStringList favouriteNames(const QString &folder);

QString favouritePath(const QString &folder, const QString &name);

enum class NameProblem {
    None,
    Empty,
    TooLong,  // more than kMaxFavouriteNameLength characters
    Unusable, // a slash, a backslash or a NUL, or a leading dot (the file would be hidden, or be
              // written outside the folder)
};
// The checks a new favourite's name passes.
NameProblem checkFavouriteName(const QString &name);
// The checks a new name passes when a favourite is renamed: its length is not limited there.
NameProblem checkRenamedFavourite(const QString &name);

// Renames a favourite's file; false when that fails (a favourite of the new name exists, the old one
// is gone, no permission). Renaming to the same name succeeds without touching the file.
bool renameFavourite(const QString &folder, const QString &from, const QString &to);
bool deleteFavourite(const QString &folder, const QString &name);

} // namespace qm::macros

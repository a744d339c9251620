/*
 * Maps favourite macro names to ".qmm" files in one folder and checks, renames and deletes them.
 * Each operation builds the path as folder + name + extension, so the folder must end in a slash,
 * as the one from favouritesFolder does.
 */
#include "macros/favourites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm::macros {

QString favouritesFolder(const app::AppFolders &folders)
{
    return folders.data() + QStringLiteral("macro/");
}

QStringList favouriteNames(const QString &folder)
{
    const QString ext = QLatin1String(kMacroExtension);
    QStringList names;
    // Without QDir::Hidden and QDir::System: hidden files, sockets and broken links are skipped.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files)
        if (file.size() > ext.size() && file.endsWith(ext, Qt::CaseSensitive))
            names << file.chopped(ext.size());
    return names;
}

QString favouritePath(const QString &folder, const QString &name)
{
    return folder + name + QLatin1String(kMacroExtension);
}

NameProblem checkRenamedFavourite(const QString &name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    if (name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return NameProblem::Unusable;
    return NameProblem::None;
}

NameProblem checkFavouriteName(const QString &name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    // Length is counted in code points, so a character outside the Basic Multilingual Plane counts
    // as one, not as two UTF-16 units.
    if (name.toUcs4().size() > kMaxFavouriteNameLength)
        return NameProblem::TooLong;
    return checkRenamedFavourite(name);
}

bool renameFavourite(const QString &folder, const QString &from, const QString &to)
{
    const QString source = favouritePath(folder, from);
    // For the same name nothing is moved, and the call succeeds only if the file exists.
    if (from == to)
        return QFileInfo(source).isFile();
    return QFile::rename(source, favouritePath(folder, to));
}

bool deleteFavourite(const QString &folder, const QString &name)
{
    return QFile::remove(favouritePath(folder, name));
}

} // namespace qm::macros

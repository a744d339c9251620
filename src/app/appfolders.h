// The program's folders. Every data path is built from the program folder: its "bin" sub-folder is
// the data folder, "bin/lang/<language>" the language folder, "temp" and "scripts/temp" the working
// folders. Which folder is the program folder is decided once at start-up (see locateProgramFolder).
#pragma once

#include <QString>

namespace qm::app {

struct AppFolders {
    QString program; // ends with "/"
    // The installed data tree the program folder was seeded from (ends with "/", holds "bin"); it is
    // read only, for what the program folder's own files lack. Empty when there is none.
    QString shipped;

    QString data() const { return program + QStringLiteral("bin/"); }
    QString langRoot() const { return data() + QStringLiteral("lang/"); }
    // An empty language name gives the "lang" folder itself, where no language file is expected.
    QString language(const QString &name) const
    {
        return name.isEmpty() ? langRoot() : langRoot() + name + QLatin1Char('/');
    }
    QString languageFile(const QString &name) const { return language(name) + name + QStringLiteral(".lng"); }
    QString temp() const { return program + QStringLiteral("temp/"); }
    QString scriptsTemp() const { return program + QStringLiteral("scripts/temp/"); }
    QString settingsFile() const { return data() + QStringLiteral("settings.ini"); }
};

// Where the program folder comes from, in order of precedence.
struct FolderCandidates {
    QString explicitFolder;   // --program-folder or QUILLMERE_HOME; used as it is (must hold "bin")
    QString executableFolder; // portable: used when it holds a writable "bin" tree
    QString userFolder;       // per-user data folder, seeded from seedFrom on first run
    QString seedFrom;         // the installed data tree (holds "bin")
};

struct FolderChoice {
    AppFolders folders;
    QString error; // non-empty: no usable program folder; a message for the user
};

// Picks the program folder; seeds the per-user folder (copying the installed tree without
// overwriting anything already there) when that is the one chosen and it has no settings file yet.
FolderChoice locateProgramFolder(const FolderCandidates &c);

// Copies a folder tree; existing files in the target are kept. False when something could not be copied.
bool copyTreeMissing(const QString &from, const QString &to);

} // namespace qm::app

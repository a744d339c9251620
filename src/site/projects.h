// Site projects on disk: the project registry (data folder + "projects/main.ini": section "list" with
// "count", section "files" with name1/path1 …), project files (".qmp": section "files", one key per
// local file with an empty value), the folder scan of the new-project wizard, and the import of other
// editors' project files. Every operation reads and writes the files as they are on disk. Core only.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::app {
struct AppFolders;
}

namespace qm::site {

struct ProjectEntry {
    QString name;
    QString path; // the project file
};

// data folder + "projects/"
QString projectsFolder(const app::AppFolders &folders);
// projectsFolder + name + ".qmp"
QString projectFilePath(const app::AppFolders &folders, const QString &name);

class ProjectRegistry {
public:
    explicit ProjectRegistry(QString path);
    static QString defaultPath(const app::AppFolders &folders);

    // Entries 1 … count, where count is read with defaultCount when the key is missing; a missing
    // name or path reads as empty. A count beyond what the file can hold (more than its keys) is
    // limited to the number of keys, so a damaged count cannot make the list endless.
    QList<ProjectEntry> list(int defaultCount) const;
    // Writes name and path as entry count + 1 (count read with defaultCount) and raises the count.
    // A failed write throws app::IniWriteError and leaves the file as it was.
    void add(const QString &name, const QString &projectFile, int defaultCount);
    // Registers a project file the user opened, named after its file name without the extension,
    // unless exactly that path is registered already. Returns the name under which it is listed.
    QString addOpened(const QString &projectFile);
    // Drops entry index (0-based, as list() gives them): the later entries move up, the last pair
    // is emptied, and the count falls by one.
    void remove(int index);

private:
    QString m_path;
};

// The files a project file lists, in file order.
QStringList readProjectFile(const QString &path);
// True when a path can be a key of a project file (no "=" or line break, not starting with "[" or ";").
bool isListablePath(const QString &path);
// Adds each listable path as a key of section "files" (keys already there, with their values, are
// kept; a path listed already is not added twice). Returns the paths left out because they cannot
// be keys. A failed write throws app::IniWriteError and leaves the file as it was. Creates the
// file's folder when it is missing.
QStringList addToProjectFile(const QString &projectFile, const QStringList &files);

// Deletes these keys (exact paths) from section "files". Throws app::IniWriteError.
void removeFromProjectFile(const QString &projectFile, const QStringList &keys);
// Replaces the key oldPath by newPath, keeping its place. Throws app::IniWriteError.
void renameInProjectFile(const QString &projectFile, const QString &oldPath, const QString &newPath);

// The files of a folder for a project: regular files only, hidden ones and special files (devices,
// pipes, sockets, broken links) left out, in name order; with subfolders, each folder that is not
// hidden is scanned where it is met, depth first. A folder reached twice through links is scanned once.
QStringList scanFolder(const QString &folder, bool withSubfolders);

// Why a project name cannot be taken.
enum class ProjectNameProblem {
    None,
    Empty,    // nothing but blanks
    Taken,    // a registered project has that name (letter case ignored)
    Unusable, // holds "/", "\" or a NUL, or is "." or "..": it cannot be a file name
};
ProjectNameProblem checkProjectName(const QString &name, const QList<ProjectEntry> &registered);

// What finishing the new-project wizard did.
struct CreatedProject {
    QString projectFile;
    QStringList leftOut; // files that cannot be listed in a project file
};
// Writes projectsFolder + name + ".qmp" with the files and registers it (count read with default 0).
// The project file is written first, so a failed write registers nothing. Throws app::IniWriteError.
CreatedProject createProject(const app::AppFolders &folders, const QString &name, const QStringList &files);

// What importing another editor's project file found.
struct ImportedProject {
    enum class Outcome {
        NotAProject, // neither ".proj" nor ".prj": nothing happens
        Unreadable,  // the file cannot be read
        NoFileList,  // the file has no file-list section: nothing is registered
        Imported,
    };
    Outcome outcome = Outcome::NotAProject;
    QString name;        // the chosen file's name without its extension
    QString projectFile; // the new ".qmp" file
    QStringList leftOut;
};
// ".proj": the key names of section "FileList"; ".prj": the values of section "Files". The project
// is registered under the file's name (count read with default 1) even when that name is registered
// already, and its files are added to projectsFolder + name + ".qmp". Throws app::IniWriteError.
ImportedProject importProject(const app::AppFolders &folders, const QString &file);

} // namespace qm::site

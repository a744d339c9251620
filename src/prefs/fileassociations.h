// Registering the program as the handler of file extensions, the freedesktop way and only in the
// user's own configuration: a desktop entry in $XDG_DATA_HOME/applications, a MIME package under
// $XDG_DATA_HOME/mime/packages for extensions that have no known MIME type, and the program as the
// default of those types in $XDG_CONFIG_HOME/mimeapps.list. A record of what was added lets a later
// call take back exactly that, restoring the defaults it replaced. System files are never touched.
#pragma once

#include <QString>
#include <QStringList>

namespace qm::prefs {

struct XdgFolders {
    QString dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    QString configHome; // $XDG_CONFIG_HOME, else ~/.config
    static XdgFolders fromEnvironment();
};

class FileAssociations {
public:
    FileAssociations(XdgFolders folders, QString programPath);

    // Makes the program the handler of exactly these extensions (".htm", ".php"): what an earlier
    // call registered for extensions no longer listed is removed and the defaults it replaced come
    // back (unless the user has chosen another program since). False with *error (the file or folder,
    // and the system's words when it gave any) when a file could not be written; the files written
    // before stay.
    bool apply(const QStringList &extensions, QString *error = nullptr);

    // The MIME type an extension is registered under: its known type, else a type of our own.
    QString mimeTypeFor(const QString &extension) const;

    static constexpr const char *kDesktopId = "quillmere.desktop";

    QString desktopFile() const;
    QString mimePackage() const;
    QString mimeAppsList() const;
    QString recordFile() const;

private:
    XdgFolders m_folders;
    QString m_program;
};

} // namespace qm::prefs

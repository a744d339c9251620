// The rows of the FTP window's two panes without the window: a local folder's entries, the list of
// places to start from (the file-system root, the home folder, mounted volumes), a remote listing
// read line by line, their size and date texts, and the order the header columns sort them in.
// Core only: Qt Core; the remote lines go through the listing parser (ftplisting.h).
#pragma once

#include "site/ftptransfer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace qm::site {

struct PaneRow {
    enum class Group { Parent, Folder, File };
    QString name;
    Group group = Group::File;
    qint64 size = -1;   // bytes; −1 for folders and ".."
    QDateTime modified; // invalid when not known; remote times are the server's clock, read as UTC
    QString attributes; // remote UNIX lines: the nine permission letters (rwxr-xr-x); empty otherwise
    bool canEnter = false;    // remote: a folder or a link
    bool canRetrieve = false; // remote: a file or a link
    bool place = false;       // local: a row of the list of places; its name is the place's path

    bool isParent() const { return group == Group::Parent; }
    bool isFolder() const { return group == Group::Folder; }
};

// Which column a pane is sorted by, and how. Only the name, size and date columns sort.
struct PaneSort {
    enum Column { Name = 0, Size = 1, Date = 2 };
    Column column = Name;
    bool reversed = false;
    bool chosen = false; // a header was clicked: the chosen column's caption carries "+" or "-"

    // A click on a column's header: another column is chosen in the normal direction; the chosen one
    // (at first the name column) turns round. Other columns are ignored.
    void click(int column);
    // The caption of a column with the suffix it carries now.
    QString caption(int column, const QString &text) const;
};

// Sorts rows for the pane: ".." first; by name or size folders before files, within a group by the
// column (equal sizes by name, ascending); by date the later first in the normal direction, rows
// without a date after the dated ones, and in the local pane folders before files.
void sortPaneRows(QList<PaneRow> &rows, const PaneSort &sort, bool remote);

// "1024 b", "1 Kb", "1024 Kb", "1 Mb" …: the byte count while it exceeds 1024 is taken in the next
// unit ("Kb", "Mb", "Gb", three steps at most), whole units shown, the rest cut off.
QString paneSizeText(qint64 bytes);
// "dd/MM/yy hh:mm" with the given date separator; empty for an invalid time.
QString paneDateText(const QDateTime &time, QChar separator);

// The rows of a local folder: "..", then its files (hidden ones too; anything that is neither a file
// nor a folder is left out), then its folders that are not hidden. Unsorted.
QList<PaneRow> localPaneRows(const QString &folder);
// The places the local pane starts from, as folder rows without "..": "/", the home folder and every
// mounted volume of a block device (the root, loop devices and compressed images left out).
QList<PaneRow> localPlaces();
// The folder above a local folder ("/a/b/" → "/a/"); empty for "/", where the list of places is next.
QString localParentFolder(const QString &folder);
// A local folder as the pane keeps it: absolute, clean, ending with "/".
QString localFolderForm(const QString &folder);

// One remote listing line as a transfer entry, the name decoded from UTF-8 or the code page.
bool parseRemoteEntry(const QByteArray &line, qint64 now, int codePage, RemoteEntry *entry);
// The rows of a remote listing: "..", then every recognised line except "." and "..". Unsorted.
QList<PaneRow> remotePaneRows(const QList<QByteArray> &lines, qint64 now, int codePage);

// The parent of a remote folder path that begins and ends with "/" ("/a/b/" → "/a/", "/" → "/").
QString remoteParentFolder(const QString &path);

} // namespace qm::site

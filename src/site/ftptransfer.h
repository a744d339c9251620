// Moving files and folder trees between the local folder and the remote folder of a connection: the
// drop of several items, folders copied recursively (missing folders made on the other side), and
// the replace question for a file that exists there. A remote name that cannot be a local name is
// never turned into a path, and a download never writes outside the chosen local folder.
// Core only: runs on the connection's thread (see ftpworker.h).
#pragma once

#include "site/ftpconnection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace qm::site {

enum class ReplaceChoice { Replace, ReplaceAll, Skip, SkipAll };

// One entry of a remote listing, as the listing parser gives it.
struct RemoteEntry {
    QString name;
    bool canEnter = false;    // a folder or a link
    bool canRetrieve = false; // a file or a link
    qint64 size = -1;
};
// Parses one raw listing line; false for a line that is not an entry.
using ListingParser = std::function<bool(const QByteArray &line, RemoteEntry *entry)>;

// One dropped row: a name in the source folder, and whether its row is a folder.
struct TransferItem {
    QString name;
    bool folder = false;
    qint64 size = -1; // a remote file's size from the listing, for the progress; −1 when not known
};

// What a transfer tells and asks while it runs.
class TransferEvents {
public:
    enum class Step {
        Download,       // a dropped item or a file inside a downloaded folder: its name
        Upload,         // a dropped item: its name
        UploadInFolder, // a file or folder inside an uploaded folder: its local path
    };
    virtual ~TransferEvents() = default;
    // A file of that name exists where it would go: shown is the item's name, or its remote path
    // for a file inside an uploaded folder.
    virtual ReplaceChoice askReplace(const QString &shown) = 0;
    virtual void started(Step step, const QString &shown) { Q_UNUSED(step) Q_UNUSED(shown) }
    // A remote entry whose name is not a local name ("..", "a/b", …) was left out.
    virtual void unsafeNameSkipped(const QString &remoteFolder, const QString &name) { Q_UNUSED(remoteFolder) Q_UNUSED(name) }
    // A local entry that is not followed: a symbolic link to a folder, or neither a file nor a folder.
    virtual void localItemSkipped(const QString &localPath) { Q_UNUSED(localPath) }
};

// Downloads remote items of the connection's current folder into localFolder. The replace question
// is asked for a file only; Replace all and Skip all hold for the rest of the drop at its top level
// (after Skip all nothing more of the drop arrives) and are asked afresh at each folder level. An
// existing local file is replaced only by a whole new copy. Ends at the first error or a cancel;
// the connection's current folder is unchanged.
FtpResult downloadItems(FtpConnection &connection, const QList<TransferItem> &items, const QString &localFolder,
                        const ListingParser &parse, TransferEvents &events);

// Uploads items of localFolder into the connection's current folder (compared with a fresh listing
// of it, without regard to case). At the top level the replace rules are the download's; inside a
// folder a file new to the server is always uploaded, an existing one asked about (Skip all skips
// only existing files). Folders missing on the server are made. Ends at the first error or a cancel.
FtpResult uploadItems(FtpConnection &connection, const QList<TransferItem> &items, const QString &localFolder,
                      const ListingParser &parse, TransferEvents &events);

} // namespace qm::site

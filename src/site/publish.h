// "Upload changed files" over an FTP connection: where a project is published (its settings in the
// project file's section "publish"), which of its files can go, the server's view of them, and the
// upload itself with the record of what was sent. The connection steps run on the worker's thread.
// Core only.
#pragma once

#include "site/ftpconnection.h"
#include "site/ftptransfer.h"
#include "site/publishplan.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace qm::site {

struct PublishSettings {
    QString account;      // the FTP account's name; empty: the project is not published
    QString localFolder;  // the site's folder here (its files are published below remoteFolder)
    QString remoteFolder; // absolute folder on the server
};
PublishSettings readPublishSettings(const QString &projectFile);
// Throws app::IniWriteError as the project file's other writes do.
void writePublishSettings(const QString &projectFile, const PublishSettings &settings);

// The project's files that lie below localFolder and exist, with their state now, in key order.
// Folder keys (ending in "/") are not files.
QList<LocalFileState> publishableFiles(const QStringList &projectKeys, const QString &localFolder);

// Lists the server's folders that would hold the files (remoteFolder and each sub-folder of a file)
// and fills *remote with the files found there, by relative path. A folder the server does not have
// is put in *missingFolders (relative, "" for remoteFolder itself). Ends at the first failure other
// than a missing folder.
FtpResult listPublished(FtpConnection &connection, const QString &remoteFolder, const QList<LocalFileState> &files,
                        qint64 now, QHash<QString, RemoteFileState> *remote, QSet<QString> *missingFolders);

// Uploads the files (relative to settings.localFolder) to settings.remoteFolder, making missing
// folders first, and records each file that arrived: its local state and hash, then the size and
// time the server lists for it. Ends at the first error or a cancel; what arrived before stays
// recorded.
FtpResult uploadPublished(FtpConnection &connection, const PublishSettings &settings, const QStringList &relatives,
                          QSet<QString> missingFolders, qint64 now, PublishRecord *record, TransferEvents &events);

} // namespace qm::site

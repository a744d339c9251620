// "Upload changed files": which files of a project go to the server. Each upload is recorded per
// project (the local file's size, time and SHA-256, and the size and time the server's listing
// showed for it afterwards), so a later run uploads only what changed here and notices what changed
// there. Pure decisions plus the record's file; no network.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qm::site {

// A project file as it is on disk now.
struct LocalFileState {
    QString relative; // path below the project's root, "/" separated
    qint64 size = 0;
    qint64 mtime = 0; // seconds since 1970 (UTC)
};

// A file as the server's listing shows it; a time of −1 is not known.
struct RemoteFileState {
    qint64 size = -1;
    qint64 time = -1;
};

// What was true right after the last upload of a file.
struct PublishedFile {
    qint64 size = 0;
    qint64 mtime = 0;
    QByteArray sha256;
    qint64 remoteSize = -1;
    qint64 remoteTime = -1;
};
using PublishRecord = QHash<QString, PublishedFile>; // by relative path

struct PublishItem {
    enum class Reason {
        New,      // not on the server
        Changed,  // changed here since the last upload (or, never uploaded from here, differs from the server's copy)
        Conflict, // changed here, and the server's copy changed since the last upload: never overwritten unasked
    };
    QString relative;
    Reason reason = Reason::New;
};

// The files to offer, in the order given. sha256 of a local file is asked for only when its size or
// time differs from the record (a file touched but unchanged is not uploaded again).
QList<PublishItem> planPublish(const QList<LocalFileState> &local, const PublishRecord &record,
                               const QHash<QString, RemoteFileState> &remote,
                               const std::function<QByteArray(const QString &relative)> &sha256);

// The record of a project, kept as JSON beside its project file ("<project file>.published"). A
// missing or unreadable record is empty (everything is compared with the server's listing).
QString publishRecordPath(const QString &projectFile);
PublishRecord readPublishRecord(const QString &path);
// Written atomically; false (the old record kept) when it cannot be written.
bool writePublishRecord(const QString &path, const PublishRecord &record);

// SHA-256 of a file's bytes; nullopt when it cannot be read.
std::optional<QByteArray> fileSha256(const QString &path);

} // namespace qm::site

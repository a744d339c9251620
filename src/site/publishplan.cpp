/*
 * Decides which local files to offer for upload by comparing each one with the server's listing
 * and with the per-project record of earlier uploads. It also reads and writes that record as JSON
 * and hashes files. planPublish takes the hash as a callback, so a file is read only when its
 * recorded size or time no longer matches.
 */
#include "site/publishplan.h"

#include "app/datafile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace qm::site {

QList<PublishItem> planPublish(const QList<LocalFileState> &local, const PublishRecord &record,
                               const QHash<QString, RemoteFileState> &remote,
                               const std::function<QByteArray(const QString &relative)> &sha256)
{
    QList<PublishItem> items;
    for (const LocalFileState &file : local) {
        // Looked up by the same relative path that listFolder and publishableFiles use as keys.
        const auto there = remote.constFind(file.relative);
        const bool onServer = there != remote.constEnd();
        const auto known = record.constFind(file.relative);
        if (!onServer) {
            items.append({file.relative, PublishItem::Reason::New});
            continue;
        }
        if (known == record.constEnd()) {
            // Never uploaded from here: the server's listing is all there is to compare with. A copy
            // there that differs and is newer may be someone else's work.
            const bool differs = there->size != file.size || (there->time >= 0 && there->time < file.mtime);
            if (!differs)
                continue;
            // Size 120 against local 100 with server time 700 and local mtime 600 gives Conflict;
            // an unknown server time never does.
            const bool serverNewer = there->time >= 0 && there->time > file.mtime;
            items.append({file.relative, serverNewer ? PublishItem::Reason::Conflict : PublishItem::Reason::Changed});
            continue;
        }
        // Size and mtime that both match the record are taken as unchanged without hashing; the
        // hash runs only when one of them differs.
        const bool touched = known->size != file.size || known->mtime != file.mtime;
        // A file only touched, with a new mtime but the same bytes, is skipped.
        if (!touched || sha256(file.relative) == known->sha256)
            continue;
        // The server's copy is compared with what was listed right after the last upload. A
        // recorded -1 that now lists a real size or time counts as changed.
        const bool serverChanged = there->size != known->remoteSize || there->time != known->remoteTime;
        items.append({file.relative, serverChanged ? PublishItem::Reason::Conflict : PublishItem::Reason::Changed});
    }
    return items;
}

QString publishRecordPath(const QString &projectFile)
{
    return projectFile + QStringLiteral(".published");
}

PublishRecord readPublishRecord(const QString &path)
{
    PublishRecord record;
    QFile file(path);
    // A missing or unopenable file gives an empty record.
    if (!file.open(QIODevice::ReadOnly))
        return record;
    // Invalid JSON, or a missing "files" object, yields an empty object and so an empty record.
    const QJsonObject files = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("files")).toObject();
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        PublishedFile f;
        // JSON numbers are doubles, and missing fields read as 0. remoteSize and remoteTime
        // default to -1 instead, matching the struct's "not known".
        f.size = qint64(o.value(QStringLiteral("size")).toDouble());
        f.mtime = qint64(o.value(QStringLiteral("mtime")).toDouble());
        // The hash is stored as hex text and turned back into raw bytes.
        f.sha256 = QByteArray::fromHex(o.value(QStringLiteral("sha256")).toString().toLatin1());
        f.remoteSize = qint64(o.value(QStringLiteral("remoteSize")).toDouble(-1));
        f.remoteTime = qint64(o.value(QStringLiteral("remoteTime")).toDouble(-1));
        record.insert(it.key(), f);
    }
    return record;
}

bool writePublishRecord(const QString &path, const PublishRecord &record)
{
    QJsonObject files;
    for (auto it = record.begin(); it != record.end(); ++it) {
        // Sizes and times go out as doubles, which hold whole numbers exactly up to 2^53.
        files.insert(it.key(), QJsonObject{
                                   {QStringLiteral("size"), double(it->size)},
                                   {QStringLiteral("mtime"), double(it->mtime)},
                                   {QStringLiteral("sha256"), QString::fromLatin1(it->sha256.toHex())},
                                   {QStringLiteral("remoteSize"), double(it->remoteSize)},
                                   {QStringLiteral("remoteTime"), double(it->remoteTime)},
                               });
    }
    const QJsonObject root{{QStringLiteral("files"), files}};
    return app::writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}

std::optional<QByteArray> fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the device to its end and reports false on a read error.
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

} // namespace qm::site

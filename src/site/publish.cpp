/*
 * Reads and writes a project's publish settings, picks the project files below the local folder,
 * lists the server folders that would hold them and uploads a chosen set. listPublished and
 * uploadPublished both walk folders through foldersOf, so a parent is always handled before its
 * children. listPublished fills the remote map and the set of missing folders. uploadPublished
 * takes a copy of that set, makes each missing folder before the first file that needs it, sends
 * the files and records them. It then lists the folders it wrote to again, so the record holds the
 * server's view of each file just after it arrived.
 */
#include "site/publish.h"

#include "app/inidocument.h"
#include "app/mainini.h"
#include "site/ftplisting.h"
#include "site/localname.h"

#include <QFileInfo>
#include <algorithm>

namespace qm::site {

namespace {
// Name of the project file's section that holds the three publish keys.
const QString kSection = QStringLiteral("publish");

// Appends "/" only when missing: "site" becomes "site/", and "site/" is returned unchanged.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// "a/b/c.htm" → "a/b"; "c.htm" → "".
QString folderOf(const QString &relative)
{
    // The last "/" splits off the file name; a path with no "/" lies in the root, returned as an
    // empty string.
    const qsizetype cut = relative.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : relative.left(cut);
}

// An empty relative path means the published folder itself: "/www" with "" gives "/www", and with
// "a/b.htm" gives "/www/a/b.htm".
QString remotePath(const QString &remoteFolder, const QString &relative)
{
    return relative.isEmpty() ? remoteFolder : withSlash(remoteFolder) + relative;
}

// The folders a set of relative paths lives in, each parent before its children.
QStringList foldersOf(const QStringList &relatives)
{
    // The root is seeded as "" in both the set and the list, so it is always listed first, even
    // for an empty input.
    QSet<QString> seen{QString()};
    QStringList out{QString()};
    for (const QString &r : relatives) {
        QString folder;
        for (const QString &part : folderOf(r).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // Builds each prefix in turn, so "a/b/c.htm" adds "a" and then "a/b"; the set keeps a
            // folder shared by several files from being added twice.
            folder = folder.isEmpty() ? part : folder + QLatin1Char('/') + part;
            if (!seen.contains(folder)) {
                seen.insert(folder);
                out.append(folder);
            }
        }
    }
    // The stable sort orders by depth and keeps first-seen order within a depth: {"x/y/z.htm",
    // "w/v.htm"} gives "", "x", "w", "x/y".
    std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.count(u'/') < b.count(u'/'); });
    return out;
}

// The files one listing shows, keyed by path relative to the published folder.
FtpResult listFolder(FtpConnection &c, const QString &remoteFolder, const QString &relative, qint64 now,
                     QHash<QString, RemoteFileState> *remote)
{
    QList<QByteArray> lines;
    // A failed listing returns at once and leaves *remote unchanged.
    const FtpResult r = c.list(remotePath(remoteFolder, relative), &lines);
    if (!r.ok())
        return r;
    for (const QByteArray &line : lines) {
        ListingEntry e;
        // Lines that do not parse, and entries that cannot be retrieved, are skipped without an
        // error.
        if (!parseListingLine(line.constData(), std::size_t(line.size()), now, &e) || !e.canRetrieve)
            continue;
        const QString name = decodeListingName(QByteArrayView(line.constData() + e.nameOffset, qsizetype(e.nameLength)), 1251);
        // A name that fails isSafeLocalName is dropped, so it never becomes a key.
        if (!isSafeLocalName(name))
            continue;
        const QString key = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        // A missing size or time is stored as -1. A repeated name overwrites the earlier entry.
        remote->insert(key, {e.hasSize ? qint64(e.size) : -1,
                             e.timeKind == ListingTimeKind::None ? -1 : qint64(e.time)});
    }
    return r;
}
} // namespace

PublishSettings readPublishSettings(const QString &projectFile)
{
    // A missing key reads as an empty string, so a project with no section gets three empty
    // fields.
    const app::IniDocument doc = app::MainIni(projectFile).readDocument();
    auto value = [&](const char *key) { return doc.value(kSection, QString::fromLatin1(key)).value_or(QString()); };
    return {value("account"), value("local"), value("remote")};
}

void writePublishSettings(const QString &projectFile, const PublishSettings &s)
{
    // All three keys are written together in one update of the project file.
    app::MainIni(projectFile).update([&](app::IniDocument &doc) {
        doc.replaceSection(kSection, {{QStringLiteral("account"), s.account},
                                      {QStringLiteral("local"), s.localFolder},
                                      {QStringLiteral("remote"), s.remoteFolder}});
    });
}

QList<LocalFileState> publishableFiles(const QStringList &projectKeys, const QString &localFolder)
{
    const QString root = withSlash(localFolder);
    QList<LocalFileState> out;
    QSet<QString> seen;
    for (const QString &key : projectKeys) {
        // Only keys below the root that are not folder keys are kept. The prefix test is
        // case-sensitive.
        if (!key.startsWith(root) || key.endsWith(QLatin1Char('/')))
            continue;
        // With root "C:/site/", the key "C:/site/a/b.htm" gives "a/b.htm".
        const QString relative = key.mid(root.size());
        const QFileInfo info(key);
        // Keys that name the root itself, repeats of an earlier relative path, and paths that are
        // not existing files are skipped.
        if (relative.isEmpty() || seen.contains(relative) || !info.isFile())
            continue;
        seen.insert(relative);
        // Modification time is kept in whole seconds.
        out.append({relative, info.size(), info.lastModified().toSecsSinceEpoch()});
    }
    return out;
}

FtpResult listPublished(FtpConnection &connection, const QString &remoteFolder, const QList<LocalFileState> &files,
                        qint64 now, QHash<QString, RemoteFileState> *remote, QSet<QString> *missingFolders)
{
    QStringList relatives;
    for (const LocalFileState &f : files)
        relatives.append(f.relative);
    // foldersOf puts parents first, so a parent found missing is in the set before any of its
    // children is looked at.
    for (const QString &folder : foldersOf(relatives)) {
        // Below a folder the server lacks there is nothing to list.
        const bool underMissing = std::any_of(missingFolders->begin(), missingFolders->end(), [&](const QString &m) {
            // "" in the set means remoteFolder itself is missing, so every folder below it is
            // missing too; otherwise only folders under m + "/" match, so "ab" is not taken as
            // under "a".
            return m.isEmpty() || folder.startsWith(m + QLatin1Char('/'));
        });
        if (underMissing) {
            missingFolders->insert(folder);
            continue;
        }
        const FtpResult r = listFolder(connection, remoteFolder, folder, now, remote);
        // A refused listing counts as a missing folder, and the loop goes on with the next folder.
        if (r.error == FtpError::Refused) {
            missingFolders->insert(folder);
            continue;
        }
        // Any other failure ends the walk, and *remote keeps what the earlier folders filled in.
        if (!r.ok())
            return r;
    }
    return {};
}

FtpResult uploadPublished(FtpConnection &connection, const PublishSettings &settings, const QStringList &relatives,
                          QSet<QString> missingFolders, qint64 now, PublishRecord *record, TransferEvents &events)
{
    // missingFolders is a copy, so removing the folders made here does not change the caller's
    // set.
    const QString root = withSlash(settings.localFolder);
    const QSet<QString> chosen(relatives.begin(), relatives.end());
    QSet<QString> touched;
    FtpResult result;
    for (const QString &relative : relatives) {
        // Missing folders first, parents before children.
        for (const QString &folder : foldersOf({relative})) {
            // Each file walks its own chain of folders from the root down; a folder is made once
            // and then removed, so later files in it skip the mkd.
            if (!missingFolders.contains(folder))
                continue;
            result = connection.mkd(remotePath(settings.remoteFolder, folder));
            if (!result.ok())
                break;
            missingFolders.remove(folder);
        }
        // A failed mkd ends the whole run before this file is announced or sent.
        if (!result.ok())
            break;
        events.started(TransferEvents::Step::Upload, relative);
        const QString local = root + relative;
        // The local size and time come from this QFileInfo, and the hash from a read of the file
        // after the upload.
        const QFileInfo before(local);
        result = connection.upload(local, remotePath(settings.remoteFolder, relative));
        if (!result.ok())
            break;
        PublishedFile sent;
        sent.size = before.size();
        sent.mtime = before.lastModified().toSecsSinceEpoch();
        // A file that cannot be read for hashing is recorded with an empty hash.
        sent.sha256 = fileSha256(local).value_or(QByteArray());
        // Replaces any earlier entry for this path. remoteSize and remoteTime stay -1 until the
        // folder is listed again below.
        record->insert(relative, sent);
        touched.insert(folderOf(relative));
    }
    // What the server shows now for what arrived, so that a later change there can be told apart.
    for (const QString &folder : touched) {
        QHash<QString, RemoteFileState> listed;
        // A folder whose listing fails is skipped, so its files keep remote state -1 in the
        // record, and the returned result is unchanged.
        if (!listFolder(connection, settings.remoteFolder, folder, now, &listed).ok())
            continue;
        for (auto it = listed.begin(); it != listed.end(); ++it) {
            auto sent = record->find(it.key());
            // Only files chosen in this run get new server state; other recorded files in the same
            // folder keep theirs.
            if (sent != record->end() && chosen.contains(it.key())) {
                sent->remoteSize = it->size;
                sent->remoteTime = it->time;
            }
        }
    }
    // The first upload or mkd error, or else the result of the last successful step; a default
    // result when relatives is empty.
    return result;
}

} // namespace qm::site

/*
 * Copies dropped items between a local folder and the connection's current remote folder,
 * recursing into folders through Downloader and Uploader, which share the connection, the listing
 * parser and the events sink. Each level keeps its own Choices, so a Replace all or Skip all
 * answer holds only for that level. takeItem rules the drop's top level and downloaded folders,
 * and takeFolderFile rules files inside uploaded folders. Remote names from parsedListing pass
 * isSafeLocalName before they become local paths. Each loop checks the cancel flag before each
 * item, and the first failing result ends the whole transfer and is returned.
 */
#include "site/ftptransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qm::site {

namespace {

// Deeper than any real site; a server that lists folders without end stops here.
constexpr int kMaxDepth = 64;

// A remote name that can be a local file name in the chosen folder and nowhere else.
bool isSafeLocalName(const QString &name)
{
    // Rejects the empty name, the two dot names, both separators and NUL, so childPath can add
    // only one component to the folder: "a/b" is refused while "..a" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString childPath(const QString &folder, const QString &name)
{
    // Avoids a doubled slash when the folder already ends in one: "/" and "a" give "/a", and
    // "/pub" and "a" give "/pub/a".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool existsLocally(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symbolic link reports exists() as false, so isSymLink() is checked too and such a
    // name still counts as existing and leads to the replace question.
    return info.exists() || info.isSymLink();
}

FtpResult cancelled()
{
    return {FtpError::Cancelled, {}, 0};
}

// The "replace all" and "skip all" answers of one level of a drop.
struct Choices {
    bool replaceAll = false;
    bool skipAll = false;
};

// The rule of a drop's top level and of a downloaded folder's level: an existing file is asked
// about unless a choice was made; after "Skip all" nothing more of the level is transferred.
bool takeItem(Choices &c, bool existingFile, TransferEvents &events, const QString &shown)
{
    // Only an existing file with no standing choice prompts the user; a folder or a new file falls
    // through to the skipAll check.
    if (existingFile && !c.replaceAll && !c.skipAll) {
        switch (events.askReplace(shown)) {
        case ReplaceChoice::Replace: return true;
        case ReplaceChoice::ReplaceAll: c.replaceAll = true; return true;
        case ReplaceChoice::Skip: return false;
        case ReplaceChoice::SkipAll: c.skipAll = true; return false;
        }
    }
    // With no question asked, skipAll stops every item, new ones included, while replaceAll lets
    // everything through.
    return !c.skipAll;
}

// The rule inside an uploaded folder: a file new to the server always goes; an existing one is
// asked about unless a choice was made.
bool takeFolderFile(Choices &c, bool existing, TransferEvents &events, const QString &shown)
{
    // Unlike takeItem, a new file goes even after Skip all, because skipAll is tested only after
    // the existence check.
    if (!existing || c.replaceAll)
        return true;
    if (c.skipAll)
        return false;
    switch (events.askReplace(shown)) {
    case ReplaceChoice::Replace: return true;
    case ReplaceChoice::ReplaceAll: c.replaceAll = true; return true;
    case ReplaceChoice::Skip: return false;
    case ReplaceChoice::SkipAll: c.skipAll = true; return false;
    }
    // Reached only if askReplace returns a value outside the four enumerators; the file is then
    // skipped.
    return false;
}

// Fills entries from whatever lines the connection returned, even when the listing failed, and
// returns the listing's own result for the caller to check. Dropping "." and ".." keeps the
// recursion from entering the folder itself or its parent.
FtpResult parsedListing(FtpConnection &c, const QString &folder, const ListingParser &parse, QList<RemoteEntry> *entries)
{
    QList<QByteArray> lines;
    FtpResult r = c.list(folder, &lines);
    entries->clear();
    for (const QByteArray &line : lines) {
        RemoteEntry e;
        if (parse(line, &e) && e.name != QLatin1String(".") && e.name != QLatin1String(".."))
            entries->append(e);
    }
    return r;
}

// Folding case makes "Readme.TXT" and "readme.txt" the same name when uploads look for existing
// entries; a name listed twice counts once.
QSet<QString> foldedNames(const QList<RemoteEntry> &entries)
{
    QSet<QString> names;
    for (const RemoteEntry &e : entries)
        names.insert(e.name.toCaseFolded());
    return names;
}

struct Downloader {
    FtpConnection &c;
    const ListingParser &parse;
    TransferEvents &events;

    FtpResult file(const QString &remote, const QString &local, qint64 size)
    {
        // A cancel seen between files stops the transfer before another download opens; size may
        // be -1 and is passed on for progress only.
        if (c.isCancelled())
            return cancelled();
        return c.download(remote, local, size);
    }

    // Downloads the remote folder into a local folder of its name inside localParent.
    FtpResult folder(const QString &remote, const QString &localParent, const QString &name, int depth)
    {
        if (c.isCancelled())
            return cancelled();
        // Depth is 0 for a dropped folder, so 65 nested levels are accepted and the 66th fails.
        if (depth > kMaxDepth)
            return {FtpError::Failed, remote + QStringLiteral(": folders nested too deep"), 0};
        const QString local = childPath(localParent, name);
        const QFileInfo info(local);
        if (info.isSymLink()) {
            // Writing through it would put the files wherever the link points.
            events.localItemSkipped(local);
            // Returns success so that a skipped link does not end the rest of the drop.
            return {};
        }
        // An existing folder is reused as is; an existing non-folder ends the transfer with
        // LocalFile instead of being replaced.
        if (info.exists() && !info.isDir())
            return {FtpError::LocalFile, QDir::toNativeSeparators(local) + QStringLiteral(": a file of that name exists"), 0};
        if (!info.exists() && !QDir().mkdir(local))
            return {FtpError::LocalFile, QDir::toNativeSeparators(local) + QStringLiteral(": the folder cannot be made"), 0};
        QList<RemoteEntry> entries;
        FtpResult r = parsedListing(c, remote, parse, &entries);
        if (!r.ok())
            return r;
        // Fresh per folder, so answers given inside one folder do not carry over to its siblings
        // or its parent.
        Choices choices;
        for (const RemoteEntry &e : entries) {
            if (c.isCancelled())
                return cancelled();
            if (!isSafeLocalName(e.name)) {
                events.unsafeNameSkipped(remote, e.name);
                continue;
            }
            const QString remoteChild = childPath(remote, e.name);
            const QString localChild = childPath(local, e.name);
            // Only an entry that can be entered but not retrieved is recursed into; a link, which
            // has both flags, is fetched as a file instead of followed.
            if (e.canEnter && !e.canRetrieve) {
                r = folder(remoteChild, local, e.name, depth + 1);
            } else {
                // started goes out before the replace question, so the name being asked about is
                // already shown. A skipped file leaves r at its earlier success.
                events.started(TransferEvents::Step::Download, e.name);
                if (takeItem(choices, existsLocally(localChild), events, e.name))
                    r = file(remoteChild, localChild, e.size);
            }
            if (!r.ok())
                return r;
        }
        return {};
    }
};

struct Uploader {
    FtpConnection &c;
    const ListingParser &parse;
    TransferEvents &events;

    // Uploads the local folder to the remote folder, which exists there or not (known from the
    // listing of its parent; the listing of a folder just made would be empty).
    FtpResult folder(const QString &local, const QString &remote, bool mayExist, int depth)
    {
        if (c.isCancelled())
            return cancelled();
        if (depth > kMaxDepth)
            return {FtpError::Failed, QDir::toNativeSeparators(local) + QStringLiteral(": folders nested too deep"), 0};
        QList<RemoteEntry> entries;
        // mayExist tells whether the parent's listing showed this name. If it did, the folder is
        // listed to find the files already there; otherwise it is made and entries stay empty.
        FtpResult r = mayExist ? parsedListing(c, remote, parse, &entries) : c.mkd(remote);
        if (!r.ok() && r.error == FtpError::Refused) {
            // Listed but not there after all, or made by someone else meanwhile: the other way.
            r = mayExist ? c.mkd(remote) : parsedListing(c, remote, parse, &entries);
        }
        // Only Refused takes the other way above; any other error ends the upload here.
        if (!r.ok())
            return r;
        const QSet<QString> existing = foldedNames(entries);
        // Hidden and system entries are included and the names are sorted, so files go up in a
        // stable order.
        const QFileInfoList children = QDir(local).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        Choices choices;
        for (const QFileInfo &child : children) {
            if (c.isCancelled())
                return cancelled();
            const QString name = child.fileName();
            const QString remoteChild = childPath(remote, name);
            // A child of a folder that was just made never counts as existing, because its entries
            // are empty.
            const bool there = existing.contains(name.toCaseFolded());
            // A link to a folder is reported and not followed. A link to a file still passes
            // isFile, which follows links, and is uploaded as a file.
            if (child.isDir() && !child.isSymLink()) {
                events.started(TransferEvents::Step::UploadInFolder, child.filePath());
                r = folder(child.filePath(), remoteChild, there, depth + 1);
            } else if (child.isFile()) {
                events.started(TransferEvents::Step::UploadInFolder, child.filePath());
                if (takeFolderFile(choices, there, events, remoteChild))
                    r = c.upload(child.filePath(), remoteChild);
            } else {
                // Dangling links and entries that are neither files nor folders are reported and
                // do not stop the upload.
                events.localItemSkipped(child.filePath());
            }
            if (!r.ok())
                return r;
        }
        return {};
    }
};

} // namespace

FtpResult downloadItems(FtpConnection &connection, const QList<TransferItem> &items, const QString &localFolder,
                        const ListingParser &parse, TransferEvents &events)
{
    Downloader down{connection, parse, events};
    const QString remoteFolder = connection.pwd();
    Choices choices;
    for (const TransferItem &item : items) {
        // A ".." row is dropped silently here instead of being reported as an unsafe name.
        if (item.name == QLatin1String(".."))
            continue;
        if (connection.isCancelled())
            return cancelled();
        if (!isSafeLocalName(item.name)) {
            events.unsafeNameSkipped(remoteFolder, item.name);
            continue;
        }
        events.started(TransferEvents::Step::Download, item.name);
        const QString local = childPath(localFolder, item.name);
        // Folders are never asked about, because their files get their own question. After Skip
        // all, this still returns false for every later item.
        if (!takeItem(choices, !item.folder && existsLocally(local), events, item.name))
            continue;
        const QString remote = connection.absolutePath(item.name);
        // Given the local parent and the item's name, the folder call makes or reuses the local
        // folder itself.
        const FtpResult r = item.folder ? down.folder(remote, localFolder, item.name, 0)
                                        : down.file(remote, local, item.size);
        if (!r.ok())
            return r;
    }
    return {};
}

FtpResult uploadItems(FtpConnection &connection, const QList<TransferItem> &items, const QString &localFolder,
                      const ListingParser &parse, TransferEvents &events)
{
    Uploader up{connection, parse, events};
    QList<RemoteEntry> entries;
    // One listing taken before any upload serves every top-level item, so items uploaded during
    // this drop are not in it.
    FtpResult r = parsedListing(connection, connection.pwd(), parse, &entries);
    if (!r.ok())
        return r;
    const QSet<QString> existing = foldedNames(entries);
    Choices choices;
    for (const TransferItem &item : items) {
        if (item.name == QLatin1String(".."))
            continue;
        if (connection.isCancelled())
            return cancelled();
        events.started(TransferEvents::Step::Upload, item.name);
        const QFileInfo info(childPath(localFolder, item.name));
        const bool folder = info.isDir();
        // Only a link to a folder is skipped here; a link to a file reaches the isFile branch
        // below.
        if (folder && info.isSymLink()) {
            events.localItemSkipped(info.filePath());
            continue;
        }
        const bool there = existing.contains(item.name.toCaseFolded());
        // An existing remote folder is not asked about; its files are asked about one by one
        // inside Uploader.
        if (!takeItem(choices, !folder && there, events, item.name))
            continue;
        const QString remote = connection.absolutePath(item.name);
        if (folder)
            r = up.folder(info.filePath(), remote, there, 0);
        else if (info.isFile())
            r = connection.upload(info.filePath(), remote);
        else
            events.localItemSkipped(info.filePath());
        // A skipped item leaves r at its last success, so the loop goes on.
        if (!r.ok())
            return r;
    }
    return {};
}

} // namespace qm::site

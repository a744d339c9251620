// The rows of the FTP window's panes; see ftppanerows.h.
#include "site/ftppanerows.h"

#include "site/ftplisting.h"
#include "site/localname.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace qm::site {

// Only Name, Size and Date are accepted. Clicking the current column flips its direction, and any
// other column starts in the normal direction. The first click on Name, which is already the
// column, therefore reverses it at once.
void PaneSort::click(int c)
{
    if (c < Name || c > Date)
        return;
    if (c == column) {
        reversed = !reversed;
    } else {
        column = Column(c);
        reversed = false;
    }
    chosen = true;
}

QString PaneSort::caption(int c, const QString &text) const
{
    if (!chosen || c != column)
        return text;
    // Normal order gets "+" and reversed gets "-". No suffix appears until some header has been
    // clicked.
    return text + (reversed ? QLatin1Char('-') : QLatin1Char('+'));
}

namespace {

int groupRank(const PaneRow &r)
{
    return r.group == PaneRow::Group::Folder ? 0 : 1;
}

// A strict weak order for every column, so that the sort is well defined.
bool rowLess(const PaneRow &a, const PaneRow &b, const PaneSort &sort, bool remote)
{
    // ".." sorts before every other row, and two ".." rows compare equal.
    if (a.isParent() != b.isParent())
        return a.isParent();
    if (a.isParent())
        return false;
    // Sorting a remote pane by date mixes folders and files. Every other case keeps folders ahead
    // of files.
    const bool byGroup = sort.column != PaneSort::Date || !remote;
    if (byGroup && groupRank(a) != groupRank(b))
        return groupRank(a) < groupRank(b);
    switch (sort.column) {
    case PaneSort::Name: {
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        // Equal names give false in both directions, which keeps the order strict weak.
        return sort.reversed ? c > 0 : c < 0;
    }
    case PaneSort::Size:
        if (a.size != b.size)
            return sort.reversed ? a.size > b.size : a.size < b.size;
        // Rows of the same size always fall back to ascending name, even when the size order is
        // reversed.
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    case PaneSort::Date: {
        const bool da = a.modified.isValid();
        const bool db = b.modified.isValid();
        if (da != db)
            return da; // rows without a date go after the dated ones
        if (!da || a.modified == b.modified)
            return false;
        // The normal direction puts the newest date first.
        return sort.reversed ? a.modified < b.modified : a.modified > b.modified;
    }
    }
    return false;
}

} // namespace

void sortPaneRows(QList<PaneRow> &rows, const PaneSort &sort, bool remote)
{
    // The stable sort keeps the input order of rows that compare equal, such as two undated rows.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const PaneRow &a, const PaneRow &b) { return rowLess(a, b, sort, remote); });
}

QString paneSizeText(qint64 bytes)
{
    static const char *const units[] = {"b", "Kb", "Mb", "Gb"};
    int unit = 0;
    qint64 scale = 1;
    // The count in the current unit exceeds 1024 exactly when bytes exceed 1024 of the next scale.
    while (unit < 3 && bytes > scale * 1024) {
        scale *= 1024;
        ++unit;
    }
    return QString::number(bytes / scale) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString paneDateText(const QDateTime &time, QChar separator)
{
    if (!time.isValid())
        return {};
    // In Qt's format string, literal text sits between single quotes. The separator is quoted so
    // it is never read as a format letter, and a quote separator is written as two quotes.
    const QString sep = separator == QLatin1Char('\'') ? QStringLiteral("''") : QString(separator);
    return time.toString(QStringLiteral("dd'%1'MM'%1'yy hh:mm").arg(sep));
}

QList<PaneRow> localPaneRows(const QString &folder)
{
    QList<PaneRow> rows;
    PaneRow parent;
    parent.name = QStringLiteral("..");
    parent.group = PaneRow::Group::Parent;
    rows.append(parent);
    const QDir dir(folder);
    // Files come first, hidden ones included.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort)) {
        PaneRow r;
        r.name = info.fileName();
        r.size = info.size();
        r.modified = info.lastModified();
        rows.append(r);
    }
    // Without QDir::Hidden, hidden folders are left out.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        PaneRow r;
        r.name = info.fileName();
        r.group = PaneRow::Group::Folder;
        r.modified = info.lastModified();
        rows.append(r);
    }
    return rows;
}

QList<PaneRow> localPlaces()
{
    // Paths are cleaned so that a volume mounted at "/" or at the home folder is not added twice.
    QStringList paths{QStringLiteral("/"), QDir::cleanPath(QDir::homePath())};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString device = QString::fromLocal8Bit(v.device());
        // Only block devices under /dev are kept; loop devices and squashfs images are skipped.
        if (!device.startsWith(QLatin1String("/dev/")) || device.startsWith(QLatin1String("/dev/loop"))
            || v.fileSystemType() == "squashfs")
            continue;
        const QString root = QDir::cleanPath(v.rootPath());
        if (!paths.contains(root))
            paths.append(root);
    }
    QList<PaneRow> rows;
    for (const QString &p : paths) {
        PaneRow r;
        r.name = p;
        r.group = PaneRow::Group::Folder;
        r.place = true;
        rows.append(r);
    }
    return rows;
}

QString localFolderForm(const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // cleanPath drops a trailing "/" on everything except the root, so the slash is added back
    // unless the result is "/".
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QString localParentFolder(const QString &folder)
{
    const QString f = localFolderForm(folder);
    if (f == QLatin1String("/"))
        return {};
    // Cleaning the path with ".." appended climbs exactly one level, for example "/a/b/.." becomes
    // "/a/".
    return localFolderForm(f + QStringLiteral(".."));
}

bool parseRemoteEntry(const QByteArray &line, qint64 now, int codePage, RemoteEntry *entry)
{
    ListingEntry e;
    if (!parseListingLine(line.constData(), std::size_t(line.size()), now, &e))
        return false;
    const std::string_view name = e.name(std::string_view(line.constData(), std::size_t(line.size())));
    entry->name = decodeListingName(QByteArrayView(name.data(), qsizetype(name.size())), codePage);
    entry->canEnter = e.canEnter;
    entry->canRetrieve = e.canRetrieve;
    // -1 marks an unknown size.
    entry->size = e.hasSize ? qint64(e.size) : -1;
    return true;
}

QList<PaneRow> remotePaneRows(const QList<QByteArray> &lines, qint64 now, int codePage)
{
    QList<PaneRow> rows;
    PaneRow parent;
    parent.name = QStringLiteral("..");
    parent.group = PaneRow::Group::Parent;
    rows.append(parent);
    for (const QByteArray &line : lines) {
        ListingEntry e;
        if (!parseListingLine(line.constData(), std::size_t(line.size()), now, &e))
            continue;
        const std::string_view name = e.name(std::string_view(line.constData(), std::size_t(line.size())));
        PaneRow r;
        r.name = decodeListingName(QByteArrayView(name.data(), qsizetype(name.size())), codePage);
        // The server's own "." and ".." are dropped because the pane already added its own ".."
        // row.
        if (r.name == QLatin1String(".") || r.name == QLatin1String(".."))
            continue;
        r.canEnter = e.canEnter;
        r.canRetrieve = e.canRetrieve;
        // Anything enterable, which includes links, counts as a folder. It sorts with the folders
        // and shows no size.
        r.group = e.canEnter ? PaneRow::Group::Folder : PaneRow::Group::File;
        r.size = r.isFolder() || !e.hasSize ? -1 : qint64(e.size);
        // With timeKind None, modified stays invalid, and those rows sort after the dated ones.
        if (e.timeKind != ListingTimeKind::None)
            r.modified = QDateTime::fromSecsSinceEpoch(e.time, Qt::UTC);
        r.attributes = QString::fromLatin1(e.permissions);
        rows.append(r);
    }
    return rows;
}

QString remoteParentFolder(const QString &path)
{
    QString p = path;
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype cut = p.lastIndexOf(QLatin1Char('/'));
    // Examples: "/a/b/" is trimmed to "/a/b", cut is 2, giving "/a/". "/a" has its cut at 0 and
    // gives "/". A path with no "/" gives a cut of -1, which also returns "/".
    return cut <= 0 ? QStringLiteral("/") : p.left(cut + 1);
}

} // namespace qm::site

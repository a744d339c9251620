// The rows of the FTP window's panes: size and date texts, the order of every column in both
// directions (".." on top, folders before files, the local and remote rules for dates), the header
// clicks and their caption suffixes, a local folder's rows (hidden files yes, hidden folders and
// special files no), the list of places, and a remote listing turned into rows.
#include "site/ftppanerows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qm::site;

namespace {

// Builds the instant in UTC, so every expected date and date text below holds whatever the
// machine's time zone is.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

PaneRow row(const char *name, PaneRow::Group group, qint64 size = -1, QDateTime modified = {})
{
    PaneRow r;
    r.name = QString::fromUtf8(name);
    r.group = group;
    r.size = size;
    r.modified = modified;
    return r;
}

// Reduces rows to their names so that order checks print as readable lists on failure.
QStringList names(const QList<PaneRow> &rows)
{
    QStringList out;
    for (const PaneRow &r : rows)
        out << r.name;
    return out;
}

constexpr auto Folder = PaneRow::Group::Folder;
constexpr auto File = PaneRow::Group::File;

} // namespace

// The expected texts show that the byte count is divided by 1024 only while it is above 1024, and
// that the division truncates: 1024 stays "1024 b" and 2047 gives "1 Kb". The last case shows
// there is no unit past Gb: 5·1024⁴ / 1024³ = 5120.
TEST(FtpPaneRows, SizeTextTakesTheNextUnitOnlyAbove1024)
{
    struct Case {
        qint64 bytes;
        const char *text;
    } cases[] = {
        {.bytes = 0, .text = "0 b"},
        {.bytes = 1024, .text = "1024 b"},
        {.bytes = 1025, .text = "1 Kb"},
        {.bytes = 2047, .text = "1 Kb"},
        {.bytes = 1048576, .text = "1024 Kb"},
        {.bytes = 1048577, .text = "1 Mb"},
        {.bytes = 1073741825, .text = "1 Gb"},
        {.bytes = 5LL * 1024 * 1024 * 1024 * 1024, .text = "5120 Gb"}, // three steps at most
    };
    // The byte count is streamed into the failure message so that a failing case can be
    // identified.
    for (const Case &c : cases)
        EXPECT_EQ(paneSizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

// The expected form is day, month and two-digit year joined by the given separator, then the time
// as 24-hour HH:MM with zero padding. Any character is accepted as the separator, even a letter,
// and an invalid date gives an empty text.
TEST(FtpPaneRows, DateTextUsesTheDateSeparator)
{
    EXPECT_EQ(paneDateText(utc(2024, 3, 5, 7, 9), QLatin1Char('/')), QStringLiteral("05/03/24 07:09"));
    EXPECT_EQ(paneDateText(utc(2024, 3, 5, 17, 9), QLatin1Char('.')), QStringLiteral("05.03.24 17:09"));
    EXPECT_EQ(paneDateText(utc(1999, 12, 31, 23, 59), QLatin1Char('d')), QStringLiteral("31d12d99 23:59"));
    EXPECT_EQ(paneDateText(QDateTime(), QLatin1Char('/')), QString());
}

TEST(FtpPaneRows, EveryColumnSortsBothWaysWithTheParentOnTop)
{
    // The names mix upper and lower case so that the cases prove name order ignores case: "A"
    // comes before "b", and "a1.txt" before "B2.txt". "c.txt" and "B2.txt" share size 10 to test
    // ties, and "a1.txt" has no date.
    const QList<PaneRow> rows = {
        row("c.txt", File, 10, utc(2024, 1, 2)),
        row("b", Folder, -1, utc(2024, 1, 5)),
        row("B2.txt", File, 10, utc(2024, 1, 9)),
        row("..", PaneRow::Group::Parent),
        row("A", Folder, -1, utc(2023, 6, 1)),
        row("a1.txt", File, 5),
        row("d.txt", File, 700, utc(2024, 1, 1)),
    };
    struct Case {
        const char *what;
        PaneSort::Column column;
        bool reversed;
        bool remote;
        QStringList order;
    } cases[] = {
        {"name", PaneSort::Name, false, false, {"..", "A", "b", "a1.txt", "B2.txt", "c.txt", "d.txt"}},
        {"name reversed: folders stay first", PaneSort::Name, true, false, {"..", "b", "A", "d.txt", "c.txt", "B2.txt", "a1.txt"}},
        {"size: equal sizes by name", PaneSort::Size, false, true, {"..", "A", "b", "a1.txt", "B2.txt", "c.txt", "d.txt"}},
        {"size reversed: equal sizes still by name", PaneSort::Size, true, true, {"..", "A", "b", "d.txt", "B2.txt", "c.txt", "a1.txt"}},
        {"local date: folders first, newest first, undated last", PaneSort::Date, false, false,
         {"..", "b", "A", "B2.txt", "c.txt", "d.txt", "a1.txt"}},
        {"local date reversed", PaneSort::Date, true, false, {"..", "A", "b", "d.txt", "c.txt", "B2.txt", "a1.txt"}},
        {"remote date: folders among the files", PaneSort::Date, false, true,
         {"..", "B2.txt", "b", "c.txt", "d.txt", "A", "a1.txt"}},
        {"remote date reversed", PaneSort::Date, true, true, {"..", "A", "d.txt", "c.txt", "b", "B2.txt", "a1.txt"}},
    };
    // Each case sorts a fresh copy of the same rows, so no result depends on the order left by an
    // earlier case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<PaneRow> sorted = rows;
        PaneSort sort;
        sort.column = c.column;
        sort.reversed = c.reversed;
        sortPaneRows(sorted, sort, c.remote);
        EXPECT_EQ(names(sorted), c.order);
    }
}

TEST(FtpPaneRows, HeaderClicksChooseAndTurnTheColumnAndMarkItsCaption)
{
    // A default PaneSort sorts by name, unreversed. Clicking the chosen column toggles the
    // direction. The caption gets "-" when reversed and "+" otherwise, but only after a click.
    PaneSort sort;
    EXPECT_EQ(sort.caption(0, QStringLiteral("Name")), QStringLiteral("Name")); // no suffix at first
    sort.click(0); // the name column was chosen already: it turns round
    EXPECT_EQ(sort.column, PaneSort::Name);
    EXPECT_TRUE(sort.reversed);
    EXPECT_EQ(sort.caption(0, QStringLiteral("Name")), QStringLiteral("Name-"));
    sort.click(0);
    EXPECT_EQ(sort.caption(0, QStringLiteral("Name")), QStringLiteral("Name+"));
    // Choosing another column starts it unreversed, and the previous column's caption loses its
    // suffix.
    sort.click(2);
    EXPECT_EQ(sort.column, PaneSort::Date);
    EXPECT_FALSE(sort.reversed);
    EXPECT_EQ(sort.caption(0, QStringLiteral("Name")), QStringLiteral("Name"));
    EXPECT_EQ(sort.caption(2, QStringLiteral("Date")), QStringLiteral("Date+"));
    sort.click(3); // the attributes column never sorts
    EXPECT_EQ(sort.column, PaneSort::Date);
    EXPECT_FALSE(sort.reversed);
    EXPECT_EQ(sort.caption(3, QStringLiteral("Attributes")), QStringLiteral("Attributes"));
}

TEST(FtpPaneRows, ALocalFolderListsFilesAndVisibleFoldersOnly)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    for (const char *f : {"page.htm", ".hidden"}) {
        QFile file(d + QLatin1String(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }
    ASSERT_TRUE(QDir().mkpath(d + QStringLiteral("css")));
    ASSERT_TRUE(QDir().mkpath(d + QStringLiteral(".git")));
    // A named pipe is a special file and must not appear among the rows.
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("pipe")).constData(), 0600), 0);
    // A link to a folder is expected to show as a folder ("styles" sorts among the folders), while
    // the dangling link "broken" is expected to be left out.
    ASSERT_TRUE(QFile::link(d + QStringLiteral("css"), d + QStringLiteral("styles")));
    ASSERT_TRUE(QFile::link(d + QStringLiteral("nowhere"), d + QStringLiteral("broken")));

    QList<PaneRow> rows = localPaneRows(d);
    ASSERT_FALSE(rows.isEmpty());
    // The parent row is first straight from localPaneRows, before any sorting.
    EXPECT_TRUE(rows.first().isParent());
    sortPaneRows(rows, PaneSort(), false);
    EXPECT_EQ(names(rows), (QStringList{"..", "css", "styles", ".hidden", "page.htm"}));
    const PaneRow &page = rows.last();
    EXPECT_EQ(page.size, 5);
    EXPECT_TRUE(page.modified.isValid());
    EXPECT_EQ(rows[1].size, -1);
}

TEST(FtpPaneRows, LocalFoldersGoUpToTheRootAndThenToThePlaces)
{
    // Parent folders keep the trailing slash. The root has no parent and gives an empty string.
    // localFolderForm collapses "//", resolves ".." and appends a slash.
    EXPECT_EQ(localParentFolder(QStringLiteral("/a/b/")), QStringLiteral("/a/"));
    EXPECT_EQ(localParentFolder(QStringLiteral("/a/")), QStringLiteral("/"));
    EXPECT_EQ(localParentFolder(QStringLiteral("/")), QString());
    EXPECT_EQ(localFolderForm(QStringLiteral("/a//b/../c")), QStringLiteral("/a/c/"));

    // The expected places are the root first and then the cleaned home path. Each one must be
    // flagged as a place and be an existing folder.
    const QList<PaneRow> places = localPlaces();
    ASSERT_GE(places.size(), 2);
    EXPECT_EQ(places[0].name, QStringLiteral("/"));
    EXPECT_EQ(places[1].name, QDir::cleanPath(QDir::homePath()));
    for (const PaneRow &p : places) {
        EXPECT_TRUE(p.place);
        EXPECT_TRUE(p.isFolder());
        EXPECT_TRUE(QFileInfo(p.name).isDir()) << p.name.toStdString();
    }
}

TEST(FtpPaneRows, ARemoteListingBecomesRowsWithAttributes)
{
    // "now" supplies the year for listing dates that give only a time: "Mar  5 14:30" becomes
    // 2024-03-05 14:30.
    const qint64 now = utc(2024, 6, 15, 12).toSecsSinceEpoch();
    const QList<QByteArray> lines = {
        "total 12",
        "drwxr-xr-x   2 owner  group  4096 Jan 01 12:00 .",
        "drwxr-xr-x   2 owner  group  4096 Jan 01 12:00 ..",
        "drwxr-x---   2 owner  group  4096 Mar  5 14:30 images",
        "-rw-r--r--   1 owner  group  2048 Mar  5 14:30 index.htm",
        "lrwxrwxrwx   1 owner  group     9 Mar  5  2020 www -> html",
        "03-05-04  09:15AM                 1025 old.htm",
        "-rw-r--r--   1 owner  group     7 Mar  5 14:30 \xd0\xbf\xd1\x80\xd0\xb8.htm",
        "-rw-r--r--   1 owner  group     7 Mar  5 14:30 \xef\xf0\xe8.txt", // cp1251, not UTF-8
    };
    // Of the nine lines, "total 12" and "." produce no row, which leaves seven. ".." becomes the
    // parent row. The code page is what the test relies on for the name that is not UTF-8, while
    // the line before it is read as UTF-8.
    QList<PaneRow> rows = remotePaneRows(lines, now, 1251);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows[0].isParent());
    const PaneRow &images = rows[1];
    EXPECT_EQ(images.name, QStringLiteral("images"));
    EXPECT_TRUE(images.isFolder());
    EXPECT_EQ(images.size, -1);
    // The attributes are the nine permission characters without the leading type letter.
    EXPECT_EQ(images.attributes, QStringLiteral("rwxr-x---"));
    EXPECT_EQ(images.modified, utc(2024, 3, 5, 14, 30));
    const PaneRow &index = rows[2];
    EXPECT_EQ(index.group, File);
    EXPECT_EQ(index.size, 2048);
    EXPECT_TRUE(index.canRetrieve);
    const PaneRow &link = rows[3];
    // The " -> html" target is dropped from the link's name.
    EXPECT_EQ(link.name, QStringLiteral("www"));
    EXPECT_TRUE(link.isFolder()); // shown as a folder, transferred as a file
    EXPECT_TRUE(link.canEnter && link.canRetrieve);
    EXPECT_EQ(rows[4].name, QStringLiteral("old.htm"));
    // The DOS-style line yields a row but has no permission field, so its attributes are empty.
    EXPECT_EQ(rows[4].attributes, QString());
    EXPECT_EQ(rows[5].name, QStringLiteral("при.htm"));
    EXPECT_EQ(rows[6].name, QStringLiteral("при.txt"));

    RemoteEntry e;
    ASSERT_TRUE(parseRemoteEntry(lines[4], now, 1251, &e));
    EXPECT_EQ(e.name, QStringLiteral("index.htm"));
    EXPECT_EQ(e.size, 2048);
    // parseRemoteEntry handles a single line and returns false for a line that is not an entry,
    // such as the "total" line.
    EXPECT_FALSE(parseRemoteEntry(lines[0], now, 1251, &e));
}

TEST(FtpPaneRows, RemoteParentFolder)
{
    EXPECT_EQ(remoteParentFolder(QStringLiteral("/a/b/")), QStringLiteral("/a/"));
    EXPECT_EQ(remoteParentFolder(QStringLiteral("/a/")), QStringLiteral("/"));
    // Unlike localParentFolder, the remote root's parent is the root itself rather than an empty
    // string.
    EXPECT_EQ(remoteParentFolder(QStringLiteral("/")), QStringLiteral("/"));
}

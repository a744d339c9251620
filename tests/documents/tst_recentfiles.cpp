// The recent-files list: order, duplicates, the stored maximum and what 0 means, and its storage.
#include "app/mainini.h"
#include "documents/recentfiles.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm::documents;
using qm::test::TestFolder;

namespace {

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *i : items)
        out << QString::fromUtf8(i);
    return out;
}

} // namespace

// Each row passes addToHistory an earlier list, a path and a maximum, and compares the list it
// returns. At most one entry goes per call: with maximum 2 and four entries, adding "/e" gives
// five entries less one, so four. With maximum 0 an empty list stays empty, but over ["/a","/b"]
// the new path still goes in and the oldest drops, giving ["/c","/a"]. A path already listed, even
// in other letter case, leaves the list as it was. An empty path, one with "=", and one ending in
// a space are all refused.
TEST(RecentFiles, NewestFirstNoDuplicatesAtMostOneRemovedPerAddition)
{
    const struct {
        const char *name;
        QStringList before;
        QString path;
        int maxCount;
        QStringList after;
    } cases[] = {
        {.name = "a new path goes on top, the oldest drops off", .before = list({"/x", "/y", "/z"}), .path = "/w",
         .maxCount = 3, .after = list({"/w", "/x", "/y"})},
        {.name = "a listed path keeps its place", .before = list({"/w", "/x", "/y"}), .path = "/y", .maxCount = 3,
         .after = list({"/w", "/x", "/y"})},
        {.name = "case does not make a new entry", .before = list({"/w", "/Page.htm"}), .path = "/page.HTM",
         .maxCount = 5, .after = list({"/w", "/Page.htm"})},
        {.name = "room left", .before = list({"/a"}), .path = "/b", .maxCount = 10, .after = list({"/b", "/a"})},
        {.name = "maximum 0 records nothing", .before = {}, .path = "/a", .maxCount = 0, .after = {}},
        {.name = "a lowered maximum shortens by one", .before = list({"/a", "/b", "/c", "/d"}), .path = "/e",
         .maxCount = 2, .after = list({"/e", "/a", "/b", "/c"})},
        {.name = "maximum 0 over an old list", .before = list({"/a", "/b"}), .path = "/c", .maxCount = 0,
         .after = list({"/c", "/a"})},
        {.name = "empty path", .before = list({"/a"}), .path = "", .maxCount = 5, .after = list({"/a"})},
        {.name = "a path the store cannot hold as a key", .before = list({"/a"}), .path = "/x=y.htm", .maxCount = 5,
         .after = list({"/a"})},
        {.name = "space at the end of a name", .before = {}, .path = "/dir/page ", .maxCount = 5, .after = {}},
    };
    // The row's name is streamed into the failure message, so a failing row names itself.
    for (const auto &c : cases)
        EXPECT_EQ(addToHistory(c.before, c.path, c.maxCount), c.after) << c.name;
}

// Twelve paths is more than the menu's slots. Only the first kHistorySlots get captions, numbered
// from 1, so the last caption is "10" with the tenth path.
TEST(RecentFiles, TheMenuShowsTenNumberedSlots)
{
    QStringList history;
    for (int i = 0; i < 12; ++i)
        history << QStringLiteral("/site/p%1.htm").arg(i);
    const QStringList captions = historySlotCaptions(history);
    ASSERT_EQ(captions.size(), kHistorySlots);
    EXPECT_EQ(captions.front(), QStringLiteral("1 /site/p0.htm"));
    EXPECT_EQ(captions.back(), QStringLiteral("10 /site/p9.htm"));
}

struct StoredHistory : ::testing::Test {
    TestFolder dir{false};
    QString path = dir.file(QStringLiteral("bin/settings.ini"));
    qm::app::MainIni ini{path};
    void put(const QByteArray &text) { dir.write(QStringLiteral("bin/settings.ini"), text); }
};

TEST_F(StoredHistory, OpeningFilesUpdatesTheStoredList)
{
    // The stored maximum is 3 and three paths are stored, so recording "/w" pushes "/z" out. The
    // [editor] key lets the test check that rewriting [History] leaves other sections alone.
    put("[editor]\nww=1\n[histcount]\ncount=3\n[History]\n/x=\n/y=\n/z=\n");
    recordInHistory(ini, QStringLiteral("/w"));
    EXPECT_EQ(loadHistory(ini), list({"/w", "/x", "/y"}));
    recordInHistory(ini, QStringLiteral("/y"));
    EXPECT_EQ(loadHistory(ini), list({"/w", "/x", "/y"}));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("ww"), false));

    // Clearing empties the stored list, but the stored maximum in [histcount] stays at 3.
    clearHistory(ini);
    EXPECT_TRUE(loadHistory(ini).isEmpty());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("histcount"), QStringLiteral("count"), 0), 3);
}

TEST_F(StoredHistory, WithoutAStoredMaximumNothingIsRecorded)
{
    // There is no [histcount] section here, so the maximum reads as 0. With nothing stored,
    // neither call adds a path, and no History section is created.
    put("[editor]\nww=1\n");
    recordInHistory(ini, QStringLiteral("/a.htm"));
    recordInHistory(ini, QStringLiteral("/b.htm"));
    EXPECT_TRUE(loadHistory(ini).isEmpty());
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("History")));
}

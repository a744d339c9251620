// The site manager's folder view of a project: common root, rows of each folder, navigation, the
// keys a row stands for, and the size texts of the status bar.
#include "site/projecttree.h"

#include <gtest/gtest.h>

using namespace qm::site;
using Kind = ProjectRow::Kind;

namespace {
// Builds the expected rows from (kind, name) pairs so each case can list them inline.
QList<ProjectRow> rowsOf(std::initializer_list<std::pair<Kind, const char *>> rows)
{
    QList<ProjectRow> out;
    for (const auto &[kind, name] : rows)
        out.append({kind, QString::fromUtf8(name)});
    return out;
}

// Renders rows as "[kind name]" with the kind as a number. Tests compare these strings, so a
// mismatch prints every row.
std::string shown(const QList<ProjectRow> &rows)
{
    std::string s;
    for (const ProjectRow &r : rows)
        s += "[" + std::to_string(int(r.kind)) + " " + r.name.toStdString() + "]";
    return s;
}
} // namespace

TEST(ProjectTree, RootAndTopRows)
{
    struct Case {
        const char *what;
        QStringList keys;
        QString root;
        QList<ProjectRow> top;
    };
    // The root is the longest folder shared by all keys, ending with '/'. Folders come before
    // files, and each group is sorted without regard to case: css before img, a.html before
    // B.html. Paths on different drives share no root, so the root is empty and drives become
    // rows. A key ending in '/' stands for a folder with no files. Empty keys are ignored when
    // finding the root. A name listed twice gives one row.
    const Case cases[] = {
        {.what = "folders first in order of appearance, then files",
         .keys = {"/s/index.htm", "/s/img/b.png", "/s/css/a.css"},
         .root = "/s/",
         .top = rowsOf({{Kind::Folder, "css"}, {Kind::Folder, "img"}, {Kind::File, "index.htm"}})},
        {.what = "sorted without regard to case",
         .keys = {"/w/B.html", "/w/a.html", "/w/C/x.css"},
         .root = "/w/",
         .top = rowsOf({{Kind::Folder, "C"}, {Kind::File, "a.html"}, {Kind::File, "B.html"}})},
        {.what = "no shared folder but the file-system root",
         .keys = {"/home/u/a.htm", "/srv/b.htm"},
         .root = "/",
         .top = rowsOf({{Kind::Folder, "home"}, {Kind::Folder, "srv"}})},
        {.what = "paths on two drives share nothing: drive rows",
         .keys = {"C:/s/a.htm", "D:/t/b.htm"},
         .root = "",
         .top = rowsOf({{Kind::Drive, "C:"}, {Kind::Drive, "D:"}})},
        {.what = "a folder key keeps an empty folder visible",
         .keys = {"/s/index.htm", "/s/new/"},
         .root = "/s/",
         .top = rowsOf({{Kind::Folder, "new"}, {Kind::File, "index.htm"}})},
        {.what = "empty keys are dropped",
         .keys = {"", "/s/a/x.htm", ""},
         .root = "/s/a/",
         .top = rowsOf({{Kind::File, "x.htm"}})},
        {.what = "a name listed twice shows once",
         .keys = {"/s/a.htm", "/s/a.htm", "/s/b.htm"},
         .root = "/s/",
         .top = rowsOf({{Kind::File, "a.htm"}, {Kind::File, "b.htm"}})},
    };
    for (const Case &c : cases) {
        // Each case uses a fresh tree so no earlier entries or folder position carry over.
        ProjectTree t;
        t.setEntries(c.keys);
        EXPECT_EQ(t.root(), c.root) << c.what;
        EXPECT_EQ(shown(t.rows()), shown(c.top)) << c.what;
    }
}

TEST(ProjectTree, NavigationAndKeys)
{
    ProjectTree t;
    // The last key, ending in '/', records img itself as a folder entry.
    t.setEntries({"/s/index.htm", "/s/img/a.png", "/s/img/deep/b.png", "/s/img2/c.png", "/s/img/"});
    EXPECT_EQ(t.fullName("index.htm"), "/s/index.htm");
    // Removing the folder img takes everything below it, not the folder img2.
    EXPECT_EQ(t.keysOf({Kind::Folder, "img"}), (QStringList{"/s/img/", "/s/img/a.png", "/s/img/deep/b.png"}));
    EXPECT_EQ(t.keysOf({Kind::File, "index.htm"}), QStringList{"/s/index.htm"});
    // The ".." row stands for no project keys.
    EXPECT_TRUE(t.keysOf({Kind::Parent, ".."}).isEmpty());

    // enter works relative to the current folder. Every folder below the root lists a ".." parent
    // row first.
    t.enter("img");
    EXPECT_EQ(t.currentFolder(), "img");
    EXPECT_EQ(shown(t.rows()), shown(rowsOf({{Kind::Parent, ".."}, {Kind::Folder, "deep"}, {Kind::File, "a.png"}})));
    EXPECT_EQ(t.fullName("a.png"), "/s/img/a.png");
    // The folder key is root + folder path + "/". This is the form a key that keeps an empty
    // folder visible would take.
    EXPECT_EQ(t.currentFolderKey(), "/s/img/");
    t.enter("deep");
    EXPECT_EQ(t.fullName("b.png"), "/s/img/deep/b.png");
    t.up();
    EXPECT_EQ(t.currentFolder(), "img");
    // up moves one level at a time. At the top, currentFolder is empty.
    t.up();
    EXPECT_EQ(t.currentFolder(), "");

    // After a reload the folder is shown again while the project still has it.
    t.setEntries({"/s/index.htm", "/s/img/"});
    // img survives the reload because the "/s/img/" key still names it. It holds no files, so only
    // the ".." row is shown.
    t.setCurrentFolder("img");
    EXPECT_EQ(t.currentFolder(), "img");
    EXPECT_EQ(shown(t.rows()), shown(rowsOf({{Kind::Parent, ".."}})));
    // An unknown folder falls back to the top level.
    t.setCurrentFolder("gone");
    EXPECT_EQ(t.currentFolder(), "");
}

TEST(ProjectTree, SizeTexts)
{
    struct Case {
        qint64 bytes;
        const char *text;
    };
    // Sizes below 1024 are shown in bytes, from 1024 in Kb, and from 1048576 in Mb, with no larger
    // unit (5 GiB gives 5120 Mb). Two decimals are cut off, not rounded, and zeros after the
    // separator are dropped. 1535/1024 = 1.499 gives "1,49". 1048575/1024 = 1023.999 gives
    // "1023,99". 1034/1024 = 1.0098 gives "1". 1126/1024 = 1.0996 gives "1,09".
    const Case cases[] = {
        {0, "0 b"},           {512, "512 b"},        {1023, "1023 b"},          {1024, "1 Kb"},
        {1536, "1,5 Kb"},     {1535, "1,49 Kb"},     {1048575, "1023,99 Kb"},   {1048576, "1 Mb"},
        {5LL << 30, "5120 Mb"}, {(1LL << 20) * 3 / 2, "1,5 Mb"}, {1034, "1 Kb"}, {1126, "1,09 Kb"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(projectSizeText(c.bytes, QLatin1Char(',')), QString::fromLatin1(c.text)) << c.bytes;
    // The decimal separator is a parameter, not taken from the locale.
    EXPECT_EQ(projectSizeText(1536, QLatin1Char('.')), "1.5 Kb");
}

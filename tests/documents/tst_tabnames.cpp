// Tab naming: "NoName" numbering, the save-as default extension, the per-tab document values and the
// tab-in-use test.
#include "documents/tabnames.h"

#include <gtest/gtest.h>

using namespace qm::documents;

namespace {

// An unsaved tab has a caption but an empty path. A saved tab has both.
TabName unsaved(const char *caption) { return {QString::fromUtf8(caption), QString()}; }
TabName saved(const char *caption, const char *path) { return {QString::fromUtf8(caption), QString::fromUtf8(path)}; }

} // namespace

// The rows show that only tabs without a path count, and that a leading "*" for a modified tab is
// ignored. The result is one more than the NoName number of the last such tab, not the largest:
// {NoName5, *NoName2, b.htm} gives 3. With no such tab, or only a caption like "NoNameX", the
// result is 1.
TEST(NoNameNumbering, TheLastUnsavedNoNameTabDecides)
{
    const struct {
        const char *name;
        std::vector<TabName> tabs;
        int expected;
    } cases[] = {
        {.name = "empty strip", .tabs = {}, .expected = 1},
        {.name = "after NoName1", .tabs = {unsaved("NoName1")}, .expected = 2},
        {.name = "NoName2 closed again", .tabs = {unsaved("NoName1")}, .expected = 2},
        {.name = "modified", .tabs = {unsaved("*NoName3")}, .expected = 4},
        {.name = "named tabs after it do not count",
         .tabs = {unsaved("NoName3"), saved("index.htm", "/site/index.htm"), saved("*a.css", "/site/a.css")},
         .expected = 4},
        {.name = "the last one, not the largest",
         .tabs = {unsaved("NoName5"), unsaved("*NoName2"), saved("b.htm", "/b.htm")}, .expected = 3},
        {.name = "a saved file called NoName7 is skipped",
         .tabs = {unsaved("NoName2"), saved("NoName7", "/home/u/NoName7")}, .expected = 3},
        {.name = "only named tabs", .tabs = {saved("a.htm", "/a.htm")}, .expected = 1},
        {.name = "two digits", .tabs = {unsaved("NoName12")}, .expected = 13},
        {.name = "a caption that only starts like one", .tabs = {unsaved("NoNameX")}, .expected = 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nextNoNameNumber(c.tabs), c.expected) << c.name;
}

TEST(NoNameNumbering, ASessionOfNewAndClosedTabs)
{
    std::vector<TabName> tabs;
    // Each new tab gets its caption from the tabs already open, then is appended without a path.
    auto newTab = [&tabs] { tabs.push_back({newDocumentCaption(tabs), QString()}); };
    newTab();
    newTab();
    newTab();
    EXPECT_EQ(tabs.back().caption, QStringLiteral("NoName3"));
    // After these two steps the tabs are NoName1 and page.htm. The last unsaved NoName tab is
    // NoName1, so the next caption is NoName2 again.
    tabs[1] = saved("page.htm", "/site/page.htm"); // NoName2 saved as page.htm
    tabs.pop_back();                               // NoName3 closed
    newTab();
    EXPECT_EQ(tabs.back().caption, QStringLiteral("NoName2"));
    // The "*" of a modified tab does not hide its number, so the next tab becomes NoName3.
    tabs.back().caption = QStringLiteral("*NoName2"); // typed into
    newTab();
    EXPECT_EQ(tabs.back().caption, QStringLiteral("NoName3"));
}

TEST(TabNumbers, OnePastTheLastTab)
{
    EXPECT_EQ(nextTabNumber({}), 1);
    // One past the last element, not past the largest: the last is 2, so the result is 3. An empty
    // list gives 1.
    EXPECT_EQ(nextTabNumber({1, 4, 2}), 3);
}

// ".htm" is added only when the last path component has no dot. So "my.site/page" gets it, while
// ".htaccess" and "page." count as already having an extension. A path ending in "/" is left
// unchanged.
TEST(SaveAs, HtmIsAppendedWhenNoExtensionIsTyped)
{
    const struct {
        QString typed;
        QString written;
    } cases[] = {
        {.typed = "/home/u/page", .written = "/home/u/page.htm"},
        {.typed = "/home/u/page.css", .written = "/home/u/page.css"},
        {.typed = "/home/u/my.site/page", .written = "/home/u/my.site/page.htm"},
        {.typed = "/home/u/archive.tar.gz", .written = "/home/u/archive.tar.gz"},
        {.typed = "/home/u/.htaccess", .written = "/home/u/.htaccess"},
        {.typed = "/home/u/page.", .written = "/home/u/page."},
        {.typed = "page", .written = "page.htm"},
        {.typed = "/home/u/", .written = "/home/u/"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withDefaultExtension(c.typed), c.written) << c.typed.toStdString();
}

TEST(DocumentVarsList, RemovingKeepsTheCurrentDocument)
{
    REVars vars;
    EXPECT_EQ(vars.current(), -1);
    for (const char *p : {"/a", "/b", "/c", "/d", "/e"})
        vars.setCurrent(vars.add({QStringLiteral("htm"), QStringLiteral("web"), QString::fromUtf8(p)}));
    ASSERT_EQ(vars.count(), 5);
    EXPECT_EQ(vars.currentDocument().path, QStringLiteral("/e"));
    // Current is now index 2, "/c". The steps below trace where it moves as entries are removed.
    vars.setCurrent(2);

    const struct {
        const char *step;
        int remove; // −1: the current entry
        QString current;
    } steps[] = {
        {.step = "an earlier entry", .remove = 0, .current = "/c"},       // b c d e
        {.step = "a later entry", .remove = 3, .current = "/c"},          // b c d
        {.step = "the current, not last", .remove = -1, .current = "/d"}, // b d
        {.step = "the current and last", .remove = -1, .current = "/b"},  // b
    };
    for (const auto &s : steps) {
        vars.remove(s.remove < 0 ? vars.current() : s.remove);
        EXPECT_EQ(vars.currentDocument().path, s.current) << s.step;
    }
    vars.remove(0);
    EXPECT_EQ(vars.count(), 0);
    // An empty list has current -1, and removing from it throws std::out_of_range.
    EXPECT_EQ(vars.current(), -1);
    EXPECT_THROW(vars.remove(0), std::out_of_range);
}

// The rows give tabInUse as true when the tab is modified, has a path, or has a type other than
// "unknown". A default or "unknown" type, with no path and no edits, is not in use.
TEST(DocumentVarsList, ATabIsInUseWhenModifiedNamedOrTyped)
{
    const struct {
        const char *name;
        DocumentVars vars;
        bool modified;
        bool inUse;
    } cases[] = {
        {.name = "fresh tab", .vars = {}, .modified = false, .inUse = false},
        {.name = "no colouring", .vars = {.extension = "", .type = "unknown", .path = ""}, .modified = false,
         .inUse = false},
        {.name = "typed into", .vars = {.extension = "", .type = "unknown", .path = ""}, .modified = true,
         .inUse = true},
        {.name = "has a file", .vars = {.extension = "htm", .type = "web", .path = "/a.htm"}, .modified = false,
         .inUse = true},
        {.name = "file type chosen", .vars = {.extension = "css", .type = "css", .path = ""}, .modified = false,
         .inUse = true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tabInUse(c.vars, c.modified), c.inUse) << c.name;
}

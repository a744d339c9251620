// The keyboard-shortcut page over the real command table: which commands the tree offers, the clash
// check and its path, the keys the field does not take, clearing, undoing all, the defaults and saving.
#include "app/commandtable.h"
#include "app/inidocument.h"
#include "prefs/shortcutpage.h"
#include "support/testfolder.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace qm::prefs;
using qm::test::TestFolder;

namespace {

constexpr ShortcutCode CtrlF = 16454, CtrlG = 16455, CtrlS = 16467, F3 = 114;

// The menu bar as the program starts: the table's captions and the shipped default shortcuts.
class ShortcutPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        defaults = readShortcutFile(QStringLiteral(QM_TEST_DATA_DIR "/bin/shortcutsdef.ini"));
        ASSERT_TRUE(defaults.found);
        QHash<QString, ShortcutCode> codes;
        for (const ShortcutEntry &e : defaults.entries)
            codes.insert(e.name, e.code);
        page.build(menuBarItems([&](const QString &name) {
            const qm::app::MenuItemDef *d = qm::app::findMenuItem(name);
            return MenuItemState{QString::fromUtf8(d->caption), d->visible, codes.value(name)};
        }));
    }
    int at(const char *name) const { return page.indexOf(QString::fromLatin1(name)); }
    ShortcutCode code(const char *name) const { return page.nodes()[at(name)].current; }

    ShortcutFile defaults;
    ShortcutPage page;
};

} // namespace

TEST_F(ShortcutPageTest, TreeLeavesOutEditorKeysHiddenItemsAndSeparators)
{
    for (const char *name : {"N34", "N35", "Undo1", "Redo1", "Cut1", "Copy1", "Paste1", "Selectall1", "ff1"})
        EXPECT_EQ(at(name), -1) << name;
    for (const ShortcutPage::Node &n : page.nodes()) {
        EXPECT_FALSE(n.name.isEmpty());
        EXPECT_FALSE(n.text.isEmpty()) << qPrintable(n.name);
        EXPECT_FALSE(n.text.contains(QLatin1Char('&'))) << qPrintable(n.name);
        // Parents come before their children, so a path is always complete.
        EXPECT_LT(n.parent, at(qPrintable(n.name)));
    }
    // Parent menus are in the tree, with children, at the top.
    ASSERT_GE(at("File1"), 0);
    EXPECT_TRUE(page.nodes()[at("File1")].hasChildren);
    EXPECT_EQ(page.nodes()[at("File1")].parent, -1);
    // The editor's context menu is not the menu bar.
    EXPECT_EQ(at("Uppercase2"), -1);
    EXPECT_GE(at("Uppercase1"), 0);
}

TEST_F(ShortcutPageTest, ClashWithOneOtherCommandIsRefusedWithItsPath)
{
    ASSERT_EQ(code("Find1"), CtrlF);
    const auto change = page.change(at("Gotoline1"), CtrlF);
    EXPECT_EQ(change.result, ShortcutPage::Change::Result::Clash);
    EXPECT_EQ(change.clashPath, QStringLiteral("Поиск->Поиск"));
    EXPECT_EQ(code("Gotoline1"), CtrlG);
    // A node's own code is no clash.
    EXPECT_EQ(page.change(at("Find1"), CtrlF).result, ShortcutPage::Change::Result::Stored);
}

TEST_F(ShortcutPageTest, CodeSharedByTwoOthersIsStoredWithoutAWord)
{
    // Two commands can share a code only through the files; a third then takes it too.
    ASSERT_TRUE(page.restoreDefaults(parseShortcutText(QStringLiteral("[shortcuts]\nFind1=116\nSave1=116\n"))).isEmpty());
    EXPECT_EQ(page.change(at("Gotoline1"), 116).result, ShortcutPage::Change::Result::Stored);
    EXPECT_EQ(code("Gotoline1"), 116);
}

TEST_F(ShortcutPageTest, KeysTheFieldDoesNotTake)
{
    struct Case {
        const char *what;
        ShortcutCode code;
    };
    const Case cases[] = {
        {"no key", 0},
        {"Ctrl alone", kCtrl},
        {"Alt alone", kAlt},
        {"Ctrl+Alt+G", ShortcutCode(kCtrl | kAlt | 'G')},
        {"Ctrl+Alt+Shift+G", ShortcutCode(kCtrl | kAlt | kShift | 'G')},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(page.change(at("Gotoline1"), c.code).result, ShortcutPage::Change::Result::Ignored) << c.what;
        EXPECT_EQ(code("Gotoline1"), CtrlG) << c.what;
    }
    // A parent menu takes no shortcut.
    EXPECT_EQ(page.change(at("File1"), F3 + 1).result, ShortcutPage::Change::Result::Ignored);
}

TEST_F(ShortcutPageTest, UndoAllAndDefaults)
{
    page.change(at("Gotoline1"), ShortcutCode(kCtrl | 'J'));
    page.clear(at("Save1"));
    EXPECT_EQ(code("Save1"), 0);
    page.undoAll();
    EXPECT_EQ(code("Gotoline1"), CtrlG);
    EXPECT_EQ(code("Save1"), CtrlS);

    // Defaults: names they lack become 0; a parent gets its default too (0).
    page.change(at("Gotoline1"), ShortcutCode(kCtrl | 'J'));
    EXPECT_TRUE(page.restoreDefaults(parseShortcutText(QStringLiteral("[shortcuts]\nfind1=114\n"))).isEmpty());
    EXPECT_EQ(code("Find1"), F3);
    EXPECT_EQ(code("Gotoline1"), 0);
    // A default that is not a number changes nothing.
    const QStringList bad = page.restoreDefaults(parseShortcutText(QStringLiteral("[shortcuts]\nFind1=x\nSave1=1\n")));
    EXPECT_EQ(bad, QStringList{QStringLiteral("Find1=x")});
    EXPECT_EQ(code("Save1"), 0);
}

TEST_F(ShortcutPageTest, SaveWritesEveryNodeAndKeepsOtherLines)
{
    TestFolder t(false);
    const QString path = t.write(QStringLiteral("bin/shortcuts.ini"), "[shortcuts]\nSomethingElse=5\nFind1=1\n");
    page.clear(at("Find1"));
    writeShortcuts(path, page.entries());
    const auto doc = qm::app::IniDocument::fromText(QString::fromUtf8(t.read(QStringLiteral("bin/shortcuts.ini"))));
    EXPECT_EQ(doc.value(QStringLiteral("shortcuts"), QStringLiteral("Find1")), QStringLiteral("0"));
    EXPECT_EQ(doc.value(QStringLiteral("shortcuts"), QStringLiteral("File1")), QStringLiteral("0"));
    EXPECT_EQ(doc.value(QStringLiteral("shortcuts"), QStringLiteral("Gotoline1")), QString::number(CtrlG));
    EXPECT_EQ(doc.value(QStringLiteral("shortcuts"), QStringLiteral("SomethingElse")), QStringLiteral("5"));
    EXPECT_EQ(doc.keys(QStringLiteral("shortcuts")).size(), qsizetype(page.nodes().size()) + 1);
    EXPECT_EQ(readShortcutFile(path).badLines, QStringList());
}

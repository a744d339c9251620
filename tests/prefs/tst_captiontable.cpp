// The caption table: every text it names exists in each shipped language, values are composed as
// written, a control listed twice ends with the later value, and the main window's rows agree with
// the command table that builds its menus and buttons.
#include "app/commandtable.h"
#include "prefs/captiontable.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

using namespace qm::prefs;

namespace {

LanguageTable shipped(const char *language)
{
    // Loads bin/lang/<name>/<name>.lng from the test data in code page 1251; EXPECT rather than
    // ASSERT because gtest's ASSERT only works in functions returning void.
    LanguageTable t;
    const QString name = QString::fromUtf8(language);
    EXPECT_TRUE(t.load(QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/") + name + QLatin1Char('/') + name
                           + QStringLiteral(".lng"),
                       1251));
    return t;
}

} // namespace

TEST(CaptionTable, WindowsAreListedOnceAndEveryTextExists)
{
    // Both shipped languages are checked against every row.
    const LanguageTable languages[] = {shipped("Русский"), shipped("English")};
    QSet<QString> windows;
    for (const CaptionWindow &w : captionTable()) {
        EXPECT_FALSE(windows.contains(QLatin1String(w.window))) << w.window;
        windows << QLatin1String(w.window);
        EXPECT_FALSE(w.assignments.empty()) << w.window;
        for (const CaptionAssignment &a : w.assignments) {
            // A row aimed at the window itself has an empty control name and every other row names
            // one; the check holds in both directions.
            EXPECT_EQ(a.target == CaptionTarget::Window, !*a.control) << w.window;
            // Every text index except the product name must exist in both languages.
            for (const LanguageTable &lang : languages)
                if (a.value.kind != CaptionValue::Kind::ProductName)
                    EXPECT_TRUE(lang.has(a.value.text)) << w.window << " " << a.control << " " << a.value.text;
        }
    }
    EXPECT_NE(findCaptionWindow(u"TSettingsForm"), nullptr);
    EXPECT_EQ(findCaptionWindow(u"TNoSuchForm"), nullptr);
}

TEST(CaptionTable, ValuesAreComposedAsWritten)
{
    LanguageTable lang;
    lang.setLines({QStringLiteral("&Поиск"), QStringLiteral("Шаг"), QStringLiteral("Назад")});
    struct Case {
        CaptionValue value;
        std::optional<QString> expected;
    };
    using Kind = CaptionValue::Kind;
    // Text gives the line with its "&", TextWithoutAccel drops it, the affix kinds add their text
    // after or before the line, ProductName ignores the index, and index 7, past the three lines,
    // gives no value rather than an empty string.
    const Case cases[] = {
        {.value = {Kind::Text, 0, ""}, .expected = QStringLiteral("&Поиск")},
        {.value = {Kind::TextWithoutAccel, 0, ""}, .expected = QStringLiteral("Поиск")},
        {.value = {Kind::TextThenAffix, 1, " 2."}, .expected = QStringLiteral("Шаг 2.")},
        {.value = {Kind::AffixThenText, 2, "<< "}, .expected = QStringLiteral("<< Назад")},
        {.value = {Kind::ProductName, -1, ""}, .expected = QStringLiteral("Quillmere")},
        {.value = {Kind::Text, 7, ""}, .expected = std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(captionText(c.value, lang), c.expected) << c.value.text;
    // The product name stands in every language, also in one without texts.
    EXPECT_EQ(captionText({Kind::ProductName, -1, ""}, LanguageTable()), QStringLiteral("Quillmere"));
}

TEST(CaptionTable, LaterRowForTheSameControlStands)
{
    const CaptionWindow w{"TX",
                          {{CaptionTarget::Caption, "Label1", 0, {CaptionValue::Kind::Text, 1, ""}, "a"},
                           {CaptionTarget::Hint, "Label1", 0, {CaptionValue::Kind::Text, 2, ""}, ""},
                           {CaptionTarget::Item, "List", 0, {CaptionValue::Kind::Text, 3, ""}, ""},
                           {CaptionTarget::Item, "List", 1, {CaptionValue::Kind::Text, 4, ""}, ""},
                           {CaptionTarget::Caption, "Label1", 0, {CaptionValue::Kind::Text, 5, ""}, ""}}};
    // Rows are told apart by target, control and item index: the second Caption of Label1 takes
    // the first one's place, while its Hint and the two List items stay separate, so five rows
    // become four: 5, 2, 3, 4.
    const auto rows = effectiveAssignments(w);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].value.text, 5); // in the place of the first
    EXPECT_EQ(rows[1].value.text, 2);
    EXPECT_EQ(rows[3].value.text, 4);
}

TEST(CaptionTable, DefaultCaptionsComeFromTheTable)
{
    // Label1 of TGoToForm takes its Russian text from the table, Edit1 returns the given "x", and
    // an unknown window gives an empty string.
    EXPECT_EQ(defaultCaption(u"TGoToForm", u"Label1"), QStringLiteral("Строка"));
    EXPECT_EQ(defaultCaption(u"TGoToForm", u"Edit1", "x"), QStringLiteral("x"));
    EXPECT_EQ(defaultCaption(u"TNoSuchForm", u"Label1"), QString());
}

TEST(CaptionTable, MainWindowRowsAgreeWithTheCommandTable)
{
    // Controls of the main window that are not commands: the tag pages, the log panel's link, the
    // tool panel and its pictures.
    const QSet<QString> others = {QStringLiteral("Label2"), QStringLiteral("Panel5"), QStringLiteral("Hide"),
                                  QStringLiteral("Show")};
    // Maps each tag page's name to its text and each tool button's name to its hint text.
    QHash<QString, int> pages;
    for (const qm::app::TagPageDef &p : qm::app::tagPages())
        pages.insert(QLatin1String(p.name), p.text);
    QHash<QString, int> hints;
    for (const qm::app::ToolButtonDef &b : qm::app::mainToolButtons())
        hints.insert(QLatin1String(b.name), b.hintText);
    const CaptionWindow *main = findCaptionWindow(u"TMainForm");
    ASSERT_NE(main, nullptr);
    // Each remaining row of the main window must match one source: a hint row a tool button's
    // hint, a tag page its text, anything else a menu item's text. An ASSERT on a missing hint or
    // menu item ends the test at the first such row.
    for (const CaptionAssignment &a : main->assignments) {
        const QString name = QLatin1String(a.control);
        if (others.contains(name))
            continue;
        if (a.target == CaptionTarget::Hint) {
            ASSERT_TRUE(hints.contains(name)) << a.control;
            EXPECT_EQ(hints.value(name), a.value.text) << a.control;
        } else if (pages.contains(name)) {
            EXPECT_EQ(pages.value(name), a.value.text) << a.control;
        } else {
            const qm::app::MenuItemDef *item = qm::app::findMenuItem(name);
            ASSERT_NE(item, nullptr) << a.control;
            EXPECT_EQ(item->text, a.value.text) << a.control;
        }
    }
}

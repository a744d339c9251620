// The colour field's logic: codes and names recognised while typing, completion and the Backspace
// rule, the contrast text colour, the value written into HTML, and the colour lists as shipped,
// missing or mismatched.
#include "authoring/colorfield.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::authoring;

// GoogleTest picks up this overload when a QString comparison fails, so the message shows the text
// in quotes.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Names and codes pair up line by line. The value line "FF0000 pure red" has words after its code,
// yet the "re" case below still gets 255, 0, 0, so text after the code is accepted. "red" comes
// before "rebeccapurple", which is why "re" completes to "red".
const ColorLists kLists = ColorLists::fromTexts(QStringLiteral("black\r\nred\r\nrebeccapurple\r\nnavy\r\n"),
                                                QStringLiteral("000000\r\nFF0000 pure red\r\n663399\r\n000080\r\n"));

// One typing step. It holds the text handed to colorChange, whether the change came from
// Backspace, and the field text, selection and background expected afterwards.
struct TypingCase {
    const char *what;
    const char *text;
    bool backspace = false;
    const char *shown;         // text afterwards
    // The caret position. When completion adds characters they are selected: "re" becomes "red"
    // with start 2 and length 1.
    int selectionStart = 0;
    int selectionLength = 0;
    std::optional<app::Color> background{}; // none: window colours
};

} // namespace

TEST(ColorField, TypingRecognisesCodesNamesAndCompletes)
{
    // A whole name such as "NAVY" is recognised in any case, but prefix completion is not: "Re"
    // stays as typed with no background. A code must be exactly six hex digits, so "ff00000" gives
    // nothing.
    const TypingCase cases[] = {
        {.what = "code", .text = "ff0000", .shown = "ff0000", .selectionStart = 6, .background = app::rgbColor(255, 0, 0)},
        {.what = "code in capitals", .text = "00FF80", .shown = "00FF80", .selectionStart = 6,
         .background = app::rgbColor(0, 255, 128)},
        {.what = "name in another case", .text = "NAVY", .shown = "NAVY", .selectionStart = 4,
         .background = app::rgbColor(0, 0, 128)},
        {.what = "completion selects the rest", .text = "re", .shown = "red", .selectionStart = 2,
         .selectionLength = 1, .background = app::rgbColor(255, 0, 0)},
        {.what = "completion is case-sensitive", .text = "Re", .shown = "Re", .selectionStart = 2},
        {.what = "after Backspace nothing completes", .text = "re", .backspace = true, .shown = "re", .selectionStart = 2},
        {.what = "neither code nor name", .text = "12345g", .shown = "12345g", .selectionStart = 6},
        {.what = "seven digits", .text = "ff00000", .shown = "ff00000", .selectionStart = 7},
        {.what = "empty", .text = "", .shown = "", .selectionStart = 0},
    };
    // The `what` label is streamed into every expectation, so a failure names its row.
    for (const TypingCase &c : cases) {
        const ColorFieldState s = colorChange(QString::fromUtf8(c.text), kLists, c.backspace);
        EXPECT_EQ(s.text, QString::fromUtf8(c.shown)) << c.what;
        EXPECT_EQ(s.selectionStart, c.selectionStart) << c.what;
        EXPECT_EQ(s.selectionLength, c.selectionLength) << c.what;
        EXPECT_EQ(s.background, c.background) << c.what;
    }
}

// A six-digit code gets a "#" in front and keeps its case. Names, unrecognised text and the empty
// string pass through unchanged.
TEST(ColorField, ValueWrittenIntoHtmlKeepsTheTypedCase)
{
    EXPECT_EQ(colorValue(QStringLiteral("ff0000")), QStringLiteral("#ff0000"));
    EXPECT_EQ(colorValue(QStringLiteral("FF0000")), QStringLiteral("#FF0000"));
    EXPECT_EQ(colorValue(QStringLiteral("Red")), QStringLiteral("Red"));
    EXPECT_EQ(colorValue(QStringLiteral("12345g")), QStringLiteral("12345g"));
    EXPECT_EQ(colorValue(QString()), QString());
}

// Each channel maps to 0 at 128 or above and to 255 below, as 128, 0, 0 giving 0, 255, 255 and
// 127, 200, 0 giving 255, 0, 255 show. hexText writes two lower-case digits per channel,
// zero-padded.
TEST(ColorField, ContrastAndDialogText)
{
    EXPECT_EQ(contrastColor(app::rgbColor(255, 255, 255)), app::rgbColor(0, 0, 0));
    EXPECT_EQ(contrastColor(app::rgbColor(128, 0, 0)), app::rgbColor(0, 255, 255));
    EXPECT_EQ(contrastColor(app::rgbColor(127, 200, 0)), app::rgbColor(255, 0, 255));
    EXPECT_EQ(hexText(app::rgbColor(255, 255, 255)), QStringLiteral("ffffff"));
    EXPECT_EQ(hexText(app::rgbColor(1, 0xAB, 0x20)), QStringLiteral("01ab20"));
}

TEST(ColorLists, NamesWithoutAUsableValueHaveNoColour)
{
    // More names than values, and a value line that is not a code.
    const ColorLists lists = ColorLists::fromTexts(QStringLiteral("red\nodd\nextra\n"), QStringLiteral("ff0000\nzz\n"));
    // "odd" pairs with "zz", which is not a code, and "extra" has no value line, so both entries
    // are kept with an empty value.
    ASSERT_EQ(lists.entries().size(), 3u);
    EXPECT_EQ(lists.entries()[0].value, app::rgbColor(255, 0, 0));
    EXPECT_FALSE(lists.entries()[1].value);
    EXPECT_FALSE(lists.entries()[2].value);
    // A listed name without a colour shows the window colours and is not completed any further.
    const ColorFieldState s = colorChange(QStringLiteral("extra"), lists, false);
    EXPECT_EQ(s.text, QStringLiteral("extra"));
    EXPECT_FALSE(s.background);
    // "ex" still completes to "extra", but the empty value leaves no background.
    EXPECT_FALSE(colorChange(QStringLiteral("ex"), lists, false).background);
    EXPECT_EQ(colorChange(QStringLiteral("ex"), lists, false).text, QStringLiteral("extra"));
}

TEST(ColorLists, MissingFilesGiveEmptyLists)
{
    test::TestFolder dir(false);
    // With neither list file present the lists are empty, and typing completes nothing.
    const ColorLists none = ColorLists::load(dir.folders().data());
    EXPECT_TRUE(none.entries().empty());
    EXPECT_EQ(colorChange(QStringLiteral("re"), none, false).text, QStringLiteral("re"));

    // Writing only the names file still gives one entry, which has no value.
    dir.write(QStringLiteral("bin/others/ColorNames.txt"), "red\r\n");
    const ColorLists namesOnly = ColorLists::load(dir.folders().data());
    ASSERT_EQ(namesOnly.entries().size(), 1u);
    EXPECT_FALSE(namesOnly.entries()[0].value);
}

TEST(ColorLists, ShippedListsHoldEveryNamedWebColour)
{
    const ColorLists lists = ColorLists::load(QStringLiteral(QM_TEST_DATA_DIR "/bin/"));
    // 148 names, and every one must carry a colour; both spellings "grey" and "gray" count
    // separately if both are listed.
    EXPECT_EQ(lists.entries().size(), 148u);
    for (const ColorEntry &e : lists.entries())
        EXPECT_TRUE(e.value) << e.name.toStdString();
    const struct {
        const char *name;
        app::Color value;
    } samples[] = {
        {"red", app::rgbColor(255, 0, 0)},           {"rebeccapurple", app::rgbColor(0x66, 0x33, 0x99)},
        {"lightgoldenrodyellow", app::rgbColor(0xFA, 0xFA, 0xD2)}, {"grey", app::rgbColor(128, 128, 128)},
        {"yellowgreen", app::rgbColor(0x9A, 0xCD, 0x32)}, {"aliceblue", app::rgbColor(0xF0, 0xF8, 0xFF)},
    };
    for (const auto &s : samples) {
        // find gives null for a name that is not listed. ASSERT_NE then ends the whole test, not
        // just this iteration.
        const ColorEntry *e = lists.find(QString::fromUtf8(s.name));
        ASSERT_NE(e, nullptr) << s.name;
        EXPECT_EQ(e->value, s.value) << s.name;
    }
    // Typing "re" completes to red, the first listed name beginning with it.
    EXPECT_EQ(colorChange(QStringLiteral("re"), lists, false).text, QStringLiteral("red"));
}

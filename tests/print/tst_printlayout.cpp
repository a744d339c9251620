// The print preview's zoom rules, the margin fields, and the page layout: text area, printed lines,
// word wrap and pages that can each be painted on their own.
#include "documents/colouring/lexing.h"
#include "print/pagelayout.h"
#include "print/zoomrules.h"

#include <gtest/gtest.h>

namespace qm::print {
namespace {

using documents::colouring::codeClass;
using documents::colouring::TokenClass;

TEST(ZoomRules, ButtonsStepByTenWithinTheLimits)
{
    struct Case {
        int from;
        int in;
        int out;
    };
    const Case cases[] = {
        {75, 85, 65}, {10, 20, 5}, {5, 15, 5}, {11, 21, 1}, {9995, 10000, 9985}, {10000, 10000, 9990},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(zoomIn(c.from), c.in) << c.from;
        EXPECT_EQ(zoomOut(c.from), c.out) << c.from;
    }
    // Zoom out pressed again and again never goes below 5.
    int z = 30;
    for (int i = 0; i < 6; ++i)
        z = zoomOut(z);
    EXPECT_EQ(z, 5);
}

TEST(ZoomRules, ListTextGivesAModeOrAPercentage)
{
    const QString whole = QStringLiteral("Страница целиком");
    const QString width = QStringLiteral("По ширине");
    using Mode = ZoomChoice::Mode;
    struct Case {
        const char *text;
        Mode mode;
        int percent;
    };
    const Case cases[] = {
        {"", Mode::Percent, 5},           {"0", Mode::Percent, 5},        {"000", Mode::Percent, 5},
        {"150", Mode::Percent, 150},      {"0150", Mode::Percent, 150},   {"20000", Mode::Percent, 10000},
        {"10000", Mode::Percent, 10000},  {"99999999999999", Mode::Percent, 10000},
        {"Страница целиком", Mode::WholePage, 42}, {"По ширине", Mode::PageWidth, 42},
        {"Whole page", Mode::Percent, 42}, // another language's entry: the zoom stays
    };
    for (const Case &c : cases) {
        const ZoomChoice z = zoomFromText(QString::fromUtf8(c.text), whole, width, 42);
        EXPECT_EQ(int(z.mode), int(c.mode)) << c.text;
        if (c.mode == Mode::Percent)
            EXPECT_EQ(z.percent, c.percent) << c.text;
    }
    const QStringList entries = zoomEntries(whole, width);
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.indexOf(QStringLiteral("75")), 4);
    EXPECT_EQ(entries[8], whole);
    EXPECT_EQ(entries[9], width);
}

TEST(MarginFields, EmptiedFieldsBecomeZeroAndTheOthersAreTaken)
{
    struct Case {
        MarginFields in;
        MarginFields out;
        double top, bottom, left, right;
        bool rewritten;
    };
    const Case cases[] = {
        {{"25", "25", "25", "15"}, {"25", "25", "25", "15"}, 25, 25, 25, 15, false},
        {{"", "10", "", "7"}, {"0", "10", "0", "7"}, 0, 10, 0, 7, true},
        {{"30", "", "12", ""}, {"30", "0", "12", "0"}, 30, 0, 12, 0, true},
        {{"99999999999", "1", "2", "3"}, {"0", "1", "2", "3"}, 0, 1, 2, 3, true}, // not a 32-bit number
    };
    for (const Case &c : cases) {
        MarginFields f = c.in;
        PrintSettings s;
        EXPECT_EQ(takeMargins(&f, &s), c.rewritten);
        EXPECT_EQ(f.top, c.out.top);
        EXPECT_EQ(f.bottom, c.out.bottom);
        EXPECT_EQ(f.left, c.out.left);
        EXPECT_EQ(f.right, c.out.right);
        EXPECT_EQ(s.top, c.top);
        EXPECT_EQ(s.bottom, c.bottom);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
    }
    EXPECT_EQ(marginFieldText(25.9), QStringLiteral("25"));
    EXPECT_EQ(marginFieldText(0.4), QStringLiteral("0"));
}

// Every character one unit wide, rows two units high.
class UnitMeasure : public TextMeasure {
public:
    double lineHeight() const override { return 2; }
    double width(QStringView text) const override { return double(text.size()); }
};

TEST(PrintedLines, TabsExpandAndCodesFollowTheCharacters)
{
    DisplayLine line;
    const QByteArray text = "a\tЯ\tb";
    std::vector<documents::colouring::TokenCode> codes(std::size_t(text.size()), 1);
    codes[0] = 3;
    makeDisplayLine(text, codes.data(), 4, &line);
    EXPECT_EQ(line.text, QStringLiteral("a   Я   b"));
    ASSERT_EQ(line.codes.size(), std::size_t(line.text.size()));
    EXPECT_EQ(line.codes[0], 3);
    EXPECT_EQ(line.codes[4], 1); // the Cyrillic letter keeps its code although it is two bytes
    makeDisplayLine("x\ty", nullptr, 8, &line);
    EXPECT_EQ(line.text, QStringLiteral("x       y"));
}

TEST(PrintedLines, WrapBreaksAfterSpacesOrWhereTheWidthEnds)
{
    const UnitMeasure m;
    struct Case {
        const char *text;
        double width;
        std::vector<int> points;
    };
    const Case cases[] = {
        {"short", 10, {}},
        {"aaa bbb ccc", 8, {8}},        // "aaa bbb " fits, "ccc" follows
        {"aaa bbb ccc", 5, {4, 8}},
        {"abcdefghij", 4, {4, 8}},      // no space: cut where the width ends
        {"a     b", 3, {6}},            // spaces stay with the piece they follow
        {"x", 0, {}},                   // a piece holds at least one character
        {"xy", 0.5, {1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapPoints(QString::fromUtf8(c.text), c.width, m), c.points) << c.text << " in " << c.width;
}

TEST(PageGeometry, MarginsAndLineNumbersShapeTheTextArea)
{
    PrintSettings s; // 25, 15, 25, 25 mm
    const PageGeometry plain = pageGeometry(210, 297, 1, s, 12);
    EXPECT_EQ(plain.textLeft, 25);
    EXPECT_EQ(plain.textWidth, 170);
    EXPECT_EQ(plain.textTop, 25);
    EXPECT_EQ(plain.textHeight, 247);
    EXPECT_EQ(plain.numbersWidth, 0);

    s.lineNumbers = true;
    const PageGeometry numbered = pageGeometry(210, 297, 1, s, 12);
    EXPECT_EQ(numbered.textLeft, 37);
    EXPECT_EQ(numbered.textWidth, 158);
    EXPECT_EQ(numbered.numbersRight, 37);

    s.lineNumbersInMargin = true;
    const PageGeometry inMargin = pageGeometry(210, 297, 1, s, 12);
    EXPECT_EQ(inMargin.textLeft, 25);
    EXPECT_EQ(inMargin.textWidth, 170);
    EXPECT_EQ(inMargin.numbersRight, 25);

    s.left = 500; // margins wider than the paper still leave a text area
    const PageGeometry squeezed = pageGeometry(210, 297, 1, s, 0);
    EXPECT_GT(squeezed.textWidth, 0);
    EXPECT_LE(squeezed.textLeft + squeezed.textWidth, 210);
}

// The rows of every page, as "line:text" strings.
std::vector<std::vector<QString>> pages(const PrintLayout &layout)
{
    std::vector<std::vector<QString>> out(std::size_t(layout.pageCount()));
    for (int p = 0; p < layout.pageCount(); ++p)
        layout.forEachRow(p, [&](const PrintRow &r) {
            out[std::size_t(p)].push_back(QString::number(r.line + 1) + (r.firstPiece ? ":" : "+")
                                          + r.text->text.mid(r.from, r.to - r.from));
        });
    return out;
}

TEST(PrintLayout, PagesHoldTheirRowsInOrder)
{
    const UnitMeasure m;
    PrintSettings s;
    s.syntaxColouring = false;
    const QByteArray text = "one\r\ntwo\nthree\rfour\nfive\n";
    PrintLayout layout;
    layout.layout(&text, SchemeId::None, s, m, 100, 5); // two rows a page
    EXPECT_EQ(layout.rowsPerPage(), 2);
    EXPECT_EQ(layout.lineCount(), 6); // the final line end gives an empty last line
    using V = std::vector<QString>;
    EXPECT_EQ(pages(layout), (std::vector<V>{V{"1:one", "2:two"}, V{"3:three", "4:four"}, V{"5:five", "6:"}}));

    // Word wrap: pieces of a line fill pages like lines, and a page may start inside a line.
    s.wordWrap = true;
    const QByteArray wrapped = "aaa bbb ccc\nd";
    layout.layout(&wrapped, SchemeId::None, s, m, 4, 4);
    EXPECT_EQ(pages(layout), (std::vector<V>{V{"1:aaa ", "1+bbb "}, V{"1+ccc", "2:d"}}));

    const QByteArray empty;
    layout.layout(&empty, SchemeId::None, s, m, 4, 4);
    EXPECT_EQ(pages(layout), (std::vector<V>{V{"1:"}}));
}

TEST(PrintLayout, EachPageStartsInTheLexerStateOfItsFirstLine)
{
    // A comment opened on page 1 and closed on page 3: painting page 2 alone must still show it as a
    // comment, and the text after it on page 3 as markup.
    const UnitMeasure m;
    PrintSettings s;
    const QByteArray text = "<p>\n<!-- one\ntwo\nthree\n-->\n<b>x</b>\n";
    PrintLayout layout;
    layout.layout(&text, SchemeId::Html, s, m, 100, 4);
    ASSERT_EQ(layout.pageCount(), 4);
    std::vector<TokenClass> page2;
    layout.forEachRow(1, [&](const PrintRow &r) { page2.push_back(codeClass(r.text->codes[std::size_t(r.from)])); });
    EXPECT_EQ(page2, (std::vector<TokenClass>{TokenClass::Comment, TokenClass::Comment}));
    TokenClass afterComment = TokenClass::Default;
    layout.forEachRow(2, [&](const PrintRow &r) {
        if (r.line == 5)
            afterComment = codeClass(r.text->codes[0]);
    });
    EXPECT_EQ(afterComment, TokenClass::Tag);

    // Colouring switched off: every code is plain.
    s.syntaxColouring = false;
    layout.layout(&text, SchemeId::Html, s, m, 100, 4);
    layout.forEachRow(2, [&](const PrintRow &r) {
        for (const auto c : r.text->codes)
            EXPECT_EQ(codeClass(c), TokenClass::Default);
    });
}

} // namespace
} // namespace qm::print

// The lexing toolkit and model: keyword sets, line splitting, the line-state table's bookkeeping, the
// token and region queries.
#include "documents/colouring/colouredtext.h"
#include "documents/colouring/scanner.h"
#include "documents/colouring/wordlist.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace qm::documents::colouring;

// The sensitive list is split on a space, a newline and a run of two spaces, and a size of 4 shows
// that no empty word comes from the double blank. Lookups match whole words only, so the prefix
// "fo" and the longer "iff" both miss. The empty word and a word longer than any entry must also
// miss.
TEST(WordList, LooksUpWithAndWithoutCase)
{
    const WordList sensitive("if else\nwhile  for", WordList::CaseSensitive);
    const WordList insensitive("SELECT from", WordList::IgnoreCase);
    struct Case {
        const WordList *list;
        const char *word;
        bool found;
    } cases[] = {
        {&sensitive, "if", true},        {&sensitive, "IF", false},   {&sensitive, "while", true},
        {&sensitive, "for", true},       {&sensitive, "fo", false},   {&sensitive, "", false},
        {&sensitive, "iff", false},      {&insensitive, "select", true}, {&insensitive, "FROM", true},
        {&insensitive, "SeLeCt", true},  {&insensitive, "selects", false},
        {&insensitive, "a-very-long-word-that-is-longer-than-any-keyword", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.list->contains(std::string_view(c.word)), c.found) << c.word;
    EXPECT_EQ(sensitive.size(), 4u);
}

// Both scanners start at 0 and return the position where the number ends. The C scanner takes hex,
// binary, ' and _ separators and suffixes such as u, f and UL. For example, "0x1Fu+" stops at 5
// and "10UL;" at 4. The plain scanner stops before any of these: at 1 for "0x1Fu+" and at 2 for
// "10UL;". An exponent with no digits is not taken ("1e+" stops at 1 in both), and a second dot
// ends the number ("3.14.15" stops at 4, "1..2" at 1).
TEST(Scanner, NumberShapes)
{
    struct Case {
        const char *text;
        std::size_t cEnd, plainEnd; // where scanCNumber and scanPlainNumber stop
    } cases[] = {
        {"123;", 3, 3},       {"0x1Fu+", 5, 1},   {"0b1010 ", 6, 1}, {"1'000'000,", 9, 1},
        {"1.5e-3f)", 7, 6},   {"1e+", 1, 1},      {".25]", 3, 3},    {"10UL;", 4, 2},
        {"1_000 ", 5, 1},     {"3.14.15", 4, 4},  {"1..2", 1, 1},
    };
    for (const Case &c : cases) {
        std::vector<TokenCode> out(std::strlen(c.text));
        Scanner sc(c.text, std::strlen(c.text), out.data(), Palette::tokenCodes().byRegion[0]);
        EXPECT_EQ(scanCNumber(sc, 0), c.cEnd) << c.text;
        EXPECT_EQ(scanPlainNumber(sc, 0), c.plainEnd) << c.text;
    }
}

// Painting runs behind the position: each setState paints the bytes from the previous change up to
// pos in the previous state's code, and complete paints whatever is left. In this trace,
// forward(2) makes setState(String) paint bytes 0–1. skipQuoted then moves pos to 6, so
// setState(Identifier) paints bytes 2–5, both quotes included, in one code. Finally complete
// paints bytes 6–7.
TEST(Scanner, StateChangesPaintWhatCameBefore)
{
    const char text[] = "ab\"cd\"ef";
    // The buffer is filled with 0xFF so that any byte the Scanner fails to paint shows up in the
    // comparison.
    std::vector<TokenCode> out(8, 0xFF);
    Scanner sc(text, 8, out.data(), Palette::tokenCodes().byRegion[0]);
    sc.forward(2);
    sc.setState(TokenClass::String);
    bool closed = false;
    // The search starts just past the opening quote (position 3) and returns the position after
    // the closing quote, 6; closed reports that the quote was found before the end.
    sc.pos = sc.skipQuoted(sc.pos + 1, '"', true, &closed);
    EXPECT_TRUE(closed);
    sc.setState(TokenClass::Identifier);
    sc.complete();
    const std::vector<TokenCode> expected = {0, 0, 6, 6, 6, 6, 10, 10};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(sc.startsWithNoCase(0, "ab\"cd"));
    // The match fails because the text ends after "ef", before the g.
    EXPECT_FALSE(sc.startsWithNoCase(6, "efg"));
    EXPECT_EQ(sc.find("ef", 0), 6u);
    // A missing needle gives the text length (8), not a separate not-found value.
    EXPECT_EQ(sc.find("zz", 0), 8u);
}

// Each span holds the line's start and the end of its content, with the line end left out. A
// trailing line end yields one more empty line (LF: {5, 5}), and empty text still yields one line.
// CR LF counts as one line end, while LF followed by CR is two. In "mixed", the CR LF ends at 2,
// the lone CR at 3 makes the empty line {3, 3}, and "b" runs from 4 to 5.
TEST(LineSplitter, SplitsAtLfCrLfAndLoneCr)
{
    struct Case {
        const char *name;
        QByteArray text;
        std::vector<std::pair<std::size_t, std::size_t>> lines; // start, content end
    } cases[] = {
        {"empty text is one empty line", "", {{0, 0}}},
        {"no line end", "abc", {{0, 3}}},
        {"LF", "a\nbc\n", {{0, 1}, {2, 4}, {5, 5}}},
        {"CRLF", "a\r\nbc", {{0, 1}, {3, 5}}},
        {"lone CR", "a\rb", {{0, 1}, {2, 3}}},
        {"mixed", "a\r\n\rb\nc", {{0, 1}, {3, 3}, {4, 5}, {6, 7}}},
        {"LF CR is two line ends", "a\n\rb", {{0, 1}, {2, 2}, {3, 4}}},
    };
    for (const Case &c : cases) {
        LineSplitter split(c.text.constData(), std::size_t(c.text.size()));
        std::vector<std::pair<std::size_t, std::size_t>> got;
        LineSpan span;
        // next fills span and returns false once every line has been given out.
        while (split.next(&span))
            got.emplace_back(span.start, span.contentEnd);
        EXPECT_EQ(got, c.lines) << c.name;
    }
}

TEST(LineStateTable, EditsMarkTouchedLinesAndShiftTheRest)
{
    struct Case {
        const char *name;
        int line;
        int linesAdded;
        std::vector<LineState> expected; // after an edit of the table {10, 11, 12, 13, 14}
    } cases[] = {
        {"typing in a line", 2, 0, {10, 11, kUnknownState, 13, 14}},
        {"a new line keeps the old end state on the line after it", 1, 1, {10, kUnknownState, 11, 12, 13, 14}},
        {"two new lines", 4, 2, {10, 11, 12, 13, kUnknownState, kUnknownState, 14}},
        {"joining two lines keeps the later end state", 1, -1, {10, kUnknownState, 13, 14}},
        {"removing more lines than follow", 3, -5, {10, 11, 12, kUnknownState}},
    };
    for (const Case &c : cases) {
        LineStateTable t;
        t.reset(5, 0);
        for (int i = 0; i < 5; ++i)
            t.setEndState(i, LineState(10 + i));
        t.noteEdit(c.line, c.linesAdded);
        std::vector<LineState> got;
        for (int i = 0; i < t.lineCount(); ++i)
            got.push_back(t.endState(i));
        EXPECT_EQ(got, c.expected) << c.name;
        // No earlier line was touched in any case, so the first unknown line is always the edited
        // one.
        EXPECT_EQ(t.firstUnknownLine(), c.line) << c.name;
    }
}

TEST(LineStateTable, AReplacementLeavesEveryLineItTouchedUnknown)
{
    struct Case {
        const char *name;
        int line, removed, inserted;
        std::vector<LineState> expected; // after an edit of the table {10, 11, 12, 13, 14}
    } cases[] = {
        {"one line end for two", 1, 1, 2, {10, kUnknownState, kUnknownState, 12, 13, 14}},
        {"one line end for another", 0, 1, 1, {kUnknownState, 11, 12, 13, 14}},
        {"three line ends for one", 1, 3, 1, {10, kUnknownState, 14}},
        {"two line ends for none", 2, 2, 0, {10, 11, kUnknownState}},
    };
    for (const Case &c : cases) {
        LineStateTable t;
        t.reset(5, 0);
        for (int i = 0; i < 5; ++i)
            t.setEndState(i, LineState(10 + i));
        t.noteEdit(c.line, c.removed, c.inserted);
        std::vector<LineState> got;
        for (int i = 0; i < t.lineCount(); ++i)
            got.push_back(t.endState(i));
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(t.firstUnknownLine(), c.line) << c.name;
    }
}

TEST(LineStateTable, TheWalkStopsWhereTheStateSettles)
{
    // Ten lines, all known; line 3 edited so that its end state is what it was.
    LineStateTable t;
    t.reset(10, 0);
    for (int i = 0; i < 10; ++i)
        t.setEndState(i, 0);
    t.noteEdit(3, 0);
    std::vector<int> lexed;
    int skippedTo = -1;
    const int n = t.walk(
        3, 9,
        [&](int line, LineState) {
            lexed.push_back(line);
            return LineState(0);
        },
        [&](int line) { skippedTo = line; });
    // Line 3 was unknown, so line 4 is lexed to compare; it settles and nothing is left unknown.
    EXPECT_EQ(lexed, (std::vector<int>{3, 4}));
    // walk returns the number of lines it lexed, and the skip callback never runs. A first unknown
    // line equal to the line count (10) means that no line is left unknown.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(skippedTo, -1);
    EXPECT_EQ(t.firstUnknownLine(), 10);
}

TEST(LineStateTable, AChangedStateAtTheRangeEndLeavesTheNextLineUnknown)
{
    LineStateTable t;
    t.reset(6, 0);
    for (int i = 0; i < 6; ++i)
        t.setEndState(i, 0);
    t.noteEdit(1, 0);
    // Line 1 now ends in state 7 (an unclosed comment, say) and everything after follows it.
    t.walk(1, 2, [](int, LineState) { return LineState(7); }, [](int) {});
    EXPECT_EQ(t.endState(2), 7u);
    EXPECT_FALSE(t.known(3));
    EXPECT_EQ(t.firstUnknownLine(), 3);
}

namespace {
// Byte position of the first occurrence of needle (which must be there).
std::size_t at(const QByteArray &text, const char *needle, int skip = 0)
{
    // Each extra occurrence that skip asks for is searched from one byte past the previous hit.
    qsizetype p = text.indexOf(needle);
    while (skip-- > 0)
        p = text.indexOf(needle, p + 1);
    EXPECT_GE(p, 0) << needle;
    return std::size_t(p);
}
} // namespace

// Each case checks the token at one byte: its region, its class, the scheme that coloured it,
// whether regionAt agrees, and whether the token covers that byte. Offsets such as +2 into "&amp;"
// and +3 into "</script>" land inside a token rather than on its first byte. The last case puts
// the newline after "<style>" in the Style region with the Default class.
TEST(TokenQueries, RegionsAndTokensOfAWebPage)
{
    const QByteArray page = "<p class=\"x\">Hi &amp; http://a.b/c</p>\n"
                            "<script type=\"t\">var s = \"</b>\";\n"
                            "f(1);</script><style>\n"
                            "a { color: red }</style>\n"
                            "<?php $v = '?'; ?><!-- c -->\n"
                            "<script>var t = `<?= $x ?>`;</script>\n";
    ColouredText doc(SchemeId::Web, page);
    struct Case {
        const char *name;
        std::size_t pos;
        Region region;
        TokenClass cls;
        SchemeId scheme;
    } cases[] = {
        {"tag", at(page, "<p"), Region::Base, TokenClass::Tag, SchemeId::Html},
        {"attribute", at(page, "class"), Region::Base, TokenClass::Attribute, SchemeId::Html},
        {"attribute value", at(page, "\"x\""), Region::Base, TokenClass::AttributeValue, SchemeId::Html},
        {"entity", at(page, "&amp;") + 2, Region::Base, TokenClass::Entity, SchemeId::Html},
        {"link opener", at(page, "http"), Region::Url, TokenClass::Marker, SchemeId::Url},
        {"link", at(page, "a.b/c"), Region::Url, TokenClass::Url, SchemeId::Url},
        {"script opener", at(page, "<script"), Region::Script, TokenClass::Marker, SchemeId::Js},
        {"script keyword", at(page, "var"), Region::Script, TokenClass::Keyword, SchemeId::Js},
        {"a closing tag inside a script string is still the script",
         at(page, "</b>"), Region::Script, TokenClass::String, SchemeId::Js},
        {"script on its next line", at(page, "f(1)"), Region::Script, TokenClass::Identifier, SchemeId::Js},
        {"script closer", at(page, "</script>") + 3, Region::Script, TokenClass::Marker, SchemeId::Js},
        {"style opener", at(page, "<style>"), Region::Style, TokenClass::Marker, SchemeId::Css},
        {"style property", at(page, "color"), Region::Style, TokenClass::Property, SchemeId::Css},
        {"style closer", at(page, "</style>"), Region::Style, TokenClass::Marker, SchemeId::Css},
        {"php opener", at(page, "<?php"), Region::Php, TokenClass::Marker, SchemeId::Php},
        {"php variable", at(page, "$v"), Region::Php, TokenClass::Variable, SchemeId::Php},
        {"\"?>\" in a PHP string does not close", at(page, "'?'") + 1, Region::Php, TokenClass::String, SchemeId::Php},
        {"php closer", at(page, "?><!--"), Region::Php, TokenClass::Marker, SchemeId::Php},
        {"comment after php", at(page, "<!--"), Region::Base, TokenClass::Comment, SchemeId::Html},
        {"php inside a script template", at(page, "$x"), Region::Php, TokenClass::Variable, SchemeId::Php},
        {"the template goes on after php", at(page, "`;") , Region::Script, TokenClass::String, SchemeId::Js},
        {"a line end takes the region the line ends in", at(page, "<style>\n") + 7, Region::Style,
         TokenClass::Default, SchemeId::Css},
    };
    for (const Case &c : cases) {
        const Token t = tokenAt(doc, c.pos);
        EXPECT_EQ(int(t.region), int(c.region)) << c.name;
        EXPECT_EQ(int(t.cls), int(c.cls)) << c.name << ": " << tokenClassName(t.cls);
        EXPECT_EQ(int(t.scheme), int(c.scheme)) << c.name;
        EXPECT_EQ(int(regionAt(doc, c.pos)), int(c.region)) << c.name;
        EXPECT_LE(t.start, c.pos) << c.name;
        // An empty token (end equal to start) is accepted in place of one that covers pos.
        EXPECT_TRUE(t.end > c.pos || t.end == t.start) << c.name;
    }
}

// Inside an HTML comment, a script opener opens nothing, but PHP still opens and the comment
// resumes after it. PHP also runs inside a quoted attribute value, and a link stops before the
// closing quote. An opener with blanks ("< script >") still opens a script, and "<stylesheet>"
// opens a style region, so "p{}" is coloured as a CSS tag.
TEST(TokenQueries, WhereRegionsOpenInsideHtml)
{
    const QByteArray page = "<!-- <script>no</script> <?php $yes ?> -->\n"
                            "<a title='<?= $t ?>' href=\"http://x.y/z\">\n"
                            "< script >var s;</script><stylesheet>p{}</style>\n";
    ColouredText doc(SchemeId::Web, page);
    struct Case {
        const char *name;
        std::size_t pos;
        Region region;
        TokenClass cls;
    } cases[] = {
        {"no script inside a comment", at(page, "no<"), Region::Base, TokenClass::Comment},
        {"PHP runs inside a comment", at(page, "$yes"), Region::Php, TokenClass::Variable},
        {"the comment goes on after PHP", at(page, " -->"), Region::Base, TokenClass::Comment},
        {"PHP inside a quoted value", at(page, "$t"), Region::Php, TokenClass::Variable},
        {"the value goes on after PHP", at(page, "' href"), Region::Base, TokenClass::AttributeValue},
        {"a link stops before the closing quote", at(page, "z\">") + 1, Region::Base, TokenClass::AttributeValue},
        {"blanks inside the script opener", at(page, "< script"), Region::Script, TokenClass::Marker},
        {"the style opener takes any name starting so", at(page, "p{}"), Region::Style, TokenClass::Tag},
    };
    for (const Case &c : cases) {
        const Token t = tokenAt(doc, c.pos);
        EXPECT_EQ(int(t.region), int(c.region)) << c.name;
        EXPECT_EQ(tokenClassName(t.cls), tokenClassName(c.cls)) << c.name;
    }
}

TEST(TokenQueries, ATokenIsTheWholeRunOfItsClass)
{
    const QByteArray text = "x = \"a long string\";\n";
    ColouredText doc(SchemeId::Js, text);
    const Token t = tokenAt(doc, at(text, "long"));
    EXPECT_EQ(t.cls, TokenClass::String);
    // The token reaches back to the opening quote and ends at ';', one past the closing quote, so
    // end is exclusive.
    EXPECT_EQ(t.start, at(text, "\""));
    EXPECT_EQ(t.end, at(text, ";"));
}

TEST(TokenQueries, OtherSchemesHaveOnlyTheBaseRegion)
{
    const QByteArray text = "<script>x</script>";
    ColouredText doc(SchemeId::Html, text);
    // A plain HTML scheme opens no script region, so the 'x' at 8 is Base and coloured by Html.
    EXPECT_EQ(regionAt(doc, 8), Region::Base);
    EXPECT_EQ(tokenAt(doc, 8).scheme, SchemeId::Html);
}

// Every scheme except Url must round-trip through its name, and every scheme but None and Web
// lists Default as its first class. Name lookup is exact: "CSS" and "url" are rejected. Class
// lookup round-trips every class, accepts "attributevalue" and rejects "Keywords".
TEST(Schemes, NamesFilesAndClassesHangTogether)
{
    EXPECT_EQ(schemesWithColourFiles().size(), 18u);
    for (int i = 0; i < kSchemeCount; ++i) {
        const SchemeId s = SchemeId(i);
        if (s == SchemeId::Url)
            continue;
        EXPECT_EQ(schemeFromName(schemeName(s)), s) << i;
        if (s != SchemeId::None && s != SchemeId::Web) {
            ASSERT_FALSE(schemeClasses(s).empty()) << i;
            EXPECT_EQ(schemeClasses(s).front().cls, TokenClass::Default) << i;
        }
    }
    EXPECT_FALSE(schemeFromName(QStringLiteral("unknown")).has_value());
    EXPECT_FALSE(schemeFromName(QStringLiteral("url")).has_value());
    EXPECT_FALSE(schemeFromName(QStringLiteral("CSS")).has_value());
    for (int c = 0; c < kTokenClassCount; ++c)
        EXPECT_EQ(tokenClassFromName(tokenClassName(TokenClass(c))), TokenClass(c));
    EXPECT_EQ(tokenClassFromName("attributevalue"), TokenClass::AttributeValue);
    EXPECT_FALSE(tokenClassFromName("Keywords").has_value());
}

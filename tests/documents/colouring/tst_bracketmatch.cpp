// The matching-bracket search: pairs, the "<" ">" rule, quoted and plain places, the 100-line limit
// and the "<!--" stop.
#include "documents/colouring/bracketmatch.h"
#include "documents/colouring/colouredtext.h"

#include <gtest/gtest.h>

using namespace qm::documents::colouring;

namespace {
// A case text marks the caret with "|" and the expected partner with "^" (placed just before it);
// both marks are removed before the search.
struct Marked {
    // The case text with both marks taken out; this is what the document is built from.
    QByteArray text;
    // Byte offset of the character that followed the "|".
    std::size_t caret = 0;
    // Byte offset of the character that followed the "^", or -1 when the case expects no partner.
    long long partner = -1;
};
// Each mark records the length of the text built so far, which is the offset of the next
// character. For example, "f|(a(b)^)" gives the text "f(a(b))", caret 1 and partner 6, the last
// ")".
Marked unmark(const char *marked)
{
    Marked m;
    for (const char *p = marked; *p; ++p) {
        if (*p == '|')
            m.caret = std::size_t(m.text.size());
        else if (*p == '^')
            m.partner = m.text.size();
        else
            m.text += *p;
    }
    return m;
}

// Turns no pair into -1, so a single comparison with Marked::partner checks both "no partner" and
// the partner's position.
long long found(const std::optional<BracketPair> &p) { return p ? (long long)p->match : -1; }
} // namespace

TEST(BracketMatch, HighlightCases)
{
    // Each case is lexed in its scheme first, because quoting and the "<" rule depend on the token
    // codes.
    struct Case {
        const char *name;
        SchemeId scheme;
        const char *text;
    } cases[] = {
        {"the caret before the first bracket matches the last", SchemeId::C, "f|(a(b)^)"},
        {"an inner pair", SchemeId::C, "f(a|(b^))"},
        {"a closing bracket searches backwards", SchemeId::C, "f^(a(b)|)"},
        {"the bracket before the caret when none is at it", SchemeId::C, "f^(a(b))| + 1"},
        {"the bracket at the caret wins over the one before it", SchemeId::C, "x[]|(^)"},
        {"no bracket at or before the caret", SchemeId::C, "f(x) |y"},
        {"the caret at a line start looks no further back", SchemeId::C, "(a)\n|b"},
        {"other pairs do not count", SchemeId::C, "|( [ ^) ]"},
        {"no partner", SchemeId::C, "|((a)"},
        {"braces across lines", SchemeId::Js, "function f() |{\n  if (x) { y(); }\n^}"},
        {"in CSS a \"<\" is no bracket", SchemeId::Css, "a|<b> { }"},
        {"in web \"<\" pairs with \">\"", SchemeId::Web, "|<b^>x</b>"},
        {"in XML too", SchemeId::Xml, "<a>|<b/^></a>"},
        {"a bracket in code skips brackets in strings", SchemeId::C, "f|(\")\", a^)"},
        {"a bracket in a string matches only brackets in strings", SchemeId::C, "x = \"|(\" + f(a) + \"^)\";"},
        {"strings and comments are both quoted places", SchemeId::C, "s = \"|[\"; /* ^] */"},
        {"a bracket in a comment", SchemeId::Js, "f(); // |(a^)"},
        {"attribute values are quoted places in web", SchemeId::Web, "<a title=\"|(x\" href=\"y^)\">()</a>"},
        {"a bracket in a script string of a web page", SchemeId::Web,
         "<script>f(\"|[\"); g[0]; h(\"^]\");</script>"},
        {"an HTML comment stops the highlight", SchemeId::Web, "<!-- |(a) -->"},
        {"the comment's opener is the token's text", SchemeId::Web, "x <!--|(-->"},
        {"a later line of a comment holds no \"<!--\"", SchemeId::Web, "<!--\n|(a^)\n-->"},
        {"in XML a comment stops it too", SchemeId::Xml, "<!-- [|] -->"},
    };
    for (const Case &c : cases) {
        const Marked m = unmark(c.text);
        ColouredText doc(c.scheme, m.text);
        // The case name goes with any mismatch, because every case runs in the same loop.
        EXPECT_EQ(found(findBracketPair(doc, m.caret)), m.partner) << c.name;
    }
}

TEST(BracketMatch, TheSearchGivesUpAfterAHundredLines)
{
    struct Case {
        const char *name;
        // Each "x\n" adds one line end. For 100, the text is 202 bytes long, with "(" at 0 and ")"
        // at 201.
        int linesBetween; // line ends between the brackets
        bool opening;     // search from the opening bracket (forward) or the closing one (backward)
        bool found;
    } cases[] = {
        {"100 lines on, forward", 100, true, true},
        {"101 lines on, forward", 101, true, false},
        {"100 lines back", 100, false, true},
        {"101 lines back", 101, false, false},
    };
    for (const Case &c : cases) {
        // The forward and backward cases use the same text; only the starting bracket and the
        // expected end swap.
        const QByteArray text = "(" + QByteArray("x\n").repeated(c.linesBetween) + ")";
        ColouredText doc(SchemeId::C, text);
        const std::size_t from = c.opening ? 0 : std::size_t(text.size() - 1);
        const std::size_t to = c.opening ? std::size_t(text.size() - 1) : 0;
        // This calls the bracket search at an exact offset, not the caret rule of findBracketPair,
        // so only the line limit is tested.
        const auto match = findMatchingBracket(doc, from);
        EXPECT_EQ(match.has_value(), c.found) << c.name;
        if (match)
            EXPECT_EQ(*match, to) << c.name;
    }
}

TEST(BracketMatch, DeepNestingOnOneLine)
{
    // 200000 levels on one line: the text is 400001 bytes, with the "x" at offset 200000.
    const int depth = 200000;
    const QByteArray text = QByteArray(depth, '(') + "x" + QByteArray(depth, ')');
    ColouredText doc(SchemeId::C, text);
    EXPECT_EQ(findMatchingBracket(doc, 0), std::size_t(text.size() - 1));
    // The innermost "(" sits at 199999, and its ")" comes right after the "x", at 200001.
    EXPECT_EQ(findMatchingBracket(doc, std::size_t(depth - 1)), std::size_t(depth + 1));
    // Searching back from the last ")" has to cross all 200000 levels to reach offset 0.
    EXPECT_EQ(findMatchingBracket(doc, std::size_t(text.size() - 1)), 0u);
}

TEST(BracketMatch, AMultiByteTextAroundTheBrackets)
{
    // The Cyrillic letters take two bytes each in UTF-8, and Marked counts bytes, so the expected
    // offsets are byte offsets, not character counts.
    const Marked m = unmark("s = \"Привет\"; |{ /* ё */ x = 'щ'; ^}");
    ColouredText doc(SchemeId::C, m.text);
    EXPECT_EQ(found(findBracketPair(doc, m.caret)), m.partner);
}

// Finding a search text: the plain and the Perl-compatible engine, whole words, case folding of
// Cyrillic and other scripts, line ends, empty matches, backward searches, the replacement texts with
// group references and escapes, wrong patterns and the step and time limits.
#include "search/matcher.h"

#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

using namespace qm::search;

namespace {

// Turns a UTF-8 literal into a QString, so the Cyrillic, Greek and emoji in the cases below arrive
// as the intended characters.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// Every match from the start, written as "start+length" pairs.
std::string allMatches(const Matcher &m, const QString &text)
{
    // forEach gets the whole range from 0 to the text's size, and the callback returns true for
    // each match; the expected strings show that every match then reaches it.
    QStringList found;
    m.forEach(text, 0, text.size(), [&](const Match &x) {
        found << QStringLiteral("%1+%2").arg(x.start).arg(x.length);
        return true;
    });
    // No match gives an empty string, which is how a case states that nothing is found.
    return found.join(QLatin1Char(' ')).toStdString();
}

// Options a case leaves out fall back to the plain engine, case folding and no whole-word test.
struct FindCase {
    const char *what;
    const char *text;
    const char *search;
    Engine engine = Engine::Plain;
    bool matchCase = false;
    bool wholeWord = false;
    const char *matches; // every match, "start+length", in UTF-16 units
};

} // namespace

// Starts and lengths count UTF-16 units. In "Привет ПРИВЕТ привет" each word is 6 units and a
// space is 1, giving 0, 7 and 14, while "x😀y" is 4 units long because the emoji is a surrogate
// pair. In "cat concat cat_ cat." the match at 11 is dropped because the underscore is a word
// character. For "a*" over "bab" an empty match at 2 is still reported right after the match 1+1
// ended there.
TEST(Matcher, FindsEveryMatchWithTheOptionsOfBothEngines)
{
    const FindCase cases[] = {
        {.what = "plain, case folded", .text = "Cat cat CAT", .search = "cat", .matches = "0+3 4+3 8+3"},
        {.what = "plain, case kept", .text = "Cat cat CAT", .search = "cat", .matchCase = true, .matches = "4+3"},
        {.what = "Cyrillic folded", .text = "Привет ПРИВЕТ привет", .search = "пРиВеТ", .matches = "0+6 7+6 14+6"},
        {.what = "Cyrillic kept", .text = "Привет ПРИВЕТ привет", .search = "ПРИВЕТ", .matchCase = true, .matches = "7+6"},
        {.what = "yo folded", .text = "ЁЛКА ёлка", .search = "ёлка", .matches = "0+4 5+4"},
        {.what = "Greek and German folded", .text = "ΣΟΦΙΑ σοφια STRAßE", .search = "σοφια", .matches = "0+5 6+5"},
        {.what = "regex Cyrillic folded", .text = "Цены ЦЕНЫ цены", .search = "цен[ыа]", .engine = Engine::Regex, .matches = "0+4 5+4 10+4"},
        {.what = "regex Cyrillic kept", .text = "Цены ЦЕНЫ цены", .search = "цен[ыа]", .engine = Engine::Regex, .matchCase = true, .matches = "10+4"},
        {.what = "whole word, plain", .text = "cat concat cat_ cat.", .search = "cat", .wholeWord = true, .matches = "0+3 16+3"},
        {.what = "whole word, Cyrillic neighbours", .text = "кот котёнок скот кот", .search = "кот", .wholeWord = true, .matches = "0+3 17+3"},
        {.what = "whole word, digits are word characters", .text = "a1 a a2", .search = "a", .wholeWord = true, .matches = "3+1"},
        {.what = "whole word, regex", .text = "cat concat cats", .search = "cats?", .engine = Engine::Regex, .wholeWord = true, .matches = "0+3 11+4"},
        {.what = "whole word, regex alternatives stay inside", .text = "ab b a", .search = "a|b", .engine = Engine::Regex, .wholeWord = true, .matches = "3+1 5+1"},
        {.what = "regex \\w takes Cyrillic", .text = "да нет", .search = "\\w+", .engine = Engine::Regex, .matches = "0+2 3+3"},
        {.what = "plain text keeps regex signs", .text = "a.c abc a.c", .search = "a.c", .matches = "0+3 8+3"},
        {.what = "^ and $ at every line end kind", .text = "a\r\nb\nc\rd", .search = "^.", .engine = Engine::Regex, .matches = "0+1 3+1 5+1 7+1"},
        {.what = "$ before CR LF once", .text = "a\r\nb", .search = "$", .engine = Engine::Regex, .matches = "1+0 4+0"},
        {.what = "empty matches move on", .text = "bab", .search = "a*", .engine = Engine::Regex, .matches = "0+0 1+1 2+0 3+0"},
        {.what = "a surrogate pair is one character", .text = "x😀y", .search = "x.y", .engine = Engine::Regex, .matches = "0+4"},
        {.what = "plain search of a pair", .text = "😀a😀", .search = "😀", .matches = "0+2 3+2"},
        {.what = "empty search text finds nothing", .text = "abc", .search = "", .matches = ""},
    };
    for (const FindCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The brace list sets the search text, engine, match case and whole word, in that order.
        const Matcher m({u(c.search), c.engine, c.matchCase, c.wholeWord});
        EXPECT_EQ(allMatches(m, u(c.text)), c.matches);
    }
}

TEST(Matcher, ALoneSurrogateInTheTextIsSearchedPast)
{
    QString text = QStringLiteral("ab cd");
    // Index 2 held the space. With the unpaired surrogate there, \w+ still stops at it and resumes
    // after it, giving ab and cd.
    text[2] = QChar(0xD800); // a high surrogate with no pair
    const Matcher m({QStringLiteral("\\w+"), Engine::Regex});
    EXPECT_EQ(allMatches(m, text), "0+2 3+2");
}

TEST(Matcher, SearchesForwardAndBackwardFromAPlace)
{
    const QString text = QStringLiteral("one two one two one");
    for (Engine engine : {Engine::Plain, Engine::Regex}) {
        SCOPED_TRACE(engine == Engine::Plain ? "plain" : "regex");
        const Matcher m({QStringLiteral("one"), engine});
        Match x;
        // From place 1 the match at 0 is skipped because it starts before the place, so 8 is
        // found. From 8 the match starting exactly there counts, and from 17 the last match, at
        // 16, already lies behind.
        ASSERT_EQ(m.findForward(text, 1, &x), Status::Found);
        EXPECT_EQ(x.start, 8);
        ASSERT_EQ(m.findForward(text, 8, &x), Status::Found);
        EXPECT_EQ(x.start, 8);
        EXPECT_EQ(m.findForward(text, 17, &x), Status::NotFound);
        // Backward: the last match that ends at the place or before it.
        ASSERT_EQ(m.findBackward(text, 18, &x), Status::Found);
        EXPECT_EQ(x.start, 8);
        // Place 11 is exactly where the middle match ends, so it still counts. At 10 that match
        // reaches one unit too far, so the first match, 0 to 3, is taken. At 2 even that one ends
        // beyond the place.
        ASSERT_EQ(m.findBackward(text, 11, &x), Status::Found);
        EXPECT_EQ(x.start, 8);
        ASSERT_EQ(m.findBackward(text, 10, &x), Status::Found);
        EXPECT_EQ(x.start, 0);
        EXPECT_EQ(m.findBackward(text, 2, &x), Status::NotFound);
    }
}

TEST(Matcher, BackwardSearchFindsAMatchFarBeforeThePlace)
{
    // The regular-expression engine searches backwards by widening stretches before the place.
    QString text = QStringLiteral("x12y");
    text += QString(100'000, QLatin1Char('-'));
    const Matcher m({QStringLiteral("\\d+"), Engine::Regex});
    Match x;
    // Searching backward from the very end, the only digits sit 100,000 units earlier, at 1 with
    // length 2.
    ASSERT_EQ(m.findBackward(text, text.size(), &x), Status::Found);
    EXPECT_EQ(x.start, 1);
    EXPECT_EQ(x.length, 2);
}

TEST(Matcher, AnEmptyMatchAtThePlaceIsPassedOverUnlessAllowed)
{
    const Matcher m({QStringLiteral("^"), Engine::Regex});
    const QString text = QStringLiteral("ab\ncd");
    Match x;
    ASSERT_EQ(m.findForward(text, 0, &x), Status::Found);
    EXPECT_EQ(x.start, 3);
    // The fourth argument lets the empty match at the place itself count, so the start of the
    // first line, 0, is returned.
    ASSERT_EQ(m.findForward(text, 0, &x, true), Status::Found);
    EXPECT_EQ(x.start, 0);
    // At the end of the text there is nothing further.
    const Matcher end({QStringLiteral("$"), Engine::Regex});
    // $ matches empty at the end, 5, which is the place itself, so the forward search finds
    // nothing. The backward search also passes over that match and returns the end of the first
    // line, 2.
    EXPECT_EQ(end.findForward(text, text.size(), &x), Status::NotFound);
    ASSERT_EQ(end.findBackward(text, text.size(), &x), Status::Found);
    EXPECT_EQ(x.start, 2);
}

TEST(Matcher, LongMatchesAreFoundWholeAcrossTheEnginesStretches)
{
    // The engine runs over stretches of the text; a match must not be cut where a stretch ends, and a
    // look past the match must see the text beyond it.
    QString text = QStringLiteral("begin ");
    text += QString(300'000, QLatin1Char('a'));
    text += QStringLiteral(" end");
    const Matcher greedy({QStringLiteral("a+"), Engine::Regex});
    // The run of a's starts at 6 and is 300,000 units long, so one match covers all of it. The
    // last a sits at 6 + 300,000 − 1 = 300005, which is where the lookahead and the word boundary
    // match.
    EXPECT_EQ(allMatches(greedy, text), "6+300000");
    const Matcher ahead({QStringLiteral("a(?= end)"), Engine::Regex});
    EXPECT_EQ(allMatches(ahead, text), "300005+1");
    const Matcher lineEnd({QStringLiteral("a$"), Engine::Regex});
    // The run is followed by " end", not by a line end, so nothing matches.
    EXPECT_EQ(allMatches(lineEnd, text), "");
    const Matcher word({QStringLiteral("a\\b"), Engine::Regex});
    EXPECT_EQ(allMatches(word, text), "300005+1");
}

TEST(Matcher, AWrongExpressionIsReportedWithItsPlace)
{
    struct Case {
        const char *search;
        bool wholeWord;
        qsizetype offset;
    };
    // Offsets count in the typed expression: 4 is the end of "ab(c", where the group stays open, 2
    // is the end of "x[", and 7 is the stray closing parenthesis. The same 4 appears with whole
    // word on, so that option does not shift the offset.
    const Case cases[] = {{"ab(c", false, 4}, {"ab(c", true, 4}, {"x[", false, 2}, {"(*UCP)a)", false, 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.search);
        const Matcher m({u(c.search), Engine::Regex, false, c.wholeWord});
        EXPECT_FALSE(m.isValid());
        EXPECT_FALSE(m.errorText().isEmpty());
        EXPECT_EQ(m.errorOffset(), c.offset);
        Match x;
        // An invalid matcher reports NotFound, even on a text holding the pattern's letters.
        EXPECT_EQ(m.findForward(QStringLiteral("ab(c"), 0, &x), Status::NotFound);
    }
    // A setting the user writes in front of the expression stays in front.
    EXPECT_TRUE(Matcher({QStringLiteral("(*UCP)\\w"), Engine::Regex}).isValid());
}

TEST(Matcher, CatastrophicBacktrackingStopsAtTheStepLimit)
{
    const QString text = QString(40, QLatin1Char('a')) + QLatin1Char(';');
    // Forty a's followed by one ';' can never match ";;". The alternation of a and aa gives the
    // engine exponentially many ways to split the run, so the limit of 100,000 steps per start is
    // reached.
    const Matcher m({QStringLiteral("(a|aa)+;;"), Engine::Regex}, Limits{.stepsPerStart = 100'000});
    Match x;
    EXPECT_EQ(m.findForward(text, 0, &x), Status::TooComplex);
    // forEach reports the same status as a single forward search.
    EXPECT_EQ(m.forEach(text, 0, text.size(), [](const Match &) { return true; }), Status::TooComplex);
}

TEST(Matcher, WorkAtEveryPositionStopsAtTheTimeLimit)
{
    // Each position costs the engine much work but stays under the step limit; over the whole text a
    // single run of the engine would take minutes.
    QString text;
    // 40,000 copies of 20 a's and a ';' make 840,000 units in all.
    for (int i = 0; i < 40'000; ++i)
        text += QStringLiteral("aaaaaaaaaaaaaaaaaaaa;");
    const Matcher m({QStringLiteral("(a|aa)+;;"), Engine::Regex}, Limits{.milliseconds = 300});
    QElapsedTimer t;
    t.start();
    Match x;
    EXPECT_EQ(m.findForward(text, 0, &x), Status::TooComplex);
    // The bound is ten times the 300 ms limit, so only a search that ignores the limit fails here.
    EXPECT_LT(t.elapsed(), 3000);
}

TEST(Matcher, ReplacementTextsFillInGroupsAndEscapes)
{
    struct Case {
        const char *what;
        const char *search;
        const char *replacement;
        Engine engine;
        const char *subject; // matched whole
        const char *result;
    };
    // $11 reads as group 11 because the expression has eleven groups, while with one group $12 is
    // group 1 followed by a literal 2. A reference to a group the expression lacks is kept as
    // typed.
    const Case cases[] = {
        {"groups", "(\\w+)@(\\w+)", "$2 at $1", Engine::Regex, "me@home", "home at me"},
        {"whole match", "\\d+", "[$0]", Engine::Regex, "42", "[42]"},
        {"two digits when there are that many groups", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "$11$1", Engine::Regex, "abcdefghijk", "ka"},
        {"one digit and a digit after it", "(a)", "$12", Engine::Regex, "a", "a2"},
        {"a group the expression lacks stays", "(a)", "$5", Engine::Regex, "a", "$5"},
        {"a group that took no part is empty", "(a)|(b)", "<$2>", Engine::Regex, "a", "<>"},
        {"backslash takes the next sign", "(a)", "\\$1\\\\", Engine::Regex, "a", "$1\\"},
        {"line feed, carriage return and tab", "a", "1\\n2\\r3\\t", Engine::Regex, "a", "1\n2\r3\t"},
        {"a trailing backslash stays", "a", "x\\", Engine::Regex, "a", "x\\"},
        {"a dollar at the end stays", "a", "x$", Engine::Regex, "a", "x$"},
        {"the plain engine writes the text as typed", "a", "$0\\n", Engine::Plain, "a", "$0\\n"},
        {"Cyrillic groups", "(\\w+) (\\w+)", "$2 $1", Engine::Regex, "Иван Петров", "Петров Иван"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Matcher m({u(c.search), c.engine});
        ASSERT_TRUE(m.isValid());
        Match x;
        const QString subject = u(c.subject);
        // matchesExactly must cover the whole subject, from 0 to its size, for the match to be
        // used.
        ASSERT_TRUE(m.matchesExactly(subject, 0, subject.size(), &x));
        // replacement() takes the typed text, and textFor fills in the groups of the match x.
        EXPECT_EQ(m.replacement(u(c.replacement)).textFor(x).toStdString(), c.result);
    }
}

// Find and replace over an in-memory buffer: the search step with its origins, directions and the
// selected-text region, the filling rules of the search window, the replace confirmation's buttons,
// replace all in one change with bookmarks carried along, and bad patterns that change nothing.
#include "search/searchsession.h"
#include "support/fakesearchbuffer.h"

#include <gtest/gtest.h>

using namespace qm::search;
using qm::test::FakeSearchBuffer;
using Kind = Outcome::Kind;

namespace {

// Turns a UTF-8 literal into a QString, so Cyrillic buffers and search texts arrive as written.
QString u(const char *s)
{
    return QString::fromUtf8(s);
}

// The buffer's text with the anchor and caret marks in it, as a std::string so that a failed check
// prints it.
std::string marked(const FakeSearchBuffer &b)
{
    return b.marked().toStdString();
}

// The buffer is written "ab[cd|ef": "[" is the anchor and "|" the caret.
struct StepCase {
    const char *what;
    const char *before;
    SearchFields fields;
    bool backward = false;
    // A case lists one entry for each step it takes.
    std::vector<const char *> after; // the buffer after each step in turn
    // Only the last step's outcome is checked; the earlier steps show only in the buffer.
    Kind last = Kind::Found;          // the outcome of the last step
};

// Search fields with only the text set; every other option keeps its default.
SearchFields find(const char *text)
{
    SearchFields f;
    f.text = u(text);
    return f;
}

// The same, then a lambda switches on the options a case needs.
template <typename Change>
SearchFields find(const char *text, Change change)
{
    SearchFields f = find(text);
    change(f);
    return f;
}

} // namespace

TEST(SearchStep, FindsFromTheCaretOrTheEdgeInEitherDirection)
{
    // In the first case the caret is at 4. The first step selects the match at 8, with the anchor
    // at 8 and the caret at 11, and the second selects the match at 16. The third step finds
    // nothing and leaves a bare caret at the end, 19. Backward steps put the caret at the match's
    // start and the anchor at its end. In the "a*" case over "bab" the empty match at the caret,
    // 0, is passed over, so the first step selects the a at 1.
    const StepCase cases[] = {
        {.what = "forward from the caret, again and again",
         .before = "one |two one two one",
         .fields = find("one"),
         .after = {"one two [one| two one", "one two one two [one|", "one two one two one|"},
         .last = Kind::NotFound},
        {.what = "forward starts behind the selection",
         .before = "[one| one",
         .fields = find("one"),
         .after = {"one [one|"}},
        {.what = "backward starts before the selection, the caret at the match's start",
         .before = "one one [one|",
         .fields = find("one"),
         .backward = true,
         .after = {"one |one[ one", "|one[ one one", "|one one one"},
         .last = Kind::NotFound},
        {.what = "entire scope starts at the top once, then goes on from the match",
         .before = "one two |one",
         .fields = find("one", [](SearchFields &f) { f.entireScope = true; }),
         .after = {"[one| two one", "one two [one|"}},
        {.what = "entire scope backward starts at the end",
         .before = "|one two one two",
         .fields = find("one", [](SearchFields &f) { f.entireScope = true; }),
         .backward = true,
         .after = {"one two |one[ two"}},
        {.what = "whole word passes over parts of words",
         .before = "|concat cat",
         .fields = find("cat", [](SearchFields &f) { f.wholeWord = true; }),
         .after = {"concat [cat|"}},
        {.what = "match case",
         .before = "|Дом дом",
         .fields = find("дом", [](SearchFields &f) { f.matchCase = true; }),
         .after = {"Дом [дом|"}},
        {.what = "case folded Cyrillic",
         .before = "x| ДОМ",
         .fields = find("дом"),
         .after = {"x [ДОМ|"}},
        {.what = "not found collapses the selection behind it",
         .before = "a[bc|d",
         .fields = find("zz"),
         .after = {"abc|d"},
         .last = Kind::NotFound},
        {.what = "an empty match does not stay in place",
         .before = "|bab",
         .fields = find("a*", [](SearchFields &f) { f.regex = true; }),
         .after = {"b[a|b", "bab|", "bab|"},
         .last = Kind::NotFound},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.what);
        SearchSession session;
        session.setMode(Mode::Find);
        FakeSearchBuffer b(u(c.before));
        // This is a copy because a step may change the fields, as it does with entire scope, and
        // that change must carry over to the next step.
        SearchFields fields = c.fields;
        Outcome o;
        for (const char *after : c.after) {
            // Each step starts from the buffer as the previous step left it, within the same
            // session.
            o = session.step(b, fields, c.backward);
            EXPECT_EQ(marked(b), after);
        }
        EXPECT_EQ(o.kind, c.last);
        EXPECT_FALSE(fields.entireScope); // "From cursor" is chosen again after one search
    }
}

TEST(SearchStep, TheSelectedTextScopeStopsAtTheSelectionsEnd)
{
    // A selection over three lines; matches below it are not found.
    const char *text = "x\n[a1 a2\na3\na4| a5\na6";
    SearchSession session;
    session.setMode(Mode::Find);
    FakeSearchBuffer b(u(text));
    SearchFields fields;
    // The selection runs from 2 to 13 over three lines, so the selected-text scope is both offered
    // and chosen.
    const ActivationResult shown =
        session.activate(fields, {.hasSelection = true, .selectedText = u("a1 a2\na3\na4"), .selectionOverLines = true,
                                   .wordAtCaret = u("a4"), .clipboard = {}});
    EXPECT_TRUE(shown.selectedTextEnabled);
    EXPECT_TRUE(fields.selectedText); // chosen for a selection over several lines
    // The search text is set after activation, so this case does not depend on the filling rules.
    fields.text = QStringLiteral("a\\d");
    fields.regex = true;
    const char *steps[] = {"x\n[a1| a2\na3\na4 a5\na6", "x\na1 [a2|\na3\na4 a5\na6", "x\na1 a2\n[a3|\na4 a5\na6",
                           "x\na1 a2\na3\n[a4| a5\na6"};
    for (const char *after : steps) {
        EXPECT_EQ(session.step(b, fields, false).kind, Kind::Found);
        EXPECT_EQ(marked(b), after);
    }
    // a5 lies on the selection's last line but after its end at 13, so the fifth step finds
    // nothing, and the caret stays at 13 with no selection.
    EXPECT_EQ(session.step(b, fields, false).kind, Kind::NotFound);
    EXPECT_EQ(marked(b), "x\na1 a2\na3\na4| a5\na6");

    // A match that begins inside the region but reaches out of it is not accepted either.
    SearchSession again;
    again.setMode(Mode::Find);
    // The selection covers 0 to 4, "ab a". "ab ab" starts at 0 but ends at 5, one unit outside it.
    FakeSearchBuffer c(u("[ab a|b ab"));
    SearchFields f = find("ab ab", [](SearchFields &x) { x.selectedText = true; });
    EXPECT_EQ(again.step(c, f, false).kind, Kind::NotFound);
}

TEST(SearchStep, TheSelectedTextScopeBackwardStaysInsideTheSelection)
{
    SearchSession session;
    session.setMode(Mode::Find);
    // The region is 3 to 8, "a1\na2". Searching backward finds the a at 6, then the one at 3; the
    // a0 at 0 lies before the region.
    FakeSearchBuffer b(u("a0 [a1\na2| a3"));
    SearchFields fields = find("a", [](SearchFields &f) { f.selectedText = true; });
    EXPECT_EQ(session.step(b, fields, true).kind, Kind::Found);
    EXPECT_EQ(marked(b), "a0 a1\n|a[2 a3");
    EXPECT_EQ(session.step(b, fields, true).kind, Kind::Found);
    EXPECT_EQ(marked(b), "a0 |a[1\na2 a3");
    EXPECT_EQ(session.step(b, fields, true).kind, Kind::NotFound);
}

TEST(SearchStep, WrongPatternsAndStoppedSearchesLeaveTheSelection)
{
    SearchSession session;
    session.setMode(Mode::Find);
    FakeSearchBuffer b(u("ab[cd|ef"));
    SearchFields fields = find("(cd", [](SearchFields &f) { f.regex = true; });
    const Outcome wrong = session.step(b, fields, false);
    EXPECT_EQ(wrong.kind, Kind::InvalidPattern);
    EXPECT_FALSE(wrong.errorText.isEmpty());
    // 3 is the end of "(cd", where the group is still open.
    EXPECT_EQ(wrong.errorOffset, 3);
    // An invalid pattern leaves the selection exactly as it was, unlike a NotFound step, which
    // collapses it.
    EXPECT_EQ(marked(b), "ab[cd|ef");

    FakeSearchBuffer slow(QStringLiteral("[x|") + QString(40, QLatin1Char('a')) + QLatin1Char(';'));
    // With at most 10,000 steps per start, the 40 a's and the lone ';' make the expression give
    // up.
    session.setLimits({.stepsPerStart = 10'000});
    fields.text = QStringLiteral("(a|aa)+;;");
    EXPECT_EQ(session.step(slow, fields, false).kind, Kind::TooComplex);
    // Only the start is checked: the selection [x| is kept after the stopped search.
    EXPECT_TRUE(slow.marked().startsWith(QLatin1String("[x|")));

    // Nothing to look for: the selection stays too.
    fields.text.clear();
    // With an empty search text the step reports NotFound, yet unlike a search that ran and
    // missed, it keeps the selection.
    EXPECT_EQ(session.step(b, fields, false).kind, Kind::NotFound);
    EXPECT_EQ(marked(b), "ab[cd|ef");
}

TEST(SearchWindow, ActivationFillsTheSearchTextByTheFirstRuleThatApplies)
{
    struct Case {
        const char *what;
        const char *fieldText = "";
        bool hasSelection = false;
        const char *selected = "";
        const char *word = "";
        const char *clipboard = "";
        const char *last = "";
        const char *expected;
    };
    // The rules apply in order: a one-line selection of at most 15 units, then the word at the
    // caret up to 15, then the clipboard up to 20, then the last search text. A text already in
    // the field stays even when a selection exists. The 15-letter Cyrillic word counts as 15
    // UTF-16 units here, not the 30 bytes of its UTF-8 form.
    const Case cases[] = {
        {.what = "a selection of 15", .hasSelection = true, .selected = "123456789012345", .word = "w", .expected = "123456789012345"},
        {.what = "a selection of 16 gives way to the word", .hasSelection = true, .selected = "1234567890123456", .word = "w", .expected = "w"},
        {.what = "a selection over lines is not taken", .hasSelection = true, .selected = "a\nb", .clipboard = "c", .expected = "c"},
        {.what = "a word of 15", .word = "абвгдеёжзийклмн", .clipboard = "c", .expected = "абвгдеёжзийклмн"},
        {.what = "a word of 16 gives way to the clipboard", .word = "абвгдеёжзийклмно", .clipboard = "c", .expected = "c"},
        {.what = "clipboard of 20", .clipboard = "12345678901234567890", .last = "L", .expected = "12345678901234567890"},
        {.what = "clipboard of 21 gives way to the last text", .clipboard = "123456789012345678901", .last = "L", .expected = "L"},
        {.what = "the last search text", .last = "L", .expected = "L"},
        {.what = "a text already there stays", .fieldText = "kept", .hasSelection = true, .selected = "sel", .expected = "kept"},
        {.what = "nothing at all", .expected = ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SearchSession session;
        session.setMode(Mode::Find);
        // An empty last text leaves nothing for the final rule to take.
        session.setLastText(u(c.last));
        SearchFields fields;
        fields.text = u(c.fieldText);
        const QString selected = u(c.selected);
        // selectionOverLines is derived from the selected text, so a newline in it is what marks a
        // selection over lines.
        const ActivationResult r = session.activate(fields, {.hasSelection = c.hasSelection, .selectedText = selected,
                                                             .selectionOverLines = selected.contains(QLatin1Char('\n')),
                                                             .wordAtCaret = u(c.word), .clipboard = u(c.clipboard)});
        EXPECT_EQ(fields.text.toStdString(), c.expected);
        // The action button is enabled exactly when the filled text is not empty.
        EXPECT_EQ(r.actionEnabled, !fields.text.isEmpty());
    }
}

TEST(SearchWindow, TheScopeChoicesFollowTheModeAndTheSelection)
{
    struct Case {
        Mode mode;
        bool hasSelection;
        const char *selected;
        bool selectedEnabled, selectedChosen, globalEnabled;
    };
    // In Find mode the selected-text scope is offered only when there is a selection, and chosen
    // only when that selection spans lines; without a selection, the global choice is off too. In
    // Replace mode the selected-text scope is never offered, and global always is.
    const Case cases[] = {
        {Mode::Find, true, "a\nb", true, true, true},
        {Mode::Find, true, "ab", true, false, true},
        {Mode::Find, false, "", false, false, false},
        {Mode::Replace, true, "a\nb", false, false, true},
        {Mode::Replace, false, "", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selected);
        SearchSession session;
        session.setMode(c.mode);
        SearchFields fields;
        // Each row with selectedChosen false shows activation clearing this leftover value.
        fields.selectedText = true; // left from before
        const ActivationResult r = session.activate(fields, {.hasSelection = c.hasSelection, .selectedText = u(c.selected),
                                                             .selectionOverLines = u(c.selected).contains(QLatin1Char('\n')),
                                                             .wordAtCaret = {}, .clipboard = {}});
        EXPECT_EQ(r.selectedTextEnabled, c.selectedEnabled);
        EXPECT_EQ(fields.selectedText, c.selectedChosen);
        EXPECT_EQ(r.globalEnabled, c.globalEnabled);
    }
}

TEST(ReplaceConfirmation, ReplaceSelectsTheInsertedTextAndFindsTheNextMatchBehindIt)
{
    SearchSession session;
    session.setMode(Mode::Replace);
    FakeSearchBuffer b(u("|ab ab ab"));
    SearchFields fields = find("a");
    fields.replacement = QStringLiteral("aa");
    // In Replace mode the action button only finds and selects the first match; nothing is
    // replaced yet.
    ASSERT_EQ(session.actionButton(b, fields).kind, Kind::Found);
    EXPECT_EQ(marked(b), "[a|b ab ab");
    // The replacement holds the search text; the next search starts behind what was put in.
    ASSERT_EQ(session.replaceAndFindNext(b, fields).kind, Kind::Found);
    // The a at 0 became aa, at 0 to 2. Searching from 2 skips the inserted second a and selects
    // the a at 4.
    EXPECT_EQ(marked(b), "aab [a|b ab");
    // skip moves to the match at 7 without replacing the one at 4.
    ASSERT_EQ(session.skip(b, fields).kind, Kind::Found);
    EXPECT_EQ(marked(b), "aab ab [a|b");
    // The last replace turns "ab" at 7 into "aab"; with no further match, the outcome is NotFound
    // even though the replace was done.
    EXPECT_EQ(session.replaceAndFindNext(b, fields).kind, Kind::NotFound);
    EXPECT_EQ(b.plainText(), QStringLiteral("aab ab aab"));
    // Each replace makes its own change set.
    EXPECT_EQ(b.changeSets(), 2);
}

TEST(ReplaceConfirmation, SkipGoesOnAfterASearchFromTheTop)
{
    SearchSession session;
    session.setMode(Mode::Replace);
    FakeSearchBuffer b(u("x1 x2 x3|"));
    SearchFields fields = find("x", [](SearchFields &f) { f.entireScope = true; });
    ASSERT_EQ(session.actionButton(b, fields).kind, Kind::Found);
    // Entire scope starts at the top, although the caret is at the end.
    EXPECT_EQ(marked(b), "[x|1 x2 x3");
    // The from-edge option is dropped after that first search, so the skips below go on from the
    // match instead of restarting at the top.
    EXPECT_FALSE(session.storedOptions().fromEdge);
    ASSERT_EQ(session.skip(b, fields).kind, Kind::Found);
    EXPECT_EQ(marked(b), "x1 [x|2 x3");
    ASSERT_EQ(session.skip(b, fields).kind, Kind::Found);
    EXPECT_EQ(marked(b), "x1 x2 [x|3");
    // Nothing follows x3, and the search does not wrap back to x1.
    EXPECT_EQ(session.skip(b, fields).kind, Kind::NotFound);
}

TEST(ReplaceConfirmation, ReplaceFillsInTheGroupsOfTheMatch)
{
    SearchSession session;
    session.setMode(Mode::Replace);
    FakeSearchBuffer b(u("|key=value; k2=v2"));
    SearchFields fields = find("(\\w+)=(\\w+)", [](SearchFields &f) { f.regex = true; });
    fields.replacement = QStringLiteral("$2:$1");
    ASSERT_EQ(session.actionButton(b, fields).kind, Kind::Found);
    ASSERT_EQ(session.replaceAndFindNext(b, fields).kind, Kind::Found);
    // key=value became value:key. The next match, k2=v2, sits at 11 to 16 in the new text and is
    // selected.
    EXPECT_EQ(marked(b), "value:key; [k2=v2|");
}

TEST(ReplaceAll, ReplacesEveryMatchOfTheWholeTextInOneChange)
{
    struct Case {
        const char *what;
        const char *before;
        SearchFields fields;
        bool backward = false;
        const char *after;
        qsizetype count;
    };
    // Builds fields with a search text, a replacement and the options set by change.
    auto with = [](const char *text, const char *replacement, auto change) {
        SearchFields f = find(text, change);
        f.replacement = u(replacement);
        return f;
    };
    auto plain = [](SearchFields &) {};
    auto regex = [](SearchFields &f) { f.regex = true; };
    // "^" on "one\r\ntwo" matches empty at 0 and at 5, after the CR LF taken as one line end, so
    // it inserts twice. "x*" on "abc" matches empty at 0, 1, 2 and 3, four matches in all. An
    // empty plain search text counts zero and changes nothing.
    const Case cases[] = {
        {"regardless of the caret", "cat cat |cat", with("cat", "dog", plain), false, "dog dog dog|", 3},
        {"backward covers the whole text too", "cat cat cat|", with("cat", "dog", plain), true, "dog dog dog|", 3},
        {"groups and escapes", "|a=1\nb=2", with("(\\w)=(\\d)", "$2\\t$1", regex), false, "1\ta|\n2\tb", 2},
        {"quote every line", "|one\r\ntwo", with("^", "> ", regex), false, "> one\r\n> |two", 2},
        {"mark every line end", "|one\r\ntwo", with("$", ";", regex), false, "one;|\r\ntwo;", 2},
        {"empty matches between characters", "|abc", with("", "-", plain), false, "|abc", 0},
        {"an expression that can match nothing", "|abc", with("x*", "-", regex), false, "-a-|b-c-", 4},
        {"whole words, Cyrillic", "|кот котёнок кот", with("КОТ", "пёс", [](SearchFields &f) { f.wholeWord = true; }),
         false, "пёс| котёнок пёс", 2},
        {"a replacement that holds the search text", "|aXa", with("a", "aa", plain), false, "aa|Xaa", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SearchSession session;
        session.setMode(Mode::Replace);
        FakeSearchBuffer b(u(c.before));
        SearchFields fields = c.fields;
        // The direction is set on the fields; replace all covers the whole text either way.
        fields.backward = c.backward;
        // The action button first finds and selects a match; the final marks show that selection
        // after it has moved with the text.
        const Outcome first = session.actionButton(b, fields);
        const Outcome all = session.replaceAll(b, fields);
        // A run with no match reports NotFound and makes no change set; the outcome of the first
        // search is not checked in that case.
        if (c.count == 0) {
            EXPECT_EQ(all.kind, Kind::NotFound);
            EXPECT_EQ(b.changeSets(), 0);
            continue;
        }
        EXPECT_EQ(first.kind, Kind::Found);
        EXPECT_EQ(all.kind, Kind::Replaced);
        EXPECT_EQ(all.count, c.count);
        EXPECT_EQ(b.changeSets(), 1); // one change, one undo step
        EXPECT_EQ(marked(b), c.after);
    }
}

TEST(ReplaceAll, NoMatchChangesNothing)
{
    SearchSession session;
    session.setMode(Mode::Replace);
    FakeSearchBuffer b(u("ab[c|d"));
    SearchFields fields = find("zz");
    fields.replacement = QStringLiteral("y");
    EXPECT_EQ(session.replaceAll(b, fields).kind, Kind::NotFound);
    EXPECT_EQ(b.plainText(), QStringLiteral("abcd"));
    EXPECT_EQ(b.changeSets(), 0);
}

TEST(ReplaceAll, TheSelectionMovesWithTheTextAroundIt)
{
    // Places before the first match, inside a match, between matches and after the last one.
    TextChanges changes;
    changes.texts = QStringLiteral("YYYY");
    // Two stretches of two units, 5 to 7 and 12 to 14, each become four units. A place before both
    // stays where it is. A place inside a match, 6, goes to the replacement's start, 5, and the
    // match end, 7, goes to the replacement's end, 9. Later places move by two for each change
    // before them, so 9 goes to 11 and 16 goes to 20.
    changes.changes = {{5, 7, 0, 4}, {12, 14, 0, 4}};
    const std::pair<qsizetype, qsizetype> places[] = {{2, 2}, {5, 5}, {6, 5}, {7, 9}, {9, 11}, {14, 18}, {16, 20}};
    for (const auto &[before, after] : places)
        EXPECT_EQ(changes.map(before), after) << before;

    SearchSession session;
    session.setMode(Mode::Replace);
    FakeSearchBuffer b(u("|head xx mid xx tail"));
    SearchFields fields = find("xx");
    fields.replacement = QStringLiteral("YYYY");
    session.actionButton(b, fields);
    EXPECT_EQ(marked(b), "head [xx| mid xx tail");
    // After replace all the selection has collapsed to a bare caret.
    session.replaceAll(b, fields);
    EXPECT_EQ(marked(b), "head YYYY| mid YYYY tail"); // behind the first replacement, where the match ended
}

TEST(ReplaceAll, AWrongPatternOrAStoppedRunChangesNothing)
{
    SearchSession session;
    session.setMode(Mode::Replace);
    // 10,000 steps per start is too few for "(a|aa)+;;" against 40 a's and one ';'.
    session.setLimits({.stepsPerStart = 10'000});
    FakeSearchBuffer b(QString(40, QLatin1Char('a')) + QLatin1Char(';'));
    SearchFields fields = find("(a|aa)+;;", [](SearchFields &f) { f.regex = true; });
    EXPECT_EQ(session.replaceAll(b, fields).kind, Kind::TooComplex);
    fields.text = QStringLiteral("a(");
    EXPECT_EQ(session.replaceAll(b, fields).kind, Kind::InvalidPattern);
    // Neither the stopped run nor the wrong pattern made a change set, so the buffer is untouched.
    EXPECT_EQ(b.changeSets(), 0);
}

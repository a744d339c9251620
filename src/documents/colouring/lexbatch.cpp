// Batch files: REM and :: comments, :labels, commands without regard to case, %variables%, %1, %%i,
// !delayed! variables, "strings" and redirections. Every line stands alone.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// Each of these bytes is painted as a one-byte Operator token.
constexpr ByteSet kOperators = ByteSet("|&<>()@=");
// A word ends at blanks, operators, a quote, "%", "!", "," or ";". So "%x%" or "!x!" glued to a
// word is split off and coloured as a variable.
constexpr ByteSet kWordEnd = ByteSet(" \t\f\v|&<>()@=\"%!,;");

const WordList &commands()
{
    static const WordList w(
        "assoc break call cd chcp chdir choice cls color copy date del dir do echo else endlocal equ erase errorlevel "
        "exist exit for ftype geq goto gtr if in leq lss md mkdir mklink move neq not nul path pause popd prompt pushd "
        "rd ren rename rmdir set setlocal shift start time title type ver verify vol xcopy defined enableextensions "
        "enabledelayedexpansion find findstr sort more",
        WordList::IgnoreCase);
    return w;
}
} // namespace

LineState lexBat(Scanner &sc, LineState st)
{
    sc.fillDefault();
    std::size_t i = sc.skipSpace(0);
    // Leading "@" prefixes, with their blanks, are skipped before the comment and label checks.
    // The "@" bytes themselves stay Default.
    while (sc.at(i) == '@' && i < sc.size())
        i = sc.skipSpace(i + 1);
    // "::" or the word REM in any case makes the rest of the line a comment, starting from the
    // comment itself.
    if (sc.startsWith(i, "::") || sc.wordAtNoCase(i, "rem")) {
        sc.pos = i;
        sc.paintRest(TC::Comment);
        return st;
    }
    // A line whose first significant byte is ":" is a label line in full.
    if (sc.at(i) == ':' && i < sc.size()) {
        sc.pos = i;
        sc.paintRest(TC::Label);
        return st;
    }
    // Set after GOTO so that the next word is painted as a label.
    bool labelNext = false;
    while (sc.more()) {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
        } else if (c == '%') {
            std::size_t end = sc.pos + 1;
            // "%%" takes one more byte when there is one: "%%i" is three bytes, and "%%" at the
            // line end is two.
            if (sc.at(end) == '%') { // %%i in a FOR loop
                end = sc.at(end + 1) ? end + 2 : end + 1;
            } else if (chars::isDigit(sc.at(end)) || sc.at(end) == '*') {
                ++end;
            } else if (sc.at(end) == '~') {
                // A modifier form such as "%~dp0" skips the letters, "$" and ":" after "~", then
                // takes one more byte for the argument digit.
                end = sc.skipWhile(chars::kAlpha.with("$:"), end + 1);
                end = end < sc.size() ? end + 1 : end;
            } else {
                const std::size_t close = sc.find('%', end);
                // "%name%" runs to the next "%"; with no closing "%", only the "%" itself is
                // painted.
                end = close < sc.size() ? close + 1 : end;
            }
            sc.paintTo(end, TC::Variable);
        } else if (c == '!' && chars::isWordStart(sc.next())) {
            const std::size_t close = sc.find('!', sc.pos + 1);
            // "!name!" is a delayed variable only when a closing "!" exists on the line; otherwise
            // the single "!" is painted as an Operator.
            sc.paintTo(close < sc.size() ? close + 1 : sc.pos + 1, close < sc.size() ? TC::Variable : TC::Operator);
        } else if (c == '"') {
            bool closed = false;
            const std::size_t start = sc.pos;
            sc.paintTo(sc.skipQuoted(sc.pos + 1, '"', false, &closed), TC::String);
            // %variables% keep their colour inside the quotes. The search stays inside them: a line of
            // many strings is read once, not to its end per string.
            for (std::size_t i = sc.find('%', start, sc.pos); i < sc.pos; i = sc.find('%', i, sc.pos)) {
                const std::size_t close = sc.find('%', i + 1, sc.pos);
                if (close >= sc.pos)
                    break;
                std::size_t end = close + 1;
                // "%%" directly followed by a name, as in "%%f", extends over that name. "%%"
                // right before the closing quote does not.
                if (close == i + 1 && sc.at(close + 1) != '"') // %%f
                    end = sc.skipWord(close + 1);
                sc.paint(i, end, TC::Variable);
                i = end;
            }
        } else if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
        } else {
            // The word always takes its first byte, even when that byte is in kWordEnd, such as
            // "," or ";", so the loop always advances.
            const std::size_t end = sc.skipUntil(kWordEnd, sc.pos + 1);
            const std::string_view w = sc.slice(sc.pos, end);
            if (labelNext) {
                sc.paintTo(end, TC::Label);
                labelNext = false;
            } else if (commands().contains(w)) {
                // Only the bare words ECHO and GOTO, in any case, trigger the special handling,
                // because w must be exactly four bytes.
                const bool isEcho = w.size() == 4 && sc.startsWithNoCase(sc.pos, "echo");
                labelNext = sc.startsWithNoCase(sc.pos, "goto") && w.size() == 4;
                sc.paintTo(end, TC::Keyword);
                if (isEcho) {
                    // The rest of an ECHO line is text, apart from variables and redirections.
                    while (sc.more() && !kOperators(sc.ch()) && sc.ch() != '%' && sc.ch() != '!')
                        sc.forward();
                }
            } else if (c == ':' && w.size() > 1 && !labelNext) {
                // A ":name" word, as after CALL, is painted as a label.
                sc.paintTo(end, TC::Label); // call :label
            } else {
                sc.paintTo(end, TC::Default);
            }
        }
    }
    return st;
}

} // namespace qm::documents::colouring::lexers

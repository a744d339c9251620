// UNIX shell scripts: comments, keywords and built-ins, $variables and ${…}, strings over lines (with
// variables inside double quotes), `commands` and here-documents up to their terminator line.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (3); for here-documents a hash of the terminator (16), "<<-" (1), whether the body
// expands variables (1).
enum Mode : LineState { Code, StrDq, StrSq, Backtick, HereDoc };
// Mode sits in bits 0–2, the terminator hash in bits 3–18, tabs in bit 19 and expands in bit 20;
// the last three are only read in HereDoc mode.
struct State {
    LineState mode = Code, tag = 0, tabs = 0, expands = 0;
    static State from(LineState s) { return {s & 7, (s >> 3) & 0xFFFF, (s >> 19) & 1, (s >> 20) & 1}; }
    LineState pack() const { return mode | tag << 3 | tabs << 19 | expands << 20; }
};

// FNV-1a folded to 16 bits; the terminator line is matched by this hash, since the name itself is
// not kept between lines.
LineState tagHash(std::string_view w)
{
    LineState h = 2166136261u;
    for (char c : w) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return (h ^ (h >> 16)) & 0xFFFF;
}

constexpr ByteSet kOperators = ByteSet("|&;<>()[]{}=!");
// Bytes that end an unquoted word; a preceding byte from this set, or the line start, also marks
// the start of a new word.
constexpr ByteSet kWordEnd = ByteSet(" \t\f\v|&;<>()\"'`$");
constexpr ByteSet kSpecialVar = ByteSet("@*#?$!-0123456789_");

const WordList &keywords()
{
    static const WordList w("if then else elif fi case esac for while until do done in function select time return "
                            "break continue",
                            WordList::CaseSensitive);
    return w;
}
const WordList &builtins()
{
    static const WordList w("echo printf read cd pwd export unset set shift exit source alias unalias test local "
                            "declare typeset readonly eval exec trap wait kill getopts umask ulimit type hash let "
                            "true false command builtin jobs fg bg",
                            WordList::CaseSensitive);
    return w;
}

class ShellLexer {
public:
    ShellLexer(Scanner &sc, State st)
        : sc(sc)
        , st(st)
    {
    }

    LineState run()
    {
        sc.fillDefault();
        switch (Mode(st.mode)) {
        // A here-document line is wholly body or terminator, so nothing else on it is lexed.
        case HereDoc:
            hereDocLine();
            return st.pack();
        case StrDq:
            if (!expanding('"'))
                return st.pack();
            break;
        case Backtick:
            if (!expanding('`'))
                return st.pack();
            break;
        case StrSq:
            if (!single())
                return st.pack();
            break;
        default:
            break;
        }
        // pending is applied only when the line ends in code, because the body starts on the next
        // line, after the whole command line that announced it.
        while (sc.more() && st.mode == Code)
            step();
        if (st.mode == Code && pending.mode == HereDoc)
            st = pending;
        return st.pack();
    }

private:
    // With "<<-", leading tabs are skipped; the rest of the line must then hash to the terminator,
    // so trailing blanks keep it a body line. A quoted terminator gives a plain body; otherwise
    // the line is painted String and each $ expansion is repainted over it.
    void hereDocLine()
    {
        std::size_t first = 0;
        if (st.tabs)
            while (sc.at(first) == '\t' && first < sc.size())
                ++first;
        if (tagHash(sc.slice(first, sc.size())) == st.tag) {
            sc.paintRest(TC::String);
            st = State();
            return;
        }
        if (!st.expands) {
            sc.paintRest(TC::String);
            return;
        }
        sc.paint(0, sc.size(), TC::String);
        for (std::size_t i = 0; i < sc.size(); ++i)
            if (sc.at(i) == '$') {
                sc.pos = i;
                variable();
                // variable() always moves sc.pos past i, and the loop's ++i then resumes right
                // after the variable.
                i = sc.pos - 1;
            }
        sc.pos = sc.size();
    }

    // "…" or `…` from sc.pos (the quote, or the line start when continued), with variables.
    bool expanding(char quote)
    {
        // The opening quote is skipped only when entered from code; a continued string starts at
        // the line start.
        std::size_t i = sc.pos + (sc.ch() == static_cast<unsigned char>(quote) && st.mode == Code ? 1 : 0);
        while (i < sc.size()) {
            const unsigned char c = sc.at(i);
            if (c == '\\') {
                i += 2;
            } else if (c == static_cast<unsigned char>(quote)) {
                sc.paintTo(i + 1, TC::String);
                st.mode = Code;
                return true;
            } else if (c == '$' && i + 1 < sc.size()) {
                sc.paintTo(i, TC::String);
                variable();
                i = sc.pos;
            } else {
                ++i;
            }
        }
        sc.paintRest(TC::String);
        st.mode = quote == '"' ? StrDq : Backtick;
        return false;
    }

    bool single()
    {
        // Single quotes allow no escapes, so the first "'" after the opener ends the string.
        const std::size_t from = sc.pos + (st.mode == Code ? 1 : 0);
        const std::size_t close = sc.find('\'', from);
        if (close >= sc.size()) {
            sc.paintRest(TC::String);
            st.mode = StrSq;
            return false;
        }
        sc.paintTo(close + 1, TC::String);
        st.mode = Code;
        return true;
    }

    // $name, ${…}, $1, $@ …; "$(" is left to the operators.
    void variable()
    {
        // "${" runs to the first "}" or the line end. A name is a word, and a special parameter is
        // one byte, so "$10" yields "$1". A "$" followed by anything else, such as "$(", is
        // painted alone as an operator.
        std::size_t i = sc.pos + 1;
        const unsigned char c = sc.at(i);
        if (c == '{') {
            const std::size_t close = sc.find('}', i);
            i = close < sc.size() ? close + 1 : close;
        } else if (chars::isWordStart(c)) {
            i = sc.skipWord(i);
        } else if (kSpecialVar(c) && i < sc.size()) {
            ++i;
        } else {
            sc.paintTo(i, TC::Operator);
            return;
        }
        sc.paintTo(i, TC::Variable);
    }

    // sc.pos is at "<<", and "<<-" sets tabs. A quoted terminator turns expansion off; a bare one
    // ends at a word-end byte. It returns false for "<<<" or a missing name, so step treats "<" as
    // an operator. The state goes to pending, and the operator and terminator, with any blanks
    // between, are painted.
    bool hereDocStart()
    {
        std::size_t i = sc.pos + 2;
        if (sc.at(i) == '<')
            return false; // a here-string
        const bool tabs = sc.at(i) == '-';
        if (tabs)
            ++i;
        i = sc.skipSpace(i);
        const unsigned char q = sc.at(i);
        std::size_t from = i, to, after;
        if (q == '\'' || q == '"') {
            from = i + 1;
            to = sc.find(char(q), from);
            if (to >= sc.size()) {
                sc.paintRest(TC::String); // an unclosed terminator name: nothing sound follows
                return true;
            }
            after = to + 1;
        } else {
            to = after = sc.skipUntil(kWordEnd, i);
            if (to == i)
                return false;
        }
        pending = State{HereDoc, tagHash(sc.slice(from, to)), tabs ? 1u : 0u, (q == '\'' || q == '"') ? 0u : 1u};
        sc.paintTo(sc.pos + (tabs ? 3 : 2), TC::Operator);
        sc.paintTo(after, TC::String);
        return true;
    }

    void step()
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        // "#" starts a comment only at the start of a word, so in "a#b" it belongs to the word.
        const bool wordStart = sc.pos == 0 || kWordEnd(sc.at(sc.pos - 1));
        if (c == '#' && wordStart) {
            sc.paintRest(TC::Comment);
            return;
        }
        if (c == '"' || c == '`') {
            expanding(char(c));
            return;
        }
        if (c == '\'') {
            single();
            return;
        }
        if (c == '$') {
            variable();
            return;
        }
        if (c == '\\') {
            // A backslash escapes the next byte, which is skipped along with it.
            sc.forward(2);
            return;
        }
        if (c == '<' && sc.next() == '<' && hereDocStart())
            return;
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // Words also stop at "=[]{}!", so "NAME=value" splits around the "=".
        const std::size_t end = sc.skipUntil(kWordEnd.with("=[]{}!"), sc.pos);
        if (end == sc.pos) {
            sc.forward();
            return;
        }
        const std::string_view w = sc.slice(sc.pos, end);
        // A word counts as a number only at a word start and when it is all digits: in "2>&1",
        // both "2" and "1" are numbers. A word not at a word start, such as "value" after "=",
        // stays Default.
        bool number = wordStart && !w.empty();
        for (char ch : w)
            number = number && chars::isDigit(static_cast<unsigned char>(ch));
        const TC cls = !wordStart ? TC::Default
                       : number   ? TC::Number
                       : keywords().contains(w) ? TC::Keyword
                       : builtins().contains(w) ? TC::Keyword2
                                                : TC::Identifier;
        sc.paintTo(end, cls);
    }

    Scanner &sc;
    State st;
    // A here-document announced on this line, waiting for the line end.
    State pending;
};
} // namespace

LineState lexShell(Scanner &sc, LineState st)
{
    return ShellLexer(sc, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

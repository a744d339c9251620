// Tcl/Tk: commands and Tk widget commands, $variables, "strings" over lines, -options, and comments
// where a command may start.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (2), the previous line ended in "\" (1).
enum Mode : LineState { Code, String, Comment };
// Packs into one LineState: mode in bits 0 to 1 and continued in bit 2. For mode String (1) with
// continued set, pack gives 1 | 4 = 5, and from(5) gives mode 5 & 3 = 1 and continued (5 >> 2) & 1
// = 1.
struct State {
    LineState mode = Code, continued = 0;
    static State from(LineState s) { return {s & 3, (s >> 2) & 1}; }
    LineState pack() const { return mode | continued << 2; }
};

// Each of these bytes is painted Operator on its own; step tests ";", "[" and "{" for a command
// start before it reaches this set.
constexpr ByteSet kOperators = ByteSet("{}[]();=<>!&|+-*/%^~?:,");

const WordList &commands()
{
    // Built once, on first use; case-sensitive, so "Set" is painted as an Identifier. A word found
    // here wins over the Tk list in step.
    static const WordList w(
        "after append array binary break case catch cd clock close concat continue default dict else elseif encoding "
        "eof error eval exec exit expr fblocked fconfigure fcopy file fileevent flush for foreach format gets glob "
        "global if incr info interp join lappend lassign lindex linsert list llength lmap load lrange lrepeat lreplace "
        "lreverse lsearch lset lsort namespace open package pid proc puts pwd read regexp regsub rename return scan "
        "seek set socket source split string subst switch tell then time trace unset update uplevel upvar variable "
        "vwait while",
        WordList::CaseSensitive);
    return w;
}
const WordList &tkCommands()
{
    // Namespaced names such as ttk::button match whole, because step extends a word over "::"
    // segments before looking it up.
    static const WordList w(
        "bell bind bindtags button canvas checkbutton clipboard destroy entry event focus font frame grab grid image "
        "label labelframe listbox lower menu menubutton message option pack panedwindow place radiobutton raise scale "
        "scrollbar selection spinbox text tk tk_chooseColor tk_getOpenFile tk_getSaveFile tk_messageBox tkwait "
        "toplevel winfo wm ttk::button ttk::entry ttk::frame ttk::label",
        WordList::CaseSensitive);
    return w;
}

class TclLexer {
public:
    TclLexer(Scanner &sc, State st)
        : sc(sc)
        , st(st)
    {
    }

    // A line in Comment mode is all comment, and stays so for the next line only if it ends in a
    // backslash. A line in String mode first finishes the open string from position 0; if the
    // string does not close, the whole line is string and nothing else is lexed.
    LineState run()
    {
        sc.fillDefault();
        // A trailing backslash decides both whether a comment carries on and whether the next line
        // may start a command.
        const bool endsContinued = sc.size() > 0 && sc.at(sc.size() - 1) == '\\';
        // A continued line does not start a new command, so a "#" at its start is not a comment.
        commandStart = !st.continued;
        if (st.mode == Comment) {
            sc.paintRest(TC::Comment);
            st.mode = endsContinued ? Comment : Code;
            st.continued = endsContinued;
            return st.pack();
        }
        if (st.mode == String && !string(false))
            return finish(endsContinued);
        // The loop stops early when an unclosed string or a continued comment has moved the mode
        // away from Code; both have already painted to the line end.
        while (sc.more() && st.mode == Code)
            step(endsContinued);
        return finish(endsContinued);
    }

private:
    LineState finish(bool endsContinued)
    {
        // Only the backslash bit is set here; the mode is whatever the scanning left.
        st.continued = endsContinued ? 1 : 0;
        return st.pack();
    }

    // atQuote is true when pos is on the opening quote and false when resuming a string from the
    // previous line. A backslash skips the next byte, so \" does not close the string. In "Hello,
    // $name" the text before $ is painted String, $name Variable, and the closing quote String.
    bool string(bool atQuote)
    {
        std::size_t i = sc.pos + (atQuote ? 1 : 0);
        while (i < sc.size()) {
            const unsigned char c = sc.at(i);
            if (c == '\\') {
                i += 2;
            } else if (c == '"') {
                sc.paintTo(i + 1, TC::String);
                st.mode = Code;
                return true;
            } else if (c == '$' && (chars::isWordStart(sc.at(i + 1)) || sc.at(i + 1) == '{')) {
                sc.paintTo(i, TC::String);
                variable();
                i = sc.pos;
            } else {
                ++i;
            }
        }
        sc.paintRest(TC::String);
        st.mode = String;
        return false;
    }

    // Starts at the "$" at pos. ${...} runs to the closing brace, or to the line end when there is
    // none. Otherwise it takes word bytes and "::" pairs: $a::b(c) paints $a::b, and a lone ":"
    // stops.
    void variable()
    {
        std::size_t i = sc.pos + 1;
        if (sc.at(i) == '{') {
            const std::size_t close = sc.find('}', i);
            i = close < sc.size() ? close + 1 : close;
        } else {
            while (i < sc.size() && (chars::isWord(sc.at(i)) || (sc.at(i) == ':' && sc.at(i + 1) == ':')))
                i += sc.at(i) == ':' ? 2 : 1;
        }
        sc.paintTo(i, TC::Variable);
    }

    // Paints one token or blank run from pos. Only the first non-blank token after a command start
    // sees commandStart set.
    void step(bool endsContinued)
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        const bool atStart = commandStart;
        commandStart = false;
        if (c == '#' && atStart) {
            sc.paintRest(TC::Comment);
            if (endsContinued)
                st.mode = Comment;
            return;
        }
        if (c == '"') {
            string(true);
            return;
        }
        if (c == '$' && (chars::isWordStart(sc.next()) || sc.next() == '{' || sc.next() == ':')) {
            variable();
            return;
        }
        // An option needs a letter after "-" and a blank or the line start before it: in "lsort
        // -integer", -integer is an Attribute, while in "a-b" the "-" is an operator.
        if (c == '-' && chars::kAlpha(sc.next()) && (sc.pos == 0 || chars::isSpace(sc.at(sc.pos - 1)))) {
            sc.paintTo(sc.skipWord(sc.pos + 1), TC::Attribute);
            return;
        }
        if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
            sc.paintTo(scanCNumber(sc, sc.pos), TC::Number);
            return;
        }
        if (chars::isWordStart(c) || (c == '.' && chars::isWordStart(sc.next()))) {
            // Words, namespaces (a::b) and widget paths (.top.button).
            std::size_t end = sc.skipWhile(chars::kWord.with("."), sc.pos);
            // For "ttk::button", skipWhile stops at the first ":", the pair is skipped, and
            // skipWord takes "button"; the whole word is then found in tkCommands and painted
            // Keyword2.
            while (sc.at(end) == ':' && sc.at(end + 1) == ':')
                end = sc.skipWord(end + 2);
            const std::string_view w = sc.slice(sc.pos, end);
            sc.paintTo(end, commands().contains(w) ? TC::Keyword : tkCommands().contains(w) ? TC::Keyword2 : TC::Identifier);
            return;
        }
        if (c == ';' || c == '[' || c == '{')
            commandStart = true;
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // Any other byte stays Default.
        sc.forward();
    }

    Scanner &sc;
    State st;
    bool commandStart = true;
};
} // namespace

LineState lexTcl(Scanner &sc, LineState st)
{
    // Lexes one line from the previous line's state and returns the state for the next line.
    return TclLexer(sc, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

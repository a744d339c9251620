// Perl: variables, strings and quote-like operators (q qq qw qx m qr s tr y, with any delimiter and
// nesting brackets) over lines, /regex/ after an operator, heredocs, POD blocks and __END__ data.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (4); for quotes the delimiter (8), parts still open (2), bracket depth (4) and
// whether the quote is a pattern (1); for heredocs a hash of the terminator (16), "<<~" (1) and
// whether the body interpolates (1).
enum Mode : LineState { Code, Pod, Data, StrDq, StrSq, Quote, Heredoc };
// Quote and heredoc fields share bits 4 and up, so from and pack choose the layout by mode.
// Example: Quote (5) with delim '{' (123), parts 2 and depth 1 packs to 5 + 1968 + 8192 + 16384 =
// 26549.
struct State {
    LineState mode = Code, delim = 0, parts = 0, depth = 0, pattern = 0;
    LineState tag = 0, indented = 0, interpolates = 0;
    static State from(LineState s)
    {
        State st;
        st.mode = s & 15;
        if (st.mode == Heredoc) {
            st.tag = (s >> 4) & 0xFFFF;
            st.indented = (s >> 20) & 1;
            st.interpolates = (s >> 21) & 1;
        } else {
            st.delim = (s >> 4) & 0xFF;
            st.parts = (s >> 12) & 3;
            st.depth = (s >> 14) & 15;
            st.pattern = (s >> 18) & 1;
        }
        return st;
    }
    LineState pack() const
    {
        if (mode == Heredoc)
            return mode | tag << 4 | indented << 20 | interpolates << 21;
        return mode | delim << 4 | parts << 12 | depth << 14 | pattern << 18;
    }
};

// Terminators are kept as a 16-bit hash so that they fit in the state. heredocLine compares
// hashes, never the words themselves.
LineState tagHash(std::string_view w)
{
    LineState h = 2166136261u;
    for (char c : w) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return (h ^ (h >> 16)) & 0xFFFF;
}

// Brackets pair with their closer. Any other delimiter closes itself, as in q|x|.
unsigned char closerOf(unsigned char open)
{
    switch (open) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return open;
    }
}

constexpr ByteSet kOperators = ByteSet("+-*/%=<>!&|^~?:;,.()[]{}\\");
// Punctuation and digit names that a single "$" may take, such as "$@", "$/" and "$0".
constexpr ByteSet kSpecialVar = ByteSet("_&`'+!@/\\,;.0123456789<>[]^$");

const WordList &keywords()
{
    static const WordList w("my our local sub if elsif else unless while until for foreach do last next redo return "
                            "package use no require BEGIN END and or not xor eq ne lt gt le ge cmp x given when "
                            "default continue __PACKAGE__ __FILE__ __LINE__ __SUB__ undef wantarray",
                            WordList::CaseSensitive);
    return w;
}
const WordList &builtins()
{
    static const WordList w(
        "print printf sprintf say open close binmode eof readline chomp chop chr ord lc uc lcfirst ucfirst length "
        "substr index rindex join split push pop shift unshift splice reverse sort keys values each exists delete "
        "defined scalar ref bless die warn eval exit sleep time localtime gmtime map grep wantarray local abs int sqrt "
        "rand srand hex oct pack unpack opendir readdir closedir mkdir rmdir unlink rename chdir system exec fork wait "
        "waitpid kill",
        WordList::CaseSensitive);
    return w;
}

class PerlLexer {
public:
    PerlLexer(Scanner &sc, State st)
        : sc(sc)
        , st(st)
    {
    }

    // Modes that span lines are handled first. A string or quote that closes on this line falls
    // through to the Code loop for the rest of the line.
    LineState run()
    {
        sc.fillDefault();
        switch (Mode(st.mode)) {
        case Data:
            sc.paintRest(TC::Comment);
            return st.pack();
        case Pod:
            // "=cut" ends POD only as a whole word; that line itself is still painted as POD.
            if (sc.startsWith(0, "=cut") && !chars::isWord(sc.at(4)))
                st = State();
            sc.paintRest(TC::CommentDoc);
            return st.pack();
        case Heredoc:
            heredocLine();
            return st.pack();
        case StrDq:
        case StrSq:
            if (!string(char(st.mode == StrDq ? '"' : '\''), false))
                return st.pack();
            break;
        case Quote:
            if (!quoteBody())
                return st.pack();
            break;
        default:
            // "=" plus a letter at column 0 starts POD only when the line begins in Code.
            if (sc.at(0) == '=' && chars::kAlpha(sc.at(1))) {
                st.mode = Pod;
                sc.paintRest(TC::CommentDoc);
                return st.pack();
            }
            // "__END__" or "__DATA__" must be the whole line; every later line is then painted as
            // Comment.
            if ((sc.startsWith(0, "__END__") && sc.size() == 7) || (sc.startsWith(0, "__DATA__") && sc.size() == 8)) {
                st.mode = Data;
                sc.paintRest(TC::Comment);
                return st.pack();
            }
            break;
        }
        // The loop stops early when a string or quote stays open past the line end, since the mode
        // is then no longer Code.
        while (sc.more() && st.mode == Code)
            step();
        // A heredoc body starts on the next line. It takes effect only if this line ends in Code;
        // if a string stays open, the pending heredoc is dropped.
        if (st.mode == Code && pending.mode == Heredoc)
            st = pending;
        return st.pack();
    }

private:
    // With "<<~" leading blanks are skipped before the terminator test. An empty line never ends a
    // heredoc, because sc.size() > first is required.
    void heredocLine()
    {
        const std::size_t first = st.indented ? sc.skipSpace(0) : 0;
        if (sc.size() > first && tagHash(sc.slice(first, sc.size())) == st.tag) {
            sc.paintRest(TC::String);
            st = State();
            return;
        }
        if (st.interpolates)
            interpolate(0, sc.size());
        else
            sc.paintRest(TC::String);
    }

    // Paints [from, to) as a string with its $ and @ variables.
    void interpolate(std::size_t from, std::size_t to)
    {
        // The whole range is painted as String first and variables are laid over it. A backslash
        // skips the next byte, so "\$x" stays plain string.
        sc.paint(from, to, TC::String);
        for (std::size_t i = from; i < to; ++i) {
            const unsigned char c = sc.at(i);
            if (c == '\\') {
                ++i;
            } else if ((c == '$' || c == '@') && chars::isWordStart(sc.at(i + 1)) && i + 1 < to) {
                std::size_t e = i + 1;
                while (e < to && (chars::isWord(sc.at(e)) || (sc.at(e) == ':' && sc.at(e + 1) == ':')))
                    e += sc.at(e) == ':' ? 2 : 1;
                // A "::" step can pass to by one byte, so e is clamped.
                if (e > to)
                    e = to;
                sc.paint(i, e, TC::Variable);
                i = e - 1;
            }
        }
    }

    // atQuote is true at an opening quote and false when carrying on from an earlier line.
    // Single-quoted text gets no variable painting. Returns whether the string closed.
    bool string(char q, bool atQuote)
    {
        bool closed = false;
        const std::size_t start = sc.pos;
        const std::size_t end = sc.skipQuoted(sc.pos + (atQuote ? 1 : 0), q, true, &closed);
        if (q == '"')
            interpolate(start, end);
        else
            sc.paint(start, end, TC::String);
        sc.pos = end;
        st.mode = closed ? Code : (q == '"' ? StrDq : StrSq);
        return closed;
    }

    // The body of a quote-like operator from sc.pos; false when it goes on past the line.
    bool quoteBody()
    {
        const TC cls = st.pattern ? TC::Regex : TC::String;
        std::size_t i = sc.pos;
        while (i < sc.size()) {
            // delim 0 means the first bracketed part of a two-part operator has closed. The next
            // opener may differ and may follow blanks or a line break, as in s{a} {b}.
            if (st.delim == 0) { // waiting for the second part's delimiter: s{…} {…}
                i = sc.skipSpace(i);
                if (i >= sc.size())
                    break;
                st.delim = sc.at(i++);
                continue;
            }
            const unsigned char open = static_cast<unsigned char>(st.delim);
            const unsigned char close = closerOf(open);
            const unsigned char c = sc.at(i);
            if (c == '\\') {
                // A backslash skips the escaped byte, even when it is the delimiter.
                i += 2;
                continue;
            }
            if (open != close && c == open) {
                // Depth is capped at 15 to fit its 4 bits. In q{a{b}c} the inner "{" raises depth
                // to 1 and its "}" lowers it again.
                st.depth = st.depth < 15 ? st.depth + 1 : 15;
            } else if (c == close) {
                if (st.depth > 0) {
                    --st.depth;
                } else if (--st.parts == 0) {
                    sc.paintTo(sc.skipWhile(chars::kAlpha, i + 1), cls);
                    st = State();
                    return true;
                } else if (open != close) {
                    st.delim = 0;
                }
            }
            ++i;
        }
        // When the quote runs past the line, the rest is painted, and delim, parts and depth are
        // saved for the next line.
        sc.paintRest(cls);
        st.mode = Quote;
        return false;
    }

    // q qq qw qx m qr s tr y at sc.pos with their delimiter; false when the word is not one.
    bool quoteLike(std::string_view w, std::size_t end)
    {
        int parts = 0;
        bool pattern = false;
        if (w == "q" || w == "qq" || w == "qw" || w == "qx")
            parts = 1;
        else if (w == "m" || w == "qr")
            parts = 1, pattern = true;
        else if (w == "s" || w == "tr" || w == "y")
            parts = 2, pattern = true;
        else
            return false;
        const std::size_t d = sc.skipSpace(end);
        const unsigned char delim = sc.at(d);
        // Rejected delimiters keep words like "s => 1", "y," or "q;" from starting a quote. "#" is
        // a delimiter only directly after the word, since "q #" begins a comment.
        if (d >= sc.size() || chars::isWord(delim) || delim == ',' || delim == ';' || delim == ')' ||
            (delim == '=' && sc.at(d + 1) == '>') || (delim == '#' && d > end))
            return false;
        st.mode = Quote;
        st.delim = delim;
        st.parts = LineState(parts);
        st.depth = 0;
        st.pattern = pattern ? 1 : 0;
        // The word and its delimiter are painted together, as in "qw(", and the body is scanned
        // from just after the delimiter.
        sc.paint(sc.pos, d + 1, pattern ? TC::Regex : TC::String);
        sc.pos = d + 1;
        quoteBody();
        return true;
    }

    // Accepts <<EOT, <<~EOT, <<"EOT" and <<'EOT'; only single quotes turn off interpolation.
    // Returns false when no name follows, so "<<" is then painted as an operator.
    bool heredocStart()
    {
        std::size_t i = sc.pos + 2;
        const bool indented = sc.at(i) == '~';
        if (indented)
            ++i;
        const unsigned char q = sc.at(i);
        std::size_t from = i, to = i, after = i;
        bool interpolates = true;
        if (q == '"' || q == '\'') {
            from = i + 1;
            to = sc.find(char(q), from);
            if (to >= sc.size()) {
                sc.paintRest(TC::String); // an unclosed terminator name: nothing sound follows
                return true;
            }
            after = to + 1;
            interpolates = q == '"';
        } else {
            if (!chars::isWordStart(q))
                return false;
            to = after = sc.skipWord(i);
        }
        // Only one pending heredoc is kept; a second one on the same line replaces the first.
        pending = State();
        pending.mode = Heredoc;
        pending.tag = tagHash(sc.slice(from, to));
        pending.indented = indented ? 1 : 0;
        pending.interpolates = interpolates ? 1 : 0;
        sc.paintTo(after, TC::String);
        return true;
    }

    // A /regex/ from sc.pos on this line; false when it does not close.
    bool slashRegex()
    {
        bool closed = false;
        const std::size_t end = sc.skipQuoted(sc.pos + 1, '/', true, &closed);
        if (!closed) {
            // No more patterns on this line: a line of unclosed slashes would be rescanned per slash.
            noRegexOnLine = true;
            return false;
        }
        // Trailing letters are flags, so "/x/gi" is painted whole as Regex.
        sc.paintTo(sc.skipWhile(chars::kAlpha, end), TC::Regex);
        return true;
    }

    // Handles "$#array", "${name}", "$Foo::bar" and one-byte specials such as "$$". An unclosed
    // "${" paints to where find stops.
    void variable()
    {
        const unsigned char sigil = sc.ch();
        std::size_t i = sc.pos + 1;
        if (sigil == '$' && sc.at(i) == '#')
            ++i;
        if (sc.at(i) == '{') {
            const std::size_t close = sc.find('}', i);
            sc.paintTo(close < sc.size() ? close + 1 : close, TC::Variable);
            return;
        }
        if (chars::isWordStart(sc.at(i)) || (sc.at(i) == ':' && sc.at(i + 1) == ':')) {
            while (i < sc.size() && (chars::isWord(sc.at(i)) || (sc.at(i) == ':' && sc.at(i + 1) == ':')))
                i += sc.at(i) == ':' ? 2 : 1;
        } else if (sigil == '$' && kSpecialVar(sc.at(i)) && i < sc.size()) {
            ++i;
        }
        sc.paintTo(i, TC::Variable);
    }

    void step()
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        if (c == '#') {
            sc.paintRest(TC::Comment);
            return;
        }
        // "$" always starts a variable. "@" and "%" do so only where an operand is expected, so "a
        // % b" stays an operator.
        if (c == '$' || ((c == '@' || c == '%') && operandExpected && (chars::isWordStart(sc.next()) || sc.next() == '{' ||
                                                                        (c == '@' && sc.next() == '_')))) {
            variable();
            operandExpected = false;
            return;
        }
        if (c == '"' || c == '\'') {
            string(char(c), true);
            operandExpected = false;
            return;
        }
        if (c == '`') {
            bool closed = false;
            sc.paintTo(sc.skipQuoted(sc.pos + 1, '`', true, &closed), TC::String);
            operandExpected = false;
            return;
        }
        // "<<" starts a heredoc only where an operand is expected, so "1 << 2" stays a shift.
        if (c == '<' && sc.next() == '<' && operandExpected &&
            (sc.next(2) == '"' || sc.next(2) == '\'' || sc.next(2) == '~' || chars::isWordStart(sc.next(2))) &&
            heredocStart()) {
            operandExpected = false;
            return;
        }
        // "/" is a pattern only where an operand is expected: "split /,/" is a regex, while "$a /
        // $b" is division.
        if (c == '/' && operandExpected && !noRegexOnLine && slashRegex()) {
            operandExpected = false;
            return;
        }
        if (chars::isDigit(c)) {
            sc.paintTo(scanCNumber(sc, sc.pos), TC::Number);
            operandExpected = false;
            return;
        }
        if (chars::isWordStart(c)) {
            const std::size_t end = sc.skipWord(sc.pos);
            const std::string_view w = sc.slice(sc.pos, end);
            // A word followed by "=>" is a hash key, never a quote-like operator.
            if (sc.at(end) != '=' || sc.at(end + 1) != '>') {
                if (quoteLike(w, end)) {
                    operandExpected = false;
                    return;
                }
            }
            const bool kw = keywords().contains(w);
            sc.paintTo(end, kw ? TC::Keyword : builtins().contains(w) ? TC::Keyword2 : TC::Identifier);
            // After a keyword or builtin an operand is expected, so "print <<EOT" and "split /,/"
            // work. After any other identifier, "/" means division.
            operandExpected = kw || builtins().contains(w);
            return;
        }
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            // After a closing bracket an operator is expected, so "(a) / 2" divides.
            operandExpected = !(c == ')' || c == ']' || c == '}');
            return;
        }
        sc.forward();
    }

    Scanner &sc;
    State st;
    State pending;
    // Each line starts expecting an operand, so a "/" at the start of a line is tried as a
    // pattern.
    bool operandExpected = true;
    // Set once a slash pattern fails to close, so that no later "/" on this line is tried as a
    // pattern.
    bool noRegexOnLine = false;
};
} // namespace

LineState lexPerl(Scanner &sc, LineState st)
{
    return PerlLexer(sc, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

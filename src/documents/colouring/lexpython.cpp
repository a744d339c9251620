// Python: comments, keywords and built-ins, decorators, numbers, strings with their prefixes, and
// triple-quoted strings over lines.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (3), raw string (1).
enum Mode : LineState { Code, TripleSq, TripleDq, StrSq, StrDq };
// Mode sits in the low 3 bits (five modes) and raw in bit 3; raw only matters for triple-quoted
// strings continued from earlier lines.
struct State {
    LineState mode = Code, raw = 0;
    static State from(LineState s) { return {s & 7, (s >> 3) & 1}; }
    LineState pack() const { return mode | raw << 3; }
};

constexpr ByteSet kOperators = ByteSet("+-*/%=<>!&|^~:;,.()[]{}@\\");
constexpr ByteSet kPrefix = ByteSet("rRbBuUfF");

const WordList &keywords()
{
    static const WordList w("False None True and as assert async await break class continue def del elif else "
                            "except finally for from global if import in is lambda nonlocal not or pass raise "
                            "return try while with yield match case",
                            WordList::CaseSensitive);
    return w;
}
const WordList &builtins()
{
    static const WordList w(
        "abs all any bin bool bytearray bytes callable chr classmethod compile complex delattr dict dir divmod "
        "enumerate eval exec filter float format frozenset getattr globals hasattr hash help hex id input int "
        "isinstance issubclass iter len list locals map max min next object oct open ord pow print property range "
        "repr reversed round set setattr slice sorted staticmethod str sum super tuple type vars zip self cls "
        "Exception ValueError TypeError KeyError IndexError AttributeError RuntimeError StopIteration OSError",
        WordList::CaseSensitive);
    return w;
}

class PythonLexer {
public:
    PythonLexer(Scanner &sc, State st)
        : sc(sc)
        , st(st)
    {
    }

    LineState run()
    {
        sc.fillDefault();
        switch (Mode(st.mode)) {
        case TripleSq:
        case TripleDq:
            // Continued strings resume at sc.pos; false means the string still runs past this
            // line, so its state is returned as is.
            if (!triple(st.mode == TripleSq ? '\'' : '"', sc.pos))
                return st.pack();
            break;
        case StrSq:
        case StrDq:
            if (!single(st.mode == StrSq ? '\'' : '"', sc.pos))
                return st.pack();
            break;
        default: {
            // Decorators are recognised only when the line starts in code and "@" is the first
            // non-blank byte, followed by a name. The dotted name, such as "@app.route" in
            // "@app.route(...)", is painted Preprocessor, while "@" elsewhere stays an operator.
            const std::size_t first = sc.skipSpace(0);
            if (sc.at(first) == '@' && chars::isWordStart(sc.at(first + 1)) && first < sc.size()) {
                sc.pos = first;
                sc.paintTo(sc.skipWhile(chars::kWord.with("."), first + 1), TC::Preprocessor);
            }
            break;
        }
        }
        while (sc.more())
            step();
        return st.pack();
    }

private:
    // Scans from just after the opening quotes for three closing quotes; a backslash skips the
    // next byte unless the string is raw. Closing resets the whole state, raw bit included;
    // otherwise the rest is painted and the mode saved.
    bool triple(char q, std::size_t from)
    {
        std::size_t i = from;
        while (i < sc.size()) {
            const char c = char(sc.at(i));
            if (c == '\\' && !st.raw) {
                i += 2;
            } else if (c == q && sc.at(i + 1) == static_cast<unsigned char>(q) &&
                       sc.at(i + 2) == static_cast<unsigned char>(q)) {
                sc.paintTo(i + 3, TC::String);
                st = State();
                return true;
            } else {
                ++i;
            }
        }
        sc.paintRest(TC::String);
        st.mode = q == '\'' ? TripleSq : TripleDq;
        return false;
    }

    bool single(char q, std::size_t from)
    {
        bool closed = false;
        sc.paintTo(sc.skipQuoted(from, q, true, &closed), TC::String);
        // An unclosed short string continues only after a trailing backslash. Otherwise it ends at
        // the line end and the next line starts in code.
        if (!closed && sc.size() > 0 && sc.at(sc.size() - 1) == '\\') {
            st.mode = q == '\'' ? StrSq : StrDq;
            return false;
        }
        st = State();
        return true;
    }

    // Returns the end of a number starting at i. The 0x, 0o and 0b prefixes take hex digits and
    // underscores. Otherwise it takes digits, a fraction, an exponent only when a digit follows
    // "e" (optionally after a sign), then an imaginary "j". For example, "1_000.5e-3j" is taken
    // whole, but in "2e" the "e" is left out.
    std::size_t number(std::size_t i) const
    {
        if (sc.at(i) == '0' && ByteSet("xXoObB")(sc.at(i + 1)))
            return sc.skipWhile(chars::kHexDigit.with("_"), i + 2);
        i = sc.skipWhile(chars::kDigit.with("_"), i);
        if (sc.at(i) == '.')
            i = sc.skipWhile(chars::kDigit.with("_"), i + 1);
        if ((sc.at(i) == 'e' || sc.at(i) == 'E') &&
            (chars::isDigit(sc.at(i + 1)) || ((sc.at(i + 1) == '-' || sc.at(i + 1) == '+') && chars::isDigit(sc.at(i + 2)))))
            i = sc.skipWhile(chars::kDigit.with("_"), i + 2);
        if (sc.at(i) == 'j' || sc.at(i) == 'J')
            ++i;
        return i;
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
        // A string, maybe with up to two prefix letters.
        std::size_t q = sc.pos;
        bool raw = false;
        // Up to two letters from rRbBuUfF may precede the quote, as in rb'…' or f"…"; an "r" in
        // either place makes the string raw. If no quote follows, the letters are lexed as a word
        // below.
        while (q < sc.pos + 2 && kPrefix(sc.at(q))) {
            raw = raw || sc.at(q) == 'r' || sc.at(q) == 'R';
            ++q;
        }
        if (sc.at(q) == '\'' || sc.at(q) == '"') {
            const char quote = char(sc.at(q));
            // Recorded before scanning, so an unclosed triple-quoted string carries raw to the
            // next line.
            st.raw = raw ? 1 : 0;
            if (sc.at(q + 1) == static_cast<unsigned char>(quote) && sc.at(q + 2) == static_cast<unsigned char>(quote))
                triple(quote, q + 3);
            else
                single(quote, q + 1);
            return;
        }
        if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
            sc.paintTo(number(sc.pos), TC::Number);
            return;
        }
        if (chars::isWordStart(c)) {
            const std::size_t end = sc.skipWord(sc.pos);
            const std::string_view w = sc.slice(sc.pos, end);
            // Case-sensitive; keywords are checked before built-ins.
            sc.paintTo(end, keywords().contains(w) ? TC::Keyword : builtins().contains(w) ? TC::Keyword2 : TC::Identifier);
            return;
        }
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        sc.forward();
    }

    Scanner &sc;
    State st;
};
} // namespace

LineState lexPython(Scanner &sc, LineState st)
{
    return PythonLexer(sc, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

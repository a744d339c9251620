// C, C++, CORBA IDL, Java and JavaScript: one lexer for the languages of C's lexical family, set up per
// language by its word lists and a few switches (preprocessor lines, regular-expression literals,
// template strings, annotations).
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// Per-language switches read by CLexer; each language builds one static instance.
struct Language {
    const WordList &keywords;
    // Both optional lists may be null and are checked before use.
    const WordList *keywords2;
    const WordList *types;
    ByteSet word;            // identifier bytes
    bool preprocessor;       // "#" lines
    bool regexAndTemplates;  // JavaScript: /regex/ literals and `template ${strings}`
    bool annotations;        // Java: @Name
    // Character for C, IDL and Java; String for JavaScript.
    TC singleQuote;          // the class of '…'
    bool lineContinuation;   // a "\" at the end continues comments, strings and directives
};

// State bits: mode (4), open template strings (2), braces inside the innermost ${…} (4).
enum Mode : LineState { Code, Block, BlockDoc, StrDq, StrSq, Template, Directive, LineComment, LineDoc };
struct State {
    LineState mode = Code, templates = 0, braces = 0;
    // Unpacks bits 0–3 as the mode, 4–5 as templates and 6–9 as braces. For example, 0x55 unpacks
    // to mode 5 (Template), one template and one brace.
    static State from(LineState s) { return {s & 15, (s >> 4) & 3, (s >> 6) & 15}; }
    // This inverts from(). The template count is capped at 3 and the brace count at 15 before
    // packing, so the fields never overlap.
    LineState pack() const { return mode | templates << 4 | braces << 6; }
};

constexpr ByteSet kOperator = ByteSet("+-*/%=<>!&|^~?:;,.()[]{}@#\\");
constexpr ByteSet kTemplateStop = ByteSet("\\`$");

class CLexer {
public:
    CLexer(Scanner &sc, const Language &lang, State st)
        : sc(sc)
        , L(lang)
        , st(st)
    {
    }

    // Resumes whatever the previous line's state left open; only once that has closed does
    // ordinary code scanning continue on the same line.
    LineState run()
    {
        sc.fillDefault();
        // Continuation needs the line's very last byte to be "\" and the language to allow it;
        // Java never continues.
        const bool continued = sc.size() > 0 && sc.at(sc.size() - 1) == '\\' && L.lineContinuation;
        switch (st.mode) {
        case Block:
        case BlockDoc:
            // If the comment does not close on this line, the block mode is kept for the next line
            // and nothing else is scanned.
            if (!blockComment(0, st.mode == BlockDoc ? TC::CommentDoc : TC::Comment))
                return st.pack();
            break;
        case StrDq:
        case StrSq:
            // A string carries into this line only because the previous line ended with "\".
            // Scanning starts at byte 0, with no opening quote to skip.
            if (!quoted(false, st.mode == StrDq ? '"' : '\'', st.mode == StrDq ? TC::String : L.singleQuote, continued))
                return st.pack();
            break;
        case Template:
            // If the template is still open, the whole line has been painted, so the following
            // code() call finds nothing left to scan.
            templateText();
            break;
        case Directive:
            directive(0, continued);
            // The directive continues because this line ends in "\" as well.
            if (st.mode == Directive)
                return st.pack();
            break;
        case LineComment:
        case LineDoc:
            sc.paintRest(st.mode == LineDoc ? TC::CommentDoc : TC::Comment);
            // A line comment reaches the next line only while each line ends with "\".
            st.mode = continued ? st.mode : Code;
            return st.pack();
        default:
            if (L.preprocessor) {
                const std::size_t first = sc.skipSpace(0);
                // A "#" as the first non-blank byte makes the whole line a directive; code() is
                // never reached for it.
                if (sc.at(first) == '#' && first < sc.size()) {
                    directive(first, continued);
                    return st.pack();
                }
            }
            break;
        }
        code(continued);
        return st.pack();
    }

private:
    // A /* comment */ from i (after its opener); false when it runs past the line.
    bool blockComment(std::size_t from, TC cls)
    {
        const std::size_t end = sc.find("*/", sc.pos > from ? sc.pos : from);
        if (end >= sc.size()) {
            sc.paintTo(sc.size(), cls);
            st.mode = cls == TC::CommentDoc ? BlockDoc : Block;
            return false;
        }
        sc.paintTo(end + 2, cls);
        st.mode = Code;
        return true;
    }

    // A quoted literal from sc.pos (its opening quote, or the line start of a continued one); false
    // when it continues on the next line.
    bool quoted(bool atQuote, char quote, TC cls, bool continued)
    {
        bool closed = false;
        // An unclosed literal on a line without a trailing "\" falls back to Code, so it never
        // bleeds into the next line.
        const std::size_t end = sc.skipQuoted(sc.pos + (atQuote ? 1 : 0), quote, true, &closed);
        sc.paintTo(end, cls);
        if (!closed && continued) {
            st.mode = quote == '"' ? StrDq : StrSq;
            return false;
        }
        st.mode = Code; // closed, or unterminated at the line end
        return true;
    }

    // Template text from sc.pos: ends at "`" (back to code) or "${" (code inside the template).
    void templateText()
    {
        std::size_t i = sc.pos;
        while (true) {
            i = sc.skipUntil(kTemplateStop, i);
            if (i >= sc.size()) {
                sc.paintTo(sc.size(), TC::String);
                st.mode = Template;
                return;
            }
            const char c = char(sc.at(i));
            if (c == '\\') {
                // A backslash skips the byte after it, so "\`" and "\$" stay inside the text.
                i += 2;
            } else if (c == '`') {
                sc.paintTo(i + 1, TC::String);
                // The template closes here: the open count drops, never below zero, and the brace
                // count resets.
                st.templates = st.templates > 0 ? st.templates - 1 : 0;
                st.braces = 0;
                st.mode = Code;
                return;
            } else if (sc.at(i + 1) == '{') {
                sc.paintTo(i, TC::String);
                sc.paintTo(i + 2, TC::Operator);
                st.braces = 0;
                st.mode = Code;
                return;
            } else {
                ++i;
            }
        }
    }

    // A preprocessor line from its "#" (or a continued one from the line start).
    void directive(std::size_t from, bool continued)
    {
        sc.pos = from;
        std::size_t i = from;
        while (i < sc.size()) {
            const unsigned char c = sc.at(i);
            // A "//" ends the directive paint. With a trailing "\", the next line is lexed as a
            // LineComment, not as the directive.
            if (c == '/' && sc.at(i + 1) == '/') {
                sc.paintTo(i, TC::Preprocessor);
                sc.paintRest(TC::Comment);
                st.mode = continued ? LineComment : Code;
                return;
            }
            if (c == '/' && sc.at(i + 1) == '*') {
                sc.paintTo(i, TC::Preprocessor);
                sc.pos = i + 2;
                sc.paint(i, i + 2, TC::Comment);
                if (!blockComment(i + 2, TC::Comment))
                    return;
                i = sc.pos;
                continue;
            }
            ++i;
        }
        sc.paintTo(sc.size(), TC::Preprocessor);
        st.mode = continued ? Directive : Code;
    }

    void word(bool &regexAllowed)
    {
        const std::size_t end = sc.skipWhile(L.word, sc.pos);
        const std::string_view w = sc.slice(sc.pos, end);
        TC cls = TC::Identifier;
        bool operandEnds = true;
        // The lists are checked in order: keywords, then types, then keywords2.
        if (L.keywords.contains(w)) {
            cls = TC::Keyword;
            operandEnds = w == "this" || w == "super" || w == "true" || w == "false" || w == "null" ||
                          w == "undefined" || w == "NaN" || w == "Infinity";
        } else if (L.types && L.types->contains(w)) {
            cls = TC::Type;
        } else if (L.keywords2 && L.keywords2->contains(w)) {
            cls = TC::Keyword2;
        }
        sc.paintTo(end, cls);
        // After an identifier or an operand keyword such as "this" or "true", a "/" is division.
        // After other keywords, such as "return", a "/" may open a regex, so "return /a/" is a
        // Regex but "x /a/" is not.
        regexAllowed = !operandEnds;
    }

    // /regex/flags from sc.pos; false (nothing painted) when the line ends first.
    bool regex()
    {
        bool inClass = false;
        // A "/" inside a "[…]" class does not close the literal, and a backslash skips the byte
        // after it.
        std::size_t i = sc.pos + 1;
        while (i < sc.size()) {
            const char c = char(sc.at(i));
            if (c == '\\') {
                i += 2;
                continue;
            }
            if (c == '[')
                inClass = true;
            else if (c == ']')
                inClass = false;
            else if (c == '/' && !inClass)
                break;
            ++i;
        }
        if (i >= sc.size()) {
            // No more literals on this line: a line of unclosed slashes would be rescanned per slash.
            noRegexOnLine = true;
            return false;
        }
        // The flags are the letters right after the closing "/", as in "/a/gi".
        sc.paintTo(sc.skipWhile(chars::kAlpha, i + 1), TC::Regex);
        return true;
    }

    void code(bool continued)
    {
        // Each call starts expecting an operand, so a "/" at the start of a line, or after a
        // closed comment or directive, may open a regex.
        bool regexAllowed = true;
        while (sc.more()) {
            const unsigned char c = sc.ch();
            if (chars::isSpace(c)) {
                sc.pos = sc.skipSpace(sc.pos);
                continue;
            }
            if (c == '/' && sc.next() == '/') {
                // "///" but not "////", or "//!", is a doc comment; "////" is a plain comment.
                const bool doc = (sc.next(2) == '/' && sc.next(3) != '/') || sc.next(2) == '!';
                sc.paintRest(doc ? TC::CommentDoc : TC::Comment);
                if (continued)
                    st.mode = doc ? LineDoc : LineComment;
                return;
            }
            if (c == '/' && sc.next() == '*') {
                const bool doc = (sc.next(2) == '*' && sc.next(3) != '/') || sc.next(2) == '!';
                sc.paint(sc.pos, sc.pos + 2, doc ? TC::CommentDoc : TC::Comment);
                sc.forward(2);
                if (!blockComment(sc.pos, doc ? TC::CommentDoc : TC::Comment))
                    return;
                continue;
            }
            // A "." directly followed by a digit, as in ".5", also starts a number.
            if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
                sc.paintTo(scanCNumber(sc, sc.pos), TC::Number);
                regexAllowed = false;
                continue;
            }
            // Digits are word bytes, so the digit test keeps numbers out of the word branch.
            if (L.word(c) && !chars::isDigit(c)) {
                word(regexAllowed);
                continue;
            }
            if (c == '"' || c == '\'') {
                if (!quoted(true, char(c), c == '"' ? TC::String : L.singleQuote, continued))
                    return;
                regexAllowed = false;
                continue;
            }
            if (L.regexAndTemplates) {
                if (c == '`') {
                    // The open-template count saturates at 3, the most its 2-bit field holds.
                    st.templates = st.templates < 3 ? st.templates + 1 : 3;
                    sc.paint(sc.pos, sc.pos + 1, TC::String);
                    sc.forward();
                    templateText();
                    if (st.mode == Template)
                        return;
                    regexAllowed = false;
                    continue;
                }
                if (c == '/' && regexAllowed && !noRegexOnLine && regex()) {
                    regexAllowed = false;
                    continue;
                }
                // Inside a substitution, "{" and "}" are counted so that object literals nest. A
                // "}" at depth 0 ends the substitution and goes back to template text.
                if (st.templates > 0 && (c == '{' || c == '}')) {
                    if (c == '{') {
                        // The brace depth saturates at 15, the most its 4-bit field holds.
                        st.braces = st.braces < 15 ? st.braces + 1 : 15;
                    } else if (st.braces == 0) {
                        sc.paintTo(sc.pos + 1, TC::Operator);
                        templateText();
                        if (st.mode == Template)
                            return;
                        regexAllowed = false;
                        continue;
                    } else {
                        --st.braces;
                    }
                }
            }
            if (L.annotations && c == '@' && chars::isWordStart(sc.next())) {
                // A Java annotation takes word bytes and dots, so "@java.lang.Override" is one
                // Preprocessor token.
                sc.paintTo(sc.skipWhile(L.word.with("."), sc.pos + 1), TC::Preprocessor);
                continue;
            }
            if (kOperator(c)) {
                sc.paintTo(sc.pos + 1, TC::Operator);
                // After ")", "]" or "}", a "/" is division; after any other operator, it may open
                // a regex.
                regexAllowed = !(c == ')' || c == ']' || c == '}');
                continue;
            }
            sc.forward(); // control characters, NUL and the like stay Default
        }
    }

    Scanner &sc;
    const Language &L;
    State st;
    // Reset per line, since a new CLexer is made for each line.
    bool noRegexOnLine = false;
};

const WordList &cKeywords()
{
    static const WordList w(
        "alignas alignof asm auto break case catch class const constexpr consteval constinit const_cast continue "
        "co_await co_return co_yield concept decltype default delete do dynamic_cast else enum explicit export extern "
        "false final for friend goto if inline mutable namespace new noexcept nullptr operator override private "
        "protected public register reinterpret_cast requires return sizeof static static_assert static_cast struct "
        "switch template this thread_local throw true try typedef typeid typename union using virtual volatile while "
        "restrict _Alignas _Alignof _Atomic _Generic _Noreturn _Static_assert _Thread_local",
        WordList::CaseSensitive);
    return w;
}
const WordList &cTypes()
{
    static const WordList w("bool char char8_t char16_t char32_t double float int long short signed unsigned void "
                            "wchar_t size_t ssize_t ptrdiff_t int8_t int16_t int32_t int64_t uint8_t uint16_t "
                            "uint32_t uint64_t intptr_t uintptr_t _Bool _Complex FILE",
                            WordList::CaseSensitive);
    return w;
}
const WordList &idlKeywords()
{
    static const WordList w(
        "abstract any attribute case component const consumes context custom default emits enum eventtype exception "
        "factory FALSE finder fixed getraises home import in inout interface local module multiple native oneway out "
        "primarykey private provides public publishes raises readonly setraises sequence struct supports switch TRUE "
        "truncatable typedef typeid typeprefix union uses valuetype",
        WordList::CaseSensitive);
    return w;
}
const WordList &idlTypes()
{
    static const WordList w("boolean char double float long octet short string unsigned void wchar wstring Object "
                            "ValueBase",
                            WordList::CaseSensitive);
    return w;
}
const WordList &javaKeywords()
{
    static const WordList w(
        "abstract assert break case catch class const continue default do else enum extends final finally for goto if "
        "implements import instanceof interface native new package permits private protected public record return "
        "sealed static strictfp super switch synchronized this throw throws transient try var volatile while yield "
        "true false null",
        WordList::CaseSensitive);
    return w;
}
const WordList &javaTypes()
{
    static const WordList w("boolean byte char double float int long short void String Object Integer Long Double "
                            "Float Boolean Character Byte Short Void Class System Math Thread StringBuilder List Map "
                            "Set ArrayList HashMap Exception RuntimeException",
                            WordList::CaseSensitive);
    return w;
}
const WordList &jsKeywords()
{
    static const WordList w(
        "async await break case catch class const continue debugger default delete do else export extends false "
        "finally for function if import in instanceof let new null of return static super switch this throw true try "
        "typeof undefined var void while with yield NaN Infinity",
        WordList::CaseSensitive);
    return w;
}
const WordList &jsBuiltins()
{
    static const WordList w(
        "Array Boolean Date Error Function JSON Math Number Object Promise Proxy Reflect RegExp Map Set WeakMap WeakSet "
        "Symbol String BigInt console document window navigator location history localStorage sessionStorage alert "
        "confirm prompt setTimeout setInterval clearTimeout clearInterval parseInt parseFloat isNaN isFinite "
        "encodeURIComponent decodeURIComponent encodeURI decodeURI eval fetch arguments globalThis XMLHttpRequest "
        "Element HTMLElement Event",
        WordList::CaseSensitive);
    return w;
}

constexpr ByteSet kCWord = chars::kWord;
// Java and JavaScript identifiers also take "$".
constexpr ByteSet kJsWord = chars::kWord.with("$");

LineState lexWith(Scanner &sc, LineState st, const Language &lang)
{
    // A fresh lexer per line carries only the packed state between lines.
    return CLexer(sc, lang, State::from(st)).run();
}
} // namespace

LineState lexC(Scanner &sc, LineState st)
{
    // C: preprocessor lines, no regex or templates, no annotations, '…' as Character, with "\"
    // continuation.
    static const Language lang{cKeywords(), nullptr, &cTypes(), kCWord, true, false, false, TC::Character, true};
    return lexWith(sc, st, lang);
}

LineState lexIdl(Scanner &sc, LineState st)
{
    // IDL uses the same switches as C, with its own words.
    static const Language lang{idlKeywords(), nullptr, &idlTypes(), kCWord, true, false, false, TC::Character, true};
    return lexWith(sc, st, lang);
}

LineState lexJava(Scanner &sc, LineState st)
{
    // Java: annotations, no preprocessor, and no "\" continuation.
    static const Language lang{javaKeywords(), nullptr, &javaTypes(), kJsWord, false, false, true, TC::Character,
                               false};
    return lexWith(sc, st, lang);
}

LineState lexJs(Scanner &sc, LineState st)
{
    // JavaScript: builtins as Keyword2, no type list, regex and template literals, and '…' as
    // String.
    static const Language lang{jsKeywords(), &jsBuiltins(), nullptr, kJsWord, false, true, false, TC::String, true};
    return lexWith(sc, st, lang);
}

} // namespace qm::documents::colouring::lexers

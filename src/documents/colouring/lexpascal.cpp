// Pascal and Delphi: { } and (* *) comments over lines, {$…} and (*$…*) compiler directives, //
// comments, 'strings' with doubled quotes, #13 character codes, $FF hexadecimal numbers, keywords
// without regard to case.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// The mode fits in 3 bits; the constructor keeps only st & 7.
enum Mode : LineState { Code, BraceComment, ParenComment, BraceDirective, ParenDirective };

constexpr ByteSet kOperators = ByteSet("+-*/=<>@^.,:;()[]");

const WordList &keywords()
{
    static const WordList w(
        "absolute abstract and array as asm assembler at automated begin case cdecl class const constructor contains "
        "default destructor dispid dispinterface div do downto dynamic else end except export exports external far "
        "file finalization finally for forward function goto if implementation implements in index inherited "
        "initialization inline interface is label library message mod name near nil nodefault not object of on or out "
        "overload override package packed pascal private procedure program property protected public published raise "
        "read readonly record register reintroduce repeat requires resourcestring safecall set shl shr stdcall stored "
        "string then threadvar to try type unit until uses var virtual while with write writeonly xor result self "
        "true false",
        WordList::IgnoreCase);
    return w;
}

class PascalLexer {
public:
    PascalLexer(Scanner &sc, LineState st)
        : sc(sc)
        , mode(st & 7)
    {
    }

    LineState run()
    {
        sc.fillDefault();
        // A line that starts inside a comment or directive first looks for its closer. If there is
        // none, the whole line takes that colour and the mode carries over.
        if (mode != Code && !closeComment())
            return mode;
        while (sc.more())
            step();
        return mode;
    }

private:
    // Brace modes end at "}" and paren modes at "*)". Directive modes paint as Preprocessor.
    // Returns false after painting to the line end when no closer is found.
    bool closeComment()
    {
        const bool brace = mode == BraceComment || mode == BraceDirective;
        const TC cls = (mode == BraceDirective || mode == ParenDirective) ? TC::Preprocessor : TC::Comment;
        const std::size_t end = brace ? sc.find('}', sc.pos) : sc.find("*)", sc.pos);
        if (end >= sc.size()) {
            sc.paintRest(cls);
            return false;
        }
        sc.paintTo(end + (brace ? 1 : 2), cls);
        mode = Code;
        return true;
    }

    void step()
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        if (c == '{') {
            mode = sc.next() == '$' ? BraceDirective : BraceComment;
            sc.forward();
            sc.paint(sc.pos - 1, sc.pos, mode == BraceDirective ? TC::Preprocessor : TC::Comment);
            closeComment();
            return;
        }
        if (c == '(' && sc.next() == '*') {
            // The search starts after "(*", so "(*)" does not close itself and stays an open
            // comment.
            mode = sc.next(2) == '$' ? ParenDirective : ParenComment;
            sc.paint(sc.pos, sc.pos + 2, mode == ParenDirective ? TC::Preprocessor : TC::Comment);
            sc.forward(2);
            closeComment();
            return;
        }
        if (c == '/' && sc.next() == '/') {
            sc.paintRest(TC::Comment);
            return;
        }
        if (c == '\'') {
            std::size_t i = sc.pos + 1;
            while (true) {
                i = sc.find('\'', i);
                // A doubled quote stays inside the string, so 'it''s' is one token. When find
                // reaches the line end the loop breaks, and the string does not carry over to the
                // next line.
                if (i + 1 < sc.size() && sc.at(i + 1) == '\'') {
                    i += 2;
                    continue;
                }
                break;
            }
            sc.paintTo(i < sc.size() ? i + 1 : i, TC::String);
            return;
        }
        // Covers "#13" and "#$0D". Hex digits are read from pos + 2, so the "$" of "#$0D" falls
        // inside.
        if (c == '#' && (chars::isDigit(sc.next()) || sc.next() == '$')) {
            sc.paintTo(sc.skipWhile(chars::kHexDigit, sc.pos + 2), TC::Character);
            return;
        }
        // "$FF" style hexadecimal: "$" followed by at least one hex digit.
        if (c == '$' && chars::kHexDigit(sc.next())) {
            sc.paintTo(sc.skipWhile(chars::kHexDigit, sc.pos + 1), TC::Number);
            return;
        }
        if (chars::isDigit(c)) {
            sc.paintTo(scanPlainNumber(sc, sc.pos), TC::Number);
            return;
        }
        // An "&" before a word escapes it, so "&begin" paints as Identifier, not Keyword.
        if (chars::isWordStart(c) || c == '&') {
            const std::size_t end = sc.skipWord(sc.pos + 1);
            sc.paintTo(end, c != '&' && keywords().contains(sc.slice(sc.pos, end)) ? TC::Keyword : TC::Identifier);
            return;
        }
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // Any other byte advances one, keeping the default colour.
        sc.forward();
    }

    Scanner &sc;
    LineState mode;
};
} // namespace

LineState lexPascal(Scanner &sc, LineState st)
{
    return PascalLexer(sc, st).run();
}

} // namespace qm::documents::colouring::lexers

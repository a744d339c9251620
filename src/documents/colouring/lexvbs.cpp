// VBScript: ' and Rem comments, "strings" with doubled quotes, &H and &O numbers, #dates#, keywords and
// built-in functions without regard to case. Every line stands alone.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// "&" is also the prefix of hex and octal numbers, which are tested before this set.
constexpr ByteSet kOperators = ByteSet("+-*/\\^&=<>(),.:_");

const WordList &keywords()
{
    // IgnoreCase, so "Dim", "DIM" and "dim" all match.
    static const WordList w(
        "and as byref byval call case class const dim do each else elseif empty end eqv erase error exit explicit "
        "false for function get goto if imp in is let loop me mod new next not nothing null on option or preserve "
        "private property public randomize redim resume select set step stop sub then to true until wend while with "
        "xor default",
        WordList::IgnoreCase);
    return w;
}
const WordList &builtins()
{
    // Only a word missing from keywords() reaches this list, and it is painted Keyword2.
    static const WordList w(
        "abs array asc atn cbool cbyte ccur cdate cdbl chr cint clng cos createobject csng cstr date dateadd datediff "
        "datepart dateserial datevalue day eval exp filter fix formatcurrency formatdatetime formatnumber "
        "formatpercent getobject hex hour inputbox instr instrrev int isarray isdate isempty isnull isnumeric isobject "
        "join lbound lcase left len log ltrim mid minute month monthname msgbox now oct replace rgb right rnd round "
        "rtrim second sgn sin space split sqr strcomp string strreverse tan time timer timeserial timevalue trim "
        "typename ubound ucase vartype weekday weekdayname year wscript err response request server session "
        "application document window vbcrlf vbcr vblf vbnewline vbtab vbnullstring vbokonly vbokcancel vbyesno "
        "vbyesnocancel vbinformation vbcritical vbexclamation vbquestion vbyes vbno vbcancel vbtrue vbfalse",
        WordList::IgnoreCase);
    return w;
}
} // namespace

// Returns st unchanged, so every line is lexed with no state carried over from the line before.
LineState lexVbs(Scanner &sc, LineState st)
{
    sc.fillDefault();
    while (sc.more()) {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
        } else if (c == '\'' || sc.wordAtNoCase(sc.pos, "rem")) {
            sc.paintRest(TC::Comment);
        } else if (c == '"') {
            // A doubled quote stays inside the string. For "a""b" the search finds the quote at 2,
            // sees another at 3, resumes at 4, finds 5 and paints up to 6. An unclosed string is
            // painted to the line end.
            std::size_t i = sc.pos + 1;
            while (true) {
                i = sc.find('"', i);
                if (i + 1 < sc.size() && sc.at(i + 1) == '"') {
                    i += 2;
                    continue;
                }
                break;
            }
            sc.paintTo(i < sc.size() ? i + 1 : i, TC::String);
        } else if (c == '&' && (sc.next() == 'h' || sc.next() == 'H' || sc.next() == 'o' || sc.next() == 'O') &&
                   chars::kHexDigit(sc.next(2))) {
            // Digits after &H or &O are taken from the hex digit set in both cases; a trailing "&"
            // is then included, e.g. &HFF& is one number.
            std::size_t end = sc.skipWhile(chars::kHexDigit, sc.pos + 2);
            if (sc.at(end) == '&' && end < sc.size())
                ++end; // the Long suffix
            sc.paintTo(end, TC::Number);
        } else if (c == '_' && !chars::isWord(sc.next())) {
            sc.paintTo(sc.pos + 1, TC::Operator); // line continuation
        } else if (c == '#' && chars::isDigit(sc.next())) {
            // When the closing "#" is missing, only the "#" is painted, as an Operator, and the
            // rest of the line is lexed as usual.
            const std::size_t close = sc.find('#', sc.pos + 1);
            sc.paintTo(close < sc.size() ? close + 1 : sc.pos + 1, close < sc.size() ? TC::Number : TC::Operator);
        } else if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
            sc.paintTo(scanPlainNumber(sc, sc.pos), TC::Number);
        } else if (chars::isWordStart(c)) {
            const std::size_t end = sc.skipWord(sc.pos);
            const std::string_view w = sc.slice(sc.pos, end);
            sc.paintTo(end, keywords().contains(w) ? TC::Keyword : builtins().contains(w) ? TC::Keyword2 : TC::Identifier);
        } else if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
        } else {
            // Bytes matched by no branch are left Default.
            sc.forward();
        }
    }
    return st;
}

} // namespace qm::documents::colouring::lexers

// CSS: selectors, declarations and values told apart by where they stand (before "{", after it, after
// ":"), at-rules whose blocks hold rules again (@media, @supports …), comments and strings over lines.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (2), place (2), grouping at-rule prelude (1), block depth (4).
enum Mode : LineState { Code, Comment, StrDq, StrSq };
// Where the lexer stands on a line: Selectors before a "{", Declarations inside a block, Value
// after a declaration's ":", AtPrelude after an at-rule keyword. Both Mode and Place fit in two
// bits.
enum Place : LineState { Selectors, Declarations, Value, AtPrelude };
struct State {
    LineState mode = Code, place = Selectors, grouping = 0, depth = 0;
    // Bits 0–1 hold the mode, 2–3 the place, 4 grouping and 5–8 the depth, 9 bits in all. For
    // example, mode Code (0), place Value (2) and depth 3 pack to 2<<2 | 3<<5 = 104, and from(104)
    // gives back 0, 2, 0, 3.
    static State from(LineState s) { return {s & 3, (s >> 2) & 3, (s >> 4) & 1, (s >> 5) & 15}; }
    LineState pack() const { return mode | place << 2 | grouping << 4 | depth << 5; }
};

// Word bytes plus "-", so "--gap", "-webkit-transition" and "font-size" each lex as one run.
constexpr ByteSet kIdent = chars::kWord.with("-");
// The bytes that number() paints as Operator, one at a time, when nothing else has claimed them.
constexpr ByteSet kOperators = ByteSet("{}:;,>+~()[]=*/!^$|.#%&<-");

// Built once on the first call. Matching ignores case, so "COLOR" is a property too.
const WordList &properties()
{
    static const WordList w(
        "align-content align-items align-self all animation animation-delay animation-direction animation-duration "
        "animation-fill-mode animation-iteration-count animation-name animation-play-state animation-timing-function "
        "appearance aspect-ratio backface-visibility background background-attachment background-blend-mode "
        "background-clip background-color background-image background-origin background-position background-repeat "
        "background-size border border-bottom border-bottom-color border-bottom-left-radius "
        "border-bottom-right-radius border-bottom-style border-bottom-width border-collapse border-color "
        "border-image border-left border-left-color border-left-style border-left-width border-radius border-right "
        "border-right-color border-right-style border-right-width border-spacing border-style border-top "
        "border-top-color border-top-left-radius border-top-right-radius border-top-style border-top-width "
        "border-width bottom box-shadow box-sizing caption-side clear clip clip-path color column-count column-gap "
        "column-rule column-width columns content counter-increment counter-reset cursor direction display "
        "empty-cells filter flex flex-basis flex-direction flex-flow flex-grow flex-shrink flex-wrap float font "
        "font-family font-feature-settings font-size font-stretch font-style font-variant font-weight gap grid "
        "grid-area grid-auto-columns grid-auto-flow grid-auto-rows grid-column grid-column-end grid-column-start "
        "grid-gap grid-row grid-row-end grid-row-start grid-template grid-template-areas grid-template-columns "
        "grid-template-rows height hyphens inset isolation justify-content justify-items justify-self left "
        "letter-spacing line-height list-style list-style-image list-style-position list-style-type margin "
        "margin-bottom margin-left margin-right margin-top max-height max-width min-height min-width mix-blend-mode "
        "object-fit object-position opacity order orphans outline outline-color outline-offset outline-style "
        "outline-width overflow overflow-wrap overflow-x overflow-y padding padding-bottom padding-left padding-right "
        "padding-top page-break-after page-break-before page-break-inside perspective place-content place-items "
        "pointer-events position quotes resize right row-gap scroll-behavior src tab-size table-layout text-align "
        "text-decoration text-decoration-color text-decoration-line text-decoration-style text-indent text-overflow "
        "text-shadow text-transform top transform transform-origin transition transition-delay transition-duration "
        "transition-property transition-timing-function unicode-bidi unicode-range user-select vertical-align "
        "visibility white-space widows width will-change word-break word-spacing word-wrap writing-mode z-index zoom "
        "scrollbar-color scrollbar-width accent-color caret-color font-display",
        WordList::IgnoreCase);
    return w;
}

// At-rules whose block holds rules instead of declarations. A "{" after their prelude returns to
// Selectors, so inside @keyframes "from" and "50%" are lexed as selectors.
const WordList &groupingAtRules()
{
    static const WordList w("media supports document -moz-document layer container scope starting-style keyframes "
                            "-webkit-keyframes",
                            WordList::IgnoreCase);
    return w;
}

// A property name without a vendor prefix (-webkit-, -moz-, -ms-, -o-).
std::string_view withoutVendor(std::string_view w)
{
    // Needs one dash followed by a non-dash, so a custom property "--x" comes back whole.
    // "-webkit-transition" finds its second dash at 7 and gives "transition". "-foo" has no second
    // dash and stays as it is.
    if (w.size() > 2 && w[0] == '-' && w[1] != '-') {
        const std::size_t dash = w.find('-', 1);
        if (dash != std::string_view::npos)
            return w.substr(dash + 1);
    }
    return w;
}

class CssLexer {
public:
    CssLexer(Scanner &sc, State st)
        : sc(sc)
        , st(st)
    {
    }

    // A comment or string carried over from the previous line is finished first. If it does not
    // end on this line, the whole line is painted and the state returns still in that mode.
    LineState run()
    {
        // The default code is filled in first, so bytes that step() only skips over (blanks, stray
        // bytes) still carry a code.
        sc.fillDefault();
        if (st.mode == Comment && !comment())
            return st.pack();
        if ((st.mode == StrDq || st.mode == StrSq) && !string(st.mode == StrDq ? '"' : '\'', false))
            return st.pack();
        while (sc.more())
            step();
        return st.pack();
    }

private:
    bool comment()
    {
        const std::size_t end = sc.find("*/", sc.pos);
        if (end >= sc.size()) {
            sc.paintRest(TC::Comment);
            st.mode = Comment;
            return false;
        }
        sc.paintTo(end + 2, TC::Comment);
        st.mode = Code;
        return true;
    }

    // A string from its quote (atQuote) or continued from the line start; a "\" at the line end
    // continues it, any other line end ends it.
    bool string(char quote, bool atQuote)
    {
        bool closed = false;
        // With atQuote the opening quote is skipped. When continued from a previous line, the line
        // itself starts inside the string.
        const std::size_t end = sc.skipQuoted(sc.pos + (atQuote ? 1 : 0), quote, true, &closed);
        sc.paintTo(end, TC::String);
        // Only a backslash as the last byte of the line carries an unclosed string over. Any other
        // unclosed string goes back to Code, so it cannot swallow the following lines.
        if (!closed && sc.size() > 0 && sc.at(sc.size() - 1) == '\\') {
            st.mode = quote == '"' ? StrDq : StrSq;
            return false;
        }
        st.mode = Code;
        return true;
    }

    void ident()
    {
        const std::size_t end = sc.skipWhile(kIdent, sc.pos);
        const std::string_view w = sc.slice(sc.pos, end);
        TC cls = TC::Value;
        // The same word takes its class from the place. "div" before "{" is a Tag. Inside a block,
        // "--main" is a Variable, "-moz-box-sizing" is a Property (via "box-sizing") and "foo" is
        // an Identifier. After ":", words are Values.
        switch (Place(st.place)) {
        case Selectors:
            cls = TC::Tag;
            break;
        case Declarations:
            cls = w.size() > 2 && w[0] == '-' && w[1] == '-' ? TC::Variable
                  : properties().contains(withoutVendor(w))  ? TC::Property
                                                             : TC::Identifier;
            break;
        case Value:
            if (w.size() > 2 && w[0] == '-' && w[1] == '-')
                cls = TC::Variable;
            else if (sc.at(end) == '(' && (w == "url" || w == "URL")) {
                url(end);
                return;
            }
            break;
        case AtPrelude:
            cls = TC::Value;
            break;
        }
        sc.paintTo(end, cls);
    }

    // url(…) with an unquoted address: the address is a string.
    void url(std::size_t open)
    {
        // The name is painted Value and "(" Operator. A quoted address is left for the next step()
        // to lex as a string; an unquoted one is painted String up to the ")".
        sc.paintTo(open, TC::Value);
        sc.paintTo(open + 1, TC::Operator);
        const std::size_t inner = sc.skipSpace(sc.pos);
        if (sc.at(inner) == '"' || sc.at(inner) == '\'')
            return;
        const std::size_t close = sc.find(')', inner);
        sc.paintTo(close, TC::String);
    }

    void step()
    {
        const unsigned char c = sc.ch();
        // Blanks are skipped without painting; they keep the default code from fillDefault.
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        if (c == '/' && sc.next() == '*') {
            sc.paintTo(sc.pos + 2, TC::Comment);
            comment();
            return;
        }
        if (c == '"' || c == '\'') {
            string(char(c), true);
            return;
        }
        // For "@media screen {", grouping becomes 1 and "screen" lexes as a Value, then "{"
        // switches to Selectors. For "@font-face {", grouping is 0, so the "{" opens declarations.
        // For "@import …;", the ";" at depth 0 goes back to Selectors.
        if (c == '@' && kIdent(sc.next())) {
            const std::size_t end = sc.skipWhile(kIdent, sc.pos + 1);
            st.grouping = groupingAtRules().contains(sc.slice(sc.pos + 1, end)) ? 1 : 0;
            st.place = AtPrelude;
            sc.paintTo(end, TC::Keyword);
            return;
        }
        if (c == '{') {
            // Depth saturates at 15 because it has four bits in the packed state.
            st.depth = st.depth < 15 ? st.depth + 1 : 15;
            st.place = (st.place == AtPrelude && st.grouping) ? Selectors : Declarations;
            st.grouping = 0;
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        if (c == '}') {
            st.depth = st.depth > 0 ? st.depth - 1 : 0;
            // After any block closes, what follows is another rule, including inside @media, so
            // the place is always Selectors.
            st.place = Selectors;
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        if (c == ';') {
            // Inside a block a ";" starts the next declaration. At depth 0 it ends an at-rule
            // statement.
            st.place = st.depth > 0 ? Declarations : Selectors;
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // Blanks may stand between "!" and the word, which matches in any case. The paint covers
        // up to the end of "important".
        if (c == '!' && sc.startsWithNoCase(sc.skipSpace(sc.pos + 1), "important")) {
            sc.paintTo(sc.skipSpace(sc.pos + 1) + 9, TC::Keyword);
            return;
        }
        // Declarations, Value and AtPrelude all go to declarationPart. The three differ only in
        // the checks made there.
        if (st.place == Selectors)
            selectorPart(c);
        else
            declarationPart(c);
    }

    void selectorPart(unsigned char c)
    {
        // ".cls" and "#id" are painted Selector up to the end of the name.
        if ((c == '.' || c == '#') && kIdent(sc.next())) {
            sc.paintTo(sc.skipWhile(kIdent, sc.pos + 1), TC::Selector);
            return;
        }
        // Handles one or two colons, so both "a:hover" and "::before" paint their pseudo name as
        // Keyword2.
        if (c == ':') {
            std::size_t i = sc.pos + 1;
            if (sc.at(i) == ':')
                ++i;
            sc.paintTo(sc.skipWhile(kIdent, i), TC::Keyword2);
            return;
        }
        // Only "[" and the attribute name are handled here. The "=", the value and the "]" go
        // through later steps.
        if (c == '[') {
            sc.paintTo(sc.pos + 1, TC::Operator);
            sc.pos = sc.skipSpace(sc.pos);
            sc.paintTo(sc.skipWhile(kIdent, sc.pos), TC::Attribute);
            return;
        }
        // Leading digits are excluded, so "2n" in an nth-child argument goes to number().
        if (kIdent(c) && !chars::isDigit(c)) {
            ident();
            return;
        }
        number(c);
    }

    void declarationPart(unsigned char c)
    {
        // Only the first ":" of a declaration switches to Value. A ":" inside a prelude such as
        // "(min-width: 600px)" ends in number() and is painted as an operator.
        if (c == ':' && st.place == Declarations) {
            st.place = Value;
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // Hex colours such as "#fff" are Numbers only in a value; elsewhere "#" stays an operator.
        if (c == '#' && st.place == Value && chars::kHexDigit(sc.next())) {
            sc.paintTo(sc.skipWhile(chars::kHexDigit, sc.pos + 1), TC::Number);
            return;
        }
        // Accepts "12", ".5", "-3", "+1" and "-.5".
        if (chars::isDigit(c) || ((c == '.' || c == '-' || c == '+') && chars::isDigit(sc.next())) ||
            (c == '-' && sc.next() == '.' && chars::isDigit(sc.next(2)))) {
            number(c);
            return;
        }
        // A lone "-" with no identifier byte after it, as in "a - b", falls through to number()
        // and becomes an operator.
        if (kIdent(c) && (c != '-' || kIdent(sc.next()))) {
            ident();
            return;
        }
        number(c);
    }

    // A number with its unit (12px, 1.5em, 50%), or any other byte as an operator or plain text.
    void number(unsigned char c)
    {
        // Digits and dots come first, then letters and "%" as the unit. "1.5em" is painted whole,
        // and "-.5px" is accepted through the check that the next byte is ".".
        if (chars::isDigit(c) || ((c == '.' || c == '-' || c == '+') && (chars::isDigit(sc.next()) || sc.next() == '.'))) {
            std::size_t i = sc.pos + 1;
            i = sc.skipWhile(chars::kDigit.with("."), i);
            i = sc.skipWhile(chars::kAlpha.with("%"), i);
            sc.paintTo(i, TC::Number);
            return;
        }
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        // A byte that is neither a number nor an operator is stepped over and keeps the default
        // code.
        sc.forward();
    }

    Scanner &sc;
    State st;
};
} // namespace

LineState lexCss(Scanner &sc, LineState st)
{
    // Unpacks the incoming state, lexes the line and returns the packed end state.
    return CssLexer(sc, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

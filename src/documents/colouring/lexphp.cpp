// PHP: variables (also inside double-quoted strings and heredocs), strings and comments over lines,
// heredoc and nowdoc bodies up to their closing identifier. On its own the lexer starts in the page
// text outside "<?php … ?>"; inside "web" it starts in code and hands back at "?>".
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (4), hash of the heredoc's closing identifier (12).
enum Mode : LineState { Outside, Code, Block, BlockDoc, StrDq, StrSq, Backtick, Heredoc, Nowdoc };
// Mode takes the low 4 bits and tag the next 12, so the nine modes fit and a packed state stays
// below 1 << 16; tag only carries meaning in the Heredoc and Nowdoc modes.
struct State {
    LineState mode = Code, tag = 0;
    static State from(LineState s) { return {s & 15, (s >> 4) & 0xFFF}; }
    LineState pack() const { return mode | tag << 4; }
};

// FNV-1a over the identifier's bytes, folded to 12 bits so it fits the state. Only this hash
// survives to later lines, so heredocLine compares hashes, not the identifier text.
LineState tagHash(std::string_view w)
{
    LineState h = 2166136261u;
    for (char c : w) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return (h ^ (h >> 12) ^ (h >> 24)) & 0xFFF;
}

constexpr ByteSet kOperators = ByteSet("+-*/%=<>!&|^~?:;,.()[]{}@\\");

const WordList &keywords()
{
    static const WordList w(
        "abstract and array as break callable case catch class clone const continue declare default do echo else "
        "elseif empty enddeclare endfor endforeach endif endswitch endwhile enum eval exit die extends final finally "
        "fn for foreach function global goto if implements include include_once instanceof insteadof interface isset "
        "list match namespace new or print private protected public readonly require require_once return static "
        "switch throw trait try unset use var while xor yield true false null self parent __class__ __dir__ __file__ "
        "__function__ __line__ __method__ __namespace__ __trait__",
        WordList::IgnoreCase);
    return w;
}
const WordList &types()
{
    static const WordList w("int float bool string void mixed object iterable never", WordList::IgnoreCase);
    return w;
}
const WordList &builtins()
{
    static const WordList w(
        "strlen strpos substr str_replace explode implode trim sprintf printf count array_merge array_keys "
        "array_values in_array array_push array_pop json_encode json_decode htmlspecialchars date time mktime "
        "strtotime preg_match preg_replace file_get_contents file_put_contents fopen fclose fwrite fread header "
        "session_start mysqli_query mysql_query is_array is_string is_numeric intval floatval var_dump print_r define "
        "defined",
        WordList::IgnoreCase);
    return w;
}

class PhpLexer {
public:
    // closeAt, when given, receives where this PHP region ends on the line; embedded makes "?>"
    // stop the lexer instead of switching to page text.
    PhpLexer(Scanner &sc, State st, bool embedded, std::size_t *closeAt)
        : sc(sc)
        , st(st)
        , embedded(embedded)
        , closeAt(closeAt)
    {
    }

    // Resumes any construct carried over from the previous line first; a false return means that
    // construct still covers the whole line, so the state goes back unchanged. Otherwise the loop
    // alternates between page text and code until the line or the embedded region ends.
    LineState run()
    {
        sc.fillDefault();
        // Until a "?>" is found, the region is taken to run to the line end.
        if (closeAt)
            *closeAt = sc.size();
        switch (Mode(st.mode)) {
        case Heredoc:
        case Nowdoc:
            if (!heredocLine())
                return st.pack();
            break;
        case Block:
        case BlockDoc:
            if (!blockComment(st.mode == BlockDoc ? TC::CommentDoc : TC::Comment))
                return st.pack();
            break;
        case StrDq:
        case Backtick:
            if (!interpolated(st.mode == StrDq ? '"' : '`', false))
                return st.pack();
            break;
        case StrSq:
            if (!singleQuoted(false))
                return st.pack();
            break;
        default:
            break;
        }
        while (sc.more() && !done) {
            if (st.mode == Outside)
                outside();
            else
                code();
        }
        // A heredoc announced on this line starts its body on the next one, but only if the line
        // ended in plain code; an unclosed string or comment after "<<<ID" keeps its own mode.
        if (st.mode == Code && pendingTag.mode != Code)
            st = pendingTag;
        return st.pack();
    }

private:
    // Skips page text to the next "<?" and paints the opener: "<?php" in any case is 5 bytes,
    // "<?=" 3, any other "<?" 2. For example, "<?PHP echo" paints "<?PHP" and code starts at the
    // blank. Without an opener, the rest of the line keeps the fill from fillDefault.
    void outside()
    {
        const std::size_t open = sc.find("<?", sc.pos);
        sc.pos = open;
        if (open >= sc.size())
            return;
        std::size_t end = open + 2;
        if (sc.startsWithNoCase(end, "php"))
            end += 3;
        else if (sc.at(end) == '=')
            end += 1;
        sc.paintTo(end, TC::Preprocessor);
        st.mode = Code;
    }

    // "?>" at i ends the code: inside "web" the region closes (blanks of code before it belong to the
    // marker; those ending a line comment stay in the comment).
    void close(std::size_t i, bool afterComment = false)
    {
        if (embedded) {
            std::size_t k = i;
            // Blanks before "?>" are left out of the region so they go with the marker; after a
            // line comment they are already painted as comment, so they stay there.
            while (!afterComment && k > 0 && chars::isSpace(sc.at(k - 1)))
                --k;
            if (closeAt)
                *closeAt = k;
            sc.pos = i;
            done = true;
            return;
        }
        // Standalone: the marker is painted and the mode returns to page text. Any heredoc
        // announced earlier on the line no longer opens a body on the next line.
        sc.pos = i;
        sc.paintTo(i + 2, TC::Preprocessor);
        st.mode = Outside;
        pendingTag = State();
    }

    bool blockComment(TC cls)
    {
        const std::size_t end = sc.find("*/", sc.pos);
        if (end >= sc.size()) {
            sc.paintRest(cls);
            st.mode = cls == TC::CommentDoc ? BlockDoc : Block;
            return false;
        }
        sc.paintTo(end + 2, cls);
        st.mode = Code;
        return true;
    }

    // A "…" or `…` string (or a heredoc line when quote is 0) with its $variables; false when it
    // continues on the next line.
    bool interpolated(char quote, bool atQuote)
    {
        // atQuote skips the opening quote; a continued string or heredoc line starts at sc.pos.
        std::size_t i = sc.pos + (atQuote ? 1 : 0);
        while (i < sc.size()) {
            const unsigned char c = sc.at(i);
            if (c == '\\') {
                // A backslash hides the next byte, so \" does not close the string and \$ does not
                // start a variable.
                i += 2;
            } else if (quote && c == static_cast<unsigned char>(quote)) {
                sc.paintTo(i + 1, TC::String);
                st.mode = Code;
                return true;
            } else if (c == '$' && chars::isWordStart(sc.at(i + 1))) {
                // The string text before "$" is painted first, then the name; paintTo advances
                // sc.pos, which becomes the new scan point. For example, in "a $x b" the text '"a
                // ' is String, "$x" is Variable, and scanning resumes at " b".
                sc.paintTo(i, TC::String);
                sc.paintTo(sc.skipWord(i + 1), TC::Variable);
                i = sc.pos;
            } else {
                ++i;
            }
        }
        sc.paintRest(TC::String);
        // With quote 0 the mode is left alone, so a heredoc line keeps Heredoc.
        if (quote)
            st.mode = quote == '"' ? StrDq : Backtick;
        return false;
    }

    bool singleQuoted(bool atQuote)
    {
        bool closed = false;
        // skipQuoted reports through closed whether the closing quote was found; without it the
        // string continues into the next line as StrSq.
        sc.paintTo(sc.skipQuoted(sc.pos + (atQuote ? 1 : 0), '\'', true, &closed), TC::String);
        st.mode = closed ? Code : StrSq;
        return closed;
    }

    // A line of a heredoc or nowdoc body: the closing identifier (maybe indented) ends it.
    bool heredocLine()
    {
        // The closing identifier may be indented. Only the first word after the blanks is
        // compared, and what follows it, such as ";" in "EOT;", is lexed as code by run's loop.
        const std::size_t first = sc.skipSpace(0);
        const std::size_t end = sc.skipWord(first);
        if (end > first && tagHash(sc.slice(first, end)) == st.tag) {
            sc.paintTo(end, TC::String);
            st = State{Code, 0};
            return true;
        }
        // Nowdoc bodies are plain text. Heredoc bodies show their variables and, with quote 0,
        // never close on a quote.
        if (st.mode == Nowdoc)
            sc.paintRest(TC::String);
        else
            interpolated(0, false);
        return false;
    }

    // "<<<ID", "<<<'ID'" or "<<<\"ID\"" at sc.pos: the body starts on the next line.
    bool heredocStart()
    {
        // sc.pos is at "<<<"; blanks may follow it, and so may one opening quote.
        std::size_t i = sc.skipSpace(sc.pos + 3);
        const unsigned char q = sc.at(i);
        if (q == '\'' || q == '"')
            ++i;
        const std::size_t end = sc.skipWord(i);
        // With no identifier, or one starting with a digit, returning false lets code() treat the
        // "<" as an operator.
        if (end == i || chars::isDigit(sc.at(i)))
            return false;
        std::size_t after = end;
        if (q == '\'' || q == '"') {
            // A quoted identifier needs its matching quote right after it.
            if (sc.at(end) != q)
                return false;
            ++after;
        }
        // Single quotes mean a nowdoc; bare or double-quoted identifiers mean a heredoc. The state
        // waits in pendingTag for run to apply at the line end, since the body starts on the next
        // line.
        pendingTag = State{q == '\'' ? Nowdoc : Heredoc, tagHash(sc.slice(i, end))};
        sc.paintTo(sc.pos + 3, TC::Operator);
        sc.paintTo(after, TC::String);
        return true;
    }

    void code()
    {
        const unsigned char c = sc.ch();
        if (chars::isSpace(c)) {
            sc.pos = sc.skipSpace(sc.pos);
            return;
        }
        if (c == '?' && sc.next() == '>') {
            close(sc.pos);
            return;
        }
        if (c == '#' || (c == '/' && sc.next() == '/')) {
            // A line comment ends at the line end or at "?>".
            const std::size_t q = sc.find("?>", sc.pos);
            sc.paintTo(q, TC::Comment);
            if (q < sc.size())
                close(q, true);
            return;
        }
        if (c == '/' && sc.next() == '*') {
            const bool doc = sc.next(2) == '*' && sc.next(3) != '/';
            sc.paintTo(sc.pos + 2, doc ? TC::CommentDoc : TC::Comment);
            blockComment(doc ? TC::CommentDoc : TC::Comment);
            return;
        }
        // Variable variables such as "$$name" are painted as one variable, every leading "$"
        // included.
        if (c == '$' && (chars::isWordStart(sc.next()) || sc.next() == '$')) {
            std::size_t i = sc.pos + 1;
            while (sc.at(i) == '$')
                ++i;
            sc.paintTo(sc.skipWord(i), TC::Variable);
            return;
        }
        if (chars::isDigit(c) || (c == '.' && chars::isDigit(sc.next()))) {
            sc.paintTo(scanCNumber(sc, sc.pos), TC::Number);
            return;
        }
        if (chars::isWordStart(c)) {
            const std::size_t end = sc.skipWord(sc.pos);
            const std::string_view w = sc.slice(sc.pos, end);
            // Lookups ignore case, and a word in several lists takes the first match: keywords,
            // then types, then built-ins.
            const TC cls = keywords().contains(w) ? TC::Keyword
                           : types().contains(w)  ? TC::Type
                           : builtins().contains(w) ? TC::Keyword2
                                                  : TC::Identifier;
            sc.paintTo(end, cls);
            return;
        }
        if (c == '"' || c == '`') {
            interpolated(char(c), true);
            return;
        }
        if (c == '\'') {
            singleQuoted(true);
            return;
        }
        // Tried before the operators, so "<<<" only falls back to operators when heredocStart
        // refuses it.
        if (c == '<' && sc.startsWith(sc.pos, "<<<") && heredocStart())
            return;
        if (kOperators(c)) {
            sc.paintTo(sc.pos + 1, TC::Operator);
            return;
        }
        sc.forward();
    }

    Scanner &sc;
    State st;
    bool embedded;
    // Out-parameter for the end of the embedded region on this line; may be null.
    std::size_t *closeAt;
    // A heredoc or nowdoc announced on this line, applied by run only when the line ends in Code.
    State pendingTag{Code, 0};
    // Set by close in embedded mode to stop run's loop at "?>".
    bool done = false;
};
} // namespace

// State for the first line of a standalone PHP file: page text before any "<?php".
LineState phpStandaloneStart()
{
    return State{Outside, 0}.pack();
}

// Lexes one line: it decodes st, paints the scanner and returns the packed state for the next
// line.
LineState lexPhp(Scanner &sc, LineState st, bool embedded, std::size_t *closeAt)
{
    return PhpLexer(sc, State::from(st), embedded, closeAt).run();
}

} // namespace qm::documents::colouring::lexers

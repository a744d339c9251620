// Lexing by lines: every scheme turns one line of UTF-8 bytes plus the state at its start into one
// token code per byte and the state at its end. A document keeps one 32-bit end state per line, so an
// edit re-lexes from the changed line until a line ends in the state it ended in before.
//
// LineStateTable holds those states and the walk that decides which lines need lexing; the editor
// (ui/schemelexer) and ColouredText (colouredtext.h) both drive it.
#pragma once

#include "documents/colouring/scheme.h"
#include "documents/colouring/tokenclass.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm::documents::colouring {

// A lexer's state at a line end: its mode and whatever it needs to continue (in "web" also the region
// and the state kept while a PHP block interrupts HTML, a script or a style sheet).
using LineState = std::uint32_t;
// Never produced by a lexer: marks a line whose end state is not known.
inline constexpr LineState kUnknownState = 0xFFFFFFFFu;

// The state at the start of a document.
LineState initialState(SchemeId scheme);

// Lexes one line, given without its line end; out receives length bytes. NUL bytes and broken UTF-8
// are ordinary bytes. Scheme None paints everything Default and keeps the state.
LineState lexLine(SchemeId scheme, const char *text, std::size_t length, LineState start, TokenCode *out,
                  const Palette &palette = Palette::tokenCodes());

// The region a line ending in state st ends in (Base except in "web").
Region stateRegion(SchemeId scheme, LineState st);

// The lines of a byte buffer: each ends at "\n", "\r\n" or a lone "\r" (the editor's rule).
struct LineSpan {
    std::size_t start = 0;
    std::size_t contentEnd = 0; // where the line end begins
    std::size_t end = 0;        // after the line end
};
class LineSplitter {
public:
    LineSplitter(const char *text, std::size_t length)
        : m_s(text)
        , m_n(length)
    {
    }
    // The next line; false once the text is used up (an empty text and a text ending in a line end
    // give a final empty line, as in the editor).
    bool next(LineSpan *line);
    std::size_t position() const { return m_pos; }

private:
    const char *m_s;
    std::size_t m_n;
    std::size_t m_pos = 0;
    std::size_t m_nextCr = 0; // cached position of the next "\r" at or after m_pos (m_n when none)
    bool m_crValid = false;
    bool m_done = false;
};

// The end state of every line of a document, kUnknownState where a line was edited or never lexed.
//
// The invariant the walk relies on: a line whose end state is known and whose previous line's end
// state is known has the styles and end state that lexing it now would give. An edit marks the lines
// it touched unknown; a walk that stops with a line's state changed marks the next line unknown.
class LineStateTable {
public:
    void reset(int lineCount, LineState initial);
    int lineCount() const { return int(m_states.size()); }
    LineState initial() const { return m_initial; }

    // An edit starting in `line` took away linesRemoved line ends and brought linesInserted: the old
    // lines line … line + linesRemoved became the new lines line … line + linesInserted, and the new
    // line line + linesInserted ends as the old line line + linesRemoved did. Call after the document
    // changed; lineCount() follows the document. Every new line the edit touched must be lexed again.
    void noteEdit(int line, int linesRemoved, int linesInserted);
    // The same for an edit that only inserted or only removed text (linesAdded < 0: removed lines).
    void noteEdit(int line, int linesAdded)
    {
        noteEdit(line, linesAdded < 0 ? -linesAdded : 0, linesAdded > 0 ? linesAdded : 0);
    }

    bool known(int line) const { return m_states[std::size_t(line)] != kUnknownState; }
    LineState endState(int line) const { return m_states[std::size_t(line)]; }
    // The state at the start of `line` (the initial state for line 0; kUnknownState if not known).
    LineState startState(int line) const { return line == 0 ? m_initial : m_states[std::size_t(line - 1)]; }
    void setEndState(int line, LineState s) { m_states[std::size_t(line)] = s; }
    void markUnknown(int line);
    // The first line in [from, to] whose state is unknown, or to + 1.
    int firstUnknown(int from, int to) const;
    // The first unknown line of the document (lineCount() when none).
    int firstUnknownLine() const;

    // The walk: brings lines first … last up to date, lexing first in any case (its start state must be
    // known: first == 0 or line first - 1 known) and each further line unless the lines before it
    // settled. lexOne(line, startState) lexes a line, writes its styles and returns its end state;
    // skipTo(line) says the lines before `line` that were not lexed are up to date (so a caller that
    // writes styles in runs can start a new run). Returns the number of lines lexed.
    template <typename LexOne, typename SkipTo>
    int walk(int first, int last, LexOne &&lexOne, SkipTo &&skipTo);

private:
    std::vector<LineState> m_states;
    LineState m_initial = 0;
    mutable int m_firstUnknownHint = 0; // no unknown line before it
};

template <typename LexOne, typename SkipTo>
int LineStateTable::walk(int first, int last, LexOne &&lexOne, SkipTo &&skipTo)
{
    const int count = lineCount();
    if (last >= count)
        last = count - 1;
    int lexed = 0;
    int line = first;
    while (line < count) {
        const LineState old = m_states[std::size_t(line)];
        const LineState now = lexOne(line, startState(line));
        m_states[std::size_t(line)] = now;
        ++lexed;
        if (line >= last) {
            // Lines after this one were lexed from the old state; they are stale unless it held.
            if (old != now && line + 1 < count)
                markUnknown(line + 1);
            break;
        }
        if (old == now) {
            // Settled: every known line after this one is up to date until the next unknown one.
            const int next = firstUnknown(line + 1, last);
            if (next > last)
                break;
            skipTo(next);
            line = next;
            continue;
        }
        ++line;
    }
    if (m_firstUnknownHint >= first && m_firstUnknownHint <= line)
        m_firstUnknownHint = line + 1;
    return lexed;
}

// Read access to a lexed document for the token queries and the bracket matcher.
class LexedLines {
public:
    virtual ~LexedLines() = default;
    virtual SchemeId scheme() const = 0;
    virtual int lineCount() const = 0;
    // The line holding byte position pos (positions past the end give the last line).
    virtual int lineAt(std::size_t pos) const = 0;
    virtual std::size_t lineStart(int line) const = 0;
    // The line's bytes without its line end. The view stays valid until the next call on this object.
    virtual QByteArrayView lineText(int line) const = 0;
    // The state at the start of the line; lexes earlier lines when it must.
    virtual LineState lineStartState(int line) const = 0;
};

// A token: a run of bytes of one line with the same class and region.
struct Token {
    TokenClass cls = TokenClass::Default;
    Region region = Region::Base;
    SchemeId scheme = SchemeId::None; // the scheme whose classes and colours the token takes
    std::size_t start = 0;            // document byte positions, end exclusive
    std::size_t end = 0;
};

// The codes of one line, lexed once and then asked repeatedly (the bracket matcher walks lines).
class LineTokens {
public:
    void lex(SchemeId scheme, QByteArrayView text, LineState start);
    std::size_t size() const { return m_codes.size(); }
    TokenCode code(std::size_t offset) const { return m_codes[offset]; }
    TokenClass classAt(std::size_t offset) const { return codeClass(m_codes[offset]); }
    Region regionAt(std::size_t offset) const { return codeRegion(m_codes[offset]); }
    // The run around offset, in line offsets.
    void runAround(std::size_t offset, std::size_t *from, std::size_t *to) const;
    LineState endState() const { return m_end; }
    const std::vector<TokenCode> &codes() const { return m_codes; }

private:
    std::vector<TokenCode> m_codes;
    LineState m_end = 0;
};

// The token at byte position pos (a position on a line end gives the empty token after the line's
// last byte, of class Default in the region the line ends in).
Token tokenAt(const LexedLines &doc, std::size_t pos);
// The region at byte position pos: Base (HTML) outside every region of "web"; always Base elsewhere.
Region regionAt(const LexedLines &doc, std::size_t pos);

} // namespace qm::documents::colouring

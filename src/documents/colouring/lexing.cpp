/*
 * Routes each scheme to its line lexer, and provides the line splitting, per-line state table and
 * token queries built on re-lexing one line. lexLine hands "web" to its own driver and runs every
 * other scheme through a Scanner and lexerOf. LineSplitter yields line spans, caching the next
 * "\r" between calls. LineStateTable keeps one end state per line plus a hint below which no line
 * is unknown; reset, markUnknown and noteEdit lower the hint and firstUnknownLine advances it.
 * tokenAt lexes the line holding a position from its start state and returns the run of equal
 * codes around it.
 */
#include "documents/colouring/lexing.h"

#include "documents/colouring/lexers.h"

#include <algorithm>
#include <cstring>

namespace qm::documents::colouring {

namespace {
using LexFn = LineState (*)(Scanner &, LineState);

// Adapters that give the markup and PHP lexers the common LexFn signature, standalone, with no
// region reporting.
LineState lexHtmlAlone(Scanner &sc, LineState st) { return lexers::lexMarkup(sc, st, lexers::Markup::Html, nullptr); }
LineState lexXmlAlone(Scanner &sc, LineState st) { return lexers::lexMarkup(sc, st, lexers::Markup::Xml, nullptr); }
LineState lexPhpAlone(Scanner &sc, LineState st) { return lexers::lexPhp(sc, st, false, nullptr); }
// A URL line is painted Url throughout and its state is passed on unchanged.
LineState lexUrlAlone(Scanner &sc, LineState st)
{
    sc.paintRest(TokenClass::Url);
    return st;
}
LineState lexNothing(Scanner &sc, LineState st)
{
    sc.paintRest(TokenClass::Default);
    return st;
}

LexFn lexerOf(SchemeId s)
{
    switch (s) {
    case SchemeId::None: return lexNothing;
    // Never called: lexLine handles Web before it asks lexerOf.
    case SchemeId::Web: return nullptr;
    case SchemeId::Html: return lexHtmlAlone;
    case SchemeId::Asma: return lexers::lexAsm;
    case SchemeId::Bat: return lexers::lexBat;
    case SchemeId::C: return lexers::lexC;
    case SchemeId::Idl: return lexers::lexIdl;
    case SchemeId::Css: return lexers::lexCss;
    case SchemeId::Ini: return lexers::lexIni;
    case SchemeId::Java: return lexers::lexJava;
    case SchemeId::Js: return lexers::lexJs;
    case SchemeId::Pas: return lexers::lexPascal;
    case SchemeId::Perl: return lexers::lexPerl;
    case SchemeId::Php: return lexPhpAlone;
    case SchemeId::Python: return lexers::lexPython;
    case SchemeId::Sql: return lexers::lexSql;
    case SchemeId::Tcl: return lexers::lexTcl;
    case SchemeId::Unix: return lexers::lexShell;
    case SchemeId::Vbs: return lexers::lexVbs;
    case SchemeId::Xml: return lexXmlAlone;
    case SchemeId::Url: return lexUrlAlone;
    }
    // Values outside the listed schemes fall back to painting Default.
    return lexNothing;
}
} // namespace

LineState initialState(SchemeId scheme)
{
    // Only PHP starts a document in a non-zero state.
    return scheme == SchemeId::Php ? lexers::phpStandaloneStart() : 0;
}

LineState lexLine(SchemeId scheme, const char *text, std::size_t length, LineState start, TokenCode *out,
                  const Palette &palette)
{
    if (scheme == SchemeId::Web)
        return lexers::lexWeb(text, length, start, out, palette);
    Scanner sc(text, length, out, palette.byRegion[0]);
    return lexerOf(scheme)(sc, start);
}

// ---- LineSplitter

bool LineSplitter::next(LineSpan *line)
{
    if (m_done)
        return false;
    line->start = m_pos;
    // lf is the next "\n", or m_n when there is none.
    const void *lfp = m_pos < m_n ? std::memchr(m_s + m_pos, '\n', m_n - m_pos) : nullptr;
    const std::size_t lf = lfp ? std::size_t(static_cast<const char *>(lfp) - m_s) : m_n;
    // The "\r" search reruns only once m_pos has passed the cached position. For "a\nb\nc", with
    // no "\r", the first call caches m_n and later calls reuse it.
    if (!m_crValid || m_nextCr < m_pos) {
        const void *crp = m_pos < m_n ? std::memchr(m_s + m_pos, '\r', m_n - m_pos) : nullptr;
        m_nextCr = crp ? std::size_t(static_cast<const char *>(crp) - m_s) : m_n;
        m_crValid = true;
    }
    // A "\r" before the next "\n" ends the line, and "\r\n" is taken as one line end. For
    // "a\r\nb", contentEnd is 1 and end is 3.
    if (m_nextCr < lf) {
        line->contentEnd = m_nextCr;
        line->end = (m_nextCr + 1 < m_n && m_s[m_nextCr + 1] == '\n') ? m_nextCr + 2 : m_nextCr + 1;
    } else if (lf < m_n) {
        line->contentEnd = lf;
        line->end = lf + 1;
    } else {
        // No line end is left. For "a\n", the second call lands here with an empty final line; an
        // empty text gives one empty line.
        line->contentEnd = m_n;
        line->end = m_n;
        m_done = true;
    }
    m_pos = line->end;
    return true;
}

// ---- LineStateTable

void LineStateTable::reset(int lineCount, LineState initial)
{
    m_initial = initial;
    // Every line starts out unknown; a negative count gives an empty table.
    m_states.assign(std::size_t(std::max(lineCount, 0)), kUnknownState);
    m_firstUnknownHint = 0;
}

void LineStateTable::markUnknown(int line)
{
    // Lines out of range are ignored. The hint drops so firstUnknownLine searches from here.
    if (line < 0 || line >= lineCount())
        return;
    m_states[std::size_t(line)] = kUnknownState;
    m_firstUnknownHint = std::min(m_firstUnknownHint, line);
}

void LineStateTable::noteEdit(int line, int linesRemoved, int linesInserted)
{
    if (line < 0)
        line = 0;
    if (line > lineCount())
        line = lineCount();
    linesRemoved = std::clamp(linesRemoved, 0, std::max(lineCount() - line - 1, 0));
    linesInserted = std::max(linesInserted, 0);
    // The states of the removed lines go; the old end state of the edit's last line stays as the
    // end state of the new last line, so the walk can tell when the edit's effect has settled. The
    // lines before it are new, and so unknown.
    if (linesRemoved > 0)
        m_states.erase(m_states.begin() + line, m_states.begin() + line + linesRemoved);
    if (linesInserted > 0)
        m_states.insert(m_states.begin() + line, std::size_t(linesInserted), kUnknownState);
    else if (line < lineCount())
        markUnknown(line);
    m_firstUnknownHint = std::min(m_firstUnknownHint, line);
}

int LineStateTable::firstUnknown(int from, int to) const
{
    // to is clamped to the last line, so the "none" result is at most lineCount().
    to = std::min(to, lineCount() - 1);
    for (int i = std::max(from, 0); i <= to; ++i)
        if (m_states[std::size_t(i)] == kUnknownState)
            return i;
    return to + 1;
}

int LineStateTable::firstUnknownLine() const
{
    // Starts from the cached hint and stores the result back (the hint is mutable), so repeated
    // calls skip the known prefix.
    const auto it = std::find(m_states.begin() + std::min<std::size_t>(std::size_t(m_firstUnknownHint), m_states.size()),
                              m_states.end(), kUnknownState);
    m_firstUnknownHint = int(it - m_states.begin());
    return m_firstUnknownHint;
}

// ---- LineTokens and the queries

void LineTokens::lex(SchemeId scheme, QByteArrayView text, LineState start)
{
    // One code per byte is sized before lexLine writes into the buffer.
    m_codes.resize(std::size_t(text.size()));
    m_end = lexLine(scheme, text.data(), std::size_t(text.size()), start, m_codes.data());
}

void LineTokens::runAround(std::size_t offset, std::size_t *from, std::size_t *to) const
{
    const TokenCode c = m_codes[offset];
    std::size_t a = offset, b = offset + 1;
    // Codes combine class and region, so a run stops where either changes. For the codes A A B B B
    // A, offset 3 gives from 2 and to 5.
    while (a > 0 && m_codes[a - 1] == c)
        --a;
    while (b < m_codes.size() && m_codes[b] == c)
        ++b;
    *from = a;
    *to = b;
}

Region stateRegion(SchemeId scheme, LineState st)
{
    return scheme == SchemeId::Web ? lexers::webStateRegion(st) : Region::Base;
}

Token tokenAt(const LexedLines &doc, std::size_t pos)
{
    const SchemeId scheme = doc.scheme();
    const int line = doc.lineAt(pos);
    const LineState start = doc.lineStartState(line);
    const std::size_t lineStart = doc.lineStart(line);
    const QByteArrayView text = doc.lineText(line);
    LineTokens t;
    // The line is re-lexed on every query; lineStartState may lex earlier lines to supply the
    // start.
    t.lex(scheme, text, start);
    const std::size_t off = pos > lineStart ? pos - lineStart : 0;
    Token tok;
    // A position on the line end gives an empty Default token in the region the line ends in.
    if (off >= t.size()) {
        tok.region = stateRegion(scheme, t.endState());
        tok.start = tok.end = pos;
    } else {
        std::size_t a = 0, b = 0;
        t.runAround(off, &a, &b);
        tok.cls = t.classAt(off);
        tok.region = t.regionAt(off);
        tok.start = lineStart + a;
        tok.end = lineStart + b;
    }
    // The token's scheme follows its region, such as a script inside "web".
    tok.scheme = regionScheme(scheme, tok.region);
    return tok;
}

Region regionAt(const LexedLines &doc, std::size_t pos)
{
    // Costs a full tokenAt: the line is lexed for every call.
    return tokenAt(doc, pos).region;
}

} // namespace qm::documents::colouring

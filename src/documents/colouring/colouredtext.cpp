#include "documents/colouring/colouredtext.h"

#include <algorithm>

namespace qm::documents::colouring {

ColouredText::ColouredText(SchemeId scheme, const QByteArray &utf8)
    : m_scheme(scheme)
{
    setText(utf8);
}

void ColouredText::setScheme(SchemeId scheme)
{
    m_scheme = scheme;
    m_states.reset(lineCount(), initialState(scheme));
}

void ColouredText::setText(const QByteArray &utf8)
{
    m_text = utf8;
    m_codes = QByteArray(utf8.size(), '\0');
    indexLines();
    m_states.reset(lineCount(), initialState(m_scheme));
}

void ColouredText::indexLines()
{
    m_lines.clear();
    LineSplitter split(m_text.constData(), std::size_t(m_text.size()));
    LineSpan span;
    while (split.next(&span))
        m_lines.push_back(span);
}

void ColouredText::replace(std::size_t pos, std::size_t removed, const QByteArray &inserted)
{
    const std::size_t size = std::size_t(m_text.size());
    pos = std::min(pos, size);
    removed = std::min(removed, size - pos);
    // A "\r" just before the edit may pair with a "\n" the edit brings or takes away, so the edit
    // touches the line that "\r" ends as well.
    int line = lineAt(pos);
    if (line > 0 && pos == lineStart(line) && m_text[qsizetype(pos) - 1] == '\r')
        --line;
    // The text after the edit splits into the same lines before and after it, from the line holding
    // its first byte on; everything from `line` up to that line is touched, however many line ends
    // the edit took away and brought.
    const int oldLast = lineAt(pos + removed);
    m_text.replace(qsizetype(pos), qsizetype(removed), inserted);
    m_codes.replace(qsizetype(pos), qsizetype(removed), QByteArray(inserted.size(), '\0'));
    indexLines();
    const int newLast = lineAt(pos + std::size_t(inserted.size()));
    m_states.noteEdit(line, oldLast - line, newLast - line);
}

int ColouredText::lineAt(std::size_t pos) const
{
    // The last line starting at or before pos.
    const auto it = std::upper_bound(m_lines.begin(), m_lines.end(), pos,
                                     [](std::size_t p, const LineSpan &l) { return p < l.start; });
    return it == m_lines.begin() ? 0 : int(it - m_lines.begin()) - 1;
}

QByteArrayView ColouredText::lineText(int line) const
{
    const LineSpan &l = m_lines[std::size_t(line)];
    return QByteArrayView(m_text.constData() + l.start, qsizetype(l.contentEnd - l.start));
}

LineState ColouredText::lineStartState(int line) const
{
    if (line > 0)
        bringUpTo(line - 1);
    return m_states.startState(line);
}

LineState ColouredText::endState(int line)
{
    bringUpTo(line);
    return m_states.endState(line);
}

const QByteArray &ColouredText::codes(int last)
{
    bringUpTo(last < 0 ? lineCount() - 1 : last);
    return m_codes;
}

void ColouredText::bringUpTo(int last) const
{
    const int first = m_states.firstUnknownLine();
    if (first > last || first >= lineCount())
        return;
    const Palette &pal = Palette::tokenCodes();
    m_linesLexed += m_states.walk(
        first, last,
        [&](int line, LineState start) {
            const LineSpan &l = m_lines[std::size_t(line)];
            TokenCode *out = reinterpret_cast<TokenCode *>(m_codes.data());
            const LineState end = lexLine(m_scheme, m_text.constData() + l.start, l.contentEnd - l.start, start,
                                          out + l.start, pal);
            std::fill(out + l.contentEnd, out + l.end, tokenCode(stateRegion(m_scheme, end), TokenClass::Default));
            return end;
        },
        [](int) {});
}

} // namespace qm::documents::colouring

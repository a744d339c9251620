/*
 * Splits a UTF-8 text once into line starts and line-end positions, then answers queries by binary
 * search over the starts. Both vectors are filled together in the constructor, so an index names
 * the same line in each.
 */
#include "authoring/textlines.h"

#include "documents/colouring/lexing.h"

#include <algorithm>

namespace qm::authoring {

ByteLines::ByteLines(QByteArray utf8)
    : m_text(std::move(utf8))
{
    documents::colouring::LineSplitter split(m_text.constData(), std::size_t(m_text.size()));
    documents::colouring::LineSpan span;
    while (split.next(&span)) {
        m_starts.push_back(span.start);
        m_contentEnds.push_back(span.contentEnd);
    }
}

TextPoint ByteLines::pointAt(std::size_t pos) const
{
    pos = std::min(pos, std::size_t(m_text.size()));
    const auto it = std::upper_bound(m_starts.begin(), m_starts.end(), pos);
    const int line = it == m_starts.begin() ? 0 : int(it - m_starts.begin()) - 1;
    const std::size_t column = std::min(pos, m_contentEnds[std::size_t(line)]) - m_starts[std::size_t(line)];
    return {line, int(column)};
}

std::size_t ByteLines::positionOf(TextPoint p) const
{
    // A line outside the range is clamped to the nearest line, a negative column becomes 0, and a
    // column past the content stops at the line end.
    const std::size_t line = std::size_t(std::clamp(p.line, 0, lineCount() - 1));
    return std::min(m_starts[line] + std::size_t(std::max(p.column, 0)), m_contentEnds[line]);
}

QByteArrayView ByteLines::lineText(int line) const
{
    const std::size_t l = std::size_t(line);
    return QByteArrayView(m_text.constData() + m_starts[l], qsizetype(m_contentEnds[l] - m_starts[l]));
}

} // namespace qm::authoring

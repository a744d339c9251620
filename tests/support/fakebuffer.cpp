/*
 * Keeps a QString with an anchor and a caret as offsets into it. The selection is the span between
 * them, in either order, and every setter clamps offsets to 0..size. Replacing the selection
 * leaves both offsets at the end of the inserted text.
 */
#include "support/fakebuffer.h"

#include <algorithm>

namespace qm::test {

FakeBuffer::FakeBuffer(QString text, qsizetype caret, documents::LineEnd lineEnd)
    : m_text(std::move(text)), m_lineEnd(lineEnd)
{
    // A negative caret goes to the end of the text. Anchor and caret start equal, so nothing is
    // selected.
    m_caret = m_anchor = caret < 0 ? m_text.size() : std::min(caret, m_text.size());
}

void FakeBuffer::select(qsizetype start, qsizetype length)
{
    m_anchor = std::clamp<qsizetype>(start, 0, m_text.size());
    m_caret = std::clamp<qsizetype>(start + length, 0, m_text.size());
}

void FakeBuffer::select(const QString &part)
{
    select(m_text.indexOf(part), part.size());
}

QString FakeBuffer::selectedText() const
{
    const qsizetype from = std::min(m_anchor, m_caret);
    // The anchor may lie after the caret when the selection was made backwards.
    return m_text.mid(from, std::max(m_anchor, m_caret) - from);
}

void FakeBuffer::replaceSelection(const QString &text)
{
    const qsizetype from = std::min(m_anchor, m_caret);
    m_text.replace(from, std::max(m_anchor, m_caret) - from, text);
    // For example, "abcd" with "bc" selected and replaced by "X" gives "aXd" with the caret at 2.
    m_caret = m_anchor = from + text.size();
}

void FakeBuffer::setCaretOffset(qsizetype offset)
{
    m_caret = m_anchor = std::clamp<qsizetype>(offset, 0, m_text.size());
}

} // namespace qm::test

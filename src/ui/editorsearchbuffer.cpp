#include "ui/editorsearchbuffer.h"

#include "search/textoffsets.h"
#include "ui/editorview.h"

#include <algorithm>

namespace qm::ui {

namespace {

long send(EditorView &e, unsigned int message, unsigned long w = 0, long l = 0)
{
    return long(e.SendScintilla(message, w, l));
}

} // namespace

EditorSearchBuffer::EditorSearchBuffer(EditorView &editor) : m_editor(editor) {}

QByteArrayView EditorSearchBuffer::bytes() const
{
    // The editor's own contiguous copy of its text: no copy is made.
    const long length = send(m_editor, QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(m_editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

QString EditorSearchBuffer::text() const
{
    if (!m_text) {
        const QByteArrayView b = bytes();
        m_text = QString::fromUtf8(b.data(), b.size());
    }
    return *m_text;
}

void EditorSearchBuffer::readSelection() const
{
    if (m_selStart >= 0)
        return;
    const qsizetype start = send(m_editor, QsciScintillaBase::SCI_GETSELECTIONSTART);
    const qsizetype end = send(m_editor, QsciScintillaBase::SCI_GETSELECTIONEND);
    search::Utf16Walker walker(bytes());
    m_selStart = walker.index(start);
    m_selEnd = walker.index(end);
}

qsizetype EditorSearchBuffer::selectionStart() const
{
    readSelection();
    return m_selStart;
}

qsizetype EditorSearchBuffer::selectionEnd() const
{
    readSelection();
    return m_selEnd;
}

void EditorSearchBuffer::select(qsizetype anchor, qsizetype caret)
{
    search::Utf16Walker walker(bytes());
    const qsizetype low = walker.byteOffset(std::min(anchor, caret));
    const qsizetype high = walker.byteOffset(std::max(anchor, caret));
    const bool forward = caret >= anchor;
    // Setting the selection scrolls the caret into view.
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(forward ? low : high),
                           long(forward ? high : low));
    m_selStart = std::min(anchor, caret);
    m_selEnd = std::max(anchor, caret);
}

QString EditorSearchBuffer::wordAtCaret() const
{
    const long caret = send(m_editor, QsciScintillaBase::SCI_GETCURRENTPOS);
    const long from = send(m_editor, QsciScintillaBase::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1);
    const long to = send(m_editor, QsciScintillaBase::SCI_WORDENDPOSITION, static_cast<unsigned long>(caret), 1);
    const QByteArrayView b = bytes();
    return to > from ? QString::fromUtf8(b.data() + from, to - from) : QString();
}

std::vector<qsizetype> EditorSearchBuffer::markedPositions() const
{
    std::vector<std::pair<qsizetype, int>> marks; // byte offset of the line, digit
    for (int d = 0; d <= 9; ++d) {
        const int line = m_editor.bookmarkLine(d);
        if (line >= 0)
            marks.emplace_back(send(m_editor, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)), d);
    }
    std::sort(marks.begin(), marks.end());
    search::Utf16Walker walker(bytes());
    std::vector<qsizetype> positions;
    m_markDigits.clear();
    for (const auto &[offset, digit] : marks) {
        positions.push_back(walker.index(offset));
        m_markDigits.push_back(digit);
    }
    return positions;
}

void EditorSearchBuffer::replace(qsizetype from, qsizetype to, const QString &text,
                                 const std::vector<qsizetype> &marks)
{
    qsizetype fromByte = 0, toByte = 0;
    {
        search::Utf16Walker walker(bytes());
        fromByte = walker.byteOffset(from);
        toByte = walker.byteOffset(to);
    }
    const QByteArray utf8 = text.toUtf8();
    m_editor.beginUndoAction();
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(fromByte), long(toByte));
    m_editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
                           utf8.constData());
    m_editor.endUndoAction();
    m_text.reset();
    m_selStart = m_selEnd = -1;

    // Lines taken out of the text take their bookmarks along to the first line of the change: each
    // one goes back to the line its text is on now. marks come in the order markedPositions() gave.
    std::vector<std::pair<qsizetype, int>> placed;
    for (std::size_t i = 0; i < marks.size() && i < m_markDigits.size(); ++i)
        placed.emplace_back(marks[i], m_markDigits[i]);
    std::sort(placed.begin(), placed.end());
    search::Utf16Walker walker(bytes());
    for (const auto &[position, digit] : placed) {
        const long line = send(m_editor, QsciScintillaBase::SCI_LINEFROMPOSITION,
                               static_cast<unsigned long>(walker.byteOffset(position)));
        m_editor.placeBookmark(digit, int(line));
    }
}

} // namespace qm::ui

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

EditorSearchBuffer::EditorSearchBuffer(EditorView &editor, QString *textStore)
    : m_editor(editor)
    , m_store(textStore ? textStore : &m_ownStore)
{
}

QByteArrayView EditorSearchBuffer::bytes() const
{
    // The editor's own contiguous copy of its text: no copy is made.
    const long length = send(m_editor, QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(m_editor.SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, length);
}

QString EditorSearchBuffer::text() const
{
    if (!m_textRead) {
        search::utf16FromUtf8(bytes(), *m_store);
        m_textRead = true;
    }
    return *m_store;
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

void EditorSearchBuffer::apply(const search::TextChanges &changes)
{
    // Byte offsets of every change and of every piece of new text, each found in one pass.
    std::vector<std::pair<qsizetype, qsizetype>> stretches;
    stretches.reserve(changes.changes.size());
    {
        search::Utf16Walker walker(bytes());
        for (const search::TextChanges::Change &c : changes.changes) {
            const qsizetype from = walker.byteOffset(c.from);
            stretches.emplace_back(from, walker.byteOffset(c.to));
        }
    }
    const QByteArray texts = changes.texts.toUtf8();
    search::Utf16Walker pieces(texts);

    // Each change as the editor's own replacement, all in one undo step: the unchanged text stays in
    // place (no copy of it goes into the undo data), and bookmarks move with their lines as they do
    // when typing.
    m_editor.beginUndoAction();
    qsizetype shift = 0;
    for (std::size_t i = 0; i < changes.changes.size(); ++i) {
        const search::TextChanges::Change &c = changes.changes[i];
        const qsizetype textFrom = pieces.byteOffset(c.textStart);
        const qsizetype textTo = pieces.byteOffset(c.textStart + c.textLength);
        const auto [from, to] = stretches[i];
        m_editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(from + shift),
                               long(to + shift));
        m_editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(textTo - textFrom),
                               texts.constData() + textFrom);
        shift += (textTo - textFrom) - (to - from);
    }
    m_editor.endUndoAction();
    m_textRead = false;
    m_selStart = m_selEnd = -1;
}

} // namespace qm::ui

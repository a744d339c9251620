#include "ui/editorbuffer.h"

#include "ui/editormacros.h"
#include "ui/editorview.h"

namespace qm::ui {

EditorBuffer::EditorBuffer(EditorView &editor) : m_editor(editor)
{
    m_editor.beginUndoAction();
}

EditorBuffer::~EditorBuffer()
{
    m_editor.endUndoAction();
}

QString EditorBuffer::selectedText() const
{
    return m_editor.selectedText();
}

bool EditorBuffer::hasSelection() const
{
    return m_editor.hasSelectedText();
}

void EditorBuffer::replaceSelection(const QString &text)
{
    // Replacing an empty selection inserts at the caret; either way the caret ends after the text.
    const QByteArray bytes = text.toUtf8();
    // A macro replays it as the text typed over the selection.
    const MacroStep step(m_editor, {macros::MacroEvent::typed(text)});
    m_editor.SendScintilla(QsciScintillaBase::SCI_TARGETFROMSELECTION);
    m_editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()),
                          bytes.constData());
    const long end = m_editor.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
    m_editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(end));
}

qsizetype EditorBuffer::caretOffset() const
{
    return m_editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
}

void EditorBuffer::setCaretOffset(qsizetype offset)
{
    m_editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(offset));
}

documents::LineEnd EditorBuffer::lineEnd() const
{
    return m_editor.format().lineEnd;
}

} // namespace qm::ui

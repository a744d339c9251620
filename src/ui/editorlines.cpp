/*
 * Serves the editor's text line by line by asking the component on every call: the line count, a
 * line's bytes without its line end, and conversions between byte positions and points made of a
 * line and a byte column. Only a reference to the editor is held, so an instance must not outlive
 * the editor. The views that lineText returns point into the component's buffer, so they should be
 * read before the text changes.
 */
#include "ui/editorlines.h"

#include <Qsci/qsciscintilla.h>

namespace qm::ui {

namespace {
// A shorthand for SendScintilla on a const editor, with both parameters defaulting to zero.
long send(const QsciScintilla &e, unsigned int msg, unsigned long w = 0, long l = 0)
{
    return e.SendScintilla(msg, w, l);
}
} // namespace

int EditorLines::lineCount() const
{
    return int(send(m_editor, QsciScintillaBase::SCI_GETLINECOUNT));
}

QByteArrayView EditorLines::lineText(int line) const
{
    const long start = send(m_editor, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The line end position comes before the line's end-of-line characters, so the view never
    // contains them.
    const long end = send(m_editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    // An empty line, or a line number the component does not know, gives an empty view.
    if (start < 0 || end <= start)
        return {};
    const char *p = reinterpret_cast<const char *>(
        send(m_editor, QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QByteArrayView(p, qsizetype(end - start));
}

authoring::TextPoint EditorLines::caret() const
{
    return pointAt(send(m_editor, QsciScintillaBase::SCI_GETCURRENTPOS));
}

authoring::TextPoint EditorLines::pointAt(long pos) const
{
    const long line = send(m_editor, QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    const long start = send(m_editor, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The column counts bytes from the line start, not characters: position 25 on a line that
    // starts at 20 gives column 5.
    return {int(line), int(pos - start)};
}

long EditorLines::positionOf(authoring::TextPoint p) const
{
    // The column is added as it is, with no clamping to the length of the line.
    return send(m_editor, QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(p.line)) + p.column;
}

} // namespace qm::ui

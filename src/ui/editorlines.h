// The editor's text as authoring::TextLines, for the parsers that read only near the caret (the tag
// context parser in the status refresh and in completion). Reads the editor's own buffer; copies
// nothing but the bytes asked for.
#pragma once

#include "authoring/textlines.h"

class QsciScintilla;

namespace qm::ui {

class EditorLines : public authoring::TextLines {
public:
    explicit EditorLines(const QsciScintilla &editor)
        : m_editor(editor)
    {
    }
    int lineCount() const override;
    QByteArrayView lineText(int line) const override;

    // The caret (line and byte column) and the conversions between points and byte positions.
    authoring::TextPoint caret() const;
    authoring::TextPoint pointAt(long pos) const;
    long positionOf(authoring::TextPoint p) const;

private:
    const QsciScintilla &m_editor;
};

} // namespace qm::ui

// The editor as an authoring::TextBuffer, for the tag commands and dialogs. Positions are the editor's
// UTF-8 byte positions. Every edit made through one EditorBuffer is a single undo step: the undo
// group opens when it is made and closes when it is destroyed.
#pragma once

#include "authoring/textbuffer.h"

namespace qm::ui {

class EditorView;

class EditorBuffer : public authoring::TextBuffer {
public:
    explicit EditorBuffer(EditorView &editor);
    ~EditorBuffer() override;
    EditorBuffer(const EditorBuffer &) = delete;
    EditorBuffer &operator=(const EditorBuffer &) = delete;

    QString selectedText() const override;
    bool hasSelection() const override;
    void replaceSelection(const QString &text) override;
    qsizetype caretOffset() const override;
    void setCaretOffset(qsizetype offset) override;
    qsizetype positionLength(const QString &text) const override { return text.toUtf8().size(); }
    documents::LineEnd lineEnd() const override;

private:
    EditorView &m_editor;
};

} // namespace qm::ui

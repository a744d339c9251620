// An in-memory TextBuffer: a QString, a selection and a caret, with a chosen line-end style.
#pragma once

#include "authoring/textbuffer.h"

namespace qm::test {

class FakeBuffer : public authoring::TextBuffer {
public:
    // The text with the caret at caret and nothing selected.
    explicit FakeBuffer(QString text = QString(), qsizetype caret = -1,
                        documents::LineEnd lineEnd = documents::LineEnd::CrLf);

    // Selects length characters from start; the caret ends at the selection's end.
    void select(qsizetype start, qsizetype length);
    // Selects the first occurrence of part.
    void select(const QString &part);
    const QString &text() const { return m_text; }
    void setLineEnd(documents::LineEnd lineEnd) { m_lineEnd = lineEnd; }

    QString selectedText() const override;
    bool hasSelection() const override { return m_anchor != m_caret; }
    void replaceSelection(const QString &text) override;
    qsizetype caretOffset() const override { return m_caret; }
    void setCaretOffset(qsizetype offset) override;
    documents::LineEnd lineEnd() const override { return m_lineEnd; }

private:
    QString m_text;
    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
    documents::LineEnd m_lineEnd;
};

} // namespace qm::test

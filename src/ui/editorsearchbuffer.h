// The editor as search and replace see it (search::SearchBuffer): its UTF-8 text read as UTF-16 once
// per operation, positions converted by counting, and a set of changes made as one undo step.
#pragma once

#include "search/searchbuffer.h"

#include <QByteArrayView>

namespace qm::ui {

class EditorView;

// Made for one search operation: the text is read when first asked for and kept until a change.
class EditorSearchBuffer : public search::SearchBuffer {
public:
    // textStore: where the UTF-16 text is put, kept by the caller from one operation to the next so
    // that its memory is used again (nullptr: a string of the buffer's own).
    explicit EditorSearchBuffer(EditorView &editor, QString *textStore = nullptr);

    QString text() const override;
    qsizetype selectionStart() const override;
    qsizetype selectionEnd() const override;
    void select(qsizetype anchor, qsizetype caret) override;
    QString wordAtCaret() const override;
    void apply(const search::TextChanges &changes) override;

private:
    QByteArrayView bytes() const;
    void readSelection() const;

    EditorView &m_editor;
    QString m_ownStore;
    QString *m_store;
    mutable bool m_textRead = false;
    mutable qsizetype m_selStart = -1; // UTF-16 indexes, -1 until read
    mutable qsizetype m_selEnd = -1;
};

} // namespace qm::ui

// The editor as the tag commands and dialogs see it: a selection, replacing it, and the caret. The
// editor view implements it over the real document; the tests use an in-memory buffer. Core only.
#pragma once

#include "documents/documentfile.h"

#include <QString>

namespace qm::authoring {

class TextBuffer {
public:
    virtual ~TextBuffer() = default;

    // The selected text; empty when nothing is selected.
    virtual QString selectedText() const = 0;
    virtual bool hasSelection() const = 0;
    // Replaces the selection with text, or inserts it at the caret when nothing is selected. The
    // caret ends right after the inserted text, with nothing selected. The text goes in as given.
    virtual void replaceSelection(const QString &text) = 0;
    // The caret as a position in the document. Positions are in the buffer's own units (UTF-16 code
    // units for a QString, bytes for an editor holding UTF-8); positionLength says how many units a
    // text takes there.
    virtual qsizetype caretOffset() const = 0;
    virtual void setCaretOffset(qsizetype offset) = 0;
    virtual qsizetype positionLength(const QString &text) const { return text.size(); }
    // The document's line-end style: line breaks in inserted text are written in it.
    virtual documents::LineEnd lineEnd() const = 0;
};

} // namespace qm::authoring

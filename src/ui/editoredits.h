// Core text edits (documents::TextEdit, byte positions in the editor's UTF-8) applied to an editor as
// one undo step, and the editor's selections as byte ranges. Only the part of each edit that changes
// the text is replaced, so a tool that rewrites the whole document keeps the bookmarks, colouring and
// undo data of the lines it leaves as they were.
#pragma once

#include "documents/texttools.h"

#include <QByteArray>
#include <QList>

namespace qm::ui {

class EditorView;

struct ByteSpan {
    qsizetype from = 0;
    qsizetype to = 0;
};

// The selections in document order, one per line of a column selection; empty when nothing is selected.
QList<ByteSpan> selectionSpans(EditorView &editor);
// The main selection as one range in normal selection mode (from its start to its end), empty at the
// caret when nothing is selected.
ByteSpan mainSelection(EditorView &editor);
QByteArray textOf(EditorView &editor, ByteSpan span);

enum class CaretAfterEdits {
    AfterText,   // right after the text of the last edit in the document, nothing selected
    Unchanged,   // where it was, as a byte position of the text after the edits
};

// Applies edits that do not overlap, their positions taken in the text before any of them, as one undo
// step. False, changing nothing, when the editor is read-only.
bool applyEdits(EditorView &editor, QList<documents::TextEdit> edits, CaretAfterEdits caret = CaretAfterEdits::AfterText);

} // namespace qm::ui

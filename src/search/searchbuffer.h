// The editor as search and replace see it: the whole text, the selection, the word at the caret, and
// replacing one stretch of text at once. Positions are indexes into text() (UTF-16 code units, line
// breaks counted). The editor view implements it over its document; tests keep a text in memory.
// Core only.
#pragma once

#include <QString>
#include <vector>

namespace qm::search {

class SearchBuffer {
public:
    virtual ~SearchBuffer() = default;

    // The whole text.
    virtual QString text() const = 0;
    virtual qsizetype selectionStart() const = 0;
    // Equal to selectionStart() when nothing is selected.
    virtual qsizetype selectionEnd() const = 0;
    bool hasSelection() const { return selectionEnd() > selectionStart(); }
    // Selects from anchor to caret; the caret ends at caret. Equal values leave nothing selected.
    virtual void select(qsizetype anchor, qsizetype caret) = 0;
    // The word the caret is in or touches; empty when there is none.
    virtual QString wordAtCaret() const = 0;

    // Places the buffer keeps with the text (where its bookmarks are), in an order of its own. A
    // replacement carries them along: see replace.
    virtual std::vector<qsizetype> markedPositions() const { return {}; }
    // Replaces [from, to) with text as one step (one undo step in an editor, which is handed the text
    // once). marks are markedPositions() as they are after the replacement, in the same order. The
    // selection afterwards is the caller's business.
    virtual void replace(qsizetype from, qsizetype to, const QString &text, const std::vector<qsizetype> &marks) = 0;
};

} // namespace qm::search

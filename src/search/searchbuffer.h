// The editor as search and replace see it: the whole text, the selection, the word at the caret, and
// changing the text. Positions are indexes into text() (UTF-16 code units, line breaks counted). The
// editor view implements it over its document; tests keep a text in memory.
// Core only.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace qm::search {

// Changes to a text, made together as one step: stretches [from, to) of the old text, in ascending
// order and not overlapping, each replaced by its piece of `texts`.
struct TextChanges {
    struct Change {
        qsizetype from = 0;
        qsizetype to = 0;
        qsizetype textStart = 0; // the new text: texts.mid(textStart, textLength)
        qsizetype textLength = 0;
    };
    std::vector<Change> changes;
    QString texts;

    QStringView textOf(const Change &c) const { return QStringView(texts).mid(c.textStart, c.textLength); }
    // Where a place in the old text is in the new one: a place inside a changed stretch goes to the
    // start of its new text; any other keeps its place in the text around it.
    qsizetype map(qsizetype position) const;
};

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

    // Makes the changes as one step (one undo step in an editor, which is handed them in one call and
    // keeps the unchanged text, and its bookmarks, where they are). The selection afterwards is the
    // caller's business.
    virtual void apply(const TextChanges &changes) = 0;
};

} // namespace qm::search

// The text editor of a document: QScintilla holding the document's UTF-8 bytes (NUL bytes included),
// the document's text format, the editor settings, bookmarks 0-9, smart tabs, block indent and
// dropped files.
//
// Changes are announced only before they happen (SCN_MODIFIED with SC_MOD_BEFOREINSERT and
// SC_MOD_BEFOREDELETE): announcing them afterwards makes QScintilla count every character in front of
// each change. So QsciScintilla's textChanged and linesChanged are never emitted; a listener notes
// the change's position and reads the result when it next needs it.
#pragma once

#include "documents/documentfile.h"
#include "documents/editorsettings.h"
#include "macros/macro.h"

#include <Qsci/qsciscintilla.h>
#include <QList>
#include <utility>
#include <vector>

namespace qm::documents::colouring {
class ColourSchemes;
}

namespace qm::ui {

class SchemeLexer;

class EditorView : public QsciScintilla {
    Q_OBJECT
public:
    enum class SelectionMode { Normal, Column, Line };

    explicit EditorView(QWidget *parent = nullptr);

    // The document's text as the bytes the editor holds; setting it clears undo and the modified flag.
    void setDocumentBytes(const QByteArray &utf8);
    QByteArray documentBytes() const;
    // The same in pieces, for documents::streamDocument: the sink replaces the text as it arrives,
    // without undo data or change notifications; finishLoad then clears undo and the modified flag
    // and puts the caret at the start. Call finishLoad after every streamed load, failed ones too.
    documents::TextSink textSink();
    void finishLoad();
    // The format the document is saved in; its line-end style is used for new lines.
    const documents::TextFormat &format() const { return m_format; }
    void setFormat(const documents::TextFormat &format);
    // The same as a step of the current undo action (a conversion of the text to another encoding):
    // undo and redo bring the format back together with the text. Emits formatChanged.
    void setFormatAsEdit(const documents::TextFormat &format);

    void applySettings(const documents::EditorSettings &s);
    void setWordWrap(bool on);
    void setLineNumbersVisible(bool on);
    void setGutterVisible(bool on);
    void setSpecialCharsVisible(bool on);
    void setSmartTab(bool on) { m_smartTab = on; }
    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const { return m_selectionMode; }
    void blockIndent();
    void blockUnindent();
    // Scrolls so that the caret's line is the top line.
    void scrollCaretToTop();

    // The font of the text (the settings' text font once applied).
    QFont textFont() const { return m_textFont.family().isEmpty() ? font() : m_textFont; }

    // Colouring by a scheme name ("web", "css" …); an empty name colours nothing.
    void setScheme(const QString &scheme, const documents::colouring::ColourSchemes &colours);
    // The lexer colouring the text (nullptr until a scheme was first set); it answers token queries.
    SchemeLexer *schemeLexer() const { return m_lexer; }
    // Matching-bracket highlight: drawn black on sky blue until the caret moves.
    void setBracketHighlight(bool on);

    // Bookmark d (0-9) on the caret's line (a second set on the same line removes it).
    void setBookmark(int digit);
    void setBookmarkOnLine(int digit, int line);
    bool gotoBookmark(int digit);
    bool hasBookmark(int digit) const;
    // The line of bookmark d, or -1 when it is not set.
    int bookmarkLine(int digit) const;

    // Macro recording (see ui/editormacros.h). Commands of our own, and the program's insertions, are
    // reported as the events that replay them; between beginMacroStep and endMacroStep the component's
    // own notifications of what is sent are held back. Steps nest; only the outermost reports.
    void beginMacroStep(const std::vector<macros::MacroEvent> &events);
    void endMacroStep();
    bool inMacroStep() const { return m_macroStepDepth > 0; }
    // Set while a recorder listens: caret and selection are then reported after mouse clicks.
    void setMacroRecording(bool on) { m_macroRecording = on; }
    // A text is being loaded in pieces (between the sink's begin and finishLoad): not an edit.
    bool isLoading() const { return m_eventMaskBeforeLoad >= 0; }

signals:
    void filesDropped(const QStringList &paths);
    // setFormatAsEdit, or undo or redo of it, changed the format.
    void formatChanged();
    // Text is about to be inserted or deleted (typing, pasting, undo, a tool's edit); the text has
    // the change when control is back in the event loop. Loading a document is not an edit.
    void textEditing();
    // An event reported by beginMacroStep.
    void macroStepReported(const qm::macros::MacroEvent &event);

protected:
    // Without grouped undo each key press (or composed input) starts an undo step of its own; with it
    // the editor merges a run of typing into one step.
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // Selections made with the mouse take the selection mode's shape (column or lines) as they are made.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    // A click or drag is reported to a macro recorder as the caret and selection it left.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Closes the current undo step: the next edit is never merged into the one before it.
    void endUndoStep();
    void updateMargins();
    void updateLineNumberTexts();
    bool smartTab();
    static int digitOf(const QKeyEvent *event);
    void highlightBrackets();
    // In line selection mode, widens a non-empty selection to whole lines; called after every key
    // and mouse event that may have changed the selection.
    bool shapeSelection(); // true when it changed the selection
    // Reports the caret, and the selection's anchor, as the events that make them.
    void reportSelection();
    // Applies a per-line change to every line of the selection (the caret's line without one), as one undo step.
    void forSelectedLines(void (QsciScintilla::*change)(int));

    documents::TextFormat m_format;
    // The format before and after each setFormatAsEdit; the undo action's token is the index + 1.
    std::vector<std::pair<documents::TextFormat, documents::TextFormat>> m_formatSteps;
    long m_eventMaskBeforeLoad = -1; // while a text is loaded in pieces
    int m_marginLines = 0;            // the line count the number margin was sized for
    bool m_marginCheckQueued = false;
    bool m_lineNumbers = true;
    bool m_gutter = true;
    bool m_smartTab = true;
    bool m_groupUndo = false;
    bool m_fromZero = false;
    bool m_leadingZeros = false;
    bool m_brackets = false;
    SchemeLexer *m_lexer = nullptr;
    QFont m_textFont;
    SelectionMode m_selectionMode = SelectionMode::Normal;
    int m_macroStepDepth = 0;
    bool m_macroRecording = false;
};

} // namespace qm::ui

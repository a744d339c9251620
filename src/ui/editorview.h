// The text editor control: QScintilla with the operations the program calls on a document's editor.
#pragma once

#include <Qsci/qsciscintilla.h>

namespace qm::ui {

class EditorView : public QsciScintilla {
    Q_OBJECT
public:
    enum class SelectionMode { Normal, Column, Line };

    explicit EditorView(QWidget *parent = nullptr);

    void setWordWrap(bool on);
    void setLineNumbersVisible(bool on);
    void setGutterVisible(bool on);
    void setSpecialCharsVisible(bool on);
    void setSmartTab(bool on);
    void setSelectionMode(SelectionMode mode);
    SelectionMode selectionMode() const { return m_selectionMode; }
    void blockIndent();
    void blockUnindent();
    // Scrolls so that the caret's line is the top line.
    void scrollCaretToTop();

private:
    void updateMarginWidth();

    bool m_lineNumbers = true;
    bool m_gutter = true;
    SelectionMode m_selectionMode = SelectionMode::Normal;
};

} // namespace qm::ui

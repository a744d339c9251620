#include "ui/editorview.h"

namespace qm::ui {

EditorView::EditorView(QWidget *parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows);
    setMarginType(0, NumberMargin);
    setMarginType(1, SymbolMargin);
    updateMarginWidth();
    connect(this, &QsciScintilla::linesChanged, this, &EditorView::updateMarginWidth);
}

void EditorView::updateMarginWidth()
{
    const bool numbers = m_gutter && m_lineNumbers;
    setMarginWidth(0, numbers ? QStringLiteral("0%1").arg(lines()) : QString());
    if (!numbers)
        setMarginWidth(0, 0);
    setMarginWidth(1, m_gutter ? 12 : 0);
}

void EditorView::setWordWrap(bool on)
{
    setWrapMode(on ? WrapWord : WrapNone);
}

void EditorView::setLineNumbersVisible(bool on)
{
    m_lineNumbers = on;
    updateMarginWidth();
}

void EditorView::setGutterVisible(bool on)
{
    m_gutter = on;
    updateMarginWidth();
}

void EditorView::setSpecialCharsVisible(bool on)
{
    setWhitespaceVisibility(on ? WsVisible : WsInvisible);
    setEolVisibility(on);
}

void EditorView::setSmartTab(bool on)
{
    // Smart tab: Tab at the start of a line indents to the next indentation column.
    setTabIndents(on);
    setBackspaceUnindents(on);
}

void EditorView::setSelectionMode(SelectionMode mode)
{
    m_selectionMode = mode;
    switch (mode) {
    case SelectionMode::Normal:
        SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_STREAM);
        break;
    case SelectionMode::Column:
        SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_RECTANGLE);
        break;
    case SelectionMode::Line:
        SendScintilla(SCI_SETSELECTIONMODE, SC_SEL_LINES);
        break;
    }
}

void EditorView::blockIndent()
{
    SendScintilla(SCI_TAB);
}

void EditorView::blockUnindent()
{
    SendScintilla(SCI_BACKTAB);
}

void EditorView::scrollCaretToTop()
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const bool wrapped = wrapMode() != WrapNone;
    if (wrapped)
        setWrapMode(WrapNone);
    setFirstVisibleLine(line);
    if (wrapped)
        setWrapMode(WrapWord);
}

} // namespace qm::ui

// What assistive technology sees of the text editor: its text, caret and selection, with character
// offsets found from the line the position is on (the editor keeps a per-line count of UTF-16 units
// while this interface lives), so a caret move or an edit costs the same anywhere in a large document.
// It stands in for the editor component's own interface, which counts every character from the start
// of the text at each caret move.
#pragma once

#include <QAccessibleWidget>

class QsciScintilla;

namespace qm::ui {

class EditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EditorAccessible(QsciScintilla *editor);
    ~EditorAccessible() override;

    // Makes every editor of the program use this interface; called by the editor before its first use.
    static void install();

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    // Character offsets (UTF-16 units, as QString counts them) and byte positions of the editor.
    int offsetOf(long position) const;
    long positionOf(int offset) const;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QsciScintilla *editor() const;
    long send(unsigned int msg, unsigned long w = 0, long l = 0) const;
    QString bytes(long from, long to) const;
    // The byte range of the line, word or character holding `position`; false where there is none.
    bool unitAt(long position, QAccessible::TextBoundaryType type, long *from, long *to) const;
    void caretMaybeMoved();
    void textChanging(int position, int modificationType, const char *text, int length);

    QMetaObject::Connection m_updates;
    QMetaObject::Connection m_changes;
    long m_caret = -1; // the caret position last announced
};

} // namespace qm::ui

/*
 * Gives assistive tools a Qt text interface over the QScintilla editor, translating between the
 * editor's UTF-8 byte positions and the UTF-16 offsets Qt expects. install registers a factory
 * once, and Qt then builds an EditorAccessible for each widget whose class name is
 * qm::ui::EditorView. Each interface asks the editor for a per-line UTF-16 index and finds an
 * offset from the index at the line's start plus the code units counted within that line. Two
 * connections to the editor's notifications report caret moves, insertions and removals while
 * accessibility is active, and the destructor drops them. Character, word and line queries go
 * through unitAt; sentences, paragraphs and the whole text are left to Qt's defaults.
 */
#include "ui/editoraccessible.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QFontMetrics>

namespace qm::ui {

namespace {
// The index kind that is allocated in the constructor and that every offset lookup below names;
// lookups of this kind rely on that allocation.
constexpr long kUtf16 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;

// Qt passes the class name from the object's meta-object; returning nullptr for any other class
// lets other factories or Qt's defaults answer. The static cast treats an EditorView as a
// QsciScintilla.
QAccessibleInterface *editorFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("qm::ui::EditorView") && object && object->isWidgetType())
        return new EditorAccessible(static_cast<QsciScintilla *>(object));
    return nullptr;
}
} // namespace

void EditorAccessible::install()
{
    // A function-local static is initialized only once, so repeated calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(editorFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

EditorAccessible::EditorAccessible(QsciScintilla *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
    // Without this request the editor keeps no UTF-16 line index, and offsetOf and positionOf
    // would have nothing to read.
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
    // The editor is the context object, so the connections end with it; the handles are kept so
    // the destructor can cut them if the interface goes first.
    m_updates = QObject::connect(editor, &QsciScintillaBase::SCN_UPDATEUI, editor, [this] { caretMaybeMoved(); });
    m_changes = QObject::connect(editor, &QsciScintillaBase::SCN_MODIFIED, editor,
                                 [this](int position, int type, const char *text, int length) {
                                     textChanging(position, type, text, length);
                                 });
}

EditorAccessible::~EditorAccessible()
{
    // Interfaces go when their editor is destroyed, its editing part already gone: the per-line
    // counts are not released here but go with the editor.
    QObject::disconnect(m_updates);
    QObject::disconnect(m_changes);
}

QsciScintilla *EditorAccessible::editor() const
{
    return static_cast<QsciScintilla *>(object());
}

// Returns 0 when editor() gives no editor, so every query below gets zeros rather than calling
// through a null pointer.
long EditorAccessible::send(unsigned int msg, unsigned long w, long l) const
{
    QsciScintilla *e = editor();
    return e ? e->SendScintilla(msg, w, l) : 0;
}

void *EditorAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString EditorAccessible::text(QAccessible::Text t) const
{
    // The whole text is offered through the text interface, in the pieces asked for.
    if (t == QAccessible::Value)
        return QString();
    return QAccessibleWidget::text(t);
}

int EditorAccessible::offsetOf(long position) const
{
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    return int(send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16) +
               send(QsciScintillaBase::SCI_COUNTCODEUNITS, static_cast<unsigned long>(start), position));
}

// Finds the line holding the offset, subtracts that line's starting index and walks the remaining
// code units from the line start: offset 35 on the line above gives rest 5, and walking five units
// from byte 40 lands on byte 46. A result of zero or below is read as past the end.
long EditorAccessible::positionOf(int offset) const
{
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    if (offset <= 0)
        return 0;
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset), kUtf16);
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long rest = offset - send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line), kUtf16);
    if (rest <= 0)
        return start;
    const long pos = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(start), rest);
    return pos > 0 ? pos : length; // past the end: the end
}

// Reads the range in place rather than copying the whole document, and decodes it as UTF-8; an
// empty or reversed range gives an empty string.
QString EditorAccessible::bytes(long from, long to) const
{
    if (to <= from)
        return QString();
    const auto *p = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    return p ? QString::fromUtf8(p, to - from) : QString();
}

// Only selection 0 exists; an empty selection leaves both offsets at 0 and counts as none.
void EditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || send(QsciScintillaBase::SCI_GETSELECTIONEMPTY))
        return;
    *startOffset = offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
    *endOffset = offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONEND));
}

int EditorAccessible::selectionCount() const
{
    return send(QsciScintillaBase::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void EditorAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex)
{
    // Collapses the selection onto the caret, leaving the caret where it was.
    if (selectionIndex == 0)
        send(QsciScintillaBase::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(send(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        send(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(positionOf(startOffset)), positionOf(endOffset));
}

int EditorAccessible::cursorPosition() const
{
    return offsetOf(send(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void EditorAccessible::setCursorPosition(int position)
{
    send(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(positionOf(position)));
}

QString EditorAccessible::text(int startOffset, int endOffset) const
{
    return bytes(positionOf(startOffset), positionOf(endOffset));
}

// Positions outside 0..length are rejected; length itself is allowed because a word or an empty
// last line can end there.
bool EditorAccessible::unitAt(long position, QAccessible::TextBoundaryType type, long *from, long *to) const
{
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    if (position < 0 || position > length)
        return false;
    switch (type) {
    case QAccessible::CharBoundary:
        // The end of the text holds no character, so a character unit cannot start there.
        if (position >= length)
            return false;
        *from = position;
        *to = send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
        return true;
    case QAccessible::WordBoundary:
        *from = send(QsciScintillaBase::SCI_WORDSTARTPOSITION, static_cast<unsigned long>(position), 1);
        *to = send(QsciScintillaBase::SCI_WORDENDPOSITION, static_cast<unsigned long>(position), 1);
        // Word bounds count word characters only, so a position outside any word yields an empty
        // range and false.
        return *to > *from;
    case QAccessible::LineBoundary: {
        const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
        *from = send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        // A line's range includes its line end; the last line, having no next line, runs to the
        // end of the text.
        const long next = line + 1 < send(QsciScintillaBase::SCI_GETLINECOUNT)
                              ? send(QsciScintillaBase::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1))
                              : length;
        *to = next;
        return *to > *from;
    }
    default:
        return false;
    }
}

namespace {

// Sentences, paragraphs and the whole text are rare requests: Qt's default answers them (it reads
// the whole text, but only when an assistive tool asks).
bool leftToQt(QAccessible::TextBoundaryType boundaryType)
{
    return boundaryType == QAccessible::SentenceBoundary || boundaryType == QAccessible::ParagraphBoundary
           || boundaryType == QAccessible::NoBoundary;
}

} // namespace

// Offsets stay -1 when no unit is found at the offset.
QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                       int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    if (leftToQt(boundaryType))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    if (!unitAt(positionOf(offset), boundaryType, &from, &to))
        return QString();
    *startOffset = offsetOf(from);
    *endOffset = offsetOf(to);
    return bytes(from, to);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                           int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    if (leftToQt(boundaryType))
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    // When the offset lies inside a unit, the search steps back from that unit's start, so the
    // unit containing the offset itself is never returned.
    const long at = positionOf(offset);
    long start = at;
    if (unitAt(at, boundaryType, &from, &to))
        start = from;
    if (start <= 0)
        return QString();
    if (!unitAt(send(QsciScintillaBase::SCI_POSITIONBEFORE, static_cast<unsigned long>(start)), boundaryType, &from, &to))
        return QString();
    *startOffset = offsetOf(from);
    *endOffset = offsetOf(to);
    return bytes(from, to);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                          int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long from = 0, to = 0;
    if (leftToQt(boundaryType))
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    const long at = positionOf(offset);
    // Outside any unit the search starts one character on; inside one, it starts where that unit
    // ends.
    long end = send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(at));
    if (unitAt(at, boundaryType, &from, &to))
        end = to;
    // Nothing follows the end of the text, so the result is empty there.
    if (end >= send(QsciScintillaBase::SCI_GETLENGTH) || !unitAt(end, boundaryType, &from, &to))
        return QString();
    *startOffset = offsetOf(from);
    *endOffset = offsetOf(to);
    return bytes(from, to);
}

int EditorAccessible::characterCount() const
{
    return offsetOf(send(QsciScintillaBase::SCI_GETLENGTH));
}

// Scintilla gives coordinates relative to the viewport; they are mapped to screen coordinates, as
// Qt expects.
QRect EditorAccessible::characterRect(int offset) const
{
    QsciScintilla *e = editor();
    if (!e)
        return QRect();
    const long position = positionOf(offset);
    const int x = int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position));
    const int y = int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position));
    const int height = int(send(QsciScintillaBase::SCI_TEXTHEIGHT,
                                static_cast<unsigned long>(send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                                static_cast<unsigned long>(position)))));
    const long next = send(QsciScintillaBase::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
    // Width is the distance to the next character's x; at the end of the text there is no next
    // character and the width falls back to 1.
    const int width = next > position ? int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, next)) - x : 1;
    QRect rect(x, y, qMax(width, 1), height);
    rect.moveTo(e->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

// The point comes in screen coordinates; a point not close to any text gives -1.
int EditorAccessible::offsetAtPoint(const QPoint &point) const
{
    QsciScintilla *e = editor();
    if (!e)
        return -1;
    const QPoint p = e->viewport()->mapFromGlobal(point);
    const long position = send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(p.x()), p.y());
    return position >= 0 ? offsetOf(position) : -1;
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // SCI_SCROLLRANGE takes the secondary position first and the primary second, so the start of
    // the range wins when both cannot be shown.
    send(QsciScintillaBase::SCI_SCROLLRANGE, static_cast<unsigned long>(positionOf(endIndex)), positionOf(startIndex));
}

// No text attributes are offered; the range covers just the offset asked for.
QString EditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

// SCN_UPDATEUI also fires for scrolling and restyling, so an event goes out only when the caret
// actually moved. While no assistive tool is active nothing is tracked, so the first update
// afterwards announces the caret.
void EditorAccessible::caretMaybeMoved()
{
    if (!QAccessible::isActive())
        return;
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (caret == m_caret)
        return;
    m_caret = caret;
    QAccessibleTextCursorEvent event(editor(), offsetOf(caret));
    QAccessible::updateAccessibility(&event);
}

void EditorAccessible::textChanging(int position, int modificationType, const char *text, int length)
{
    // The editor announces edits before they happen; the offset of their start is the same after.
    if (!QAccessible::isActive() || length <= 0)
        return;
    const int offset = offsetOf(position);
    // The inserted text comes with the notification; removed text is read from the document, which
    // still holds it before the deletion.
    if ((modificationType & QsciScintillaBase::SC_MOD_BEFOREINSERT) && text) {
        QAccessibleTextInsertEvent event(editor(), offset, QString::fromUtf8(text, length));
        QAccessible::updateAccessibility(&event);
    } else if (modificationType & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
        QAccessibleTextRemoveEvent event(editor(), offset, bytes(position, position + length));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace qm::ui

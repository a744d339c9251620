#include "ui/editorview.h"

#include "ui/colors.h"
#include "ui/editoraccessible.h"
#include "ui/editormacros.h"
#include "ui/schemelexer.h"
#include "documents/colouring/bracketmatch.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace qm::ui {

namespace {
constexpr int kNumberMargin = 0;
constexpr int kBookmarkMargin = 1;
constexpr int kFirstBookmarkMarker = 10; // markers 10..19 are bookmarks 0..9

// The free room a loaded text gets in the editor's buffers: a sixteenth of the text, at least 64 KiB.
constexpr qint64 kTypingRoom(qint64 textBytes)
{
    return textBytes / 16 + 65536;
}

QStringList localFiles(const QMimeData *mime)
{
    QStringList files;
    if (mime && mime->hasUrls())
        for (const QUrl &u : mime->urls())
            if (u.isLocalFile() && QFileInfo(u.toLocalFile()).isFile())
                files << u.toLocalFile();
    return files;
}
} // namespace

EditorView::EditorView(QWidget *parent)
    : QsciScintilla(parent)
{
    // Assistive technology reads the editor through an interface that finds character offsets from
    // the caret's line, not by counting the text from its start at every caret move.
    EditorAccessible::install();
    setUtf8(true);
    setFormat(m_format);
    // Fixed behaviour: tabs stay tabs, the caret keeps its column through short lines.
    setIndentationsUseTabs(true);
    SendScintilla(SCI_SETCARETSTICKY, SC_CARETSTICKY_ON);
    setMarginType(kNumberMargin, NumberMargin);
    setMarginType(kBookmarkMargin, SymbolMargin);
    setMarginSensitivity(kBookmarkMargin, false);
    int mask = 0;
    for (int d = 0; d < 10; ++d) {
        markerDefine(char('0' + d), kFirstBookmarkMarker + d);
        mask |= 1 << (kFirstBookmarkMarker + d);
    }
    setMarginMarkerMask(kBookmarkMargin, mask);
    // Edits are announced only before they happen. QScintilla's accessibility support counts every
    // character in front of an edit each time an edit is announced as done, which made a keystroke
    // near the end of a large document cost time in proportion to the document. Listeners (the
    // colouring, the margin width) take the line count after the edit when they next look.
    // The editor's own undo actions (a format given with setFormatAsEdit) are announced too.
    SendScintilla(SCI_SETMODEVENTMASK, long(SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER));
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, [this](int, int type, const char *, int, int, int, int, int, int token) {
        if (type & SC_MOD_CONTAINER) {
            if (token > 0 && std::size_t(token) <= m_formatSteps.size() && (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO))) {
                const auto &[before, after] = m_formatSteps[std::size_t(token) - 1];
                setFormat(type & SC_PERFORMED_UNDO ? before : after);
                emit formatChanged();
            }
            return;
        }
        if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
            emit textEditing();
        if (m_marginCheckQueued)
            return;
        m_marginCheckQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_marginCheckQueued = false;
                if (lines() != m_marginLines)
                    updateMargins();
            },
            Qt::QueuedConnection);
    });
    updateMargins();
    connect(this, &QsciScintilla::SCN_UPDATEUI, this, [this] {
        if (m_fromZero || m_leadingZeros)
            updateLineNumberTexts();
    });
    connect(this, &QsciScintilla::cursorPositionChanged, this, &EditorView::highlightBrackets);
    // The bracket highlight: black on sky blue ("clSkyBlue").
    SendScintilla(SCI_STYLESETFORE, STYLE_BRACELIGHT, 0L);
    SendScintilla(SCI_STYLESETBACK, STYLE_BRACELIGHT, long(0xF0CAA6));
}

void EditorView::setDocumentBytes(const QByteArray &utf8)
{
    const documents::TextSink sink = textSink();
    sink.begin(utf8.size());
    sink.append(utf8.constData(), utf8.size());
    finishLoad();
}

documents::TextSink EditorView::textSink()
{
    return {
        [this](qint64 expectedBytes) {
            // No undo data and no per-change notifications while the text goes in, into a buffer
            // sized for it at once. Starting over keeps the mask saved by the first begin.
            SendScintilla(SCI_SETUNDOCOLLECTION, 0L);
            if (m_eventMaskBeforeLoad < 0)
                m_eventMaskBeforeLoad = SendScintilla(SCI_GETMODEVENTMASK);
            SendScintilla(SCI_SETMODEVENTMASK, 0L);
            SendScintilla(SCI_CLEARALL);
            // With room for typing: a buffer sized to the text exactly is copied whole (text and
            // colouring bytes both) at the first keystroke, a pause that grows with the document.
            SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(expectedBytes + kTypingRoom(expectedBytes)));
        },
        [this](const char *utf8, qsizetype size) {
            SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(size), utf8);
        },
    };
}

void EditorView::finishLoad()
{
    if (m_eventMaskBeforeLoad >= 0)
        SendScintilla(SCI_SETMODEVENTMASK, m_eventMaskBeforeLoad);
    m_eventMaskBeforeLoad = -1;
    SendScintilla(SCI_SETUNDOCOLLECTION, 1L);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    m_formatSteps.clear();
    SendScintilla(SCI_SETSAVEPOINT);
    // The lexer heard nothing of the load: its line states start afresh, styled as shown.
    if (m_lexer)
        m_lexer->restyleAll();
    if (lines() != m_marginLines)
        updateMargins();
    // Caret and view to the start without asking for the caret to be made visible: that would lay
    // out the first line at once, which for a line of millions of characters takes seconds.
    SendScintilla(SCI_SETEMPTYSELECTION, 0L);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0L);
    SendScintilla(SCI_SETXOFFSET, 0L);
}

QByteArray EditorView::documentBytes() const
{
    auto *self = const_cast<EditorView *>(this);
    const long length = self->SendScintilla(SCI_GETLENGTH);
    const auto *text = reinterpret_cast<const char *>(self->SendScintilla(SCI_GETCHARACTERPOINTER));
    return QByteArray(text, length);
}

void EditorView::setFormat(const documents::TextFormat &format)
{
    m_format = format;
    switch (format.lineEnd) {
    case documents::LineEnd::CrLf: setEolMode(EolWindows); break;
    case documents::LineEnd::Lf: setEolMode(EolUnix); break;
    case documents::LineEnd::Cr: setEolMode(EolMac); break;
    }
}

void EditorView::setFormatAsEdit(const documents::TextFormat &format)
{
    if (format == m_format)
        return;
    m_formatSteps.emplace_back(m_format, format);
    SendScintilla(SCI_ADDUNDOACTION, long(m_formatSteps.size()), 0L);
    setFormat(format);
    emit formatChanged();
}

void EditorView::applySettings(const documents::EditorSettings &s)
{
    setWordWrap(s.wordWrap);
    m_fromZero = s.linesFromZero;
    m_leadingZeros = s.leadingZeros;
    m_lineNumbers = s.lineNumbers;
    m_gutter = s.gutter;
    setMarginsFont(toQFont(s.gutterFont));
    setMarginsForegroundColor(toQColor(s.gutterFont.color));
    // A gradient gutter is drawn in its start colour: the editor paints margins in one colour.
    setMarginsBackgroundColor(toQColor(s.gutterGradient ? s.gradientStart : s.gutterColor));
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(toQColor(s.activeLine));
    m_smartTab = s.smartTab;
    m_groupUndo = s.groupUndo;
    m_brackets = s.bracketHighlight;
    if (s.tabWidth > 0)
        setTabWidth(s.tabWidth);
    setSpecialCharsVisible(s.specialChars);
    setEdgeMode(EdgeLine);
    setEdgeColumn(s.edgeColumn);
    setEdgeColor(toQColor(s.edgeColor));
    setPaper(toQColor(s.editorColor));
    const QFont font = toQFont(s.textFont);
    m_textFont = font;
    if (m_lexer)
        m_lexer->setBaseFont(font);
    setFont(font);
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZE, STYLE_DEFAULT, long(font.pointSize()));
    setColor(toQColor(s.textFont.color));
    updateMargins();
}

void EditorView::updateMargins()
{
    const bool numbers = m_gutter && m_lineNumbers;
    m_marginLines = lines();
    setMarginType(kNumberMargin, (m_fromZero || m_leadingZeros) ? TextMarginRightJustified : NumberMargin);
    if (numbers) {
        const int digits = int(QString::number(lines()).size());
        setMarginWidth(kNumberMargin, QString(digits + 1, QLatin1Char('9')));
        if (m_fromZero || m_leadingZeros)
            updateLineNumberTexts();
    } else {
        setMarginWidth(kNumberMargin, 0);
    }
    setMarginWidth(kBookmarkMargin, m_gutter ? 14 : 0);
}

void EditorView::updateLineNumberTexts()
{
    // Only the lines on screen get their number text; others get it when they scroll into view.
    const int first = firstVisibleLine();
    const int last = qMin(lines() - 1, first + int(SendScintilla(SCI_LINESONSCREEN)) + 1);
    const int width = int(QString::number(lines()).size());
    for (int line = first; line <= last; ++line) {
        const int n = m_fromZero ? line : line + 1;
        setMarginText(line, m_leadingZeros ? QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')) : QString::number(n),
                      STYLE_LINENUMBER);
    }
}

void EditorView::setScheme(const QString &scheme, const documents::colouring::ColourSchemes &colours)
{
    // The editor keeps one lexer for its whole life ("no colouring" is a scheme too): handing a lexer
    // to an editor that holds a large text makes it colour the whole text at once.
    if (!m_lexer) {
        m_lexer = new SchemeLexer(this);
        m_lexer->setColourSchemes(colours);
        m_lexer->setBaseFont(m_textFont.family().isEmpty() ? font() : m_textFont);
        m_lexer->setScheme(scheme);
        setLexer(m_lexer);
    } else if (m_lexer->schemeName() != scheme) {
        m_lexer->setScheme(scheme);
        m_lexer->restyleAll();
    }
    // Setting a lexer resets the styles; the highlight style is ours.
    SendScintilla(SCI_STYLESETFORE, STYLE_BRACELIGHT, 0L);
    SendScintilla(SCI_STYLESETBACK, STYLE_BRACELIGHT, long(0xF0CAA6));
    highlightBrackets();
}

void EditorView::setBracketHighlight(bool on)
{
    m_brackets = on;
    highlightBrackets();
}

void EditorView::highlightBrackets()
{
    if (!m_brackets || !m_lexer || m_lexer->scheme() == documents::colouring::SchemeId::None) {
        SendScintilla(SCI_BRACEHIGHLIGHT, -1L, -1L);
        return;
    }
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const auto pair = documents::colouring::findBracketPair(*m_lexer, std::size_t(caret));
    if (pair)
        SendScintilla(SCI_BRACEHIGHLIGHT, long(pair->bracket), long(pair->match));
    else
        SendScintilla(SCI_BRACEHIGHLIGHT, -1L, -1L);
}

void EditorView::setWordWrap(bool on)
{
    setWrapMode(on ? WrapWord : WrapNone);
}

void EditorView::setLineNumbersVisible(bool on)
{
    m_lineNumbers = on;
    updateMargins();
}

void EditorView::setGutterVisible(bool on)
{
    m_gutter = on;
    updateMargins();
}

void EditorView::setSpecialCharsVisible(bool on)
{
    setWhitespaceVisibility(on ? WsVisible : WsInvisible);
    setEolVisibility(on);
}

void EditorView::setSelectionMode(SelectionMode mode)
{
    // Kept here and applied to the selections the user makes next (see keyPressEvent and the mouse
    // events); the component's selection-mode message is not used, since it also makes plain caret
    // keys extend the selection.
    m_selectionMode = mode;
}

bool EditorView::shapeSelection()
{
    // Whole lines: from the start of the first line to the start of the line after the last. (The
    // editor component's own line mode also makes plain caret keys extend the selection, as if Shift
    // were held, so the shape is given here after the event that made the selection.)
    if (m_selectionMode != SelectionMode::Line || SendScintilla(SCI_GETSELECTIONEMPTY))
        return false;
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long from = qMin(anchor, caret), to = qMax(anchor, caret);
    const long firstLine = SendScintilla(SCI_LINEFROMPOSITION, from);
    long lastLine = SendScintilla(SCI_LINEFROMPOSITION, to);
    if (lastLine > firstLine && to == SendScintilla(SCI_POSITIONFROMLINE, lastLine))
        --lastLine; // a selection ending at a line's start does not take that line
    const long start = SendScintilla(SCI_POSITIONFROMLINE, firstLine);
    const long end = lastLine + 1 < SendScintilla(SCI_GETLINECOUNT) ? SendScintilla(SCI_POSITIONFROMLINE, lastLine + 1)
                                                                    : SendScintilla(SCI_GETLENGTH);
    if (from == start && to == end)
        return false;
    if (caret >= anchor)
        SendScintilla(SCI_SETSEL, start, end);
    else
        SendScintilla(SCI_SETSEL, end, start);
    return true;
}

void EditorView::reportSelection()
{
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (anchor == caret)
        beginMacroStep({positionEvent(*this, macros::code::GoToPosition, caret)});
    else
        beginMacroStep({positionEvent(*this, macros::code::GoToPosition, anchor),
                        positionEvent(*this, macros::code::SelectToPosition, caret)});
    endMacroStep();
}

void EditorView::beginMacroStep(const std::vector<macros::MacroEvent> &events)
{
    if (m_macroStepDepth++ == 0)
        for (const macros::MacroEvent &e : events)
            emit macroStepReported(e);
}

void EditorView::endMacroStep()
{
    if (m_macroStepDepth > 0)
        --m_macroStepDepth;
}

void EditorView::forSelectedLines(void (QsciScintilla::*change)(int))
{
    int lineFrom, indexFrom, lineTo, indexTo;
    getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    if (lineFrom < 0) {
        getCursorPosition(&lineFrom, &indexFrom);
        lineTo = lineFrom;
        indexTo = indexFrom;
    }
    // A selection that ends at the start of a line does not take that line.
    if (lineTo > lineFrom && indexTo == 0)
        --lineTo;
    beginUndoAction();
    for (int line = lineFrom; line <= lineTo; ++line)
        (this->*change)(line);
    endUndoAction();
}

void EditorView::blockIndent()
{
    const MacroStep step(*this, {macros::MacroEvent::plain(number(macros::EditorCommand::BlockIndent))});
    forSelectedLines(&QsciScintilla::indent);
}

void EditorView::blockUnindent()
{
    const MacroStep step(*this, {macros::MacroEvent::plain(number(macros::EditorCommand::BlockUnindent))});
    forSelectedLines(&QsciScintilla::unindent);
}

void EditorView::scrollCaretToTop()
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const WrapMode wrap = wrapMode();
    if (wrap != WrapNone)
        setWrapMode(WrapNone);
    setFirstVisibleLine(line);
    if (wrap != WrapNone)
        setWrapMode(wrap);
}

void EditorView::setBookmark(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const MacroStep step(*this, {positionEvent(*this, std::uint16_t(macros::code::SetBookmark0 + digit), caret)});
    setBookmarkOnLine(digit, int(SendScintilla(SCI_LINEFROMPOSITION, caret)));
}

void EditorView::setBookmarkOnLine(int digit, int line)
{
    if (digit < 0 || digit > 9 || line < 0 || line >= lines())
        return;
    const int marker = kFirstBookmarkMarker + digit;
    const bool here = markersAtLine(line) & (1u << marker);
    markerDeleteAll(marker);
    if (!here)
        markerAdd(line, marker);
}

bool EditorView::gotoBookmark(int digit)
{
    if (digit < 0 || digit > 9)
        return false;
    const MacroStep step(*this, {macros::MacroEvent::plain(number(macros::goToBookmark(digit)))});
    const int line = markerFindNext(0, 1u << (kFirstBookmarkMarker + digit));
    if (line < 0)
        return false;
    setCursorPosition(line, 0);
    ensureLineVisible(line);
    return true;
}

bool EditorView::hasBookmark(int digit) const
{
    return bookmarkLine(digit) >= 0;
}

int EditorView::bookmarkLine(int digit) const
{
    auto *self = const_cast<EditorView *>(this);
    return digit >= 0 && digit <= 9 ? self->markerFindNext(0, 1u << (kFirstBookmarkMarker + digit)) : -1;
}

int EditorView::digitOf(const QKeyEvent *event)
{
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return event->key() - Qt::Key_0;
    // With Shift held the key is the shifted sign; the digit row's scan codes (X11: 10 to 19) tell
    // which digit it was on any layout.
    const quint32 scan = event->nativeScanCode();
    if (scan >= 10 && scan <= 19)
        return int((scan - 9) % 10);
    return -1;
}

bool EditorView::smartTab()
{
    if (hasSelectedText())
        return false;
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    const long pos = SendScintilla(SCI_GETCURRENTPOS);
    const long column = SendScintilla(SCI_GETCOLUMN, pos);
    // The nearest line above that is not blank.
    int above = line - 1;
    while (above >= 0 && text(above).trimmed().isEmpty())
        --above;
    if (above < 0)
        return false;
    long p = SendScintilla(SCI_FINDCOLUMN, above, column);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, above);
    if (SendScintilla(SCI_GETCOLUMN, p) < column)
        return false; // the line above is shorter
    auto charAt = [this](long at) { return char(SendScintilla(SCI_GETCHARAT, at)); };
    while (p < end && charAt(p) != ' ' && charAt(p) != '\t')
        ++p;
    while (p < end && (charAt(p) == ' ' || charAt(p) == '\t'))
        ++p;
    if (p >= end)
        return false;
    const long target = SendScintilla(SCI_GETCOLUMN, p);
    if (target <= column)
        return false;
    const QString spaces(int(target - column), QLatin1Char(' '));
    const MacroStep step(*this, {macros::MacroEvent::typed(spaces)});
    insert(spaces);
    SendScintilla(SCI_GOTOPOS, pos + (target - column));
    return true;
}

void EditorView::keyPressEvent(QKeyEvent *event)
{
    if (!m_groupUndo)
        endUndoStep();
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods & Qt::ControlModifier && !(mods & Qt::AltModifier)) {
        const int digit = digitOf(event);
        if (digit >= 0) {
            if (mods & Qt::ShiftModifier)
                setBookmark(digit);
            else
                gotoBookmark(digit);
            return;
        }
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_I) {
            blockIndent();
            return;
        }
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_U) {
            blockUnindent();
            return;
        }
    }
    if (event->key() == Qt::Key_Tab && mods == Qt::NoModifier && m_smartTab && smartTab())
        return;
    if (m_selectionMode == SelectionMode::Column && mods == Qt::ShiftModifier) {
        // Shift and a caret key extend a column: the component's own rectangle commands.
        static const QHash<int, int> rectangle = {
            {Qt::Key_Left, SCI_CHARLEFTRECTEXTEND}, {Qt::Key_Right, SCI_CHARRIGHTRECTEXTEND},
            {Qt::Key_Up, SCI_LINEUPRECTEXTEND},     {Qt::Key_Down, SCI_LINEDOWNRECTEXTEND},
            {Qt::Key_Home, SCI_VCHOMERECTEXTEND},   {Qt::Key_End, SCI_LINEENDRECTEXTEND},
            {Qt::Key_PageUp, SCI_PAGEUPRECTEXTEND}, {Qt::Key_PageDown, SCI_PAGEDOWNRECTEXTEND},
        };
        if (const int command = rectangle.value(event->key())) {
            SendScintilla(command);
            return;
        }
    }
    // Esc closes a completion list or call tip; with none open it is not the editor's key, so the
    // window holding the editor gets it too (a dialog closes).
    const bool cancelsPopup = event->key() == Qt::Key_Escape
                              && (SendScintilla(SCI_AUTOCACTIVE) != 0 || SendScintilla(SCI_CALLTIPACTIVE) != 0);
    QsciScintilla::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier && !cancelsPopup)
        event->ignore();
    if (shapeSelection())
        reportSelection();
}

void EditorView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_groupUndo && !event->commitString().isEmpty())
        endUndoStep();
    QsciScintilla::inputMethodEvent(event);
}

void EditorView::endUndoStep()
{
    // An empty undo action marks the step as closed; at the top of the history it adds nothing, so
    // neither the redo list nor the saved state changes.
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_ENDUNDOACTION);
}

void EditorView::mousePressEvent(QMouseEvent *event)
{
    if (m_selectionMode == SelectionMode::Column && event->button() == Qt::LeftButton
        && event->modifiers() == Qt::NoModifier) {
        // A drag selects a column, as a drag with the component's column modifier (Ctrl here) does.
        QMouseEvent columnPress(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                                event->button(), event->buttons(), Qt::ControlModifier);
        QsciScintilla::mousePressEvent(&columnPress);
        event->setAccepted(columnPress.isAccepted());
        return;
    }
    QsciScintilla::mousePressEvent(event);
}

void EditorView::mouseMoveEvent(QMouseEvent *event)
{
    QsciScintilla::mouseMoveEvent(event);
    shapeSelection();
}

void EditorView::mouseReleaseEvent(QMouseEvent *event)
{
    QsciScintilla::mouseReleaseEvent(event);
    // Only for a recorder: finding the column counts the line's characters.
    if (event->button() == Qt::LeftButton && m_macroRecording)
        reportSelection();
}

void EditorView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

void EditorView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QsciScintilla::dragMoveEvent(event);
}

void EditorView::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        emit filesDropped(files);
        return;
    }
    QsciScintilla::dropEvent(event);
}

} // namespace qm::ui

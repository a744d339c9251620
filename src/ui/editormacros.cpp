/*
 * Links an EditorView to the macro recorder in both directions. While recording, the component
 * reports each recordable message through SCN_MACRORECORD. onComponentCommand turns typed text,
 * line breaks, go-to moves and the commands in kSciCommands into MacroEvents and passes them to
 * the sink that startRecording set. The editor's own steps arrive through macroStepReported and
 * are passed on unchanged. In playback, play turns each event back into a component message or an
 * editor operation, and beginPlayback and endPlayback wrap a whole macro in one undo action.
 * positionEvent and positionOf convert between byte offsets and 1-based character columns and
 * lines.
 */
#include "ui/editormacros.h"

#include "ui/editorview.h"

#include <QHash>
#include <algorithm>

namespace qm::ui {

using macros::EditorCommand;
using macros::MacroEvent;
using Sci = QsciScintillaBase;

namespace {

// Our numbers of the component's commands. Commands that are ours (block indent, bookmarks) have no
// component message: the editor carries them out itself.
struct SciCommand {
    // Our fixed command number, the one stored in events.
    EditorCommand command;
    // The component message that carries the command out.
    unsigned int message;
};
// The one table used in both directions: messageOf reads it by command for playback, and
// commandsByMessage reads it by message for recording.
const SciCommand kSciCommands[] = {
    {EditorCommand::CharLeft, Sci::SCI_CHARLEFT},
    {EditorCommand::CharRight, Sci::SCI_CHARRIGHT},
    {EditorCommand::LineUp, Sci::SCI_LINEUP},
    {EditorCommand::LineDown, Sci::SCI_LINEDOWN},
    {EditorCommand::WordLeft, Sci::SCI_WORDLEFT},
    {EditorCommand::WordRight, Sci::SCI_WORDRIGHT},
    {EditorCommand::LineStartAfterIndent, Sci::SCI_VCHOME},
    {EditorCommand::LineEnd, Sci::SCI_LINEEND},
    {EditorCommand::PageUp, Sci::SCI_PAGEUP},
    {EditorCommand::PageDown, Sci::SCI_PAGEDOWN},
    {EditorCommand::LineStart, Sci::SCI_HOME},
    {EditorCommand::WrapLineStart, Sci::SCI_HOMEWRAP},
    {EditorCommand::WrapLineStartAfterIndent, Sci::SCI_VCHOMEWRAP},
    {EditorCommand::WrapLineEnd, Sci::SCI_LINEENDWRAP},
    {EditorCommand::DocumentStart, Sci::SCI_DOCUMENTSTART},
    {EditorCommand::DocumentEnd, Sci::SCI_DOCUMENTEND},
    {EditorCommand::WordPartLeft, Sci::SCI_WORDPARTLEFT},
    {EditorCommand::WordPartRight, Sci::SCI_WORDPARTRIGHT},
    {EditorCommand::WordLeftEnd, Sci::SCI_WORDLEFTEND},
    {EditorCommand::WordRightEnd, Sci::SCI_WORDRIGHTEND},
    {EditorCommand::ParagraphUp, Sci::SCI_PARAUP},
    {EditorCommand::ParagraphDown, Sci::SCI_PARADOWN},
    {EditorCommand::StutteredPageUp, Sci::SCI_STUTTEREDPAGEUP},
    {EditorCommand::StutteredPageDown, Sci::SCI_STUTTEREDPAGEDOWN},
    {EditorCommand::DisplayLineStart, Sci::SCI_HOMEDISPLAY},
    {EditorCommand::DisplayLineEnd, Sci::SCI_LINEENDDISPLAY},
    {EditorCommand::DisplayLineStartAfterIndent, Sci::SCI_VCHOMEDISPLAY},

    {EditorCommand::CharLeftExtend, Sci::SCI_CHARLEFTEXTEND},
    {EditorCommand::CharRightExtend, Sci::SCI_CHARRIGHTEXTEND},
    {EditorCommand::LineUpExtend, Sci::SCI_LINEUPEXTEND},
    {EditorCommand::LineDownExtend, Sci::SCI_LINEDOWNEXTEND},
    {EditorCommand::WordLeftExtend, Sci::SCI_WORDLEFTEXTEND},
    {EditorCommand::WordRightExtend, Sci::SCI_WORDRIGHTEXTEND},
    {EditorCommand::LineStartAfterIndentExtend, Sci::SCI_VCHOMEEXTEND},
    {EditorCommand::LineEndExtend, Sci::SCI_LINEENDEXTEND},
    {EditorCommand::PageUpExtend, Sci::SCI_PAGEUPEXTEND},
    {EditorCommand::PageDownExtend, Sci::SCI_PAGEDOWNEXTEND},
    {EditorCommand::LineStartExtend, Sci::SCI_HOMEEXTEND},
    {EditorCommand::WrapLineStartExtend, Sci::SCI_HOMEWRAPEXTEND},
    {EditorCommand::WrapLineStartAfterIndentExtend, Sci::SCI_VCHOMEWRAPEXTEND},
    {EditorCommand::WrapLineEndExtend, Sci::SCI_LINEENDWRAPEXTEND},
    {EditorCommand::DocumentStartExtend, Sci::SCI_DOCUMENTSTARTEXTEND},
    {EditorCommand::DocumentEndExtend, Sci::SCI_DOCUMENTENDEXTEND},
    {EditorCommand::WordPartLeftExtend, Sci::SCI_WORDPARTLEFTEXTEND},
    {EditorCommand::WordPartRightExtend, Sci::SCI_WORDPARTRIGHTEXTEND},
    {EditorCommand::WordLeftEndExtend, Sci::SCI_WORDLEFTENDEXTEND},
    {EditorCommand::WordRightEndExtend, Sci::SCI_WORDRIGHTENDEXTEND},
    {EditorCommand::ParagraphUpExtend, Sci::SCI_PARAUPEXTEND},
    {EditorCommand::ParagraphDownExtend, Sci::SCI_PARADOWNEXTEND},
    {EditorCommand::StutteredPageUpExtend, Sci::SCI_STUTTEREDPAGEUPEXTEND},
    {EditorCommand::StutteredPageDownExtend, Sci::SCI_STUTTEREDPAGEDOWNEXTEND},
    {EditorCommand::DisplayLineStartExtend, Sci::SCI_HOMEDISPLAYEXTEND},
    {EditorCommand::DisplayLineEndExtend, Sci::SCI_LINEENDDISPLAYEXTEND},
    {EditorCommand::DisplayLineStartAfterIndentExtend, Sci::SCI_VCHOMEDISPLAYEXTEND},

    {EditorCommand::CharLeftColumnExtend, Sci::SCI_CHARLEFTRECTEXTEND},
    {EditorCommand::CharRightColumnExtend, Sci::SCI_CHARRIGHTRECTEXTEND},
    {EditorCommand::LineUpColumnExtend, Sci::SCI_LINEUPRECTEXTEND},
    {EditorCommand::LineDownColumnExtend, Sci::SCI_LINEDOWNRECTEXTEND},
    {EditorCommand::LineStartAfterIndentColumnExtend, Sci::SCI_VCHOMERECTEXTEND},
    {EditorCommand::LineEndColumnExtend, Sci::SCI_LINEENDRECTEXTEND},
    {EditorCommand::PageUpColumnExtend, Sci::SCI_PAGEUPRECTEXTEND},
    {EditorCommand::PageDownColumnExtend, Sci::SCI_PAGEDOWNRECTEXTEND},
    {EditorCommand::LineStartColumnExtend, Sci::SCI_HOMERECTEXTEND},

    {EditorCommand::ScrollLineUp, Sci::SCI_LINESCROLLUP},
    {EditorCommand::ScrollLineDown, Sci::SCI_LINESCROLLDOWN},
    {EditorCommand::ScrollToStart, Sci::SCI_SCROLLTOSTART},
    {EditorCommand::ScrollToEnd, Sci::SCI_SCROLLTOEND},
    {EditorCommand::CentreCaretLine, Sci::SCI_VERTICALCENTRECARET},

    {EditorCommand::DeleteBack, Sci::SCI_DELETEBACK},
    {EditorCommand::DeleteForward, Sci::SCI_CLEAR},
    {EditorCommand::DeleteWordRight, Sci::SCI_DELWORDRIGHT},
    {EditorCommand::DeleteWordLeft, Sci::SCI_DELWORDLEFT},
    {EditorCommand::DeleteToLineStart, Sci::SCI_DELLINELEFT},
    {EditorCommand::DeleteToLineEnd, Sci::SCI_DELLINERIGHT},
    {EditorCommand::DeleteLine, Sci::SCI_LINEDELETE},
    {EditorCommand::ClearAll, Sci::SCI_CLEARALL},
    {EditorCommand::LineBreak, Sci::SCI_NEWLINE},
    {EditorCommand::DeleteToWordEnd, Sci::SCI_DELWORDRIGHTEND},
    {EditorCommand::DeleteBackNotLine, Sci::SCI_DELETEBACKNOTLINE},
    {EditorCommand::Tab, Sci::SCI_TAB},
    {EditorCommand::BackTab, Sci::SCI_BACKTAB},
    {EditorCommand::FormFeed, Sci::SCI_FORMFEED},

    {EditorCommand::Cut, Sci::SCI_CUT},
    {EditorCommand::Copy, Sci::SCI_COPY},
    {EditorCommand::Paste, Sci::SCI_PASTE},
    {EditorCommand::CopyLineIfNoSelection, Sci::SCI_COPYALLOWLINE},
    {EditorCommand::CutLine, Sci::SCI_LINECUT},
    {EditorCommand::CopyLine, Sci::SCI_LINECOPY},
    {EditorCommand::ToggleOverwrite, Sci::SCI_EDITTOGGLEOVERTYPE},
    {EditorCommand::DuplicateLine, Sci::SCI_LINEDUPLICATE},
    {EditorCommand::DuplicateSelection, Sci::SCI_SELECTIONDUPLICATE},
    {EditorCommand::SwapLineWithPrevious, Sci::SCI_LINETRANSPOSE},
    {EditorCommand::ReverseLines, Sci::SCI_LINEREVERSE},
    {EditorCommand::MoveLinesUp, Sci::SCI_MOVESELECTEDLINESUP},
    {EditorCommand::MoveLinesDown, Sci::SCI_MOVESELECTEDLINESDOWN},
    {EditorCommand::UpperCase, Sci::SCI_UPPERCASE},
    {EditorCommand::LowerCase, Sci::SCI_LOWERCASE},
    {EditorCommand::SelectAll, Sci::SCI_SELECTALL},
    {EditorCommand::Cancel, Sci::SCI_CANCEL},
    {EditorCommand::SearchAnchor, Sci::SCI_SEARCHANCHOR},
};

// A linear search; 0 means the command has no component message, and both canPlay and play read it
// that way.
unsigned int messageOf(EditorCommand c)
{
    for (const SciCommand &s : kSciCommands)
        if (s.command == c)
            return s.message;
    return 0;
}

const QHash<unsigned int, EditorCommand> &commandsByMessage()
{
    // Built once, on the first call; if a message appeared twice, QHash::insert would keep only
    // its last entry.
    static const QHash<unsigned int, EditorCommand> h = [] {
        QHash<unsigned int, EditorCommand> m;
        for (const SciCommand &s : kSciCommands)
            m.insert(s.message, s.command);
        return m;
    }();
    return h;
}

bool isOwnCommand(EditorCommand c)
{
    // Every number from GoToBookmark0 to GoToBookmark9 counts as a go-to-bookmark command, so
    // these are taken to be consecutive.
    const std::uint16_t n = number(c);
    return c == EditorCommand::BlockIndent || c == EditorCommand::BlockUnindent
           || (n >= number(EditorCommand::GoToBookmark0) && n <= number(EditorCommand::GoToBookmark9));
}

// Keys that only move in an open completion list: the document does not see them.
bool movesInList(unsigned int message)
{
    switch (message) {
    case Sci::SCI_LINEUP:
    case Sci::SCI_LINEDOWN:
    case Sci::SCI_PAGEUP:
    case Sci::SCI_PAGEDOWN:
    case Sci::SCI_VCHOME:
    case Sci::SCI_LINEEND:
    case Sci::SCI_TAB:
        return true;
    default:
        return false;
    }
}

QByteArray eolOf(EditorView &e)
{
    // Any mode other than CRLF or CR gives LF.
    switch (e.SendScintilla(Sci::SCI_GETEOLMODE)) {
    case Sci::SC_EOL_CRLF: return QByteArrayLiteral("\r\n");
    case Sci::SC_EOL_CR: return QByteArrayLiteral("\r");
    default: return QByteArrayLiteral("\n");
    }
}

} // namespace

// Parented to the editor, so Qt deletes it along with the editor.
EditorMacros::EditorMacros(EditorView *editor)
    : QObject(editor)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("EditorMacros"));
    connect(editor, &QsciScintillaBase::SCN_MACRORECORD, this, &EditorMacros::onComponentCommand);
    // Steps the editor reports itself are passed on only while a sink is set, that is, while
    // recording.
    connect(editor, &EditorView::macroStepReported, this, [this](const MacroEvent &e) {
        if (m_sink)
            m_sink(e);
    });
}

EditorMacros *EditorMacros::of(EditorView *editor)
{
    // Searches direct children only, so each editor has at most one target, made on the first
    // call.
    if (auto *m = editor->findChild<EditorMacros *>(QString(), Qt::FindDirectChildrenOnly))
        return m;
    return new EditorMacros(editor);
}

bool EditorMacros::canPlay(EditorCommand command)
{
    // True for the editor's own commands and for any command with a message in the table.
    return isOwnCommand(command) || messageOf(command) != 0;
}

void EditorMacros::startRecording(EventSink sink)
{
    // The sink is set before the component starts recording, so the first notification already
    // finds it.
    m_sink = std::move(sink);
    m_editor->setMacroRecording(true);
    m_editor->SendScintilla(Sci::SCI_STARTRECORD);
}

void EditorMacros::stopRecording()
{
    // The component stops first; anything reported after the sink is cleared is dropped by the
    // !m_sink test.
    m_editor->SendScintilla(Sci::SCI_STOPRECORD);
    m_editor->setMacroRecording(false);
    m_sink = nullptr;
}

void EditorMacros::onComponentCommand(unsigned int message, unsigned long wParam, void *lParam)
{
    // Loading a text and the program's own steps (reported by them) are not recorded.
    if (!m_sink || m_editor->inMacroStep() || m_editor->isLoading())
        return;
    switch (message) {
    case Sci::SCI_REPLACESEL: {
        // For this message lParam holds the inserted text, ending with a null byte.
        const QString text = QString::fromUtf8(static_cast<const char *>(lParam));
        // A lone line break becomes one LineBreak command instead of typed text, so it can play in
        // the document's own form.
        if (text == QLatin1String("\r") || text == QLatin1String("\n") || text == QLatin1String("\r\n"))
            lineBreakPiece(text);
        else
            m_sink(MacroEvent::typed(text));
        return;
    }
    case Sci::SCI_ADDTEXT:
        // For this message wParam holds the length; the text is not read past it.
        m_sink(MacroEvent::typed(QString::fromUtf8(static_cast<const char *>(lParam), qsizetype(wParam))));
        return;
    case Sci::SCI_GOTOPOS:
        // The byte offset is recorded as a character column and line, so playback works in any
        // document.
        m_sink(positionEvent(*m_editor, macros::code::GoToPosition, long(wParam)));
        return;
    case Sci::SCI_GOTOLINE: {
        const long lines = m_editor->SendScintilla(Sci::SCI_GETLINECOUNT);
        m_sink(MacroEvent::position(macros::code::GoToPosition, 1, std::int32_t(std::clamp(long(wParam), 0L, lines - 1) + 1)));
        return;
    }
    default:
        break;
    }
    // Text put in at a place other than the caret (loading, the program's own changes) and searches
    // have no event: they are not edits the user makes with keys.
    const auto it = commandsByMessage().constFind(message);
    // Any message not in the table records nothing.
    if (it == commandsByMessage().cend())
        return;
    // Arrows, paging, Home, End and Tab pressed while the completion list is open are not
    // recorded.
    if (movesInList(message) && m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE))
        return;
    // The event stores our command number, not the component's message.
    m_sink(MacroEvent::plain(number(*it)));
}

void EditorMacros::lineBreakPiece(const QString &text)
{
    // The component reports a typed line break character by character; one line break is recorded,
    // and plays as a line break of the document it plays in.
    const QByteArray eol = eolOf(*m_editor);
    // Example: in a CRLF document the component reports "\r" and then "\n"; "\r" matches neither
    // test and is dropped, and "\n" matches the last byte, so one LineBreak is recorded. In an LF
    // document "\n" matches directly.
    if (text.toLatin1() == eol || text.toLatin1() == eol.right(1))
        m_sink(MacroEvent::plain(number(EditorCommand::LineBreak)));
}

void EditorMacros::beginPlayback()
{
    // Calls must be paired with endPlayback, so that undo takes back everything a macro did at
    // once.
    m_editor->SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

void EditorMacros::endPlayback()
{
    m_editor->SendScintilla(Sci::SCI_ENDUNDOACTION);
}

void EditorMacros::typeCharacter(const QString &text)
{
    // In overwrite mode a typed character takes the place of the one after the caret, except at a line's end.
    if (m_editor->SendScintilla(Sci::SCI_GETOVERTYPE) && m_editor->SendScintilla(Sci::SCI_GETSELECTIONEMPTY)) {
        const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
        const long line = m_editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, caret);
        // Selecting up to POSITIONAFTER covers the whole character after the caret, even when it
        // is several bytes long, so REPLACESEL overwrites it; at a line's end nothing is selected
        // and the text is inserted.
        if (caret < m_editor->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line))
            m_editor->SendScintilla(Sci::SCI_SETSEL, caret, m_editor->SendScintilla(Sci::SCI_POSITIONAFTER, caret));
    }
    // The temporary UTF-8 array lives until the end of this statement, so the pointer stays valid
    // during the call.
    m_editor->SendScintilla(Sci::SCI_REPLACESEL, 0UL, text.toUtf8().constData());
}

void EditorMacros::play(const MacroEvent &e)
{
    using namespace macros;
    switch (e.kind()) {
    case EventKind::Char:
        // A line-break character typed is a line break of the document played in.
        if (e.text == QLatin1String("\r") || e.text == QLatin1String("\n"))
            m_editor->SendScintilla(Sci::SCI_NEWLINE);
        else
            typeCharacter(e.text);
        return;
    case EventKind::String: {
        // Line breaks in the text take the form of the document's own.
        QByteArray text = e.text.toUtf8();
        if (text.contains('\r') || text.contains('\n')) {
            // CRLF and lone CR both become LF first, then each LF becomes the document's line end:
            // "a\r\nb\rc" in a CRLF document gives "a\r\nb\r\nc".
            text.replace("\r\n", "\n").replace('\r', '\n');
            text.replace("\n", eolOf(*m_editor));
        }
        m_editor->SendScintilla(Sci::SCI_REPLACESEL, 0UL, text.constData());
        return;
    }
    case EventKind::Position: {
        // A column and line of 0 both mean the event carries no position.
        const bool placed = e.column != 0 || e.line != 0;
        // A set-bookmark event without a position sets the bookmark at the caret; with a position
        // it sets it on the line of that position.
        if (e.command >= code::SetBookmark0 && e.command <= code::SetBookmark9) {
            const int digit = e.command - code::SetBookmark0;
            if (!placed) {
                m_editor->setBookmark(digit);
            } else {
                const long at = positionOf(*m_editor, e.column, e.line);
                m_editor->setBookmarkOnLine(digit, int(m_editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, at)));
            }
            return;
        }
        // Other position commands without a position do nothing.
        if (!placed)
            return;
        const long at = positionOf(*m_editor, e.column, e.line);
        if (e.command == code::GoToPosition) {
            m_editor->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(at));
        } else {
            // The selection runs from where the caret was to the position.
            m_editor->SendScintilla(Sci::SCI_SETCURRENTPOS, static_cast<unsigned long>(at));
            // Only the caret moves and the anchor stays, so the selection stretches; CHOOSECARETX
            // makes later up and down moves keep the new column.
            m_editor->SendScintilla(Sci::SCI_CHOOSECARETX);
            m_editor->SendScintilla(Sci::SCI_SCROLLCARET);
        }
        return;
    }
    case EventKind::Plain:
        break;
    }
    // Table commands go to the component as messages, and the editor's own commands go to its
    // methods; any other number is ignored.
    const auto command = static_cast<EditorCommand>(e.command);
    if (const unsigned int message = messageOf(command)) {
        m_editor->SendScintilla(message);
    } else if (command == EditorCommand::BlockIndent) {
        m_editor->blockIndent();
    } else if (command == EditorCommand::BlockUnindent) {
        m_editor->blockUnindent();
    } else if (e.command >= number(EditorCommand::GoToBookmark0) && e.command <= number(EditorCommand::GoToBookmark9)) {
        m_editor->gotoBookmark(e.command - number(EditorCommand::GoToBookmark0));
    }
}

MacroEvent positionEvent(EditorView &editor, std::uint16_t command, long position)
{
    const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long start = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The column counts characters, not bytes: if a line starts at 100 and position 104 comes
    // after "é" (2 bytes) and two ASCII letters, the count is 3, recorded as column 4.
    const long column = editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), position);
    return MacroEvent::position(command, std::int32_t(column + 1), std::int32_t(line + 1));
}

long positionOf(EditorView &editor, std::int32_t column, std::int32_t line)
{
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    // The line is clamped to the lines that exist; the component always reports at least one line.
    const long l = std::clamp<long>(long(line) - 1, 0, lines - 1);
    const long start = editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(l));
    const long end = editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(l));
    const long available = editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
    // Example: column 50 on a line of 10 characters gives 10, the line's end; a column of 0 or
    // less gives the line's start.
    const long chars = std::clamp<long>(long(column) - 1, 0, available);
    // Steps forward that many characters from the line start and returns the byte offset reached.
    return editor.SendScintilla(Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), chars);
}

MacroStep::MacroStep(EditorView &editor, const std::vector<macros::MacroEvent> &events)
    : m_editor(editor)
{
    // The step begins in the constructor and ends in the destructor, so it ends on every way out
    // of the caller's scope; copying is deleted so that it ends only once.
    m_editor.beginMacroStep(events);
}

MacroStep::~MacroStep()
{
    m_editor.endMacroStep();
}

} // namespace qm::ui

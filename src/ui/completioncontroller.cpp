/*
 * Runs the completion list and auto-correction of a Scintilla editor. A trigger character starts a
 * 300 ms pause; when it ends, or on Ctrl+Space, openAt chooses a list for the lexer context, loads
 * its file, and showMatches filters the entries by the text typed since the anchor and shows them
 * in Scintilla's popup. m_list, m_shown and m_anchor are the shared state: m_shown maps popup rows
 * to entry indexes. Choosing replaces anchor..caret with the entry's insert text as one undo step
 * and one macro step. Keys reach eventFilter first; with no list open, Enter, Tab and word-ending
 * characters run auto-correction.
 */
#include "ui/completioncontroller.h"

#include "app/mainini.h"
#include "authoring/tagmaster.h"
#include "documents/completion/autocorrect.h"
#include "ui/editorlines.h"
#include "ui/editormacros.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"

#include <QKeyEvent>

namespace qm::ui {

namespace comp = documents::completion;
using Sci = QsciScintillaBase;

namespace {
// Set as Scintilla's item separator, so an item's text may hold spaces.
constexpr char kItemSeparator = '\n';
constexpr char kTypeSeparator = '\x1e'; // no item carries it, so no item is read as having a picture

// Control must be the only modifier: Ctrl+Shift+Space and the like pass through.
bool isCtrlSpace(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Space &&
           (e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)) ==
               Qt::ControlModifier;
}

// Shift is allowed, so a shifted character still counts as plain.
bool isPlainKey(const QKeyEvent *e)
{
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

// Parented to the editor, so it is deleted with it. reloadSettings runs last, once the connections
// are made.
CompletionController::CompletionController(EditorView *editor, const CompletionSetup &setup)
    : QObject(editor)
    , m_editor(editor)
    , m_setup(setup)
{
    Q_ASSERT(setup.tagMaster);
    m_pause.setSingleShot(true);
    m_pause.setInterval(300);
    connect(&m_pause, &QTimer::timeout, this, &CompletionController::onPauseOver);
    connect(editor, &QsciScintillaBase::SCN_CHARADDED, this, &CompletionController::onCharAdded);
    connect(editor, qOverload<const char *, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *, int) {
                // A double click in the list: the entry's insert line replaces what the list would insert.
                if (m_open)
                    completeChosen();
            });
    // Scintilla closed the list itself; the state is reset so m_open never outlives the popup.
    connect(editor, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] {
        m_open = false;
        m_list.reset();
    });
    // After a backspace the list refilters; showMatches closes it when the caret is back before
    // the anchor.
    connect(editor, &QsciScintillaBase::SCN_AUTOCCHARDELETED, this, [this] {
        if (isListOpen())
            showMatches();
    });
    editor->installEventFilter(this);
    reloadSettings();
}

void CompletionController::reloadSettings()
{
    // Without settings both flags stay as they were.
    if (!m_setup.ini)
        return;
    m_correct = m_setup.ini->read(app::keys::AutoCorrect);
    m_correctIgnoreCase = m_setup.ini->read(app::keys::AutoCorrectCase);
}

// Go to from, select to to, type text: replaying these makes the same replacement.
std::vector<macros::MacroEvent> CompletionController::replacementEvents(long from, long to, const QString &text) const
{
    return {positionEvent(*m_editor, macros::code::GoToPosition, from),
            positionEvent(*m_editor, macros::code::SelectToPosition, to), macros::MacroEvent::typed(text)};
}

long CompletionController::caret() const
{
    return m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
}

long CompletionController::lineStartOf(long pos) const
{
    const long line = m_editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos));
    return m_editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

// Copies from Scintilla's buffer; an empty or reversed range gives an empty array without asking
// the editor.
QByteArray CompletionController::bytes(long from, long to) const
{
    if (to <= from)
        return {};
    const char *p = reinterpret_cast<const char *>(
        m_editor->SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    return p ? QByteArray(p, qsizetype(to - from)) : QByteArray();
}

bool CompletionController::isListOpen() const
{
    // Both must hold: the popup can be gone while m_open is still set.
    return m_open && m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE) != 0;
}

void CompletionController::closeList()
{
    if (m_open)
        m_editor->SendScintilla(Sci::SCI_AUTOCCANCEL);
    m_open = false;
    m_list.reset();
}

bool CompletionController::openList()
{
    // Ctrl+Space opens at once, so a pending pause must not open a second time.
    m_pause.stop();
    const long pos = caret();
    const long lineStart = lineStartOf(pos);
    const QByteArray before = bytes(lineStart, pos);
    qsizetype word = before.size();
    // Walks back over word characters within the line to find the anchor. Example: for "  <ta"
    // with the caret at its end, if only the letters are word characters, word stops at 3 and the
    // anchor is lineStart + 3.
    while (word > 0 && comp::isListWordChar(before[word - 1]))
        --word;
    return openAt(lineStart + long(word));
}

bool CompletionController::openAt(long anchor)
{
    // Any open list is closed first. Returns false with no lexer, with SchemeId::None, when no
    // list kind fits, or when the list file is missing, which emits listFileMissing with what was
    // missing.
    closeList();
    const SchemeLexer *lexer = m_editor->schemeLexer();
    if (!lexer || lexer->scheme() == documents::colouring::SchemeId::None)
        return false;
    const authoring::TextPoint at = EditorLines(*m_editor).pointAt(anchor);
    const comp::ListChoice choice = comp::chooseList(*lexer, at, *m_setup.tagMaster);
    if (choice.kind == comp::ListKind::None)
        return false;
    comp::LoadOptions options;
    options.lang = m_setup.lang;
    options.upperCaseTags = m_setup.ini && m_setup.ini->read(app::keys::UpperCaseTags);
    options.fallbackCodePage = m_setup.fallbackCodePage;
    QString missing;
    auto list = comp::loadList(comp::listFiles(m_setup.dataFolder, choice), options, &missing);
    if (!list) {
        emit listFileMissing(missing);
        return false;
    }
    m_list = std::move(*list);
    m_anchor = anchor;
    return showMatches();
}

bool CompletionController::showMatches()
{
    const long pos = caret();
    // Called again after each typed or deleted character: the anchor stays fixed and typed grows
    // or shrinks. A caret before the anchor closes the list.
    if (!m_list || pos < m_anchor) {
        closeList();
        return false;
    }
    const QByteArray typed = bytes(m_anchor, pos);
    m_shown = comp::matchingEntries(*m_list, QString::fromUtf8(typed));
    if (m_shown.empty()) {
        closeList();
        return false;
    }
    const int width = comp::wordColumnWidth(*m_list, m_shown);
    QByteArray items;
    for (int i : m_shown) {
        if (!items.isEmpty())
            items += kItemSeparator;
        items += comp::itemText(m_list->entries[std::size_t(i)], width).toUtf8();
    }
    m_editor->SendScintilla(Sci::SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>(kItemSeparator));
    m_editor->SendScintilla(Sci::SCI_AUTOCSETTYPESEPARATOR, static_cast<unsigned long>(kTypeSeparator));
    m_editor->SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1ul);
    // Autohide, fill-ups, stop characters and choose-single are turned off, so Scintilla never
    // closes or chooses on its own: eventFilter decides which keys choose.
    m_editor->SendScintilla(Sci::SCI_AUTOCSETAUTOHIDE, 0ul);
    m_editor->SendScintilla(Sci::SCI_AUTOCSETCANCELATSTART, 0ul);
    m_editor->SendScintilla(Sci::SCI_AUTOCSETCHOOSESINGLE, 0ul);
    m_editor->SendScintilla(Sci::SCI_AUTOCSETDROPRESTOFWORD, 0ul);
    m_editor->SendScintilla(Sci::SCI_AUTOCSETFILLUPS, 0ul, "");
    m_editor->SendScintilla(Sci::SCI_AUTOCSTOPS, 0ul, "");
    // Custom order keeps the rows in m_shown order, so the row Scintilla reports indexes m_shown.
    m_editor->SendScintilla(Sci::SCI_AUTOCSETORDER, static_cast<unsigned long>(Sci::SC_ORDER_CUSTOM));
    // The typed length tells Scintilla how much of the word is already entered.
    m_editor->SendScintilla(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(typed.size()), items.constData());
    m_open = m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE) != 0;
    return m_open;
}

QString CompletionController::completeChosen()
{
    // The row is read before closeList cancels the popup; list and shown are moved out first so
    // closeList's reset does not lose them.
    const long item = m_editor->SendScintilla(Sci::SCI_AUTOCGETCURRENT);
    const std::optional<comp::CompletionList> list = std::move(m_list);
    const std::vector<int> shown = std::move(m_shown);
    closeList();
    const long pos = caret();
    if (!list || item < 0 || std::size_t(item) >= shown.size() || pos < m_anchor)
        return {};
    const QString insert = list->entries[std::size_t(shown[std::size_t(item)])].insert;
    if (insert.isEmpty())
        return {};
    const QByteArray text = insert.toUtf8();
    // The caret goes caretBackAfterInsert bytes before the end. Example: anchor 100 and insert
    // "foo()" of 5 bytes; if it returns 1, end is 104, between the parentheses.
    const long end = m_anchor + long(text.size()) - comp::caretBackAfterInsert(insert);
    {
        // A macro replays the choice as the word selected and the entry typed over it.
        const MacroStep step(*m_editor, replacementEvents(m_anchor, pos, insert));
        m_editor->SendScintilla(Sci::SCI_BEGINUNDOACTION);
        m_editor->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(m_anchor), pos);
        m_editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
        m_editor->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(end));
        m_editor->SendScintilla(Sci::SCI_ENDUNDOACTION);
    }
    // The extra step is recorded only when the caret moved back, so a replay leaves the caret in
    // the same place.
    if (end != m_anchor + long(text.size())) {
        // The caret inside the entry, where it now is.
        const MacroStep caretBack(*m_editor, {positionEvent(*m_editor, macros::code::GoToPosition, end)});
    }
    return insert;
}

void CompletionController::onCharAdded(int ch)
{
    // Non-ASCII characters become one placeholder byte for the single-byte checks below.
    const char c = ch >= 0 && ch < 0x80 ? char(ch) : '\x01';
    // While the list is open, a word character refilters and anything else closes it.
    if (m_open) {
        if (isListOpen() && comp::isListWordChar(c))
            showMatches();
        else
            closeList();
        return;
    }
    // The position after the trigger is stored, and each trigger restarts the pause.
    if (comp::isTrigger(c) && m_editor->schemeLexer()) {
        m_triggerEnd = caret();
        m_pause.start();
    } else if (!comp::isListWordChar(c)) {
        m_pause.stop();
    }
}

void CompletionController::onPauseOver()
{
    // Open where the trigger was typed, filtered by what has been typed after it since.
    const long pos = caret();
    // Nothing opens if no trigger was seen, the caret moved back before it, or a popup is already
    // showing.
    if (m_triggerEnd < 0 || pos < m_triggerEnd || m_editor->SendScintilla(Sci::SCI_AUTOCACTIVE))
        return;
    const QByteArray typed = bytes(m_triggerEnd, pos);
    // Anything other than word characters typed since the trigger cancels opening.
    for (char c : typed)
        if (!comp::isListWordChar(c))
            return;
    openAt(m_triggerEnd);
}

void CompletionController::correctWordBeforeCaret()
{
    // Off, without a correction table, with an empty one, or with text selected: nothing is
    // corrected.
    if (!m_correct || !m_setup.corrections || m_setup.corrections->pairs().empty())
        return;
    if (m_editor->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) == 0)
        return;
    const long pos = caret();
    const long lineStart = lineStartOf(pos);
    const QString before = QString::fromUtf8(bytes(lineStart, pos));
    const auto r = m_setup.corrections->replacementFor(before, m_correctIgnoreCase);
    if (!r)
        return;
    // r->length counts characters at the end of before; re-encoding them gives the byte count to
    // go back. Example: "teh" goes back 3 bytes, but a match holding "é" goes back one byte more.
    const long from = pos - long(before.right(r->length).toUtf8().size());
    const QByteArray text = r->correction.toUtf8();
    const MacroStep step(*m_editor, replacementEvents(from, pos, r->correction));
    m_editor->SendScintilla(Sci::SCI_BEGINUNDOACTION);
    m_editor->SendScintilla(Sci::SCI_SETTARGETRANGE, static_cast<unsigned long>(from), pos);
    m_editor->SendScintilla(Sci::SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.constData());
    m_editor->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(from + long(text.size())));
    m_editor->SendScintilla(Sci::SCI_ENDUNDOACTION);
}

bool CompletionController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor)
        return false;
    // Accepting the override keeps any window shortcut from taking Ctrl+Space, so the KeyPress
    // arrives here.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *e = static_cast<QKeyEvent *>(event);
        if (isCtrlSpace(e)) {
            e->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *e = static_cast<QKeyEvent *>(event);
    if (isCtrlSpace(e)) {
        openList();
        return true;
    }
    const int key = e->key();
    if (isListOpen()) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) && isPlainKey(e)) {
            completeChosen();
            return true;
        }
        // The list closes and the key still moves the caret.
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            closeList();
            return false;
        }
        const QString text = e->text();
        // A word-ending character chooses the current entry and is then typed as usual, except in
        // the parenthesis case below.
        if (text.size() == 1 && text.at(0).unicode() < 0x80 && comp::endsWordForList(char(text.at(0).unicode()))) {
            const char c = char(text.at(0).unicode());
            // Right after the trigger nothing has been chosen yet: the list closes and the character is
            // typed, rather than the first entry going in.
            if (caret() <= m_anchor) {
                closeList();
                return false;
            }
            const QString inserted = completeChosen();
            // A completed call already holds its parentheses: the typed one is not doubled.
            if ((c == '(' || c == ')') && inserted.endsWith(QLatin1String("()"))) {
                // A ')' moves over the one already inserted instead of typing another; a '(' is
                // simply swallowed.
                if (c == ')')
                    m_editor->SendScintilla(Sci::SCI_CHARRIGHT);
                return true;
            }
        }
        return false;
    }
    // Keys with Control, Alt or Meta skip correction.
    if (!isPlainKey(e))
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        // The word is corrected before the key is handled; returning false still lets the editor
        // take the Enter, Tab or character.
        correctWordBeforeCaret();
    } else {
        const QString text = e->text();
        if (text.size() == 1 && comp::endsWordForCorrection(text.at(0)))
            correctWordBeforeCaret();
    }
    return false;
}

} // namespace qm::ui

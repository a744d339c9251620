/*
 * Connects the search form, the replace confirmation, the go-to dialog and the match highlighter
 * to whichever editor is current in the document tabs. Each step reads the form's fields and wraps
 * the editor in an EditorSearchBuffer, and the session does the work and may change the fields,
 * which are then written back. Outcomes other than a match are reported through inform. In Replace
 * mode a match hides the form and shows the confirmation. The event filter sees the two windows
 * show and hide: the highlighter is active only while the form is shown, and the text store shared
 * by the steps is emptied once both windows are hidden.
 */
#include "search/widgets/searchcontroller.h"

#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "search/gotoposition.h"
#include "search/widgets/gotoform.h"
#include "search/widgets/matchhighlighter.h"
#include "search/widgets/replacedialogform.h"
#include "search/widgets/searchform.h"
#include "ui/editorsearchbuffer.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QStringList>
#include <algorithm>

namespace qm::search {

namespace {

using Sci = QsciScintillaBase;

long send(ui::EditorView &e, unsigned int message, unsigned long w = 0, long l = 0)
{
    return long(e.SendScintilla(message, w, l));
}

// A selection longer than this many bytes is never taken as the search text (15 characters take at
// most 60 bytes), so its text is not read.
constexpr long kLongestReadSelection = 64;

} // namespace

// The three windows have the main window as their parent, while the highlighter and the controller
// are owned through the QObject tree.
SearchController::SearchController(QWidget *mainWindow, documents::DocumentTabs *tabs, const prefs::LanguageTable *lang)
    : QObject(mainWindow)
    , m_window(mainWindow)
    , m_tabs(tabs)
    , m_lang(lang)
    , m_form(new SearchForm(mainWindow))
    , m_confirm(new ReplaceDialogForm(mainWindow))
    , m_goTo(new GoToForm(mainWindow))
    , m_highlighter(new MatchHighlighter(this))
{
    connect(m_form, &SearchForm::activated, this, &SearchController::activated);
    connect(m_form, &SearchForm::actionRequested, this, [this] { runStep(false, true); });
    // The form's text is kept as the session's last text before the focus goes back to the editor.
    connect(m_form, &SearchForm::closedByUser, this, [this] {
        m_session.setLastText(m_form->fields().text);
        returnToEditor();
    });
    connect(m_form, &SearchForm::fieldsChanged, this, [this] { m_highlighter->setQuery(m_form->fields().query()); });
    // These filters let eventFilter see the Show and Hide events of both windows.
    m_form->installEventFilter(this);
    m_confirm->installEventFilter(this);
    connect(m_confirm, &ReplaceDialogForm::replaceClicked, this, &SearchController::confirmReplace);
    connect(m_confirm, &ReplaceDialogForm::skipClicked, this, &SearchController::confirmSkip);
    connect(m_confirm, &ReplaceDialogForm::replaceAllClicked, this, &SearchController::confirmReplaceAll);
    connect(m_confirm, &QDialog::rejected, this, &SearchController::returnToEditor);
    // Switching tabs moves the marks to the new editor, and the call below covers the tab that is
    // current at construction.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { m_highlighter->setEditor(editor()); });
    m_highlighter->setEditor(editor());
}

// The base implementation is always returned, so no event is swallowed. The store is emptied only
// when neither window reports itself visible.
bool SearchController::eventFilter(QObject *watched, QEvent *event)
{
    // The text kept for the searches goes when the last search window closes.
    if ((watched == m_form || watched == m_confirm) && event->type() == QEvent::Hide && !m_form->isVisible()
        && !m_confirm->isVisible())
        m_textStore = QString();
    // The visible matches are marked while the search window is open.
    if (watched == m_form && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        m_highlighter->setEditor(editor());
        m_highlighter->setQuery(m_form->fields().query());
        m_highlighter->setActive(event->type() == QEvent::Show);
    }
    return QObject::eventFilter(watched, event);
}

void SearchController::applyLanguage()
{
    m_form->applyCaptions(*m_lang);
    m_confirm->applyCaptions(*m_lang);
    m_goTo->applyCaptions(*m_lang);
}

QString SearchController::text(int n) const
{
    return m_lang->text(n);
}

ui::EditorView *SearchController::editor() const
{
    return m_tabs->currentEditor();
}

// The store is handed out only while one of the windows is shown, which matches eventFilter
// emptying it when both are gone.
QString *SearchController::textStore()
{
    return m_form->isVisible() || m_confirm->isVisible() ? &m_textStore : nullptr;
}

void SearchController::find()
{
    open(Mode::Find);
}

void SearchController::replace()
{
    open(Mode::Replace);
}

// show, raise and activateWindow bring the form forward even when it is already open, after its
// mode has been switched.
void SearchController::open(Mode mode)
{
    m_session.setMode(mode);
    m_form->setMode(mode, *m_lang);
    m_form->show();
    m_form->raise();
    m_form->activateWindow();
}

// Gathers the editor state for the session: whether there is a selection, whether it spans lines,
// its text, the word at the caret and the clipboard. The session may change the fields, and the
// form then applies both the fields and the result.
void SearchController::activated()
{
    ActivationInput input;
    if (ui::EditorView *e = editor()) {
        const long start = send(*e, Sci::SCI_GETSELECTIONSTART);
        const long end = send(*e, Sci::SCI_GETSELECTIONEND);
        input.hasSelection = end > start;
        if (input.hasSelection) {
            // A selection ending at the very start of the next line counts as over lines, because
            // the end position lies on that line.
            input.selectionOverLines = send(*e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start))
                                       != send(*e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
            // For a selection of 100 bytes, hasSelection is true but selectedText stays empty.
            if (end - start <= kLongestReadSelection)
                input.selectedText = e->selectedText();
        }
        input.wordAtCaret = ui::EditorSearchBuffer(*e).wordAtCaret();
    }
    input.clipboard = QApplication::clipboard()->text();
    SearchFields fields = m_form->fields();
    const ActivationResult result = m_session.activate(fields, input);
    m_form->applyActivation(fields, result);
}

void SearchController::findNext()
{
    runStep(false, false);
}

void SearchController::findPrevious()
{
    runStep(true, false);
}

// The buffer exists only while the session works on the editor. The fields are written back
// whatever the outcome.
void SearchController::runStep(bool backward, bool actionButton)
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    SearchFields fields = m_form->fields();
    Outcome outcome;
    {
        ui::EditorSearchBuffer buffer(*e, textStore());
        outcome = actionButton ? m_session.actionButton(buffer, fields) : m_session.step(buffer, fields, backward);
    }
    m_form->setFields(fields); // "Entire scope" is used once
    if (outcome.kind == Outcome::Kind::Found) {
        // The Replace button is offered only if the editor can be written. The form is hidden
        // while the confirmation is up.
        if (m_session.mode() == Mode::Replace) {
            m_confirm->setReplacing(!e->isReadOnly());
            m_confirm->show();
            m_confirm->raise();
            m_confirm->activateWindow();
            m_form->hide();
        }
        return;
    }
    // When the session's mode is None, a miss is not announced.
    report(outcome, m_session.mode() == Mode::None);
}

// In a read-only editor a replace acts as a skip. A Found outcome leaves the confirmation open on
// the next match, while any other outcome ends the run.
void SearchController::confirmReplace()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    Outcome outcome;
    {
        ui::EditorSearchBuffer buffer(*e, textStore());
        outcome = e->isReadOnly() ? m_session.skip(buffer, m_form->fields())
                                  : m_session.replaceAndFindNext(buffer, m_form->fields());
    }
    if (outcome.kind != Outcome::Kind::Found) {
        m_confirm->hide();
        report(outcome);
        returnToEditor();
    }
}

void SearchController::confirmSkip()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    Outcome outcome;
    {
        ui::EditorSearchBuffer buffer(*e, textStore());
        outcome = m_session.skip(buffer, m_form->fields());
    }
    if (outcome.kind != Outcome::Kind::Found) {
        m_confirm->hide();
        report(outcome);
        returnToEditor();
    }
}

void SearchController::confirmReplaceAll()
{
    ui::EditorView *e = editor();
    // The confirmation is hidden first, so that any message is parented to the form if it is
    // visible, or otherwise to the main window.
    m_confirm->hide();
    if (!e || e->isReadOnly()) {
        returnToEditor();
        return;
    }
    Outcome outcome;
    {
        ui::EditorSearchBuffer buffer(*e, textStore());
        outcome = m_session.replaceAll(buffer, m_form->fields());
    }
    if (outcome.kind == Outcome::Kind::Replaced)
        inform(text(txt::AllReplaced));
    else
        report(outcome);
    returnToEditor();
}

void SearchController::returnToEditor()
{
    m_window->activateWindow();
    if (ui::EditorView *e = editor())
        e->setFocus();
}

// Found and Replaced say nothing. For a bad pattern the offset is shown counting from one, so an
// errorOffset of 4 shows as 5.
void SearchController::report(const Outcome &outcome, bool silentNotFound)
{
    switch (outcome.kind) {
    case Outcome::Kind::Found:
    case Outcome::Kind::Replaced:
        return;
    case Outcome::Kind::NotFound:
        if (!silentNotFound)
            inform(text(txt::NotFound));
        return;
    case Outcome::Kind::InvalidPattern:
        inform(prefs::formatMessage(text(txt::BadRegularExpression),
                                    QStringList{outcome.errorText, QString::number(outcome.errorOffset + 1)}));
        return;
    case Outcome::Kind::TooComplex:
        inform(text(txt::SearchTooComplex));
        return;
    }
}

void SearchController::inform(const QString &message)
{
    // The message goes on the visible search window, the form before the confirmation, and falls
    // back to the main window.
    QWidget *parent = m_form->isVisible() ? static_cast<QWidget *>(m_form)
                      : m_confirm->isVisible() ? static_cast<QWidget *>(m_confirm)
                                               : m_window;
    ui::showInfo(parent, message);
    // The keys go back to the window the message was about.
    parent->activateWindow();
}

void SearchController::goToPosition()
{
    ui::EditorView *e = editor();
    if (!e)
        return;
    const long caret = send(*e, Sci::SCI_GETCURRENTPOS);
    const long line = send(*e, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = send(*e, Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The column and the selection start are counted in characters, not bytes, so a multi-byte
    // character counts once.
    const long column = send(*e, Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(lineStart), caret);
    const long selectionStart = send(*e, Sci::SCI_COUNTCHARACTERS, 0, send(*e, Sci::SCI_GETSELECTIONSTART));
    m_goTo->start(goToFieldsAt(int(line), int(column), selectionStart));
    if (m_goTo->exec() != QDialog::Accepted)
        return;

    // Numbers beyond the text stop at its end: a line past the last is the last, a column past a
    // line's end is that end.
    const GoToTarget &target = m_goTo->target();
    const long length = send(*e, Sci::SCI_GETLENGTH);
    long to = 0;
    if (target.kind == GoToTarget::Kind::LineColumn) {
        const long lastLine = send(*e, Sci::SCI_GETLINECOUNT) - 1;
        const auto toLine = static_cast<unsigned long>(std::min<long>(target.line, lastLine));
        const long start = send(*e, Sci::SCI_POSITIONFROMLINE, toLine);
        const long end = send(*e, Sci::SCI_GETLINEENDPOSITION, toLine);
        const long characters = send(*e, Sci::SCI_COUNTCHARACTERS, static_cast<unsigned long>(start), end);
        // The column is capped at the line's character count before POSITIONRELATIVE turns
        // characters into a byte position. The clamp keeps that position within the line.
        to = send(*e, Sci::SCI_POSITIONRELATIVE, static_cast<unsigned long>(start), std::min<long>(target.column, characters));
        to = std::clamp(to, start, end);
    } else {
        // The editor answers 0 for a place past the end of the text.
        to = target.position <= 0 ? 0 : send(*e, Sci::SCI_POSITIONRELATIVE, 0, long(std::min<qsizetype>(target.position, length)));
        // The position is capped by the length in bytes, which can still be past the last
        // character. For 300 bytes holding 200 characters, position 250 gives 0, which here
        // becomes 300.
        if (to == 0 && target.position > 0)
            to = length;
    }
    // The caret is moved, scrolled to the top of the view, and the focus goes back to the editor.
    e->SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(to));
    e->scrollCaretToTop();
    returnToEditor();
}

} // namespace qm::search

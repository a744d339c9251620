/*
 * CheckController connects the options dialog, the log panel and the document tabs, and routes
 * their signals to start(), jumpTo() and the main window. start() copies the current editor's text
 * and format into a CheckDocument and passes it to prepareCheck(). It then runs Tidy in a separate
 * process through runInHelper(), whose local event loop keeps the windows painting.
 * completeCheck() turns that process outcome into a CheckResult, which fills the log and opens a
 * new tab. applyLanguage() loads m_texts, which both runInHelper() and completeCheck() use, and
 * m_running turns away a start() that arrives while another is still waiting on Tidy.
 */
#include "check/widgets/checkcontroller.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "check/widgets/tidyform.h"
#include "check/widgets/tidylogpanel.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QDir>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace qm::check {

namespace {

// How long a check may run before the progress window shows; shorter runs show nothing.
constexpr int kProgressDelayMs = 300;

} // namespace

CheckController::CheckController(QWidget *mainWindow, documents::DocumentTabs *tabs, app::MainIni *ini,
                                 prefs::LanguageTable *lang, app::AppFolders folders, app::TempFileList *tempFiles)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_tabs(tabs)
    , m_ini(ini)
    , m_lang(lang)
    , m_folders(std::move(folders))
    , m_tempFiles(tempFiles)
{
    // The form is a child of the main window, so Qt deletes it with that window.
    m_form = new TidyForm(mainWindow);
    // Created without a parent so the main window can place it in its splitter; until then the
    // destructor deletes it.
    m_log = new TidyLogPanel;
    // The panel stays hidden until a check reports something or the main window shows it.
    m_log->hide();
    connect(m_form, &TidyForm::startClicked, this, [this] { start(); });
    connect(m_log, &TidyLogPanel::jumpRequested, this, &CheckController::jumpTo);
    // The panel is hidden before logClosed is emitted, so anything listening already sees it
    // closed.
    connect(m_log, &TidyLogPanel::closeRequested, this, [this] {
        setLogVisible(false);
        emit logClosed();
    });
    connect(m_log, &TidyLogPanel::saveFailed, this, [this](const QString &message) {
        ui::showError(messageParent(), message);
    });
}

// m_log is a QPointer, so it reads null once the main window has deleted the panel.
CheckController::~CheckController()
{
    // Placed in the main window, the panel goes with it; otherwise it is still ours.
    if (m_log && !m_log->parent())
        delete m_log;
}

QWidget *CheckController::logPanel() const
{
    return m_log;
}

QString CheckController::text(int n) const
{
    return m_lang->text(n);
}

// A message goes over the options dialog while it is open, then over the main window; with neither
// visible the parent is null.
QWidget *CheckController::messageParent() const
{
    if (m_form->isVisible())
        return m_form;
    return m_mainWindow && m_mainWindow->isVisible() ? m_mainWindow : nullptr;
}

void CheckController::runCheck()
{
    // exec() blocks until Close; Start runs inside this modal loop, so the dialog stays open after
    // each check.
    m_form->exec();
}

void CheckController::setLogVisible(bool on)
{
    m_log->setVisible(on);
}

void CheckController::attachSplitter(QSplitter *splitter)
{
    m_log->attachSplitter(splitter);
}

void CheckController::setFileChooser(ui::FileChooser chooser)
{
    m_log->setFileChooser(std::move(chooser));
}

// Rebuilds the tidy.txt path from the language set in the ini, and passes the read flag on so that
// reportUnusable knows whether the file could be opened at all.
void CheckController::applyLanguage()
{
    m_form->applyLanguage(*m_lang);
    m_log->applyLanguage(*m_lang);
    const QString name = m_ini->read(app::keys::Language);
    const QString folder = m_folders.language(name);
    m_textsPath = folder + QStringLiteral("tidy.txt");
    bool read = false;
    m_texts = TidyMessageTexts::load(m_textsPath, prefs::languageCodePage(folder), &read);
    reportUnusable(m_texts.unusableLines(), read);
}

void CheckController::reportUnusable(const QList<int> &lines, bool fileRead)
{
    if (lines.isEmpty())
        return;
    // An unread file makes every line unusable, so the whole range "1-" plus kTidyTextLines is
    // shown instead of listing each line number.
    const QString which = fileRead ? lineRanges(lines) : QStringLiteral("1-%1").arg(kTidyTextLines);
    ui::showWarning(messageParent(), prefs::formatMessage(text(txt::TidyTextsUnusable),
                                                          {QDir::toNativeSeparators(m_textsPath), which}));
}

bool CheckController::start()
{
    ui::EditorView *editor = m_tabs->currentEditor();
    // m_running refuses a call that arrives while runInHelper's event loop is still running for an
    // earlier check.
    if (!editor || m_running)
        return false;
    CheckDocument doc;
    doc.utf8 = editor->documentBytes();
    doc.format = editor->format();
    doc.path = m_tabs->currentPath();
    doc.extension = m_tabs->currentExtension();
    // prepareCheck can stop before Tidy runs (NotANumber, WriteFailed); then no helper starts and
    // the switch below reports the problem.
    CheckResult r = prepareCheck(doc, m_form->values(), m_folders, *m_tempFiles);
    if (r.status == CheckResult::Status::Done) {
        m_running = true;
        const TidyProcess::Result run = runInHelper(r);
        m_running = false;
        // A process failure returns before completeCheck, so neither the log nor the tabs change.
        if (run.failure != TidyProcess::Failure::None) {
            reportFailure(run);
            return false;
        }
        completeCheck(r, run.outcome, m_texts);
    }
    // This runs for error statuses too, because lines found unusable during this check are
    // reported either way; passing true makes them listed by number.
    reportUnusable(r.newlyUnusable, true);
    switch (r.status) {
    case CheckResult::Status::NotANumber:
        ui::showError(messageParent(), prefs::formatMessage(text(txt::NotAnInteger), r.problem));
        return false;
    case CheckResult::Status::WriteFailed:
    case CheckResult::Status::TidyFailed:
        ui::showError(messageParent(), r.problem);
        return false;
    case CheckResult::Status::Done:
        break;
    }
    // With tidyStatus 0 the log keeps its earlier rows and its visibility.
    if (r.tidyStatus > 0) {
        m_log->setRows(r.log.rows, *m_lang);
        setLogVisible(true);
        emit logShown();
        if (r.log.documentHasErrors)
            ui::showWarning(messageParent(), text(txt::TidyDocumentHasErrors));
    }
    // The result tab opens even after the document-has-errors warning.
    openResult(r, doc.extension);
    return true;
}

TidyProcess::Result CheckController::runInHelper(const CheckResult &prepared)
{
    // The program comes from setTidyHelper() when one was given, otherwise from
    // tidyHelperProgram().
    TidyProcess run(m_helperProgram.isEmpty() ? tidyHelperProgram() : m_helperProgram, m_helperArguments);
    QEventLoop loop;
    // Connected before start(), and isFinished() is checked right after, so a finish during
    // start() is never missed.
    connect(&run, &TidyProcess::finished, &loop, &QEventLoop::quit);
    run.start(TidyRequest::make(prepared.inputFile, prepared.settings, m_texts));
    if (run.isFinished())
        return run.result();

    // The first moments: the windows repaint, while keys and clicks wait (they reach the windows
    // afterwards, or the progress window's modality turns them away), so nothing can change the
    // documents or start a second check meanwhile.
    QTimer delay;
    // The same loop quits on whichever comes first: Tidy's finished signal or the 300 ms timeout.
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    delay.start(kProgressDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (run.isFinished())
        return run.result();

    // A long check: a progress window that keeps the input, with a Cancel button that kills Tidy.
    QProgressDialog progress(text(txt::TidyChecking), m_lang->textWithoutAccel(txt::Cancel), 0, 0, messageParent());
    progress.setWindowTitle(m_form->windowTitle());
    progress.setWindowModality(Qt::ApplicationModal);
    // The delay has already passed, so the window appears at once.
    progress.setMinimumDuration(0);
    progress.setObjectName(QStringLiteral("TidyProgress"));
    connect(&progress, &QProgressDialog::canceled, &run, &TidyProcess::cancel);
    progress.show();
    // If Tidy finished after the first loop returned, finished will not fire again and exec()
    // would never return; this check avoids that.
    if (!run.isFinished())
        loop.exec();
    return run.result();
}

void CheckController::reportFailure(const TidyProcess::Result &run)
{
    // Every message except the Cancelled one is built from run.detail, and trimmed() strips
    // whitespace at both ends of the result.
    switch (run.failure) {
    case TidyProcess::Failure::None:
        return;
    case TidyProcess::Failure::Cancelled:
        ui::showInfo(messageParent(), text(txt::TidyCheckCancelled));
        return;
    case TidyProcess::Failure::NotStarted:
        ui::showError(messageParent(), prefs::formatMessage(text(txt::TidyHelperNotStarted), run.detail).trimmed());
        return;
    case TidyProcess::Failure::Stopped:
        ui::showError(messageParent(), prefs::formatMessage(text(txt::TidyHelperStopped), run.detail).trimmed());
        return;
    case TidyProcess::Failure::BadResult:
        ui::showError(messageParent(), prefs::formatMessage(text(txt::TidyHelperBadResult), run.detail).trimmed());
        return;
    }
}

void CheckController::setTidyHelper(const QString &program, const QStringList &arguments)
{
    m_helperProgram = program;
    m_helperArguments = arguments;
}

// The checked index is read before newTab() changes the current tab. For example, caption
// "index.html" with extension "html" gives the tab "tidy_index.html" and the file type of
// "file.html".
void CheckController::openResult(const CheckResult &r, const QString &extension)
{
    const int checked = m_tabs->currentIndex();
    const QString caption = m_tabs->baseCaption(checked);
    m_tabs->newTab();
    m_tabs->setTabText(m_tabs->currentIndex(), QStringLiteral("tidy_") + caption);
    m_tabs->setFileTypeByName(QStringLiteral("file.") + extension);
    ui::EditorView *e = m_tabs->currentEditor();
    e->setFormat(r.resultFormat);
    // Put in as an edit of the empty text, so that the new tab counts as modified and can be undone.
    e->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, 0UL, e->SendScintilla(QsciScintilla::SCI_GETLENGTH));
    e->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<unsigned long>(r.resultUtf8.size()),
                     r.resultUtf8.constData());
    // Going back to the checked tab lets the usual tab-switch handling run for it.
    m_tabs->setCurrentIndex(checked); // the usual tab switch follows
}

void CheckController::jumpTo(int line, int column)
{
    m_tabs->switchToEdit();
    ui::EditorView *e = m_tabs->currentEditor();
    if (!e)
        return;
    e->setFocus();
    const long lastLine = qMax(0L, e->SendScintilla(QsciScintilla::SCI_GETLINECOUNT) - 1);
    const long l = qBound(0L, long(line) - 1, lastLine);
    // Tidy counts columns as the screen shows them (a tab reaches the next tab stop), as does the editor.
    const long pos = e->SendScintilla(QsciScintilla::SCI_FINDCOLUMN, static_cast<unsigned long>(l),
                                      qMax(0L, long(column) - 1));
    e->SendScintilla(QsciScintilla::SCI_GOTOPOS, static_cast<unsigned long>(pos));
}

} // namespace qm::check

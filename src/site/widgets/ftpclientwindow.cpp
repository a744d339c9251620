// The FTP client window: its parts, menus, the jobs on the worker and the connection; the pane
// commands and the transfers are in ftpclientcommands.cpp.
#include "site/widgets/ftpclientwindow.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/ftptrust.h"
#include "site/ftpwording.h"
#include "site/widgets/ftpaccountsdialog.h"
#include "site/widgets/ftpdialogs.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::site {

// Builds the worker with trust stores from the app folders and wires every worker signal to the
// window. It then lays out the two panes and the menus and applies the language; the window stays
// on top.
FtpClientWindow::FtpClientWindow(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_folders(std::move(folders))
    , m_ini(ini)
    , m_lang(lang)
    , m_askName([](QWidget *parent, const QString &title, const QString &prompt, const QString &initial) {
        bool ok = false;
        const QString name = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
        // nullopt on cancel lets askName tell a cancel from a typed name.
        return ok ? std::optional<QString>(name) : std::nullopt;
    })
    , m_openFile([](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
    setObjectName(QStringLiteral("TFTPClientForm"));
    // Closing does not delete the window; the object, its worker and its state stay. showEvent
    // reopens the saved folder on each show.
    setAttribute(Qt::WA_DeleteOnClose, false);

    FtpConnection::Trust trust;
    trust.certificates = TrustedCertificates(trustedCertificatesFile(m_folders));
    trust.knownHosts = knownHostsFile(m_folders);
    // The worker has no Qt parent; the destructor deletes it.
    m_worker = new FtpWorker(trust);
    m_progress = new FtpProgressDialog(m_lang, this);

    // finished feeds jobFinished, which runs the pending callback for that job id.
    connect(m_worker, &FtpWorker::finished, this, &FtpClientWindow::jobFinished);
    // The first argument of each worker signal is the job id, which these handlers ignore.
    connect(m_worker, &FtpWorker::progress, this, [this](quint64, qint64 done, qint64 total) {
        m_progress->setProgress(done, total);
    });
    connect(m_worker, &FtpWorker::itemStarted, this, [this](quint64, TransferEvents::Step step, const QString &shown) {
        // The label word depends on the step, and the bar restarts at 0 of 1 for each new item.
        const int n = step == TransferEvents::Step::UploadInFolder ? txt::FtpUploading : txt::FtpTransferring;
        m_progress->setLabel(FtpProgressDialog::progressLabel(m_lang, n, shown));
        m_progress->setProgress(0, 1);
    });
    connect(m_worker, &FtpWorker::unsafeNameSkipped, this, [this](quint64, const QString &folder, const QString &name) {
        // Uses the same joining rule as joined() in ftpclientcommands.cpp: a slash is added only
        // when the folder lacks one.
        m_skippedNames << (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + name;
    });
    connect(m_worker, &FtpWorker::localItemSkipped, this,
            [this](quint64, const QString &path) { m_skippedLocal << path; });
    connect(m_worker, &FtpWorker::trustAsked, this, [this](quint64, const PeerIdentity &id) {
        // Parented to the progress dialog when it is showing, so the question appears above it.
        // The answer goes straight back to the worker.
        m_worker->answerTrust(FtpTrustDialog::ask(id, m_lang, m_progress->isVisible() ? m_progress : static_cast<QWidget *>(this)));
    });
    connect(m_worker, &FtpWorker::replaceAsked, this, [this](quint64, const QString &shown) {
        m_worker->answerReplace(
            FtpReplaceDialog::ask(shown, m_lang, m_progress->isVisible() ? m_progress : static_cast<QWidget *>(this)));
    });
    // Only tells the worker to stop; the job's own callback does the rest.
    connect(m_progress, &FtpProgressDialog::cancelled, this, [this] { m_worker->cancel(); });

    // The panes, each under the folder it shows.
    m_local = new FtpPane(FtpPane::Side::Local);
    m_remote = new FtpPane(FtpPane::Side::Remote);
    m_localPath = new QLabel;
    m_localPath->setObjectName(QStringLiteral("LocalFolder"));
    m_remoteFolder = new QLabel;
    m_remoteFolder->setObjectName(QStringLiteral("RemoteFolder"));
    auto *split = new QSplitter(Qt::Horizontal);
    for (auto [label, pane] : {std::pair{m_localPath, m_local}, std::pair{m_remoteFolder, m_remote}}) {
        // Plain text, so a folder name is never read as markup.
        label->setTextFormat(Qt::PlainText);
        auto *side = new QWidget;
        auto *column = new QVBoxLayout(side);
        column->setContentsMargins(2, 2, 2, 2);
        column->addWidget(label);
        column->addWidget(pane, 1);
        split->addWidget(side);
    }
    setCentralWidget(split);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("StatusText"));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_status, 1);

    for (FtpPane *pane : {m_local, m_remote}) {
        // Both the drag check and the drop itself go through acceptsDrop, so a state that changed
        // during the drag is checked again when the drop lands.
        pane->setDropCheck([this, pane](quintptr source) { return acceptsDrop(pane, source); });
        connect(pane, &FtpPane::rowsDropped, this, [this, pane](quintptr source) {
            if (acceptsDrop(pane, source))
                dropOn(pane);
        });
        connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint &pos) { showContextMenu(pane, pos); });
    }
    connect(m_local, &FtpPane::rowActivated, this, &FtpClientWindow::localActivated);
    connect(m_remote, &FtpPane::rowActivated, this, &FtpClientWindow::remoteActivated);
    connect(m_local, &FtpPane::renamedInPlace, this, &FtpClientWindow::localRenamedInPlace);
    connect(m_remote, &FtpPane::renamedInPlace, this, &FtpClientWindow::remoteRenamedInPlace);
    connect(m_local, &FtpPane::deletePressed, this, &FtpClientWindow::deleteLocal);
    connect(m_remote, &FtpPane::deletePressed, this, &FtpClientWindow::deleteRemote);

    // Menus are built before applyLanguage so their actions exist when captions are applied by
    // name.
    buildMenus();
    applyLanguage();
    // A fixed border: the window keeps its size.
    setFixedSize(820, 520);
}

FtpClientWindow::~FtpClientWindow()
{
    // First, so that no job outlives the window it reports to.
    delete m_worker;
}

// Each action runs its slot inside a try, so an exception from any command is shown in an error
// box instead of propagating further.
void FtpClientWindow::buildMenus()
{
    // The actions take their captions from the caption table, by their names.
    auto makeAction = [this](const char *name, void (FtpClientWindow::*work)()) {
        // Actions are children of the window, so action() finds them by the object name set here.
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, work] {
            try {
                (this->*work)();
            } catch (const std::exception &e) {
                ui::showError(this, QString::fromUtf8(e.what()));
            }
        });
        return a;
    };
    m_ftpMenu = menuBar()->addMenu(QStringLiteral("FTP"));
    m_ftpMenu->setObjectName(QStringLiteral("FtpMenu"));
    m_ftpMenu->addAction(makeAction("N2", &FtpClientWindow::showAccounts));
    m_ftpMenu->addAction(makeAction("N19", &FtpClientWindow::addAccount));
    m_ftpMenu->addAction(makeAction("N3", &FtpClientWindow::disconnectServer));
    m_ftpMenu->addAction(makeAction("N1", &FtpClientWindow::reconnect));

    m_localMenu = new QMenu(this);
    m_localMenu->setObjectName(QStringLiteral("LocalMenu"));
    m_localMenu->addAction(makeAction("N4", &FtpClientWindow::refreshLocal));
    m_localMenu->addAction(makeAction("N6", &FtpClientWindow::deleteLocal));
    m_localMenu->addAction(makeAction("N7", &FtpClientWindow::renameLocal));
    m_localMenu->addAction(makeAction("N9", &FtpClientWindow::newLocalFile));
    m_localMenu->addAction(makeAction("N10", &FtpClientWindow::newLocalFolder));
    // Enabled states are worked out each time the menu opens rather than kept up to date.
    connect(m_localMenu, &QMenu::aboutToShow, this, &FtpClientWindow::updateLocalMenu);

    m_remoteMenu = new QMenu(this);
    m_remoteMenu->setObjectName(QStringLiteral("RemoteMenu"));
    m_remoteMenu->addAction(makeAction("N11", &FtpClientWindow::refreshRemote));
    m_remoteMenu->addAction(makeAction("N13", &FtpClientWindow::deleteRemote));
    m_remoteMenu->addAction(makeAction("N14", &FtpClientWindow::renameRemote));
    m_remoteMenu->addAction(makeAction("N16", &FtpClientWindow::newRemoteFile));
    m_remoteMenu->addAction(makeAction("N17", &FtpClientWindow::newRemoteFolder));
    connect(m_remoteMenu, &QMenu::aboutToShow, this, &FtpClientWindow::updateRemoteMenu);
}

void FtpClientWindow::applyLanguage()
{
    ui::applyCaptionTable(this, m_lang);
    // What the table cannot hold: the sort mark of a column title, the connection state.
    m_local->takeHeaderCaptions();
    m_remote->takeHeaderCaptions();
    // Only a status already shown is rewritten; before the first showEvent it stays empty.
    if (!m_status->text().isEmpty())
        setStatus(text(m_connected ? txt::FtpConnected : txt::FtpDisconnected));
}

QString FtpClientWindow::text(int n) const
{
    // Without the accelerator mark, for status text and dialog titles.
    return m_lang.textWithoutAccel(n);
}

QAction *FtpClientWindow::action(const QString &name) const
{
    // Null when no action of that name exists.
    return findChild<QAction *>(name);
}

QString FtpClientWindow::statusText() const
{
    return m_status->text();
}

void FtpClientWindow::setStatus(const QString &t)
{
    m_status->setText(t);
}

bool FtpClientWindow::isBusy() const
{
    // Also busy while a callback waits in m_pending, meaning a job was posted through run and its
    // result is not handled yet.
    return m_worker->isBusy() || !m_pending.isEmpty();
}

FtpAccounts FtpClientWindow::accounts() const
{
    // A fresh registry each time, opened with the key from settings, so changes made by the
    // account dialogs are seen.
    return FtpAccounts(FtpAccounts::defaultPath(m_folders), FtpAccounts::keyFromSettings(*m_ini));
}

int FtpClientWindow::codePage() const
{
    return prefs::languageCodePage(m_folders.language(m_ini->read(app::keys::Language)));
}

QChar FtpClientWindow::dateSeparator() const
{
    // Takes the first character in the short date format that is not a letter, digit, space or
    // quote. For example, "dd.MM.yyyy" gives '.', and a format with none gives '/'.
    for (QChar c : QLocale().dateFormat(QLocale::ShortFormat))
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char('\''))
            return c;
    return QLatin1Char('/');
}

ListingParser FtpClientWindow::listingParser() const
{
    // The time and code page are fixed when the parser is made, and the job uses those values.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int page = codePage();
    return [now, page](const QByteArray &line, RemoteEntry *entry) { return parseRemoteEntry(line, now, page, entry); };
}

// ---- showing and closing ----

void FtpClientWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous shows come from the window system. Only a show by the program reopens the saved
    // local folder.
    if (event->spontaneous())
        return;
    const QString folder = m_ini->read(app::keys::FtpFolder);
    // A saved folder that no longer exists falls back to the places list.
    openLocalFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString());
    if (m_status->text().isEmpty())
        setStatus(text(txt::FtpDisconnected));
}

void FtpClientWindow::closeEvent(QCloseEvent *event)
{
    // Disconnects first, then saves the local folder. A failed save is shown but does not stop the
    // close.
    disconnectServer();
    try {
        m_ini->write(app::keys::FtpFolder, m_localFolder);
    } catch (const std::exception &e) {
        ui::showError(this, QString::fromUtf8(e.what()));
    }
    QMainWindow::closeEvent(event);
}

void FtpClientWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with no modifier closes the window; any other key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- jobs ----

void FtpClientWindow::run(FtpWorker::Job job, Done done)
{
    // Wraps the job so that, after it runs, whether the connection is up and its current folder
    // are recorded. The shared JobState carries them to the callback.
    auto state = std::make_shared<JobState>();
    const quint64 id = m_worker->post([job = std::move(job), state](FtpConnection &c, TransferEvents &events) {
        const FtpResult r = job(c, events);
        state->known = true;
        state->connected = c.isConnected();
        state->folder = c.pwd();
        return r;
    });
    // The callback is stored under the job id together with the session number of this moment.
    // noteState updates the connection state before the caller's done runs.
    m_pending.insert(id, [this, state, done = std::move(done), session = m_session](const FtpResult &r) {
        if (session != m_session)
            return; // a disconnect or another connection came since
        noteState(*state);
        if (done)
            done(r, *state);
    });
}

void FtpClientWindow::jobFinished(quint64 job, const FtpResult &result)
{
    // take removes the entry, so each callback runs at most once. A job posted without run, like
    // disconnectServer's, finds no entry and does nothing.
    const auto done = m_pending.take(job);
    if (done)
        done(result);
}

void FtpClientWindow::later(std::function<void()> work)
{
    // Queued, so work handed over from inside a job runs from the window's event loop.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void FtpClientWindow::noteState(const JobState &state)
{
    // Acts only on a known state that differs from the current one; a job that never ran leaves
    // known false.
    if (!state.known || state.connected == m_connected)
        return;
    m_connected = state.connected;
    if (m_connected) {
        setStatus(text(txt::FtpConnected));
    } else {
        lostConnection();
    }
}

void FtpClientWindow::lostConnection()
{
    // Clears everything shown for the remote side. m_remotePath is kept so reconnect can return to
    // it.
    m_connected = false;
    m_remote->clearRows();
    m_remoteShown.clear();
    m_remoteFolder->clear();
    setStatus(text(txt::FtpDisconnected));
}

void FtpClientWindow::report(const FtpResult &result)
{
    const int n = ftpErrorText(result.error);
    // A negative text number means there is nothing to report.
    if (n < 0)
        return;
    QString message = m_lang.text(n);
    if (!result.detail.isEmpty())
        message += QStringLiteral("\n\n") + prefs::formatMessage(m_lang.text(txt::FtpErrorDetail), result.detail);
    // Parented to the progress dialog while it is visible, so the warning shows above it.
    ui::showWarning(m_progress->isVisible() ? m_progress : static_cast<QWidget *>(this), message);
}

void FtpClientWindow::reportSkipped()
{
    // Each list is shown once, one name per line, then both are emptied.
    if (!m_skippedNames.isEmpty())
        ui::showInfo(this, prefs::formatMessage(m_lang.text(txt::FtpUnsafeNamesSkipped), m_skippedNames.join(u'\n')));
    if (!m_skippedLocal.isEmpty())
        ui::showInfo(this, prefs::formatMessage(m_lang.text(txt::FtpLocalItemsSkipped), m_skippedLocal.join(u'\n')));
    m_skippedNames.clear();
    m_skippedLocal.clear();
}

// ---- the connection ----

void FtpClientWindow::showAccounts()
{
    FtpAccountsDialog dialog(accounts(), m_lang, this);
    connect(&dialog, &FtpAccountsDialog::accountRenamed, this, [this](const QString &from, const QString &to) {
        // If the connected account is renamed in the dialog, m_account follows so reconnect still
        // finds it; names compare without regard to case.
        if (m_account.compare(from, Qt::CaseInsensitive) == 0)
            m_account = to;
    });
    // Only Connect or a double click leaves a chosen account.
    if (dialog.exec() == QDialog::Accepted && !dialog.chosenAccount().isEmpty())
        connectAccount(dialog.chosenAccount());
}

void FtpClientWindow::addAccount()
{
    FtpAccountsDialog::addAccount(accounts(), m_lang, this);
}

void FtpClientWindow::connectAccount(const QString &name)
{
    bool passwordLost = false;
    // An unknown name does nothing. When passwordLost is set, the user is warned and the
    // connection is tried anyway.
    const std::optional<FtpAccount> account = accounts().read(name, &passwordLost);
    if (!account)
        return;
    if (passwordLost)
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::FtpPasswordLost), name));
    connectTo(*account, false);
}

void FtpClientWindow::connectTo(const FtpAccount &account, bool afterLoss)
{
    // Whatever runs belongs to the connection being replaced.
    ++m_session;
    // Tells the running job to stop; its callback will be dropped by the session check.
    m_worker->cancel();
    m_progress->hide();
    m_account = account.name;
    // afterLoss skips clearing the pane, so a reconnect keeps the old listing until the new one
    // arrives.
    if (m_connected && !afterLoss)
        lostConnection();
    setStatus(prefs::formatMessage(m_lang.text(txt::FtpConnecting), account.server));
    run([account](FtpConnection &c, TransferEvents &) { return c.connect(account); },
        [this, account](const FtpResult &r, const JobState &state) {
            if (state.connected) {
                // Connected; a folder that could not be opened leaves us in the login folder.
                setStatus(text(txt::FtpConnected));
                report(r);
                m_remotePath = state.folder;
                // lastTry is true, so a listing that fails right after connecting is reported
                // instead of starting another reconnect.
                listRemote(QString(), true);
                return;
            }
            setStatus(text(txt::FtpDisconnected));
            if (r.error == FtpError::Cancelled || r.error == FtpError::PeerRefused)
                return; // the user's own choice
            QString message = m_lang.text(txt::FtpConnectFailed);
            if (const int n = ftpErrorText(r.error); n >= 0)
                message += QStringLiteral("\n\n") + m_lang.text(n);
            if (!r.detail.isEmpty())
                message += QStringLiteral("\n") + prefs::formatMessage(m_lang.text(txt::FtpErrorDetail), r.detail);
            // Retry calls connectTo again with the same account; the loop lasts until success or
            // Cancel.
            QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ui::kProductName), message,
                            QMessageBox::Retry | QMessageBox::Cancel, this);
            if (box.exec() == QMessageBox::Retry)
                connectTo(account, false);
        });
}

void FtpClientWindow::disconnectServer()
{
    // Bumping the session drops every pending callback. The disconnect job is posted directly,
    // outside m_pending, so it neither counts as busy nor reports.
    ++m_session;
    m_worker->cancel();
    m_progress->hide();
    m_account.clear();
    m_worker->post([](FtpConnection &c, TransferEvents &) {
        c.disconnect();
        return FtpResult{};
    });
    lostConnection();
}

void FtpClientWindow::reconnect()
{
    if (m_account.isEmpty())
        return;
    // Read again so edits made since connecting apply; an account that is gone ends the
    // connection.
    std::optional<FtpAccount> account = accounts().read(m_account);
    if (!account) {
        disconnectServer();
        return;
    }
    // Returns to the folder last shown rather than the account's own folder.
    account->folder = m_remotePath;
    connectTo(*account, true);
}

void FtpClientWindow::refreshRemote()
{
    if (m_connected && !isBusy())
        listRemote(QString());
}

void FtpClientWindow::listRemote(const QString &target, bool lastTry)
{
    // Shared between the job, which fills it, and the callback, which shows it.
    auto lines = std::make_shared<QList<QByteArray>>();
    const QString before = m_remotePath;
    run(
        [target, lines](FtpConnection &c, TransferEvents &) {
            FtpResult r;
            // ".." means CDUP and an empty target lists the current folder; any other target is
            // entered with CWD before the LIST.
            if (target == QLatin1String(".."))
                r = c.cdup();
            else if (!target.isEmpty())
                r = c.cwd(target);
            return r.ok() ? c.list(lines.get()) : r;
        },
        [this, lines, lastTry, target, before](const FtpResult &r, const JobState &state) {
            // The path follows the server even on failure, for example a CWD that worked followed
            // by a LIST that failed.
            if (state.connected)
                m_remotePath = state.folder;
            if (r.ok()) {
                showRemote(*lines);
                return;
            }
            if (r.error == FtpError::Cancelled)
                return;
            // lastTry stops a loop. Reconnecting ends in a listRemote call with lastTry set, so a
            // listing that fails again is reported instead.
            if (!state.connected && !lastTry) {
                reconnect(); // the connection broke: open the same folder again
                return;
            }
            report(r);
            if (!state.connected)
                return;
            // For example, a CWD into a refused folder fails, and the current folder is listed
            // once more with lastTry. If the path moved but could not be listed, only the parent
            // row is shown.
            if (!target.isEmpty() && !lastTry)
                listRemote(QString(), true); // refused: show what the folder holds now
            else if (m_remotePath != before)
                showRemote({}); // let in, but not listed: only the way back
        });
}

void FtpClientWindow::showRemote(const QList<QByteArray> &lines)
{
    QStyle *st = style();
    // Remote icons come only from the row kind, since there is no local file to ask.
    m_remote->showRows(remotePaneRows(lines, QDateTime::currentSecsSinceEpoch(), codePage()), dateSeparator(),
                       [st](const PaneRow &r) {
                           return st->standardIcon(r.isParent()   ? QStyle::SP_FileDialogToParent
                                                   : r.isFolder() ? QStyle::SP_DirIcon
                                                                  : QStyle::SP_FileIcon);
                       },
                       m_remotePath == m_remoteShown);
    m_remoteShown = m_remotePath;
    m_remoteFolder->setText(m_remotePath);
}

} // namespace qm::site

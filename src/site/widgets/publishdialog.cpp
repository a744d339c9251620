/*
 * Provides two dialogs for uploading a project's files to an FTP account. PublishSettingsDialog
 * edits which account, local folder and remote folder are used. PublishDialog owns an FtpWorker
 * and runs two jobs on it in turn. prepare lists what the server already has and offers the new,
 * changed and conflicting files. upload sends the checked files and writes the publish record.
 * Each job is posted through post and then awaited with waitForJob, which spins a local event loop
 * until the finished signal of that same job has filled m_result.
 */
#include "site/widgets/publishdialog.h"

#include "app/mainini.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/ftpaccounts.h"
#include "site/ftptrust.h"
#include "site/ftpworker.h"
#include "site/widgets/ftpdialogs.h"
#include "ui/messages.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::site {

PublishSettingsDialog::PublishSettingsDialog(const QStringList &accounts, const PublishSettings &settings,
                                             const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PublishSettings"));
    setWindowTitle(lang.textWithoutAccel(txt::PublishSettingsCommand).remove(QStringLiteral("...")));
    auto *form = new QFormLayout(this);
    m_account = new QComboBox;
    m_account->setObjectName(QStringLiteral("Account"));
    m_account->addItems(accounts);
    // When the saved account is not among the accounts now available, indexOf gives -1 and the
    // combo box starts with nothing selected.
    m_account->setCurrentIndex(int(accounts.indexOf(settings.account)));
    m_local = new QLineEdit(settings.localFolder);
    m_local->setObjectName(QStringLiteral("LocalFolder"));
    m_local->setMinimumWidth(320);
    // An empty remote folder is shown as the server root.
    m_remote = new QLineEdit(settings.remoteFolder.isEmpty() ? QStringLiteral("/") : settings.remoteFolder);
    m_remote->setObjectName(QStringLiteral("RemoteFolder"));
    form->addRow(lang.textWithoutAccel(txt::PublishAccountLabel), m_account);
    form->addRow(lang.textWithoutAccel(txt::PublishLocalLabel), m_local);
    form->addRow(lang.textWithoutAccel(txt::PublishRemoteLabel), m_remote);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

PublishSettings PublishSettingsDialog::settings() const
{
    // The remote folder always comes back with a leading slash, so "pub" becomes "/pub".
    QString remote = m_remote->text().trimmed();
    if (!remote.startsWith(QLatin1Char('/')))
        remote.prepend(QLatin1Char('/'));
    QString local = m_local->text().trimmed();
    // Trailing slashes are stripped from the local folder but a lone "/" is kept. For example
    // "/home/site//" becomes "/home/site".
    while (local.size() > 1 && local.endsWith(QLatin1Char('/')))
        local.chop(1);
    return {m_account->currentText(), local, remote};
}

PublishDialog::PublishDialog(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
    , m_folders(std::move(folders))
    , m_ini(ini)
    , m_lang(lang)
    , m_askTrust([this](QWidget *parent, const PeerIdentity &peer) { return FtpTrustDialog::ask(peer, m_lang, parent); })
{
    setObjectName(QStringLiteral("PublishDialog"));
    setWindowTitle(lang.textWithoutAccel(txt::PublishCommand).remove(QStringLiteral("...")));
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("Status"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("Files"));
    m_note = new QLabel(lang.text(txt::PublishConflictNote));
    m_note->setWordWrap(true);
    m_note->hide();
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("Progress"));
    // A range of 0 to 0 shows the bar as busy with no known amount. The progress handler below
    // switches it to a real range once a total is reported.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    auto *buttons = new QDialogButtonBox;
    m_upload = buttons->addButton(lang.textWithoutAccel(txt::PublishUpload), QDialogButtonBox::AcceptRole);
    m_upload->setObjectName(QStringLiteral("Upload"));
    m_upload->setEnabled(false);
    m_cancel = buttons->addButton(lang.textWithoutAccel(txt::Cancel), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    connect(m_upload, &QPushButton::clicked, this, &PublishDialog::upload);
    connect(m_cancel, &QPushButton::clicked, this, &PublishDialog::cancel);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_note);
    layout->addWidget(m_progress);
    layout->addWidget(buttons);
    resize(480, 400);

    // The worker is given the stored certificates and known hosts it checks peers against.
    // Questions about a peer come back through trustAsked and are answered on this thread.
    FtpConnection::Trust trust;
    trust.certificates = TrustedCertificates(trustedCertificatesFile(m_folders));
    trust.knownHosts = knownHostsFile(m_folders);
    m_worker = std::make_unique<FtpWorker>(trust);
    connect(m_worker.get(), &FtpWorker::trustAsked, this,
            [this](quint64, const PeerIdentity &peer) { m_worker->answerTrust(m_askTrust(this, peer)); });
    connect(m_worker.get(), &FtpWorker::progress, this, [this](quint64, qint64 done, qint64 total) {
        if (total > 0) {
            // The bar counts in thousandths of the total. For example, 250 of 1000 bytes done sets
            // the value to 250.
            m_progress->setRange(0, 1000);
            m_progress->setValue(int(done * 1000 / total));
        }
    });
    connect(m_worker.get(), &FtpWorker::itemStarted, this,
            [this](quint64, TransferEvents::Step, const QString &shown) { m_status->setText(shown); });
    connect(m_worker.get(), &FtpWorker::finished, this, [this](quint64 job, const FtpResult &r) {
        // Only the result of the job last posted is kept, so a late result from an earlier job
        // cannot end the current wait.
        if (job == m_job)
            m_result = r;
    });
}

PublishDialog::~PublishDialog() = default;

quint64 PublishDialog::post(std::function<FtpResult(FtpConnection &, TransferEvents &)> job)
{
    // The old result is cleared before posting, so waitForJob waits for this job and does not
    // return the previous one.
    m_result.reset();
    m_job = m_worker->post(std::move(job));
    return m_job;
}

FtpResult PublishDialog::waitForJob()
{
    QEventLoop loop;
    // A queued connection lets the direct handler from the constructor set m_result before the
    // loop wakes up. The loop is entered again while the finished job is not the current one.
    const auto done = connect(m_worker.get(), &FtpWorker::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    while (!m_result)
        loop.exec();
    disconnect(done);
    return *m_result;
}

QString PublishDialog::errorText(const FtpResult &r) const
{
    // For the errors about reaching or logging in to the server, a general message from the
    // language table is shown, with the worker's detail on a second line when there is one. Any
    // other error shows its detail alone.
    if (r.error == FtpError::CannotConnect || r.error == FtpError::LoginRefused || r.error == FtpError::NoTls
        || r.error == FtpError::PeerRefused)
        return m_lang.text(361) + (r.detail.isEmpty() ? QString() : QLatin1Char('\n') + r.detail);
    return r.detail;
}

bool PublishDialog::prepare(const QString &projectFile, const QStringList &projectKeys, const PublishSettings &settings)
{
    m_projectFile = projectFile;
    m_settings = settings;
    m_record = readPublishRecord(publishRecordPath(projectFile));
    // The account is looked up before anything else, so a missing or unnamed account ends the call
    // with the "not set up" message and nothing is posted.
    const auto account = FtpAccounts(FtpAccounts::defaultPath(m_folders), FtpAccounts::keyFromSettings(*m_ini))
                             .read(settings.account);
    if (settings.account.isEmpty() || !account) {
        ui::showInfo(parentWidget(), m_lang.text(txt::PublishNotSetUp));
        return false;
    }
    const QList<LocalFileState> files = publishableFiles(projectKeys, settings.localFolder);
    m_status->setText(m_lang.text(txt::PublishChecking));
    // The job fills these two shared containers on the worker's thread. They are read here only
    // after waitForJob has returned.
    auto remote = std::make_shared<QHash<QString, RemoteFileState>>();
    auto missing = std::make_shared<QSet<QString>>();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The job captures copies of the account, the file list and the remote folder, so nothing on
    // the dialog is touched from the worker's thread.
    post([account = *account, files, remote, missing, now, folder = settings.remoteFolder](FtpConnection &c, TransferEvents &) {
        FtpResult r = c.connect(account);
        if (!r.ok())
            return r;
        return listPublished(c, folder, files, now, remote.get(), missing.get());
    });
    const FtpResult r = waitForJob();
    // The busy bar is reset to an empty bar while the list is being reviewed.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    if (!r.ok()) {
        // A cancelled check closes the attempt without a warning; any other failure is reported.
        if (r.error != FtpError::Cancelled)
            ui::showWarning(this, errorText(r));
        return false;
    }
    m_missingFolders = *missing;
    // The root is given exactly one trailing slash, so appending a relative name such as
    // "img/a.png" yields a full path.
    const QString root = settings.localFolder.endsWith(QLatin1Char('/')) ? settings.localFolder
                                                                         : settings.localFolder + QLatin1Char('/');
    const QList<PublishItem> items = planPublish(files, m_record, *remote, [&](const QString &relative) {
        // A file that cannot be hashed gives an empty hash to the planner, not an error.
        return fileSha256(root + relative).value_or(QByteArray());
    });
    if (items.isEmpty()) {
        ui::showInfo(this, m_lang.text(txt::PublishNothing));
        return false;
    }
    m_list->clear();
    bool conflicts = false;
    for (const PublishItem &item : items) {
        // New and changed files are labelled by their reason. Any other reason is taken as a
        // conflict.
        const int reason = item.reason == PublishItem::Reason::New       ? txt::PublishNew
                           : item.reason == PublishItem::Reason::Changed ? txt::PublishChanged
                                                                         : txt::PublishConflict;
        auto *row = new QListWidgetItem(item.relative + QStringLiteral("  —  ") + m_lang.text(reason));
        // The bare relative name is stored apart from the shown text, so offered() does not have
        // to parse the label.
        row->setData(Qt::UserRole, item.relative);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        const bool conflict = item.reason == PublishItem::Reason::Conflict;
        // Conflicts start unchecked and are shown in dark red. The note explaining conflicts is
        // shown only when at least one is offered.
        row->setCheckState(conflict ? Qt::Unchecked : Qt::Checked);
        if (conflict) {
            row->setForeground(Qt::darkRed);
            conflicts = true;
        }
        m_list->addItem(row);
    }
    m_note->setVisible(conflicts);
    m_status->clear();
    m_upload->setEnabled(true);
    return true;
}

QList<QPair<QString, bool>> PublishDialog::offered() const
{
    QList<QPair<QString, bool>> out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append({m_list->item(i)->data(Qt::UserRole).toString(), m_list->item(i)->checkState() == Qt::Checked});
    return out;
}

void PublishDialog::upload()
{
    QStringList chosen;
    for (const auto &[relative, checked] : offered())
        if (checked)
            chosen.append(relative);
    // With nothing checked, Upload does nothing and the dialog stays as it was.
    if (chosen.isEmpty())
        return;
    // The list and the button are disabled for the duration of the upload, so the choice cannot
    // change while it runs.
    m_upload->setEnabled(false);
    m_list->setEnabled(false);
    m_progress->setRange(0, 0);
    // The job updates a copy of the record on the worker's thread. The copy is taken back here
    // whatever the outcome.
    auto record = std::make_shared<PublishRecord>(m_record);
    post([settings = m_settings, chosen, missing = m_missingFolders, record,
          now = QDateTime::currentSecsSinceEpoch()](FtpConnection &c, TransferEvents &events) {
        return uploadPublished(c, settings, chosen, missing, now, record.get(), events);
    });
    const FtpResult r = waitForJob();
    // What arrived is recorded even when the upload stopped part-way.
    m_record = *record;
    writePublishRecord(publishRecordPath(m_projectFile), m_record);
    if (r.ok()) {
        // On success the message reports how many files were chosen and the dialog is accepted. A
        // cancelled or failed upload is reported and the dialog is rejected.
        ui::showInfo(this, prefs::formatMessage(m_lang.text(txt::PublishDone), QString::number(chosen.size())));
        accept();
    } else {
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::PublishStopped),
                                                   r.error == FtpError::Cancelled ? m_lang.textWithoutAccel(txt::Cancel)
                                                                                  : errorText(r)));
        reject();
    }
}

void PublishDialog::cancel()
{
    // While a job runs, Cancel only asks the worker to stop, and the dialog stays open until that
    // job reports. When no job is running, it closes the dialog.
    if (m_worker->isBusy())
        m_worker->cancel();
    else
        reject();
}

} // namespace qm::site

// The FTP client window (TFTPClientForm): the local folder on the left, the connected server's folder
// on the right; files and folder trees move between them by drag and drop, and each pane refreshes,
// deletes, renames and makes files and folders. Every network step runs on the FTP worker's thread
// (site/ftpworker.h), so the window stays responsive and Cancel stops a transfer at once; the window
// only words results, asks the questions and shows the panes as they now are.
#pragma once

#include "app/appfolders.h"
#include "site/ftpaccounts.h"
#include "site/ftpworker.h"
#include "site/widgets/ftppane.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <optional>

class QLabel;
class QMenu;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class FtpProgressDialog;

class FtpClientWindow : public QMainWindow {
    Q_OBJECT
public:
    FtpClientWindow(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent = nullptr);
    ~FtpClientWindow() override;

    void applyLanguage();

    // What the user would type into the name dialogs (rename, new file, new folder) and how a local
    // file is opened with its program; tests answer here.
    using NamePrompt = std::function<std::optional<QString>(QWidget *, const QString &title, const QString &prompt,
                                                            const QString &initial)>;
    void setNamePrompt(NamePrompt prompt) { m_askName = std::move(prompt); }
    void setFileOpener(std::function<void(const QString &)> open) { m_openFile = std::move(open); }

    FtpPane *localPane() const { return m_local; }
    FtpPane *remotePane() const { return m_remote; }
    FtpProgressDialog *progressWindow() const { return m_progress; }
    QAction *action(const QString &name) const;
    QString statusText() const;
    // The local folder ("/" at the end; empty while the places are shown), the remote folder
    // ("/" at both ends) and the account of the last connection.
    QString localFolder() const { return m_localFolder; }
    QString remotePath() const { return m_remotePath; }
    QString currentAccount() const { return m_account; }
    bool isConnected() const { return m_connected; }
    // True while a network step runs or waits.
    bool isBusy() const;

    // The commands, as the menus and keys reach them.
    void openLocalFolder(const QString &folder);
    void refreshLocal();
    void refreshRemote();
    void showAccounts();
    void addAccount();
    void connectAccount(const QString &name);
    void disconnectServer();
    void reconnect();
    void deleteLocal();
    void deleteRemote();
    void renameLocal();
    void renameRemote();
    void newLocalFile();
    void newLocalFolder();
    void newRemoteFile();
    void newRemoteFolder();
    // The drop of the other pane's selected rows on a pane.
    void dropOn(FtpPane *target);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What a job leaves behind about the connection, for the panes to show the truth.
    struct JobState {
        bool known = false;
        bool connected = false;
        QString folder;
    };
    using Done = std::function<void(const FtpResult &, const JobState &)>;
    // Posts a job; done runs on this thread when it ends, unless the session changed meanwhile.
    void run(FtpWorker::Job job, Done done);
    void jobFinished(quint64 job, const FtpResult &result);
    void noteState(const JobState &state);
    // Runs on this window's thread, from a job.
    void later(std::function<void()> work);

    void buildMenus();
    void showContextMenu(FtpPane *pane, const QPoint &pos);
    void updateLocalMenu();
    void updateRemoteMenu();
    void localActivated(const PaneRow &row);
    void remoteActivated(const PaneRow &row);
    void localRenamedInPlace(const PaneRow &row, const QString &newName);
    void remoteRenamedInPlace(const PaneRow &row, const QString &newName);
    bool renameLocalRow(const PaneRow &row, const QString &newName);
    void renameRemoteRow(const PaneRow &row, const QString &newName, bool inPlace);
    bool acceptsDrop(FtpPane *target, quintptr source) const;
    void download(const QList<PaneRow> &rows);
    void upload(const QList<PaneRow> &rows);
    // A drop's rows moved by downloadItems or uploadItems on the worker, with the progress window.
    using TransferRun = FtpResult (*)(FtpConnection &, const QList<TransferItem> &, const QString &,
                                      const ListingParser &, TransferEvents &);
    void transfer(const QList<PaneRow> &rows, TransferRun move);
    void transferEnded(const FtpResult &result, const JobState &state);

    void connectTo(const FtpAccount &account, bool afterLoss);
    // Changes into target ("..", a name, or nothing) and lists; lastTry: a failure is only told.
    void listRemote(const QString &target, bool lastTry = false);
    void showRemote(const QList<QByteArray> &lines);
    void lostConnection();
    void report(const FtpResult &result);
    void reportSkipped();
    void setStatus(const QString &text);
    bool usableName(const QString &name);
    bool confirm(int text);
    QString askName(int title, int prompt, const QString &initial = QString());
    ListingParser listingParser() const;
    int codePage() const;
    QChar dateSeparator() const;
    FtpAccounts accounts() const;
    QString text(int n) const;

    app::AppFolders m_folders;
    app::MainIni *m_ini;
    const prefs::LanguageTable &m_lang;
    NamePrompt m_askName;
    std::function<void(const QString &)> m_openFile;

    FtpWorker *m_worker = nullptr;
    QHash<quint64, std::function<void(const FtpResult &)>> m_pending;
    quint64 m_session = 0;   // a new connection or a disconnect starts a new session
    quint64 m_currentJob = 0; // the job whose progress the progress window shows
    QStringList m_skippedNames;
    QStringList m_skippedLocal;

    QString m_localFolder;
    QString m_localShown = QStringLiteral("?"); // the folders the panes show now
    QString m_remoteShown;
    QString m_remotePath = QStringLiteral("/");
    QString m_account;
    bool m_connected = false;

    FtpPane *m_local = nullptr;
    FtpPane *m_remote = nullptr;
    QLabel *m_localPath = nullptr;
    QLabel *m_remoteFolder = nullptr;
    QLabel *m_status = nullptr;
    QMenu *m_ftpMenu = nullptr;
    QMenu *m_localMenu = nullptr;
    QMenu *m_remoteMenu = nullptr;
    FtpProgressDialog *m_progress = nullptr;
};

} // namespace qm::site

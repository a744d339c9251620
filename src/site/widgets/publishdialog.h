// "Upload changed files" of the site manager: the publishing settings of a project (which FTP account,
// which folder here and there) and the upload window, which asks the server what it has, offers the
// new and changed files with check boxes (conflicts unchecked), and uploads the checked ones on the
// FTP worker's thread with a progress bar and Cancel. A thin window over site/publish.h.
#pragma once

#include "app/appfolders.h"
#include "site/publish.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class FtpWorker;
struct PeerIdentity;
enum class TrustDecision;

class PublishSettingsDialog : public QDialog {
    Q_OBJECT
public:
    PublishSettingsDialog(const QStringList &accounts, const PublishSettings &settings, const prefs::LanguageTable &lang,
                          QWidget *parent = nullptr);
    PublishSettings settings() const;

private:
    QComboBox *m_account = nullptr;
    QLineEdit *m_local = nullptr;
    QLineEdit *m_remote = nullptr;
};

class PublishDialog : public QDialog {
    Q_OBJECT
public:
    PublishDialog(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent = nullptr);
    ~PublishDialog() override;

    // Asks the server about the project's files below the settings' local folder and shows what to
    // upload. False (with a message) when there is nothing to do or the server cannot be asked.
    bool prepare(const QString &projectFile, const QStringList &projectKeys, const PublishSettings &settings);
    // The files offered, with whether each is checked.
    QList<QPair<QString, bool>> offered() const;
    // Answers the question about an unknown or changed certificate or host key (tests answer here).
    void setTrustQuestion(std::function<TrustDecision(QWidget *, const PeerIdentity &)> ask) { m_askTrust = std::move(ask); }
    // Waits (running the event loop) until the running job has ended; its result.
    FtpResult waitForJob();
    void upload();
    void cancel();

private:
    quint64 post(std::function<FtpResult(FtpConnection &, TransferEvents &)> job);
    QString errorText(const FtpResult &r) const;

    app::AppFolders m_folders;
    app::MainIni *m_ini;
    const prefs::LanguageTable &m_lang;
    std::function<TrustDecision(QWidget *, const PeerIdentity &)> m_askTrust;
    std::unique_ptr<FtpWorker> m_worker;
    quint64 m_job = 0;
    std::optional<FtpResult> m_result; // of the running job, once it finished

    QString m_projectFile;
    PublishSettings m_settings;
    QSet<QString> m_missingFolders;
    PublishRecord m_record;

    QLabel *m_status = nullptr;
    QListWidget *m_list = nullptr;
    QLabel *m_note = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_upload = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace qm::site

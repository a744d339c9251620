// The FTP accounts dialog (TFTPProjectsForm: the account list with Add, Delete, Edit, Connect) and
// the account editor (TFTPNewProjectForm: name, server, user, password, folder, port, passive mode
// and protocol). The registry itself is site/ftpaccounts.h; these windows move values and refuse a
// taken or unusable name and an empty server, showing the editor again with what was typed.
#pragma once

#include "site/ftpaccount.h"
#include "site/ftpaccounts.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class FtpAccountEditor : public QDialog {
    Q_OBJECT
public:
    FtpAccountEditor(const prefs::LanguageTable &lang, QWidget *parent);

    // Empty fields, port 21, plain FTP; a new account's protocol turns to FTP over TLS when the
    // server, asked once its address is entered, offers TLS (unless the user chose a protocol).
    void clearForNewAccount();
    void setAccount(const FtpAccount &account);
    FtpAccount account() const;

    enum class Field { Name, Server };
    // Colours the field's label green (the field that was refused); resetMarks() undoes it.
    void mark(Field field);
    void resetMarks();
    bool isMarked(Field field) const;

    // Whether the server is being asked about TLS now.
    bool isCheckingTls() const { return !m_probing.isEmpty(); }

public slots:
    // While the server of a new account is being asked about TLS, the answer is waited for first.
    void accept() override;

private:
    void probeTls();
    void tlsAnswered(const QString &key, std::optional<bool> offers);
    void protocolChosen(int index);
    QString probeKey() const;
    int port() const;
    QLabel *label(Field field) const;

    QLineEdit *m_name = nullptr;
    QLineEdit *m_server = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_passive = nullptr;
    QComboBox *m_protocol = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_serverLabel = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_newAccount = false;
    bool m_protocolByUser = false;
    bool m_acceptWhenAnswered = false;
    QString m_probing; // "host:port" being asked
    QString m_probed;  // "host:port" last answered
};

class FtpAccountsDialog : public QDialog {
    Q_OBJECT
public:
    FtpAccountsDialog(FtpAccounts accounts, const prefs::LanguageTable &lang, QWidget *parent);

    // The account to connect to, once the dialog was closed by Connect or a double click.
    QString chosenAccount() const { return m_chosen; }
    void reload();

    // The editor for a new account until it is written or cancelled; true when one was added.
    static bool addAccount(FtpAccounts accounts, const prefs::LanguageTable &lang, QWidget *parent);
    // The editor for an account until the edit is written or cancelled; *newName (when given) is its
    // name afterwards. True when it was written.
    static bool editAccount(FtpAccounts accounts, const QString &name, const prefs::LanguageTable &lang,
                            QWidget *parent, QString *newName = nullptr);

signals:
    // An account was renamed by the editor.
    void accountRenamed(const QString &from, const QString &to);

private:
    QString focusedName() const;
    void connectFocused();

    FtpAccounts m_accounts;
    const prefs::LanguageTable &m_lang;
    QListWidget *m_list = nullptr;
    QString m_chosen;
};

} // namespace qm::site

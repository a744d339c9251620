// The FTP accounts dialog and the account editor; see ftpaccountsdialog.h.
#include "site/widgets/ftpaccountsdialog.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/ftpconnection.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace qm::site {

namespace {

// The colour is both the marker and how a marked label is recognised: isMarked compares the
// label's text colour with it.
const QColor kMarkColour(0, 128, 0);

// The protocols in the order of the editor's list.
constexpr FtpProtocol kProtocols[] = {FtpProtocol::Ftp, FtpProtocol::Ftps, FtpProtocol::Sftp};

int protocolIndex(FtpProtocol p)
{
    // An unknown protocol falls back to index 0, plain FTP.
    for (int i = 0; i < 3; ++i)
        if (kProtocols[i] == p)
            return i;
    return 0;
}

// Runs a registry write; a refused write is shown and counts as not written.
bool written(QWidget *parent, const std::function<bool()> &write)
{
    try {
        // An exception from the write is shown as an error and counts as not written; a false
        // return from the write is not shown here.
        return write();
    } catch (const std::exception &e) {
        ui::showError(parent, QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

// ---- account editor ----

FtpAccountEditor::FtpAccountEditor(const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFTPNewProjectForm"));
    auto *form = new QFormLayout;
    auto field = [&](const char *name, const char *labelName, QLabel **labelOut = nullptr) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        auto *label = new QLabel;
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(edit);
        form->addRow(label, edit);
        if (labelOut)
            *labelOut = label;
        return edit;
    };
    m_name = field("AccountName", "Label6", &m_nameLabel);
    m_server = field("Server", "Label1", &m_serverLabel);
    m_user = field("User", "Label2");
    m_password = field("Password", "Label3");
    m_password->setEchoMode(QLineEdit::Password);
    m_folder = field("Folder", "Label4");
    m_port = field("Port", "Label5");
    // The validator keeps typed text within 1 to 65535; port() still checks and falls back to 21.
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_protocol = new QComboBox;
    m_protocol->setObjectName(QStringLiteral("Protocol"));
    m_protocol->addItems(QStringList(int(std::size(kProtocols)))); // captioned from the table, in this order
    auto *protocolLabel = new QLabel;
    protocolLabel->setObjectName(QStringLiteral("ProtocolLabel"));
    protocolLabel->setBuddy(m_protocol);
    form->addRow(protocolLabel, m_protocol);
    m_passive = new QCheckBox;
    m_passive->setObjectName(QStringLiteral("ChPassive"));
    // The passive check box gets a row with no label.
    form->addRow(QString(), m_passive);

    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("TlsNote"));
    // Hidden until a TLS probe is running.
    m_note->setVisible(false);

    m_ok = new QPushButton;
    m_ok->setObjectName(QStringLiteral("Button1"));
    m_ok->setDefault(true);
    auto *cancel = new QPushButton;
    cancel->setObjectName(QStringLiteral("Button2"));
    connect(m_ok, &QPushButton::clicked, this, &FtpAccountEditor::accept);
    connect(cancel, &QPushButton::clicked, this, &FtpAccountEditor::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    // activated is emitted only for a choice the user makes, so setCurrentIndex after a probe does
    // not count as the user's choice.
    connect(m_protocol, qOverload<int>(&QComboBox::activated), this, &FtpAccountEditor::protocolChosen);
    // Leaving the server or port field starts a probe of the new host and port.
    connect(m_server, &QLineEdit::editingFinished, this, &FtpAccountEditor::probeTls);
    connect(m_port, &QLineEdit::editingFinished, this, &FtpAccountEditor::probeTls);
    ui::applyCaptionTable(this, lang);
}

void FtpAccountEditor::clearForNewAccount()
{
    // Clearing every field and all probe state lets one editor be reused for another new account.
    for (QLineEdit *e : {m_name, m_server, m_user, m_password, m_folder})
        e->clear();
    m_port->setText(QStringLiteral("21"));
    m_passive->setChecked(false);
    m_protocol->setCurrentIndex(protocolIndex(FtpProtocol::Ftp));
    m_newAccount = true;
    m_protocolByUser = false;
    m_probed.clear();
    m_probing.clear();
    m_note->hide();
    m_name->setFocus();
}

void FtpAccountEditor::setAccount(const FtpAccount &a)
{
    m_name->setText(a.name);
    m_server->setText(a.server);
    m_user->setText(a.user);
    m_password->setText(a.password);
    m_folder->setText(a.folder);
    m_port->setText(QString::number(a.port));
    m_passive->setChecked(a.passive);
    m_protocol->setCurrentIndex(protocolIndex(a.protocol));
    m_newAccount = false;
    // An existing account keeps its stored protocol; with m_newAccount false, probeTls never runs
    // for it anyway.
    m_protocolByUser = true;
    m_name->setFocus();
}

int FtpAccountEditor::port() const
{
    bool ok = false;
    const int p = m_port->text().trimmed().toInt(&ok);
    // Text that is empty, not a number or out of range gives 21.
    return ok && p >= 1 && p <= 65535 ? p : 21;
}

FtpAccount FtpAccountEditor::account() const
{
    FtpAccount a;
    a.name = m_name->text().trimmed();
    a.server = m_server->text().trimmed();
    a.user = m_user->text();
    a.password = m_password->text();
    a.folder = m_folder->text().trimmed();
    a.port = port();
    a.passive = m_passive->isChecked();
    // qBound guards against index -1 when the combo box has no current item.
    a.protocol = kProtocols[qBound(0, m_protocol->currentIndex(), 2)];
    return a;
}

QLabel *FtpAccountEditor::label(Field field) const
{
    // Only two fields can be marked; any field other than Name maps to the server's label.
    return field == Field::Name ? m_nameLabel : m_serverLabel;
}

void FtpAccountEditor::mark(Field field)
{
    QLabel *l = label(field);
    // Marking colours the label's text and moves focus to its field; resetMarks restores the
    // default palette.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, kMarkColour);
    l->setPalette(p);
    (field == Field::Name ? m_name : m_server)->setFocus();
}

void FtpAccountEditor::resetMarks()
{
    for (QLabel *l : {m_nameLabel, m_serverLabel})
        l->setPalette(QPalette());
}

bool FtpAccountEditor::isMarked(Field field) const
{
    return label(field)->palette().color(QPalette::WindowText) == kMarkColour;
}

void FtpAccountEditor::protocolChosen(int index)
{
    // From here on, no probe answer replaces the protocol.
    m_protocolByUser = true;
    // The usual port goes with the protocol unless the user set another.
    if (kProtocols[index] == FtpProtocol::Sftp && m_port->text().trimmed() == QLatin1String("21"))
        m_port->setText(QStringLiteral("22"));
    else if (kProtocols[index] != FtpProtocol::Sftp && m_port->text().trimmed() == QLatin1String("22"))
        m_port->setText(QStringLiteral("21"));
}

QString FtpAccountEditor::probeKey() const
{
    const QString host = m_server->text().trimmed();
    // Example: host "files" on port 2121 gives "files:2121"; an empty host gives an empty key,
    // which never starts a probe.
    return host.isEmpty() ? QString() : host + QLatin1Char(':') + QString::number(port());
}

void FtpAccountEditor::probeTls()
{
    const QString key = probeKey();
    // Probes run only for a new account whose protocol the user has not picked, and at most once
    // per host and port; a key already asked or being asked is skipped.
    if (!m_newAccount || m_protocolByUser || key.isEmpty() || key == m_probing || key == m_probed)
        return;
    m_probing = key;
    m_note->show();
    // Asked on a thread of its own: a server that does not answer keeps only this question waiting.
    auto offers = std::make_shared<std::optional<bool>>();
    // Host and port are copied, so the thread never touches the widgets.
    const QString host = m_server->text().trimmed();
    const int p = port();
    // The answer is shared with the finished handler through the shared_ptr. If offersTls fails,
    // the answer stays empty.
    QThread *thread = QThread::create([host, p, offers] {
        bool yes = false;
        if (FtpConnection::offersTls(host, p, &yes).ok())
            *offers = yes;
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // With the editor as context, the handler runs on the editor's thread, and it is not called
    // once the editor is gone.
    connect(thread, &QThread::finished, this, [this, key, offers] { tlsAnswered(key, *offers); });
    thread->start();
}

void FtpAccountEditor::tlsAnswered(const QString &key, std::optional<bool> offers)
{
    // A probe for an older key has been overtaken by a newer one, so its answer is dropped.
    if (key != m_probing)
        return;
    m_probing.clear();
    m_probed = key;
    m_note->hide();
    // The answer is applied only if host and port still match and the user has not picked a
    // protocol meanwhile; an empty answer selects plain FTP.
    if (!m_protocolByUser && key == probeKey())
        m_protocol->setCurrentIndex(protocolIndex(offers.value_or(false) ? FtpProtocol::Ftps : FtpProtocol::Ftp));
    if (m_acceptWhenAnswered) {
        m_acceptWhenAnswered = false;
        m_ok->setEnabled(true);
        // On re-entry the key now equals m_probed, so accept goes through, unless the host or port
        // changed in the meantime.
        accept();
    }
}

void FtpAccountEditor::accept()
{
    const QString key = probeKey();
    // Closing is put off until the probe for the current host and port has answered. OK is
    // disabled meanwhile, so the probe cannot be started twice.
    if (m_newAccount && !m_protocolByUser && !key.isEmpty() && key != m_probed) {
        probeTls();
        m_acceptWhenAnswered = true;
        m_ok->setEnabled(false);
        return;
    }
    QDialog::accept();
}

// ---- accounts dialog ----

FtpAccountsDialog::FtpAccountsDialog(FtpAccounts accounts, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
    , m_accounts(std::move(accounts))
    , m_lang(lang)
{
    setObjectName(QStringLiteral("TFTPProjectsForm"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("AccountList"));
    auto *buttons = new QVBoxLayout;
    auto button = [&](const char *name, auto work) {
        auto *b = new QPushButton;
        b->setObjectName(QString::fromLatin1(name));
        // With no auto-default buttons, Enter reaches the default "connect" button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, work);
        buttons->addWidget(b);
        return b;
    };
    button("Button1", [this] {
        if (addAccount(m_accounts, m_lang, this))
            reload();
    });
    button("Button2", [this] {
        const QString name = focusedName();
        if (name.isEmpty())
            return;
        // A failed removal has already been reported by written; the list is reloaded either way.
        written(this, [&] {
            m_accounts.remove(name);
            return true;
        });
        reload();
    });
    button("Button3", [this] {
        const QString name = focusedName();
        QString renamed;
        if (!name.isEmpty() && editAccount(m_accounts, name, m_lang, this, &renamed)) {
            reload();
            // MatchFixedString matches whole text without regard to case, which finds the account
            // under its new name.
            const auto found = m_list->findItems(renamed, Qt::MatchFixedString);
            if (!found.isEmpty())
                m_list->setCurrentItem(found.first());
            if (renamed != name)
                emit accountRenamed(name, renamed);
        }
    });
    QPushButton *connectButton = button("Button4", [this] { connectFocused(); });
    connectButton->setDefault(true);
    button("BtnClose", [this] { reject(); });
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { connectFocused(); });
    resize(420, 260);
    ui::applyCaptionTable(this, lang);
    reload();
}

void FtpAccountsDialog::reload()
{
    // Keeps the selected row by position: with three accounts and the last one removed, row 2
    // becomes row 1, and no selection becomes row 0.
    const int row = m_list->currentRow();
    m_list->clear();
    m_list->addItems(m_accounts.names());
    if (m_list->count() > 0)
        m_list->setCurrentRow(qBound(0, row, m_list->count() - 1));
}

QString FtpAccountsDialog::focusedName() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->text() : QString();
}

void FtpAccountsDialog::connectFocused()
{
    const QString name = focusedName();
    if (name.isEmpty())
        return;
    // m_chosen is set before accept, and only when an account is focused.
    m_chosen = name;
    accept();
}

bool FtpAccountsDialog::addAccount(FtpAccounts accounts, const prefs::LanguageTable &lang, QWidget *parent)
{
    FtpAccountEditor editor(lang, parent);
    editor.clearForNewAccount();
    // The same editor is shown again after each rejected entry, so what the user typed is kept
    // until it passes or is cancelled.
    for (;;) {
        if (editor.exec() != QDialog::Accepted)
            return false;
        editor.resetMarks();
        const FtpAccount a = editor.account();
        if (!FtpAccounts::isUsableName(a.name)) {
            ui::showInfo(parent, lang.text(txt::FtpAccountNameUnusable));
            editor.mark(FtpAccountEditor::Field::Name);
        } else if (accounts.names().contains(a.name, Qt::CaseInsensitive)) {
            ui::showInfo(parent, lang.text(txt::NameAlreadyExists));
            editor.mark(FtpAccountEditor::Field::Name);
        } else if (a.server.isEmpty()) {
            ui::showInfo(parent, lang.text(txt::FtpServerMissing));
            editor.mark(FtpAccountEditor::Field::Server);
        } else {
            return written(parent, [&] { return accounts.add(a); });
        }
    }
}

bool FtpAccountsDialog::editAccount(FtpAccounts accounts, const QString &name, const prefs::LanguageTable &lang,
                                    QWidget *parent, QString *newName)
{
    bool passwordLost = false;
    const std::optional<FtpAccount> stored = accounts.read(name, &passwordLost);
    // An account that cannot be read ends the edit with no editor shown.
    if (!stored)
        return false;
    if (passwordLost)
        ui::showWarning(parent, prefs::formatMessage(lang.text(txt::FtpPasswordLost), name));
    FtpAccountEditor editor(lang, parent);
    editor.setAccount(*stored);
    for (;;) {
        if (editor.exec() != QDialog::Accepted)
            return false;
        editor.resetMarks();
        const FtpAccount a = editor.account();
        bool taken = false;
        for (const QString &other : accounts.names())
            taken = taken || (other.compare(a.name, Qt::CaseInsensitive) == 0 && other.compare(name, Qt::CaseInsensitive) != 0);
        if (!FtpAccounts::isUsableName(a.name)) {
            ui::showInfo(parent, lang.text(txt::FtpAccountNameUnusable));
            editor.mark(FtpAccountEditor::Field::Name);
        } else if (taken) {
            ui::showInfo(parent, lang.text(txt::NameAlreadyExists));
            editor.mark(FtpAccountEditor::Field::Name);
        } else if (a.server.isEmpty()) {
            ui::showInfo(parent, lang.text(txt::FtpServerMissing));
            editor.mark(FtpAccountEditor::Field::Server);
        } else {
            if (!written(parent, [&] { return accounts.edit(name, a); }))
                return false;
            // The new name is reported only after the edit is written.
            if (newName)
                *newName = a.name;
            return true;
        }
    }
}

} // namespace qm::site

// The FTP client's progress window and its questions; see ftpdialogs.h.
#include "site/widgets/ftpdialogs.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::site {

// ---- progress ----

FtpProgressDialog::FtpProgressDialog(const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    // The Cancel button below gets an object name but no text; no caption is set in this
    // constructor except through the applyCaptionTable call at its end.
    setObjectName(QStringLiteral("TFTPProgressForm"));
    // The FTP window waits for the transfer; the rest of the program goes on.
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel;
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setMinimumWidth(360);
    m_label->setTextFormat(Qt::PlainText);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar counts whole percent; setProgress maps bytes onto this range, and an unknown total
    // switches it to the busy form.
    m_bar->setRange(0, 100);
    auto *cancel = new QPushButton;
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    layout->addLayout(row);
    // Cancel is routed through reject(), so the button and the Esc key both end in the same
    // cancelled() signal.
    connect(cancel, &QPushButton::clicked, this, &FtpProgressDialog::reject);
    ui::applyCaptionTable(this, lang);
}

void FtpProgressDialog::start()
{
    m_label->clear();
    // The range is set again because the previous transfer may have left the bar at 0..0, the busy
    // indicator set by setProgress for an unknown total.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    show();
    raise();
}

void FtpProgressDialog::setLabel(const QString &text)
{
    m_label->setText(text);
}

QString FtpProgressDialog::label() const
{
    return m_label->text();
}

void FtpProgressDialog::setProgress(qint64 done, qint64 total)
{
    // A total of zero or less leaves min and max both at 0, which QProgressBar shows as a busy
    // indicator instead of a percentage.
    if (total <= 0) {
        m_bar->setRange(0, 0);
        return;
    }
    m_bar->setRange(0, 100);
    // Multiplying before dividing keeps integer precision: 512 of 2048 bytes gives 51200 / 2048 =
    // 25, and 1 of 3 gives 33 rather than 0. qBound caps a done count above the total, e.g. 3000
    // of 2000 gives 150, shown as 100.
    m_bar->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
}

int FtpProgressDialog::value() const
{
    return m_bar->value();
}

QString FtpProgressDialog::progressLabel(const prefs::LanguageTable &lang, int n, const QString &name)
{
    return lang.textWithoutAccel(n) + QStringLiteral(" \"") + name + QStringLiteral("\".");
}

bool FtpProgressDialog::event(QEvent *event)
{
    // A question of the transfer (its own window above this one) may take the focus; anything
    // else that does goes behind.
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        raise();
    // The event still reaches QDialog, so its normal handling runs after the raise.
    return QDialog::event(event);
}

void FtpProgressDialog::reject()
{
    // The dialog is hidden first and cancelled() is emitted afterwards, so a receiver of the
    // signal finds the window already closed.
    QDialog::reject();
    emit cancelled();
}

// ---- replace question ----

FtpReplaceDialog::FtpReplaceDialog(const QString &shown, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFTPReplaceForm"));
    auto *layout = new QVBoxLayout(this);
    // The prompt text gets the shown name put in its placeholder, and it is shown as plain text so
    // a name cannot be read as markup.
    auto *message = new QLabel(prefs::formatMessage(lang.text(txt::FtpReplacePrompt), shown));
    message->setObjectName(QStringLiteral("Label1"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    layout->addWidget(message);
    auto *row = new QHBoxLayout;
    const struct {
        const char *name;
        ReplaceChoice choice;
    } buttons[] = {
        {"BtnReplace", ReplaceChoice::Replace},
        {"BtnReplaceAll", ReplaceChoice::ReplaceAll},
        {"BtnSkip", ReplaceChoice::Skip},
        {"BtnSkipAll", ReplaceChoice::SkipAll},
    };
    for (const auto &b : buttons) {
        auto *button = new QPushButton;
        button->setObjectName(QString::fromLatin1(b.name));
        // With no auto-default button, pressing Enter does not answer the question through
        // whichever button has the focus.
        button->setAutoDefault(false);
        // The choice is captured by value for each button; it is stored before accept() so
        // choice() holds it once exec() returns.
        connect(button, &QPushButton::clicked, this, [this, choice = b.choice] {
            m_choice = choice;
            accept();
        });
        row->addWidget(button);
    }
    layout->addLayout(row);
    ui::applyCaptionTable(this, lang);
}

ReplaceChoice FtpReplaceDialog::ask(const QString &shown, const prefs::LanguageTable &lang, QWidget *parent)
{
    FtpReplaceDialog dialog(shown, lang, parent);
    dialog.exec();
    // A dialog closed with Esc or its close box never sets m_choice, so the Skip it starts with is
    // returned.
    return dialog.choice();
}

// ---- trust question ----

FtpTrustDialog::FtpTrustDialog(const PeerIdentity &id, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFTPTrustForm"));
    setWindowTitle(lang.textWithoutAccel(txt::FtpTrustCaption));
    const bool certificate = id.kind == PeerIdentity::Kind::Certificate;
    const bool changed = id.status == PeerIdentity::Status::Changed;
    // Four intro texts come from kind and status: a certificate with status Changed gets
    // FtpChangedCertificate; any other kind is treated as a host key, and any other status as
    // unknown.
    const int intro = certificate ? (changed ? txt::FtpChangedCertificate : txt::FtpUnknownCertificate)
                                  : (changed ? txt::FtpChangedHostKey : txt::FtpUnknownHostKey);
    auto *layout = new QVBoxLayout(this);
    // The host and port fill the text's placeholder, e.g. host h and port 21 give "h:21".
    auto *message = new QLabel(prefs::formatMessage(lang.text(intro), id.host + QLatin1Char(':') + QString::number(id.port)));
    message->setObjectName(QStringLiteral("Message"));
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    auto *icon = new QLabel;
    icon->setPixmap(style()->standardIcon(changed ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxQuestion).pixmap(32));
    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(message, 1);
    layout->addLayout(top);

    auto *facts = new QFormLayout;
    // A fact with an empty value gets no row at all, so missing fields leave no blank lines in the
    // form.
    auto addFact = [&](const char *name, int label, const QString &value) {
        if (value.isEmpty())
            return;
        auto *v = new QLabel(value);
        v->setObjectName(QString::fromLatin1(name));
        v->setTextFormat(Qt::PlainText);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->setWordWrap(true);
        facts->addRow(lang.textWithoutAccel(label), v);
    };
    // A valid time is shown in UTC with the UTC marker; an invalid one becomes empty and addFact
    // then drops its row.
    auto date = [](const QDateTime &t) { return t.isValid() ? t.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm 'UTC'")) : QString(); };
    addFact("Fingerprint", txt::FtpFingerprintLabel, id.fingerprint);
    addFact("KeyType", txt::FtpKeyTypeLabel, id.keyType);
    if (certificate) {
        addFact("Subject", txt::FtpSubjectLabel, id.subject);
        addFact("Issuer", txt::FtpIssuerLabel, id.issuer);
        addFact("ValidFrom", txt::FtpValidFromLabel, date(id.validFrom));
        addFact("ValidUntil", txt::FtpValidUntilLabel, date(id.validUntil));
        addFact("Problem", txt::FtpProblemLabel, id.problem);
    }
    layout->addLayout(facts);

    auto *buttons = new QDialogButtonBox;
    const struct {
        const char *name;
        int text;
        TrustDecision decision;
        QDialogButtonBox::ButtonRole role;
    } choices[] = {
        {"TrustOnceButton", txt::FtpTrustOnce, TrustDecision::Once, QDialogButtonBox::AcceptRole},
        {"TrustAlwaysButton", txt::FtpTrustAlways, TrustDecision::Always, QDialogButtonBox::AcceptRole},
        {"RefuseButton", txt::FtpTrustRefuse, TrustDecision::Refuse, QDialogButtonBox::RejectRole},
    };
    for (const auto &c : choices) {
        QPushButton *b = buttons->addButton(lang.textWithoutAccel(c.text), c.role);
        b->setObjectName(QString::fromLatin1(c.name));
        connect(b, &QPushButton::clicked, this, [this, d = c.decision] { m_decision = d; });
        // Refuse is the default and focused button, and the trust buttons are never auto-default,
        // so pressing Enter refuses even after the focus moves.
        if (c.decision == TrustDecision::Refuse) {
            b->setDefault(true);
            b->setFocus();
        } else {
            b->setAutoDefault(false);
        }
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

TrustDecision FtpTrustDialog::ask(const PeerIdentity &identity, const prefs::LanguageTable &lang, QWidget *parent)
{
    FtpTrustDialog dialog(identity, lang, parent);
    dialog.exec();
    // Only an accepted dialog returns the stored decision; Refuse (reject role), Esc and the close
    // box all give Refuse.
    return dialog.result() == QDialog::Accepted ? dialog.decision() : TrustDecision::Refuse;
}

} // namespace qm::site

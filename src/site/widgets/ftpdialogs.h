// The small windows of the FTP client: the progress window of a transfer or deletion (with Cancel),
// the question whether to replace an existing file, and the question whether to trust a server's
// certificate or host key. They only show values and return the user's answer.
#pragma once

#include "site/ftptransfer.h"
#include "site/ftptrust.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

// TFTPProgressForm: a label, a bar from 0 to 100 and Cancel. No close box; it stays on top and comes
// back to the front when it loses the focus. Cancel (or Esc) emits cancelled() and hides it.
class FtpProgressDialog : public QDialog {
    Q_OBJECT
public:
    FtpProgressDialog(const prefs::LanguageTable &lang, QWidget *parent);
    // Shows the window with an empty label and the bar at 0.
    void start();
    void setLabel(const QString &text);
    QString label() const;
    // Bytes moved and the total; an unknown total (−1) makes the bar a busy indicator.
    void setProgress(qint64 done, qint64 total);
    int value() const;

    // Text n, a space, the name in double quotes and a full stop.
    static QString progressLabel(const prefs::LanguageTable &lang, int n, const QString &name);

signals:
    void cancelled();

protected:
    bool event(QEvent *event) override;
    void reject() override;

private:
    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
};

// TFTPReplaceForm: "%1 already exists. Replace it?" with Replace, Replace all, Skip and Skip all.
// Closing it without a button is Skip.
class FtpReplaceDialog : public QDialog {
    Q_OBJECT
public:
    FtpReplaceDialog(const QString &shown, const prefs::LanguageTable &lang, QWidget *parent);
    ReplaceChoice choice() const { return m_choice; }
    // Asks and returns the answer.
    static ReplaceChoice ask(const QString &shown, const prefs::LanguageTable &lang, QWidget *parent);

private:
    ReplaceChoice m_choice = ReplaceChoice::Skip;
};

// The question about a certificate or host key the connection does not trust yet: what it is, its
// fingerprint (and for a certificate its subject, issuer, dates and problem), and Trust once, Trust
// always or Refuse. Closing it refuses; Refuse is the default button.
class FtpTrustDialog : public QDialog {
    Q_OBJECT
public:
    FtpTrustDialog(const PeerIdentity &identity, const prefs::LanguageTable &lang, QWidget *parent);
    TrustDecision decision() const { return m_decision; }
    static TrustDecision ask(const PeerIdentity &identity, const prefs::LanguageTable &lang, QWidget *parent);

private:
    TrustDecision m_decision = TrustDecision::Refuse;
};

} // namespace qm::site

// Whom an FTPS or SFTP connection talks to: the server's certificate or host key as the user is shown
// it, the user's decision about it, and the file that keeps the certificates trusted for good. (SFTP
// host keys trusted for good go to an OpenSSH known-hosts file, which libcurl reads and writes.)
// Core only: Qt Core.
#pragma once

#include "app/appfolders.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace qm::site {

struct PeerIdentity {
    enum class Kind { Certificate, HostKey };
    // Unknown: never trusted for this account (certificate) or host (host key). Changed: something
    // else was trusted there before, so this may be someone in between.
    enum class Status { Unknown, Changed };

    Kind kind = Kind::Certificate;
    Status status = Status::Unknown;
    QString host;
    int port = 0;
    // Certificate: SHA-256 of the certificate, upper-case hex pairs joined by ":". Host key:
    // "SHA256:" and the unpadded base64 of the key's SHA-256, as OpenSSH shows it.
    QString fingerprint;
    QString keyType;  // host key: "ssh-ed25519", "ssh-rsa", …; certificate: the public key algorithm
    QString subject;  // certificate only, as the TLS library writes it ("CN = example.org")
    QString issuer;
    QDateTime validFrom; // certificate only; invalid when not given
    QDateTime validUntil;
    // Certificate: why the system's certificate authorities did not vouch for it (for example
    // "self-signed certificate"); empty when the certificate differs from the one trusted before.
    QString problem;
    // Certificate: what a trusted connection enforces, "sha256//" and the base64 SHA-256 of the
    // certificate's public key. Host key: the key as the server sent it.
    QByteArray pin;
};

enum class TrustDecision { Refuse, Once, Always };
// Asked on the connection's thread; may block until the user has answered.
using TrustDecider = std::function<TrustDecision(const PeerIdentity &)>;

// The certificates trusted for good: one section per account, "host:port=sha256//…" in it. The file
// is read at each look-up and written whole, so several windows see each other's decisions.
class TrustedCertificates {
public:
    TrustedCertificates() = default;
    explicit TrustedCertificates(QString file) : m_file(std::move(file)) {}
    const QString &file() const { return m_file; }
    // The pin remembered for the account at host:port; empty when none (or no file is set).
    QByteArray pin(const QString &account, const QString &host, int port) const;
    // Remembers (or replaces) the pin; false when the file cannot be written or the account name
    // cannot be a section name.
    bool remember(const QString &account, const QString &host, int port, const QByteArray &pin) const;

private:
    QString m_file;
};

// Where the program keeps the decisions "for good", in its data folder.
QString trustedCertificatesFile(const app::AppFolders &folders);
QString knownHostsFile(const app::AppFolders &folders);

// The pin of a DER certificate's public key ("sha256//" + base64 of the SHA-256 of its
// SubjectPublicKeyInfo), as libcurl enforces it; empty when the bytes are not a certificate.
QByteArray certificatePin(const QByteArray &der);
// A certificate's identity from libcurl's description of it ("Subject:…", "Issuer:…", "Start date:…",
// "Expire date:…", "Public Key Algorithm:…", "Cert:" and the PEM text); pin and fingerprint empty
// when the certificate itself is missing or unreadable.
PeerIdentity certificateIdentity(const QList<QByteArray> &fields);
// "SHA256:" and the unpadded base64 of the SHA-256 of an SSH public key blob.
QString hostKeyFingerprint(const QByteArray &key);

} // namespace qm::site

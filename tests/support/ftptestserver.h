// Real FTP, FTPS and SFTP servers on 127.0.0.1 for the tests and benchmarks: the Python scripts in
// ftpservers/ (pyftpdlib and paramiko, run by Debian's /usr/bin/python3) serving a temporary folder to
// one user, started on a port the system picks and stopped when the object goes. Also a small
// parser of the UNIX listing lines these servers send, standing in for the program's own.
#pragma once

#include "site/ftpaccount.h"
#include "site/ftptransfer.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qm::test {

class FtpTestServer {
public:
    enum class Kind { Ftp, Ftps, Sftp };
    struct Options {
        Kind kind = Kind::Ftp;
        // Lists names that are not names in the folder "hostile", and cuts the connection halfway
        // through any transfer of a file whose name starts with "drop".
        bool hostile = false;
        bool tlsRequired = true; // FTPS: no login and no data without TLS
        // FTPS: certificate and key files (PEM); made for the server when empty. SFTP: the host key
        // (an OpenSSH private key file), likewise.
        QString certificate;
        QString key;
    };

    explicit FtpTestServer(Options options);
    explicit FtpTestServer(Kind kind = Kind::Ftp, bool hostile = false) : FtpTestServer(options(kind, hostile)) {}
    ~FtpTestServer();
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    bool isRunning() const { return m_port > 0; }
    // Why the server did not start, with what it wrote to its error output.
    QString error() const { return m_error; }
    int port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }
    // The folder served as "/".
    QString root() const { return m_dir.filePath(QStringLiteral("root")); }
    QString path(const QString &relative) const { return root() + QLatin1Char('/') + relative; }
    // Writes a file below the served folder (making its folders) and returns its path.
    QString write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    // The certificate (FTPS) or host key (SFTP) in use.
    QString certificate() const { return m_certificate; }

    // An account for the server (user "tester", password kPassword), with this name and folder.
    site::FtpAccount account(const QString &name = QStringLiteral("test"), const QString &folder = {}) const;
    // What clients sent: FTP commands, one per line ("PASS ******" for a password); SFTP: one
    // "LOGIN <user>" per password the server was given.
    QStringList commands() const;
    void clearCommands() const;

    static constexpr const char *kUser = "tester";
    static constexpr const char *kPassword = "s3cret-Pa55";

    // A self-signed certificate for 127.0.0.1 (openssl); false when it cannot be made.
    static bool makeCertificate(const QString &certificate, const QString &key);
    // An Ed25519 host key (ssh-keygen); false when it cannot be made.
    static bool makeHostKey(const QString &path);
    // The public half of a host key as a known-hosts line for 127.0.0.1:port.
    static QByteArray knownHostsLine(const QString &hostKey, int port);

private:
    static Options options(Kind kind, bool hostile)
    {
        Options o;
        o.kind = kind;
        o.hostile = hostile;
        return o;
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_certificate;
    QString m_error;
    int m_port = 0;
};

// Parses a UNIX "ls -l" listing line (pyftpdlib's and paramiko's: the date may be "Dec 13" or
// "13 Dec"); a link's " -> target" is dropped. False for other lines.
bool parseUnixListLine(const QByteArray &line, site::RemoteEntry *entry);

} // namespace qm::test

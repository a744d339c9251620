// One connection to an FTP account's server over libcurl: FTP, FTP with explicit TLS (AUTH TLS) or
// SFTP. Every operation is synchronous and meant for a worker thread (see ftpworker.h); cancel() may
// be called from any thread and stops the running operation at once. Paths are absolute and kept
// here (SFTP has no current folder on the server), so an operation never depends on where an earlier
// one left the server. Core only: Qt Core and libcurl.
#pragma once

#include "site/ftpaccount.h"
#include "site/ftptrust.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace qm::site {

// What went wrong, for the window to word; detail holds what the server or the system said.
enum class FtpError {
    None,
    Cancelled,      // the user's Cancel
    CannotConnect,  // no such host, nobody listening, no answer in time, TLS could not be set up
    LoginRefused,   // the user name or the password was not accepted
    NoTls,          // a TLS account, and the server does not offer TLS
    PeerRefused,    // the certificate or host key was not trusted
    Refused,        // the server refused the command: no such file or folder, no permission, …
    DataConnection, // the data connection could not be opened (active and passive mode differ here)
    ConnectionLost, // the connection broke during the operation
    LocalFile,      // a local file could not be read, written or renamed (a full disk, …)
    BadName,        // a name the protocol cannot carry (a line break or NUL in it)
    NotConnected,   // no account is connected
    Failed,         // anything else
};

struct FtpResult {
    FtpError error = FtpError::None;
    QString detail; // never contains the account's password
    int curlCode = 0;
    bool ok() const { return error == FtpError::None; }
};

class FtpConnection {
public:
    // Bytes moved so far by the running transfer and its size (−1 when not known).
    using Progress = std::function<void(qint64 done, qint64 total)>;

    struct Trust {
        TrustedCertificates certificates; // TLS certificates trusted for good
        QString knownHosts;               // SFTP host keys trusted for good (OpenSSH known-hosts file)
        TrustDecider decide;              // asked about an unknown or changed one; none: refused
    };

    explicit FtpConnection(Trust trust = {});
    ~FtpConnection();
    FtpConnection(const FtpConnection &) = delete;
    FtpConnection &operator=(const FtpConnection &) = delete;

    void setTrust(Trust trust);
    void setProgress(Progress progress);
    // Thread-safe. Stops the running operation (and any question waiting in the decider is the
    // decider's to end); every later operation fails with Cancelled until resetCancel().
    void cancel();
    void resetCancel();
    bool isCancelled() const;

    // Logs in and opens the account's folder: "/" + the folder without leading "/" (an empty folder
    // is "/" on FTP and the login folder on SFTP, where "/" is the system's root). A certificate or
    // host key not trusted yet goes to the decider first; the password is never sent before it is
    // trusted. When the folder cannot be opened the connection stays up in the login folder and the
    // result says why. The account's active mode holds for plain FTP; over TLS the data connection
    // is always passive. One login serves every later operation; one that finds the connection
    // closed (after a cancel, a refused command or a drop) logs in again by itself.
    FtpResult connect(const FtpAccount &account);
    // Closes the connection (a QUIT for FTP). Nothing when not connected.
    void disconnect();
    bool isConnected() const;
    const FtpAccount &account() const;
    // The folder the server put us in at login, absolute, ending with "/".
    QString entryFolder() const;
    // The current remote folder: absolute, begins and ends with "/".
    QString pwd() const;
    // The absolute path of a name or relative path in the current folder ("." and ".." resolved);
    // an absolute path is only normalised. No trailing "/" except for the root.
    QString absolutePath(const QString &nameOrPath) const;

    // Changes the current folder after checking that the server lets us in: a name, a relative or
    // absolute path, or "..". On failure the current folder stays.
    FtpResult cwd(const QString &folder);
    FtpResult cdup();
    // The detailed listing (LIST, in ASCII mode) of the current folder or of the given one, one raw
    // line per entry as the server sent it, without the line end.
    FtpResult list(QList<QByteArray> *lines);
    FtpResult list(const QString &folder, QList<QByteArray> *lines);
    FtpResult mkd(const QString &path);
    FtpResult rmd(const QString &path);
    FtpResult dele(const QString &path);
    FtpResult rename(const QString &from, const QString &to);
    // The size of a remote file in bytes.
    FtpResult size(const QString &path, qint64 *bytes);
    // Downloads a remote file (binary) to localPath through a temporary file beside it, which is
    // renamed over localPath only once the whole file has arrived; on any failure or a cancel
    // localPath is as it was and the temporary file is gone. expectedSize (when known) is the total
    // the progress reports; the server's own figure is used otherwise.
    FtpResult download(const QString &remote, const QString &localPath, qint64 expectedSize = -1);
    // Uploads a local file (binary) to the remote path, replacing a file there. When the transfer
    // fails after the server began to store it (or is cancelled then), the partial remote file is
    // deleted, so no half-written file stays under the name.
    FtpResult upload(const QString &localPath, const QString &remote);

    // Asks a server whether it offers explicit TLS (AUTH TLS), without logging in or sending any
    // name: *offers is set when the answer is known (the result is then ok).
    static FtpResult offersTls(const QString &host, int port, bool *offers);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace qm::site

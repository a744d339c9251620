// The libcurl side of an FTP connection (ftpconnection.h is its only user): one easy handle on a
// multi handle, so that a cancel from another thread wakes a request wherever it waits; the options
// every request shares; the questions about certificates and host keys; libcurl's codes turned
// into FtpResult. Core only: libcurl.
#pragma once

#include "site/ftpconnection.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <curl/curl.h>

#include <atomic>
#include <functional>
#include <mutex>

namespace qm::site {

class FtpCurl {
public:
    FtpCurl();
    ~FtpCurl();
    FtpCurl(const FtpCurl &) = delete;
    FtpCurl &operator=(const FtpCurl &) = delete;

    // The session, set by the connection.
    FtpConnection::Trust trust;
    FtpConnection::Progress progress;
    FtpAccount account;
    bool connected = false; // logged in
    bool loggingIn = false; // requests are allowed before connected
    QByteArray tlsPin;         // FTPS: the trusted key enforced instead of the authorities' word
    QByteArray sessionHostKey; // SFTP: a host key trusted for this session only

    // Thread-safe.
    void cancel();
    void resetCancel() { m_cancelled = false; }
    bool isCancelled() const { return m_cancelled; }
    // Runs fn with the cancel flag down (a clean-up after a cancel), then puts it back.
    void uncancelled(const std::function<void()> &fn);

    // The easy handle (made when missing); closing the handles closes the connection.
    CURL *handle();
    void closeHandles();

    bool isFtp() const { return account.protocol != FtpProtocol::Sftp; }
    // "ftp://host:port" or "sftp://host:port".
    QByteArray serverUrl() const;
    // The URL of an absolute remote path.
    QByteArray url(const QString &path, bool folder) const;

    // One request to url: setup adds what is particular to it (and resets its sinks: the request
    // may run again after the user trusted a certificate).
    FtpResult run(const QByteArray &requestUrl, const std::function<void()> &setup);
    // Commands (QUOTE) sent on their own.
    FtpResult command(const QList<QByteArray> &commands);
    // The certificate a TLS server shows, read over a connection that stops right after the
    // handshake: nothing is sent on it, the user name and password least of all.
    FtpResult readCertificate(PeerIdentity *id);

    // What setup can make of a request: a download into body or a file, an upload from a file.
    void receiveInto(QByteArray *body);
    void receiveInto(QFile *file, qint64 expectedTotal);
    void sendFrom(QFile *file);
    // True once the server took an upload and asked for its bytes (the remote file then exists).
    bool storeBegan() const { return m_storeBegan; }

private:
    enum class Transfer { None, Download, Upload };

    void openHandles();
    void prepare(const QByteArray &url);
    CURLcode perform();
    FtpResult failure(CURLcode code) const;
    FtpResult settleCertificate(CURLcode code, bool *triedAuthorities, bool hadPin);

    static int onProgress(void *p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);
    static size_t onHeader(char *data, size_t size, size_t count, void *p);
    static size_t onBody(char *data, size_t size, size_t count, void *p);
    static size_t onFileData(char *data, size_t size, size_t count, void *p);
    static size_t onFileRead(char *data, size_t size, size_t count, void *p);
    static int onHostKey(CURL *, const curl_khkey *known, const curl_khkey *found, curl_khmatch match, void *p);

    std::atomic<bool> m_cancelled{false};
    std::mutex m_handleLock; // cancel() reaches the multi handle from other threads
    CURLM *m_multi = nullptr;
    CURL *m_easy = nullptr;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
    bool m_hostKeyRefused = false;

    // The running request.
    Transfer m_transfer = Transfer::None;
    QByteArray m_lastReply; // the server's last numbered reply line (FTP)
    QString m_localError;   // why a local file could not be read or written
    QByteArray *m_body = nullptr;
    QFile *m_file = nullptr;
    qint64 m_expectedTotal = -1;
    qint64 m_reported = -1;
    bool m_storeBegan = false;
};

} // namespace qm::site

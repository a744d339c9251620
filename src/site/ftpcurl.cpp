/*
 * Runs each remote request of an FTP, FTPS or SFTP session through one libcurl easy handle on a
 * private multi handle. A request goes run, then prepare (which resets the handle and applies the
 * options shared by every request from account, trust and tlsPin), then the caller's setup (sinks,
 * QUOTE commands), then perform. perform pumps the multi handle and polls, so cancel() can wake it
 * from another thread. Static callbacks get the object through their user pointer: they fill a
 * QByteArray or QFile, report progress, keep the last numbered reply and ask the decider about
 * SFTP host keys. On an FTPS certificate failure, run asks settleCertificate and may try again
 * with a pin; failure turns the final code into an FtpResult.
 */
#include "site/ftpcurl.h"

#include <QUrl>

#include <cctype>

namespace qm::site {

namespace {

// Seconds allowed to open the connection (CURLOPT_CONNECTTIMEOUT in prepare).
constexpr long kConnectSeconds = 20;
// Seconds to wait for each server reply (CURLOPT_SERVER_RESPONSE_TIMEOUT).
constexpr long kReplySeconds = 60;
// A transfer that moves nothing for this long has lost its connection.
constexpr long kStallSeconds = 60;
// 256 × 1024 = 262144 bytes, used for both the receive and the upload buffer.
constexpr long kBufferBytes = 256 * 1024;
// A pin no key has: a connection made with it stops right after the TLS handshake, before a name or
// password is sent, and leaves the server's certificate to read.
constexpr char kNoKeyPin[] = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// Every constructor calls this, and call_once makes the global init run a single time even when
// objects are made on several threads at once.
void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The default write sink set in prepare. It claims every byte so that output a request does not
// collect still counts as taken; returning less would end the request with CURLE_WRITE_ERROR.
size_t discardData(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// failure() may override this mapping afterwards. loggedIn decides only the timeout case: before
// login it means the server could not be reached, and after login it means the connection broke.
FtpError errorOf(CURLcode code, bool loggedIn)
{
    switch (code) {
    case CURLE_OK: return FtpError::None;
    case CURLE_ABORTED_BY_CALLBACK: return FtpError::Cancelled;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return FtpError::CannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return loggedIn ? FtpError::ConnectionLost : FtpError::CannotConnect;
    case CURLE_LOGIN_DENIED: return FtpError::LoginRefused;
    case CURLE_USE_SSL_FAILED: return FtpError::NoTls;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CACERT_BADFILE:
        return FtpError::PeerRefused;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_REMOTE_FILE_EXISTS:
    case CURLE_FTP_COULDNT_USE_REST:
        return FtpError::Refused;
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return FtpError::DataConnection;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_SSH:
        return FtpError::ConnectionLost;
    case CURLE_WRITE_ERROR:
    case CURLE_READ_ERROR:
        return FtpError::LocalFile;
    default:
        return FtpError::Failed;
    }
}

// Gives the name stored in PeerIdentity::keyType; an unlisted type yields an empty name rather
// than a null pointer.
const char *keyTypeName(int type)
{
    switch (type) {
    case CURLKHTYPE_RSA1: return "rsa1";
    case CURLKHTYPE_RSA: return "ssh-rsa";
    case CURLKHTYPE_DSS: return "ssh-dss";
    case CURLKHTYPE_ECDSA: return "ecdsa-sha2";
    case CURLKHTYPE_ED25519: return "ssh-ed25519";
    default: return "";
    }
}

} // namespace

// Only the global init happens here; the handles are made lazily by openHandles on first use.
FtpCurl::FtpCurl()
{
    initialiseCurl();
}

FtpCurl::~FtpCurl()
{
    // Closing the handles also ends a cached connection, so destroying the object logs out.
    closeHandles();
}

// The flag is set before the lock so that perform's checks see it even if no multi handle exists
// yet. The wakeup interrupts curl_multi_poll in perform. The lock stops closeHandles from freeing
// the multi handle between the null check and the wakeup.
void FtpCurl::cancel()
{
    m_cancelled = true;
    const std::lock_guard<std::mutex> lock(m_handleLock);
    if (m_multi)
        curl_multi_wakeup(m_multi);
}

// Example: the flag is true, so was is true and the flag is cleared, which lets fn's clean-up
// requests pass perform. Afterwards it is set again. When was is false, a cancel that arrives
// during fn stays set.
void FtpCurl::uncancelled(const std::function<void()> &fn)
{
    const bool was = m_cancelled.exchange(false);
    fn();
    if (was)
        m_cancelled = true;
}

CURL *FtpCurl::handle()
{
    openHandles();
    return m_easy;
}

// The lock is taken only around the assignments, because cancel() reads m_multi from other
// threads. MAXCONNECTS 1 keeps a single cached connection, which is the one login that later
// requests reuse.
void FtpCurl::openHandles()
{
    if (m_easy)
        return;
    const std::lock_guard<std::mutex> lock(m_handleLock);
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, 1L);
    m_easy = curl_easy_init();
}

// The members are cleared under the lock so cancel() cannot reach the handles any more. The
// cleanup then runs outside the lock, so a slow QUIT never blocks cancel(). The easy handle is not
// on the multi handle at this point, because perform always removes it.
void FtpCurl::closeHandles()
{
    CURL *e = m_easy;
    CURLM *m = m_multi;
    {
        // Out of cancel()'s reach first: the QUIT below may take a while.
        const std::lock_guard<std::mutex> lock(m_handleLock);
        m_easy = nullptr;
        m_multi = nullptr;
    }
    if (e)
        curl_easy_cleanup(e);
    if (m)
        curl_multi_cleanup(m); // closes the cached connection (QUIT for FTP)
}

// QUrl does the encoding of the host, so an IPv6 address gets its brackets.
QByteArray FtpCurl::serverUrl() const
{
    QUrl u;
    u.setScheme(isFtp() ? QStringLiteral("ftp") : QStringLiteral("sftp"));
    u.setHost(account.server);
    u.setPort(account.port);
    return u.toEncoded();
}

// Example, FTP: "/a b/c" with folder false gives the segments "a b" and "c", then "/a%20b/c", then
// "/%2Fa%20b/c". The root "/" with folder true becomes "/%2F/" on FTP and "/" on SFTP. Empty
// segments are dropped, so "//a//" gives the same URL as "/a".
QByteArray FtpCurl::url(const QString &path, bool folder) const
{
    QByteArray p;
    for (const QString &s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        p += '/' + QUrl::toPercentEncoding(s);
    // FTP paths in URLs are relative to the login folder; "%2F" makes them absolute, and with one
    // CWD per folder (FTPFILE_SINGLECWD) curl sends "CWD /a/b".
    if (isFtp())
        p = "/%2F" + p.mid(1);
    // A trailing "/" makes libcurl treat the path as a folder to enter or list, not as a file to
    // fetch.
    if (folder || p.isEmpty())
        p += '/';
    return serverUrl() + p;
}

// The body is cleared on each call, so a request that run repeats after a certificate was trusted
// starts from nothing.
void FtpCurl::receiveInto(QByteArray *body)
{
    m_body = body;
    m_body->clear();
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &FtpCurl::onBody);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
}

// The file is truncated and rewound on each call, so a repeated request never appends to the bytes
// of an earlier attempt. expectedTotal becomes the total that onProgress reports.
void FtpCurl::receiveInto(QFile *file, qint64 expectedTotal)
{
    m_file = file;
    m_file->resize(0);
    m_file->seek(0);
    m_transfer = Transfer::Download;
    m_expectedTotal = expectedTotal;
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &FtpCurl::onFileData);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
}

// Rewinding lets a repeated upload send the file again from its start. The local size is both the
// size libcurl announces and the fallback total for progress.
void FtpCurl::sendFrom(QFile *file)
{
    m_file = file;
    m_file->seek(0);
    m_transfer = Transfer::Upload;
    m_expectedTotal = file->size();
    curl_easy_setopt(m_easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(file->size()));
    curl_easy_setopt(m_easy, CURLOPT_READFUNCTION, &FtpCurl::onFileRead);
    curl_easy_setopt(m_easy, CURLOPT_READDATA, this);
}

// Returning 1 ends the request with CURLE_ABORTED_BY_CALLBACK, so a cancel stops a transfer even
// between polls. For a download the caller's size wins, then libcurl's total when above 0, else
// −1: with expected −1 and dltotal 0, total is −1. A figure is reported only when done changes;
// prepare sets m_reported to −1 so the first 0 is reported.
int FtpCurl::onProgress(void *p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
{
    auto *d = static_cast<FtpCurl *>(p);
    if (d->m_cancelled.load(std::memory_order_relaxed))
        return 1;
    if (!d->progress || d->m_transfer == Transfer::None)
        return 0;
    qint64 done, total;
    if (d->m_transfer == Transfer::Download) {
        done = dlnow;
        total = d->m_expectedTotal >= 0 ? d->m_expectedTotal : (dltotal > 0 ? qint64(dltotal) : -1);
    } else {
        done = ulnow;
        total = ultotal > 0 ? qint64(ultotal) : d->m_expectedTotal;
    }
    if (done != d->m_reported) {
        d->m_reported = done;
        d->progress(done, total);
    }
    return 0;
}

// Keeps only lines that begin with three digits, such as "550 No such file"; failure() appends
// that line to the detail.
size_t FtpCurl::onHeader(char *data, size_t size, size_t count, void *p)
{
    auto *d = static_cast<FtpCurl *>(p);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2])))
        d->m_lastReply = line;
    return size * count;
}

size_t FtpCurl::onBody(char *data, size_t size, size_t count, void *p)
{
    static_cast<FtpCurl *>(p)->m_body->append(data, qsizetype(size * count));
    return size * count;
}

// Returning 0 makes libcurl stop with CURLE_WRITE_ERROR. The saved file error then makes failure()
// report LocalFile with that text.
size_t FtpCurl::onFileData(char *data, size_t size, size_t count, void *p)
{
    auto *d = static_cast<FtpCurl *>(p);
    const qint64 n = qint64(size * count);
    if (d->m_file->write(data, n) != n) {
        d->m_localError = d->m_file->errorString();
        return 0;
    }
    return size * count;
}

// libcurl asks for bytes only after the server accepted the store, so the first call marks the
// point where a remote file exists. A read of 0 at the end of the file ends the upload.
size_t FtpCurl::onFileRead(char *data, size_t size, size_t count, void *p)
{
    auto *d = static_cast<FtpCurl *>(p);
    d->m_storeBegan = true;
    const qint64 n = d->m_file->read(data, qint64(size * count));
    if (n < 0) {
        d->m_localError = d->m_file->errorString();
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

// CURLKHMATCH_OK means the key matched the known-hosts file. A found key with len 0 is base64
// text, otherwise it is raw bytes. A key trusted once earlier in this session passes without
// asking again, for example when the connection is made again after a drop. Once accepts the key
// for this session; Always asks libcurl to replace the known-hosts entry or add one to the file.
int FtpCurl::onHostKey(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *p)
{
    auto *d = static_cast<FtpCurl *>(p);
    if (match == CURLKHMATCH_OK)
        return CURLKHSTAT_FINE;
    const QByteArray key = found->len ? QByteArray(found->key, qsizetype(found->len)) : QByteArray::fromBase64(found->key);
    if (!d->sessionHostKey.isEmpty() && key == d->sessionHostKey)
        return CURLKHSTAT_FINE;
    PeerIdentity id;
    id.kind = PeerIdentity::Kind::HostKey;
    id.status = match == CURLKHMATCH_MISMATCH ? PeerIdentity::Status::Changed : PeerIdentity::Status::Unknown;
    id.host = d->account.server;
    id.port = d->account.port;
    id.fingerprint = hostKeyFingerprint(key);
    id.keyType = QString::fromLatin1(keyTypeName(found->keytype));
    id.pin = key;
    const TrustDecision decision = d->trust.decide && !d->m_cancelled ? d->trust.decide(id) : TrustDecision::Refuse;
    // The flag is checked again because the user may cancel while the question waits.
    // m_hostKeyRefused lets failure() report PeerRefused.
    if (decision == TrustDecision::Refuse || d->m_cancelled) {
        d->m_hostKeyRefused = true;
        return CURLKHSTAT_REJECT;
    }
    d->sessionHostKey = key;
    if (decision == TrustDecision::Once)
        return CURLKHSTAT_FINE;
    return match == CURLKHMATCH_MISMATCH ? CURLKHSTAT_FINE_REPLACE : CURLKHSTAT_FINE_ADD_TO_FILE;
}

// The reset drops every option of the last request (QUOTE, UPLOAD, NOBODY, sinks), so each request
// starts from the same base. The per-request state is cleared with it.
void FtpCurl::prepare(const QByteArray &url)
{
    openHandles();
    CURL *e = m_easy;
    curl_easy_reset(e);
    m_errorBuffer[0] = 0;
    m_lastReply.clear();
    m_localError.clear();
    m_transfer = Transfer::None;
    m_body = nullptr;
    m_file = nullptr;
    m_expectedTotal = -1;
    m_reported = -1;
    m_storeBegan = false;
    curl_easy_setopt(e, CURLOPT_URL, url.constData());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, kReplySeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(e, CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &FtpCurl::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &FtpCurl::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &discardData);
    // With no user name no credentials are set, and libcurl's own default login applies.
    if (!account.user.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, account.user.toUtf8().constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, account.password.toUtf8().constData());
    }
    if (isFtp()) {
        // One CWD with the whole path, which matches the absolute "%2F" form that url() builds.
        curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
        // Active mode: the server connects to the address of the control connection. Not over
        // TLS: libcurl 7.88 hangs on an accepted data connection with TLS, so a TLS account always
        // asks for the data connection (passive).
        if (!account.passive && account.protocol == FtpProtocol::Ftp)
            curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
    }
    // TLS is required on the control and the data connection. A server without TLS ends with
    // CURLE_USE_SSL_FAILED, which errorOf turns into NoTls.
    if (account.protocol == FtpProtocol::Ftps) {
        curl_easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        if (tlsPin.isEmpty()) {
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        } else {
            // The user trusted this key: it alone is accepted.
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
            curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
            curl_easy_setopt(e, CURLOPT_PINNEDPUBLICKEY, tlsPin.constData());
        }
    }
    // The host key callback is always installed, so a key that is unknown or has changed reaches
    // the decider.
    if (account.protocol == FtpProtocol::Sftp) {
        curl_easy_setopt(e, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        if (!trust.knownHosts.isEmpty())
            curl_easy_setopt(e, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(trust.knownHosts).constData());
        curl_easy_setopt(e, CURLOPT_SSH_KEYFUNCTION, &FtpCurl::onHostKey);
        curl_easy_setopt(e, CURLOPT_SSH_KEYDATA, this);
    }
}

// The request runs through the multi interface, so that cancel() can wake it wherever it waits
// (a connect, a reply, a transfer).
CURLcode FtpCurl::perform()
{
    // A cancel made earlier returns before any contact with the server.
    if (m_cancelled)
        return CURLE_ABORTED_BY_CALLBACK;
    CURLcode code = CURLE_OK;
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    for (;;) {
        int running = 0;
        // Twice: libcurl 7.88 can leave a request between two states of its FTP machine without
        // waking again (the passive data connection is due, but nothing would wake the poll until
        // its timeout); a second call moves it on, and costs nothing otherwise.
        if (curl_multi_perform(m_multi, &running) != CURLM_OK
            || (running && curl_multi_perform(m_multi, &running) != CURLM_OK)) {
            code = CURLE_FAILED_INIT;
            break;
        }
        bool done = false;
        int queued = 0;
        // Drains every queued message and keeps the result of the one that reports the request as
        // done.
        while (CURLMsg *m = curl_multi_info_read(m_multi, &queued)) {
            if (m->msg == CURLMSG_DONE) {
                code = m->data.result;
                done = true;
            }
        }
        if (done || running == 0)
            break;
        // The flag is checked before the poll, so a waiting cancel skips the wait, and after it,
        // so a cancel whose wakeup ended the poll is seen at once. The poll waits at most 1000 ms.
        if (m_cancelled || curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr) != CURLM_OK || m_cancelled) {
            code = CURLE_ABORTED_BY_CALLBACK; // removing the handle now closes its connection
            break;
        }
    }
    // The handle is always removed, so the next request can reset it and add it again.
    curl_multi_remove_handle(m_multi, m_easy);
    return code;
}

// The order of precedence is a local file error, then a cancel, then a refused host key, over
// libcurl's own mapping. The detail is the local error, else libcurl's message, else the generic
// text for the code. The server's reply is appended when it is not already part of it, for example
// "Access denied (530 Login incorrect.)". A password of 3 or more characters is replaced by "***".
FtpResult FtpCurl::failure(CURLcode code) const
{
    FtpResult r;
    r.curlCode = int(code);
    r.error = errorOf(code, connected);
    if (!m_localError.isEmpty())
        r.error = FtpError::LocalFile;
    else if (m_cancelled)
        r.error = FtpError::Cancelled;
    else if (code == CURLE_PEER_FAILED_VERIFICATION && m_hostKeyRefused)
        r.error = FtpError::PeerRefused;
    QString detail = !m_localError.isEmpty() ? m_localError
        : m_errorBuffer[0]                   ? QString::fromUtf8(m_errorBuffer).trimmed()
                                             : QString::fromUtf8(curl_easy_strerror(code));
    const QString reply = QString::fromUtf8(m_lastReply);
    if (m_localError.isEmpty() && !reply.isEmpty() && !detail.contains(reply))
        detail += QStringLiteral(" (") + reply + QLatin1Char(')');
    if (account.password.size() >= 3)
        detail.replace(account.password, QStringLiteral("***"));
    r.detail = detail;
    return r;
}

// Credentials are removed and verification is turned off, and a pin no key matches is set. The
// handshake then completes, and libcurl stops on the pin check before any command is sent. That
// mismatch code is therefore the only success; OK is reported as a connect error. certinfo[0] is
// the server's own certificate, and its "name:value" lines go to certificateIdentity. This runs
// outside run(), so it works before login.
FtpResult FtpCurl::readCertificate(PeerIdentity *id)
{
    prepare(url(QStringLiteral("/"), true));
    curl_easy_setopt(m_easy, CURLOPT_USERNAME, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_PASSWORD, nullptr);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(m_easy, CURLOPT_PINNEDPUBLICKEY, kNoKeyPin);
    curl_easy_setopt(m_easy, CURLOPT_CERTINFO, 1L);
    curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    const CURLcode code = perform();
    if (code != CURLE_SSL_PINNEDPUBKEYNOTMATCH)
        return failure(code == CURLE_OK ? CURLE_SSL_CONNECT_ERROR : code);
    struct curl_certinfo *info = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_CERTINFO, &info);
    QList<QByteArray> fields;
    if (info && info->num_of_certs > 0) {
        for (curl_slist *s = info->certinfo[0]; s; s = s->next)
            fields << QByteArray(s->data);
    }
    *id = certificateIdentity(fields);
    if (id->pin.isEmpty())
        return {FtpError::PeerRefused, QStringLiteral("the server's certificate cannot be read"), int(code)};
    id->host = account.server;
    id->port = account.port;
    return {};
}

// A TLS server whose certificate the authorities do not vouch for, or that differs from the one
// trusted: the user decides. Ok means: try again with tlsPin.
FtpResult FtpCurl::settleCertificate(CURLcode code, bool *triedAuthorities, bool hadPin)
{
    // Example: key A was pinned and the server now shows key B. Round 0 fails on the pin; the pin
    // is cleared and round 1 checks B with the authorities. If that also fails, triedAuthorities
    // is true and the user is asked, with the status Changed.
    if (code == CURLE_SSL_PINNEDPUBKEYNOTMATCH && !*triedAuthorities) {
        // Not the key trusted before; the authorities may vouch for the new one.
        tlsPin.clear();
        *triedAuthorities = true;
        return {};
    }
    *triedAuthorities = true;
    // Read now, because readCertificate's prepare clears the error buffer.
    const QString problem = QString::fromUtf8(m_errorBuffer).trimmed();
    PeerIdentity id;
    FtpResult r = readCertificate(&id);
    if (!r.ok())
        return r;
    id.status = hadPin ? PeerIdentity::Status::Changed : PeerIdentity::Status::Unknown;
    id.problem = problem;
    const TrustDecision decision = trust.decide && !m_cancelled ? trust.decide(id) : TrustDecision::Refuse;
    if (m_cancelled)
        return {FtpError::Cancelled, {}, CURLE_ABORTED_BY_CALLBACK};
    if (decision == TrustDecision::Refuse)
        return {FtpError::PeerRefused, problem, int(code)};
    // Always stores the pin with the account's trusted certificates; Once sets tlsPin only, so the
    // trust lasts for this object's session.
    if (decision == TrustDecision::Always)
        trust.certificates.remember(account.name, account.server, account.port, id.pin);
    tlsPin = id.pin;
    return {};
}

// Requests are allowed only when logged in or during login. hadPin is taken before the loop, so
// the question still says Changed after settleCertificate cleared the pin. The round limit allows
// at most four attempts.
FtpResult FtpCurl::run(const QByteArray &requestUrl, const std::function<void()> &setup)
{
    if (!connected && !loggingIn)
        return {FtpError::NotConnected, {}, 0};
    m_hostKeyRefused = false;
    bool triedAuthorities = false;
    const bool hadPin = !tlsPin.isEmpty();
    for (int round = 0;; ++round) {
        prepare(requestUrl);
        setup();
        const CURLcode code = perform();
        if (code == CURLE_OK)
            return {};
        const bool certificate = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
        if (account.protocol != FtpProtocol::Ftps || !certificate || round >= 3 || m_cancelled)
            return failure(code);
        const FtpResult settled = settleCertificate(code, &triedAuthorities, hadPin);
        if (!settled.ok())
            return settled;
    }
}

// The commands go to the root folder URL with NOBODY, so nothing is listed or transferred. The
// list is freed only after run returns, because every attempt, retries included, uses it.
FtpResult FtpCurl::command(const QList<QByteArray> &commands)
{
    curl_slist *list = nullptr;
    for (const QByteArray &c : commands)
        list = curl_slist_append(list, c.constData());
    const FtpResult r = run(url(QStringLiteral("/"), true), [&] {
        curl_easy_setopt(m_easy, CURLOPT_QUOTE, list);
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    });
    curl_slist_free_all(list);
    return r;
}

} // namespace qm::site

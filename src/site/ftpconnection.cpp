#include "site/ftpconnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace qm::site {

namespace {

constexpr long kConnectSeconds = 20;
constexpr long kReplySeconds = 60;
// A transfer that moves nothing for this long has lost its connection.
constexpr long kStallSeconds = 60;
constexpr long kBufferBytes = 256 * 1024;
// A pin no key has: a connection made with it stops right after the TLS handshake, before a name or
// password is sent, and leaves the server's certificate to read.
constexpr char kNoKeyPin[] = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

void initialiseCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t discardData(char *, size_t size, size_t count, void *)
{
    return size * count;
}

QStringList pathSegments(const QString &path)
{
    QStringList out;
    for (const QString &s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("."))
            continue;
        if (s == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out << s;
    }
    return out;
}

QString joinedPath(const QStringList &segments)
{
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

QString folderForm(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A path in an SFTP command, quoted the way libcurl reads it back.
QByteArray sftpQuoted(const QString &path)
{
    QByteArray out = "\"";
    for (const char c : path.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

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

struct FtpConnection::Private {
    enum class Op { Command, Download, Upload };

    Trust trust;
    Progress progress;
    std::atomic<bool> cancelled{false};
    std::mutex handleLock; // cancel() reaches the multi handle from other threads
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    FtpAccount account;
    bool connected = false;
    bool loggingIn = false;
    QString entry = QStringLiteral("/");
    QString cwd = QStringLiteral("/");
    QByteArray tlsPin;         // FTPS: the trusted key enforced instead of the authorities' word
    QByteArray sessionHostKey; // SFTP: a host key trusted for this session only
    bool hostKeyRefused = false;

    // The running operation.
    Op op = Op::Command;
    QByteArray lastReply; // the server's last numbered reply line (FTP)
    QString localError;   // why a local file could not be read or written
    QByteArray body;      // a listing as it arrives
    QFile *file = nullptr;
    qint64 expectedTotal = -1;
    qint64 reported = -1;
    bool storeBegan = false;

    Private() { initialiseCurl(); }
    ~Private() { closeHandles(); }

    void openHandles()
    {
        if (easy)
            return;
        const std::lock_guard<std::mutex> lock(handleLock);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L);
        easy = curl_easy_init();
    }

    void closeHandles()
    {
        CURL *e = easy;
        CURLM *m = multi;
        {
            // Out of cancel()'s reach first: the QUIT below may take a while.
            const std::lock_guard<std::mutex> lock(handleLock);
            easy = nullptr;
            multi = nullptr;
        }
        if (e)
            curl_easy_cleanup(e);
        if (m)
            curl_multi_cleanup(m); // closes the cached connection (QUIT for FTP)
    }

    bool isFtp() const { return account.protocol != FtpProtocol::Sftp; }

    QByteArray serverUrl() const
    {
        QUrl u;
        u.setScheme(isFtp() ? QStringLiteral("ftp") : QStringLiteral("sftp"));
        u.setHost(account.server);
        u.setPort(account.port);
        return u.toEncoded();
    }

    // The URL of an absolute path. FTP paths in URLs are relative to the login folder; "%2F" makes
    // them absolute, and with one CWD per folder (FTPFILE_SINGLECWD) curl sends "CWD /a/b".
    QByteArray url(const QString &path, bool folder) const
    {
        QByteArray p;
        for (const QString &s : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            p += '/' + QUrl::toPercentEncoding(s);
        if (isFtp())
            p = "/%2F" + p.mid(1);
        if (folder || p.isEmpty())
            p += '/';
        return serverUrl() + p;
    }

    // A name the protocol can carry: FTP commands end at a line break, and no protocol takes NUL.
    FtpResult checkPath(const QString &path) const
    {
        const bool bad = path.contains(QChar(0))
            || (isFtp() && (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))));
        if (bad)
            return {FtpError::BadName, path, 0};
        return {};
    }

    static int onProgress(void *p, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow)
    {
        auto *d = static_cast<Private *>(p);
        if (d->cancelled.load(std::memory_order_relaxed))
            return 1;
        if (!d->progress || d->op == Op::Command)
            return 0;
        qint64 done, total;
        if (d->op == Op::Download) {
            done = dlnow;
            total = d->expectedTotal >= 0 ? d->expectedTotal : (dltotal > 0 ? qint64(dltotal) : -1);
        } else {
            done = ulnow;
            total = ultotal > 0 ? qint64(ultotal) : d->expectedTotal;
        }
        if (done != d->reported) {
            d->reported = done;
            d->progress(done, total);
        }
        return 0;
    }

    static size_t onHeader(char *data, size_t size, size_t count, void *p)
    {
        auto *d = static_cast<Private *>(p);
        const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
        if (line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) && std::isdigit(uchar(line[2])))
            d->lastReply = line;
        return size * count;
    }

    static size_t onBody(char *data, size_t size, size_t count, void *p)
    {
        static_cast<Private *>(p)->body.append(data, qsizetype(size * count));
        return size * count;
    }

    static size_t onFileData(char *data, size_t size, size_t count, void *p)
    {
        auto *d = static_cast<Private *>(p);
        const qint64 n = qint64(size * count);
        if (d->file->write(data, n) != n) {
            d->localError = d->file->errorString();
            return 0;
        }
        return size * count;
    }

    static size_t onFileRead(char *data, size_t size, size_t count, void *p)
    {
        auto *d = static_cast<Private *>(p);
        d->storeBegan = true;
        const qint64 n = d->file->read(data, qint64(size * count));
        if (n < 0) {
            d->localError = d->file->errorString();
            return CURL_READFUNC_ABORT;
        }
        return size_t(n);
    }

    static int onHostKey(CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch match, void *p)
    {
        auto *d = static_cast<Private *>(p);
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
        const TrustDecision decision = d->trust.decide && !d->cancelled ? d->trust.decide(id) : TrustDecision::Refuse;
        if (decision == TrustDecision::Refuse || d->cancelled) {
            d->hostKeyRefused = true;
            return CURLKHSTAT_REJECT;
        }
        d->sessionHostKey = key;
        if (decision == TrustDecision::Once)
            return CURLKHSTAT_FINE;
        return match == CURLKHMATCH_MISMATCH ? CURLKHSTAT_FINE_REPLACE : CURLKHSTAT_FINE_ADD_TO_FILE;
    }

    // Resets the handle for one request to url with everything every request shares.
    void prepare(const QByteArray &url)
    {
        openHandles();
        CURL *e = easy;
        curl_easy_reset(e);
        errorBuffer[0] = 0;
        lastReply.clear();
        localError.clear();
        reported = -1;
        curl_easy_setopt(e, CURLOPT_URL, url.constData());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_MAXCONNECTS, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, kReplySeconds);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(e, CURLOPT_UPLOAD_BUFFERSIZE, kBufferBytes);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Private::onProgress);
        curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Private::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &discardData);
        if (!account.user.isEmpty()) {
            curl_easy_setopt(e, CURLOPT_USERNAME, account.user.toUtf8().constData());
            curl_easy_setopt(e, CURLOPT_PASSWORD, account.password.toUtf8().constData());
        }
        if (isFtp()) {
            curl_easy_setopt(e, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
            // Active mode: the server connects to the address of the control connection. Not
            // over TLS: libcurl 7.88 hangs on an accepted data connection with TLS, so a TLS
            // account always asks for the data connection (passive).
            if (!account.passive && account.protocol == FtpProtocol::Ftp)
                curl_easy_setopt(e, CURLOPT_FTPPORT, "-");
        }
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
        if (account.protocol == FtpProtocol::Sftp) {
            curl_easy_setopt(e, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
            if (!trust.knownHosts.isEmpty())
                curl_easy_setopt(e, CURLOPT_SSH_KNOWNHOSTS, QFile::encodeName(trust.knownHosts).constData());
            curl_easy_setopt(e, CURLOPT_SSH_KEYFUNCTION, &Private::onHostKey);
            curl_easy_setopt(e, CURLOPT_SSH_KEYDATA, this);
        }
    }

    // Runs the prepared request through the multi interface, so that cancel() can wake it wherever
    // it waits (a connect, a reply, a transfer).
    CURLcode perform()
    {
        if (cancelled)
            return CURLE_ABORTED_BY_CALLBACK;
        CURLcode code = CURLE_OK;
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            return CURLE_FAILED_INIT;
        for (;;) {
            int running = 0;
            // Twice: libcurl 7.88 can leave a request between two states of its FTP machine
            // without waking again (the passive data connection is due, but nothing would wake
            // the poll until its timeout); a second call moves it on, and costs nothing otherwise.
            if (curl_multi_perform(multi, &running) != CURLM_OK
                || (running && curl_multi_perform(multi, &running) != CURLM_OK)) {
                code = CURLE_FAILED_INIT;
                break;
            }
            bool done = false;
            int queued = 0;
            while (CURLMsg *m = curl_multi_info_read(multi, &queued)) {
                if (m->msg == CURLMSG_DONE) {
                    code = m->data.result;
                    done = true;
                }
            }
            if (done || running == 0)
                break;
            if (cancelled || curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK || cancelled) {
                code = CURLE_ABORTED_BY_CALLBACK; // removing the handle now closes its connection
                break;
            }
        }
        curl_multi_remove_handle(multi, easy);
        return code;
    }

    FtpResult failure(CURLcode code) const
    {
        FtpResult r;
        r.curlCode = int(code);
        r.error = errorOf(code, connected);
        if (!localError.isEmpty())
            r.error = FtpError::LocalFile;
        else if (cancelled)
            r.error = FtpError::Cancelled;
        else if (code == CURLE_PEER_FAILED_VERIFICATION && hostKeyRefused)
            r.error = FtpError::PeerRefused;
        QString detail = !localError.isEmpty() ? localError
            : errorBuffer[0] ? QString::fromUtf8(errorBuffer).trimmed()
                             : QString::fromUtf8(curl_easy_strerror(code));
        const QString reply = QString::fromUtf8(lastReply);
        if (localError.isEmpty() && !reply.isEmpty() && !detail.contains(reply))
            detail += QStringLiteral(" (") + reply + QLatin1Char(')');
        if (account.password.size() >= 3)
            detail.replace(account.password, QStringLiteral("***"));
        r.detail = detail;
        return r;
    }

    // The certificate the server shows, read over a connection that stops right after the TLS
    // handshake: nothing is sent on it, the user name and password least of all.
    FtpResult readCertificate(PeerIdentity *id)
    {
        prepare(url(QStringLiteral("/"), true));
        curl_easy_setopt(easy, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(easy, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, kNoKeyPin);
        curl_easy_setopt(easy, CURLOPT_CERTINFO, 1L);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        const CURLcode code = perform();
        if (code != CURLE_SSL_PINNEDPUBKEYNOTMATCH)
            return failure(code == CURLE_OK ? CURLE_SSL_CONNECT_ERROR : code);
        struct curl_certinfo *info = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CERTINFO, &info);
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

    // A TLS server whose certificate the authorities do not vouch for, or that differs from the
    // one trusted: the user decides. Ok means: try again with tlsPin.
    FtpResult settleCertificate(CURLcode code, bool *triedAuthorities, bool hadPin)
    {
        if (code == CURLE_SSL_PINNEDPUBKEYNOTMATCH && !*triedAuthorities) {
            // Not the key trusted before; the authorities may vouch for the new one.
            tlsPin.clear();
            *triedAuthorities = true;
            return {};
        }
        *triedAuthorities = true;
        const QString problem = QString::fromUtf8(errorBuffer).trimmed();
        PeerIdentity id;
        FtpResult r = readCertificate(&id);
        if (!r.ok())
            return r;
        id.status = hadPin ? PeerIdentity::Status::Changed : PeerIdentity::Status::Unknown;
        id.problem = problem;
        const TrustDecision decision = trust.decide && !cancelled ? trust.decide(id) : TrustDecision::Refuse;
        if (cancelled)
            return {FtpError::Cancelled, {}, CURLE_ABORTED_BY_CALLBACK};
        if (decision == TrustDecision::Refuse)
            return {FtpError::PeerRefused, problem, int(code)};
        if (decision == TrustDecision::Always)
            trust.certificates.remember(account.name, account.server, account.port, id.pin);
        tlsPin = id.pin;
        return {};
    }

    // One request: setup adds what is particular to it (and resets its sinks, as it may run again
    // after the user trusted a certificate).
    FtpResult run(const QByteArray &requestUrl, const std::function<void()> &setup)
    {
        if (!connected && !loggingIn)
            return {FtpError::NotConnected, {}, 0};
        hostKeyRefused = false;
        bool triedAuthorities = false;
        const bool hadPin = !tlsPin.isEmpty();
        for (int round = 0;; ++round) {
            prepare(requestUrl);
            setup();
            const CURLcode code = perform();
            if (code == CURLE_OK)
                return {};
            const bool certificate = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH;
            if (account.protocol != FtpProtocol::Ftps || !certificate || round >= 3 || cancelled)
                return failure(code);
            const FtpResult settled = settleCertificate(code, &triedAuthorities, hadPin);
            if (!settled.ok())
                return settled;
        }
    }

    FtpResult command(const QList<QByteArray> &commands)
    {
        curl_slist *list = nullptr;
        for (const QByteArray &c : commands)
            list = curl_slist_append(list, c.constData());
        const FtpResult r = run(url(QStringLiteral("/"), true), [&] {
            curl_easy_setopt(easy, CURLOPT_QUOTE, list);
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        });
        curl_slist_free_all(list);
        return r;
    }

    QByteArray commandLine(const char *ftp, const char *sftp, const QString &path) const
    {
        return isFtp() ? QByteArray(ftp) + ' ' + path.toUtf8() : QByteArray(sftp) + ' ' + sftpQuoted(path);
    }

    // Removes what a failed upload left under the name. Runs even after a Cancel.
    void removePartial(const QString &path)
    {
        const bool wasCancelled = cancelled.exchange(false);
        const QByteArray line = commandLine("DELE", "rm", path);
        command({'*' + line});
        if (wasCancelled)
            cancelled = true;
    }
};

FtpConnection::FtpConnection(Trust trust)
    : d(std::make_unique<Private>())
{
    d->trust = std::move(trust);
}

FtpConnection::~FtpConnection() = default;

void FtpConnection::setTrust(Trust trust)
{
    d->trust = std::move(trust);
}

void FtpConnection::setProgress(Progress progress)
{
    d->progress = std::move(progress);
}

void FtpConnection::cancel()
{
    d->cancelled = true;
    const std::lock_guard<std::mutex> lock(d->handleLock);
    if (d->multi)
        curl_multi_wakeup(d->multi);
}

void FtpConnection::resetCancel()
{
    d->cancelled = false;
}

bool FtpConnection::isCancelled() const
{
    return d->cancelled;
}

FtpResult FtpConnection::connect(const FtpAccount &account)
{
    disconnect();
    d->account = account;
    d->sessionHostKey.clear();
    d->tlsPin = account.protocol == FtpProtocol::Ftps
        ? d->trust.certificates.pin(account.name, account.server, account.port)
        : QByteArray();
    if (account.server.trimmed().isEmpty())
        return {FtpError::CannotConnect, {}, 0};
    if (account.protocol == FtpProtocol::Sftp && !d->trust.knownHosts.isEmpty())
        QDir().mkpath(QFileInfo(d->trust.knownHosts).absolutePath());
    // The handle is made here, so a cancel() from now on reaches the login.
    d->openHandles();
    d->loggingIn = true;
    // Login only: FTP sends no CWD for an empty path, and SFTP does nothing more with NOBODY.
    const QByteArray loginUrl = d->serverUrl() + '/';
    FtpResult r = d->run(loginUrl, [this] { curl_easy_setopt(d->easy, CURLOPT_NOBODY, 1L); });
    d->loggingIn = false;
    if (!r.ok()) {
        d->closeHandles();
        return r;
    }
    d->connected = true;
    const char *entry = nullptr;
    curl_easy_getinfo(d->easy, CURLINFO_FTP_ENTRY_PATH, &entry);
    d->entry = folderForm(joinedPath(pathSegments(entry ? QString::fromUtf8(entry) : QString())));
    d->cwd = d->entry;
    QString folder = account.folder.trimmed();
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (folder.isEmpty() && !d->isFtp())
        return {};
    return cwd(QLatin1Char('/') + folder);
}

void FtpConnection::disconnect()
{
    d->closeHandles();
    d->connected = false;
    d->loggingIn = false;
    d->entry = d->cwd = QStringLiteral("/");
    d->tlsPin.clear();
    d->sessionHostKey.clear();
}

bool FtpConnection::isConnected() const
{
    return d->connected;
}

const FtpAccount &FtpConnection::account() const
{
    return d->account;
}

QString FtpConnection::entryFolder() const
{
    return d->entry;
}

QString FtpConnection::pwd() const
{
    return d->cwd;
}

QString FtpConnection::absolutePath(const QString &nameOrPath) const
{
    const QString full = nameOrPath.startsWith(QLatin1Char('/')) ? nameOrPath : d->cwd + nameOrPath;
    return joinedPath(pathSegments(full));
}

FtpResult FtpConnection::cwd(const QString &folder)
{
    const QString path = absolutePath(folder);
    FtpResult r = d->checkPath(path);
    if (!r.ok())
        return r;
    if (d->isFtp()) {
        // With NOBODY on a folder curl sends just the CWD (none when it is already there).
        r = d->run(d->url(path, true), [this] { curl_easy_setopt(d->easy, CURLOPT_NOBODY, 1L); });
    } else {
        // SFTP has no current folder: the folder is fine when its names can be read.
        r = d->run(d->url(path, true), [this] { curl_easy_setopt(d->easy, CURLOPT_DIRLISTONLY, 1L); });
    }
    if (r.ok())
        d->cwd = folderForm(path);
    return r;
}

FtpResult FtpConnection::cdup()
{
    return cwd(QStringLiteral(".."));
}

FtpResult FtpConnection::list(QList<QByteArray> *lines)
{
    return list(d->cwd, lines);
}

FtpResult FtpConnection::list(const QString &folder, QList<QByteArray> *lines)
{
    lines->clear();
    const QString path = absolutePath(folder);
    FtpResult r = d->checkPath(path);
    if (!r.ok())
        return r;
    r = d->run(d->url(path, true), [this] {
        d->body.clear();
        curl_easy_setopt(d->easy, CURLOPT_WRITEFUNCTION, &Private::onBody);
        curl_easy_setopt(d->easy, CURLOPT_WRITEDATA, d.get());
        if (d->isFtp())
            curl_easy_setopt(d->easy, CURLOPT_TRANSFERTEXT, 1L);
    });
    if (r.ok()) {
        for (QByteArray &line : d->body.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                lines->append(line);
        }
    }
    d->body.clear();
    return r;
}

FtpResult FtpConnection::mkd(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    return r.ok() ? d->command({d->commandLine("MKD", "mkdir", p)}) : r;
}

FtpResult FtpConnection::rmd(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    return r.ok() ? d->command({d->commandLine("RMD", "rmdir", p)}) : r;
}

FtpResult FtpConnection::dele(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    return r.ok() ? d->command({d->commandLine("DELE", "rm", p)}) : r;
}

FtpResult FtpConnection::rename(const QString &from, const QString &to)
{
    const QString a = absolutePath(from);
    const QString b = absolutePath(to);
    FtpResult r = d->checkPath(a);
    if (r.ok())
        r = d->checkPath(b);
    if (!r.ok())
        return r;
    if (d->isFtp())
        return d->command({"RNFR " + a.toUtf8(), "RNTO " + b.toUtf8()});
    return d->command({"rename " + sftpQuoted(a) + ' ' + sftpQuoted(b)});
}

FtpResult FtpConnection::size(const QString &path, qint64 *bytes)
{
    *bytes = -1;
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    if (!r.ok())
        return r;
    r = d->run(d->url(p, false), [this] { curl_easy_setopt(d->easy, CURLOPT_NOBODY, 1L); });
    if (r.ok()) {
        curl_off_t length = -1;
        curl_easy_getinfo(d->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        *bytes = length;
    }
    return r;
}

FtpResult FtpConnection::download(const QString &remote, const QString &localPath, qint64 expectedSize)
{
    const QString p = absolutePath(remote);
    FtpResult r = d->checkPath(p);
    if (!r.ok())
        return r;
    if (!d->connected)
        return {FtpError::NotConnected, {}, 0};
    const QFileInfo target(localPath);
    if (target.isDir() && !target.isSymLink())
        return {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": a folder of that name exists"), 0};

    // The new copy goes to a temporary file beside the target and replaces it only when whole.
    QFile temp;
    for (int attempt = 0; attempt < 16 && !temp.isOpen(); ++attempt) {
        temp.setFileName(target.absolutePath() + QStringLiteral("/.quillmere-")
                         + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".part"));
        temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    }
    if (!temp.isOpen())
        return {FtpError::LocalFile, QDir::toNativeSeparators(target.absolutePath()) + QStringLiteral(": ") + temp.errorString(), 0};

    d->file = &temp;
    d->op = Private::Op::Download;
    d->expectedTotal = expectedSize;
    r = d->run(d->url(p, false), [this] {
        d->file->resize(0);
        d->file->seek(0);
        curl_easy_setopt(d->easy, CURLOPT_WRITEFUNCTION, &Private::onFileData);
        curl_easy_setopt(d->easy, CURLOPT_WRITEDATA, d.get());
    });
    d->file = nullptr;
    d->op = Private::Op::Command;
    d->expectedTotal = -1;
    temp.close();
    if (r.ok() && temp.error() != QFileDevice::NoError)
        r = {FtpError::LocalFile, temp.errorString(), 0};
    if (r.ok()) {
        if (target.exists() && !target.isSymLink())
            temp.setPermissions(target.permissions());
        // rename() replaces the name itself: a symbolic link there is replaced, not followed.
        if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(localPath).constData()) != 0)
            r = {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)), 0};
    }
    if (!r.ok())
        temp.remove();
    return r;
}

FtpResult FtpConnection::upload(const QString &localPath, const QString &remote)
{
    const QString p = absolutePath(remote);
    FtpResult r = d->checkPath(p);
    if (!r.ok())
        return r;
    if (!d->connected)
        return {FtpError::NotConnected, {}, 0};
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": ") + source.errorString(), 0};
    d->file = &source;
    d->op = Private::Op::Upload;
    d->expectedTotal = source.size();
    d->storeBegan = false;
    r = d->run(d->url(p, false), [this] {
        d->file->seek(0);
        curl_easy_setopt(d->easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(d->easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(d->file->size()));
        curl_easy_setopt(d->easy, CURLOPT_READFUNCTION, &Private::onFileRead);
        curl_easy_setopt(d->easy, CURLOPT_READDATA, d.get());
    });
    d->file = nullptr;
    d->op = Private::Op::Command;
    d->expectedTotal = -1;
    if (!r.ok() && d->storeBegan)
        d->removePartial(p);
    return r;
}

FtpResult FtpConnection::offersTls(const QString &host, int port, bool *offers)
{
    initialiseCurl();
    FtpConnection probe;
    FtpAccount account;
    account.server = host;
    account.port = port;
    account.protocol = FtpProtocol::Ftps;
    probe.d->account = account;
    probe.d->loggingIn = true;
    PeerIdentity ignored;
    const FtpResult r = probe.d->readCertificate(&ignored);
    // The certificate could be read (or at least the handshake was made): TLS is there.
    if (r.ok() || r.curlCode == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
        *offers = true;
        return {};
    }
    if (r.curlCode == CURLE_USE_SSL_FAILED) {
        *offers = false;
        return {};
    }
    return r;
}

} // namespace qm::site

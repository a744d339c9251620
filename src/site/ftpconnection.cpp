/*
 * Runs remote file operations over libcurl for an FTP, FTPS or SFTP account through a private
 * FtpCurl, and keeps its own record of the entry folder and the current folder. connect logs in,
 * records the server's entry folder and moves to the account's folder; disconnect drops the
 * handles and resets both folders to "/". Each operation resolves its argument to an absolute,
 * normalised path against the current folder, rejects names the protocol cannot carry, then either
 * runs a transfer on a URL or sends a command line. Downloads land in a temporary file that
 * replaces the target only when complete; after a failed upload the partial copy on the server is
 * deleted.
 */
#include "site/ftpconnection.h"

#include "site/ftpcurl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qm::site {

namespace {

// Normalises a path into its names: empty and "." parts vanish, and ".." drops the previous name
// but never climbs above the root. Example: "/a/./b/../c//" gives a and c.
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

// Always rooted: an empty list gives "/", and the result never ends with a slash.
QString joinedPath(const QStringList &segments)
{
    return QLatin1Char('/') + segments.join(QLatin1Char('/'));
}

// Folders are kept with a trailing slash so that the current folder plus a name forms a child
// path.
QString folderForm(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// A path in an SFTP command, quoted the way libcurl reads it back.
QByteArray sftpQuoted(const QString &path)
{
    // Backslashes and double quotes get a backslash before them, and the UTF-8 bytes are copied
    // otherwise, so a"b becomes "a\"b" with its quotes.
    QByteArray out = "\"";
    for (const char c : path.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

struct FtpConnection::Private {
    FtpCurl curl;
    // Both folders start and reset at "/" and always end with a slash.
    QString entry = QStringLiteral("/");
    QString cwd = QStringLiteral("/");

    // A name the protocol can carry: FTP commands end at a line break, and no protocol takes NUL.
    FtpResult checkPath(const QString &path) const
    {
        // NUL is refused for every protocol, CR and LF only for FTP, where they would end the
        // command line; SFTP paths carry them inside their quotes.
        const bool bad = path.contains(QChar(0))
            || (curl.isFtp() && (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))));
        if (bad)
            return {FtpError::BadName, path, 0};
        return {};
    }

    QByteArray commandLine(const char *ftp, const char *sftp, const QString &path) const
    {
        // FTP takes the raw UTF-8 path after its verb; SFTP uses its own verb and the quoted path.
        return curl.isFtp() ? QByteArray(ftp) + ' ' + path.toUtf8() : QByteArray(sftp) + ' ' + sftpQuoted(path);
    }
};

FtpConnection::FtpConnection(Trust trust)
    : d(std::make_unique<Private>())
{
    d->curl.trust = std::move(trust);
}

FtpConnection::~FtpConnection() = default;

void FtpConnection::setTrust(Trust trust)
{
    d->curl.trust = std::move(trust);
}

void FtpConnection::setProgress(Progress progress)
{
    d->curl.progress = std::move(progress);
}

void FtpConnection::cancel()
{
    d->curl.cancel();
}

void FtpConnection::resetCancel()
{
    d->curl.resetCancel();
}

bool FtpConnection::isCancelled() const
{
    return d->curl.isCancelled();
}

FtpResult FtpConnection::connect(const FtpAccount &account)
{
    // Any earlier session is dropped first, so connect also serves as a reconnect.
    disconnect();
    FtpCurl &c = d->curl;
    c.account = account;
    // Only FTPS uses a stored certificate pin, looked up by account name, server and port; every
    // other protocol clears it.
    c.tlsPin = account.protocol == FtpProtocol::Ftps
        ? c.trust.certificates.pin(account.name, account.server, account.port)
        : QByteArray();
    // A blank server fails before any handle is made.
    if (account.server.trimmed().isEmpty())
        return {FtpError::CannotConnect, {}, 0};
    // For SFTP the known-hosts file's folder is created beforehand whenever a path is set.
    if (account.protocol == FtpProtocol::Sftp && !c.trust.knownHosts.isEmpty())
        QDir().mkpath(QFileInfo(c.trust.knownHosts).absolutePath());
    // The handle is made here, so a cancel() from now on reaches the login.
    CURL *handle = c.handle();
    // loggingIn is raised only around the login run and cleared whatever its result.
    c.loggingIn = true;
    // Login only: FTP sends no CWD for an empty path, and SFTP does nothing more with NOBODY.
    FtpResult r = c.run(c.serverUrl() + '/', [handle] { curl_easy_setopt(handle, CURLOPT_NOBODY, 1L); });
    c.loggingIn = false;
    if (!r.ok()) {
        // A failed login closes the handles and leaves connected false.
        c.closeHandles();
        return r;
    }
    c.connected = true;
    const char *entry = nullptr;
    curl_easy_getinfo(handle, CURLINFO_FTP_ENTRY_PATH, &entry);
    // The server's entry path, or the root when curl reports none, is normalised into folder form.
    // Example: "home//u/." becomes "/home/u/".
    d->entry = folderForm(joinedPath(pathSegments(entry ? QString::fromUtf8(entry) : QString())));
    d->cwd = d->entry;
    QString folder = account.folder.trimmed();
    // Leading slashes are stripped and one is put back, so the account folder is always taken from
    // the root, not from the entry folder. An empty folder still runs cwd("/") for FTP, while SFTP
    // stays in the entry folder.
    while (folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (folder.isEmpty() && !c.isFtp())
        return {};
    return cwd(QLatin1Char('/') + folder);
}

void FtpConnection::disconnect()
{
    FtpCurl &c = d->curl;
    c.closeHandles();
    c.connected = false;
    c.loggingIn = false;
    c.tlsPin.clear();
    c.sessionHostKey.clear();
    d->entry = d->cwd = QStringLiteral("/");
}

bool FtpConnection::isConnected() const
{
    return d->curl.connected;
}

const FtpAccount &FtpConnection::account() const
{
    return d->curl.account;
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
    // Relative names are appended to cwd, which ends in a slash. Example: cwd "/www/" and
    // "../img/a.png" give "/img/a.png".
    const QString full = nameOrPath.startsWith(QLatin1Char('/')) ? nameOrPath : d->cwd + nameOrPath;
    return joinedPath(pathSegments(full));
}

FtpResult FtpConnection::cwd(const QString &folder)
{
    const QString path = absolutePath(folder);
    FtpResult r = d->checkPath(path);
    if (!r.ok())
        return r;
    FtpCurl &c = d->curl;
    CURL *handle = c.handle();
    // FTP: with NOBODY on a folder curl sends just the CWD (none when it is already there). SFTP
    // has no current folder: the folder is fine when its names can be read.
    const CURLoption check = c.isFtp() ? CURLOPT_NOBODY : CURLOPT_DIRLISTONLY;
    // The current folder changes only when the server accepted the folder; on failure it stays
    // where it was.
    r = c.run(c.url(path, true), [handle, check] { curl_easy_setopt(handle, check, 1L); });
    if (r.ok())
        d->cwd = folderForm(path);
    return r;
}

FtpResult FtpConnection::cdup()
{
    // ".." is resolved locally against the current folder, so at "/" it stays "/".
    return cwd(QStringLiteral(".."));
}

FtpResult FtpConnection::list(QList<QByteArray> *lines)
{
    return list(d->cwd, lines);
}

FtpResult FtpConnection::list(const QString &folder, QList<QByteArray> *lines)
{
    // lines is emptied first, so a failed listing leaves it empty.
    lines->clear();
    const QString path = absolutePath(folder);
    FtpResult r = d->checkPath(path);
    if (!r.ok())
        return r;
    FtpCurl &c = d->curl;
    CURL *handle = c.handle();
    QByteArray body;
    r = c.run(c.url(path, true), [&] {
        c.receiveInto(&body);
        // FTP listings are fetched in ASCII mode.
        if (c.isFtp())
            curl_easy_setopt(handle, CURLOPT_TRANSFERTEXT, 1L);
    });
    if (r.ok()) {
        // Lines are split at LF with one trailing CR dropped, and blank lines are skipped.
        for (QByteArray &line : body.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            if (!line.isEmpty())
                lines->append(line);
        }
    }
    return r;
}

FtpResult FtpConnection::mkd(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    // A rejected name returns the check's result without sending anything; the same holds for rmd
    // and dele.
    return r.ok() ? d->curl.command({d->commandLine("MKD", "mkdir", p)}) : r;
}

FtpResult FtpConnection::rmd(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    return r.ok() ? d->curl.command({d->commandLine("RMD", "rmdir", p)}) : r;
}

FtpResult FtpConnection::dele(const QString &path)
{
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    return r.ok() ? d->curl.command({d->commandLine("DELE", "rm", p)}) : r;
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
    // FTP renames with the RNFR and RNTO pair in one command call; SFTP uses a single rename
    // carrying both quoted paths.
    if (d->curl.isFtp())
        return d->curl.command({"RNFR " + a.toUtf8(), "RNTO " + b.toUtf8()});
    return d->curl.command({"rename " + sftpQuoted(a) + ' ' + sftpQuoted(b)});
}

FtpResult FtpConnection::size(const QString &path, qint64 *bytes)
{
    *bytes = -1;
    const QString p = absolutePath(path);
    FtpResult r = d->checkPath(p);
    if (!r.ok())
        return r;
    FtpCurl &c = d->curl;
    CURL *handle = c.handle();
    // With NOBODY only the file information is fetched; bytes stays -1 on failure, and curl
    // reports -1 when it knows no length.
    r = c.run(c.url(p, false), [handle] { curl_easy_setopt(handle, CURLOPT_NOBODY, 1L); });
    if (r.ok()) {
        curl_off_t length = -1;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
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
    FtpCurl &c = d->curl;
    // The connection is checked after the name, so a bad name is reported first.
    if (!c.connected)
        return {FtpError::NotConnected, {}, 0};
    const QFileInfo target(localPath);
    // A real folder at the target is refused; a symbolic link to a folder is not, since the final
    // rename replaces the link itself.
    if (target.isDir() && !target.isSymLink())
        return {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": a folder of that name exists"), 0};

    // The new copy goes to a temporary file beside the target and replaces it only when whole.
    QFile temp;
    // Up to 16 random names are tried; NewOnly fails when a name already exists, so no existing
    // file is overwritten or reused. The temporary file sits in the target's folder so the final
    // rename stays within one file system.
    for (int attempt = 0; attempt < 16 && !temp.isOpen(); ++attempt) {
        temp.setFileName(target.absolutePath() + QStringLiteral("/.quillmere-")
                         + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".part"));
        temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
    }
    if (!temp.isOpen())
        return {FtpError::LocalFile, QDir::toNativeSeparators(target.absolutePath()) + QStringLiteral(": ") + temp.errorString(), 0};

    r = c.run(c.url(p, false), [&] { c.receiveInto(&temp, expectedSize); });
    temp.close();
    // A write error on the temporary file turns an otherwise successful transfer into a LocalFile
    // failure.
    if (r.ok() && temp.error() != QFileDevice::NoError)
        r = {FtpError::LocalFile, temp.errorString(), 0};
    if (r.ok()) {
        // An existing plain file lends its permissions to the new copy; a new target or a link
        // keeps the temporary file's own.
        if (target.exists() && !target.isSymLink())
            temp.setPermissions(target.permissions());
        // rename() replaces the name itself: a symbolic link there is replaced, not followed.
        if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(localPath).constData()) != 0)
            r = {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)), 0};
    }
    // On any failure the temporary file is deleted, and the target is left as it was, since no
    // rename took place.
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
    FtpCurl &c = d->curl;
    if (!c.connected)
        return {FtpError::NotConnected, {}, 0};
    QFile source(localPath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {FtpError::LocalFile, QDir::toNativeSeparators(localPath) + QStringLiteral(": ") + source.errorString(), 0};
    r = c.run(c.url(p, false), [&] { c.sendFrom(&source); });
    // Only when the server began storing is a delete sent. The leading '*' tells libcurl to ignore
    // a failure of that command, and r keeps the upload's own error either way.
    if (!r.ok() && c.storeBegan()) {
        // What the server stored of it goes, also after a cancel.
        const QByteArray line = d->commandLine("DELE", "rm", p);
        c.uncancelled([&] { c.command({'*' + line}); });
    }
    return r;
}

FtpResult FtpConnection::offersTls(const QString &host, int port, bool *offers)
{
    // A separate FtpCurl makes the probe, so this connection's handles and state are untouched.
    FtpCurl probe;
    probe.account.server = host;
    probe.account.port = port;
    probe.account.protocol = FtpProtocol::Ftps;
    PeerIdentity ignored;
    const FtpResult r = probe.readCertificate(&ignored);
    // The certificate could be read (or at least the handshake was made): TLS is there.
    if (r.ok() || r.curlCode == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
        *offers = true;
        return {};
    }
    // CURLE_USE_SSL_FAILED means the server refused TLS: a plain answer, not an error. Any other
    // failure is returned with *offers left unset.
    if (r.curlCode == CURLE_USE_SSL_FAILED) {
        *offers = false;
        return {};
    }
    return r;
}

} // namespace qm::site

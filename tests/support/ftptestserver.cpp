/*
 * Runs a Python FTP, FTPS or SFTP server script as a child process serving a folder inside a
 * temporary directory. The constructor first makes an openssl certificate or an ssh-keygen host
 * key when none is given. It then waits until the server both prints its port and accepts a TCP
 * connection, and on any failure leaves a message in m_error with the port at 0. The server logs
 * client commands to a file in the temporary folder, which commands() reads and clearCommands()
 * empties. The file helpers work directly on the served folder on disk.
 */
#include "support/ftptestserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

namespace qm::test {

namespace {

// Debian's interpreter, which has pyftpdlib and paramiko; another python3 earlier on PATH may not.
const QString kPython = QStringLiteral("/usr/bin/python3");
// This is the total time the constructor allows for the port line and the first accepted
// connection together.
constexpr int kStartMs = 20000;

QString scriptFolder()
{
    return QStringLiteral(QM_TEST_CASES_DIR "/support/ftpservers/");
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // This is true only when the tool exits normally with code 0 within 30 seconds. A tool that
    // cannot be started fails waitForFinished.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

FtpTestServer::FtpTestServer(Options options)
{
    // The served folder is made before the server starts because its path is passed as --root.
    if (!m_dir.isValid() || !QDir().mkpath(root())) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString log = m_dir.filePath(QStringLiteral("commands.log"));
    QStringList arguments;
    if (options.kind == Kind::Sftp) {
        // A given host key is used as it is. Otherwise a fresh one is made in the temporary
        // folder.
        m_certificate = options.certificate.isEmpty() ? m_dir.filePath(QStringLiteral("hostkey")) : options.certificate;
        if (options.certificate.isEmpty() && !makeHostKey(m_certificate)) {
            m_error = QStringLiteral("ssh-keygen could not make a host key");
            return;
        }
        arguments << scriptFolder() + QStringLiteral("sftpserver.py") << QStringLiteral("--host-key") << m_certificate;
    } else {
        arguments << scriptFolder() + QStringLiteral("ftpserver.py");
        if (options.kind == Kind::Ftps) {
            m_certificate = options.certificate;
            QString key = options.key;
            // When no certificate is given, both files are made here, and any key passed in is
            // replaced.
            if (m_certificate.isEmpty()) {
                m_certificate = m_dir.filePath(QStringLiteral("cert.pem"));
                key = m_dir.filePath(QStringLiteral("key.pem"));
                if (!makeCertificate(m_certificate, key)) {
                    m_error = QStringLiteral("openssl could not make a certificate");
                    return;
                }
            }
            arguments << QStringLiteral("--tls") << m_certificate << key;
            if (options.tlsRequired)
                arguments << QStringLiteral("--tls-required");
        }
        if (options.hostile)
            arguments << QStringLiteral("--hostile");
    }
    // Every kind of server gets the same root, user, password and log arguments.
    arguments << QStringLiteral("--root") << root() << QStringLiteral("--user") << QString::fromLatin1(kUser)
              << QStringLiteral("--password") << QString::fromLatin1(kPassword) << QStringLiteral("--log") << log;

    // Error output goes to a file so that a failed start can quote it.
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.err")));
    m_process.start(kPython, arguments);
    // The server prints "PORT <n>" once it listens.
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    // Output is read in 200 ms steps until a whole line arrives, the time runs out or the process
    // exits.
    while (!out.contains('\n') && clock.elapsed() < kStartMs && m_process.state() != QProcess::NotRunning) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    const QByteArray line = out.left(out.indexOf('\n')).trimmed();
    // Only the first line counts: "PORT 2121" gives 2121, and anything else gives 0.
    const int port = line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
    if (port <= 0) {
        QFile err(m_dir.filePath(QStringLiteral("server.err")));
        err.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("the server did not start: ") + QString::fromUtf8(err.readAll());
        return;
    }
    // And accepts connections.
    while (clock.elapsed() < kStartMs) {
        // Reporting the port does not prove the socket accepts yet, so connections are tried until
        // one succeeds or the start time runs out.
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        if (probe.waitForConnected(1000)) {
            probe.abort();
            // m_port is set only here, so isRunning() is true only after a connection succeeded.
            m_port = port;
            return;
        }
    }
    m_error = QStringLiteral("the server does not accept connections");
}

FtpTestServer::~FtpTestServer()
{
    // The process is killed and waited for in the body, so it has ended before m_dir, the first
    // member declared and the last destroyed, removes the folder.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString FtpTestServer::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = path(relative);
    // Parent folders are made so that a path like "a/b/c.txt" can be written.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // An empty path means the file could not be opened or was not written in full.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return p;
}

QByteArray FtpTestServer::read(const QString &relative) const
{
    QFile f(path(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool FtpTestServer::exists(const QString &relative) const
{
    return QFileInfo::exists(path(relative));
}

site::FtpAccount FtpTestServer::account(const QString &name, const QString &folder) const
{
    site::FtpAccount a;
    a.name = name;
    a.server = QStringLiteral("127.0.0.1");
    // The port is 0 when the server did not start.
    a.port = m_port;
    a.user = QString::fromLatin1(kUser);
    a.password = QString::fromLatin1(kPassword);
    a.folder = folder;
    a.passive = true;
    return a;
}

QStringList FtpTestServer::commands() const
{
    QFile f(m_dir.filePath(QStringLiteral("commands.log")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are skipped, so a trailing line end adds no entry.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void FtpTestServer::clearCommands() const
{
    QFile f(m_dir.filePath(QStringLiteral("commands.log")));
    // Opening with Truncate empties the log; nothing is written.
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool FtpTestServer::makeCertificate(const QString &certificate, const QString &key)
{
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate, QStringLiteral("-days"),
                    QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
}

bool FtpTestServer::makeHostKey(const QString &path)
{
    // Old key files are removed first, so ssh-keygen does not find an existing file. The empty
    // argument after -N gives the key no passphrase.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".pub"));
    return runTool(QStringLiteral("ssh-keygen"),
                   {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"), QStringLiteral("-N"),
                    QString(), QStringLiteral("-f"), path});
}

QByteArray FtpTestServer::knownHostsLine(const QString &hostKey, int port)
{
    QFile f(hostKey + QStringLiteral(".pub"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> parts = f.readAll().simplified().split(' ');
    if (parts.size() < 2)
        return {};
    return "[127.0.0.1]:" + QByteArray::number(port) + ' ' + parts[0] + ' ' + parts[1] + '\n';
}

bool parseUnixListLine(const QByteArray &line, site::RemoteEntry *entry)
{
    // type+permissions, links, owner, group, size, two date fields, time or year, name.
    int field = 0;
    qsizetype i = 0;
    QList<QByteArray> fields;
    // Eight fields are read, each after a run of spaces. A line that ends before all eight are
    // read is rejected.
    while (field < 8) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const qsizetype start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (start == i)
            return false;
        fields << line.mid(start, i - start);
        ++field;
    }
    if (i >= line.size())
        return false;
    // i stands on the space after the eighth field. Only that one space is skipped, so a name
    // keeps any further leading spaces.
    QByteArray name = line.mid(i + 1);
    const char type = fields[0].isEmpty() ? '?' : fields[0][0];
    if (type != 'd' && type != '-' && type != 'l')
        return false;
    if (type == 'l') {
        // For a link, the " -> target" part is cut from the name.
        const qsizetype arrow = name.indexOf(" -> ");
        if (arrow >= 0)
            name.truncate(arrow);
    }
    bool sized = false;
    entry->name = QString::fromUtf8(name);
    // A link counts as both enterable and retrievable, since the listing does not say what it
    // points to.
    entry->canEnter = type == 'd' || type == 'l';
    entry->canRetrieve = type == '-' || type == 'l';
    // Field 4 is the size. A size that is not a number gives -1.
    entry->size = fields[4].toLongLong(&sized);
    if (!sized)
        entry->size = -1;
    return true;
}

} // namespace qm::test

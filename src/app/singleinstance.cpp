#include "app/singleinstance.h"

#include "app/handoff.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::app {

QString SingleInstance::serverNameFor(const QString &key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("Quillmere_only_one_copy-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash));
}

namespace {

// A folder that only this user can enter: its own, not a link, no access for others.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
           && (st.st_mode & 077) == 0;
}

} // namespace

QString SingleInstance::defaultFolder()
{
    const QByteArray run = "/run/user/" + QByteArray::number(::getuid());
    if (isPrivateFolder(run))
        return QString::fromLocal8Bit(run);
    const QByteArray tmp = "/tmp/quillmere-" + QByteArray::number(::getuid());
    ::mkdir(tmp.constData(), 0700);
    return isPrivateFolder(tmp) ? QString::fromLocal8Bit(tmp) : QString();
}

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_serverName(QDir(folder).filePath(serverNameFor(key)))
    , m_lock(folder.isEmpty() ? nullptr : std::make_unique<QLockFile>(m_serverName + QStringLiteral(".lock")))
{
    if (m_lock)
        m_lock->setStaleLockTime(0); // a lock whose process is gone is stale at once
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    // Without a private folder there is no safe place for the lock: this copy runs on its own.
    if (!m_lock)
        return true;
    if (!m_lock->tryLock(0))
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so no live copy owns the socket beside it: one left behind by a copy that
    // crashed would block listen().
    QLocalServer::removeServer(m_serverName);
    m_server->listen(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] { readFrom(s); });
        if (s->bytesAvailable())
            readFrom(s);
    }
}

void SingleInstance::readFrom(QLocalSocket *s)
{
    // State kept on the socket: whether the record was already handled.
    const bool handled = s->property("qm_handled").toBool();
    if (!handled) {
        if (s->bytesAvailable() < 4)
            return;
        char head[4];
        s->peek(head, 4);
        const quint32 size = qFromLittleEndian<quint32>(head);
        if (size == 0 || size > quint32(kHandoffMaxRecordSize)) {
            s->abort(); // not a record of ours
            return;
        }
        if (s->bytesAvailable() < 4 + qint64(size))
            return;
        s->read(4);
        const QByteArray record = s->read(size);
        s->setProperty("qm_handled", true);
        emit handoffReceived(record);
        s->write("A");
        s->flush();
    }
    if (s->property("qm_handled").toBool() && s->bytesAvailable() > 0) {
        const QByteArray cmd = s->readAll();
        if (cmd.contains('F'))
            emit foregroundRequested();
    }
}

bool SingleInstance::sendHandoff(const QByteArray &record, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The running copy listens right after taking the lock; retry briefly in case it is just starting.
    QDeadlineTimer connectDeadline(qMin(timeoutMs, 3000));
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(qMax<qint64>(1, connectDeadline.remainingTime()))))
            break;
        if (connectDeadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    char head[4];
    qToLittleEndian<quint32>(quint32(record.size()), head);
    socket.write(head, 4);
    socket.write(record);
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
        return false;
    // Wait until the running copy has handled the record (opened the file).
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    socket.read(1);
    socket.write("F");
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

} // namespace qm::app

// One running copy per user and program folder. The first copy holds a lock file and listens on a
// local socket; a later copy finds the lock taken, sends its hand-off record over the socket, waits
// until the running copy has handled it, asks it to come to the foreground and ends.
//
// Wire format (both directions over one local-socket connection):
//   sender -> receiver: 4-byte little-endian record size, then the record;
//   receiver -> sender: "A" once the record has been handled;
//   sender -> receiver: "F" (come to the foreground), then the sender closes.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace qm::app {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key identifies the instance (user and program folder); folder holds the lock file and the
    // socket, which must be the same for every copy (see defaultFolder).
    explicit SingleInstance(const QString &key, const QString &folder = defaultFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the first copy; it then listens for hand-offs.
    bool acquire();

    // Second copy: hands the record over and waits for the reply. False when no running copy answered
    // within the timeout (the running copy is expected to listen within a few seconds of taking the
    // lock, and to answer within timeoutMs).
    bool sendHandoff(const QByteArray &record, int timeoutMs = 10000);

    // The socket's full path.
    QString serverName() const { return m_serverName; }

    // The socket's file name for a user and program folder.
    static QString serverNameFor(const QString &key);
    // The folder of the lock and the socket, chosen from the user id alone so that copies started
    // with different environments (XDG_RUNTIME_DIR, TMPDIR) agree: /run/user/<uid> when it is the
    // user's private folder, else /tmp/quillmere-<uid>, created private and refused when it is not
    // the user's own. Empty when neither can be used.
    static QString defaultFolder();

signals:
    // Emitted on the first copy for each received record; the reply is sent when the slot returns.
    void handoffReceived(const QByteArray &record);
    void foregroundRequested();

private:
    void onNewConnection();
    void readFrom(QLocalSocket *socket);

    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace qm::app

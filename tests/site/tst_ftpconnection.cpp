// The FTP connection against real servers on 127.0.0.1 (pyftpdlib for FTP and FTPS, paramiko for
// SFTP): login, folders, listings, file operations and transfers; what a dropped connection, a
// refused command, a full disk and a cancel leave behind; whom the connection trusts (certificates
// and host keys: asked, refused, remembered, asked again when changed) and that a password never
// goes to a server not trusted yet; and the worker thread the window talks to.
#include "site/ftpconnection.h"
#include "site/ftpworker.h"
#include "support/ftptestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QMap>
#include <QProcess>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <sys/resource.h>
#include <thread>

using namespace qm;
using namespace qm::site;
using test::FtpTestServer;

namespace {

// `errorName` maps each `FtpError` to its enumerator name. Failures then print readably, and tests
// compare error kinds with `EXPECT_STREQ`, which shows both names on a mismatch. The switch has no
// default, so a value outside the listed enumerators falls through to "?".
const char *errorName(FtpError e)
{
    switch (e) {
    case FtpError::None: return "None";
    case FtpError::Cancelled: return "Cancelled";
    case FtpError::CannotConnect: return "CannotConnect";
    case FtpError::LoginRefused: return "LoginRefused";
    case FtpError::NoTls: return "NoTls";
    case FtpError::PeerRefused: return "PeerRefused";
    case FtpError::Refused: return "Refused";
    case FtpError::DataConnection: return "DataConnection";
    case FtpError::ConnectionLost: return "ConnectionLost";
    case FtpError::LocalFile: return "LocalFile";
    case FtpError::BadName: return "BadName";
    case FtpError::NotConnected: return "NotConnected";
    case FtpError::Failed: return "Failed";
    }
    return "?";
}

// The expression is evaluated once into `r_`. A failure prints the expression's text, the error
// name and the detail. The do/while(0) wrapper makes the macro a single statement after an `if`.
#define EXPECT_FTP_OK(expr)                                                                        \
    do {                                                                                           \
        const FtpResult r_ = (expr);                                                               \
        EXPECT_TRUE(r_.ok()) << #expr << ": " << errorName(r_.error) << " " << r_.detail.toStdString(); \
    } while (0)
// This is the fatal form: a failure returns from the test. It is used for steps that later checks
// depend on, such as connecting or changing folder.
#define ASSERT_FTP_OK(expr)                                                                        \
    do {                                                                                           \
        const FtpResult r_ = (expr);                                                               \
        ASSERT_TRUE(r_.ok()) << #expr << ": " << errorName(r_.error) << " " << r_.detail.toStdString(); \
    } while (0)

// The fixed seed 42 makes every call with the same `n` return the same bytes. A file written by
// one test and read back later can then be compared exactly. `Qt::Uninitialized` skips
// zero-filling, since every byte is overwritten.
QByteArray randomBytes(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(gen.generate() & 0xff);
    return b;
}

// Local files and the trust files of one test.
struct Scratch {
    // `QTemporaryDir` removes the folder and its contents when the Scratch is destroyed, so each
    // test starts with an empty local area.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // `write` creates any missing parent folders first, then returns the full path. A failed open
    // or a short write is recorded as a non-fatal failure, and the test goes on.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return f.fileName();
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        // The "<missing>" marker makes an absent file compare unequal to any expected content,
        // including an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every name in a folder of the scratch area, hidden ones included.
    QStringList names(const QString &folder = {}) const
    {
        // Sorting by name keeps the listing stable for exact comparisons. Including hidden entries
        // means a leftover temporary file from a failed download would show up.
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    // `trust()` puts both trust files under ftp/ in the scratch folder, so nothing is remembered
    // from another test. With the default empty decider, a connection has nobody to ask, which
    // later tests show counts as a refusal.
    FtpConnection::Trust trust(TrustDecider decide = {}) const
    {
        FtpConnection::Trust t;
        t.certificates = TrustedCertificates(path(QStringLiteral("ftp/trusted.ini")));
        t.knownHosts = path(QStringLiteral("ftp/known_hosts"));
        t.decide = std::move(decide);
        return t;
    }
};

// A decider that records what it was asked and answers as told.
struct Asker {
    // The default answer is `Refuse`, so a test that doesn't set it sees a refused peer.
    TrustDecision answer = TrustDecision::Refuse;
    QList<PeerIdentity> asked;
    // The returned lambda captures `this`. The Asker must therefore outlive every connection given
    // this decider.
    TrustDecider decider()
    {
        return [this](const PeerIdentity &id) {
            asked << id;
            return answer;
        };
    }
};

// `listCurrent` lists the current folder and throws the lines away. It is used where only the
// error kind matters.
FtpResult listCurrent(FtpConnection &c)
{
    QList<QByteArray> lines;
    return c.list(&lines);
}

// Any command beginning with USER, PASS or LOGIN counts as sending credentials. This is used to
// show that nothing secret was sent before trust was settled.
bool sentLogin(const QStringList &commands)
{
    for (const QString &c : commands) {
        if (c.startsWith(QLatin1String("USER")) || c.startsWith(QLatin1String("PASS")) || c.startsWith(QLatin1String("LOGIN")))
            return true;
    }
    return false;
}

// The SHA-256 fingerprint of a PEM certificate file, as the connection shows it.
QString certificateFingerprint(const QString &pemFile)
{
    // The PEM markers are stripped, the remaining base64 is decoded to DER, and SHA-256 is taken.
    // The result is shown as uppercase hex pairs joined by colons, e.g. "AB:0C:...".
    QFile f(pemFile);
    f.open(QIODevice::ReadOnly);
    QByteArray pem = f.readAll();
    pem.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromBase64(pem), QCryptographicHash::Sha256).toHex(':').toUpper());
}

// One plain FTP server is started once for the whole suite and shared by its tests. `SetUp` fails
// each test with the server's own error text if it didn't start, rather than letting every check
// fail on its own.
class FtpServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new FtpTestServer(FtpTestServer::Kind::Ftp, true); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->isRunning()) << server->error().toStdString(); }
    static FtpTestServer *server;
};
FtpTestServer *FtpServerTest::server = nullptr;

} // namespace

// ---------------------------------------------------------------------------------------------
// Plain FTP

TEST_F(FtpServerTest, ConnectOpensTheAccountFolderAndNavigates)
{
    // The server gets two levels of content, so both navigation and listings have something to
    // find.
    server->write(QStringLiteral("pub/www/index.html"), "<p>hi</p>");
    server->write(QStringLiteral("pub/www/css/a.css"), "p{}");
    // The account folder is normalised on connect. A relative path becomes absolute with a
    // trailing slash, doubled leading and trailing slashes collapse, and an empty folder opens
    // "/".
    struct Case {
        const char *folder;
        const char *opened;
    } cases[] = {
        {.folder = "pub/www", .opened = "/pub/www/"},
        {.folder = "//pub/www/", .opened = "/pub/www/"},
        {.folder = "", .opened = "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        FtpConnection conn;
        ASSERT_FTP_OK(conn.connect(server->account(QStringLiteral("a"), QString::fromUtf8(c.folder))));
        EXPECT_TRUE(conn.isConnected());
        EXPECT_EQ(conn.pwd(), QString::fromUtf8(c.opened));
    }

    // The command log is cleared so that the USER count at the end covers only the connection made
    // below.
    server->clearCommands();
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account(QStringLiteral("a"), QStringLiteral("pub/www"))));
    QList<QByteArray> lines;
    ASSERT_FTP_OK(conn.list(&lines));
    QStringList names;
    // Each listing line must parse as a Unix `ls -l` line. The expected names follow the order in
    // which the server listed them.
    for (const QByteArray &l : lines) {
        RemoteEntry e;
        ASSERT_TRUE(test::parseUnixListLine(l, &e)) << l.constData();
        names << e.name;
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("css"), QStringLiteral("index.html")}));

    // `cwd` with a relative name goes below the current folder, and `pwd` keeps the trailing
    // slash.
    EXPECT_FTP_OK(conn.cwd(QStringLiteral("css")));
    EXPECT_EQ(conn.pwd(), QStringLiteral("/pub/www/css/"));
    // Two `cdup` calls from /pub/www/css/ reach /pub/.
    EXPECT_FTP_OK(conn.cdup());
    EXPECT_FTP_OK(conn.cdup());
    EXPECT_EQ(conn.pwd(), QStringLiteral("/pub/"));
    // The refused `cwd` reports `Refused` and leaves the remembered folder as it was.
    const FtpResult missing = conn.cwd(QStringLiteral("nowhere"));
    EXPECT_STREQ(errorName(missing.error), "Refused");
    EXPECT_EQ(conn.pwd(), QStringLiteral("/pub/")); // unchanged
    // An absolute path works from any current folder.
    EXPECT_FTP_OK(conn.cwd(QStringLiteral("/pub/www/css")));
    EXPECT_FTP_OK(conn.list(&lines));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(" a.css"));
    // One login served it all (a refused CWD keeps the connection).
    EXPECT_EQ(server->commands().filter(QRegularExpression(QStringLiteral("^USER "))).size(), 1)
        << server->commands().join(QLatin1Char('|')).toStdString();
}

TEST_F(FtpServerTest, AFolderThatCannotBeOpenedLeavesTheConnectionInTheLoginFolder)
{
    // `connect` returns `Refused` because the account folder is missing, yet the login stays up in
    // "/". A failed connect result therefore doesn't always mean disconnected.
    FtpConnection conn;
    const FtpResult r = conn.connect(server->account(QStringLiteral("a"), QStringLiteral("no/such/folder")));
    EXPECT_STREQ(errorName(r.error), "Refused");
    EXPECT_TRUE(conn.isConnected());
    EXPECT_EQ(conn.pwd(), QStringLiteral("/"));
    QList<QByteArray> lines;
    EXPECT_FTP_OK(conn.list(&lines));
}

TEST_F(FtpServerTest, ARefusedLoginIsToldWithoutThePassword)
{
    // This password would be easy to spot in the detail text if it leaked there.
    FtpAccount account = server->account();
    account.password = QStringLiteral("wrong-Password-42");
    FtpConnection conn;
    const FtpResult r = conn.connect(account);
    EXPECT_STREQ(errorName(r.error), "LoginRefused");
    // The refusal carries a server detail text, but never the password.
    EXPECT_FALSE(r.detail.isEmpty());
    EXPECT_FALSE(r.detail.contains(account.password));
    EXPECT_FALSE(conn.isConnected());
    // After a refused login, `list` fails as `NotConnected` instead of trying the network.
    EXPECT_STREQ(errorName(listCurrent(conn).error), "NotConnected");

    account.port = 1; // nobody listens
    // The same connection object is reused after the failed login. A port with no listener is told
    // apart from a refused login.
    EXPECT_STREQ(errorName(conn.connect(account).error), "CannotConnect");
}

TEST_F(FtpServerTest, FilesMoveByteForByteUnderAnyName)
{
    Scratch local;
    // The bytes include NUL, 0xFF and CR/LF runs, which a text-mode transfer would alter. The
    // length 14 is given explicitly because the literal's leading NUL would otherwise end it at
    // once.
    const QByteArray bytes = QByteArray("\0\xff\r\n\n\r binary ", 14) + randomBytes(300000);
    const QString source = local.write(QStringLiteral("source.bin"), bytes);
    // The cases cover blanks, '#' and '%', non-ASCII letters and a leading dash. They alternate
    // passive and active mode.
    struct Case {
        const char *name;
        bool passive;
    } cases[] = {
        {.name = "plain.bin", .passive = true},
        {.name = "with blanks and #hash% .bin", .passive = false},
        {.name = "Ünïcödé — файл.bin", .passive = true},
        {.name = "-starts-with-dash", .passive = false},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        FtpAccount account = server->account();
        account.passive = c.passive;
        FtpConnection conn;
        ASSERT_FTP_OK(conn.connect(account));
        // Each case makes /moves and removes it at the end, so the next case's `mkd` finds no
        // folder in the way.
        ASSERT_FTP_OK(conn.mkd(QStringLiteral("/moves")));
        ASSERT_FTP_OK(conn.cwd(QStringLiteral("/moves")));
        ASSERT_FTP_OK(conn.upload(source, name));
        // The server's stored copy is compared directly, not only the round trip, so a fault that
        // cancels out both ways is still caught.
        EXPECT_EQ(server->read(QStringLiteral("moves/") + name), bytes);
        qint64 size = 0;
        // `size` reports the exact byte count of the uploaded file.
        EXPECT_FTP_OK(conn.size(name, &size));
        EXPECT_EQ(size, bytes.size());
        EXPECT_FTP_OK(conn.rename(name, QStringLiteral("renamed ") + name));
        EXPECT_TRUE(server->exists(QStringLiteral("moves/renamed ") + name));
        const QString back = local.path(QStringLiteral("back-") + name);
        ASSERT_FTP_OK(conn.download(QStringLiteral("renamed ") + name, back));
        EXPECT_EQ(local.read(QStringLiteral("back-") + name), bytes);
        EXPECT_FTP_OK(conn.dele(QStringLiteral("/moves/renamed ") + name));
        EXPECT_FALSE(server->exists(QStringLiteral("moves/renamed ") + name));
        // `rmd` succeeds here only because the file inside was deleted just before.
        EXPECT_FTP_OK(conn.rmd(QStringLiteral("/moves")));
        EXPECT_FALSE(server->exists(QStringLiteral("moves")));
    }
}

// Many small transfers in one folder over one connection, in both modes: each takes a few
// milliseconds (libcurl 7.88 can stall a passive transfer for a second when it needs no CWD).
TEST_F(FtpServerTest, RepeatedTransfersInOneFolderDoNotStall)
{
    server->write(QStringLiteral("many/small.txt"), "small");
    Scratch local;
    const QString source = local.write(QStringLiteral("up.txt"), "up");
    for (const bool passive : {true, false}) {
        SCOPED_TRACE(passive ? "passive" : "active");
        FtpAccount account = server->account();
        account.passive = passive;
        FtpConnection conn;
        ASSERT_FTP_OK(conn.connect(account));
        ASSERT_FTP_OK(conn.cwd(QStringLiteral("/many")));
        QElapsedTimer clock;
        clock.start();
        // Forty rounds of download, upload and listing make 120 operations. The 10 s limit allows
        // about 83 ms each, far below a one-second stall.
        for (int i = 0; i < 40; ++i) {
            ASSERT_FTP_OK(conn.download(QStringLiteral("small.txt"), local.path(QStringLiteral("small.txt"))));
            // Each upload gets its own name, up0.txt to up39.txt, so none replaces another.
            ASSERT_FTP_OK(conn.upload(source, QStringLiteral("up%1.txt").arg(i)));
            QList<QByteArray> lines;
            ASSERT_FTP_OK(conn.list(&lines));
        }
        EXPECT_LT(clock.elapsed(), 10000); // about a second; with the stall, half a minute
    }
}

TEST_F(FtpServerTest, ARefusedCommandIsReportedAndTheConnectionGoesOn)
{
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account()));
    server->write(QStringLiteral("keep/x.txt"), "x");
    struct Case {
        const char *what;
        // The lambdas capture `conn` by reference, so every case runs on the one connection made
        // above.
        std::function<FtpResult()> run;
    } cases[] = {
        {.what = "dele of a missing file", .run = [&] { return conn.dele(QStringLiteral("/keep/none.txt")); }},
        {.what = "rmd of a folder with files", .run = [&] { return conn.rmd(QStringLiteral("/keep")); }},
        {.what = "rename of a missing file", .run = [&] { return conn.rename(QStringLiteral("/keep/none"), QStringLiteral("/keep/n2")); }},
        {.what = "size of a missing file", .run = [&] { qint64 s; return conn.size(QStringLiteral("/keep/none"), &s); }},
        {.what = "list of a missing folder", .run = [&] { QList<QByteArray> l; return conn.list(QStringLiteral("/none"), &l); }},
    };
    // After each refusal, listing /keep must still work and show its single file. That proves the
    // refused command broke neither the connection nor the folder.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FtpResult r = c.run();
        EXPECT_STREQ(errorName(r.error), "Refused");
        EXPECT_FALSE(r.detail.isEmpty());
        QList<QByteArray> lines;
        EXPECT_FTP_OK(conn.list(QStringLiteral("/keep"), &lines));
        EXPECT_EQ(lines.size(), 1);
    }
    // The refused `rmd` of the non-empty folder left its file untouched.
    EXPECT_EQ(server->read(QStringLiteral("keep/x.txt")), "x");
}

TEST_F(FtpServerTest, ANameWithALineBreakIsNeverSent)
{
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account()));
    // The log is cleared so that the empty check at the end covers only the calls below.
    server->clearCommands();
    // These names hold CR LF, a bare LF or a NUL. The first would split into a second command line
    // if it were sent as is.
    for (const QString &name : {QStringLiteral("a\r\nDELE keep"), QStringLiteral("b\nx"), QStringLiteral("nul") + QChar(0)}) {
        EXPECT_STREQ(errorName(conn.dele(name).error), "BadName");
        EXPECT_STREQ(errorName(conn.mkd(name).error), "BadName");
        // `rename` checks the new name too, not only the old one.
        EXPECT_STREQ(errorName(conn.rename(QStringLiteral("ok"), name).error), "BadName");
    }
    EXPECT_TRUE(server->commands().isEmpty()) << server->commands().join(QLatin1Char('|')).toStdString();
}

// The local file a download replaces stays as it was until the new copy is whole; a failed or
// cancelled download leaves neither a partial file under the name nor a temporary file.
TEST_F(FtpServerTest, AFailedDownloadLeavesTheLocalFileAsItWas)
{
    server->write(QStringLiteral("drop.bin"), randomBytes(1024 * 1024)); // the server cuts it halfway
    Scratch local;
    const QString target = local.write(QStringLiteral("page.html"), "the old copy");
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account()));

    // The cut transfer is reported as `ConnectionLost`. The old local copy is untouched, and the
    // folder holds only page.html, hidden entries included, so no temporary file is left.
    const FtpResult dropped = conn.download(QStringLiteral("drop.bin"), target);
    EXPECT_STREQ(errorName(dropped.error), "ConnectionLost") << dropped.detail.toStdString();
    EXPECT_EQ(local.read(QStringLiteral("page.html")), "the old copy");
    EXPECT_EQ(local.names(), QStringList(QStringLiteral("page.html")));

    // A download the server refuses leaves the same state: the old content, and no other file.
    const FtpResult missing = conn.download(QStringLiteral("no-such-file"), target);
    EXPECT_STREQ(errorName(missing.error), "Refused");
    EXPECT_EQ(local.read(QStringLiteral("page.html")), "the old copy");
    EXPECT_EQ(local.names(), QStringList(QStringLiteral("page.html")));

    // The connection logs in again by itself.
    server->write(QStringLiteral("good.txt"), "new");
    // No `connect()` is called after the lost connection, yet the download succeeds. The
    // connection logged in again by itself.
    EXPECT_FTP_OK(conn.download(QStringLiteral("good.txt"), target));
    EXPECT_EQ(local.read(QStringLiteral("page.html")), "new");
    EXPECT_EQ(local.names(), QStringList(QStringLiteral("page.html")));
}

TEST_F(FtpServerTest, AFullDiskLeavesTheLocalFileAsItWas)
{
    // The 3 MB download is well past the 1 MB limit set below.
    server->write(QStringLiteral("big.bin"), randomBytes(3 * 1024 * 1024));
    Scratch local;
    const QString target = local.write(QStringLiteral("big.bin"), "the old copy");
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account()));
    // A file may not grow past 1 MB in this process for a while: the disk is "full".
    rlimit old{};
    // The old limit is saved so it can be restored. SIGXFSZ is ignored because its default action
    // ends the process when a write passes `RLIMIT_FSIZE`; when it is ignored, the write fails
    // instead.
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 1024 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const FtpResult r = conn.download(QStringLiteral("big.bin"), target);
    // The limit and the signal handler are restored right after the download, before any check.
    // Test output and later tests then run without the 1 MB cap.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    // A local write failure is told apart from network errors as `LocalFile`, with a detail text.
    EXPECT_STREQ(errorName(r.error), "LocalFile");
    EXPECT_FALSE(r.detail.isEmpty());
    EXPECT_EQ(local.read(QStringLiteral("big.bin")), "the old copy");
    EXPECT_EQ(local.names(), QStringList(QStringLiteral("big.bin")));
}

TEST_F(FtpServerTest, ADroppedUploadLeavesNoHalfFileOnTheServer)
{
    Scratch local;
    // The 2 MB upload is expected to fail; only the failure itself, not its kind, is checked.
    const QString source = local.write(QStringLiteral("up.bin"), randomBytes(2 * 1024 * 1024));
    FtpConnection conn;
    ASSERT_FTP_OK(conn.connect(server->account()));
    const FtpResult r = conn.upload(source, QStringLiteral("/drop-upload.bin"));
    EXPECT_FALSE(r.ok());
    // The failed upload leaves nothing under the target name, and the next line shows the
    // connection still answers.
    EXPECT_FALSE(server->exists(QStringLiteral("drop-upload.bin")));
    QList<QByteArray> lines;
    EXPECT_FTP_OK(conn.list(&lines));
}

// Cancel from another thread stops a transfer at once, leaves nothing half-written (here or
// there), and the connection works again after resetCancel().
TEST_F(FtpServerTest, CancelStopsATransferAtOnceAndLeavesNothingHalfWritten)
{
    // 48 MB keeps a transfer running long enough to cancel it part way.
    const QByteArray big = randomBytes(48 * 1024 * 1024);
    server->write(QStringLiteral("huge.bin"), big);
    Scratch local;
    const QString source = local.write(QStringLiteral("huge-up.bin"), big);
    const QString target = local.write(QStringLiteral("huge.bin"), "old");
    for (const bool download : {true, false}) {
        SCOPED_TRACE(download ? "download" : "upload");
        FtpConnection conn;
        ASSERT_FTP_OK(conn.connect(server->account()));
        std::atomic<qint64> moved{0};
        // The progress callback stores the bytes moved and checks that the total is the whole
        // size. For the download, that size is passed in as the third argument.
        conn.setProgress([&](qint64 done, qint64 total) {
            moved = done;
            EXPECT_EQ(total, big.size());
        });
        std::atomic<bool> over{false};
        std::chrono::steady_clock::time_point cancelledAt;
        // The canceller waits until 1 MiB has moved, then stamps the time and cancels. The `over`
        // flag stops it spinning forever if the transfer ends or fails before reaching 1 MiB.
        std::thread canceller([&] {
            while (moved < 1024 * 1024 && !over)
                std::this_thread::yield();
            cancelledAt = std::chrono::steady_clock::now();
            conn.cancel();
        });
        const FtpResult r = download ? conn.download(QStringLiteral("huge.bin"), target, big.size())
                                     : conn.upload(source, QStringLiteral("/huge-up.bin"));
        // The time from `cancel()` to the transfer returning must stay under a second.
        const auto stoppedAt = std::chrono::steady_clock::now();
        over = true;
        canceller.join();
        EXPECT_STREQ(errorName(r.error), "Cancelled");
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(stoppedAt - cancelledAt).count(), 1000);
        // Fewer bytes than the whole file moved, so the cancel took effect before the transfer
        // could finish.
        EXPECT_LT(moved.load(), big.size());
        if (download) {
            // The download leaves the old "old" content and only the two files this test wrote. An
            // upload leaves no partial file on the server.
            EXPECT_EQ(local.read(QStringLiteral("huge.bin")), "old");
            EXPECT_EQ(local.names(), QStringList({QStringLiteral("huge-up.bin"), QStringLiteral("huge.bin")}));
        } else {
            EXPECT_FALSE(server->exists(QStringLiteral("huge-up.bin")));
        }
        // The cancel stays in force, so the next command also returns `Cancelled` until
        // `resetCancel()` clears it.
        EXPECT_STREQ(errorName(listCurrent(conn).error), "Cancelled");
        conn.resetCancel();
        QList<QByteArray> lines;
        EXPECT_FTP_OK(conn.list(&lines));
    }
}

TEST_F(FtpServerTest, ProbeTellsWhetherTheServerOffersTls)
{
    // `offers` starts at the opposite of the expected answer each time, so a probe that left it
    // unset would fail.
    bool offers = true;
    EXPECT_FTP_OK(FtpConnection::offersTls(QStringLiteral("127.0.0.1"), server->port(), &offers));
    EXPECT_FALSE(offers);
    FtpTestServer tls(FtpTestServer::Kind::Ftps);
    ASSERT_TRUE(tls.isRunning()) << tls.error().toStdString();
    offers = false;
    EXPECT_FTP_OK(FtpConnection::offersTls(QStringLiteral("127.0.0.1"), tls.port(), &offers));
    EXPECT_TRUE(offers);
    // The probe asks for TLS without logging in, so no credentials reach a server before trust is
    // settled.
    EXPECT_FALSE(sentLogin(tls.commands())) << tls.commands().join(QLatin1Char('|')).toStdString();
    // Port 1 has no listener, so the probe fails as `CannotConnect`.
    EXPECT_STREQ(errorName(FtpConnection::offersTls(QStringLiteral("127.0.0.1"), 1, &offers).error), "CannotConnect");
}

// ---------------------------------------------------------------------------------------------
// FTP over TLS

// What the user is shown of a certificate and the pin a trusted connection enforces, against what
// openssl says of the same certificate.
TEST(FtpTrust, ACertificateIsReadFromLibcurlsDescriptionOfIt)
{
    Scratch s;
    const QString cert = s.path(QStringLiteral("cert.pem"));
    ASSERT_TRUE(FtpTestServer::makeCertificate(cert, s.path(QStringLiteral("key.pem"))));
    QProcess openssl;
    // openssl extracts the public key in DER form, hashes it with SHA-256 and encodes it in
    // base64. With the "sha256//" prefix, this is the public-key pin form libcurl accepts.
    openssl.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                         QStringLiteral("openssl x509 -in '%1' -pubkey -noout | openssl pkey -pubin -outform der"
                                                        " | openssl dgst -sha256 -binary | base64").arg(cert)});
    ASSERT_TRUE(openssl.waitForFinished(20000));
    const QByteArray expectedPin = "sha256//" + openssl.readAllStandardOutput().trimmed();
    QFile f(cert);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pem = f.readAll();
    // `certificateIdentity` takes libcurl's "Name:value" certificate lines. The "Cert:" entry
    // carries the PEM, from which the pin and the fingerprint are derived.
    const PeerIdentity id = certificateIdentity({"Subject:CN = 127.0.0.1", "Issuer:CN = Some Authority",
                                                 "Start date:Mar  3 09:05:01 2026 GMT", "Expire date:Dec 13 19:26:31 2027 GMT",
                                                 "Public Key Algorithm:id-ecPublicKey", "Cert:" + pem});
    EXPECT_EQ(id.pin, expectedPin);
    EXPECT_EQ(id.fingerprint, certificateFingerprint(cert));
    EXPECT_EQ(id.subject, QStringLiteral("CN = 127.0.0.1"));
    EXPECT_EQ(id.issuer, QStringLiteral("CN = Some Authority"));
    EXPECT_EQ(id.keyType, QStringLiteral("id-ecPublicKey"));
    // The "GMT" dates are read as UTC.
    EXPECT_EQ(id.validFrom, QDateTime(QDate(2026, 3, 3), QTime(9, 5, 1), QTimeZone::utc()));
    EXPECT_EQ(id.validUntil, QDateTime(QDate(2027, 12, 13), QTime(19, 26, 31), QTimeZone::utc()));

    // Anything but a whole certificate gives no pin (and so is never trusted).
    QByteArray body = pem;
    body.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    const QByteArray der = QByteArray::fromBase64(body);
    ASSERT_EQ(certificatePin(der), expectedPin);
    // Cuts at 0, 1, 10 bytes, half and all but one byte must all give an empty pin, so no partial
    // DER yields a pin.
    for (const qsizetype cut : {qsizetype(0), qsizetype(1), qsizetype(10), der.size() / 2, der.size() - 1})
        EXPECT_TRUE(certificatePin(der.left(cut)).isEmpty()) << cut;
    // Unreadable certificate text gives an empty pin as well.
    EXPECT_TRUE(certificateIdentity({"Subject:CN = x", "Cert:garbage"}).pin.isEmpty());
}

namespace {

// The shared FTPS server's command log is cleared in `SetUp`, so `sentLogin` checks see only one
// test's commands. The account name is a parameter because trust is remembered per account.
class FtpsServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new FtpTestServer(FtpTestServer::Kind::Ftps); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        server->clearCommands();
    }
    static FtpAccount account(const QString &name = QStringLiteral("site"))
    {
        FtpAccount a = server->account(name);
        a.protocol = FtpProtocol::Ftps;
        return a;
    }
    static FtpTestServer *server;
};
FtpTestServer *FtpsServerTest::server = nullptr;

} // namespace

TEST_F(FtpsServerTest, AnUnknownCertificateIsShownAndWhenRefusedNoPasswordIsSent)
{
    Scratch s;
    Asker asker;
    // Only the asker decides; the trust files in the scratch area start out empty.
    FtpConnection conn(s.trust(asker.decider()));
    const FtpResult r = conn.connect(account());
    // Refusing the certificate gives `PeerRefused`, not a login or TLS error, and leaves the
    // connection closed.
    EXPECT_STREQ(errorName(r.error), "PeerRefused");
    EXPECT_FALSE(conn.isConnected());
    ASSERT_EQ(asker.asked.size(), 1);
    const PeerIdentity &id = asker.asked[0];
    EXPECT_EQ(id.kind, PeerIdentity::Kind::Certificate);
    EXPECT_EQ(id.status, PeerIdentity::Status::Unknown);
    EXPECT_EQ(id.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(id.port, server->port());
    EXPECT_EQ(id.fingerprint, certificateFingerprint(server->certificate()));
    EXPECT_EQ(id.subject, QStringLiteral("CN = 127.0.0.1"));
    EXPECT_TRUE(id.validFrom.isValid());
    EXPECT_GT(id.validUntil, id.validFrom);
    // The problem text names the self-signed certificate, so the user sees why it isn't trusted by
    // default.
    EXPECT_TRUE(id.problem.contains(QLatin1String("self-signed"))) << id.problem.toStdString();
    EXPECT_TRUE(id.pin.startsWith("sha256//"));
    // The decider is asked before login, so a refused certificate never receives USER or PASS.
    EXPECT_FALSE(sentLogin(server->commands())) << server->commands().join(QLatin1Char('|')).toStdString();
    // A refusal writes nothing to the trusted-certificates file.
    EXPECT_FALSE(QFileInfo::exists(s.path(QStringLiteral("ftp/trusted.ini"))));

    // Nobody to ask is a refusal too.
    FtpConnection silent(s.trust());
    EXPECT_STREQ(errorName(silent.connect(account()).error), "PeerRefused");
    EXPECT_FALSE(sentLogin(server->commands()));
}

TEST_F(FtpsServerTest, ACertificateTrustedForGoodIsNotAskedAboutAgain)
{
    Scratch s;
    Asker asker;
    asker.answer = TrustDecision::Always;
    {
        FtpConnection conn(s.trust(asker.decider()));
        FtpAccount active = account();
        active.passive = false; // TLS data connections are always passive
        ASSERT_FTP_OK(conn.connect(active));
        // The connect asked once. The upload, download and listing below must not ask again on the
        // same connection.
        ASSERT_EQ(asker.asked.size(), 1);
        // Listings and transfers run over TLS data connections.
        const QString local = s.write(QStringLiteral("up.txt"), "over TLS");
        EXPECT_FTP_OK(conn.upload(local, QStringLiteral("/tls.txt")));
        EXPECT_EQ(server->read(QStringLiteral("tls.txt")), "over TLS");
        EXPECT_FTP_OK(conn.download(QStringLiteral("/tls.txt"), s.path(QStringLiteral("down.txt"))));
        EXPECT_EQ(s.read(QStringLiteral("down.txt")), "over TLS");
        QList<QByteArray> lines;
        EXPECT_FTP_OK(conn.list(&lines));
        EXPECT_FALSE(lines.isEmpty());
    }
    // PROT P in the log shows the data connections were protected too, not only the control
    // connection.
    EXPECT_TRUE(server->commands().contains(QStringLiteral("PROT P")));
    FtpConnection again(s.trust(asker.decider()));
    // A fresh connection with the same trust file is not asked: `Always` was written down.
    EXPECT_FTP_OK(again.connect(account()));
    EXPECT_EQ(asker.asked.size(), 1);
    // Remembered for this account only.
    FtpConnection other(s.trust(asker.decider()));
    // A different account name at the same host and port is asked again.
    EXPECT_FTP_OK(other.connect(account(QStringLiteral("another account"))));
    EXPECT_EQ(asker.asked.size(), 2);
}

TEST_F(FtpsServerTest, ACertificateTrustedOnceIsAskedAboutInTheNextSession)
{
    Scratch s;
    Asker asker;
    asker.answer = TrustDecision::Once;
    FtpConnection conn(s.trust(asker.decider()));
    ASSERT_FTP_OK(conn.connect(account()));
    QList<QByteArray> lines;
    EXPECT_FTP_OK(conn.list(&lines));
    // Listing on the same connection doesn't ask again, so `Once` holds for the whole session.
    EXPECT_EQ(asker.asked.size(), 1);
    conn.disconnect();
    // After `disconnect()`, a new login asks again, and `Once` never wrote the file.
    ASSERT_FTP_OK(conn.connect(account()));
    EXPECT_EQ(asker.asked.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(s.path(QStringLiteral("ftp/trusted.ini"))));
}

TEST_F(FtpsServerTest, AChangedCertificateIsAskedAboutAgain)
{
    Scratch s;
    // Another certificate was trusted for this account at this address before.
    ASSERT_TRUE(FtpTestServer::makeCertificate(s.path(QStringLiteral("other.pem")), s.path(QStringLiteral("other.key"))));
    QFile other(s.path(QStringLiteral("other.pem")));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    QByteArray pem = other.readAll();
    pem.replace("-----BEGIN CERTIFICATE-----", "").replace("-----END CERTIFICATE-----", "");
    const QByteArray oldPin = certificatePin(QByteArray::fromBase64(pem));
    ASSERT_TRUE(oldPin.startsWith("sha256//"));
    const TrustedCertificates trusted(s.path(QStringLiteral("ftp/trusted.ini")));
    ASSERT_TRUE(trusted.remember(QStringLiteral("site"), QStringLiteral("127.0.0.1"), server->port(), oldPin));

    Asker asker;
    FtpConnection conn(s.trust(asker.decider()));
    EXPECT_STREQ(errorName(conn.connect(account()).error), "PeerRefused");
    ASSERT_EQ(asker.asked.size(), 1);
    // A mismatch is shown as `Changed`, not as `Unknown`.
    EXPECT_EQ(asker.asked[0].status, PeerIdentity::Status::Changed);
    EXPECT_FALSE(sentLogin(server->commands()));
    // Refusing the changed certificate keeps the old pin as it was.
    EXPECT_EQ(trusted.pin(QStringLiteral("site"), QStringLiteral("127.0.0.1"), server->port()), oldPin);

    asker.answer = TrustDecision::Always;
    // Answering `Always` on the same connection replaces the stored pin with the one just shown.
    ASSERT_FTP_OK(conn.connect(account()));
    EXPECT_EQ(trusted.pin(QStringLiteral("site"), QStringLiteral("127.0.0.1"), server->port()), asker.asked.last().pin);
    FtpConnection again(s.trust(asker.decider()));
    EXPECT_FTP_OK(again.connect(account()));
    EXPECT_EQ(asker.asked.size(), 2);
}

TEST_F(FtpsServerTest, ATlsAccountNeverFallsBackToPlainFtp)
{
    // This plain-FTP server is made here and given an FTPS account below.
    FtpTestServer plain;
    ASSERT_TRUE(plain.isRunning()) << plain.error().toStdString();
    FtpAccount a = plain.account();
    a.protocol = FtpProtocol::Ftps;
    Scratch s;
    // The decider accepts everything, so the `NoTls` failure can't come from a trust refusal. The
    // connection refuses to go on without TLS, and sends no login.
    FtpConnection conn(s.trust([](const PeerIdentity &) { return TrustDecision::Always; }));
    EXPECT_STREQ(errorName(conn.connect(a).error), "NoTls");
    EXPECT_FALSE(sentLogin(plain.commands())) << plain.commands().join(QLatin1Char('|')).toStdString();
}

// ---------------------------------------------------------------------------------------------
// SFTP

namespace {

// All SFTP tests use the account name "site". The folder parameter defaults to empty, which opens
// the login folder.
class SftpServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new FtpTestServer(FtpTestServer::Kind::Sftp); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        server->clearCommands();
    }
    static FtpAccount account(const QString &folder = {})
    {
        FtpAccount a = server->account(QStringLiteral("site"), folder);
        a.protocol = FtpProtocol::Sftp;
        return a;
    }
    static FtpTestServer *server;
};
FtpTestServer *SftpServerTest::server = nullptr;

} // namespace

TEST_F(SftpServerTest, AnUnknownHostKeyIsShownAndWhenRefusedNoPasswordIsSent)
{
    Scratch s;
    Asker asker;
    FtpConnection conn(s.trust(asker.decider()));
    // A refused host key gives `PeerRefused`, like a refused certificate.
    EXPECT_STREQ(errorName(conn.connect(account()).error), "PeerRefused");
    ASSERT_EQ(asker.asked.size(), 1);
    const PeerIdentity &id = asker.asked[0];
    EXPECT_EQ(id.kind, PeerIdentity::Kind::HostKey);
    EXPECT_EQ(id.status, PeerIdentity::Status::Unknown);
    EXPECT_EQ(id.keyType, QStringLiteral("ssh-ed25519"));
    EXPECT_TRUE(id.fingerprint.startsWith(QLatin1String("SHA256:")));
    // The server log is empty: no command was sent before the key was settled.
    EXPECT_TRUE(server->commands().isEmpty()) << server->commands().join(QLatin1Char('|')).toStdString();
}

TEST_F(SftpServerTest, AHostKeyTrustedForGoodGoesToKnownHostsAndEverythingWorks)
{
    Scratch s;
    Asker asker;
    asker.answer = TrustDecision::Always;
    {
        FtpConnection conn(s.trust(asker.decider()));
        ASSERT_FTP_OK(conn.connect(account()));
        // With no account folder, the folder after connect is the one the connection entered at
        // login.
        EXPECT_EQ(conn.pwd(), conn.entryFolder());
        ASSERT_EQ(asker.asked.size(), 1);
        // The name holds blanks, double quotes and a backslash, which would need quoting in a
        // command line.
        const QString name = QStringLiteral("a \"quoted\" name\\x.txt");
        const QByteArray bytes = randomBytes(200000);
        const QString local = s.write(QStringLiteral("up.bin"), bytes);
        ASSERT_FTP_OK(conn.mkd(QStringLiteral("/new folder")));
        ASSERT_FTP_OK(conn.cwd(QStringLiteral("/new folder")));
        EXPECT_EQ(conn.pwd(), QStringLiteral("/new folder/"));
        ASSERT_FTP_OK(conn.upload(local, name));
        EXPECT_EQ(server->read(QStringLiteral("new folder/") + name), bytes);
        qint64 size = 0;
        EXPECT_FTP_OK(conn.size(name, &size));
        EXPECT_EQ(size, bytes.size());
        QList<QByteArray> lines;
        ASSERT_FTP_OK(conn.list(&lines));
        // The new folder holds exactly the uploaded file, and its listing line parses back to the
        // same name.
        ASSERT_EQ(lines.size(), 1);
        RemoteEntry e;
        ASSERT_TRUE(test::parseUnixListLine(lines[0], &e)) << lines[0].constData();
        EXPECT_EQ(e.name, name);
        EXPECT_FTP_OK(conn.rename(name, QStringLiteral("b.bin")));
        EXPECT_FTP_OK(conn.download(QStringLiteral("b.bin"), s.path(QStringLiteral("down.bin"))));
        EXPECT_EQ(s.read(QStringLiteral("down.bin")), bytes);
        EXPECT_STREQ(errorName(conn.cwd(QStringLiteral("/missing")).error), "Refused");
        // A refused `cwd` leaves `pwd` where it was, as with FTP.
        EXPECT_EQ(conn.pwd(), QStringLiteral("/new folder/"));
        EXPECT_FTP_OK(conn.dele(QStringLiteral("b.bin")));
        EXPECT_FTP_OK(conn.cdup());
        // The folder can be removed by its relative name from its parent once it is empty.
        EXPECT_FTP_OK(conn.rmd(QStringLiteral("new folder")));
        EXPECT_FALSE(server->exists(QStringLiteral("new folder")));
    }
    QFile known(s.path(QStringLiteral("ftp/known_hosts")));
    ASSERT_TRUE(known.open(QIODevice::ReadOnly));
    const QByteArray knownText = known.readAll();
    // "127.0.0.1 ssh-ed25519 <key>" (libcurl 7.88 writes the host without the port).
    const QByteArray serverKey = FtpTestServer::knownHostsLine(server->certificate(), server->port()).split(' ').value(2).trimmed();
    ASSERT_FALSE(serverKey.isEmpty());
    EXPECT_TRUE(knownText.contains("127.0.0.1") && knownText.contains("ssh-ed25519 " + serverKey)) << knownText.constData();
    FtpConnection again(s.trust(asker.decider()));
    EXPECT_FTP_OK(again.connect(account()));
    // The key saved in known_hosts is accepted without asking.
    EXPECT_EQ(asker.asked.size(), 1);
}

TEST_F(SftpServerTest, AChangedHostKeyIsAskedAboutAgain)
{
    Scratch s;
    const QString otherKey = s.path(QStringLiteral("otherkey"));
    // A second host key is written to known_hosts for this port, so the real key no longer matches
    // the stored line.
    ASSERT_TRUE(FtpTestServer::makeHostKey(otherKey));
    s.write(QStringLiteral("ftp/known_hosts"), FtpTestServer::knownHostsLine(otherKey, server->port()));
    Asker asker;
    FtpConnection conn(s.trust(asker.decider()));
    EXPECT_STREQ(errorName(conn.connect(account()).error), "PeerRefused");
    ASSERT_EQ(asker.asked.size(), 1);
    EXPECT_EQ(asker.asked[0].status, PeerIdentity::Status::Changed);
    // Nothing is sent to the SFTP server while the changed key is pending.
    EXPECT_TRUE(server->commands().isEmpty());

    asker.answer = TrustDecision::Always;
    // Accepting the changed key on the same connection is a second question. The fresh connection
    // below is not asked, so known_hosts now holds the new key.
    ASSERT_FTP_OK(conn.connect(account()));
    EXPECT_EQ(asker.asked.size(), 2);
    FtpConnection again(s.trust(asker.decider()));
    EXPECT_FTP_OK(again.connect(account()));
    EXPECT_EQ(asker.asked.size(), 2);
}

// ---------------------------------------------------------------------------------------------
// The worker thread

namespace {

// Collects the worker's signals (delivered directly on its thread) and waits for them.
struct WorkerLog {
    // The mutex guards every member below. Both slots run on the worker's thread, while `waitFor`
    // and the tests read from the test thread.
    std::mutex mutex;
    std::condition_variable changed;
    // `finished` is keyed by job id for lookups, while `order` keeps the sequence in which results
    // arrived.
    QMap<quint64, FtpResult> finished;
    QList<quint64> order;
    QList<qint64> progress;
    // `progressThread` holds the thread id of the most recent progress signal, so a test can show
    // it isn't the test thread.
    Qt::HANDLE progressThread = nullptr;

    void attach(FtpWorker &w)
    {
        // `Qt::DirectConnection` runs the slot in the emitting worker thread at the moment of the
        // signal. No event loop is needed in the test thread.
        QObject::connect(&w, &FtpWorker::finished, &w, [this](quint64 job, const FtpResult &r) {
            const std::lock_guard<std::mutex> lock(mutex);
            finished.insert(job, r);
            order << job;
            changed.notify_all();
        }, Qt::DirectConnection);
        QObject::connect(&w, &FtpWorker::progress, &w, [this](quint64, qint64 done, qint64) {
            const std::lock_guard<std::mutex> lock(mutex);
            progress << done;
            progressThread = QThread::currentThreadId();
            changed.notify_all();
        }, Qt::DirectConnection);
    }
    // The predicate is checked under the lock before waiting, so a result that arrived before the
    // call is not missed. The call returns false only when `ms` passes without a result for `job`.
    bool waitFor(quint64 job, int ms = 20000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return finished.contains(job); });
    }
};

} // namespace

TEST_F(FtpServerTest, TheWorkerRunsJobsInOrderOnItsThreadAndCancelsAtOnce)
{
    const QByteArray big = randomBytes(48 * 1024 * 1024);
    server->write(QStringLiteral("worker.bin"), big);
    Scratch local;
    FtpWorker worker;
    WorkerLog log;
    log.attach(worker);
    const FtpAccount account = server->account();
    // The listing target is held by a `shared_ptr` copied into the jobs, so it stays alive however
    // long the worker holds them.
    auto lines = std::make_shared<QList<QByteArray>>();
    // `post` returns a job id at once. The job runs later on the worker's thread, on the worker's
    // own connection.
    const quint64 connect = worker.post([account](FtpConnection &c, TransferEvents &) { return c.connect(account); });
    const quint64 list = worker.post([lines](FtpConnection &c, TransferEvents &) { return c.list(lines.get()); });
    ASSERT_TRUE(log.waitFor(list));
    // Results arrive in posting order: the connect before the list that depends on it.
    EXPECT_EQ(log.order, QList<quint64>({connect, list}));
    EXPECT_TRUE(log.finished[connect].ok());
    EXPECT_TRUE(log.finished[list].ok());
    EXPECT_FALSE(lines->isEmpty());

    const QString target = local.path(QStringLiteral("worker.bin"));
    const quint64 download = worker.post([target, size = big.size()](FtpConnection &c, TransferEvents &) {
        return c.download(QStringLiteral("/worker.bin"), target, size);
    });
    // This job waits behind the download, so cancelling must also end a job that has not started.
    const quint64 queued = worker.post([](FtpConnection &c, TransferEvents &) { return listCurrent(c); });
    EXPECT_TRUE(worker.isBusy());
    {
        std::unique_lock<std::mutex> lock(log.mutex);
        // The test waits under the log's mutex until the first progress signal, so the download is
        // surely running when cancel is called.
        ASSERT_TRUE(log.changed.wait_for(lock, std::chrono::seconds(20), [&] { return !log.progress.isEmpty(); }));
    }
    // Progress is reported from the worker's thread, not from the test thread.
    EXPECT_NE(log.progressThread, QThread::currentThreadId());
    QElapsedTimer clock;
    clock.start();
    // One `cancel()` ends the running download and the queued job within a second, and both report
    // `Cancelled`.
    worker.cancel();
    ASSERT_TRUE(log.waitFor(queued));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_STREQ(errorName(log.finished[download].error), "Cancelled");
    EXPECT_STREQ(errorName(log.finished[queued].error), "Cancelled");
    // The target didn't exist before, and the cancelled download leaves no file there.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(worker.isBusy());

    // Jobs posted after the cancel run as usual.
    const quint64 after = worker.post([lines](FtpConnection &c, TransferEvents &) { return c.list(lines.get()); });
    // Unlike a bare `FtpConnection`, the worker needs no `resetCancel()` call before the new job
    // succeeds.
    ASSERT_TRUE(log.waitFor(after));
    EXPECT_TRUE(log.finished[after].ok());
}

// A server that stops answering holds up neither the end of the worker (whose connection waits
// long for the reply to its QUIT) nor a cancel (here of a login waiting for the greeting).
TEST(FtpWorker, ASilentServerHoldsUpNeitherClosingNorCancel)
{
    FtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    const FtpAccount account = server.account();
    const auto connectJob = [account](FtpConnection &c, TransferEvents &) { return c.connect(account); };
    {
        // The worker is made on the heap so that its destruction can be timed alone.
        auto *worker = new FtpWorker;
        WorkerLog log;
        log.attach(*worker);
        const quint64 connect = worker->post(connectJob);
        ASSERT_TRUE(log.waitFor(connect));
        ASSERT_TRUE(log.finished[connect].ok());
        ::kill(pid_t(server.processId()), SIGSTOP);
        // The server process was frozen with SIGSTOP just before: its socket stays open but
        // nothing answers. Deleting the worker must still take under a second, although its
        // connection's QUIT gets no reply.
        QElapsedTimer clock;
        clock.start();
        delete worker;
        EXPECT_LT(clock.elapsed(), 1000);
    }
    FtpWorker worker;
    WorkerLog log;
    log.attach(worker);
    const quint64 connect = worker.post(connectJob);
    // The connect job is posted while the server is still frozen, so the login waits for the
    // greeting. After 300 ms, the worker must still report the job as running.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(worker.isBusy());
    QElapsedTimer clock;
    clock.start();
    worker.cancel();
    EXPECT_TRUE(log.waitFor(connect, 2000));
    EXPECT_LT(clock.elapsed(), 1000);
    // The cancelled login reports `Cancelled`. The server process is then resumed with SIGCONT.
    EXPECT_STREQ(errorName(log.finished.value(connect).error), "Cancelled");
    ::kill(pid_t(server.processId()), SIGCONT);
}

TEST_F(FtpsServerTest, TheWorkerPassesTheTrustQuestionToTheWindow)
{
    Scratch s;
    // The trust has no decider of its own, so the question has to go out through the worker's
    // `trustAsked` signal.
    FtpConnection::Trust trust = s.trust();
    FtpWorker worker(trust);
    WorkerLog log;
    log.attach(worker);
    QList<PeerIdentity> asked;
    // The slot runs on the worker's thread and answers through `answerTrust`. The waiting connect
    // then goes on with that answer.
    QObject::connect(&worker, &FtpWorker::trustAsked, &worker, [&](quint64, const PeerIdentity &id) {
        asked << id;
        worker.answerTrust(TrustDecision::Always);
    }, Qt::DirectConnection);
    const FtpAccount a = account();
    const quint64 job = worker.post([a](FtpConnection &c, TransferEvents &) { return c.connect(a); });
    ASSERT_TRUE(log.waitFor(job));
    EXPECT_TRUE(log.finished[job].ok()) << log.finished[job].detail.toStdString();
    ASSERT_EQ(asked.size(), 1);
    // `trust` is a copy holding the same file path, so this reads the pin the worker stored on
    // disk. It must equal the pin shown in the question.
    EXPECT_EQ(trust.certificates.pin(QStringLiteral("site"), QStringLiteral("127.0.0.1"), server->port()), asked[0].pin);
}

TEST(FtpWorker, ACancelAnswersAQuestionThatIsWaiting)
{
    FtpWorker worker;
    WorkerLog log;
    log.attach(worker);
    std::atomic<bool> asked{false};
    QObject::connect(&worker, &FtpWorker::replaceAsked, &worker, [&](quint64, const QString &) { asked = true; }, Qt::DirectConnection);
    // `askReplace` blocks the job until an answer comes. The job reports `Cancelled` only if that
    // answer is `SkipAll` and the connection is marked cancelled.
    const quint64 job = worker.post([](FtpConnection &c, TransferEvents &events) {
        const ReplaceChoice choice = events.askReplace(QStringLiteral("index.html"));
        return choice == ReplaceChoice::SkipAll && c.isCancelled() ? FtpResult{FtpError::Cancelled, {}, 0} : FtpResult{};
    });
    // The test spins until the question has been asked, so the cancel meets a waiting question
    // rather than a job that has not yet asked.
    while (!asked)
        std::this_thread::yield();
    worker.cancel();
    ASSERT_TRUE(log.waitFor(job));
    // The result shows that `cancel()` answered the pending question with `SkipAll` and marked the
    // connection cancelled.
    EXPECT_STREQ(errorName(log.finished[job].error), "Cancelled");
}

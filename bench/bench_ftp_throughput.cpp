// FTP transfers over loopback against the curl command, both talking to the same pyftpdlib server in
// the same run: a 200 MB file up and down (throughput), and a tree of 2,000 small files uploaded in
// one drop against one curl command that uploads the same files over one reused connection
// (--ftp-create-dirs, one URL per file). Fastest of several runs each.
// Prints "ours/curl throughput" for the big file (target: at least 0.9 each way) and "ours/curl time"
// for the tree (target: at most 1.5). Needs the curl command and Debian's python3-pyftpdlib.
#include "site/ftpconnection.h"
#include "site/ftptransfer.h"
#include "support/ftptestserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

using namespace qm;

namespace {

// The big file is written in 1 MB blocks, so 200 MB takes exactly 200 writes. The tree spreads
// 2,000 files over 20 folders, and each figure is the fastest of 3 runs.
constexpr qint64 kBigFile = 200LL * 1024 * 1024;
constexpr int kTreeFolders = 20;
constexpr int kTreeFiles = 2000;
constexpr int kRuns = 3;

// The first run that reports failure ends the loop and returns -1. Every result is checked for
// that value before anything is printed.
template<typename Fn>
double fastestMs(Fn fn)
{
    double best = 1e100;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        if (!fn())
            return -1;
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The fixed seed 7 makes the contents the same on every run. Each pass refills the 1 MB block as
// 262,144 random 32-bit words before writing it, and any short write fails the whole file.
bool writeBigFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (qint64 done = 0; done < kBigFile; done += block.size()) {
        gen.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        if (f.write(block) != block.size())
            return false;
    }
    return true;
}

// The call waits with no time limit. Success needs a normal exit with code 0. curl's output and
// errors go to this process's own console.
bool runCurl(const QString &curl, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(curl, arguments);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Any replace question is answered with ReplaceAll, so the tree upload never stops to wait for an
// answer.
struct NoQuestions : site::TransferEvents {
    site::ReplaceChoice askReplace(const QString &) override { return site::ReplaceChoice::ReplaceAll; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        std::fprintf(stderr, "the curl command is missing (Debian package curl)\n");
        return 1;
    }
    test::FtpTestServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    const site::FtpAccount account = server.account();
    // curl takes the server's address as a base URL and the account as "user:password" for -u and
    // for the config file.
    const QString base = QStringLiteral("ftp://127.0.0.1:%1/").arg(server.port());
    const QString login = QString::fromLatin1(test::FtpTestServer::kUser) + QLatin1Char(':')
        + QString::fromLatin1(test::FtpTestServer::kPassword);
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    if (!writeBigFile(big)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(big));
        return 1;
    }

    // A single connection carries every one of our transfers, matching curl's reused connection
    // for the tree.
    site::FtpConnection conn;
    site::FtpResult r = conn.connect(account);
    if (!r.ok()) {
        std::fprintf(stderr, "connect: %s\n", qPrintable(r.detail));
        return 1;
    }
    // The wrapper turns an FTP operation into a callable for fastestMs. It keeps the result in the
    // shared r and prints its detail on failure. op is captured by copy because the callable
    // outlives the call that built it.
    const auto ours = [&](const std::function<site::FtpResult()> &op) {
        return [&, op] {
            r = op();
            if (!r.ok())
                std::fprintf(stderr, "transfer: %s\n", qPrintable(r.detail));
            return r.ok();
        };
    };

    // The big file, up and down.
    const double upOurs = fastestMs(ours([&] { return conn.upload(big, QStringLiteral("/ours.bin")); }));
    // curl writes to its own name, curl.bin, and its download later reads that same file back.
    const double upCurl = fastestMs([&] {
        return runCurl(curl, {QStringLiteral("-sS"), QStringLiteral("-u"), login, QStringLiteral("-T"), big,
                              base + QStringLiteral("curl.bin")});
    });
    const QString down = dir.filePath(QStringLiteral("down.bin"));
    const double downOurs = fastestMs(ours([&] { return conn.download(QStringLiteral("/ours.bin"), down, kBigFile); }));
    const double downCurl = fastestMs([&] {
        return runCurl(curl, {QStringLiteral("-sS"), QStringLiteral("-u"), login, QStringLiteral("-o"), down,
                              base + QStringLiteral("curl.bin")});
    });
    // Before the tree phase, the two 200 MB copies on the server and the downloaded copy are
    // deleted.
    QFile::remove(server.path(QStringLiteral("ours.bin")));
    QFile::remove(server.path(QStringLiteral("curl.bin")));
    QFile::remove(down);

    // The tree of small files (1 to 4 KB), and curl's list of the same uploads.
    const QString tree = dir.filePath(QStringLiteral("site"));
    // Each file adds an upload-file and url pair in curl's config syntax. With ftp-create-dirs,
    // curl makes the folders it needs.
    QStringList config{QStringLiteral("silent"), QStringLiteral("show-error"), QStringLiteral("ftp-create-dirs"),
                       QStringLiteral("user = \"%1\"").arg(login)};
    QRandomGenerator gen(11);
    for (int i = 0; i < kTreeFiles; ++i) {
        // File i goes into folder i % 20, so each folder gets 100 files. For example, i = 47 gives
        // f7/page47.html.
        const QString rel = QStringLiteral("f%1/page%2.html").arg(i % kTreeFolders).arg(i);
        QDir().mkpath(QFileInfo(tree + QLatin1Char('/') + rel).absolutePath());
        QFile f(tree + QLatin1Char('/') + rel);
        // bounded(3072) returns 0 to 3071, so each file holds 1024 to 4095 bytes.
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(1024 + gen.bounded(3072), 'x')) < 0)
            return 1;
        config << QStringLiteral("upload-file = \"%1\"").arg(f.fileName())
               << QStringLiteral("url = \"%1curltree/site/%2\"").arg(base, rel);
    }
    const QString configFile = dir.filePath(QStringLiteral("curl.config"));
    QFile cf(configFile);
    // The final '\n' ends the last line of the config.
    if (!cf.open(QIODevice::WriteOnly) || cf.write(config.join(QLatin1Char('\n')).toUtf8() + '\n') < 0)
        return 1;
    cf.close();
    NoQuestions events;
    // Each run starts from an empty ourtree on the server, entered with cwd. uploadItems then
    // sends the whole local "site" folder under it and reads server listings with
    // parseUnixListLine.
    const double treeOurs = fastestMs(ours([&] {
        QDir(server.path(QStringLiteral("ourtree"))).removeRecursively();
        QDir().mkpath(server.path(QStringLiteral("ourtree")));
        site::FtpResult c = conn.cwd(QStringLiteral("/ourtree"));
        if (!c.ok())
            return c;
        site::TransferItem item;
        item.name = QStringLiteral("site");
        item.folder = true;
        return site::uploadItems(conn, {item}, dir.path(), test::parseUnixListLine, events);
    }));
    // Each curl run first removes curltree, and ftp-create-dirs rebuilds it.
    const double treeCurl = fastestMs([&] {
        QDir(server.path(QStringLiteral("curltree"))).removeRecursively();
        return runCurl(curl, {QStringLiteral("-K"), configFile});
    });
    // Only files that reached ourtree are counted. The exit code is 1 unless all 2,000 arrived.
    int uploaded = 0;
    for (int i = 0; i < kTreeFiles; ++i)
        uploaded += server.exists(QStringLiteral("ourtree/site/f%1/page%2.html").arg(i % kTreeFolders).arg(i));

    if (upOurs < 0 || upCurl < 0 || downOurs < 0 || downCurl < 0 || treeOurs < 0 || treeCurl < 0)
        return 1;
    // Throughput is 200 MB divided by seconds; a run of 1,000 ms gives 200 MB/s.
    const double mb = kBigFile / 1048576.0;
    std::printf("200 MB up: ours %.0f MB/s, curl %.0f MB/s\n", mb / (upOurs / 1000), mb / (upCurl / 1000));
    std::printf("200 MB down: ours %.0f MB/s, curl %.0f MB/s\n", mb / (downOurs / 1000), mb / (downCurl / 1000));
    std::printf("%d small files in %d folders up: ours %.0f ms, curl %.0f ms (%d arrived)\n", kTreeFiles, kTreeFolders,
                treeOurs, treeCurl, uploaded);
    // Dividing curl's time by ours gives our throughput as a share of curl's. For example, curl at
    // 1,000 ms and ours at 1,100 ms give 0.91.
    std::printf("upload ours/curl throughput: %.2f (target: at least 0.9)\n", upCurl / upOurs);
    std::printf("download ours/curl throughput: %.2f (target: at least 0.9)\n", downCurl / downOurs);
    std::printf("tree upload ours/curl time: %.2f (target: at most 1.5)\n", treeOurs / treeCurl);
    return uploaded == kTreeFiles ? 0 : 1;
}

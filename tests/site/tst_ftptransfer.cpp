// Transfers of dropped files and folder trees against a real FTP server on 127.0.0.1: folders are
// rebuilt on the other side, the replace question and its "all" answers hold where they should (per
// drop, per folder level), a hostile listing never becomes a path outside the chosen folder, a
// local symbolic link is not written through, and a cancel or a dropped connection leaves whole
// files only.
#include "site/ftptransfer.h"
#include "support/ftptestserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace qm;
using namespace qm::site;
using test::FtpTestServer;

namespace {

// Renders a result as its numeric error code and its detail text, so each failed assertion on a
// connect or transfer prints both.
std::string describe(const FtpResult &r)
{
    return std::to_string(int(r.error)) + " " + r.detail.toStdString();
}

// Used only in failure messages, to name the first answer a case planned but the transfer never
// asked for; "?" covers a value outside the four listed choices.
const char *choiceName(ReplaceChoice c)
{
    switch (c) {
    case ReplaceChoice::Replace: return "Replace";
    case ReplaceChoice::ReplaceAll: return "ReplaceAll";
    case ReplaceChoice::Skip: return "Skip";
    case ReplaceChoice::SkipAll: return "SkipAll";
    }
    return "?";
}

// Answers the replace questions from a list and notes everything the transfer tells.
struct Recorder : TransferEvents {
    // Consumed from the front, one per question; any answer still left after a transfer means an
    // expected question never came.
    QList<ReplaceChoice> answers;
    // Each question's shown text in order. Tests compare it exactly: bare names at the top level,
    // remote paths for existing files inside uploaded folders.
    QStringList asked;
    QStringList startedItems;
    // One "folder|name" entry per refused remote name, e.g. folder "/hostile" and name "../evil"
    // give "/hostile|../evil".
    QStringList unsafe;
    QStringList localSkipped;
    // Optional hook run after a start is recorded, so a test can act mid-transfer, such as
    // cancelling when a given file begins.
    std::function<void(const QString &)> onStarted;

    // An unplanned question fails the test but still answers Skip, so the transfer goes on and the
    // remaining checks still run.
    ReplaceChoice askReplace(const QString &shown) override
    {
        asked << shown;
        if (answers.isEmpty()) {
            ADD_FAILURE() << "an unexpected question about " << shown.toStdString();
            return ReplaceChoice::Skip;
        }
        return answers.takeFirst();
    }
    void started(Step, const QString &shown) override
    {
        startedItems << shown;
        if (onStarted)
            onStarted(shown);
    }
    // The '|' joins folder and name so one string comparison checks both and keeps their order.
    void unsafeNameSkipped(const QString &folder, const QString &name) override { unsafe << folder + QLatin1Char('|') + name; }
    void localItemSkipped(const QString &path) override { localSkipped << path; }
};

// Every file below a folder with its content, and every folder (ending in "/").
QMap<QString, QByteArray> tree(const QString &folder)
{
    // Keys are paths relative to the given folder, so trees under different roots (local temp
    // folder, server folder) compare equal when their contents match.
    QMap<QString, QByteArray> out;
    // Hidden and System are included so dot files such as .keep and .htaccess, and links, are
    // listed. Without FollowSymlinks the iterator does not descend into a linked folder, so its
    // target's files never appear.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(folder).relativeFilePath(info.filePath());
        // Checked before isDir because a link to a folder also reports as a folder; the " ->" mark
        // shows a link was found where a real folder was expected.
        if (info.isSymLink()) {
            out.insert(rel + QStringLiteral(" ->"), {});
        } else if (info.isDir()) {
            // The trailing '/' separates folders from files and keeps an entry for an empty
            // folder, e.g. "a/empty/".
            out.insert(rel + QLatin1Char('/'), {});
        } else {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            out.insert(rel, f.readAll());
        }
    }
    return out;
}

// Parent folders are made first, so nested paths like "sub/one.txt" work on an empty temp folder.
// ASSERT_TRUE here returns only from this helper, not from the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// One "key=content" line per entry, in QMap's sorted key order, so two trees compare as one string
// and a mismatch prints readably; {"a/": "", "a/x.txt": "x"} gives "a/=" and "a/x.txt=x".
QString treeText(const QMap<QString, QByteArray> &t)
{
    QStringList lines;
    for (auto it = t.begin(); it != t.end(); ++it)
        lines << it.key() + QLatin1Char('=') + QString::fromUtf8(it.value());
    return lines.join(QLatin1Char('\n'));
}

// One server is shared by every test in the suite, while each test object gets its own connection,
// connected in SetUp.
class FtpTransferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new FtpTestServer(FtpTestServer::Kind::Ftp, true); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    // A failed assertion here skips the test body, so no test runs without a running server and a
    // live connection.
    void SetUp() override
    {
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        const FtpResult r = conn.connect(server->account());
        ASSERT_TRUE(r.ok()) << describe(r);
    }
    // A fresh remote folder with these files (relative path → content).
    static void remoteTree(const QString &folder, const QMap<QString, QByteArray> &files)
    {
        // Removing the folder first lets a test reuse a folder name and start from exactly these
        // files; an empty map leaves an empty folder.
        QDir(server->path(folder)).removeRecursively();
        QDir().mkpath(server->path(folder));
        for (auto it = files.begin(); it != files.end(); ++it)
            server->write(folder + QLatin1Char('/') + it.key(), it.value());
    }
    // Both helpers hand the transfer test::parseUnixListLine to read the server's directory
    // listings.
    FtpResult download(const QList<TransferItem> &items, const QString &local, Recorder &events)
    {
        return downloadItems(conn, items, local, test::parseUnixListLine, events);
    }
    FtpResult upload(const QList<TransferItem> &items, const QString &local, Recorder &events)
    {
        return uploadItems(conn, items, local, test::parseUnixListLine, events);
    }

    // Created in SetUpTestSuite and deleted in TearDownTestSuite; reset to null so nothing can
    // reach a deleted server.
    static FtpTestServer *server;
    FtpConnection conn;
};
FtpTestServer *FtpTransferTest::server = nullptr;

// Only the name is set; folder() below also sets the folder flag.
TransferItem file(const char *name)
{
    TransferItem i;
    i.name = QString::fromUtf8(name);
    return i;
}

TransferItem folder(const char *name)
{
    TransferItem i = file(name);
    i.folder = true;
    return i;
}

} // namespace

TEST_F(FtpTransferTest, ADownloadedFolderIsRebuiltWithAllItsFiles)
{
    remoteTree(QStringLiteral("dl"), {{QStringLiteral("a/top.txt"), "top"},
                                      {QStringLiteral("a/b/x.txt"), "x"},
                                      {QStringLiteral("a/c/y.txt"), "y"},
                                      {QStringLiteral("a/c/d/deep.txt"), "deep"},
                                      {QStringLiteral("a/empty/.keep"), ""},
                                      {QStringLiteral("z.txt"), "z"}});
    ASSERT_TRUE(conn.cwd(QStringLiteral("/dl")).ok());
    QTemporaryDir local;
    Recorder events;
    // The ".." item yields nothing: the expected tree has no entry from it, and no question is
    // asked about it.
    const FtpResult r = download({folder("a"), file("z.txt"), folder("..")}, local.path(), events);
    ASSERT_TRUE(r.ok()) << describe(r);
    const QMap<QString, QByteArray> expected{{QStringLiteral("a/"), {}},
                                             {QStringLiteral("a/top.txt"), "top"},
                                             {QStringLiteral("a/b/"), {}},
                                             {QStringLiteral("a/b/x.txt"), "x"},
                                             {QStringLiteral("a/c/"), {}},
                                             {QStringLiteral("a/c/y.txt"), "y"},
                                             {QStringLiteral("a/c/d/"), {}},
                                             {QStringLiteral("a/c/d/deep.txt"), "deep"},
                                             {QStringLiteral("a/empty/"), {}},
                                             {QStringLiteral("a/empty/.keep"), ""},
                                             {QStringLiteral("z.txt"), "z"}};
    EXPECT_EQ(treeText(tree(local.path())), treeText(expected));
    EXPECT_TRUE(events.asked.isEmpty());
    // After descending into a/b, a/c and a/c/d, the connection is back in the folder the download
    // started from; pwd reports it with a trailing '/'.
    EXPECT_EQ(conn.pwd(), QStringLiteral("/dl/"));
}

// The replace rules of a download: the question is asked for existing files only; at the top
// level "Skip all" ends the drop and "Replace all" holds for the rest of it; every folder level
// starts without a choice, and "Skip all" there ends that level.
TEST_F(FtpTransferTest, DownloadReplaceRules)
{
    // The remote side has one, two and three at both levels. Each case seeds only one and two
    // locally, so three.txt and sub/three.txt are never asked about.
    remoteTree(QStringLiteral("rules"), {{QStringLiteral("one.txt"), "new1"},
                                         {QStringLiteral("two.txt"), "new2"},
                                         {QStringLiteral("three.txt"), "new3"},
                                         {QStringLiteral("sub/one.txt"), "newS1"},
                                         {QStringLiteral("sub/two.txt"), "newS2"},
                                         {QStringLiteral("sub/three.txt"), "newS3"}});
    struct Case {
        const char *what;
        QList<ReplaceChoice> answers;
        QStringList asked;
        QMap<QString, QByteArray> after;
    } cases[] = {
        {.what = "skip all at the top ends the drop",
         .answers = {ReplaceChoice::SkipAll},
         .asked = {QStringLiteral("one.txt")},
         .after = {{QStringLiteral("one.txt"), "old1"}, {QStringLiteral("two.txt"), "old2"},
                   {QStringLiteral("sub/"), {}}, {QStringLiteral("sub/one.txt"), "oldS1"}, {QStringLiteral("sub/two.txt"), "oldS2"}}},
        {.what = "skip and replace one by one; replace all inside a folder holds for its level",
         .answers = {ReplaceChoice::Skip, ReplaceChoice::Replace, ReplaceChoice::ReplaceAll},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("two.txt"), QStringLiteral("one.txt")},
         .after = {{QStringLiteral("one.txt"), "old1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("three.txt"), "new3"},
                   {QStringLiteral("sub/"), {}}, {QStringLiteral("sub/one.txt"), "newS1"}, {QStringLiteral("sub/two.txt"), "newS2"},
                   {QStringLiteral("sub/three.txt"), "newS3"}}},
        {.what = "replace all at the top does not reach into a folder",
         .answers = {ReplaceChoice::ReplaceAll, ReplaceChoice::Skip, ReplaceChoice::Replace},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("one.txt"), QStringLiteral("two.txt")},
         .after = {{QStringLiteral("one.txt"), "new1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("three.txt"), "new3"},
                   {QStringLiteral("sub/"), {}}, {QStringLiteral("sub/one.txt"), "oldS1"}, {QStringLiteral("sub/two.txt"), "newS2"},
                   {QStringLiteral("sub/three.txt"), "newS3"}}},
        {.what = "skip all inside a folder ends that level only",
         .answers = {ReplaceChoice::Replace, ReplaceChoice::Replace, ReplaceChoice::SkipAll},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("two.txt"), QStringLiteral("one.txt")},
         .after = {{QStringLiteral("one.txt"), "new1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("three.txt"), "new3"},
                   {QStringLiteral("sub/"), {}}, {QStringLiteral("sub/one.txt"), "oldS1"}, {QStringLiteral("sub/two.txt"), "oldS2"}}},
    };
    ASSERT_TRUE(conn.cwd(QStringLiteral("/rules")).ok());
    // Case two traced: Skip keeps one.txt as "old1", Replace takes "new2", and three.txt comes
    // down unasked. Inside sub the first question gets ReplaceAll, so sub/two.txt is replaced
    // without a question. Case one: SkipAll stops everything, even the new files.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh local folder per case, so each case starts from the same four old files.
        QTemporaryDir local;
        writeFile(local.filePath(QStringLiteral("one.txt")), "old1");
        writeFile(local.filePath(QStringLiteral("two.txt")), "old2");
        writeFile(local.filePath(QStringLiteral("sub/one.txt")), "oldS1");
        writeFile(local.filePath(QStringLiteral("sub/two.txt")), "oldS2");
        Recorder events;
        events.answers = c.answers;
        const FtpResult r = download({file("one.txt"), file("two.txt"), file("three.txt"), folder("sub")}, local.path(), events);
        ASSERT_TRUE(r.ok()) << describe(r);
        EXPECT_EQ(events.asked, c.asked);
        // Checks that every planned answer was used, so no case passes with fewer questions than
        // it planned.
        EXPECT_TRUE(events.answers.isEmpty()) << choiceName(events.answers.value(0));
        EXPECT_EQ(treeText(tree(local.path())), treeText(c.after));
    }
}

// The replace rules of an upload: at the top level those of a download; inside a folder a file new
// to the server always goes up, and an existing one is asked about by its remote path.
TEST_F(FtpTransferTest, UploadReplaceRules)
{
    // The local files stay the same for every case. The server folder is rebuilt inside the loop
    // because each upload changes it.
    QTemporaryDir local;
    writeFile(local.filePath(QStringLiteral("one.txt")), "new1");
    writeFile(local.filePath(QStringLiteral("two.txt")), "new2");
    writeFile(local.filePath(QStringLiteral("sub/one.txt")), "newS1");
    writeFile(local.filePath(QStringLiteral("sub/two.txt")), "newS2");
    writeFile(local.filePath(QStringLiteral("sub/three.txt")), "newS3");
    struct Case {
        const char *what;
        QList<ReplaceChoice> answers;
        QStringList asked;
        QMap<QString, QByteArray> after;
    } cases[] = {
        {.what = "skip all at the top ends the drop",
         .answers = {ReplaceChoice::SkipAll},
         .asked = {QStringLiteral("one.txt")},
         .after = {{QStringLiteral("one.txt"), "old1"}, {QStringLiteral("sub/"), {}}, {QStringLiteral("sub/one.txt"), "oldS1"},
                   {QStringLiteral("sub/two.txt"), "oldS2"}}},
        {.what = "skip all inside a folder skips only files that are there",
         .answers = {ReplaceChoice::Replace, ReplaceChoice::SkipAll},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("/up/sub/one.txt")},
         .after = {{QStringLiteral("one.txt"), "new1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("sub/"), {}},
                   {QStringLiteral("sub/one.txt"), "oldS1"}, {QStringLiteral("sub/two.txt"), "oldS2"},
                   {QStringLiteral("sub/three.txt"), "newS3"}}},
        {.what = "replace all at the top does not reach into a folder; replace all there holds for its level",
         .answers = {ReplaceChoice::ReplaceAll, ReplaceChoice::ReplaceAll},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("/up/sub/one.txt")},
         .after = {{QStringLiteral("one.txt"), "new1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("sub/"), {}},
                   {QStringLiteral("sub/one.txt"), "newS1"}, {QStringLiteral("sub/two.txt"), "newS2"},
                   {QStringLiteral("sub/three.txt"), "newS3"}}},
        {.what = "skip at the top and one by one inside",
         .answers = {ReplaceChoice::Skip, ReplaceChoice::Skip, ReplaceChoice::Replace},
         .asked = {QStringLiteral("one.txt"), QStringLiteral("/up/sub/one.txt"), QStringLiteral("/up/sub/two.txt")},
         .after = {{QStringLiteral("one.txt"), "old1"}, {QStringLiteral("two.txt"), "new2"}, {QStringLiteral("sub/"), {}},
                   {QStringLiteral("sub/one.txt"), "oldS1"}, {QStringLiteral("sub/two.txt"), "newS2"},
                   {QStringLiteral("sub/three.txt"), "newS3"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The server holds one.txt, sub/one.txt and sub/two.txt, so top-level two.txt and
        // sub/three.txt are new there. Unlike a download, "Skip all" inside sub still sends
        // sub/three.txt (case two).
        remoteTree(QStringLiteral("up"), {{QStringLiteral("one.txt"), "old1"},
                                          {QStringLiteral("sub/one.txt"), "oldS1"},
                                          {QStringLiteral("sub/two.txt"), "oldS2"}});
        // The folder was just removed and made again, so the working directory is set again on
        // every case.
        ASSERT_TRUE(conn.cwd(QStringLiteral("/up")).ok());
        Recorder events;
        events.answers = c.answers;
        const FtpResult r = upload({file("one.txt"), file("two.txt"), folder("sub")}, local.path(), events);
        ASSERT_TRUE(r.ok()) << describe(r);
        EXPECT_EQ(events.asked, c.asked);
        EXPECT_TRUE(events.answers.isEmpty()) << choiceName(events.answers.value(0));
        // The check reads the server's files on disk, not a listing through the connection.
        EXPECT_EQ(treeText(tree(server->path(QStringLiteral("up")))), treeText(c.after));
    }
}

TEST_F(FtpTransferTest, AnUploadedFolderMissingOnTheServerIsMadeWithoutQuestions)
{
    QTemporaryDir local;
    writeFile(local.filePath(QStringLiteral("site/index.html")), "<p>home</p>");
    writeFile(local.filePath(QStringLiteral("site/.htaccess")), "hidden");
    writeFile(local.filePath(QStringLiteral("site/css/a.css")), "p{}");
    // The explicit length keeps the bytes after the embedded zero byte; without it the QByteArray
    // would stop at that byte.
    writeFile(local.filePath(QStringLiteral("site/img/deep/er/b.png")), QByteArray("\x89PNG\0\xff", 6));
    // An empty local folder must also be created on the server, because the whole-tree comparison
    // includes its "site/empty/" entry.
    QDir().mkpath(local.filePath(QStringLiteral("site/empty")));
    remoteTree(QStringLiteral("fresh"), {});
    ASSERT_TRUE(conn.cwd(QStringLiteral("/fresh")).ok());
    Recorder events;
    const FtpResult r = upload({folder("site")}, local.path(), events);
    ASSERT_TRUE(r.ok()) << describe(r);
    EXPECT_TRUE(events.asked.isEmpty());
    // The server's folder must equal the whole local tree, which holds only "site", with no
    // questions asked.
    EXPECT_EQ(treeText(tree(server->path(QStringLiteral("fresh")))), treeText(tree(local.path())));
    EXPECT_EQ(conn.pwd(), QStringLiteral("/fresh/"));
    // For an upload, started reports the full local path of each file, unlike the bare name a
    // download reports, as the cancel test shows.
    EXPECT_TRUE(events.startedItems.contains(local.filePath(QStringLiteral("site/css/a.css"))));
}

// A hostile server's names never become local paths: "..", "a/b" and the like are left out and
// told, and nothing is written outside the chosen folder.
TEST_F(FtpTransferTest, AHostileListingNeverLeavesTheChosenFolder)
{
    // Only good.txt is written here. The four unsafe names expected under /hostile can therefore
    // come only from the listing the server returns for that folder.
    server->write(QStringLiteral("hostile/good.txt"), "goodgood");
    QTemporaryDir scratch;
    // The download goes into a subfolder of scratch, so a name like "../evil" that escaped would
    // land in scratch and show up in the whole-scratch check.
    const QString into = scratch.filePath(QStringLiteral("into"));
    QDir().mkpath(into);
    ASSERT_TRUE(conn.cwd(QStringLiteral("/")).ok());
    Recorder events;
    // At the top level "../evil", "a/b" and "." are reported, but ".." is not in the expected
    // reports, so it is dropped without one.
    const FtpResult r = download({folder("hostile"), file("../evil"), file("a/b"), file(".."), folder(".")}, into, events);
    ASSERT_TRUE(r.ok()) << describe(r);
    EXPECT_EQ(events.unsafe, QStringList({QStringLiteral("/hostile|../evil"), QStringLiteral("/hostile|a/b"),
                                          QStringLiteral("/hostile|back\\slash"), QStringLiteral("/hostile|../up"),
                                          QStringLiteral("/|../evil"), QStringLiteral("/|a/b"), QStringLiteral("/|.")}));
    // The whole scratch folder is compared, so a file written beside "into" fails the test.
    EXPECT_EQ(treeText(tree(scratch.path())),
              treeText({{QStringLiteral("into/"), {}}, {QStringLiteral("into/hostile/"), {}},
                        {QStringLiteral("into/hostile/good.txt"), "goodgood"}}));
}

// A local symbolic link where a downloaded folder goes is not written through, and an uploaded
// tree does not follow a link to a folder.
TEST_F(FtpTransferTest, ALocalLinkToAFolderIsNotFollowed)
{
    remoteTree(QStringLiteral("ln"), {{QStringLiteral("a/x.txt"), "x"}, {QStringLiteral("b.txt"), "b"}});
    QTemporaryDir scratch;
    const QString into = scratch.filePath(QStringLiteral("into"));
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QDir().mkpath(into);
    QDir().mkpath(outside);
    // "into/a" is made a link to "outside", right where the downloaded folder "a" would go.
    ASSERT_TRUE(QFile::link(outside, into + QStringLiteral("/a")));
    ASSERT_TRUE(conn.cwd(QStringLiteral("/ln")).ok());
    Recorder events;
    FtpResult r = download({folder("a"), file("b.txt")}, into, events);
    ASSERT_TRUE(r.ok()) << describe(r);
    // The link is reported once by its local path. Leaving "outside" empty shows nothing went
    // through it, while b.txt still came down.
    EXPECT_EQ(events.localSkipped, QStringList(into + QStringLiteral("/a")));
    EXPECT_TRUE(QDir(outside).isEmpty());
    EXPECT_EQ(tree(into).value(QStringLiteral("b.txt")), "b");

    // Uploading "into": the link inside is left out, the rest goes.
    remoteTree(QStringLiteral("lnup"), {});
    ASSERT_TRUE(conn.cwd(QStringLiteral("/lnup")).ok());
    // A file placed behind the link: if the upload followed "into/a", secret.txt would reach the
    // server.
    writeFile(outside + QStringLiteral("/secret.txt"), "secret");
    Recorder up;
    // The base is scratch, so the item "into" is uploaded as a folder that holds the link and
    // b.txt.
    r = uploadItems(conn, {folder("into")}, scratch.path(), test::parseUnixListLine, up);
    ASSERT_TRUE(r.ok()) << describe(r);
    EXPECT_EQ(up.localSkipped, QStringList(into + QStringLiteral("/a")));
    // The server gets only "into/" and its b.txt; the link and everything behind it are left out.
    EXPECT_EQ(treeText(tree(server->path(QStringLiteral("lnup")))),
              treeText({{QStringLiteral("into/"), {}}, {QStringLiteral("into/b.txt"), "b"}}));
}

// A cancel between files or in the middle of one, and a connection that drops in the middle of a
// folder, end the transfer with whole files only: no half file under a real name, no temporary
// file left behind.
TEST_F(FtpTransferTest, ACancelOrADroppedConnectionLeavesWholeFilesOnly)
{
    // 4 MiB is large enough that progress is reported before the file is complete, so the mid-file
    // cancel lands inside it.
    const QByteArray big(4 * 1024 * 1024, 'b');
    remoteTree(QStringLiteral("stop"), {{QStringLiteral("f/1.txt"), "1"},
                                        {QStringLiteral("f/2.txt"), "2"},
                                        {QStringLiteral("f/3-big.bin"), big},
                                        {QStringLiteral("f/4.txt"), "4"},
                                        {QStringLiteral("g/a.txt"), "a"},
                                        {QStringLiteral("g/drop.bin"), QByteArray(1024 * 1024, 'd')},
                                        {QStringLiteral("g/z.txt"), "z"}});
    ASSERT_TRUE(conn.cwd(QStringLiteral("/stop")).ok());
    {
        SCOPED_TRACE("cancel between files");
        QTemporaryDir local;
        Recorder events;
        // Cancelling when 2.txt starts must leave only 1.txt: the started file is not kept under
        // its name, and 3-big.bin and 4.txt never start.
        events.onStarted = [&](const QString &name) {
            if (name == QLatin1String("2.txt"))
                conn.cancel();
        };
        const FtpResult r = download({folder("f")}, local.path(), events);
        EXPECT_EQ(r.error, FtpError::Cancelled) << describe(r);
        EXPECT_EQ(treeText(tree(local.path())), treeText({{QStringLiteral("f/"), {}}, {QStringLiteral("f/1.txt"), "1"}}));
        // Clears the cancel before the next case reuses the same connection.
        conn.resetCancel();
    }
    {
        SCOPED_TRACE("cancel in the middle of a file");
        QTemporaryDir local;
        Recorder events;
        // The first nonzero progress cancels the download. Only 3-big.bin reports progress before
        // it is whole, so the cancel lands in it; it and 4.txt must be absent and no ".part" file
        // may remain.
        conn.setProgress([&](qint64 done, qint64) {
            if (done > 0)
                conn.cancel();
        });
        const FtpResult r = download({folder("f")}, local.path(), events);
        // Removes the callback so the next case is not cancelled by it.
        conn.setProgress({});
        EXPECT_EQ(r.error, FtpError::Cancelled) << describe(r);
        // 1.txt and 2.txt are too small to report progress before they are whole.
        const QMap<QString, QByteArray> left = tree(local.path());
        EXPECT_FALSE(left.contains(QStringLiteral("f/3-big.bin"))) << treeText(left).toStdString();
        EXPECT_FALSE(left.contains(QStringLiteral("f/4.txt")));
        for (const QString &name : left.keys())
            EXPECT_FALSE(name.endsWith(QLatin1String(".part"))) << name.toStdString();
        conn.resetCancel();
    }
    {
        SCOPED_TRACE("the connection drops");
        QTemporaryDir local;
        Recorder events;
        const FtpResult r = download({folder("g")}, local.path(), events);
        EXPECT_EQ(r.error, FtpError::ConnectionLost) << describe(r);
        // Only a.txt remains: drop.bin, where the connection is lost, leaves no partial file, and
        // z.txt after it is never fetched.
        EXPECT_EQ(treeText(tree(local.path())), treeText({{QStringLiteral("g/"), {}}, {QStringLiteral("g/a.txt"), "a"}}));
    }
}

// The same drops over SFTP, where every path is absolute and the listing comes from the SSH server.
TEST(FtpTransferSftp, AFolderTreeGoesUpAndComesBackWhole)
{
    // A separate SFTP server that lives only for this test, with its own connection outside the
    // FTP fixture.
    FtpTestServer server(FtpTestServer::Kind::Sftp);
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    FtpAccount account = server.account();
    account.protocol = FtpProtocol::Sftp;
    FtpConnection::Trust trust;
    // The trust callback accepts the server's identity for this connection only, so connect
    // proceeds without a stored decision.
    trust.decide = [](const PeerIdentity &) { return TrustDecision::Once; };
    FtpConnection conn(trust);
    FtpResult r = conn.connect(account);
    ASSERT_TRUE(r.ok()) << describe(r);
    QTemporaryDir up;
    writeFile(up.filePath(QStringLiteral("site/index.html")), "<p>home</p>");
    // Names with spaces check that paths built for SFTP keep blanks intact in both folder and file
    // names.
    writeFile(up.filePath(QStringLiteral("site/with blank/a b.css")), "p{}");
    writeFile(up.filePath(QStringLiteral("site/img/x.png")), QByteArray("\x89PNG\0", 5));
    Recorder events;
    r = uploadItems(conn, {folder("site")}, up.path(), test::parseUnixListLine, events);
    ASSERT_TRUE(r.ok()) << describe(r);
    EXPECT_EQ(treeText(tree(server.path(QStringLiteral("site")))), treeText(tree(up.filePath(QStringLiteral("site")))));

    // Again: every file is there now, and "Replace all" answers for its level.
    events.answers = {ReplaceChoice::ReplaceAll, ReplaceChoice::ReplaceAll, ReplaceChoice::ReplaceAll};
    r = uploadItems(conn, {folder("site")}, up.path(), test::parseUnixListLine, events);
    ASSERT_TRUE(r.ok()) << describe(r);
    // Questions show absolute remote paths, in the order img/x.png, index.html, then "with blank/a
    // b.css".
    EXPECT_EQ(events.asked, QStringList({QStringLiteral("/site/img/x.png"), QStringLiteral("/site/index.html"),
                                         QStringLiteral("/site/with blank/a b.css")}));

    QTemporaryDir down;
    Recorder none;
    // A Recorder with no answers, so any question during this download fails the test; the
    // download tree must match the local tree uploaded earlier.
    r = downloadItems(conn, {folder("site")}, down.path(), test::parseUnixListLine, none);
    ASSERT_TRUE(r.ok()) << describe(r);
    EXPECT_EQ(treeText(tree(down.path())), treeText(tree(up.path())));
}

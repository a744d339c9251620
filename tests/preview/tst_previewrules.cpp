// Preview rules without a browser: types offered, the server's folder and address, page addresses
// under the server, starting an external browser, and when a browser reloads instead of navigating.
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "preview/previewrules.h"
#include "support/testfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

using namespace qm::preview;
using qm::app::MainIni;
namespace keys = qm::app::keys;
using qm::test::TestFolder;

// Each row says, for one type name, whether the preview page, the browser list and the server are
// offered. The "Web" row expects all three to be false, so the lookups match only the exact
// lower-case names.
TEST(PreviewRules, TypesOfferedByEachWayOfPreviewing)
{
    const struct {
        const char *type;
        bool page, browsers, server;
    } cases[] = {
        {.type = "web", .page = true, .browsers = true, .server = true},
        {.type = "xml", .page = true, .browsers = true, .server = true},
        {.type = "js", .page = true, .browsers = false, .server = false},
        {.type = "vbs", .page = true, .browsers = false, .server = false},
        {.type = "php", .page = false, .browsers = false, .server = true},
        {.type = "perl", .page = false, .browsers = false, .server = true},
        {.type = "css", .page = false, .browsers = false, .server = false},
        {.type = "unknown", .page = false, .browsers = false, .server = false},
        {.type = "Web", .page = false, .browsers = false, .server = false},
    };
    // The table holds plain ASCII, so fromLatin1 is enough. Streaming c.type into each expectation
    // names the row that failed.
    for (const auto &c : cases) {
        const QString type = QString::fromLatin1(c.type);
        EXPECT_EQ(offersPreviewPage(type), c.page) << c.type;
        EXPECT_EQ(offersBrowsers(type), c.browsers) << c.type;
        EXPECT_EQ(offersServer(type), c.server) << c.type;
    }
}

TEST(PreviewRules, ServerFolderIsCreatedOneLevelAndSeparatorsAreStoredBack)
{
    TestFolder dir(false);
    MainIni ini(dir.file(QStringLiteral("bin/settings.ini")));
    const QString root = dir.file(QStringLiteral("www"));
    ini.write(keys::ServerRoot, root);
    ini.write(keys::ServerAddress, QStringLiteral("http://127.0.0.1:8080"));

    const ServerPlace place = prepareServer(ini);
    EXPECT_EQ(place.problem, ServerPlace::Problem::None);
    EXPECT_TRUE(QFileInfo(root).isDir());
    EXPECT_EQ(place.folder, root + QLatin1Char('/'));
    EXPECT_EQ(place.address, QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(ini.read(keys::ServerRoot), root + QLatin1Char('/'));
    EXPECT_EQ(ini.read(keys::ServerAddress), QStringLiteral("http://127.0.0.1:8080/"));

    // A second preview finds everything in place and changes nothing.
    const QByteArray before = dir.read(QStringLiteral("bin/settings.ini"));
    // Both values now end in '/'. Comparing the raw bytes of settings.ini before and after shows
    // that the second call rewrites nothing.
    EXPECT_EQ(prepareServer(ini).folder, place.folder);
    EXPECT_EQ(dir.read(QStringLiteral("bin/settings.ini")), before);
}

// Each case must report its own problem and leave both settings exactly as written: no separator
// is added to a value that was rejected.
TEST(PreviewRules, ServerProblemsAreNamedAndNothingIsStored)
{
    TestFolder dir(false);
    const struct {
        const char *name;
        QString folder;
        QString address;
        ServerPlace::Problem problem;
    } cases[] = {
        {.name = "no folder set", .folder = QString(), .address = QStringLiteral("http://h/"),
         .problem = ServerPlace::Problem::FolderMissing},
        {.name = "two levels missing", .folder = dir.file(QStringLiteral("a/b")), .address = QStringLiteral("http://h"),
         .problem = ServerPlace::Problem::FolderMissing},
        {.name = "a file where the folder should be", .folder = dir.file(QStringLiteral("bin/settings.ini")),
         .address = QStringLiteral("http://h"), .problem = ServerPlace::Problem::FolderMissing},
        {.name = "no address", .folder = dir.path(), .address = QString(),
         .problem = ServerPlace::Problem::AddressMissing},
    };
    for (const auto &c : cases) {
        // Each case opens the same settings file again and writes both keys first, so no value
        // from the previous case carries over.
        MainIni ini(dir.file(QStringLiteral("bin/settings.ini")));
        ini.write(keys::ServerRoot, c.folder);
        ini.write(keys::ServerAddress, c.address);
        EXPECT_EQ(prepareServer(ini).problem, c.problem) << c.name;
        EXPECT_EQ(ini.read(keys::ServerRoot), c.folder) << c.name;
        EXPECT_EQ(ini.read(keys::ServerAddress), c.address) << c.name;
        // This runs after every case. It shows that the "a/b" case refuses two missing levels
        // without creating the parent "a".
        EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("a")))) << c.name;
    }
}

TEST(PreviewRules, PageAddressUnderTheServer)
{
    const struct {
        const char *address;
        const char *name;
        const char *url;
    } cases[] = {
        {.address = "http://127.0.0.1:8080/", .name = "~a.php", .url = "http://127.0.0.1:8080/~a.php"},
        {.address = "http://localhost/site/", .name = "~NoName2.htm", .url = "http://localhost/site/~NoName2.htm"},
        {.address = "localhost:8080/", .name = "~a.php", .url = "http://localhost:8080/~a.php"},
        {.address = "https://h/", .name = "~my page.html", .url = "https://h/~my%20page.html"},
        {.address = "http://h/", .name = "~a#1?.html", .url = "http://h/~a%231%3F.html"},
        {.address = "http://h/", .name = "~страница.html", .url = "http://h/~%D1%81%D1%82%D1%80%D0%B0%D0%BD%D0%B8%D1%86%D0%B0.html"},
    };
    // FullyEncoded turns the URL into its percent-escaped ASCII form, so the expected strings can
    // be compared as Latin-1.
    for (const auto &c : cases)
        EXPECT_EQ(serverUrl(QString::fromUtf8(c.address), QString::fromUtf8(c.name)).toString(QUrl::FullyEncoded),
                  QString::fromLatin1(c.url))
            << c.address << " + " << c.name;
}

// The caption is the number, a dot and the last path component. An '&' in a folder name disappears
// with the folder, while one in the program name is doubled, since Qt reads a single '&' in a menu
// caption as a mnemonic.
TEST(PreviewRules, BrowserItemCaptionNamesTheProgram)
{
    EXPECT_EQ(browserItemCaption(1, QStringLiteral("/usr/bin/firefox-esr")), QStringLiteral("1. firefox-esr"));
    EXPECT_EQ(browserItemCaption(5, QStringLiteral("/opt/R&D browser/run")), QStringLiteral("5. run"));
    EXPECT_EQ(browserItemCaption(3, QStringLiteral("/opt/b/R&D")), QStringLiteral("3. R&&D"));
}

TEST(PreviewRules, ExternalBrowserGetsTheFileUrlWithoutAShell)
{
    // A browser whose path holds spaces and quotes, given a preview file whose path holds them too:
    // the program must start and receive one argument that names exactly that file.
    TestFolder dir(false);
    // The script is told where to write through the environment, so no extra argument reaches it
    // beside the page URL.
    const QString out = dir.file(QStringLiteral("args.txt"));
    // The script writes the argument count first and then each argument on its own line.
    const QString browser = dir.write(QStringLiteral("my \"browser\" 'x'/run $HOME;.sh"),
                                      "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$QM_ARGS_OUT\"\n");
    // Adds the owner's execute bit so the script can be started directly; its "#!/bin/sh" line
    // picks the interpreter.
    QFile::setPermissions(browser, QFile::permissions(browser) | QFileDevice::ExeOwner);
    const QString page = dir.write(QStringLiteral("site dir/~стр \"1\" #2 $(x).html"), "<p>x</p>");
    // The variable is set before the launch so the child process inherits it.
    qputenv("QM_ARGS_OUT", QFile::encodeName(out));

    const BrowserLaunch launch = browserLaunch(browser, page);
    ASSERT_TRUE(startBrowser(launch));
    // startBrowser does not wait for the program. The test polls every 10 ms until args.txt has
    // content, for at most 5 seconds; a timeout shows up in the assertions that follow.
    QElapsedTimer t;
    t.start();
    while (!QFileInfo(out).size() && t.elapsed() < 5000)
        QThread::msleep(10);
    const QStringList lines = QString::fromUtf8(dir.read(QStringLiteral("args.txt"))).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    // Exactly one argument arrived, so the spaces, quotes, '$' and ';' in both paths were not
    // split or expanded.
    EXPECT_EQ(lines[0], QStringLiteral("1"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("file:///"))) << lines[1].toStdString();
    // Decoding the file URL gives back the exact page path, Cyrillic, quotes, '#' and "$(x)"
    // included.
    EXPECT_EQ(QUrl(lines[1]).toLocalFile(), page);

    // A missing program, a folder and an empty path each make startBrowser return false.
    EXPECT_FALSE(startBrowser(browserLaunch(dir.file(QStringLiteral("no such browser")), page)));
    EXPECT_FALSE(startBrowser(browserLaunch(dir.file(QStringLiteral("site dir")), page))); // a folder
    EXPECT_FALSE(startBrowser(browserLaunch(QString(), page)));
}

namespace {
// Records each call by name. The last navigated URL is what currentUrl reports; reload leaves it
// as it is.
struct FakeBrowser : BrowserHost {
    QUrl shown;
    QStringList calls;
    QUrl currentUrl() const override { return shown; }
    void navigate(const QUrl &url) override
    {
        shown = url;
        calls << QStringLiteral("navigate");
    }
    void reload() override { calls << QStringLiteral("reload"); }
};
} // namespace

// Normal mode navigates both times, even to the same file. The first server load navigates because
// the file URL is still shown. Loading the same address again reloads, and a different address
// navigates.
TEST(PreviewRules, ServerPreviewReloadsTheAddressItShowsNormalPreviewAlwaysNavigates)
{
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/w/~a.html"));
    const QUrl page(QStringLiteral("http://h/~a.php"));
    FakeBrowser b;
    loadInto(b, file, PreviewMode::Normal);
    loadInto(b, file, PreviewMode::Normal);
    loadInto(b, page, PreviewMode::Server);
    loadInto(b, page, PreviewMode::Server);
    loadInto(b, QUrl(QStringLiteral("http://h/~b.php")), PreviewMode::Server);
    EXPECT_EQ(b.calls, (QStringList{QStringLiteral("navigate"), QStringLiteral("navigate"), QStringLiteral("navigate"),
                                    QStringLiteral("reload"), QStringLiteral("navigate")}));
}

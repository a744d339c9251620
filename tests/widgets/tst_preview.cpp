// The preview as a user meets it, with the real browser engine: the preview page and its lazy
// start, fast preview, the preview modes, the browser menu and preview under a real PHP server.
#include "app/appfolders.h"
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "app/tempfiles.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "preview/widgets/previewcontroller.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/browserview.h"
#include "ui/editorview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace qm;
using qm::test::ModalCloser;
using qm::test::TestFolder;
namespace keys = qm::app::keys;

namespace {

// Upper bound in milliseconds for each wait on the browser engine, which loads asynchronously;
// every wait stops as soon as its condition holds.
constexpr int kLoadTimeout = 30000;

// Starts the main window in its constructor, on the given file or on a new document when the path
// is empty. It replaces the preview's URL opener so that requests to the desktop's default handler
// are only recorded in opened and reported as successful.
struct Harness : test::MainWindowHarness {
    QList<QUrl> opened; // what the desktop's default handler was asked to open

    explicit Harness(const QString &file = QString())
    {
        start(file);
        preview().setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    preview::PreviewController &preview() const { return form->preview(); }
    documents::DocumentTabs &docs() const { return form->documents(); }
    // The inner tab widget of the current document tab: page 0 is the editor page, and a page
    // named ShetP… is the preview.
    QTabWidget *inner() const { return docs().innerPages(docs().currentIndex()); }
    QString text(int n) const { return lang.text(n); }

    // Replaces the whole document at once, without key events.
    void setText(const QByteArray &html) const { docs().currentEditor()->setDocumentBytes(html); }
    // Turns the current tab to its preview page and returns the page's browser.
    ui::BrowserView *showPreviewPage() const
    {
        // Every inner page whose name starts with "ShetP" is selected in turn, so the last such
        // page stays current. The returned browser is null until a preview page has been shown
        // (the first test checks that).
        QTabWidget *pages = inner();
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->objectName().startsWith(QLatin1String("ShetP")))
                pages->setCurrentIndex(i);
        return preview().currentBrowser();
    }
    void showEditorPage() const { inner()->setCurrentIndex(0); }
};

// A page's title once the browser shows it (the engine loads asynchronously).
bool waitForTitle(ui::BrowserView *view, const QString &title)
{
    // A null view fails at once. Otherwise the title is polled every 20 ms up to kLoadTimeout, and
    // a timeout logs the title and URL seen, to show what loaded instead.
    if (!view)
        return false;
    QElapsedTimer t;
    t.start();
    while (view->pageTitle() != title && t.elapsed() < kLoadTimeout)
        QTest::qWait(20);
    if (view->pageTitle() != title)
        qWarning() << "title" << view->pageTitle() << "url" << view->currentUrl() << "expected" << title;
    return view->pageTitle() == title;
}

QString bodyText(ui::BrowserView *view)
{
    QString out;
    bool done = false;
    // The callback arrives through the event loop, so the loop below keeps processing events until
    // done is set or the time runs out.
    view->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"), [&](const QVariant &v) {
        out = v.toString();
        done = true;
    });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < kLoadTimeout)
        QTest::qWait(10);
    // On timeout a marker text is returned, so a comparison fails with a readable value instead of
    // an empty string.
    return done ? out : QStringLiteral("<no answer from the page>");
}

bool engineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Tells whether the process has mapped the engine library, by reading the Linux process map.
    // It returns false when the map cannot be read.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

quint16 freePort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free port. The server closes when s goes out of scope, so the
    // returned port is free for PHP to bind.
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// PHP's own web server over the folder "www" of a temporary folder (documents go beside it), on a
// free port of 127.0.0.1, stopped with the object.
struct PhpServer {
    // site is declared before root, so it exists when root's initialiser asks it for a path.
    TestFolder site{false};
    QString root = site.file(QStringLiteral("www"));
    QProcess process;
    quint16 port = 0;

    // Empty when it answers; else why not.
    QString start()
    {
        // Each failure returns its reason at once; an empty string means the server answers
        // connections.
        if (!QDir().mkpath(root))
            return QStringLiteral("no folder ") + root;
        const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
        if (php.isEmpty())
            return QStringLiteral("php is not installed (tools/setup.sh installs php-cli)");
        port = freePort();
        process.start(php, {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("-t"), root});
        if (!process.waitForStarted())
            return QStringLiteral("php -S did not start");
        QElapsedTimer t;
        t.start();
        // A successful connection is the sign that the server is ready. Each probe waits 200 ms
        // and the next comes 50 ms later, for up to 10 s.
        for (;;) { // it answers once it listens
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(200))
                return {};
            if (t.elapsed() > 10000)
                return QStringLiteral("php -S does not answer");
            QTest::qWait(50);
        }
    }
    ~PhpServer()
    {
        // Kills the server and waits for it, so it does not outlive the test and the port is
        // released.
        process.kill();
        process.waitForFinished();
    }
};

// Runs a script in the page and waits for its answer.
QVariant evaluate(ui::BrowserView *view, const QString &script)
{
    // Same wait as bodyText, but a timeout returns an invalid QVariant, which toInt turns into 0.
    QVariant out;
    bool done = false;
    view->runJavaScript(script, [&](const QVariant &v) {
        out = v;
        done = true;
    });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < kLoadTimeout)
        QTest::qWait(10);
    return out;
}

// Types text into the focused editor as key presses; Cyrillic letters go as the text of the key.
void type(QWidget *editor, const QString &text)
{
    // Each character goes as one key event carrying that character as its text, so Cyrillic and
    // punctuation reach the editor as typed input, one key at a time.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void thePreviewPageStartsTheEngineAndShowsTheEditorsText();
    void anUnsavedDocumentIsPreviewedFromTheTemporaryFolder();
    void fastPreviewReplacesThePreviewPageAndFollowsTheFileType();
    void choosingTheCurrentModeAgainChangesNothing();
    void unusableServerSettingsAskAndShowNothing();
    void aPhpPageUnderTheServerShowsItsOutput();
    void theBrowserMenuFollowsTheSettingsAndTheType();
    void theSmallBrowserShowsMarkupForDialogs();
    void typingShowsInTheFastPreviewPaneUntilFollowingIsTurnedOff();
    void aPageScrolledToTheMiddleStaysThereWhileTyping();
    void underTheServerTheOutputFollowsAndASlowPageNeverHoldsTheEditor();
    void aCopyThatCannotBeWrittenIsReportedOnceWhileTyping();
};

void TestPreview::thePreviewPageStartsTheEngineAndShowsTheEditorsText()
{
    // A saved page in a folder whose name has spaces, quotes and Cyrillic letters.
    TestFolder docs(false);
    // Spaces, quotes, Cyrillic and '#' in the path exercise how the copy is named and turned into
    // a file URL.
    const QString path = docs.write(QStringLiteral("my site 'q' \"x\"/страница #1.html"),
                                    "<html><head><title>Saved</title></head><body>on disk</body></html>");
    Harness h(path);
    // The engine is only loaded the first time a preview page is shown.
    QVERIFY2(!engineLoaded(), "starting the program must not load the browser engine");
    QVERIFY(!h.preview().currentBrowser());

    h.setText("<html><head><title>Первый</title></head><body><p>Текст правки</p></body></html>");
    ui::BrowserView *view = h.showPreviewPage();
    QVERIFY(view);
    QVERIFY(engineLoaded());
    QVERIFY(h.inner()->findChild<QWidget *>(QStringLiteral("BrCtrl1")));
    QVERIFY(waitForTitle(view, QStringLiteral("Первый")));
    QCOMPARE(bodyText(view), QStringLiteral("Текст правки"));
    // The copy sits beside the document and goes at exit; the document itself is untouched.
    const QString copy = QFileInfo(path).absolutePath() + QStringLiteral("/~страница #1.html");
    QVERIFY(QFileInfo::exists(copy));
    QVERIFY(h.tempFiles.paths().contains(copy));
    QCOMPARE(docs.read(QStringLiteral("my site 'q' \"x\"/страница #1.html")),
             QByteArray("<html><head><title>Saved</title></head><body>on disk</body></html>"));

    // Turning to the page again shows the text as it is now (the copy is overwritten).
    h.showEditorPage();
    h.setText("<title>Второй</title>");
    // The same browser object is reused, and showing the page rewrites the copy from the editor.
    QCOMPARE(h.showPreviewPage(), view);
    QVERIFY(waitForTitle(view, QStringLiteral("Второй")));
    // The navigation bar's refresh reloads what the browser shows (the copy, changed on disk here).
    QFile changed(copy);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write("<title>Третий</title>");
    changed.close();
    QWidget *bar = h.inner()->findChild<QWidget *>(QStringLiteral("BrCtrl1"));
    // Refresh reloads the copy from disk and does not rewrite it from the editor: the title is
    // "Третий", not "Второй".
    bar->findChild<QAction *>(QStringLiteral("Refresh"))->trigger();
    QVERIFY(waitForTitle(view, QStringLiteral("Третий")));
    // A tab switch brings the editor page back.
    h.docs().newTab();
    h.docs().setCurrentIndex(0);
    // Switching tabs returns the first tab to its editor page.
    QCOMPARE(h.inner()->currentIndex(), 0);
}

void TestPreview::anUnsavedDocumentIsPreviewedFromTheTemporaryFolder()
{
    Harness h;
    h.docs().setFileTypeByNumber(6); // web: a new document takes "htm"
    h.setText("<title>Без имени</title>");
    ui::BrowserView *view = h.showPreviewPage();
    QVERIFY(waitForTitle(view, QStringLiteral("Без имени")));
    // An unsaved document is previewed from the temp folder as "~NoName1" with the current
    // extension, and the browser loads that file.
    const QString copy = h.dir.folders().temp() + QStringLiteral("~NoName1.") + h.docs().currentExtension();
    QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
    QCOMPARE(view->currentUrl(), QUrl::fromLocalFile(copy));
}

void TestPreview::fastPreviewReplacesThePreviewPageAndFollowsTheFileType()
{
    Harness h;
    h.docs().setFileTypeByNumber(6);
    h.setText("<title>Быстрый</title>");
    QToolButton *toggle = h.button("SpeedButton6");
    QToolButton *refresh = h.button("SpeedButton8");
    // Before fast preview, only the toggle shows, and its hint says fast preview is off.
    QVERIFY(!toggle->isHidden());
    QVERIFY(refresh->isHidden());
    QCOMPARE(toggle->toolTip(), h.text(txt::FastPreviewOffHint));

    toggle->click();
    QVERIFY(h.preview().fastPreviewOn());
    // With fast preview on, the preview page is removed. The only inner page holds a splitter with
    // the editor first, and the refresh button and the "on" hint appear.
    QVERIFY(!h.inner()->findChild<QWidget *>(QStringLiteral("ShetP1")));
    QCOMPARE(h.inner()->count(), 1);
    auto *split = h.inner()->widget(0)->findChild<QSplitter *>(QStringLiteral("Splitter1"));
    QVERIFY(split);
    QCOMPARE(split->widget(0), static_cast<QWidget *>(h.docs().currentEditor()));
    QVERIFY(!refresh->isHidden());
    QCOMPARE(toggle->toolTip(), h.text(txt::FastPreviewOnHint));
    // The fast preview pane is a browser of its own, not the preview page's.
    ui::BrowserView *pane = h.preview().fastPreviewBrowser();
    QVERIFY(waitForTitle(pane, QStringLiteral("Быстрый")));

    h.setText("<title>Обновлён</title>");
    // Refresh loads the text set just before into the pane.
    refresh->click();
    QVERIFY(waitForTitle(pane, QStringLiteral("Обновлён")));

    // Another tab has its own state: no fast preview there, and it comes back with its tab.
    h.docs().newTab();
    h.docs().setFileTypeByNumber(6);
    // The new tab starts with fast preview off; tab 0 gets its own state back when it returns.
    QVERIFY(!h.preview().fastPreviewOn());
    QVERIFY(!toggle->isChecked());
    h.docs().setCurrentIndex(0);
    QVERIFY(h.preview().fastPreviewOn());
    QVERIFY(toggle->isChecked());

    // A type without preview turns fast preview off; the preview page returns, its tab hidden.
    h.docs().setFileTypeByNumber(0);
    QVERIFY(!h.preview().fastPreviewOn());
    QVERIFY(!h.inner()->widget(0)->findChild<QSplitter *>());
    QCOMPARE(h.inner()->count(), 2);
    QCOMPARE(h.inner()->widget(1)->objectName(), QStringLiteral("ShetP1"));
    QCOMPARE(h.inner()->tabText(1), h.text(txt::PreviewPage));
    QVERIFY(!h.inner()->isTabVisible(1));
    QVERIFY(toggle->isHidden());
    QVERIFY(refresh->isHidden());
    QVERIFY(h.docs().currentEditor()->isVisible());
    h.docs().setFileTypeByNumber(6);
    // Going back to a web type shows the preview tab again.
    QVERIFY(h.inner()->isTabVisible(1));
}

void TestPreview::choosingTheCurrentModeAgainChangesNothing()
{
    Harness h;
    h.docs().setFileTypeByNumber(6);
    h.setText("<title>Режим</title>");
    ui::BrowserView *view = h.showPreviewPage();
    QVERIFY(waitForTitle(view, QStringLiteral("Режим")));
    QVERIFY(h.action("N77")->isChecked());
    // The copy is read before the mode is chosen again, to compare afterwards.
    const QByteArray copyBefore = h.dir.read(QStringLiteral("temp/~NoName1.") + h.docs().currentExtension());

    h.setText("<title>Изменён</title>");
    h.action("N77")->trigger();
    QVERIFY(h.action("N77")->isChecked());
    QCOMPARE(h.preview().mode(), preview::PreviewMode::Normal);
    // A grace period for any rewrite or reload the repeated choice might start. The title and the
    // copy must both be unchanged after it.
    QTest::qWait(300);
    QCOMPARE(view->pageTitle(), QStringLiteral("Режим"));
    QCOMPARE(h.dir.read(QStringLiteral("temp/~NoName1.") + h.docs().currentExtension()), copyBefore);
}

void TestPreview::unusableServerSettingsAskAndShowNothing()
{
    Harness h;
    h.docs().setFileTypeByNumber(6);
    QStringList settingsOpened;
    // Records which settings page would open, instead of opening the window.
    h.preview().setSettingsOpener([&](const QString &label) { settingsOpened << label; });
    const QString missing = h.dir.file(QStringLiteral("no/such/root"));
    h.ini.write(keys::ServerRoot, missing);
    // The folder does not exist, and the address points at port 1.
    h.ini.write(keys::ServerAddress, QStringLiteral("http://127.0.0.1:1"));
    {
        ModalCloser answer(QMessageBox::Yes);
        h.action("Ghjcvjnhgjl1")->trigger();
        // One question is shown: the formatted missing-folder text, which spans more than one
        // line. Yes leads to the server page of the settings.
        QCOMPARE(answer.texts, QStringList{prefs::formatMessage(h.text(txt::LocalhostFolderMissing))});
        QVERIFY(answer.texts[0].contains(QLatin1Char('\n')));
    }
    QCOMPARE(settingsOpened, QStringList{QStringLiteral("LLocalhost")});
    // Asking about the folder does not create it.
    QVERIFY(!QFileInfo::exists(missing));

    h.ini.write(keys::ServerRoot, h.dir.file(QStringLiteral("www")));
    h.ini.write(keys::ServerAddress, QString());
    {
        // No is the answer to the address question, so the settings are not opened a second time
        // (size stays 1).
        ModalCloser answer(QMessageBox::No);
        h.action("N78")->trigger(); // the editor page is showing: nothing is loaded, nothing asked
        QVERIFY(answer.texts.isEmpty());
        h.showPreviewPage();
        // The question comes only when the preview page is shown, which is when the server address
        // is first needed.
        QCOMPARE(answer.texts, QStringList{prefs::formatMessage(h.text(txt::LocalhostAddressMissing))});
    }
    QCOMPARE(settingsOpened.size(), 1);
    // Nothing was opened or loaded, and the empty address was not rewritten.
    QVERIFY(h.opened.isEmpty());
    QVERIFY(h.preview().currentBrowser()->currentUrl().isEmpty());
    QCOMPARE(h.ini.read(keys::ServerAddress), QString());
}

void TestPreview::aPhpPageUnderTheServerShowsItsOutput()
{
    PhpServer server;
    const QString problem = server.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    TestFolder &site = server.site;
    const QString &root = server.root;
    const quint16 port = server.port;

    // The document lives in src/, beside the server root www; the space in "a b.php" exercises URL
    // encoding.
    const QString path = site.write(QStringLiteral("src/a b.php"), "<?php echo '<title>php-' . (6 * 7) . '</title>'; ?>\n"
                                                                  "<p>source</p>");
    Harness h(path);
    // Neither the folder nor the address (no scheme either) ends in a separator.
    h.ini.write(keys::ServerRoot, root);
    h.ini.write(keys::ServerAddress, QStringLiteral("127.0.0.1:%1").arg(port));
    QCOMPARE(h.docs().currentType(), QStringLiteral("web"));
    h.action("N78")->trigger();
    QVERIFY(h.action("N78")->isChecked());

    ui::BrowserView *view = h.showPreviewPage();
    QVERIFY(waitForTitle(view, QStringLiteral("php-42")));
    QCOMPARE(bodyText(view), QStringLiteral("source"));
    // Under the server the copy goes into the root, and the URL carries the encoded name
    // ~a%20b.php.
    const QUrl expected(QStringLiteral("http://127.0.0.1:%1/~a%20b.php").arg(port));
    QCOMPARE(view->currentUrl(), expected);
    // Using the settings added the missing trailing separator to both values.
    QCOMPARE(h.ini.read(keys::ServerRoot), root + QLatin1Char('/'));
    QCOMPARE(h.ini.read(keys::ServerAddress), QStringLiteral("127.0.0.1:%1/").arg(port));
    QVERIFY(h.tempFiles.paths().contains(root + QStringLiteral("/~a b.php")));

    // "Просмотр под сервером" hands the same address to the default browser.
    h.action("Ghjcvjnhgjl1")->trigger();
    // The server view in the default browser receives the same address as the preview page.
    QCOMPARE(h.opened, QList<QUrl>{expected});

    // Back to normal mode: the local copy is written beside the document for the browser.
    h.setText("<title>local</title>");
    h.action("N77")->trigger();
    // Normal mode writes the copy beside the document, in src/.
    QCOMPARE(site.read(QStringLiteral("src/~a b.php")), QByteArray("<title>local</title>"));
}

void TestPreview::theBrowserMenuFollowsTheSettingsAndTheType()
{
    TestFolder docs(false);
    const QString page = docs.write(QStringLiteral("pages/index.html"), "<title>i</title>");
    Harness h(page);
    const QString out = docs.file(QStringLiteral("args.txt"));
    const QString browser = docs.write(QStringLiteral("my browsers/run \"it\".sh"),
                                       "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$QM_ARGS_OUT\"\n");
    QFile::setPermissions(browser, QFile::permissions(browser) | QFileDevice::ExeOwner);
    qputenv("QM_ARGS_OUT", QFile::encodeName(out));
    // Slot 0 holds the runnable script and slot 2 a path that does not exist; slot 1 stays empty.
    h.ini.write(keys::Browsers[0], browser);
    h.ini.write(keys::Browsers[2], docs.file(QStringLiteral("no such browser")));

    QMenu *run = h.form->commands().menu(QStringLiteral("Run1"));
    QVERIFY(!h.action("ff1")->isVisible());
    // The browser items are filled in only when the menu is about to show. Each reads "N. file
    // name", an empty slot stays hidden, and a missing file is still listed.
    emit run->aboutToShow();
    QVERIFY(h.action("ff1")->isVisible());
    QCOMPARE(h.action("ff1")->text(), QStringLiteral("1. run \"it\".sh"));
    QVERIFY(!h.action("ff2")->isVisible());
    QCOMPARE(h.action("ff3")->text(), QStringLiteral("3. no such browser"));
    QVERIFY(h.action("Run2")->isEnabled());

    h.action("ff1")->trigger();
    // The script runs as a separate process, so its output file is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(out).size() > 0, 5000);
    const QString copy = docs.file(QStringLiteral("pages/~index.html"));
    // The browser gets one argument: the copy's file URL, fully encoded.
    QCOMPARE(QString::fromUtf8(docs.read(QStringLiteral("args.txt"))).trimmed(),
             QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded));
    {
        ModalCloser answer;
        h.action("ff3")->trigger();
        // A browser file that does not exist is reported, not run.
        QCOMPARE(answer.texts, QStringList{h.text(txt::BrowserNotFound)});
    }
    h.action("Run2")->trigger();
    // Run2 gives the copy to the default handler, which the harness records.
    QCOMPARE(h.opened, QList<QUrl>{QUrl::fromLocalFile(copy)});

    // A PHP document: the server item is offered, the browsers are not; a plain document gets 372.
    h.docs().setFileTypeByNumber(12);
    QCOMPARE(h.docs().currentType(), QStringLiteral("php"));
    emit run->aboutToShow();
    QVERIFY(!h.action("Run2")->isEnabled());
    QVERIFY(!h.action("ff1")->isEnabled());
    QVERIFY(h.action("Ghjcvjnhgjl1")->isEnabled());
    QVERIFY(h.action("ff1")->isVisible()); // once shown, browser items stay
    QVERIFY(h.button("SpeedButton6")->isHidden());
    {
        ModalCloser answer;
        h.preview().openInDefaultBrowser();
        // PHP cannot go to the default browser: the message has the type appended, and nothing
        // more is opened (size stays 1).
        QCOMPARE(answer.texts, QStringList{h.text(txt::NotForThisType) + QStringLiteral(" - php")});
    }
    QCOMPARE(h.opened.size(), 1);
}

void TestPreview::theSmallBrowserShowsMarkupForDialogs()
{
    QString error;
    // A standalone browser with no parent, owned by the unique_ptr. On failure it is null and
    // error says why.
    std::unique_ptr<ui::BrowserView> view(ui::createBrowserView(nullptr, &error));
    QVERIFY2(view, qPrintable(error));
    view->resize(300, 200);
    view->show();
    bool finished = false;
    // finished is set only by a successful load.
    view->setLoadFinished([&](bool ok) { finished = ok; });
    // An empty base URL: the markup is shown as given, with no file behind it.
    view->showHtml(QStringLiteral("<title>Бегущая строка</title><marquee>текст</marquee>"), QUrl());
    QTRY_VERIFY_WITH_TIMEOUT(finished, kLoadTimeout);
    QCOMPARE(view->pageTitle(), QStringLiteral("Бегущая строка"));
    QCOMPARE(bodyText(view.get()), QStringLiteral("текст"));
}

void TestPreview::typingShowsInTheFastPreviewPaneUntilFollowingIsTurnedOff()
{
    Harness h;
    // Following typing is on by default.
    QVERIFY(h.action("FollowTyping1")->isChecked()); // on unless the user turned it off
    h.docs().setFileTypeByNumber(6);
    h.setText("<title>Живой</title><p>один");
    h.button("SpeedButton6")->click();
    ui::BrowserView *pane = h.preview().fastPreviewBrowser();
    QVERIFY(waitForTitle(pane, QStringLiteral("Живой")));

    ui::EditorView *editor = h.docs().currentEditor();
    editor->setFocus();
    // Ctrl+End puts the cursor at the end of the text, so typed characters are appended.
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    type(editor, QStringLiteral(" два три"));
    QCOMPARE(editor->text(), QStringLiteral("<title>Живой</title><p>один два три"));
    // QTRY re-runs bodyText on each retry until the pane shows the typed words.
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("один два три"), kLoadTimeout);
    // Deleting follows too.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("один два т"), kLoadTimeout);

    // Off: the view menu's switch is remembered, and the pane shows the text only when refreshed.
    h.action("FollowTyping1")->trigger();
    // Turning following off is stored in the settings right away.
    QCOMPARE(h.ini.read(keys::PreviewFollowsTyping), false);
    type(editor, QStringLiteral("ри"));
    // Long enough for an update to have come if following were still on; the pane still shows the
    // old text.
    QTest::qWait(800);
    QCOMPARE(bodyText(pane), QStringLiteral("один два т"));
    // Refresh shows the current text even with following off.
    h.button("SpeedButton8")->click();
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("один два три"), kLoadTimeout);

    // The switch speaks the language of the interface.
    QCOMPARE(h.action("FollowTyping1")->text(), h.text(txt::PreviewFollowsTyping));
    h.form->switchLanguage(QStringLiteral("English"));
    QCOMPARE(h.action("FollowTyping1")->text(), QStringLiteral("Preview follows typing"));
    h.action("FollowTyping1")->trigger();
    // Turning following back on is stored as well, and typing updates the pane again.
    QCOMPARE(h.ini.read(keys::PreviewFollowsTyping), true);
    type(editor, QStringLiteral("!"));
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("один два три!"), kLoadTimeout);
}

void TestPreview::aPageScrolledToTheMiddleStaysThereWhileTyping()
{
    Harness h;
    h.docs().setFileTypeByNumber(6);
    QByteArray page = "<title>Длинная</title>\n";
    // 400 paragraphs make the page tall, and "middle > 2000" makes sure the scroll is large enough
    // to notice if it resets to 0.
    for (int i = 0; i < 400; ++i)
        page += "<p>строка " + QByteArray::number(i) + "</p>\n";
    page += "<p id=\"end\">конец</p>";
    h.setText(page);
    h.button("SpeedButton6")->click();
    ui::BrowserView *pane = h.preview().fastPreviewBrowser();
    QVERIFY(waitForTitle(pane, QStringLiteral("Длинная")));
    // "| 0" truncates the result to an integer in the page's script, so it can be compared with
    // scrollY.
    const int middle = evaluate(pane, QStringLiteral("document.body.scrollHeight / 2 | 0")).toInt();
    QVERIFY(middle > 2000);
    evaluate(pane, QStringLiteral("window.scrollTo(0, %1); window.scrollY").arg(middle));
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(pane, QStringLiteral("window.scrollY | 0")).toInt(), middle, kLoadTimeout);

    ui::EditorView *editor = h.docs().currentEditor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    type(editor, QStringLiteral("<p>ещё</p>"));
    // innerText separates paragraphs with a blank line, so the new paragraph follows "конец" after
    // "\n\n".
    QTRY_VERIFY_WITH_TIMEOUT(bodyText(pane).endsWith(QStringLiteral("конец\n\nещё")), kLoadTimeout);
    // After the page updates, the scroll position is back at the middle.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(pane, QStringLiteral("window.scrollY | 0")).toInt(), middle, 5000);
}

void TestPreview::underTheServerTheOutputFollowsAndASlowPageNeverHoldsTheEditor()
{
    PhpServer server;
    const QString problem = server.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    TestFolder &site = server.site;
    const QString &root = server.root;
    const QString path = site.write(QStringLiteral("src/live.php"), "<title>php</title><p><?php echo 6 * 7; ?>");
    Harness h(path);
    h.ini.write(keys::ServerRoot, root);
    // Unlike the other server test, this address has a scheme and a trailing slash.
    h.ini.write(keys::ServerAddress, QStringLiteral("http://127.0.0.1:%1/").arg(server.port));
    h.action("N78")->trigger();
    h.button("SpeedButton6")->click();
    ui::BrowserView *pane = h.preview().fastPreviewBrowser();
    QVERIFY(waitForTitle(pane, QStringLiteral("php")));
    QCOMPARE(bodyText(pane), QStringLiteral("42"));

    ui::EditorView *editor = h.docs().currentEditor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    type(editor, QStringLiteral("<?php echo '-' . (2 + 3); ?>"));
    // The typed PHP code runs on the server: "42" followed by "-5".
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("42-5"), kLoadTimeout);

    // A page that takes two seconds to answer: the keys typed meanwhile are in the editor at once,
    // and the page shows them when the server has answered.
    type(editor, QStringLiteral("<?php usleep(2000000); ?>"));
    // The wait lets the slow request get under way before the next typing.
    QTest::qWait(400); // the slow load is under way
    QElapsedTimer typing;
    typing.start();
    type(editor, QStringLiteral("<b>x</b>"));
    // Eight key presses must finish in under a second, so typing did not wait for the server's
    // answer.
    QVERIFY2(typing.elapsed() < 1000, "typing waited for the server");
    QVERIFY(editor->text().endsWith(QStringLiteral("<b>x</b>")));
    // The output includes the bold "x" once the slow answer has come.
    QTRY_COMPARE_WITH_TIMEOUT(bodyText(pane), QStringLiteral("42-5x"), kLoadTimeout);
}

void TestPreview::aCopyThatCannotBeWrittenIsReportedOnceWhileTyping()
{
    TestFolder docs(false);
    const QString path = docs.write(QStringLiteral("page.html"), "<title>Копия</title><p>текст");
    Harness h(path);
    h.button("SpeedButton6")->click();
    ui::BrowserView *pane = h.preview().fastPreviewBrowser();
    QVERIFY(waitForTitle(pane, QStringLiteral("Копия")));
    // The preview copy's place is taken by a folder: writing it fails from now on.
    const QString copy = docs.file(QStringLiteral("~page.html"));
    QVERIFY(QFile::remove(copy));
    // The copy is removed and a folder takes its name, so each write of the copy fails from then
    // on.
    QVERIFY(QDir().mkdir(copy));

    ui::EditorView *editor = h.docs().currentEditor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    // Closes the error boxes and records their texts.
    ModalCloser answer;
    type(editor, QStringLiteral(" раз"));
    QTRY_COMPARE_WITH_TIMEOUT(answer.texts.size(), 1, kLoadTimeout);
    // The report names the copy in native path form.
    QVERIFY(answer.texts[0].contains(QDir::toNativeSeparators(copy)));
    // Typing on after the pause asks nothing more; the text is all in the editor.
    type(editor, QStringLiteral(" два"));
    QTest::qWait(600);
    type(editor, QStringLiteral(" три"));
    QTest::qWait(600);
    // The pauses give following time to try the write again; the failure is still reported only
    // once.
    QCOMPARE(answer.texts.size(), 1);
    QCOMPARE(editor->text(), QStringLiteral("<title>Копия</title><p>текст раз два три"));
    // Asking for the preview says it again.
    h.button("SpeedButton8")->click();
    // An explicit refresh reports the failure again.
    QTRY_COMPARE_WITH_TIMEOUT(answer.texts.size(), 2, kLoadTimeout);
}

int main(int argc, char *argv[])
{
    // The browser engine is loaded from a module after the application exists; it shares its GL
    // contexts only when told before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Written out instead of QTEST_MAIN, because the GL attribute must be set before QApplication
    // is created.
    QApplication app(argc, argv);
    TestPreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview.moc"

// Document tabs as a user meets them: naming and reuse, close prompts, opening, saving byte for byte,
// failed saves, dropped files, recent files, preview copies and the file-type menu.
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <memory>

using namespace qm;
using qm::test::ModalCloser;
using qm::test::TestFolder;

namespace {

// Each test gets its own folder, settings and one untouched tab. `tabs` is declared last, so it is
// destroyed first, before the settings, language and temp-file list it holds pointers to.
struct Harness {
    TestFolder dir;
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    app::TempFileList tempFiles;
    std::unique_ptr<documents::DocumentTabs> tabs;

    Harness()
    {
        // The language texts are loaded with code page 1251; the tests compare the messages shown
        // against these texts.
        lang.load(dir.folders().languageFile(QStringLiteral("Русский")), 1251);
        tabs = std::make_unique<documents::DocumentTabs>(documents::DocumentsContext{dir.folders(), &ini, &lang, &tempFiles});
        // The first tab is made here, and the tab switch is announced, so every test starts with
        // just "NoName1".
        tabs->newTab(true);
        tabs->tabSwitch();
        tabs->show();
    }
    // Tab captions in tab order; a modified document shows a leading "*".
    QStringList captions() const
    {
        QStringList c;
        for (int i = 0; i < tabs->count(); ++i)
            c << tabs->tabText(i);
        return c;
    }
    // Dereferences without a check, so a current tab must exist; closing the last tab leaves a new
    // empty one, so one always does.
    ui::EditorView &editor() const { return *tabs->currentEditor(); }
};

} // namespace

class TestDocumentTabs : public QObject {
    Q_OBJECT
private slots:
    void newTabsAreNumberedAndUntouchedTabsReused();
    void closingAllAsksFromTheLastTabAndStopsAtCancel();
    void aMiddleClickClosesAnUnmodifiedTabWithoutAsking();
    void closingTheOnlyTabLeavesAnEmptyOne();
    void filesRoundTripByteForByte_data();
    void filesRoundTripByteForByte();
    void aMissingFileIsReportedAndTheTabStays();
    void saveAsAddsTheDefaultExtensionAndRecordsHistory();
    void aFailedSaveKeepsTheDocumentModifiedAndTheDiskUnchanged();
    void aCharacterTheEncodingCannotHoldIsNeverDroppedSilently();
    void droppingSeveralFilesAsksOnceAndFillsTheUntouchedTab();
    void previewCopiesGoBesideSavedDocumentsOrIntoTemp();
    void editorSettingsFollowTheSettingsFile();
    void aGiantLineIsOpenedOnlyWhenTheUserAgrees();
    void reloadTakesTheFileAsItIsNow();
    void clickingTheCheckedFileTypeItemChangesNothing();
};

void TestDocumentTabs::newTabsAreNumberedAndUntouchedTabsReused()
{
    Harness h;
    QCOMPARE(h.captions(), QStringList{QStringLiteral("NoName1")});
    const QString page = h.dir.write(QStringLiteral("site/a.html"), "<p>a</p>");
    // While the only tab is untouched, a new tab is refused; opening a file into it makes room
    // again.
    QVERIFY(!h.tabs->canAddNewTab());
    QVERIFY(h.tabs->openByPath(page));
    QCOMPARE(h.captions(), QStringList{QStringLiteral("a.html")});
    QVERIFY(h.tabs->canAddNewTab());
    h.tabs->newTab();
    h.tabs->newTab();
    // The opened file took over the "NoName1" tab, so untitled numbering starts again from 1.
    QCOMPARE(h.captions(), (QStringList{QStringLiteral("a.html"), QStringLiteral("NoName1"), QStringLiteral("NoName2")}));
    // Closes "NoName2", the last and current tab, so the next new tab reuses that number.
    QVERIFY(h.tabs->closeCurrent());
    h.tabs->newTab();
    QCOMPARE(h.tabs->tabText(2), QStringLiteral("NoName2"));
    h.editor().insert(QStringLiteral("x"));
    QCOMPARE(h.tabs->tabText(2), QStringLiteral("*NoName2"));
    h.tabs->newTab();
    QCOMPARE(h.tabs->tabText(3), QStringLiteral("NoName3"));
    // The widget name counts tabs (fourth tab, "Sheet4") while the caption counts untitled
    // documents ("NoName3").
    QCOMPARE(h.tabs->widget(3)->objectName(), QStringLiteral("Sheet4"));
}

void TestDocumentTabs::closingAllAsksFromTheLastTabAndStopsAtCancel()
{
    Harness h;
    h.editor().insert(QStringLiteral("one"));
    h.tabs->newTab();
    h.editor().insert(QStringLiteral("two"));
    h.tabs->newTab();
    h.editor().insert(QStringLiteral("three"));
    ModalCloser closer;
    // The answers are used in the order the questions come: No for the last tab, which is closed
    // unsaved, then Cancel, which stops closing at the tab before it.
    closer.queue({QMessageBox::No, QMessageBox::Cancel});
    QVERIFY(!h.tabs->closeAll());
    QCOMPARE(closer.titles.size(), 2);
    QVERIFY(closer.titles[0].endsWith(QStringLiteral(" - NoName3")));
    QVERIFY(closer.titles[1].endsWith(QStringLiteral(" - NoName2")));
    // "NoName3" is gone, while the cancelled tab and the one never asked about both stay modified.
    QCOMPARE(h.captions(), (QStringList{QStringLiteral("*NoName1"), QStringLiteral("*NoName2")}));
}

void TestDocumentTabs::aMiddleClickClosesAnUnmodifiedTabWithoutAsking()
{
    Harness h;
    h.tabs->newTab();
    ModalCloser closer;
    const QRect r = h.tabs->tabBar()->tabRect(1);
    // A middle click on the untouched second tab closes it; an empty `texts` shows that no message
    // appeared.
    QTest::mouseClick(h.tabs->tabBar(), Qt::MiddleButton, {}, r.center());
    QCOMPARE(h.tabs->count(), 1);
    QVERIFY(closer.texts.isEmpty());
}

void TestDocumentTabs::closingTheOnlyTabLeavesAnEmptyOne()
{
    Harness h;
    const QString page = h.dir.write(QStringLiteral("a.txt"), "text");
    h.tabs->openByPath(page);
    QVERIFY(h.tabs->closeCurrent());
    QCOMPARE(h.captions(), QStringList{QStringLiteral("NoName1")});
    // The remaining tab is a fresh untitled one, with no trace of the closed file's path.
    QVERIFY(h.tabs->currentPath().isEmpty());
}

void TestDocumentTabs::filesRoundTripByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("windows-1251, CR LF") << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0\r\n\x98\xFF\r\n");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFПривет\r\nмир\r\n");
    QTest::newRow("UTF-8, LF only") << QByteArray("<p>Привет</p>\n<p>мир</p>\n");
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n");
    // The length is taken from the array minus its terminator, because construction from a bare
    // pointer would stop at the first NUL.
    static const char kBinary[] = "bin\0ary\0\r\n\xFF";
    QTest::newRow("NUL bytes") << QByteArray(kBinary, sizeof kBinary - 1);
    QTest::newRow("no final line end") << QByteArray("last line");
}

void TestDocumentTabs::filesRoundTripByteForByte()
{
    QFETCH(QByteArray, bytes);
    Harness h;
    const QString path = h.dir.write(QStringLiteral("doc.txt"), bytes);
    QVERIFY(h.tabs->openByPath(path));
    QVERIFY(!h.editor().isModified());
    // A save of the unchanged document writes the same bytes.
    h.editor().insert(QStringLiteral("x"));
    h.editor().undo();
    QVERIFY(h.tabs->save());
    QCOMPARE(h.dir.read(QStringLiteral("doc.txt")), bytes);
}

void TestDocumentTabs::aMissingFileIsReportedAndTheTabStays()
{
    Harness h;
    ModalCloser closer;
    QVERIFY(!h.tabs->openByPath(h.dir.file(QStringLiteral("nope.html"))));
    QCOMPARE(closer.texts.size(), 1);
    // The message must begin with the language table's text 176, followed by whatever the message
    // adds after it.
    QVERIFY(closer.texts[0].startsWith(h.lang.text(176)));
    QCOMPARE(h.captions(), QStringList{QStringLiteral("NoName1")});
}

void TestDocumentTabs::saveAsAddsTheDefaultExtensionAndRecordsHistory()
{
    Harness h;
    // Allows up to three history entries, so the saved path can be recorded.
    h.ini.WriteInteger(QStringLiteral("histcount"), QStringLiteral("count"), 3);
    h.editor().insert(QStringLiteral("<p>page</p>"));
    QStringList answers = {h.dir.file(QStringLiteral("page")), h.dir.file(QStringLiteral("copy.htm"))};
    QList<ui::FileRequest> requests;
    // Stands in for the file dialog; the answers are taken in order, the first for Save As and the
    // second for Save Copy.
    h.tabs->setFileChooser([&](QWidget *, const ui::FileRequest &r) {
        requests << r;
        return QStringList{answers.takeFirst()};
    });
    QVERIFY(h.tabs->saveAs());
    QCOMPARE(requests[0].mode, ui::FileRequest::Mode::Save);
    QVERIFY(requests[0].filters.size() > 1);
    // "page" had no extension, so the web type's ".htm" is added, both on disk and in the caption.
    QCOMPARE(h.dir.read(QStringLiteral("page.htm")), QByteArray("<p>page</p>"));
    QCOMPARE(h.captions(), QStringList{QStringLiteral("page.htm")});
    QVERIFY(!h.editor().isModified());
    QCOMPARE(h.tabs->currentType(), QStringLiteral("web"));
    // The History section holds exactly the path saved under, extension included.
    QCOMPARE(h.ini.ReadSection(QStringLiteral("History")), QStringList{h.dir.file(QStringLiteral("page.htm"))});
    // A copy keeps the document's own name and modified flag.
    h.editor().insert(QStringLiteral("more "));
    h.tabs->saveCopy();
    QCOMPARE(h.dir.read(QStringLiteral("copy.htm")), QByteArray("more <p>page</p>"));
    QVERIFY(h.editor().isModified());
    QCOMPARE(h.tabs->currentPath(), h.dir.file(QStringLiteral("page.htm")));
}

void TestDocumentTabs::aFailedSaveKeepsTheDocumentModifiedAndTheDiskUnchanged()
{
    Harness h;
    const QString path = h.dir.write(QStringLiteral("site/page.html"), "old");
    QVERIFY(h.tabs->openByPath(path));
    h.editor().insert(QStringLiteral("new "));
    // The folder goes and a plain file takes its name: no write can succeed, even as root.
    QDir(h.dir.file(QStringLiteral("site"))).removeRecursively();
    // A plain file named "site" blocks the folder path, so the write fails and the check below can
    // tell that the disk is untouched.
    h.dir.write(QStringLiteral("site"), "blocker");
    ModalCloser closer;
    QVERIFY(!h.tabs->save());
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts[0].contains(QStringLiteral("page.html")));
    // The message says that the save failed, not only the system's reason.
    QVERIFY(closer.texts[0].startsWith(h.lang.text(txt::SaveFailed).section(QStringLiteral("%1"), 0, 0)));
    QVERIFY(h.editor().isModified());
    QCOMPARE(h.dir.read(QStringLiteral("site")), QByteArray("blocker"));
}

void TestDocumentTabs::aCharacterTheEncodingCannotHoldIsNeverDroppedSilently()
{
    Harness h;
    const QString path = h.dir.write(QStringLiteral("ru.txt"), "\xCF\xF0\xE8\xE2\xE5\xF2\r\n"); // Windows-1251
    QVERIFY(h.tabs->openByPath(path));
    h.editor().insert(QStringLiteral("中"));
    // Answering No refuses a save that would lose the character, so the save fails, the file keeps
    // its old bytes and the document stays modified.
    ModalCloser refuse(QMessageBox::No);
    QVERIFY(!h.tabs->save());
    QCOMPARE(refuse.texts.size(), 1);
    QVERIFY(refuse.texts[0].contains(QStringLiteral("中")));
    QCOMPARE(h.dir.read(QStringLiteral("ru.txt")), QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n"));
    QVERIFY(h.editor().isModified());
}

void TestDocumentTabs::droppingSeveralFilesAsksOnceAndFillsTheUntouchedTab()
{
    Harness h;
    const QStringList files = {h.dir.write(QStringLiteral("1.txt"), "one"), h.dir.write(QStringLiteral("2.txt"), "two"),
                               h.dir.write(QStringLiteral("3.txt"), "three")};
    ModalCloser closer(QMessageBox::Yes);
    // Three files bring one question, answered Yes; the first file fills the untouched "NoName1"
    // tab and the others get tabs of their own.
    h.tabs->dropFiles(files);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(h.captions(), (QStringList{QStringLiteral("1.txt"), QStringLiteral("2.txt"), QStringLiteral("3.txt")}));
    QCOMPARE(h.tabs->editorAt(0)->text(), QStringLiteral("one"));
}

void TestDocumentTabs::previewCopiesGoBesideSavedDocumentsOrIntoTemp()
{
    Harness h;
    // Eleven new tabs plus the first make twelve, so the last is "NoName12".
    for (int i = 0; i < 11; ++i)
        h.tabs->newTab();
    QCOMPARE(h.tabs->tabText(11), QStringLiteral("NoName12"));
    h.tabs->setFileTypeByNumber(6);
    h.editor().insert(QStringLiteral("<b>x</b>"));
    // An unsaved document's copy goes into the temp folder and is not added to `tempFiles`.
    const QString unsaved = h.tabs->writePreviewCopy(11);
    QCOMPARE(unsaved, h.dir.folders().temp() + QStringLiteral("~NoName2.htm"));
    QCOMPARE(h.dir.read(QStringLiteral("temp/~NoName2.htm")), QByteArray("<b>x</b>"));
    QVERIFY(h.tempFiles.paths().isEmpty());

    const QString page = h.dir.write(QStringLiteral("site/index.htm"), "<i>y</i>");
    h.tabs->newTab();
    QVERIFY(h.tabs->openByPath(page));
    // A saved document's copy goes beside it with a "~" prefix and is recorded in `tempFiles`.
    const QString beside = h.tabs->writePreviewCopy(h.tabs->currentIndex());
    QCOMPARE(beside, h.dir.file(QStringLiteral("site/~index.htm")));
    QCOMPARE(h.tempFiles.paths(), QStringList{beside});
}

void TestDocumentTabs::editorSettingsFollowTheSettingsFile()
{
    Harness h;
    h.ini.WriteInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 4);
    h.tabs->applyEditorSettings();
    QCOMPARE(h.editor().tabWidth(), 4);
    // A width of 150 is out of range and leaves the width at 4.
    h.ini.WriteInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 150);
    h.tabs->applyEditorSettings();
    QCOMPARE(h.editor().tabWidth(), 4);
    h.ini.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), true);
    // Word wrap applies to a tab made after the setting is written.
    h.tabs->newTab();
    QCOMPARE(h.editor().wrapMode(), QsciScintilla::WrapWord);
}

void TestDocumentTabs::aGiantLineIsOpenedOnlyWhenTheUserAgrees()
{
    Harness h;
    h.editor().insert(QStringLiteral("keep me"));
    h.tabs->newTab();
    // The long line is 3 << 20 = 3,145,728 bytes, followed by "short" and a final line end.
    const QString path = h.dir.write(QStringLiteral("long.txt"), QByteArray(3 << 20, 'x') + "\r\nshort\r\n");
    {
        ModalCloser decline(QMessageBox::No);
        // When the user declines, the file does not open, the current tab stays "NoName2" and
        // empty, and "keep me" in the first tab is untouched.
        QVERIFY(!h.tabs->openByPath(path));
        QCOMPARE(decline.texts.size(), 1);
        QVERIFY(decline.texts[0].contains(QStringLiteral("long.txt")));
        QCOMPARE(h.tabs->tabText(1), QStringLiteral("NoName2"));
        QCOMPARE(h.editor().length(), 0);
    }
    ModalCloser accept(QMessageBox::Yes);
    QVERIFY(h.tabs->openByPath(path));
    QCOMPARE(h.tabs->editorAt(0)->text(), QStringLiteral("keep me"));
    // Shown read-only with the long line broken into pieces the editor lays out quickly, and a bar
    // that says so.
    const qsizetype pieces = ((3 << 20) + documents::kLinePieceBytes - 1) / documents::kLinePieceBytes;
    QCOMPARE(h.editor().lines(), int(pieces) + 2);
    QVERIFY(h.editor().isReadOnly());
    QVERIFY(!h.editor().isModified());
    // The inserted breaks are CRLF, like the file's own line ends; removing every CRLF must give
    // back exactly the original characters.
    QCOMPARE(h.editor().documentBytes().replace("\r\n", ""), QByteArray(3 << 20, 'x') + "short");
    auto *bar = h.editor().parentWidget()->findChild<QFrame *>(QStringLiteral("LongLineBar"));
    QVERIFY(bar);
    QVERIFY(bar->findChild<QLabel *>()->text().contains(QStringLiteral("long.txt")));
    // Editing the broken text makes it the document, which then differs from the file.
    bar->findChild<QPushButton *>(QStringLiteral("EditBrokenLines"))->click();
    QVERIFY(!h.editor().isReadOnly());
    QVERIFY(h.editor().isModified());
    QVERIFY(!h.editor().parentWidget()->findChild<QFrame *>(QStringLiteral("LongLineBar")));

    // Another file opened into the tab of a read-only text is editable and has no bar.
    h.tabs->newTab();
    QVERIFY(h.tabs->openByPath(path));
    QVERIFY(h.editor().isReadOnly());
    const QString small = h.dir.write(QStringLiteral("small.txt"), "short\r\n");
    // Opening a small file into that tab clears read-only and leaves no bar behind.
    QVERIFY(h.tabs->openByPath(small));
    QVERIFY(!h.editor().isReadOnly());
    QCOMPARE(h.editor().documentBytes(), QByteArray("short\r\n"));
    QVERIFY(!h.editor().parentWidget()->findChild<QFrame *>(QStringLiteral("LongLineBar")));
}

void TestDocumentTabs::reloadTakesTheFileAsItIsNow()
{
    Harness h;
    const QString path = h.dir.write(QStringLiteral("r.txt"), "first version");
    QVERIFY(h.tabs->openByPath(path));
    h.editor().insert(QStringLiteral("unsaved "));
    // Empties the file on disk, so the reload must show the file as it is now and not as it was
    // opened.
    h.dir.write(QStringLiteral("r.txt"), "");
    ModalCloser closer(QMessageBox::Yes);
    h.tabs->reload();
    // Answering Yes to this question discards the unsaved insert.
    QCOMPARE(closer.texts.size(), 1); // the reload question
    QCOMPARE(h.editor().length(), 0);
    QVERIFY(!h.editor().isModified());
    // A file that vanished: the message, and the text stays as it was.
    h.editor().insert(QStringLiteral("typed"));
    QFile::remove(path);
    h.tabs->reload();
    // Two more messages come from the reload of a missing file, and the typed text and its
    // modified flag are kept.
    QCOMPARE(closer.texts.size(), 3);
    QCOMPARE(h.editor().text(), QStringLiteral("typed"));
    QVERIFY(h.editor().isModified());
}

void TestDocumentTabs::clickingTheCheckedFileTypeItemChangesNothing()
{
    Harness h;
    int changes = 0;
    // Counts the type changes; each case resets the count just before choosing an item.
    QObject::connect(h.tabs.get(), &documents::DocumentTabs::fileTypeChanged, [&changes] { ++changes; });
    struct Case {
        const char *file;
        const char *checkedItem; // what opening the file checks
        const char *type;
    } cases[] = {
        {"site/a.php", "php1", "web"}, // a web document with PHP checked
        {"site/b.html", "web1", "web"}, // its stored extension must not become "htm"
        {"notes.txt", "unknown1", "unknown"},
    };
    for (const Case &c : cases) {
        // Every file gets the same mixed content, so only its extension decides which item opening
        // it checks.
        const QString path = h.dir.write(QString::fromLatin1(c.file), "<p><?php echo 1; ?></p>");
        h.tabs->newTab();
        QVERIFY(h.tabs->openByPath(path));
        const QString extension = QFileInfo(path).suffix();
        changes = 0;
        // Choosing the item that is already checked must neither emit a change nor alter the type
        // or the stored extension.
        h.tabs->chooseFileTypeItem(QString::fromLatin1(c.checkedItem));
        QCOMPARE(changes, 0);
        QCOMPARE(h.tabs->currentType(), QString::fromLatin1(c.type));
        QCOMPARE(h.tabs->currentExtension(), extension);
        // The document variables must keep the file's own extension as well.
        QCOMPARE(h.tabs->vars().currentDocument().extension, extension);
    }
    // Another item changes the type, and then it is the checked one.
    h.tabs->chooseFileTypeItem(QStringLiteral("css1"));
    QCOMPARE(h.tabs->currentType(), QStringLiteral("css"));
    QCOMPARE(changes, 1);
    // Once "css1" is checked, choosing it again changes nothing, so the count stays at 1.
    h.tabs->chooseFileTypeItem(QStringLiteral("css1"));
    QCOMPARE(changes, 1);
}

QTEST_MAIN(TestDocumentTabs)
#include "tst_documenttabs.moc"

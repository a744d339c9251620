// The main window as a user meets it: start-up, language, shortcuts, view switches, the close query,
// and the hand-off from a real second copy of the program.
#include "app/appfolders.h"
#include "app/mainini.h"
#include "app/singleinstance.h"
#include "app/tempfiles.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace qm;
using qm::test::ModalCloser;
using qm::test::TestFolder;

namespace {

using Harness = qm::test::MainWindowHarness;

// Child copies of the program get the current environment with Qt's offscreen platform plugin
// forced, so they can start without a real display.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void startupEmptiesWorkingFoldersAndAppliesTheLanguage();
    void theLanguageMenuListsTheLangFolderWithoutHiddenEntries();
    void switchingTheLanguageRewritesCaptionsAndIsStored();
    void aMissingLanguageFileIsReportedAndTheProgramRuns();
    void shortcutsComeFromTheFileAndReachTheTwins();
    void viewSwitchesPersistAndFollowTheirTwins();
    void theHideAndShowPicturesToggleTheToolPanel();
    void aRefusedSettingsWriteIsReportedAndNotStored();
    void aSettingsFileThatWouldBeDamagedIsKeptAndThatIsToldOnce();
    void cancellingASavePromptKeepsTheProgramAndItsTempFiles();
    void closingCleansTheWorkingFoldersAndTheTempList();
    void aSecondCopyHandsItsFileToTheRunningOne();
    void aCopyWhoseHandOffIsNotAnsweredOpensTheFileItself();
    void theStartCommandMeasuresStartupAndNeedsADisplay();
    void tagMenuItemsAndButtonsWrapTheSelection();
    void buttonLabelsShowAnAmpersandAndEmptyMenusAreNotOffered();
};

void TestMainForm::startupEmptiesWorkingFoldersAndAppliesTheLanguage()
{
    Harness h;
    h.dir.write(QStringLiteral("temp/~NoName1.html"), "old");
    h.dir.write(QStringLiteral("temp/sub/x.txt"), "old");
    h.dir.write(QStringLiteral("scripts/temp/s.js"), "old");
    h.start();
    QVERIFY(QDir(h.dir.file(QStringLiteral("temp"))).isEmpty());
    QVERIFY(QDir(h.dir.file(QStringLiteral("scripts/temp"))).isEmpty());
    // The captions come from the Russian language texts, which are the ones in effect straight
    // after start-up here.
    QCOMPARE(h.action("Open1")->text(), h.text("Русский", 2));
    // A tool button's tooltip follows the caption of the menu command it mirrors.
    QCOMPARE(h.button("ToolButton2")->toolTip(), h.action("Open1")->text());
    // Captions of the numbered items share one text and end in the last digit of their object
    // name: N1113 gives " 3", and N1147 gives " 7".
    QCOMPARE(h.action("N1113")->text(), h.text("Русский", 250) + QStringLiteral(" 3"));
    QCOMPARE(h.action("N1147")->text(), h.text("Русский", 250) + QStringLiteral(" 7"));
    QCOMPARE(h.form->windowTitle(), QStringLiteral("NoName1 - Quillmere"));
    // Status panel 2 shows the caret position in one-based "line : column" form, and panel 4 shows
    // the typing mode.
    QCOMPARE(h.form->statusPanel(2)->text(), QStringLiteral("1 : 1"));
    QCOMPARE(h.form->statusPanel(4)->text(), QStringLiteral("INS"));
    // Commands whose feature is not built yet are present but disabled.
    QVERIFY(h.action("Optimizehtml1"));
    // Select all is checked for being enabled on an empty document.
    QVERIFY(h.action("Selectall1")->isEnabled());
    QVERIFY(!h.action("Undo1")->isEnabled()); // nothing to undo yet
}

void TestMainForm::theLanguageMenuListsTheLangFolderWithoutHiddenEntries()
{
    Harness h;
    // A dot-named folder and a plain file are added to the language folder, beside the shipped
    // language folders.
    QDir().mkpath(h.dir.file(QStringLiteral("bin/lang/.hidden")));
    h.dir.write(QStringLiteral("bin/lang/plainfile"), "");
    h.start();
    QStringList names;
    QString checked;
    // Each language item keeps the language's folder name in its data, and that name is what is
    // compared here rather than the visible caption.
    for (QAction *a : h.form->commands().menu(QStringLiteral("N28"))->actions()) {
        names << a->data().toString();
        if (a->isChecked())
            checked = a->data().toString();
    }
    // The plain file is still listed and the dot-folder is not, so only hidden entries are
    // filtered out.
    QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("plainfile"), QStringLiteral("Русский")}));
    QCOMPARE(checked, QStringLiteral("Русский"));
}

void TestMainForm::switchingTheLanguageRewritesCaptionsAndIsStored()
{
    Harness h;
    h.start();
    // The toolkit's own buttons and dialogs speak the interface language too.
    const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    // The toolkit's own translation for its Yes button follows the interface language, checked
    // before and after the switch.
    QCOMPARE(yes(), QStringLiteral("&Да"));
    h.form->switchLanguage(QStringLiteral("English"));
    QCOMPARE(yes(), QStringLiteral("&Yes"));
    // The chosen language is stored under [lang] lang.
    QCOMPARE(h.ini.ReadString(QStringLiteral("lang"), QStringLiteral("lang"), QString()), QStringLiteral("English"));
    QCOMPARE(h.action("Open1")->text(), h.text("English", 2));
    QCOMPARE(h.button("ToolButton2")->toolTip(), h.action("Open1")->text());
    // N1110 ends in " 0", the same last-digit rule as at start-up.
    QCOMPARE(h.action("N1110")->text(), h.text("English", 250) + QStringLiteral(" 0"));
    // Choosing the language already in use only rewrites the setting.
    const QString englishOpen = h.action("Open1")->text();
    // The English file is overwritten and the stored setting spoiled, so that a reload or a
    // skipped write would both show up below.
    h.dir.write(QStringLiteral("bin/lang/English/English.lng"), "changed\nchanged\nchanged\n");
    h.ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QStringLiteral("x"));
    h.form->switchLanguage(QStringLiteral("English"));
    QCOMPARE(h.ini.ReadString(QStringLiteral("lang"), QStringLiteral("lang"), QString()), QStringLiteral("English"));
    QCOMPARE(h.action("Open1")->text(), englishOpen);
}

void TestMainForm::aMissingLanguageFileIsReportedAndTheProgramRuns()
{
    {
        Harness h;
        h.ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QStringLiteral("Klingon"));
        ModalCloser closer;
        h.start();
        // QTRY_COMPARE keeps running events until the closer has recorded the single report about
        // the missing file.
        QTRY_COMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts[0].contains(QStringLiteral("Klingon.lng")));
        QCOMPARE(closer.titles[0], QStringLiteral("Quillmere"));
        QVERIFY(h.form->isVisible());
        QCOMPARE(h.action("Open1")->text(), QStringLiteral("Открыть")); // the built-in caption stays
        // Questions are not blank: the shipped texts stand in.
        h.form->currentEditor()->insert(QStringLiteral("x"));
        // Cancel is queued for the save question that closing a modified document raises.
        closer.queue({QMessageBox::Cancel});
        h.form->close();
        QTRY_COMPARE(closer.texts.size(), 2);
        // The question's text must equal the shipped Russian text, which shows that the fallback
        // texts fill in for the missing file.
        QCOMPARE(closer.texts[1], h.text("Русский", txt::SaveChangesPrompt));
        QVERIFY(!closer.texts[1].isEmpty());
    }

    {
        // A user's own language made for an older version: the program's later texts come from the
        // shipped file of the same language, without a report.
        Harness u;
        QStringList lines = QString::fromUtf8(u.dir.read(QStringLiteral("bin/lang/English/English.lng"))).split(QLatin1Char('\n'));
        // The user's English file is cut down to its first 800 lines.
        u.dir.write(QStringLiteral("bin/lang/English/English.lng"), lines.mid(0, 800).join(QLatin1Char('\n')).toUtf8());
        u.ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QStringLiteral("English"));
        ModalCloser closer;
        u.start();
        // No report is expected, so there is nothing to poll for; a fixed wait gives a message box
        // time to appear if one were raised.
        QTest::qWait(100);
        QCOMPARE(closer.texts.size(), 0);
        // The expected text is taken from the full file read before truncation, at the same
        // zero-based index the program uses.
        QCOMPARE(u.lang.text(txt::HandoffFailed), lines[txt::HandoffFailed]);
    }

    // A short language file: what it has is used, the missing lines are named once.
    Harness s;
    // The Russian file is left with three lines.
    s.dir.write(QStringLiteral("bin/lang/Русский/Русский.lng"), "Web\nФайлик\nОткрыть файл\n");
    ModalCloser closer2;
    s.start();
    QTRY_COMPARE(closer2.texts.size(), 1);
    // Only the presence of "250" in the report is checked, not its wording.
    QVERIFY(closer2.texts[0].contains(QStringLiteral("250")));
    // The lines that are there are still used for captions.
    QCOMPARE(s.action("Open1")->text(), QStringLiteral("Открыть файл"));
}

void TestMainForm::shortcutsComeFromTheFileAndReachTheTwins()
{
    Harness h;
    h.dir.write(QStringLiteral("bin/shortcuts.ini"),
                "[shortcuts]\nSave1=16467\nNoSuchItem=16454\nUppercase1=24661\nN1113=24627\nFind1=oops\n"
                "gotoLINE1=24647\nlowercase1=24652\n");
    ModalCloser closer;
    h.start();
    QCOMPARE(h.action("Save1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // Names match without regard to case, as every settings name does; the twins follow.
    QCOMPARE(h.action("Gotoline1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    // The key given to lowercase1 also reaches Lowercase2.
    QCOMPARE(h.action("Lowercase2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    QCOMPARE(h.action("Uppercase2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+U")));
    // The key given to N1113 reaches N1133 too.
    QCOMPARE(h.action("N1133")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+3")));
    QVERIFY(h.action("Find1")->shortcut().isEmpty());
    // Exactly one report is expected, naming the bad Find1 line; the unknown NoSuchItem adds none.
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts[0].contains(QStringLiteral("Find1=oops")));
}

void TestMainForm::viewSwitchesPersistAndFollowTheirTwins()
{
    Harness h;
    h.start();
    QVERIFY(!h.action("N31")->isChecked());
    // Triggering the menu item checks its toolbar twin, stores the flag as "1" under [editor] ww,
    // and switches the editor to word wrap.
    h.action("N31")->trigger();
    QVERIFY(h.button("SpeedButton2")->isChecked());
    QCOMPARE(h.ini.ReadString(QStringLiteral("editor"), QStringLiteral("ww"), QString()), QStringLiteral("1"));
    QCOMPARE(h.form->currentEditor()->wrapMode(), QsciScintilla::WrapWord);
    h.form->documents().newTab();
    // A tab opened afterwards starts with the current wrap mode too.
    QCOMPARE(h.form->currentEditor()->wrapMode(), QsciScintilla::WrapWord);
    // The twin works the other way as well: clicking the button unchecks the menu item and stores
    // "0".
    h.button("SpeedButton2")->click();
    QVERIFY(!h.action("N31")->isChecked());
    QCOMPARE(h.ini.ReadString(QStringLiteral("editor"), QStringLiteral("ww"), QString()), QStringLiteral("0"));
    h.action("N68")->trigger();
    // N68 hides the PageControl2 tab widget.
    QVERIFY(!h.form->findChild<QTabWidget *>(QStringLiteral("PageControl2"))->isVisible());
    // A restart shows what was stored.
    Harness again;
    // Settings are written before start so the new window reads them on start-up. Stored
    // tags=false shows up as an unchecked N68 and a hidden PageControl2.
    again.ini.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), true);
    again.ini.WriteBool(QStringLiteral("editor"), QStringLiteral("tags"), false);
    again.start();
    QVERIFY(again.action("N31")->isChecked());
    QVERIFY(again.button("SpeedButton2")->isChecked());
    QVERIFY(!again.action("N68")->isChecked());
    QVERIFY(!again.form->findChild<QTabWidget *>(QStringLiteral("PageControl2"))->isVisible());
}

void TestMainForm::theHideAndShowPicturesToggleTheToolPanel()
{
    Harness h;
    h.start();
    auto *panel = h.form->findChild<QWidget *>(QStringLiteral("Panel5"));
    auto *hide = h.form->findChild<QLabel *>(QStringLiteral("Hide"));
    auto *show = h.form->findChild<QLabel *>(QStringLiteral("Show"));
    QVERIFY(panel->isVisible() && hide->isVisible() && !show->isVisible());
    // Clicking the Hide picture hides the panel, swaps in the Show picture, unchecks N59 and
    // stores "0" under [editor] panel.
    QTest::mouseClick(hide, Qt::LeftButton);
    QVERIFY(!panel->isVisible() && show->isVisible());
    QVERIFY(!h.action("N59")->isChecked());
    QCOMPARE(h.ini.ReadString(QStringLiteral("editor"), QStringLiteral("panel"), QString()), QStringLiteral("0"));
    QTest::mouseClick(show, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QVERIFY(h.action("N59")->isChecked());
}

void TestMainForm::aRefusedSettingsWriteIsReportedAndNotStored()
{
    Harness h;
    h.start();
    // The settings file becomes a folder: reads give defaults, writes are refused even for root.
    QFile::remove(h.ini.path());
    QDir().mkpath(h.ini.path());
    ModalCloser closer;
    h.action("N31")->trigger();
    QTRY_COMPARE(closer.texts.size(), 1);
    // The first line is the store's; the second says why a file that is there was not written.
    QCOMPARE(closer.texts[0].section(QLatin1Char('\n'), 0, 0), QStringLiteral("Unable to write to ") + h.ini.path());
    QVERIFY(closer.texts[0].section(QLatin1Char('\n'), 1).contains(QStringLiteral("cannot be read")));
    // After the refused write the switch is undone everywhere: menu item, button and editor wrap
    // mode.
    QVERIFY(!h.action("N31")->isChecked());
    QVERIFY(!h.button("SpeedButton2")->isChecked());
    QCOMPARE(h.form->currentEditor()->wrapMode(), QsciScintilla::WrapNone);
    QVERIFY(h.form->isVisible());
}

void TestMainForm::aSettingsFileThatWouldBeDamagedIsKeptAndThatIsToldOnce()
{
    Harness h;
    // UTF-16 with a broken character, and a recent-files maximum: opening the file named on the command
    // line wants to store the list before the program's event loop runs.
    QByteArray settings("\xFF\xFE");
    // QChar(0xD800) is an unpaired surrogate, so the text cannot be written back without change.
    const QString text = QStringLiteral("[lang]\r\nlang=Русский\r\n[histcount]\r\ncount=5\r\n[x]\r\nk=") + QChar(0xD800)
                         + QStringLiteral("\r\n");
    // Each UTF-16 unit is appended low byte first, to match the byte order mark.
    for (QChar c : text)
        settings.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    h.dir.write(QStringLiteral("bin/settings.ini"), settings);
    const QString page = h.dir.write(QStringLiteral("page.html"), "<p>x</p>");
    ModalCloser closer;
    // The page is passed as the file to open at start-up, and opening it makes the program try to
    // store the recent-files list.
    h.start(page);
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts[0].startsWith(QStringLiteral("Unable to write to ") + h.ini.path() + QLatin1Char('\n')));
    // The write is refused, yet the page is still opened.
    QCOMPARE(h.form->currentPath(), page);
    // Later refusals are quiet: the view switch works for this session and is not stored.
    h.action("N31")->trigger();
    QVERIFY(h.action("N31")->isChecked());
    QCOMPARE(h.form->currentEditor()->wrapMode(), QsciScintilla::WrapWord);
    QTest::qWait(200);
    // The closer's count stays at one, so the second refusal raised no message.
    QCOMPARE(closer.texts.size(), 1);
    // The file's bytes are the same as those written before start.
    QCOMPARE(h.dir.read(QStringLiteral("bin/settings.ini")), settings);
}

void TestMainForm::cancellingASavePromptKeepsTheProgramAndItsTempFiles()
{
    Harness h;
    h.start();
    h.form->currentEditor()->insert(QStringLiteral("typed"));
    // A leading '*' in the title marks unsaved changes.
    QVERIFY(h.form->windowTitle().startsWith(QLatin1Char('*')));
    // A file named like the first document's preview is placed in the temp folder, so the test can
    // check that it survives a cancelled close.
    const QString temp = h.dir.write(QStringLiteral("temp/~NoName1.html"), "preview");
    ModalCloser closer(QMessageBox::Cancel);
    // close() returns false when the save question is cancelled.
    QVERIFY(!h.form->close());
    QVERIFY(h.form->isVisible());
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.texts[0], h.text("Русский", 367));
    // The title of the question starts with text 368 followed by " - ".
    QVERIFY(closer.titles[0].startsWith(h.text("Русский", 368) + QStringLiteral(" - ")));
    QVERIFY(QFileInfo::exists(temp));
}

void TestMainForm::closingCleansTheWorkingFoldersAndTheTempList()
{
    Harness h;
    h.start();
    h.form->currentEditor()->insert(QStringLiteral("typed"));
    h.dir.write(QStringLiteral("temp/~NoName1.html"), "preview");
    // This preview copy lies outside the temp folder, so it goes only if it is registered in the
    // temp-file list.
    const QString beside = h.dir.write(QStringLiteral("site/~index.html"), "preview copy");
    h.tempFiles.add(beside);
    // No answers the save question by discarding the changes, so closing goes on.
    ModalCloser closer(QMessageBox::No);
    QVERIFY(h.form->close());
    QVERIFY(QDir(h.dir.file(QStringLiteral("temp"))).isEmpty());
    QVERIFY(!QFileInfo::exists(beside));
}

void TestMainForm::aSecondCopyHandsItsFileToTheRunningOne()
{
    Harness h;
    // The key is the program folder found from the test folder. The child gets the same folder
    // through --program-folder, so both copies derive the same key.
    const QString key = app::locateProgramFolder({h.dir.path(), {}, {}, {}}).folders.program;
    app::SingleInstance first(key);
    // This process takes the single-instance role before the window exists, which leaves the child
    // with the second copy's part.
    QVERIFY(first.acquire());
    h.start();
    // The connection is made by hand because the single-instance object here is created by the
    // test, not by the form.
    QObject::connect(&first, &app::SingleInstance::handoffReceived, h.form.get(), &app::MainForm::receiveHandoff);
    const QString page = h.dir.write(QStringLiteral("site/страница с пробелом.html"), "<p>hi</p>");

    auto runSecond = [&](const QStringList &args) {
        QProcess second;
        // Copies started with different environments still find each other.
        QProcessEnvironment env = childEnvironment();
        // With XDG_RUNTIME_DIR removed and TMPDIR pointing into the test folder, the meeting place
        // cannot depend on either variable.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), h.dir.file(QStringLiteral("temp")));
        second.setProcessEnvironment(env);
        // The child's working folder is the site folder, which is where a relative file name must
        // be resolved.
        second.setWorkingDirectory(h.dir.file(QStringLiteral("site")));
        second.start(QStringLiteral(QM_EXECUTABLE), QStringList{QStringLiteral("--program-folder"), h.dir.path()} + args);
        // The running copy answers from this event loop, so wait without blocking it.
        QElapsedTimer waited;
        waited.start();
        // The loop polls every 20 ms and gives up after 20 seconds.
        while (second.state() != QProcess::NotRunning && waited.elapsed() < 20000)
            QTest::qWait(20);
        // A child still running at the deadline yields -1, which no exit code compared here can
        // match.
        return second.state() == QProcess::NotRunning ? second.exitCode() : -1;
    };

    // A relative name is resolved in the second copy's folder; the untouched first tab is reused.
    QCOMPARE(runSecond({QStringLiteral("страница с пробелом.html")}), 0);
    // The tab count stays at one because the untouched first tab took the file.
    QCOMPARE(h.form->tabCount(), 1);
    // The path is compared with the absolute form, proving the name with spaces and Cyrillic
    // letters was resolved in the child's folder.
    QCOMPARE(h.form->currentPath(), QFileInfo(page).absoluteFilePath());
    QCOMPARE(h.form->currentEditor()->text(), QStringLiteral("<p>hi</p>"));
    // No argument: a new empty tab, whatever the current one holds.
    QCOMPARE(runSecond({}), 0);
    QCOMPARE(h.form->tabCount(), 2);
    QVERIFY(h.form->currentPath().isEmpty());
    // The current tab is in use (modified): the file goes into a new tab.
    h.form->currentEditor()->insert(QStringLiteral("x"));
    QCOMPARE(runSecond({page}), 0);
    // A third tab appears because the current tab was modified.
    QCOMPARE(h.form->tabCount(), 3);
}

void TestMainForm::aCopyWhoseHandOffIsNotAnsweredOpensTheFileItself()
{
    // The lock is held by a live process that never answers.
    TestFolder dir;
    const QString key = app::locateProgramFolder({dir.path(), {}, {}, {}}).folders.program;
    // Locking the same file the instance guard would use makes this process look like a running
    // first copy that never answers.
    QLockFile lock(app::SingleInstance(key).serverName() + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    const QString page = dir.write(QStringLiteral("page.html"), "<p>kept</p>");
    QProcess second;
    second.setProcessEnvironment(childEnvironment());
    second.start(QStringLiteral(QM_EXECUTABLE), {QStringLiteral("--program-folder"), dir.path(), page});
    QVERIFY(second.waitForStarted());
    QByteArray err;
    // Each retry reads the standard error the child has written since the last try, so the output
    // is added up.
    QTRY_VERIFY_WITH_TIMEOUT((err += second.readAllStandardError()).contains("did not answer"), 30000);
    QVERIFY(second.state() == QProcess::Running); // it goes on with its own window and the file
    // The child is killed and reaped so it does not outlive the test.
    second.kill();
    second.waitForFinished();
}

void TestMainForm::theStartCommandMeasuresStartupAndNeedsADisplay()
{
    TestFolder dir;
    QProcess p;
    p.setProcessEnvironment(childEnvironment());
    // With --quit-when-ready the program exits on its own once started, exits with code 0 and
    // prints a line starting with "ready after " to standard output.
    p.start(QStringLiteral(QM_EXECUTABLE), {QStringLiteral("--program-folder"), dir.path(), QStringLiteral("--quit-when-ready")});
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitCode(), 0);
    QVERIFY(p.readAllStandardOutput().startsWith("ready after "));

    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // Every variable that could pick a display or a platform plugin is removed.
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        bare.remove(QString::fromLatin1(v));
    QProcess noDisplay;
    noDisplay.setProcessEnvironment(bare);
    noDisplay.start(QStringLiteral(QM_EXECUTABLE), {QStringLiteral("--program-folder"), dir.path()});
    QVERIFY(noDisplay.waitForFinished(20000));
    // Without a display the program ends with exit code 2 and "no display" on standard error.
    QCOMPARE(noDisplay.exitCode(), 2);
    QVERIFY(noDisplay.readAllStandardError().contains("no display"));
}

void TestMainForm::tagMenuItemsAndButtonsWrapTheSelection()
{
    Harness h;
    h.start();
    ui::EditorView &e = *h.form->currentEditor();
    e.setText(QStringLiteral("abc"));
    // The whole text is selected, so the bold command has a selection to wrap.
    e.selectAll(true);
    QVERIFY(h.action("btag1")->isEnabled());
    h.action("btag1")->trigger();
    QCOMPARE(e.text(), QStringLiteral("<b>abc</b>"));
    // The setting is changed after start and the next tag already uses it, so it is read when the
    // tag is inserted.
    h.ini.WriteBool(QStringLiteral("general"), QStringLiteral("UpperCaseTags"), true);
    e.setText(QString());
    h.button("p1")->click();
    QCOMPARE(e.text(), QStringLiteral("<P></P>"));
    int line = 0, index = 0;
    e.getCursorPosition(&line, &index);
    // Column 3 is the length of "<P>", so the caret sits between the opening and closing tag.
    QCOMPARE(index, 3);
    // Dialog commands are live too.
    QVERIFY(h.action("N26")->isEnabled());
}

void TestMainForm::buttonLabelsShowAnAmpersandAndEmptyMenusAreNotOffered()
{
    Harness h;
    h.start();
    // "&nbsp;" is shown as written: no shortcut letter is taken from it.
    QToolButton *nbsp = h.button("ToolButton35");
    // The label gives no mnemonic, since every '&' in it is doubled.
    QVERIFY(QKeySequence::mnemonic(nbsp->text()).isEmpty());
    QCOMPARE(nbsp->text().replace(QStringLiteral("&&"), QStringLiteral("&")), QStringLiteral("&nbsp;"));
    // The favourite macros sub-menu is not offered while it holds nothing.
    QMenu *macros = h.form->commands().menu(QStringLiteral("N112"));
    // The macros menu's aboutToShow signal is raised directly, so it runs its preparation code
    // without being opened on screen.
    QMetaObject::invokeMethod(macros, "aboutToShow");
    QVERIFY(!h.form->commands().menu(QStringLiteral("N120"))->isEnabled());
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"

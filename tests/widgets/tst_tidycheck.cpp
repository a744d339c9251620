// The HTML check as the user meets it: the options dialog's controls and resets, a run that opens the
// cleaned text in a new tab and fills the log, the jump from a message, the log's menu, its close
// link, the divider rule, the height the log opens at and its level column; a Tidy that panics, a long run cancelled from its progress window, a
// missing helper program.
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "check/widgets/checkcontroller.h"
#include "check/widgets/tidyform.h"
#include "check/widgets/tidylogpanel.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace qm;
using qm::test::ModalCloser;
using qm::test::TestFolder;

namespace {

// Lets the test move the divider as a drag does.
class DragSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;
    using QSplitter::moveSplitter;
};

const QByteArray kPage = "<html>\n<head><title>Страница</title></head>\n<body>\n<p>Первый\n"
                         "<foo>x</foo>\n<p>Второй <b>жирный\n</body>\n</html>\n";

// One window as the user sees it: a vertical splitter with the document tabs on top and the
// check's log panel below, the Russian language loaded and the settings kept in a throw-away test
// folder.
struct Harness {
    // Declared first so it is built first: the settings file and every language file come from its
    // folders.
    TestFolder dir;
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    app::TempFileList tempFiles;
    // Declared after the objects the widgets point to, so it is destroyed first; it takes the
    // splitter and its children with it while ini, lang and tempFiles still exist.
    QWidget window;
    DragSplitter *split = nullptr;
    documents::DocumentTabs *tabs = nullptr;
    check::CheckController *check = nullptr;

    // The construction order matters. The language is written before anything reads it. Both panes
    // are in the splitter before attachSplitter. A first empty tab exists, so tests have a current
    // editor without opening a file. Captions are applied last, once the window is shown.
    Harness()
    {
        // Written before the table is loaded and the widgets are built, so everything created
        // below reads Russian as the current language.
        ini.write(app::keys::Language, QStringLiteral("Русский"));
        lang.load(dir.folders().languageFile(QStringLiteral("Русский")), 1251);
        auto *layout = new QVBoxLayout(&window);
        split = new DragSplitter(Qt::Vertical);
        layout->addWidget(split);
        tabs = new documents::DocumentTabs({dir.folders(), &ini, &lang, &tempFiles});
        split->addWidget(tabs);
        check = new check::CheckController(&window, tabs, &ini, &lang, dir.folders(), &tempFiles);
        split->addWidget(check->logPanel());
        // Called only once the splitter holds both the tabs and the log panel.
        check->attachSplitter(split);
        tabs->newTab(true);
        tabs->tabSwitch();
        window.resize(800, 600);
        window.show();
        check->applyLanguage();
    }
    check::TidyForm &form() const { return *check->form(); }
    // Looks a dialog control up by its object name. It returns null when no child of that type
    // carries the name, and the tests dereference the result directly.
    template <typename T> T *control(const char *name) const
    {
        return form().findChild<T *>(QString::fromLatin1(name));
    }
    QTreeWidget &list() const { return *check->log()->list(); }
    // Writes kPage to site/page.html in the test folder on every call and returns the full path
    // for openByPath.
    QString savedPage() const { return dir.write(QStringLiteral("site/page.html"), kPage); }
};

} // namespace

class TestTidyCheck : public QObject {
    Q_OBJECT
private slots:
    void aRunOpensTheCleanedTextAndFillsTheLog();
    void aDoubleClickJumpsToTheMessage();
    void aCleanDocumentKeepsThePreviousRows();
    void aNumberFieldThatIsNoNumberStopsTheRun();
    void theDialogResetsSomeControlsWhenShownAndKeepsTheRest();
    void captionsFollowTheLanguage();
    void theOptionTabsShowEveryCaptionWhole();
    void theLogMenuCopiesAndSaves();
    void closeLogHidesThePanel();
    void theDividerRefusesHeightsOutsideTheRange();
    void theLogOpensAtAnAllowedHeightAndShowsItsLevelWordsWhole();
    void anUnfitLineOfTidyTxtIsReportedOnceAndNotUsed();
    void aPanicOfTidyCostsNoDocument();
    void aLongCheckShowsProgressAndCanBeCancelled();
    void aMissingHelperIsReported();
};

// A first run on a saved, modified page. One box says the document has errors. The cleaned text
// opens as a second "tidy_" tab of web type while the checked tab stays in front. The log is shown
// once, with an error row located in kPage.
void TestTidyCheck::aRunOpensTheCleanedTextAndFillsTheLog()
{
    Harness h;
    QVERIFY(h.tabs->openByPath(h.savedPage()));
    // Makes the document modified; the one temporary file recorded afterwards is "~page.html"
    // beside the saved page.
    h.tabs->currentEditor()->insert(QStringLiteral(" ")); // the tab shows "*page.html"
    QSignalSpy shown(h.check, &check::CheckController::logShown);
    // Upper-case tags, which is why the cleaned text is searched for <TITLE> and <P>.
    h.control<QCheckBox>("CheckBox15")->setChecked(true); // tags in upper case
    // Records the text and title of each modal box shown while it lives, and closes the box, so
    // start() does not wait on the user.
    ModalCloser closer;
    QVERIFY(h.check->start());

    QCOMPARE(closer.texts, QStringList{h.lang.text(txt::TidyDocumentHasErrors)});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("Quillmere")});
    // Two tabs, but index 0 is still current: the result opens behind the checked document.
    QCOMPARE(h.tabs->count(), 2);
    QCOMPARE(h.tabs->currentIndex(), 0);
    QCOMPARE(h.tabs->baseCaption(1), QStringLiteral("tidy_page.html"));
    QCOMPARE(h.tabs->vars().at(1).type, QStringLiteral("web"));
    const QByteArray cleaned = h.tabs->editorAt(1)->documentBytes();
    QVERIFY2(cleaned.contains("<TITLE>Страница</TITLE>"), cleaned.constData());
    QVERIFY(cleaned.contains("<P>Второй <B>жирный</B></P>"));
    QCOMPARE(h.tempFiles.paths(), QStringList{h.dir.file(QStringLiteral("site/~page.html"))});

    QCOMPARE(shown.size(), 1);
    QVERIFY(h.check->logPanel()->isVisible());
    QVERIFY(h.list().topLevelItemCount() >= 3);
    const QTreeWidgetItem *error = nullptr;
    // Keeps the last row whose level word is the error word; only one such row is expected from
    // kPage.
    for (int i = 0; i < h.list().topLevelItemCount(); ++i)
        if (h.list().topLevelItem(i)->text(0) == h.lang.text(txt::TidyError))
            error = h.list().topLevelItem(i);
    QVERIFY(error);
    QCOMPARE(error->text(1), QStringLiteral("5"));
    QCOMPARE(error->text(2), QStringLiteral("1"));
    QCOMPARE(error->text(3), QStringLiteral("<foo> не распознан!"));
    QVERIFY(!error->icon(0).isNull());
    // The warning word comes from the same language table as the error word, so the test holds for
    // whichever words the table gives.
    QCOMPARE(h.list().topLevelItem(0)->text(0), h.lang.text(txt::TidyWarning));
}

// Double-clicking a log row moves the caret of the checked document to that row's place. A row
// without a place leaves the caret at the start. A jump past the text's end stays inside it.
void TestTidyCheck::aDoubleClickJumpsToTheMessage()
{
    Harness h;
    QVERIFY(h.tabs->openByPath(h.savedPage()));
    {
        ModalCloser closer;
        QVERIFY(h.check->start());
    }
    QTreeWidget &list = h.list();
    int discarded = -1;
    int info = -1;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        if (list.topLevelItem(i)->text(3) == QStringLiteral("отброшен неожиданный </foo>"))
            discarded = i;
        // Line "0" marks a row that carries no position.
        if (list.topLevelItem(i)->text(1) == QStringLiteral("0"))
            info = i;
    }
    QVERIFY(discarded >= 0 && info >= 0);
    // The log opens low: the row may have to be scrolled to first.
    list.scrollToItem(list.topLevelItem(discarded));
    // Read after scrolling, so the rectangle lies inside the viewport and the clicks land on the
    // row.
    const QRect r = list.visualItemRect(list.topLevelItem(discarded));
    // A single click comes first, as it does before a user's double click, so the row is current
    // when the double click arrives.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, r.center());
    int line = -1;
    int index = -1;
    h.tabs->currentEditor()->getCursorPosition(&line, &index);
    QCOMPARE(h.tabs->currentIndex(), 0);
    QCOMPARE(line, 4); // "line 5 column 7": <foo>x</foo> is the fifth line
    QCOMPARE(index, 6);

    list.scrollToItem(list.topLevelItem(info));
    const QRect infoRect = list.visualItemRect(list.topLevelItem(info));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, infoRect.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, infoRect.center());
    h.tabs->currentEditor()->getCursorPosition(&line, &index);
    QCOMPARE(line, 0);
    QCOMPARE(index, 0);

    h.check->jumpTo(500, 500); // past the end: the editor keeps the caret inside its text
    h.tabs->currentEditor()->getCursorPosition(&line, &index);
    QCOMPARE(line, h.tabs->currentEditor()->lines() - 1);
}

// A second document that Tidy finds nothing wrong in raises no box and leaves the earlier rows
// untouched. Its cleaned text still opens as a new tab named after the unsaved document.
void TestTidyCheck::aCleanDocumentKeepsThePreviousRows()
{
    Harness h;
    QVERIFY(h.tabs->openByPath(h.savedPage()));
    {
        ModalCloser closer;
        QVERIFY(h.check->start());
    }
    // The row count after the first run, compared again once the clean run is over.
    const int rows = h.list().topLevelItemCount();
    h.tabs->newTab();
    h.tabs->currentEditor()->setText(QStringLiteral(
        "<!DOCTYPE html>\n<html>\n<head>\n<title>t</title>\n</head>\n<body>\n<p>ok</p>\n</body>\n</html>\n"));
    // Gives the unsaved tab an HTML type from a made-up name, without saving it anywhere.
    h.tabs->setFileTypeByName(QStringLiteral("x.htm"));
    const int checked = h.tabs->currentIndex();
    ModalCloser closer;
    QVERIFY(h.check->start());
    QVERIFY(closer.texts.isEmpty());
    QCOMPARE(h.list().topLevelItemCount(), rows);
    QCOMPARE(h.tabs->currentIndex(), checked);
    QCOMPARE(h.tabs->baseCaption(h.tabs->count() - 1), QStringLiteral("tidy_NoName1"));
    QVERIFY(h.tempFiles.paths().size() == 1); // an unsaved document is checked from the temporary folder
    QVERIFY(QFile::exists(h.dir.folders().temp() + QStringLiteral("~temp~.htm")));
}

// A number field holding words stops the run before anything starts: one box quotes the bad text,
// and no tab or row is added.
void TestTidyCheck::aNumberFieldThatIsNoNumberStopsTheRun()
{
    Harness h;
    h.tabs->currentEditor()->setText(QStringLiteral("<p>x</p>"));
    h.control<QLineEdit>("Edit3")->setText(QStringLiteral("шестьдесят"));
    ModalCloser closer;
    QVERIFY(!h.check->start());
    QCOMPARE(closer.texts, QStringList{prefs::formatMessage(h.lang.text(txt::NotAnInteger), QStringLiteral("шестьдесят"))});
    QCOMPARE(h.tabs->count(), 1);
    QCOMPARE(h.list().topLevelItemCount(), 0);
}

// Showing the dialog puts the repeated-attribute box back to index 1, the encoding box to index 0
// and the option pages to the first page. The clean-up check box and the output box keep what was
// set before.
void TestTidyCheck::theDialogResetsSomeControlsWhenShownAndKeepsTheRest()
{
    Harness h;
    auto *repeated = h.control<QComboBox>("ComboBox1");
    auto *encoding = h.control<QComboBox>("ComboBox3");
    auto *pages = h.control<QTabWidget>("PageControl1");
    QCOMPARE(pages->count(), 6);
    repeated->setCurrentIndex(0);
    encoding->setCurrentIndex(4);
    pages->setCurrentIndex(3);
    h.control<QCheckBox>("CheckBox1")->setChecked(true);
    h.control<QComboBox>("ComboBox2")->setCurrentIndex(2);

    h.form().show();
    QCOMPARE(repeated->currentIndex(), 1);
    QCOMPARE(encoding->currentIndex(), 0);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(h.control<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(h.control<QComboBox>("ComboBox2")->currentIndex(), 2);

    auto *alt = h.control<QLineEdit>("Edit1");
    // The alt-text field is off until CheckBox6 turns it on.
    QVERIFY(!alt->isEnabled());
    h.control<QCheckBox>("CheckBox6")->setChecked(true);
    QVERIFY(alt->isEnabled());
    auto *spaces = h.control<QLineEdit>("Edit2");
    h.control<QCheckBox>("CheckBox34")->setChecked(true);
    // The indent field sits on page 4, which is brought to the front before it takes focus and
    // keys.
    pages->setCurrentIndex(4);
    spaces->setFocus();
    // Only digits get through: "4a-2" leaves "42".
    QTest::keyClicks(spaces, QStringLiteral("4a-2"));
    QCOMPARE(spaces->text(), QStringLiteral("42"));
    alt->setText(QStringLiteral("фото"));

    // The values read back after the reset: outputAs 2 from ComboBox2's index 2, encoding "raw"
    // from ComboBox3's reset index 0, and repeatedAttributes 1 from ComboBox1's reset index.
    const check::TidyFormValues v = h.form().values();
    QVERIFY(v.clean && v.altTextOn && v.indent);
    QCOMPARE(v.altText, QStringLiteral("фото"));
    QCOMPARE(v.indentSpaces, QStringLiteral("42"));
    QCOMPARE(v.outputAs, 2);
    QCOMPARE(v.outputEncoding, QStringLiteral("raw"));
    QCOMPARE(v.repeatedAttributes, 1);
    h.form().hide();
}

// Captions come from the current language table. Swapping the table and the language setting, then
// calling applyLanguage, relabels the dialog and the close link. Later runs also report messages
// in the new language.
void TestTidyCheck::captionsFollowTheLanguage()
{
    Harness h;
    QCOMPARE(h.form().windowTitle(), h.lang.text(71));
    QCOMPARE(h.control<QCheckBox>("CheckBox21")->text(), h.lang.text(501));
    QCOMPARE(h.control<QComboBox>("ComboBox1")->itemText(0), h.lang.text(517));
    QCOMPARE(h.check->log()->closeLink()->text(), h.lang.text(txt::CloseLog));

    prefs::LanguageTable english;
    QVERIFY(english.load(h.dir.folders().languageFile(QStringLiteral("English")), 1252));
    // Both the table and the language setting are switched before applyLanguage, which relabels
    // the widgets from them.
    h.lang = english;
    h.ini.write(app::keys::Language, QStringLiteral("English"));
    h.check->applyLanguage();
    QCOMPARE(h.form().windowTitle(), QStringLiteral("HTML Tidy"));
    QCOMPARE(h.control<QCheckBox>("CheckBox1")->text(), QStringLiteral("Clean up redundant code"));
    QCOMPARE(h.control<QComboBox>("ComboBox1")->itemText(1), QStringLiteral("keep last"));
    QCOMPARE(h.control<QWidget>("BitBtn1")->property("text").toString(), QStringLiteral("Start"));
    QCOMPARE(h.check->log()->closeLink()->text(), QStringLiteral("Close log"));

    // The English messages come from English/tidy.txt from now on.
    h.tabs->currentEditor()->setText(QStringLiteral("<title>t</title><foo>x</foo>"));
    ModalCloser closer;
    QVERIFY(h.check->start());
    QStringList texts;
    for (int i = 0; i < h.list().topLevelItemCount(); ++i)
        texts << h.list().topLevelItem(i)->text(3);
    QVERIFY2(texts.contains(QStringLiteral("<foo> is not recognized!")), qPrintable(texts.join('|')));
}

// In both languages the tab bar elides nothing. Each tab fits inside the bar and is wider than its
// caption's text.
void TestTidyCheck::theOptionTabsShowEveryCaptionWhole()
{
    Harness h;
    prefs::LanguageTable english;
    QVERIFY(english.load(h.dir.folders().languageFile(QStringLiteral("English")), 1252));
    QTabBar *bar = h.control<QTabWidget>("PageControl1")->tabBar();
    for (const prefs::LanguageTable *lang : {&h.lang, &english}) {
        h.form().applyLanguage(*lang);
        h.form().show();
        // Lets the shown dialog lay out its tab bar before the rectangles are measured.
        QCoreApplication::processEvents();
        QCOMPARE(bar->elideMode(), Qt::ElideNone);
        const QFontMetrics metrics(bar->font());
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
            QVERIFY(tab.width() > metrics.horizontalAdvance(bar->tabText(i)));
        }
        h.form().hide();
    }
}

// The log's menu: N63 copies the current row, N81 copies all rows, and N84 saves all rows. Each is
// enabled only when there is something to act on.
void TestTidyCheck::theLogMenuCopiesAndSaves()
{
    Harness h;
    check::TidyLogPanel &log = *h.check->log();
    QMenu &menu = *log.popupMenu();
    const auto item = [&](const char *name) { return menu.findChild<QAction *>(QString::fromLatin1(name)); };
    log.updateMenu();
    // With an empty log, all three items are off.
    QVERIFY(!item("N63")->isEnabled() && !item("N81")->isEnabled() && !item("N84")->isEnabled());

    log.setRows({{check::LogKind::Warning, 12, 5, QStringLiteral("missing </p>")},
                 {check::LogKind::Error, 3, 1, QStringLiteral("<foo> is not recognized!")},
                 {check::LogKind::Info, 0, 0, QStringLiteral("Document content looks like HTML5")}},
                h.lang);
    log.updateMenu();
    // Rows exist but none is current, so only copying the current row stays off.
    QVERIFY(!item("N63")->isEnabled() && item("N81")->isEnabled() && item("N84")->isEnabled());
    log.list()->setCurrentItem(log.list()->topLevelItem(0));
    log.updateMenu();
    QVERIFY(item("N63")->isEnabled());

    item("N63")->trigger();
    // One row is copied as "line:column - text", with no line break.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12:5 - missing </p>"));
    item("N81")->trigger();
    // All rows are joined with CRLF and no break after the last; in each row, a tab comes before
    // the dash.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("12:5\t- missing </p>\r\n3:1\t- <foo> is not recognized!\r\n0:0\t- Document content looks like HTML5"));

    const QString target = h.dir.file(QStringLiteral("messages"));
    int asked = 0;
    // Stands in for the file dialog. It counts each call and answers the save request with a name
    // that has no extension.
    h.check->setFileChooser([&](QWidget *, const ui::FileRequest &r) {
        ++asked;
        return r.mode == ui::FileRequest::Mode::Save ? QStringList{target} : QStringList{};
    });
    item("N84")->trigger();
    QCOMPARE(asked, 1);
    // The saved file gets ".txt" added to the chosen name, and unlike the clipboard, a CRLF after
    // its last row.
    QCOMPARE(h.dir.read(QStringLiteral("messages.txt")),
             QByteArray("12:5\t- missing </p>\r\n3:1\t- <foo> is not recognized!\r\n0:0\t- Document content looks like HTML5\r\n"));
    h.check->setFileChooser([](QWidget *, const ui::FileRequest &) { return QStringList{}; });
    item("N84")->trigger(); // cancelled: nothing happens
}

// The close link is laid out near the panel's top right. Clicking it hides the panel and emits
// logClosed once.
void TestTidyCheck::closeLogHidesThePanel()
{
    Harness h;
    h.check->setLogVisible(true);
    QSignalSpy closed(h.check, &check::CheckController::logClosed);
    QLabel *link = h.check->log()->closeLink();
    QCOMPARE(link->objectName(), QStringLiteral("Label2"));
    // Right edge = panel width - 6; a panel 780 wide gives 774.
    QCOMPARE(link->geometry().right(), h.check->logPanel()->width() - 100 + 94);
    QCOMPARE(link->y(), 2);
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(!h.check->logPanel()->isVisible());
    QCOMPARE(closed.size(), 1);
}

// Dragging the divider is accepted only for log heights strictly inside the allowed range. A
// refused drag leaves the divider where it was.
void TestTidyCheck::theDividerRefusesHeightsOutsideTheRange()
{
    Harness h;
    h.check->setLogVisible(true);
    const int total = h.split->sizes()[0] + h.split->sizes()[1];
    // The log is set to 100 high, and the splitter is attached again before the drags start.
    h.split->setSizes({total - 100, 100});
    h.check->attachSplitter(h.split);
    const auto logHeight = [&] { return h.split->sizes()[1]; };
    QCOMPARE(logHeight(), 100);

    // moveSplitter takes the divider's distance from the top, so total - 140 asks for a log 140
    // high.
    h.split->moveSplitter(total - 140, 1);
    QCOMPARE(logHeight(), 100); // 140: refused, the divider stays
    h.split->moveSplitter(total - 80, 1);
    QCOMPARE(logHeight(), 80);
    h.split->moveSplitter(total - 50, 1);
    QCOMPARE(logHeight(), 80); // 50 is not strictly inside
    // 129 lies inside the range and is taken, while 140 was not.
    h.split->moveSplitter(total - 129, 1);
    QCOMPARE(logHeight(), 129);
}

// The log first opens 100 high, whether it is shown with a hidden window or in a window already
// laid out. After a drag it reopens at the dragged height, and it keeps that height when the
// window grows.
void TestTidyCheck::theLogOpensAtAnAllowedHeightAndShowsItsLevelWordsWhole()
{
    Harness h;
    const auto logHeight = [&] { return h.split->sizes()[1]; };
    // Shown with the window (as at start-up) and on its own in a window already laid out.
    h.window.hide();
    h.check->setLogVisible(true);
    h.window.show();
    QCoreApplication::processEvents();
    // The window was hidden when the log was made visible, so this height is set only once the
    // window shows.
    QCOMPARE(logHeight(), 100);
    h.check->setLogVisible(false);
    QCoreApplication::processEvents();
    h.check->setLogVisible(true);
    QCoreApplication::processEvents();
    QCOMPARE(logHeight(), 100);

    // Dragged to another allowed height, it opens there the next time.
    const int total = h.split->sizes()[0] + h.split->sizes()[1];
    // 80 is an allowed height, so it becomes the height the log reopens at.
    h.split->moveSplitter(total - 80, 1);
    QCOMPARE(logHeight(), 80);
    h.check->setLogVisible(false);
    QCoreApplication::processEvents();
    h.check->setLogVisible(true);
    QCoreApplication::processEvents();
    QCOMPARE(logHeight(), 80);
    // A taller window gives the documents the room.
    h.window.resize(800, 700);
    QCoreApplication::processEvents();
    QCOMPARE(logHeight(), 80);

    // The level column holds the longest level word beside its icon, before and after a run.
    QTreeWidget &list = h.list();
    // Column 0 must fit the small icon, the widest level word and 4 pixels more; "Info" is
    // compared in English as it stands.
    const QFontMetrics metrics(list.font());
    const int icon = list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list);
    const QStringList words{h.lang.text(txt::TidyWarning), h.lang.text(txt::TidyError), QStringLiteral("Info")};
    const auto wholeWords = [&] {
        for (const QString &word : words)
            if (list.columnWidth(0) < icon + metrics.horizontalAdvance(word) + 4)
                return false;
        return true;
    };
    QVERIFY2(wholeWords(), qPrintable(QString::number(list.columnWidth(0))));
    h.check->log()->setRows({{check::LogKind::Warning, 1, 1, QStringLiteral("нет <!DOCTYPE>")}}, h.lang);
    QVERIFY(wholeWords());
}

// A broken line in the Russian tidy.txt is reported in one box, naming the file and the line's
// number. That message then falls back to English, while the file's other lines are still used.
void TestTidyCheck::anUnfitLineOfTidyTxtIsReportedOnceAndNotUsed()
{
    Harness h;
    const QString path = h.dir.folders().language(QStringLiteral("Русский")) + QStringLiteral("tidy.txt");
    QStringList lines = QString::fromUtf8(h.dir.read(QStringLiteral("bin/lang/Русский/tidy.txt"))).split('\n');
    // Index 82 is the file's 83rd line, the number the box is expected to quote.
    lines[82] = QStringLiteral("%d не распознан!");
    h.dir.write(QStringLiteral("bin/lang/Русский/tidy.txt"), lines.join('\n').toUtf8());
    {
        ModalCloser closer;
        h.check->applyLanguage();
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts[0].contains(QDir::toNativeSeparators(path)));
        // " 83 " is the 1-based number of the line changed above.
        QVERIFY(closer.texts[0].contains(QStringLiteral(" 83 ")));
    }
    // The run still works after the report; only the message from the broken line comes out in
    // English.
    h.tabs->currentEditor()->setText(QStringLiteral("<title>t</title><foo>x</foo>"));
    ModalCloser closer;
    QVERIFY(h.check->start());
    QCOMPARE(closer.texts, QStringList{h.lang.text(txt::TidyDocumentHasErrors)});
    QStringList texts;
    for (int i = 0; i < h.list().topLevelItemCount(); ++i)
        texts << h.list().topLevelItem(i)->text(3);
    QVERIFY2(texts.contains(QStringLiteral("<foo> is not recognized!")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("отброшен неожиданный <foo>")));
}

// Tidy panicking on a three-character input read as XML in latin1 stops the run with one box. The
// box names the helper's stop and contains "Panic". The tabs, the current editor, its text and the
// log are left as they were.
void TestTidyCheck::aPanicOfTidyCostsNoDocument()
{
    Harness h;
    QVERIFY(h.tabs->openByPath(h.savedPage()));
    h.tabs->newTab();
    ui::EditorView *page = h.tabs->currentEditor();
    page->setText(QStringLiteral("<!D"));
    // Reading the input as XML is part of what makes this short text end in a panic.
    h.control<QCheckBox>("CheckBox25")->setChecked(true); // the input is XML
    h.control<QComboBox>("ComboBox3")->setCurrentText(QStringLiteral("latin1"));
    ModalCloser closer;
    QVERIFY(!h.check->start());

    QCOMPARE(closer.texts.size(), 1);
    // Formatted with an empty argument and trimmed, so only the message's fixed part is compared
    // with the box's start.
    const QString stopped = prefs::formatMessage(h.lang.text(txt::TidyHelperStopped), QString());
    QVERIFY2(closer.texts[0].startsWith(stopped.trimmed()), qPrintable(closer.texts[0]));
    QVERIFY2(closer.texts[0].contains(QStringLiteral("Panic")), qPrintable(closer.texts[0]));
    // Still two tabs: the panic opened no result tab.
    QCOMPARE(h.tabs->count(), 2);
    QCOMPARE(h.tabs->currentEditor(), page);
    QCOMPARE(page->text(), QStringLiteral("<!D"));
    QCOMPARE(h.list().topLevelItemCount(), 0);

    // The editor goes on checking.
    h.control<QCheckBox>("CheckBox25")->setChecked(false);
    // A second run in the same editor succeeds and opens a third tab.
    page->setText(QStringLiteral("<title>t</title><p>x"));
    ModalCloser next;
    QVERIFY(h.check->start());
    QCOMPARE(h.tabs->count(), 3);
}

// A helper that reads its input and then sleeps. A 20 ms timer waits for the progress window to
// become the active modal widget. It records when the window first showed, checks the window's
// caption and label, and clicks Cancel.
void TestTidyCheck::aLongCheckShowsProgressAndCanBeCancelled()
{
    Harness h;
    h.tabs->currentEditor()->setText(QStringLiteral("<p>x</p>"));
    // A helper that reads the request and then hangs.
    h.check->setTidyHelper(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("cat >/dev/null; exec sleep 60")});
    // Started just before start(), so shownAfter measures from the run's beginning.
    QElapsedTimer clock;
    QString label;
    QString title;
    qint64 shownAfter = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        // shownAfter >= 0 makes the timer act once, on the first poll that finds the window
        // visible.
        if (!progress || !progress->isVisible() || shownAfter >= 0)
            return;
        shownAfter = clock.elapsed();
        label = progress->labelText();
        title = progress->windowTitle();
        QPushButton *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), h.lang.text(txt::Cancel));
        cancel->click();
    });
    watch.start(20);
    ModalCloser closer;
    clock.start();
    QVERIFY(!h.check->start());
    QVERIFY(clock.elapsed() < 20000); // the helper was killed, not waited for
    // The progress window is not shown before 250 ms into the run.
    QVERIFY(shownAfter >= 250);
    QCOMPARE(label, h.lang.text(txt::TidyChecking));
    QCOMPARE(title, h.form().windowTitle());
    QCOMPARE(closer.texts, QStringList{h.lang.text(txt::TidyCheckCancelled)});
    QCOMPARE(h.tabs->count(), 1);
    QCOMPARE(h.list().topLevelItemCount(), 0);
}

// A helper path that does not exist: start fails with one box quoting the path in native form, and
// no tab is added.
void TestTidyCheck::aMissingHelperIsReported()
{
    Harness h;
    h.tabs->currentEditor()->setText(QStringLiteral("<p>x</p>"));
    const QString missing = h.dir.file(QStringLiteral("libexec/quillmere-tidy"));
    h.check->setTidyHelper(missing);
    ModalCloser closer;
    QVERIFY(!h.check->start());
    QCOMPARE(closer.texts.size(), 1);
    // The path is quoted with native separators, as the box shows it.
    const QString notStarted = prefs::formatMessage(h.lang.text(txt::TidyHelperNotStarted), QDir::toNativeSeparators(missing));
    QVERIFY2(closer.texts[0].startsWith(notStarted), qPrintable(closer.texts[0]));
    QCOMPARE(h.tabs->count(), 1);
}

QTEST_MAIN(TestTidyCheck)
#include "tst_tidycheck.moc"

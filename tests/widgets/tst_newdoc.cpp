// The new-document window and the HTML head wizard as the user drives them from the main window, in
// Russian and English: kinds by double click and by Enter, templates from the tree (a single page, a
// site copied into a folder, the replace question), the wizard's steps, tabs and inserted text.
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "app/widgets/commandset.h"
#include "authoring/widgets/htmlwizard.h"
#include "documents/newdocument.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/newdocdialog.h"
#include "prefs/langtexts.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace qm;

namespace {

// Main-window harness that writes the chosen interface language into the settings before the
// window is built. Its helpers read texts in whatever language the form reports at the moment of
// the call, so they stay right after a language switch.
struct Harness : test::MainWindowHarness {
    void start(const QString &language)
    {
        // Written before the base start, so the window comes up in this language instead of
        // starting in another and switching later.
        ini.write(app::keys::Language, language);
        MainWindowHarness::start();
        // The window is made active and waited for, so key clicks such as Ctrl+Shift+N reach the
        // editor, and modal dialogs have an active window to return to.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QString lang() const { return form->languageName(); }
    // Looks up line n of the table named by the form's current language, not the language passed
    // to start.
    QString text(int n) const { return MainWindowHarness::text(lang().toUtf8().constData(), n); }
    ui::EditorView *editor() const { return form->currentEditor(); }
    // The editor's bytes are decoded as UTF-8, so comparisons with Cyrillic literals in the tests
    // match.
    QString documentText() const { return QString::fromUtf8(editor()->documentBytes()); }
    QString starter(const char *extension) const
    {
        // The text the program gives a new document of this extension, computed from the harness's
        // own folders. The test compares against the same source the program uses, instead of
        // repeating its text.
        return documents::starterText(dir.folders(), QString::fromLatin1(extension));
    }
};

// Runs fn on the next modal window of type T once it shows.
template <typename T>
void onNextDialog(std::function<void(T *)> fn)
{
    // Polls every 20 ms and re-arms itself until a visible modal widget of type T is active. A
    // modal dialog runs its own event loop, so this timer fires inside it, and fn runs while the
    // dialog is open and before the call that opened it returns. The polling never stops on its
    // own; the seen flags in the tests show whether fn ran.
    QTimer::singleShot(20, qApp, [fn] {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return onNextDialog<T>(fn);
        fn(d);
    });
}

// Finds a named descendant of type T. A missing one ends the whole run with qFatal, so callers can
// use the result without a check.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void clickTab(QTabWidget *pages, int index)
{
    // Clicks the centre of the tab's rectangle on the bar, as a user would, instead of setting the
    // index. This way a dialog that refuses the change is exercised: the wizard does not let a tab
    // skip a step.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

QListWidgetItem *findItem(QListWidget *list, const QString &caption)
{
    const auto found = list->findItems(caption, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void doubleClickItem(QListWidget *list, QListWidgetItem *item)
{
    // A single click selects the item first, then the double click lands on the same point. Both
    // go to the viewport, which is the widget that receives a list's mouse events.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void clickTreeItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

QTreeWidgetItem *templateNode(QTreeWidget *tree, bool site, const documents::TemplateCatalogue &c)
{
    // Two levels are walked. A top-level item is a category with a string key in UserRole, and
    // each child holds an integer id. The pair is looked up in the catalogue, and the first child
    // whose template has the wanted site flag is returned, or null when no child has it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *cat = tree->topLevelItem(i);
        for (int j = 0; j < cat->childCount(); ++j) {
            const auto *t = c.find(cat->data(0, Qt::UserRole).toString(), cat->child(j)->data(0, Qt::UserRole).toInt());
            if (t && t->site == site)
                return cat->child(j);
        }
    }
    return nullptr;
}

void readLanguages()
{
    // Shared by every _data slot: QTest runs each test twice, once per row, and names the row
    // after the language.
    QTest::addColumn<QString>("language");
    QTest::newRow("Русский") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

} // namespace

class TestNewDoc : public QObject {
    Q_OBJECT
private slots:
    void kindsByDoubleClickAndEnter_data() { readLanguages(); }
    void kindsByDoubleClickAndEnter();
    void singlePageAndSiteFromTheTemplateTree_data() { readLanguages(); }
    void singlePageAndSiteFromTheTemplateTree();
    void headWizardStepsAndInsertedHead_data() { readLanguages(); }
    void headWizardStepsAndInsertedHead();
};

void TestNewDoc::kindsByDoubleClickAndEnter()
{
    QFETCH(QString, language);
    Harness h;
    // The starter for an unknown extension is written before start, so the "other" kind produces a
    // known text to compare.
    h.dir.write(QStringLiteral("bin/others/file_templates/file.unknown"), "plain starter\n");
    h.start(language);
    QVERIFY(h.action("N22")->isEnabled());
    h.editor()->setFocus();

    // A double click on "PHP": the PHP starter, unmodified, in the current tab unless it is in use.
    const int tabs = h.form->tabCount() + (h.form->documents().canAddNewTab() ? 1 : 0);
    // Set inside each callback and checked once the trigger returns. Because the dialog is modal,
    // the trigger returns only after the dialog has closed, so a false flag means the callback
    // never ran.
    bool seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        QCOMPARE(d->objectName(), QStringLiteral("TNewDoc"));
        QCOMPARE(d->windowTitle(), h.text(263));
        auto *pages = child<QTabWidget>(d, "PageControl1");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(pages->tabText(1), h.text(186));
        QCOMPARE(pages->tabText(2), h.text(txt::NewDocTemplatesPage));
        auto *web = child<QListWidget>(d, "ListView1");
        QCOMPARE(web->item(0)->text(), h.text(txt::WebPageKind));
        // A QCOMPARE failing in this lambda returns from the lambda only, but QTest still records
        // the failure.
        doubleClickItem(web, findItem(web, QStringLiteral("PHP")));
    });
    QTest::keyClick(h.editor(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // tabs was counted before the dialog opened. It has one more tab when the current one cannot
    // take the new document, and the same count when the unused current tab is reused.
    QCOMPARE(h.form->tabCount(), tabs);
    QCOMPARE(h.documentText(), h.starter("php"));
    QVERIFY(!h.documentText().isEmpty());
    // A starter text counts as unmodified, so closing the tab asks nothing.
    QVERIFY(!h.editor()->isModified());
    // The file type follows the chosen kind.
    QVERIFY(h.action("php1")->isChecked());

    // "Другое", the sixth item chosen with keys and Enter: a new tab (the PHP one is in use) with the
    // plain-text starter.
    seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        auto *pages = child<QTabWidget>(d, "PageControl1");
        clickTab(pages, 1);
        auto *other = child<QListWidget>(d, "ListView2");
        QCOMPARE(other->item(5)->text(), h.text(441));
        other->setFocus();
        // The first item is clicked first so the list has a current row. End then moves to the
        // last row, 5, and Return acts like a double click.
        QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, other->visualItemRect(other->item(0)).center());
        QTest::keyClick(other, Qt::Key_End);
        QCOMPARE(other->currentRow(), 5);
        QTest::keyClick(other, Qt::Key_Return);
    });
    h.action("N22")->trigger();
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The PHP document now occupies the current tab, so this kind needs a new one.
    QCOMPARE(h.form->tabCount(), tabs + 1);
    QCOMPARE(h.documentText(), QStringLiteral("plain starter\n"));
    QVERIFY(!h.editor()->isModified());

    // Esc closes without a document; the dialog shows the "Web" page again next time.
    seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        // The previous round left the dialog on page 1; index 0 shows the dialog resets to its
        // first page on each showing.
        QCOMPARE(child<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    h.action("N22")->trigger();
    QVERIFY(seen);
    // Escape rejects the dialog: no tab is added.
    QCOMPARE(h.form->tabCount(), tabs + 1);
}

void TestNewDoc::singlePageAndSiteFromTheTemplateTree()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language);
    // The catalogue is loaded separately from the language's folder. The tree can then be checked
    // against it, and templates found by their site flag instead of their position.
    const documents::TemplateCatalogue catalogue =
        documents::TemplateCatalogue::load(documents::TemplateCatalogue::folderFor(h.dir.folders(), language));
    // QTemporaryDir removes the target folder, with the copied site, when the test ends.
    QTemporaryDir target;
    const QString folder = target.filePath(QStringLiteral("site"));
    QDir().mkpath(folder);

    // A single page: a category node does nothing, the page node shows its text and picture, and
    // "Создать" puts the page into the editor as a web document.
    bool seen = false;
    QString pageFile;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        auto *pages = child<QTabWidget>(d, "PageControl1");
        clickTab(pages, 2);
        auto *tree = child<QTreeWidget>(d, "TplTreeView");
        QCOMPARE(tree->topLevelItemCount(), int(catalogue.categories().size()));
        auto *description = child<QLabel>(d, "Description");
        auto *picture = child<QLabel>(d, "Image1");
        // A category node leaves the description empty, and pressing Button1 on it leaves the
        // dialog open.
        clickTreeItem(tree, tree->topLevelItem(0));
        QVERIFY(description->text().isEmpty());
        click(child<QPushButton>(d, "Button1"));
        QVERIFY(d->isVisible()); // a category creates nothing

        QTreeWidgetItem *node = templateNode(tree, false, catalogue);
        QVERIFY(node);
        clickTreeItem(tree, node);
        // Same lookup as templateNode: the parent's category key together with the node's id.
        const auto *t = catalogue.find(node->parent()->data(0, Qt::UserRole).toString(), node->data(0, Qt::UserRole).toInt());
        QCOMPARE(description->text(), t->description);
        QVERIFY(!picture->pixmap().isNull());
        // Kept for after the dialog closes, when the editor's bytes are compared with the file.
        pageFile = *catalogue.pageFile(*t);
        QCOMPARE(child<QPushButton>(d, "Button1")->text(), h.text(txt::NewDocCreate));
        click(child<QPushButton>(d, "Button1"));
    });
    h.action("N22")->trigger();
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QFile page(pageFile);
    QVERIFY(page.open(QIODevice::ReadOnly));
    // The editor holds the page's bytes unchanged.
    QCOMPARE(h.editor()->documentBytes(), page.readAll());
    QVERIFY(h.action("web1")->isChecked());

    // A site: the folder, the copy question (Yes), the message, then its start page is open.
    test::ModalCloser closer(QMessageBox::Yes);
    auto chooseSite = [&](QDialog *d, QString chosen) {
        auto *dialog = qobject_cast<documents::NewDocDialog *>(d);
        QVERIFY(dialog);
        // The folder chooser is replaced by one that returns the given folder, so no file dialog
        // opens.
        dialog->setFolderChooser([chosen](QWidget *, const QString &) { return chosen; });
        clickTab(child<QTabWidget>(d, "PageControl1"), 2);
        auto *tree = child<QTreeWidget>(d, "TplTreeView");
        QTreeWidgetItem *node = templateNode(tree, true, catalogue);
        QVERIFY(node);
        clickTreeItem(tree, node);
        click(child<QPushButton>(d, "Button1"));
    };
    seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        // Queued before chooseSite clicks Button1, because the boxes appear during that click: Yes
        // to the copy question, then Ok to the report.
        closer.queue({QMessageBox::Yes, QMessageBox::Ok});
        chooseSite(d, folder);
    });
    h.action("N22")->trigger();
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(closer.texts.size(), 2);
    // The first box is the copy question with the folder filled in by formatMessage.
    QCOMPARE(closer.texts[0], prefs::formatMessage(h.text(txt::CopySiteTemplatePrompt), folder));
    QCOMPARE(closer.texts[1], h.text(txt::SiteTemplateCopied));
    QCOMPARE(closer.titles[0], QStringLiteral("Quillmere"));
    // The site's start page is the current document. style.css shows the other files were copied
    // too.
    QCOMPARE(h.form->currentPath(), folder + QStringLiteral("/index.htm"));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/style.css")));

    // Again into the same folder: the user's own change to a page is not replaced without asking;
    // answering No copies nothing and leaves the window open.
    {
        QFile own(folder + QStringLiteral("/about.htm"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("mine");
    }
    closer.texts.clear();
    seen = false;
    bool stayedOpen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        // On the second copy, the second box is the replace question naming about.htm. Answering
        // No copies nothing.
        closer.queue({QMessageBox::Yes, QMessageBox::No});
        chooseSite(d, folder);
        // Read right after the click: No leaves the dialog open with no document, so the callback
        // has to reject it itself.
        stayedOpen = d->isVisible();
        d->reject();
    });
    h.action("N22")->trigger();
    QVERIFY(seen);
    QVERIFY(stayedOpen);
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(closer.texts[1].contains(QLatin1String("about.htm")));
    QFile own(folder + QStringLiteral("/about.htm"));
    QVERIFY(own.open(QIODevice::ReadOnly));
    // The user's file kept its own bytes.
    QCOMPARE(own.readAll(), QByteArray("mine"));
}

void TestNewDoc::headWizardStepsAndInsertedHead()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language);
    h.editor()->setFocus();
    // Ctrl+A selects the typed "x", so the inserted head replaces it and the document equals the
    // expected text exactly.
    QTest::keyClicks(h.editor(), "x");
    QTest::keyClick(h.editor(), Qt::Key_A, Qt::ControlModifier); // the selection is replaced

    bool seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        QCOMPARE(d->objectName(), QStringLiteral("THTMLWizard"));
        QCOMPARE(d->windowTitle(), h.text(73));
        auto *pages = child<QTabWidget>(d, "PageControl1");
        auto *next = child<QPushButton>(d, "Button1");
        auto *back = child<QPushButton>(d, "Button7");
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!back->isEnabled());
        QCOMPARE(next->text(), h.text(txt::WizardNext));
        QCOMPARE(back->text(), QStringLiteral("<< ") + h.text(456));
        QCOMPARE(child<QPlainTextEdit>(d, "Memo1")->toPlainText(), h.text(txt::WizardDescriptionHint));
        QCOMPARE(child<QLineEdit>(d, "Edit4")->text(), QStringLiteral("Quillmere"));
        // The generator field is filled and disabled; the same value appears in the generator meta
        // line of the result.
        QVERIFY(!child<QLineEdit>(d, "Edit4")->isEnabled());

        auto *title = child<QLineEdit>(d, "title");
        QVERIFY(title->hasFocus());
        // The whole Cyrillic word goes as the text of one key event, which keyClicks cannot send.
        QTest::sendKeyEvent(QTest::Click, title, Qt::Key_unknown, QStringLiteral("Главная"), Qt::NoModifier);
        // Clicking the third tab is refused, and the wizard stays on page 0.
        clickTab(pages, 2); // a tab cannot jump a step
        QCOMPARE(pages->currentIndex(), 0);
        click(next);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(back->isEnabled());
        // "ничего не индексировать" sets both groups to no; "индескировать всё" sets them back.
        click(child<QRadioButton>(d, "RadioButton6"));
        QVERIFY(child<QRadioButton>(d, "RadioButton4")->isChecked());
        QVERIFY(child<QRadioButton>(d, "RadioButton8")->isChecked());
        click(child<QRadioButton>(d, "RadioButton5"));
        QVERIFY(child<QRadioButton>(d, "RadioButton3")->isChecked());
        QVERIFY(child<QRadioButton>(d, "RadioButton7")->isChecked());
        click(next);
        QCOMPARE(pages->currentIndex(), 2);
        // On the last page, Next reads as Finish.
        QCOMPARE(next->text(), h.text(txt::WizardFinish));
        // The interval takes digits only.
        auto *interval = child<QLineEdit>(d, "Edit7");
        // The letter is refused, so the field keeps "5"; with "index.htm" this gives the expected
        // refresh line "5; index.htm".
        QTest::keyClicks(interval, "5a");
        QTest::keyClicks(child<QLineEdit>(d, "Edit8"), "index.htm");
        click(back);
        QCOMPARE(pages->currentIndex(), 1);
        // Going back turns Finish into Next again.
        QCOMPARE(next->text(), h.text(txt::WizardNext));
        click(child<QRadioButton>(d, "RadioButton1")); // static, rebuilt on the way forward
        // The first Next goes to the last page; the second is Finish, which inserts the head and
        // closes the wizard.
        click(next);
        click(next);
    });
    h.action("html2")->trigger();
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Lines end in CRLF. Description and keywords are the hint texts left in their fields, and the
    // state line reflects RadioButton1, which was chosen after going back.
    const QString expected = QStringLiteral(
        "<head>\r\n<title>Главная</title>\r\n"
        "<meta name=\"generator\" content=\"Quillmere\">\r\n"
        "<meta name=\"description\" content=\"%1\">\r\n"
        "<meta name=\"keywords\" content=\"%2\">\r\n\r\n"
        "<meta name=\"document-state\" content=\"static\">\r\n"
        "<meta name=\"robots\" content=\"all\">\r\n"
        "<meta name=\"resource-type\" content=\"DOCUMENT\">\r\n\r\n"
        "<meta name=\"cache-control\" content=\"public\">\r\n"
        "<meta name=\"refresh\" content=\"5; index.htm\">\r\n"
        "</head>\r\n").arg(h.text(txt::WizardDescriptionHint), h.text(txt::WizardKeywordsHint));
    QCOMPARE(h.documentText(), expected);

    // Esc closes without inserting, and the next showing starts over on the first page.
    seen = false;
    onNextDialog<QDialog>([&](QDialog *d) {
        seen = true;
        // The second showing starts on page 0 with an empty title. Escape inserts nothing, so the
        // document keeps the first head.
        QCOMPARE(child<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
        QVERIFY(child<QLineEdit>(d, "title")->text().isEmpty());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    h.action("html2")->trigger();
    QVERIFY(seen);
    QCOMPARE(h.documentText(), expected);
}

QTEST_MAIN(TestNewDoc)
#include "tst_newdoc.moc"

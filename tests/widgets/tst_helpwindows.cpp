// The help menu driven as a user drives it, in Russian and English: F1 and the update item open the
// manual and the update page with the desktop's handler; the tip of the day moves with clicks on
// its links up to both ends and stores the start-up choice on Esc; the HTML reference fills its tree
// as nodes are expanded, shows pages and follows related entries on a double click; the About
// window's links open the site and the mail program.
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "help/widgets/aboutform.h"
#include "help/widgets/helpcontroller.h"
#include "help/widgets/linklabel.h"
#include "help/widgets/tipsform.h"
#include "help/widgets/tutorialform.h"
#include "prefs/langtexts.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

using namespace qm;

namespace {

// Takes the addresses the program hands to the desktop instead of starting other programs.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher()
    {
        for (const char *scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "take");
    }
    ~UrlCatcher() override
    {
        for (const char *scheme : {"file", "https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public slots:
    void take(const QUrl &url) { urls << url; }
};

struct Harness : test::MainWindowHarness {
    void start(const char *language)
    {
        MainWindowHarness::start();
        if (QString::fromUtf8(language) != form->languageName())
            form->switchLanguage(QString::fromUtf8(language));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    help::HelpController &help() const { return form->help(); }
};

void click(QWidget *w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// Copies the small reference of the test cases into a folder of the program folder.
void copyReference(const test::TestFolder &dir, const QString &relative)
{
    const QString from = QStringLiteral(QM_TEST_CASES_DIR "/help/cases/reference/");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        dir.write(relative + path.mid(from.size()), f.readAll());
    }
}

QTreeWidgetItem *findNode(QTreeWidgetItem *parent, const QString &text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

QStringList childTexts(QTreeWidgetItem *item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

// A double click as the toolkit sees one: a click, then the second press.
void doubleClick(QWidget *viewport, QPoint at)
{
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks a node of the tree where the user would: on its text.
void clickNode(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QVERIFY(item);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Expands a node with the keyboard (Right arrow on the chosen node).
void expandNode(QTreeWidget *tree, QTreeWidgetItem *item)
{
    clickNode(tree, item);
    QTest::keyClick(tree, Qt::Key_Right);
    QVERIFY(item->isExpanded());
}

} // namespace

class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void manualAndUpdatePage_data();
    void manualAndUpdatePage();
    void missingManualIsReported();
    void tipsMoveToBothEndsAndStoreTheChoice_data();
    void tipsMoveToBothEndsAndStoreTheChoice();
    void tipsAtStartUpOnlyWhenAsked();
    void referenceTreeFillsAndFollowsRelatedEntries_data();
    void referenceTreeFillsAndFollowsRelatedEntries();
    void aboutWindowLinks_data();
    void aboutWindowLinks();
};

void HelpWindowsTest::manualAndUpdatePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

void HelpWindowsTest::manualAndUpdatePage()
{
    QFETCH(QString, language);
    Harness h;
    const QString manual = h.dir.write(QStringLiteral("help/help") + language + QStringLiteral(".html"), "<p>");
    h.start(language.toUtf8().constData());
    UrlCatcher catcher;
    // F1, the manual's default shortcut, typed in the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_COMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0], QUrl::fromLocalFile(manual));

    h.ini.write(app::keys::Version, QStringLiteral("2.0 beta&x"));
    h.action("N53")->trigger();
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[1].toString(QUrl::FullyEncoded),
             QStringLiteral("https://quillmere.org/index.php?a=update&v=2.0%20beta%26x"));
    h.ini.write(app::keys::Version, QString());
    h.action("N53")->trigger();
    QTRY_COMPARE(catcher.urls.size(), 3);
    QCOMPARE(catcher.urls[2].toString(), QStringLiteral("https://quillmere.org/index.php?a=update&v=" QM_VERSION));
}

void HelpWindowsTest::missingManualIsReported()
{
    Harness h;
    QFile::remove(h.dir.file(QStringLiteral("help/helpEnglish.html")));
    QFile::remove(h.dir.file(QStringLiteral("help/helpРусский.html")));
    h.start("English");
    UrlCatcher catcher;
    test::ModalCloser closer;
    h.action("N18")->trigger();
    QTRY_COMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts[0].startsWith(QLatin1String("The user manual ")), qPrintable(closer.texts[0]));
    QVERIFY(closer.texts[0].contains(QLatin1String("helpEnglish.html")));
    QVERIFY(catcher.urls.isEmpty());
}

void HelpWindowsTest::tipsMoveToBothEndsAndStoreTheChoice_data()
{
    manualAndUpdatePage_data();
}

void HelpWindowsTest::tipsMoveToBothEndsAndStoreTheChoice()
{
    QFETCH(QString, language);
    Harness h;
    h.dir.write(QStringLiteral("bin/lang/") + language + QStringLiteral("/tips.ini"),
                (QStringLiteral("[tips]\nOne ") + language + QStringLiteral("=first\nTwo=second\nThree=third\n")).toUtf8());
    h.start(language.toUtf8().constData());
    h.ini.write(app::keys::ShowTips, false);
    help::TipsForm *tips = h.help().ensureTipsForm();
    tips->open();
    QVERIFY(QTest::qWaitForWindowExposed(tips));
    QCOMPARE(tips->windowTitle(), h.lang.text(307));
    auto *previous = child<help::LinkLabel>(tips, "Label4");
    auto *next = child<help::LinkLabel>(tips, "Label3");
    auto *position = child<QLabel>(tips, "Label5");
    QCOMPARE(previous->text(), h.lang.text(310));
    QCOMPARE(next->text(), h.lang.text(311));
    // Back to the first tip from wherever the random start put us.
    for (int i = 0; i < 3 && previous->isActive(); ++i)
        click(previous);
    QCOMPARE(position->text(), QStringLiteral("1 / 3"));
    QCOMPARE(child<QLabel>(tips, "Label2")->text(), QStringLiteral("One ") + language);
    QCOMPARE(child<QLabel>(tips, "Label1")->text(), QStringLiteral("first"));
    QVERIFY(!previous->isActive());
    QVERIFY(next->isActive());
    QCOMPARE(next->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(previous->palette().color(QPalette::WindowText) != QColor(Qt::blue));
    click(previous); // nothing before the first
    QCOMPARE(position->text(), QStringLiteral("1 / 3"));
    click(next);
    click(next);
    click(next); // nothing after the last
    QCOMPARE(position->text(), QStringLiteral("3 / 3"));
    QCOMPARE(child<QLabel>(tips, "Label1")->text(), QStringLiteral("third"));
    QVERIFY(!next->isActive());
    QVERIFY(previous->isActive());

    // "Do not show at start-up" was checked (tips are off); unchecking it and pressing Esc turns them on.
    auto *dontShow = child<QCheckBox>(tips, "CheckBox1");
    QCOMPARE(dontShow->text(), h.lang.text(312));
    QVERIFY(dontShow->isChecked());
    click(dontShow);
    QVERIFY(!dontShow->isChecked());
    QTest::keyClick(tips, Qt::Key_Escape);
    QTRY_VERIFY(!tips->isVisible());
    QVERIFY(h.ini.read(app::keys::ShowTips));
}

void HelpWindowsTest::tipsAtStartUpOnlyWhenAsked()
{
    Harness h;
    h.start("English");
    h.ini.write(app::keys::ShowTips, false);
    h.form->showStartupTip();
    QVERIFY(!h.help().tipsForm() || !h.help().tipsForm()->isVisible());

    h.ini.write(app::keys::ShowTips, true);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        shown = w && w->objectName() == QLatin1String("TTipsForm");
        if (w) {
            // The shipped English tips, and the choice shown unchecked since tips are on.
            QVERIFY(w->findChild<QLabel *>(QStringLiteral("Label5"))->text().endsWith(QLatin1String(" / 28")));
            QVERIFY(!w->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked());
            click(w->findChild<QWidget *>(QStringLiteral("CheckBox1")));
            click(w->findChild<QWidget *>(QStringLiteral("Button1")));
        }
    });
    h.form->showStartupTip();
    QVERIFY(shown);
    QVERIFY(!h.ini.read(app::keys::ShowTips));
}

void HelpWindowsTest::referenceTreeFillsAndFollowsRelatedEntries_data()
{
    manualAndUpdatePage_data();
}

void HelpWindowsTest::referenceTreeFillsAndFollowsRelatedEntries()
{
    QFETCH(QString, language);
    Harness h;
    // The fixture as the data folder's reference and as the English one.
    copyReference(h.dir, QStringLiteral("bin/help/html/"));
    copyReference(h.dir, QStringLiteral("bin/lang/English/help/html/"));
    const QString folder = language == QLatin1String("English")
                               ? h.dir.folders().language(language) + QStringLiteral("help/html/")
                               : h.dir.folders().data() + QStringLiteral("help/html/");
    h.start(language.toUtf8().constData());
    h.action("N46")->trigger();
    help::TutorialForm *ref = h.help().referenceForm();
    QVERIFY(ref);
    QVERIFY(QTest::qWaitForWindowExposed(ref));
    QCOMPARE(ref->windowTitle(), h.lang.text(780));
    auto *tree = child<QTreeWidget>(ref, "TreeView1");
    auto *heading = child<QLabel>(ref, "Label1");
    auto *related = child<QListWidget>(ref, "ListBox1");
    QCOMPARE(child<QLabel>(ref, "Label3")->text(), h.lang.text(400));

    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), QStringLiteral("HTML"));
    QCOMPARE(childTexts(root), (QStringList{"Text", "Empty", "Media"}));
    QTreeWidgetItem *a = findNode(findNode(root, QStringLiteral("Text")), QStringLiteral("a"));
    QVERIFY(a);
    QCOMPARE(childTexts(a), (QStringList{h.lang.text(196), h.lang.text(197)}));
    // Before expanding, each of the two holds one empty node.
    QCOMPARE(childTexts(a->child(0)), QStringList{QString()});

    expandNode(tree, findNode(root, QStringLiteral("Text")));
    expandNode(tree, a);
    expandNode(tree, a->child(0));
    QCOMPARE(childTexts(a->child(0)), (QStringList{"class", "href", "id", "target", "title"}));

    // A tag: its heading and page.
    clickNode(tree, a);
    QCOMPARE(heading->text(), QStringLiteral("<a></a>"));
    QCOMPARE(ref->shownPage(), QUrl::fromLocalFile(folder + QStringLiteral("tags/a.htm")));

    // A common attribute: its page and the related entries with their hidden addresses.
    clickNode(tree, findNode(a->child(0), QStringLiteral("class")));
    QCOMPARE(heading->text(), QStringLiteral("class"));
    QCOMPARE(ref->shownPage(), QUrl::fromLocalFile(folder + QStringLiteral("attributes/class.htm")));
    QCOMPARE(related->count(), 2);
    QCOMPARE(related->item(1)->text(), QStringLiteral("onclick"));

    // The tag's own attribute: the page of the tag, no related entries.
    clickNode(tree, findNode(a->child(0), QStringLiteral("href")));
    QCOMPARE(ref->shownPage(), QUrl::fromLocalFile(folder + QStringLiteral("attributes/href_a.htm")));
    QCOMPARE(related->count(), 0);

    // Double-click a related entry: from an attribute to an event, and back to an attribute.
    clickNode(tree, findNode(a->child(0), QStringLiteral("class")));
    doubleClick(related->viewport(), related->visualItemRect(related->item(1)).center());
    QTRY_COMPARE(heading->text(), QStringLiteral("onclick"));
    QCOMPARE(ref->shownPage(), QUrl::fromLocalFile(folder + QStringLiteral("events/onclick.htm")));
    QTRY_COMPARE(related->count(), 2);
    QCOMPARE(related->item(1)->text(), QStringLiteral("id"));
    doubleClick(related->viewport(), related->visualItemRect(related->item(1)).center());
    QTRY_COMPARE(heading->text(), QStringLiteral("id"));
    QCOMPARE(ref->shownPage(), QUrl::fromLocalFile(folder + QStringLiteral("attributes/id.htm")));
    QTRY_COMPARE(related->count(), 2);
    QCOMPARE(related->item(0)->text(), QStringLiteral("class"));

    // A tag without events shows "nothing", which does nothing when chosen; a tag without "single"
    // has no closing tag; a tag without its file has nothing under either node.
    QTreeWidgetItem *b = findNode(findNode(root, QStringLiteral("Text")), QStringLiteral("b"));
    expandNode(tree, b);
    expandNode(tree, b->child(1));
    QCOMPARE(childTexts(b->child(1)), QStringList{h.lang.text(txt::NoWord)});
    QCOMPARE(heading->text(), QStringLiteral("<b></b>"));
    clickNode(tree, b->child(1)->child(0));
    QCOMPARE(heading->text(), QStringLiteral("<b></b>"));
    QTreeWidgetItem *media = findNode(root, QStringLiteral("Media"));
    expandNode(tree, media);
    clickNode(tree, findNode(media, QStringLiteral("img")));
    QCOMPARE(heading->text(), QStringLiteral("<img>"));
    QTreeWidgetItem *zz = findNode(media, QStringLiteral("zz"));
    expandNode(tree, zz);
    expandNode(tree, zz->child(0));
    QCOMPARE(childTexts(zz->child(0)), QStringList{h.lang.text(txt::NoWord)});

    // Esc closes; showing it again builds the tree afresh.
    QTest::keyClick(tree, Qt::Key_Escape);
    QTRY_VERIFY(!ref->isVisible());
    h.action("N46")->trigger();
    QTRY_VERIFY(ref->isVisible());
    QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
    QVERIFY(heading->text().isEmpty());
    QCOMPARE(related->count(), 0);
    ref->close();
}

void HelpWindowsTest::aboutWindowLinks_data()
{
    manualAndUpdatePage_data();
}

void HelpWindowsTest::aboutWindowLinks()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language.toUtf8().constData());
    UrlCatcher catcher;
    help::AboutForm *about = h.help().ensureAboutForm();
    about->open();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("Quillmere"));
    QCOMPARE(about->windowOpacity(), 200.0 / 255.0);
    QCOMPARE(child<QLabel>(about, "LAuthor")->text(), h.lang.text(141));
    QCOMPARE(child<QLabel>(about, "LSite")->text(), h.lang.text(200));
    QVERIFY(child<QLabel>(about, "Label1")->text().endsWith(QLatin1String(QM_VERSION)));
    click(child<QWidget>(about, "LSiteName"));
    click(child<QWidget>(about, "LEMail"));
    QTRY_COMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0], QUrl(QString::fromLatin1(help::kMakerSite)));
    QCOMPARE(catcher.urls[1], QUrl(QStringLiteral("mailto:") + QString::fromLatin1(help::kMakerEmail)));
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about->isVisible());
}

int main(int argc, char *argv[])
{
    // The browser engine is loaded from a module after the application exists; it shares its GL
    // contexts only when told before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    HelpWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpwindows.moc"

// The main window as it looks: every visible text in the interface language (also in the dialogs it
// makes), a picture on every tool button without any icon theme, hints in the status bar, and an
// editor that stays in place when the file type changes.
#include "app/appfolders.h"
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/languagetable.h"
#include "support/mainwindowharness.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

using namespace qm;

namespace {

struct Harness : test::MainWindowHarness {
    void start()
    {
        MainWindowHarness::start();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Opens every window the main window makes on demand, the way its commands do, and closes each
    // modal one as soon as it runs. The windows stay for the rest of the run, as in the program.
    void openEveryDialog()
    {
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        closer.start();
        for (const char *name : {"N26", "N27", "N52", "Formtags1", "Image1", "Link1", "N50", "URLDeEncoder1",
                                 "Optimizehtml1"}) {
            QAction *a = action(name);
            QVERIFY2(a && a->isEnabled(), name);
            a->trigger();
        }
        // The table size grid opens from its button and closes when the mouse leaves it.
        button("ToolButton21")->click();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("TFTableForm"))
                w->hide();
    }
};

// Where a text was found, and the text.
struct Seen {
    QString where;
    QString text;
};

void collectFromActions(const QString &owner, const QList<QAction *> &actions, QList<Seen> &out)
{
    for (QAction *a : actions) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        // The language menu names each language in its own words.
        if (a->parent() && a->parent()->objectName() == QLatin1String("N28") && !a->data().isNull())
            continue;
        const QString where = owner + QLatin1Char('/') + a->objectName();
        out.append({where + QStringLiteral(" text"), a->text()});
        out.append({where + QStringLiteral(" status tip"), a->statusTip()});
    }
}

// Every text a user can see on the widget and its descendants: captions, titles, tool tips, status
// tips, tab captions, list entries, column titles, menu items. Text the user typed or a document holds
// is not the interface's.
QList<Seen> visibleTexts(QWidget *root)
{
    QList<Seen> out;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (qobject_cast<ui::EditorView *>(w))
            continue;
        const QString where = QStringLiteral("%1: %2 (%3)").arg(w->window()->objectName(), w->objectName(),
                                                                QString::fromLatin1(w->metaObject()->className()));
        if (w->isWindow())
            out.append({where + QStringLiteral(" title"), w->windowTitle()});
        out.append({where + QStringLiteral(" tool tip"), w->toolTip()});
        out.append({where + QStringLiteral(" status tip"), w->statusTip()});
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            out.append({where, b->text()});
        if (auto *l = qobject_cast<QLabel *>(w))
            out.append({where, l->text()});
        if (auto *g = qobject_cast<QGroupBox *>(w))
            out.append({where, g->title()});
        if (auto *e = qobject_cast<QLineEdit *>(w))
            out.append({where + QStringLiteral(" placeholder"), e->placeholderText()});
        if (auto *m = qobject_cast<QMenu *>(w))
            out.append({where + QStringLiteral(" menu title"), m->title()});
        if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                out.append({where + QStringLiteral(" tab %1").arg(i), t->tabText(i)});
                out.append({where + QStringLiteral(" tab tip %1").arg(i), t->tabToolTip(i)});
            }
        }
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                out.append({where + QStringLiteral(" item %1").arg(i), c->itemText(i)});
        if (auto *tree = qobject_cast<QTreeWidget *>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                out.append({where + QStringLiteral(" column %1").arg(i), tree->headerItem()->text(i)});
        collectFromActions(where, w->actions(), out);
    }
    return out;
}

bool hasCyrillic(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}

// A word of markup ("text", "button", "form") reads the same in every language.
bool isMarkupWord(const QString &s)
{
    for (QChar c : s)
        if (!(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    return true;
}

QString plain(QString s)
{
    return prefs::LanguageTable::removeAccel(std::move(s)).trimmed();
}

// The texts that are not in the language in use: in English any Cyrillic letter; in Russian a text
// that is a line of the English table and no line of the Russian one.
QStringList leftovers(const QList<Seen> &seen, bool english, const QStringList &en, const QStringList &ru)
{
    QSet<QString> englishLines, russianLines;
    for (const QString &l : en)
        englishLines.insert(plain(l));
    for (const QString &l : ru)
        russianLines.insert(plain(l));
    QStringList found;
    for (const Seen &s : seen) {
        const QString t = plain(s.text);
        if (t.isEmpty())
            continue;
        const bool wrong = english ? hasCyrillic(t)
                                   : englishLines.contains(t) && !russianLines.contains(t) && !isMarkupWord(t);
        if (wrong)
            found << s.where + QStringLiteral(": ") + s.text;
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class TestMainLook : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsInTheInterfaceLanguage();
    void everyToolButtonShowsAPictureAndItsHint();
    void hintsReachTheStatusBar();
    void theEditorKeepsItsPlaceAcrossFileTypes();
};

void TestMainLook::everyTextIsInTheInterfaceLanguage()
{
    Harness h;
    // A restart in English: the captions come from the table from the start.
    h.ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QStringLiteral("English"));
    h.start();
    // A web page: its tab has a preview page with a navigation bar.
    h.form->documents().setFileTypeByNumber(6);
    h.openEveryDialog();
    const QStringList en = h.shippedLines("English");
    const QStringList ru = h.shippedLines("Русский");
    QStringList found;
    auto check = [&](bool english) {
        const QStringList f = leftovers(visibleTexts(h.form.get()), english, en, ru);
        for (const QString &t : f)
            found << (english ? QStringLiteral("Russian in English: ") : QStringLiteral("English in Russian: ")) + t;
    };
    check(true);
    // The table size grid speaks the language too (its label is the size chosen so far).
    auto *grid = h.form->findChild<QWidget *>(QStringLiteral("TFTableForm"));
    QVERIFY(grid);
    QVERIFY(grid->findChild<QLabel *>()->text().contains(en[432]));

    h.form->switchLanguage(QStringLiteral("Русский"));
    check(false);
    QVERIFY(grid->findChild<QLabel *>()->text().contains(ru[432]));

    // The preferences window, made on first use, in both languages.
    h.form->settingsForm();
    check(false);

    h.form->switchLanguage(QStringLiteral("English"));
    check(true);
    found.removeDuplicates();
    if (!found.isEmpty())
        qWarning().noquote() << found.join(QLatin1Char('\n'));
    QCOMPARE(found.size(), 0);
    QCOMPARE(h.button("ToolButton2")->text(), en[2]);
    QCOMPARE(h.button("SpeedButton5")->text(), en[252]);
}

void TestMainLook::everyToolButtonShowsAPictureAndItsHint()
{
    // The test platform has no icon theme: the pictures must be the program's own.
    QVERIFY(QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("document-open")));
    Harness h;
    h.start();
    const QStringList names = h.form->commands().buttonNames();
    QVERIFY(names.contains(QStringLiteral("ToolButton1")) && names.contains(QStringLiteral("square")));
    for (const QString &name : names) {
        QToolButton *b = h.form->commands().button(name);
        const QByteArray what = name.toUtf8();
        QVERIFY2(!b->icon().isNull(), what);
        QVERIFY2(!b->icon().pixmap(16, 16).isNull(), what);
        QCOMPARE(b->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY2(!b->toolTip().isEmpty(), what);
        QCOMPARE(b->statusTip(), b->toolTip());
    }
    // A drawing of our own is not the letters of the label: the open button shows a folder, whose
    // picture has colour beside the outline.
    const QImage open = h.button("ToolButton2")->icon().pixmap(24, 24).toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x)
            if (qAlpha(open.pixel(x, y)) == 255)
                colours.insert(open.pixel(x, y));
    QVERIFY(colours.size() > 2);
}

void TestMainLook::hintsReachTheStatusBar()
{
    Harness h;
    h.start();
    QLabel *panel = h.form->statusPanel(1);
    QToolButton *save = h.button("ToolButton3");
    QTest::mouseMove(save);
    QTRY_COMPARE(panel->text(), save->toolTip());
    QTest::mouseMove(h.button("SpeedButton2"));
    QTRY_COMPARE(panel->text(), h.button("SpeedButton2")->toolTip());

    // A highlighted menu item shows its hint.
    QMenu *file = h.form->commands().menu(QStringLiteral("File1"));
    file->popup(h.form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QAction *open = h.action("Open1");
    file->setActiveAction(open);
    QTRY_COMPARE(panel->text(), open->statusTip());
    QCOMPARE(open->statusTip(), prefs::LanguageTable::removeAccel(open->text()));
    file->hide();

    // After a language switch the hints follow.
    h.form->switchLanguage(QStringLiteral("English"));
    QTest::mouseMove(h.button("ToolButton5"));
    QTRY_COMPARE(panel->text(), h.lang.text(18));
}

void TestMainLook::theEditorKeepsItsPlaceAcrossFileTypes()
{
    Harness h;
    h.start();
    auto editorX = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        return h.form->currentEditor()->mapTo(h.form.get(), QPoint(0, 0)).x();
    };
    h.form->documents().setFileTypeByNumber(0); // no colouring: the fewest buttons
    const int plainX = editorX();
    h.form->documents().setFileTypeByNumber(6); // web page: brackets, smart tab and fast preview too
    QVERIFY(h.button("SpeedButton6")->isVisible());
    QCOMPARE(editorX(), plainX);
    h.form->switchLanguage(QStringLiteral("English"));
    QCOMPARE(editorX(), plainX);
}

QTEST_MAIN(TestMainLook)
#include "tst_mainlook.moc"

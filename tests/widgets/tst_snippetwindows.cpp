// The symbol picker, the date-and-time window and the script library driven with the mouse and keys,
// in Russian and English: symbols drawn by the program, inserted by a click, categories sorted by
// their captions in each language; date formats with a fixed clock, added, changed, deleted, inserted
// and saved however the window closes; scripts chosen in the tree, their parameters edited in the
// list, the code page, the preview file and the insertion.
#include "app/datafile.h"
#include "app/widgets/mainform.h"
#include "prefs/langtexts.h"
#include "snippets/dateformats.h"
#include "snippets/widgets/dateform.h"
#include "snippets/widgets/scriptform.h"
#include "snippets/widgets/snippetcontroller.h"
#include "snippets/widgets/symbolform.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/browserview.h"
#include "ui/editorbuffer.h"
#include "ui/editorview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace qm;

namespace {

struct Harness : test::MainWindowHarness {
    void start(const QString &language)
    {
        MainWindowHarness::start();
        if (language != form->languageName())
            form->switchLanguage(language);
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ui::EditorView *editor() const { return form->currentEditor(); }
    QString document() const { return QString::fromUtf8(editor()->documentBytes()).remove(QLatin1Char('\r')); }
    authoring::BufferAccess withBuffer() const
    {
        return [this](const std::function<void(authoring::TextBuffer &)> &use) {
            ui::EditorBuffer b(*editor());
            use(b);
        };
    }
};

template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

void click(QWidget *w, QPoint at = QPoint(-1, -1))
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.x() < 0 ? w->rect().center() : at);
}

// The mouse moved over a point of a widget (the offscreen platform has no pointer to move).
void hover(QWidget *w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// A double click as the toolkit sees one: a click, then the second press.
void doubleClick(QWidget *viewport, QPoint at)
{
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
}

QPoint cellCentre(int column, int row)
{
    return {column * 30 + 15, row * 30 + 15};
}

// Pixels that are neither the white background nor the grey grid inside one cell.
int inkInCell(const QImage &picture, int column, int row)
{
    int ink = 0;
    for (int y = row * 30 + 2; y < row * 30 + 29; ++y)
        for (int x = column * 30 + 2; x < column * 30 + 29; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
                ++ink;
        }
    return ink;
}

// Answers the next input box with typed text and Enter (or Esc when text is null).
void answerInput(const char *text)
{
    QTimer::singleShot(50, [text] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box) {
            qWarning("no input box");
            return;
        }
        auto *edit = box->findChild<QLineEdit *>();
        if (!text) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

} // namespace

class SnippetWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void symbolsAreDrawnAndInsertedByClick_data() { addLanguages(); }
    void symbolsAreDrawnAndInsertedByClick();
    void dateFormatsWithAFixedClock_data() { addLanguages(); }
    void dateFormatsWithAFixedClock();
    void dateListIsSavedOnEsc();
    void scriptLibrary_data() { addLanguages(); }
    void scriptLibrary();
};

void SnippetWindowsTest::symbolsAreDrawnAndInsertedByClick()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language);
    h.editor()->setText(QStringLiteral("[x]"));
    h.editor()->setSelection(0, 1, 0, 2); // "x"
    snippets::SymbolForm *form = h.form->snippets().symbolForm();
    form->open();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), h.lang.text(183));
    auto *categories = child<QComboBox>(form, "ComboBox1");
    QCOMPARE(categories->count(), 8);
    QStringList captions;
    for (int i = 0; i < categories->count(); ++i)
        captions << categories->itemText(i);
    QStringList sorted = captions;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    QCOMPARE(captions, sorted);
    // The first entry is chosen, and its symbols are those of its own category in any language.
    QCOMPARE(categories->currentIndex(), 0);
    const int firstSection = language == QLatin1String("English") ? 8 : 6; // "Arrows" / "Авторские права"
    QCOMPARE(form->section(), firstSection);

    auto *picture = child<snippets::SymbolPicture>(form, "Image1");
    const QImage drawn = picture->grab().toImage();
    QVERIFY2(inkInCell(drawn, 0, 0) > 5, "the first cell's character is drawn");
    const int lastCode = picture->code({5, 6});

    hover(picture, cellCentre(0, 0));
    auto *description = child<QLabel>(form, "Label1");
    QTRY_VERIFY(description->text().startsWith(QLatin1String("U+")));
    QCOMPARE(child<snippets::SymbolZoom>(form, "Image2")->code(), picture->code({0, 0}));
    click(picture, cellCentre(0, 0));
    click(picture, cellCentre(0, 0));
    const QString reference = QStringLiteral("&#%1;").arg(picture->code({0, 0}));
    QCOMPARE(h.document(), QStringLiteral("[") + reference + reference + QStringLiteral("]"));

    // Another category by keyboard: the quotation marks leave their last cells empty.
    categories->setFocus();
    const int quotes = categories->findData(5);
    while (categories->currentIndex() != quotes)
        QTest::keyClick(categories, categories->currentIndex() < quotes ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(form->section(), 5);
    QVERIFY(picture->code({5, 6}) != lastCode || lastCode == 160);
    QCOMPARE(picture->code({5, 6}), 160);
    QCOMPARE(inkInCell(picture->grab().toImage(), 5, 6), 0);
    click(picture, cellCentre(5, 6)); // an empty cell inserts nothing
    QCOMPARE(h.document(), QStringLiteral("[") + reference + reference + QStringLiteral("]"));
    hover(picture, cellCentre(5, 6));
    QTRY_COMPARE(description->text(), QStringLiteral(" "));
    click(picture, cellCentre(0, 0)); // the straight double quote
    QVERIFY(h.document().contains(QLatin1String("&#34;")));
    QTest::keyClick(form, Qt::Key_Escape);
    QTRY_VERIFY(!form->isVisible());
}

void SnippetWindowsTest::dateFormatsWithAFixedClock()
{
    QFETCH(QString, language);
    Harness h;
    h.dir.write(QStringLiteral("bin/date.ini"),
                "[date]\ndd.mm.yyyy=\nhh:nn=\n\"" + QByteArray(120, 'x') + "\" yyyy=\n");
    h.start(language);
    h.editor()->setText(QString());
    const QDateTime moment(QDate(2006, 3, 5), QTime(14, 7, 9));
    const QLocale locale(language == QLatin1String("English") ? QStringLiteral("en") : QStringLiteral("ru"));
    snippets::DateForm form(h.dir.folders(), &h.lang, h.withBuffer(), [moment] { return moment; },
                            [locale] { return locale; }, h.form.get());
    form.applyCaptions(h.lang);
    form.open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowTitle(), h.lang.text(534));
    QCOMPARE(child<QPushButton>(&form, "BitBtn1")->text(), h.lang.text(451));
    auto *list = child<QListWidget>(&form, "ListBox1");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("05.03.2006"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("14:07"));
    QVERIFY2(list->item(2)->text().endsWith(QLatin1String("...")), qPrintable(list->item(2)->text()));
    QVERIFY(list->fontMetrics().horizontalAdvance(list->item(2)->text()) <= list->viewport()->width());

    // Add while the second is selected: the new format comes third and is selected.
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    answerInput("dddd, d mmmm yyyy");
    click(child<QPushButton>(&form, "BitBtn1"));
    QTRY_COMPARE(list->count(), 4);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(list->item(2)->text(), language == QLatin1String("English") ? QStringLiteral("Sunday, 5 March 2006")
                                                                          : QStringLiteral("воскресенье, 5 марта 2006"));
    // A format that cannot be kept is refused with a message and asked again; Esc then gives up.
    {
        test::ModalCloser closer;
        answerInput("a=b");
        QTimer::singleShot(400, [] { answerInput(nullptr); });
        click(child<QPushButton>(&form, "BitBtn2"));
        QTRY_COMPARE(closer.texts.size(), 1);
        QCOMPARE(closer.texts[0], h.lang.text(txt::DatePatternUnusable));
    }
    QCOMPARE(form.patterns().at(2), QStringLiteral("dddd, d mmmm yyyy"));

    // Change it, copy it, delete it: the previous entry is selected.
    answerInput("yyyy");
    click(child<QPushButton>(&form, "BitBtn2"));
    QTRY_COMPARE(list->item(2)->text(), QStringLiteral("2006"));
    QCOMPARE(list->currentRow(), 2);
    click(child<QPushButton>(&form, "Button3"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2006"));
    click(child<QPushButton>(&form, "BitBtn3"));
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 1);

    // A double click on the long one inserts the whole text and closes the window.
    doubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    QTRY_VERIFY(!form.isVisible());
    QCOMPARE(h.document(), QString(120, QLatin1Char('x')) + QStringLiteral(" 2006"));
    const QString saved = app::readDataText(h.dir.file(QStringLiteral("bin/date.ini")), 1251).value_or(QString());
    QCOMPARE(snippets::readDatePatterns(saved),
             (QStringList{"dd.mm.yyyy", "hh:nn", "\"" + QString(120, QLatin1Char('x')) + "\" yyyy"}));
}

void SnippetWindowsTest::dateListIsSavedOnEsc()
{
    Harness h;
    h.dir.write(QStringLiteral("bin/date.ini"), "[other]\nk=v\n[date]\nyyyy=\n");
    h.start(QStringLiteral("English"));
    snippets::DateForm *form = h.form->snippets().dateForm();
    form->open();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    auto *list = child<QListWidget>(form, "ListBox1");
    QCOMPARE(list->count(), 1);
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    click(child<QPushButton>(form, "BitBtn3"));
    QCOMPARE(list->count(), 0);
    // Nothing selected: the commands that need a format do nothing.
    click(child<QPushButton>(form, "Button2"));
    QVERIFY(form->isVisible());
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!form->isVisible());
    const QString saved = app::readDataText(h.dir.file(QStringLiteral("bin/date.ini")), 1251).value_or(QString());
    QVERIFY(snippets::readDatePatterns(saved).isEmpty());
    QVERIFY(saved.contains(QLatin1String("[other]\nk=v")));
}

void SnippetWindowsTest::scriptLibrary()
{
    QFETCH(QString, language);
    Harness h;
    QFile::remove(h.dir.file(QStringLiteral("scripts/cat.ini")));
    h.dir.write(QStringLiteral("scripts/cat.ini"),
                "[categories]\nTexts=\nEmpty=\n[Texts]\nnumb=1\n1={%lang0%}\n1numb=2\n1path=t/t\n[Empty]\nnumb=0\n");
    h.dir.write(QStringLiteral("scripts/t/t1.ini"),
                "[descr]\ndescr={%lang1%}\n[script]\n1<p style=\"color: #%1\">#%2</p>\n2<p>#%3</p>\n"
                "[vars]\ncount=3\n1=red\n1descr=Colour\n1style=pick\n1picks=red|green|blue\n2=Hello\n2descr=Text\n3=\n"
                "[browser]\n1=1\n4=1\n");
    h.dir.write(QStringLiteral("scripts/t/t2.ini"), "[descr]\ndescr=Plain\n[script]\n1<hr>\n");
    h.dir.write(QStringLiteral("bin/lang/") + language + QStringLiteral("/scripts.txt"),
                (language + QStringLiteral(" sub\r\n") + language + QStringLiteral(" title\r\n")).toUtf8());
    h.start(language);
    h.editor()->setText(QString());
    snippets::ScriptForm *form = h.form->snippets().scriptForm();
    form->open();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->windowTitle(), h.lang.text(192));
    auto *tree = child<QTreeWidget>(form, "TreeView1");
    auto *values = child<QTableWidget>(form, "ValueListEditor1");
    auto *pages = child<QTabWidget>(form, "PageControl1");
    QCOMPARE(pages->tabText(1), h.lang.text(645));
    QCOMPARE(values->horizontalHeaderItem(0)->text(), h.lang.text(434));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QVERIFY(!values->isEnabled());
    QCOMPARE(values->rowCount(), 1);
    QTreeWidgetItem *sub = tree->topLevelItem(0)->child(0);
    QCOMPARE(sub->text(0), language + QStringLiteral(" sub"));
    QCOMPARE(sub->child(0)->text(0), language + QStringLiteral(" title"));
    QCOMPARE(tree->topLevelItem(1)->childCount(), 0);

    // Choose the script with the mouse.
    tree->expandAll();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(sub->child(0)).center());
    QVERIFY(values->isEnabled());
    QCOMPARE(values->rowCount(), 2); // parameter 3 has no default: no row
    QCOMPARE(values->item(1, 0)->text(), QStringLiteral("Text"));
    QCOMPARE(form->codeEditor()->text(), QStringLiteral("<p style=\"color: red\">Hello</p>\n<p>#%3</p>"));
    QVERIFY(child<QToolButton>(form, "Browser1")->isChecked());
    QVERIFY(!child<QToolButton>(form, "Browser2")->isChecked());
    QCOMPARE(child<QToolButton>(form, "Browser1")->toolTip(), QStringLiteral("Inretnet Explorer"));

    // Edit the text row with the keyboard: the snippet follows.
    values->setFocus();
    values->setCurrentCell(1, 1);
    QTest::keyClick(values, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QLineEdit *>(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Hi\\br/there"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(form->codeEditor()->text(), QStringLiteral("<p style=\"color: red\">Hi\nthere</p>\n<p>#%3</p>"));

    // An empty value is refused with its message and the old value comes back.
    {
        test::ModalCloser closer;
        values->setCurrentCell(1, 1);
        QTest::keyClick(values, Qt::Key_F2);
        QWidget *e = QApplication::focusWidget();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Return);
        QTRY_COMPARE(closer.texts.size(), 1);
        QCOMPARE(closer.texts[0], h.lang.text(435));
        QCOMPARE(closer.titles[0], QStringLiteral("Quillmere"));
    }
    QCOMPARE(values->item(1, 1)->text(), QStringLiteral("Hi\\br/there"));

    // The pick row: a drop-down of the choices.
    auto *pick = child<QComboBox>(values, "Pick1");
    pick->setFocus();
    QTest::keyClick(pick, Qt::Key_Down);
    QTRY_COMPARE(form->codeEditor()->text(), QStringLiteral("<p style=\"color: green\">Hi\nthere</p>\n<p>#%3</p>"));

    // The preview page writes the code to the preview file and shows it.
    click(pages->tabBar(), pages->tabBar()->tabRect(2).center());
    QTRY_VERIFY(QFile::exists(form->previewFile()));
    QVERIFY(h.tempFiles.paths().contains(form->previewFile()));
    QTRY_COMPARE(form->previewBrowser()->currentUrl(), QUrl::fromLocalFile(form->previewFile()));

    // Insert puts the code page's text (with hand edits) into the document; the window stays open.
    click(pages->tabBar(), pages->tabBar()->tabRect(1).center());
    form->codeEditor()->append(QStringLiteral("<!-- mine -->"));
    click(child<QPushButton>(form, "InsertFrame1"));
    QCOMPARE(h.document(), QStringLiteral("<p style=\"color: green\">Hi\nthere</p>\n<p>#%3</p><!-- mine -->"));
    QVERIFY(form->isVisible());

    // A category: everything is cleared.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(tree->topLevelItem(1)).center());
    QVERIFY(form->codeEditor()->text().isEmpty());
    QCOMPARE(values->rowCount(), 1);
    QVERIFY(!values->isEnabled());
    QVERIFY(!child<QToolButton>(form, "Browser1")->isChecked());
    QTest::keyClick(tree, Qt::Key_Escape);
    QTRY_VERIFY(!form->isVisible());
}

int main(int argc, char *argv[])
{
    // The browser engine is loaded from a module after the application exists; it shares its GL
    // contexts only when told before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    SnippetWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_snippetwindows.moc"

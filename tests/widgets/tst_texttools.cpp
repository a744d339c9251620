// The line and text tools and the encoding commands as a user reaches them: real key presses and mouse
// clicks on the menu bar, the editor's context menu, the tool bar and the status bar, after opening
// files, new tabs and tab clicks; in Russian and English, with CR LF documents, and undo after each.
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/codepage.h"
#include "documents/filetypes.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "documents/widgets/encodingform.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qm;
using qm::test::ModalCloser;

namespace {

struct Harness : test::MainWindowHarness {
    QStringList nextFiles;                 // what the next file dialog answers
    QList<ui::FileRequest> requests;       // what the file dialogs were asked

    // Starts in a language ("Русский" when none is named) with the file dialogs answered from nextFiles.
    void start(const char *language = nullptr)
    {
        if (language)
            ini.write(app::keys::Language, QString::fromUtf8(language));
        MainWindowHarness::start();
        form->documents().setFileChooser([this](QWidget *, const ui::FileRequest &r) {
            requests << r;
            return std::exchange(nextFiles, {});
        });
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ui::EditorView *editor() const { return form->currentEditor(); }
    QByteArray bytes() const { return editor()->documentBytes(); }
    QString lang() const { return form->languageName(); }
    QString text(int n) const { return MainWindowHarness::text(lang().toUtf8().constData(), n); }

    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    // Typed one key at a time; a character beyond Latin-1 (Cyrillic) comes as the text of its key.
    static void keys(const QString &text)
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void keyTimes(Qt::Key k, int n, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        for (int i = 0; i < n; ++i)
            key(k, m);
    }
    static void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    // The caret to a line and column by keys, then n characters selected with Shift+Right.
    void caretTo(int line, int column, int select = 0) const
    {
        QCOMPARE(QApplication::focusWidget(), editor());
        key(Qt::Key_Home, Qt::ControlModifier);
        keyTimes(Qt::Key_Down, line);
        key(Qt::Key_Home);
        keyTimes(Qt::Key_Right, column);
        keyTimes(Qt::Key_Right, select, Qt::ShiftModifier);
    }
    void openFile(const QString &path)
    {
        nextFiles = {path};
        key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(form->currentPath(), path);
        if (!QApplication::focusWidget()) // a question about the file took it
            refocus();
    }
    void clickTab(int index) const
    {
        QTabBar *bar = form->documents().tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(form->documents().currentIndex(), index);
    }

    // Walks a menu path with the mouse: each name is a sub-menu or, last, the item to click.
    static void walk(QMenu *menu, const QStringList &path)
    {
        QTRY_VERIFY(menu->isVisible());
        for (const QString &name : path) {
            QAction *item = nullptr;
            for (QAction *a : menu->actions())
                if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name))
                    item = a;
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            QVERIFY2(item->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
            const QPoint at = menu->actionGeometry(item).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            if (!item->menu())
                return;
            menu = item->menu();
            QTRY_VERIFY(menu->isVisible());
        }
    }
    void menu(const QStringList &path) const
    {
        QMenuBar *bar = form->menuBar();
        QMenu *top = form->commands().menu(path.first());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top->menuAction()).center());
        walk(top, path.mid(1));
        if (!QApplication::focusWidget()) // a message box took it
            refocus();
    }
    // The editor's context menu by a right click in the text: the press, and the context-menu event
    // the window system makes of it.
    void contextMenu(const QStringList &path) const
    {
        QWidget *view = editor()->viewport();
        const QPoint at(20, 5);
        QTest::mousePress(view, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &event);
        QTest::mouseRelease(view, Qt::RightButton, {}, at);
        walk(form->commands().menu(QStringLiteral("PopupMenu1")), path);
    }
    // Back to the editor after a message box or dialog took the focus.
    void refocus() const
    {
        QApplication::setActiveWindow(form.get());
        editor()->setFocus();
    }
};

QStringList path(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

// Runs fn on the next modal dialog of type T once it shows.
template <typename T>
void onNextDialog(std::function<void(T *)> fn)
{
    QTimer::singleShot(20, qApp, [fn] {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return onNextDialog<T>(fn);
        fn(d);
    });
}

void clickItem(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestTextTools : public QObject {
    Q_OBJECT
private slots:
    void lineToolsWorkOnTheClickedTabKeepCrLfAndUndoInOneStep();
    void selectionToolsFromTheMenuBarAndTheContextMenu();
    void commentOutByTypeAndTheWebRule();
    void insertionsAndDuplicateLine();
    void loadAndSaveLinesWithTheAllFilesFilter();
    void statisticsInEitherLanguage_data();
    void statisticsInEitherLanguage();
    void theEncodingMenuComesFromTheListAndConvertsTheSelectionOnly();
    void detectionOnOpenAndByCommand();
    void theReencodeDialogAndTheEncodingPanel();
};

void TestTextTools::lineToolsWorkOnTheClickedTabKeepCrLfAndUndoInOneStep()
{
    Harness h;
    h.start();
    const QByteArray original = "b\r\n\r\n  a  \r\nc\r\n";
    const QString file = h.dir.write(QStringLiteral("docs/crlf.txt"), original);
    // A typed first tab, the file in a second, a third typed tab; then back to the file by its tab.
    h.keys(QStringLiteral("first"));
    h.key(Qt::Key_N, Qt::ControlModifier);
    h.openFile(file);
    h.key(Qt::Key_N, Qt::ControlModifier);
    h.keys(QStringLiteral("third"));
    h.clickTab(1);
    QCOMPARE(h.bytes(), original);

    struct Step {
        const char *name;
        QStringList menu;
        int selectFromLine; // −1: no selection
        int selectLines;
        QByteArray result;
    } steps[] = {
        {"remove empty lines", path({"Edit1", "N105", "N104"}), -1, 0, "b\r\n  a  \r\nc\r\n"},
        {"trim", path({"Edit1", "N105", "N111"}), -1, 0, "b\r\n\r\na\r\nc\r\n"},
        {"number", path({"Edit1", "N105", "N122"}), -1, 0, "1 b\r\n2 \r\n3   a  \r\n4 c\r\n"},
        {"number lines 2 and 3", path({"Edit1", "N105", "N122"}), 1, 2, "b\r\n1 \r\n2   a  \r\nc\r\n"},
        {"sort ascending", path({"Edit1", "N105", "N45", "N74"}), -1, 0, "\r\n  a  \r\nb\r\nc\r\n"},
        {"sort descending", path({"Edit1", "N105", "N45", "N88"}), -1, 0, "c\r\nb\r\n  a  \r\n\r\n"},
    };
    for (const Step &s : steps) {
        h.key(Qt::Key_Home, Qt::ControlModifier);
        if (s.selectFromLine >= 0) {
            h.keyTimes(Qt::Key_Down, s.selectFromLine);
            h.keyTimes(Qt::Key_Down, s.selectLines, Qt::ShiftModifier);
        }
        h.menu(s.menu);
        QCOMPARE(h.bytes(), s.result);
        QCOMPARE(QApplication::focusWidget(), h.editor());
        h.undo();
        QVERIFY2(h.bytes() == original, s.name);
    }
    // A random order: the same lines, the final line end still last.
    h.menu(path({"Edit1", "N105", "N45", "N90"}));
    QList<QByteArray> lines = h.bytes().split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    std::sort(lines.begin(), lines.end());
    QCOMPARE(lines, (QList<QByteArray>{"\r", "  a  \r", "b\r", "c\r"}));
    h.undo();
    QCOMPARE(h.bytes(), original);
    // The other tabs were not touched.
    h.clickTab(2);
    QCOMPARE(h.bytes(), QByteArray("third"));
    h.clickTab(0);
    QCOMPARE(h.bytes(), QByteArray("first"));
}

void TestTextTools::selectionToolsFromTheMenuBarAndTheContextMenu()
{
    Harness h;
    h.start("English");
    h.keys(QStringLiteral("Hello Мир ghbdtn"));
    const QByteArray typed = h.bytes();
    // Without a selection the case items are not offered.
    h.caretTo(0, 0);
    h.menu(path({"Edit1"}));
    QVERIFY(!h.form->commands().menu(QStringLiteral("Changecase1"))->menuAction()->isEnabled());
    QTest::keyClick(h.form->commands().menu(QStringLiteral("Edit1")), Qt::Key_Escape);
    QTRY_VERIFY(!h.form->commands().menu(QStringLiteral("Edit1"))->isVisible());
    h.refocus();

    h.caretTo(0, 0, 9);
    h.menu(path({"Edit1", "Changecase1", "Uppercase1"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("HELLO МИР ghbdtn"));
    h.undo();
    QCOMPARE(h.bytes(), typed);
    h.caretTo(0, 0, 9);
    h.menu(path({"Edit1", "Changecase1", "Lowercase1"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("hello мир ghbdtn"));
    h.undo();
    h.caretTo(0, 0, 9);
    h.contextMenu(path({"Case1", "N16"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("hELLO мИР ghbdtn"));
    h.undo();
    QCOMPARE(h.bytes(), typed);
    // The word typed on the wrong layout.
    h.caretTo(0, 10, 6);
    h.menu(path({"Edit1", "N85", "N100"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("Hello Мир привет"));
    h.caretTo(0, 10, 6);
    h.menu(path({"Edit1", "N85", "N99"}));
    QCOMPARE(h.bytes(), typed);
    h.undo();
    h.undo();
    QCOMPARE(h.bytes(), typed);
}

void TestTextTools::commentOutByTypeAndTheWebRule()
{
    Harness h;
    h.start();
    const QString pas = h.dir.write(QStringLiteral("docs/unit.pas"), "x := 1;\r\n");
    const QString ini = h.dir.write(QStringLiteral("docs/conf.ini"), "key=1\n");
    const QString page = h.dir.write(QStringLiteral("docs/page.html"), "<p>x</p>\n<script>\nvar y;\n</script>\n");
    QToolButton *button = h.button("ToolButton74");

    h.openFile(pas);
    h.caretTo(0, 0, 7);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(h.bytes(), QByteArray("{x := 1;}\r\n"));
    h.refocus();
    h.undo();
    QCOMPARE(h.bytes(), QByteArray("x := 1;\r\n"));

    h.key(Qt::Key_N, Qt::ControlModifier);
    h.openFile(ini);
    h.caretTo(0, 0, 5);
    h.menu(path({"Edit1", "Setcomment1"}));
    QCOMPARE(h.bytes(), QByteArray("; key=1\n"));

    h.key(Qt::Key_N, Qt::ControlModifier);
    h.openFile(page);
    h.caretTo(0, 3, 1);
    h.menu(path({"Edit1", "Setcomment1"}));
    QCOMPARE(h.bytes(), QByteArray("<p><!-- x --></p>\n<script>\nvar y;\n</script>\n"));
    h.caretTo(2, 0, 6);
    h.menu(path({"Edit1", "Setcomment1"}));
    QCOMPARE(h.bytes(), QByteArray("<p><!-- x --></p>\n<script>\n/* var y; */\n</script>\n"));
    // The web rule is one step.
    h.undo();
    QCOMPARE(h.bytes(), QByteArray("<p><!-- x --></p>\n<script>\nvar y;\n</script>\n"));

    // A document without colouring has no comment syntax.
    h.key(Qt::Key_N, Qt::ControlModifier);
    h.keys(QStringLiteral("plain"));
    h.caretTo(0, 0, 5);
    ModalCloser closer;
    h.menu(path({"Edit1", "Setcomment1"}));
    QCOMPARE(closer.texts, QStringList{h.text(txt::NotForThisType)});
    QCOMPARE(h.bytes(), QByteArray("plain"));
}

void TestTextTools::insertionsAndDuplicateLine()
{
    Harness h;
    h.start();
    QByteArray doc;
    for (int i = 1; i <= 14; ++i)
        doc += "line " + QByteArray::number(i) + "\r\n";
    const QString file = h.dir.write(QStringLiteral("docs/lines.txt"), doc);
    h.ini.write(app::keys::LeadingZeros, true);
    h.openFile(file);

    // Ctrl+D: the copy goes above, the caret stays in its line number and column.
    h.caretTo(2, 3);
    h.key(Qt::Key_D, Qt::ControlModifier);
    QVERIFY(h.bytes().startsWith("line 1\r\nline 2\r\nline 3\r\nline 3\r\nline 4\r\n"));
    int line = 0, index = 0;
    h.editor()->getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QCOMPARE(index, 3);
    h.undo();
    QCOMPARE(h.bytes(), doc);

    // The line number as the gutter shows it with leading zeros.
    h.caretTo(11, 0);
    h.menu(path({"Insert1", "N75"}));
    QVERIFY(h.bytes().contains("\r\n0012line 12\r\n"));
    h.undo();
    // The file name and the whole path replace the selection.
    h.caretTo(0, 0, 4);
    h.menu(path({"Insert1", "N66"}));
    QVERIFY(h.bytes().startsWith("lines.txt 1\r\n"));
    h.undo();
    h.caretTo(0, 0);
    h.menu(path({"Insert1", "N67"}));
    QVERIFY(h.bytes().startsWith(file.toUtf8() + "line 1\r\n"));
    h.undo();
    QCOMPARE(h.bytes(), doc);
    // Random numbers stay in their ranges.
    for (const auto &[item, limit] : {std::pair{"N010", 10}, std::pair{"N0100", 100}}) {
        for (int i = 0; i < 5; ++i) {
            h.caretTo(0, 0);
            h.menu(path({"Insert1", item}));
            const QByteArray number = h.bytes().left(h.bytes().indexOf("line 1"));
            bool ok = false;
            const int n = number.toInt(&ok);
            QVERIFY2(ok && n >= 0 && n <= limit, number.constData());
            h.undo();
        }
    }
    QCOMPARE(h.bytes(), doc);
}

void TestTextTools::loadAndSaveLinesWithTheAllFilesFilter()
{
    Harness h;
    h.start("English");
    const QString doc = h.dir.write(QStringLiteral("docs/doc.txt"), "one\r\ntwo\r\n");
    const QString lines = h.dir.write(QStringLiteral("docs/lines.txt"), "x\ny\n");
    const QString out = h.dir.file(QStringLiteral("docs/out.txt"));
    h.openFile(doc);
    const QStringList allFiles = documents::qtFilters(h.text(txt::AllFilesFilter));

    h.caretTo(1, 0);
    h.nextFiles = {lines};
    h.menu(path({"Edit1", "N91"}));
    QCOMPARE(h.requests.last().filters, allFiles);
    QCOMPARE(h.bytes(), QByteArray("one\r\nx\r\nytwo\r\n"));
    h.undo();
    QCOMPARE(h.bytes(), QByteArray("one\r\ntwo\r\n"));

    // The selection, written as lines in the document's encoding and line ends.
    h.caretTo(0, 0, 5);
    h.nextFiles = {out};
    h.menu(path({"Edit1", "N92"}));
    QCOMPARE(h.requests.last().filters, allFiles);
    QCOMPARE(h.requests.last().mode, ui::FileRequest::Mode::Save);
    QCOMPARE(h.dir.read(QStringLiteral("docs/out.txt")), QByteArray("one\r\nt\r\n"));
    QCOMPARE(h.form->currentPath(), doc);
    QVERIFY(!h.editor()->isModified());
    // Cancelled dialogs change nothing.
    h.menu(path({"Edit1", "N91"}));
    QCOMPARE(h.bytes(), QByteArray("one\r\ntwo\r\n"));
}

void TestTextTools::statisticsInEitherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

void TestTextTools::statisticsInEitherLanguage()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language.toUtf8().constData());
    ModalCloser closer;
    h.menu(path({"Tools1", "Wordcount1"}));
    const auto report = [&](int lines, int words, int characters) {
        return h.text(txt::StatsLines) + QStringLiteral(":\t\t%1\n").arg(lines) + h.text(txt::StatsWords)
               + QStringLiteral(":\t\t%1\n").arg(words) + h.text(txt::StatsCharacters) + QStringLiteral(":\t%1\n\n").arg(characters)
               + prefs::formatMessage(h.text(txt::StatsNote));
    };
    QCOMPARE(closer.texts, QStringList{report(1, 0, 0)});
    h.refocus();
    h.keys(QStringLiteral("Два слова"));
    h.key(Qt::Key_Return);
    h.keys(QStringLiteral("<b>"));
    h.menu(path({"Tools1", "Wordcount1"}));
    QCOMPARE(closer.texts.last(), report(2, 5, 14));
    QCOMPARE(closer.titles.last(), QStringLiteral("Quillmere"));
}

void TestTextTools::theEncodingMenuComesFromTheListAndConvertsTheSelectionOnly()
{
    Harness h;
    h.dir.write(QStringLiteral("bin/lang/Русский/Encodings.txt"), "1251=Windows-1251\n866=DOS\n");
    h.dir.write(QStringLiteral("bin/lang/Русский/LangSettings.ini"), "[LangSettings]\nEnableCyrDetection=0\nCodePage=1251\n");
    const QString file = h.dir.write(QStringLiteral("docs/dos.txt"),
                                     documents::encode(QStringLiteral("Привет\r\nмир\r\n"), 866));
    h.start();
    QMenu *menu = h.form->commands().menu(QStringLiteral("Encoding"));
    QCOMPARE(menu->actions().size(), 4);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("DOS -> Windows-1251"));
    QCOMPARE(menu->actions()[0]->objectName(), QStringLiteral("Encoding866"));
    QCOMPARE(menu->actions()[0]->data().toInt(), 866);
    QVERIFY(menu->actions()[1]->isSeparator());

    // Read in the language's page, the DOS text is garbled; its first line is converted alone.
    h.openFile(file);
    const QByteArray garbled = h.bytes();
    QCOMPARE(garbled, documents::decode(documents::encode(QStringLiteral("Привет\r\nмир\r\n"), 866), 1251).toUtf8());
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("Windows-1251"));
    h.caretTo(0, 0, 6);
    h.menu(path({"Tools1", "Encoding", "Encoding866"}));
    QCOMPARE(QString::fromUtf8(h.bytes()),
             QStringLiteral("Привет\r\n") + documents::decode(documents::encode(QStringLiteral("мир"), 866), 1251)
                 + QStringLiteral("\r\n"));
    QCOMPARE(h.editor()->format().codePage, 1251);
    h.undo();
    QCOMPARE(h.bytes(), garbled);
    // Without a selection the whole text.
    h.menu(path({"Tools1", "Encoding", "Encoding866"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("Привет\r\nмир\r\n"));
    h.undo();
    QCOMPARE(h.bytes(), garbled);

    // A list line that is no number: reported when the language loads; only the fixed items stay.
    h.dir.write(QStringLiteral("bin/lang/English/Encodings.txt"), "65001=UTF-8\nfoo=Bar\n");
    ModalCloser closer;
    h.form->switchLanguage(QStringLiteral("English"));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts[0].contains(QStringLiteral("line 2")));
    QVERIFY(closer.texts[0].contains(QStringLiteral("'foo'")));
    QCOMPARE(menu->actions().size(), 3);
}

void TestTextTools::detectionOnOpenAndByCommand()
{
    Harness h;
    const QString koi = h.dir.write(QStringLiteral("docs/koi.txt"), documents::encode(QStringLiteral("привет мир\r\n"), 20866));
    const QString win = h.dir.write(QStringLiteral("docs/win.txt"), documents::encode(QStringLiteral("привет мир\r\n"), 1251));
    h.start();
    // The answerer of the first part ends before the second part's, so each sees its own questions.
    auto closerOwner = std::make_unique<ModalCloser>(QMessageBox::Yes);
    ModalCloser &closer = *closerOwner;
    // KOI8-R is detected and read as such after a yes; the panel names it.
    h.openFile(koi);
    QCOMPARE(closer.texts, QStringList{prefs::formatMessage(h.text(txt::ConvertEncodingPrompt),
                                                            {QStringLiteral("KOI8-R"), QStringLiteral("UTF-8")})});
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("привет мир\r\n"));
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("KOI8-R"));
    QVERIFY(!h.editor()->isModified());
    // A file in the language's own page is read in it without a question.
    h.key(Qt::Key_N, Qt::ControlModifier);
    h.openFile(win);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("привет мир\r\n"));

    // The command asks the same of the document's bytes and converts it to the working encoding.
    h.clickTab(0);
    h.menu(path({"Tools1", "Encoding", "N125"}));
    QCOMPARE(closer.texts.size(), 2);
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("привет мир\r\n"));
    QCOMPARE(h.editor()->format().codePage, documents::kUtf8CodePage);
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("UTF-8"));
    // Now it is UTF-8: said so, nothing asked.
    h.menu(path({"Tools1", "Encoding", "N125"}));
    QCOMPARE(closer.texts.last(), prefs::formatMessage(h.text(txt::AlreadyInEncoding), QStringLiteral("UTF-8")));
    closerOwner.reset();

    // In English detection is off: the file is read in the language's page and nothing is asked.
    Harness en;
    const QString koi2 = en.dir.write(QStringLiteral("docs/koi.txt"), documents::encode(QStringLiteral("привет"), 20866));
    en.start("English");
    ModalCloser none(QMessageBox::No);
    en.openFile(koi2);
    QVERIFY(none.texts.isEmpty());
    QCOMPARE(en.editor()->format().codePage, 1252);
    // Asked, but answered No: nothing changes.
    en.menu(path({"Tools1", "Encoding", "N125"}));
    QCOMPARE(none.texts.size(), 1);
    QCOMPARE(en.editor()->format().codePage, 1252);
}

void TestTextTools::theReencodeDialogAndTheEncodingPanel()
{
    Harness h;
    h.dir.write(QStringLiteral("bin/lang/English/LangSettings.ini"), "[LangSettings]\nEnableCyrDetection=0\nCodePage=1251\n");
    const QString file = h.dir.write(QStringLiteral("docs/w.txt"), documents::encode(QStringLiteral("Да\r\nНет"), 1251));
    h.start("English");
    h.openFile(file);
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("Windows-1251 (Cyrillic)"));

    // The panel offers every encoding of the list; DOS 866 reads the same bytes as DOS text.
    QTest::mouseClick(h.form->statusPanel(6), Qt::LeftButton);
    QMenu *offer = h.form->encodings().rereadMenu();
    Harness::walk(offer, path({"Reread866"}));
    QCOMPARE(QString::fromUtf8(h.bytes()), documents::decode(documents::encode(QStringLiteral("Да\r\nНет"), 1251), 866));
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("DOS/OEM 866"));
    h.refocus();
    // Undo brings back the text and the encoding it was read in, as one step.
    h.undo();
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("Да\r\nНет"));
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("Windows-1251 (Cyrillic)"));
    QCOMPARE(h.editor()->format().codePage, 1251);
    h.key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(h.form->statusPanel(6)->text(), QStringLiteral("DOS/OEM 866"));
    h.undo();

    // The dialog: every line in both lists, the first source chosen, no target yet.
    h.caretTo(1, 0, 3);
    ModalCloser closer;
    bool ran = false;
    onNextDialog<documents::EncodingForm>([&](documents::EncodingForm *form) {
        auto *from = form->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        auto *to = form->findChild<QListWidget *>(QStringLiteral("ListBox2"));
        QCOMPARE(from->count(), 6);
        QCOMPARE(to->count(), 6);
        QCOMPARE(from->currentRow(), 0);
        QVERIFY(to->selectedItems().isEmpty());
        QVERIFY(!form->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->isChecked());
        auto *convert = form->findChild<QPushButton *>(QStringLiteral("Button1"));
        QCOMPARE(convert->text(), h.text(txt::ConvertButton));
        QTest::mouseClick(convert, Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{h.text(txt::ChooseTargetEncoding)});
        // From DOS to UTF-8, the selected word only; the dialog stays for another run.
        clickItem(from, 2);
        clickItem(to, 0);
        QTest::mouseClick(form->findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
        QTest::mouseClick(convert, Qt::LeftButton);
        QVERIFY(form->isVisible());
        QTest::keyClick(form, Qt::Key_Escape);
        ran = true;
    });
    h.menu(path({"Tools1", "Encoding", "N123"}));
    QVERIFY(ran);
    QCOMPARE(QString::fromUtf8(h.bytes()),
             QStringLiteral("Да\r\n") + documents::decode(documents::encode(QStringLiteral("Нет"), 1251), 866));
    QCOMPARE(h.editor()->format().codePage, documents::kUtf8CodePage);
    h.undo();
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("Да\r\nНет"));

    // An encoding the system does not know is named, and nothing changes.
    h.dir.write(QStringLiteral("bin/lang/English/Encodings.txt"), "65001=UTF-8\n12345=Nowhere\n");
    h.form->switchLanguage(QStringLiteral("Русский"));
    h.form->switchLanguage(QStringLiteral("English"));
    h.refocus();
    h.menu(path({"Tools1", "Encoding", "Encoding12345"}));
    QCOMPARE(closer.texts.last(), prefs::formatMessage(h.text(txt::CodePageUnsupported), QStringLiteral("12345")));
    QCOMPARE(QString::fromUtf8(h.bytes()), QStringLiteral("Да\r\nНет"));
}

QTEST_MAIN(TestTextTools)
#include "tst_texttools.moc"

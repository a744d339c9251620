// A user's editing session driven by real key and mouse events through the main window: typing after
// new tabs, opening and tab clicks, the selection modes, the file dialogs' questions and filters, and
// closing the program from the tray.
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/languagetable.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace qm;
using qm::test::ModalCloser;

namespace {

struct Harness : test::MainWindowHarness {
    void start()
    {
        MainWindowHarness::start();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Keys go where the user's keys go: to the widget that has the keyboard focus.
    static void keys(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    // Presses the shortcut of a command, as the user would.
    void shortcut(const char *command) const
    {
        const QKeyCombination k = action(command)->shortcut()[0];
        QVERIFY2(k.key() != Qt::Key_unknown, command);
        QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    }
    QString line(int n) const { return form->currentEditor()->text(n).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); }
};

// Answers the next modal file dialog as a user does: waits until it shows the folder's files, types a
// name and clicks its accept button. The dialog's own questions are answered by a ModalCloser; a
// dialog still open afterwards (a question answered "No") is cancelled.
void typeIntoNextFileDialog(const QString &name, QStringList *seenEntries = nullptr)
{
    QTimer::singleShot(50, qApp, [=] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return typeIntoNextFileDialog(name, seenEntries);
        auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        // The listing fills in the background.
        QTRY_VERIFY_WITH_TIMEOUT(view && view->model()->rowCount(view->rootIndex()) > 0, 20000);
        if (seenEntries)
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                *seenEntries << view->model()->index(r, 0, view->rootIndex()).data().toString();
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        edit->setCompleter(nullptr); // its pop-up list would cover the dialog
        edit->clear();
        QTest::keyClicks(edit, name);
        QAbstractButton *accept = nullptr;
        for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>()->buttons())
            if (dialog->findChild<QDialogButtonBox *>()->buttonRole(b) == QDialogButtonBox::AcceptRole)
                accept = b;
        QTest::mouseClick(accept, Qt::LeftButton);
        QTimer::singleShot(300, dialog, [dialog] {
            if (QApplication::activeModalWidget() == dialog)
                dialog->reject();
        });
    });
}

} // namespace

class TestEditingSession : public QObject {
    Q_OBJECT
private slots:
    void caretKeysMoveAfterNewTabsOpeningAndTabClicks();
    void selectionModesShapeSelectionsWithoutCaretKeysSelecting();
    void saveAsAsksBeforeReplacingTheFileWithTheAddedExtension();
    void theAllFilesFilterShowsNamesWithoutADot();
    void closingFromTheTrayEndsTheProgram();
};

void TestEditingSession::caretKeysMoveAfterNewTabsOpeningAndTabClicks()
{
    Harness h;
    h.start();
    const QString page = h.dir.write(QStringLiteral("page.txt"), "first line\n");
    h.form->documents().setFileChooser([page](QWidget *, const ui::FileRequest &) { return QStringList{page}; });

    // Typing right after start-up reaches the editor.
    QCOMPARE(QApplication::focusWidget(), h.form->currentEditor());
    h.keys(QStringLiteral("hello world"));
    h.key(Qt::Key_Home);
    h.keys(QStringLiteral("X"));
    QCOMPARE(h.line(0), QStringLiteral("Xhello world"));

    // A new tab by its shortcut: the focus follows, Home and End move.
    h.shortcut("N24");
    QCOMPARE(h.form->tabCount(), 2);
    QCOMPARE(QApplication::focusWidget(), h.form->currentEditor());
    h.keys(QStringLiteral("abc"));
    h.key(Qt::Key_Home);
    h.key(Qt::Key_Right);
    h.keys(QStringLiteral("-"));
    h.key(Qt::Key_End);
    h.keys(QStringLiteral("!"));
    QCOMPARE(h.line(0), QStringLiteral("a-bc!"));

    // Opening a file.
    h.shortcut("Open1");
    QCOMPARE(h.form->currentPath(), page);
    QCOMPARE(QApplication::focusWidget(), h.form->currentEditor());
    h.key(Qt::Key_End);
    h.keys(QStringLiteral("?"));
    QCOMPARE(h.line(0), QStringLiteral("first line?"));

    // Ctrl+Tab and Ctrl+Shift+Tab step through the documents, wrapping round.
    h.key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(h.form->documents().currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), h.form->currentEditor());
    h.key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.form->documents().currentIndex(), 2);
    QCOMPARE(h.form->currentPath(), page);

    // Back to the first tab by a click on its tab.
    QTabBar *bar = h.form->documents().tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(h.form->documents().currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), h.form->currentEditor());
    h.key(Qt::Key_End);
    h.key(Qt::Key_Left);
    h.keys(QStringLiteral("Y"));
    QCOMPARE(h.line(0), QStringLiteral("Xhello worlYd"));
    QVERIFY(!h.form->currentEditor()->hasSelectedText());
}

void TestEditingSession::selectionModesShapeSelectionsWithoutCaretKeysSelecting()
{
    Harness h;
    h.start();
    h.keys(QStringLiteral("abcd"));
    h.key(Qt::Key_Return);
    h.keys(QStringLiteral("efgh"));
    ui::EditorView *e = h.form->currentEditor();

    // Columns: a selection made with Shift and the caret keys is a rectangle.
    h.action("N38")->trigger();
    e->setCursorPosition(0, 1);
    h.key(Qt::Key_Down, Qt::ShiftModifier);
    h.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE), long(QsciScintillaBase::SC_SEL_RECTANGLE));
    QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 2L);
    // A plain caret key ends the selection instead of extending it.
    h.key(Qt::Key_Right);
    QVERIFY(!e->hasSelectedText());
    // A mouse drag selects a column too.
    auto point = [e](int line, int index) {
        const long pos = e->positionFromLineIndex(line, index);
        return QPoint(int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, pos)),
                      int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, pos)) + 2);
    };
    QTest::mousePress(e->viewport(), Qt::LeftButton, {}, point(0, 1));
    QTest::mouseMove(e->viewport(), point(1, 3));
    QTest::mouseRelease(e->viewport(), Qt::LeftButton, {}, point(1, 3));
    QCOMPARE(e->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONMODE), long(QsciScintillaBase::SC_SEL_RECTANGLE));
    QCOMPARE(e->selectedText().remove(QLatin1Char('\r')), QStringLiteral("bc\nfg\n"));
    h.key(Qt::Key_Left);
    QVERIFY(!e->hasSelectedText());

    // Lines: a selection covers whole lines.
    h.action("N39")->trigger();
    e->setCursorPosition(0, 1);
    h.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(e->selectedText().remove(QLatin1Char('\r')), QStringLiteral("abcd\n"));
    h.key(Qt::Key_Down);
    QVERIFY(!e->hasSelectedText());

    // Back to normal: the switch itself selects nothing, and typing replaces nothing.
    h.action("N37")->trigger();
    e->setCursorPosition(1, 4);
    h.key(Qt::Key_Home);
    h.keys(QStringLiteral("Z"));
    QCOMPARE(h.line(1), QStringLiteral("Zefgh"));
}

void TestEditingSession::saveAsAsksBeforeReplacingTheFileWithTheAddedExtension()
{
    Harness h;
    h.start();
    const QString existing = h.dir.write(QStringLiteral("site/name.htm"), "precious");
    h.keys(QStringLiteral("new text"));
    ModalCloser closer(QMessageBox::No);
    // The dialog opens in the working folder (the page has no folder yet); the name is typed once
    // the dialog has read that folder, as a user would.
    const QString before = QDir::currentPath();
    QDir::setCurrent(QFileInfo(existing).absolutePath());
    QStringList seen;
    typeIntoNextFileDialog(QStringLiteral("name"), &seen);
    h.action("Saveas1")->trigger();
    QCOMPARE(closer.texts.size(), 1); // the dialog asked about name.htm
    QVERIFY(closer.texts[0].contains(QStringLiteral("name.htm")));
    QCOMPARE(h.dir.read(QStringLiteral("site/name.htm")), QByteArray("precious"));
    QVERIFY(h.form->currentPath().isEmpty());

    // The same for Save Copy.
    typeIntoNextFileDialog(QStringLiteral("name"), &seen);
    h.action("Savecopy1")->trigger();
    QDir::setCurrent(before);
    QCOMPARE(closer.texts.size(), 2);
    QCOMPARE(h.dir.read(QStringLiteral("site/name.htm")), QByteArray("precious"));
}

void TestEditingSession::theAllFilesFilterShowsNamesWithoutADot()
{
    Harness h;
    h.start();
    const QString makefile = h.dir.write(QStringLiteral("project/Makefile"), "all:\n");
    h.dir.write(QStringLiteral("project/index.html"), "<p>");
    QStringList seen;
    typeIntoNextFileDialog(makefile, &seen);
    h.form->documents().setFileChooser([&](QWidget *parent, const ui::FileRequest &request) {
        ui::FileRequest r = request;
        r.directory = QFileInfo(makefile).absolutePath();
        return ui::chooseWithDialog(parent, r);
    });
    h.action("Open1")->trigger();
    QVERIFY2(seen.contains(QStringLiteral("Makefile")), qPrintable(seen.join(QLatin1Char(','))));
    QCOMPARE(h.form->currentPath(), makefile);
}

void TestEditingSession::closingFromTheTrayEndsTheProgram()
{
    Harness h;
    h.start();
    // The window is hidden as in the tray; its menu's "Закрыть" closes it.
    QTimer::singleShot(0, [&] {
        h.form->hide();
        h.action("N109")->trigger();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); }); // the fault: the program lives on
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestEditingSession)
#include "tst_editingsession.moc"

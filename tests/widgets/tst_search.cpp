// Find, replace, go to and bookmarks driven as a user drives them: shortcuts, Tab through the search
// window, Enter, clicks on the confirmation's buttons and on the menus; the messages they give in
// Russian and English, replace all as one undo step, and the marks of the visible matches.
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "search/widgets/gotoform.h"
#include "search/widgets/matchhighlighter.h"
#include "search/widgets/replacedialogform.h"
#include "search/widgets/searchcontroller.h"
#include "search/widgets/searchform.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

using namespace qm;
using qm::test::ModalCloser;
using Sci = QsciScintillaBase;

namespace {

struct Harness : test::MainWindowHarness {
    void start()
    {
        MainWindowHarness::start();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ui::EditorView *editor() const { return form->currentEditor(); }
    search::SearchController &search() const { return form->search(); }
    search::SearchForm *searchForm() const { return search().searchForm(); }
    QWidget *confirmation() const { return search().confirmation(); }

    // Keys go where the user's keys go: to the widget that has the keyboard focus.
    // A window that was just shown or came back after a message takes the keys once the window
    // system has made it active.
    static void focus() { QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget(), 5000); }
    // Each character as its own key press, Cyrillic ones included (a key code and the character).
    static void keys(const QString &text)
    {
        focus();
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        focus();
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // Presses the shortcut of a command, as the user would.
    void shortcut(const char *command) const
    {
        const QKeyCombination k = action(command)->shortcut()[0];
        QVERIFY2(k.key() != Qt::Key_unknown, command);
        focus();
        QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    }
    // Presses Tab until the named control of the active window has the focus.
    static void tabTo(const char *name)
    {
        for (int i = 0; i < 30; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
                return;
            key(Qt::Key_Tab);
        }
        QFAIL(name);
    }
    // Types a document into the first tab, line by line (Enter between lines).
    void type(const QStringList &lines) const
    {
        QCOMPARE(QApplication::focusWidget(), editor());
        editor()->SendScintilla(Sci::SCI_SETEOLMODE, long(Sci::SC_EOL_LF));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Return);
            keys(lines[i]);
        }
    }
    QString selected() const { return editor()->selectedText(); }
    // The selection as (line, index of its start) and its text, to compare in one go.
    QString selectionAt() const
    {
        int l1 = 0, i1 = 0, l2 = 0, i2 = 0;
        editor()->getSelection(&l1, &i1, &l2, &i2);
        if (l1 < 0)
            editor()->getCursorPosition(&l1, &i1);
        return QStringLiteral("%1:%2 %3").arg(l1).arg(i1).arg(selected());
    }
    QString russian(int n) const { return text("Русский", n); }
    QString english(int n) const { return text("English", n); }
    bool activeIs(QWidget *w) const { return QApplication::activeWindow() == w; }
};

// Clicks a menu bar item and then the items of its sub-menus in turn, as with the mouse.
void clickMenuPath(QMenuBar *bar, QMenu *top, const QList<QAction *> &path)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top->menuAction()).center());
    QTRY_VERIFY(top->isVisible());
    QMenu *menu = top;
    for (QAction *a : path) {
        QVERIFY(a->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        if (a->menu()) {
            QTRY_VERIFY(a->menu()->isVisible());
            menu = a->menu();
        }
    }
    QTRY_VERIFY(!top->isVisible());
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void findTakesTheSelectedWordAndStepsThroughTheMatches();
    void theSelectedTextScopeStopsAtTheEndOfTheSelection();
    void replaceAskedMatchByMatchThenAllInOneUndoStep();
    void findNextAndPreviousWorkWhileTheWindowIsHidden();
    void wrongExpressionsAndEmptyDocumentsAreToldAndOffered();
    void goToJumpsToLineColumnOrPositionAndPutsTheLineOnTop();
    void bookmarksFromBothMenusAndTheKeysAreOneMechanism();
    void visibleMatchesAreMarkedWhileTheWindowIsOpen();
    void theWindowsSpeakEnglish();
};

void TestSearch::findTakesTheSelectedWordAndStepsThroughTheMatches()
{
    Harness h;
    h.start();
    h.type({QStringLiteral("кот и Кот"), QStringLiteral("КОТЁНОК кот")});
    // The caret on the first line's first word, the word selected with Ctrl+Shift+Right.
    h.key(Qt::Key_Home, Qt::ControlModifier);
    h.key(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.selected().trimmed(), QStringLiteral("кот"));

    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    auto *edit = h.searchForm()->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text().trimmed(), QStringLiteral("кот"));
    QVERIFY(edit->hasSelectedText());
    // Find mode: the replacement field is closed; the word's selection keeps the scope global.
    QVERIFY(!h.searchForm()->findChild<QLineEdit *>(QStringLiteral("Edit2"))->isEnabled());
    QVERIFY(h.searchForm()->findChild<QRadioButton *>(QStringLiteral("RadioButton3"))->isChecked());
    h.keys(QStringLiteral("кот")); // typed over the taken text

    // Enter steps through the matches behind the selection, Cyrillic case folded.
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("0:6 Кот"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("1:0 КОТ"));
    // Whole words: Tab to the check box, Space checks it; "КОТЁНОК" is passed over.
    h.tabTo("CheckBox4");
    h.key(Qt::Key_Space);
    QVERIFY(h.searchForm()->findChild<QCheckBox *>(QStringLiteral("CheckBox4"))->isChecked());
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("1:8 кот"));
    {
        ModalCloser closer;
        h.key(Qt::Key_Return);
        QCOMPARE(closer.texts, QStringList{h.russian(txt::NotFound)});
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Quillmere")});
    }
    QVERIFY(!h.editor()->hasSelectedText());
    // Esc closes the window; the search text is remembered as the last one.
    h.key(Qt::Key_Escape);
    QTRY_VERIFY(!h.searchForm()->isVisible());
    QCOMPARE(h.search().session().lastText(), QStringLiteral("кот"));
}

void TestSearch::theSelectedTextScopeStopsAtTheEndOfTheSelection()
{
    Harness h;
    h.start();
    h.type({QStringLiteral("x"), QStringLiteral("a1 a2"), QStringLiteral("a3"), QStringLiteral("a4 a5"), QStringLiteral("a6")});
    // Select from the start of the second line to the end of "a4" on the fourth.
    h.key(Qt::Key_Home, Qt::ControlModifier);
    h.key(Qt::Key_Down);
    for (int i = 0; i < 2; ++i)
        h.key(Qt::Key_Down, Qt::ShiftModifier);
    for (int i = 0; i < 2; ++i)
        h.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(h.selected(), QStringLiteral("a1 a2\na3\na4"));

    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    auto *selectedText = h.searchForm()->findChild<QRadioButton *>(QStringLiteral("RadioButton4"));
    QVERIFY(selectedText->isEnabled());
    QVERIFY(selectedText->isChecked());
    h.keys(QStringLiteral("a"));
    const QString found[] = {QStringLiteral("1:0 a"), QStringLiteral("1:3 a"), QStringLiteral("2:0 a"), QStringLiteral("3:0 a")};
    for (const QString &f : found) {
        h.key(Qt::Key_Return);
        QCOMPARE(h.selectionAt(), f);
    }
    // "a5" and "a6" lie behind the selection the search began with.
    ModalCloser closer;
    h.key(Qt::Key_Return);
    QCOMPARE(closer.texts, QStringList{h.russian(txt::NotFound)});
    QCOMPARE(h.selectionAt(), QStringLiteral("3:1 "));

    // In replace mode the scope is always the whole text.
    h.key(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());
    h.key(Qt::Key_Home, Qt::ControlModifier);
    h.key(Qt::Key_Down, Qt::ShiftModifier);
    h.key(Qt::Key_Down, Qt::ShiftModifier);
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    QVERIFY(!selectedText->isEnabled());
    QVERIFY(h.searchForm()->findChild<QRadioButton *>(QStringLiteral("RadioButton3"))->isChecked());
    h.key(Qt::Key_Escape);
}

void TestSearch::replaceAskedMatchByMatchThenAllInOneUndoStep()
{
    Harness h;
    h.start();
    h.type({QStringLiteral("cat dog cat dog cat")});
    h.key(Qt::Key_Home);
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    auto *edit2 = h.searchForm()->findChild<QLineEdit *>(QStringLiteral("Edit2"));
    QVERIFY(edit2->isEnabled());
    QCOMPARE(h.searchForm()->actionButton()->text(), h.russian(txt::ReplaceAction));
    // The word at the caret was taken; typed over, then Tab to the replacement.
    h.keys(QStringLiteral("cat"));
    h.tabTo("Edit2");
    h.keys(QStringLiteral("bird"));
    h.key(Qt::Key_Return);

    // The search window makes way for the question; the first match is selected.
    QTRY_VERIFY(h.confirmation()->isVisible());
    QVERIFY(!h.searchForm()->isVisible());
    QCOMPARE(h.selectionAt(), QStringLiteral("0:0 cat"));
    auto button = [&](const char *name) { return h.confirmation()->findChild<QPushButton *>(QLatin1String(name)); };
    QCOMPARE(button("Button2")->text(), h.russian(279));
    QTest::mouseClick(button("Button2"), Qt::LeftButton); // skip
    QCOMPARE(h.selectionAt(), QStringLiteral("0:8 cat"));
    QTest::mouseClick(button("Button1"), Qt::LeftButton); // replace, then the next one
    QCOMPARE(h.editor()->text(), QStringLiteral("cat dog bird dog cat"));
    QCOMPARE(h.selectionAt(), QStringLiteral("0:17 cat"));
    {
        ModalCloser closer;
        QTest::mouseClick(button("Button1"), Qt::LeftButton); // the last one: nothing further
        QCOMPARE(closer.texts, QStringList{h.russian(txt::NotFound)});
    }
    QVERIFY(!h.confirmation()->isVisible());
    QCOMPARE(h.editor()->text(), QStringLiteral("cat dog bird dog bird"));
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());

    // Again from the start, now all at once: one change, undone by one Ctrl+Z.
    h.key(Qt::Key_Home);
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.keys(QStringLiteral("dog"));
    h.key(Qt::Key_Return);
    QTRY_VERIFY(h.confirmation()->isVisible());
    {
        ModalCloser closer;
        QTest::mouseClick(button("Button4"), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{h.russian(txt::AllReplaced)});
    }
    QVERIFY(!h.confirmation()->isVisible());
    QCOMPARE(h.editor()->text(), QStringLiteral("cat bird bird bird bird"));
    QVERIFY(!h.editor()->hasSelectedText());
    h.editor()->undo();
    QCOMPARE(h.editor()->text(), QStringLiteral("cat dog bird dog bird"));

    // Replace all with no match left: text 436 and nothing changed.
    h.editor()->redo();
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.keys(QStringLiteral("bird"));
    h.key(Qt::Key_Return);
    QTRY_VERIFY(h.confirmation()->isVisible());
    h.searchForm()->findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("cow"));
    {
        ModalCloser closer;
        QTest::mouseClick(button("Button4"), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{h.russian(txt::NotFound)});
    }
    QCOMPARE(h.editor()->text(), QStringLiteral("cat bird bird bird bird"));
}

void TestSearch::findNextAndPreviousWorkWhileTheWindowIsHidden()
{
    Harness h;
    h.start();
    h.type({QStringLiteral("one two"), QStringLiteral("two one two")});
    // Before the search window was ever opened, F3 finds nothing and says nothing.
    {
        ModalCloser closer;
        h.shortcut("Findnext1");
        QVERIFY(closer.texts.isEmpty());
    }
    h.key(Qt::Key_Home, Qt::ControlModifier);
    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.keys(QStringLiteral("two"));
    h.key(Qt::Key_Escape);
    QTRY_VERIFY(!h.searchForm()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());

    h.shortcut("Findnext1");
    QCOMPARE(h.selectionAt(), QStringLiteral("0:4 two"));
    h.shortcut("Findnext1");
    QCOMPARE(h.selectionAt(), QStringLiteral("1:0 two"));
    h.shortcut("Findnext1");
    QCOMPARE(h.selectionAt(), QStringLiteral("1:8 two"));
    h.shortcut("Findprevious1");
    QCOMPARE(h.selectionAt(), QStringLiteral("1:0 two"));
    h.shortcut("Findprevious1");
    QCOMPARE(h.selectionAt(), QStringLiteral("0:4 two"));
    {
        ModalCloser closer;
        h.shortcut("Findprevious1");
        QCOMPARE(closer.texts, QStringList{h.russian(txt::NotFound)});
    }
    QVERIFY(!h.searchForm()->isVisible());

    // "Entire scope": the first search starts at the top, and the origin goes back to the caret.
    h.key(Qt::Key_End, Qt::ControlModifier);
    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.tabTo("RadioButton5");
    h.key(Qt::Key_Down); // the arrow moves the choice to "Entire scope"
    auto *entire = h.searchForm()->findChild<QRadioButton *>(QStringLiteral("RadioButton6"));
    QVERIFY(entire->isChecked());
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("0:4 two"));
    QVERIFY(!entire->isChecked());
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("1:0 two"));
    h.key(Qt::Key_Escape);
}

void TestSearch::wrongExpressionsAndEmptyDocumentsAreToldAndOffered()
{
    Harness h;
    h.start();
    // An empty document: the search menu offers none of its five commands.
    QMenu *menu = h.form->commands().menu(QStringLiteral("Search1"));
    QMetaObject::invokeMethod(menu, "aboutToShow");
    for (const char *n : {"Find1", "Findnext1", "Findprevious1", "N25", "Gotoline1"})
        QVERIFY2(!h.action(n)->isEnabled(), n);
    QMetaObject::invokeMethod(menu, "aboutToHide");
    h.type({QStringLiteral("price: 120, 45")});
    QMetaObject::invokeMethod(menu, "aboutToShow");
    for (const char *n : {"Find1", "Findnext1", "Findprevious1", "N25", "Gotoline1"})
        QVERIFY2(h.action(n)->isEnabled(), n);
    QMetaObject::invokeMethod(menu, "aboutToHide");

    h.key(Qt::Key_Home);
    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.tabTo("CheckBox5");
    h.key(Qt::Key_Space);
    h.tabTo("Edit1");
    h.keys(QStringLiteral("(\\d+"));
    {
        ModalCloser closer;
        h.key(Qt::Key_Return);
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY2(closer.texts[0].startsWith(h.russian(txt::BadRegularExpression).section(QLatin1Char('%'), 0, 0)),
                 qPrintable(closer.texts[0]));
        QVERIFY2(closer.texts[0].contains(QLatin1String("5")), qPrintable(closer.texts[0]));
    }
    QCOMPARE(h.selectionAt(), QStringLiteral("0:0 ")); // nothing moved
    // Corrected, the expression finds the first number.
    h.key(Qt::Key_End);
    h.keys(QStringLiteral(")"));
    h.key(Qt::Key_Return);
    QCOMPARE(h.selectionAt(), QStringLiteral("0:7 120"));

    // An expression that backtracks without end is stopped with a message, the text unchanged.
    h.search().setLimits({.stepsPerStart = 10'000});
    QLineEdit *edit1 = h.searchForm()->searchEdit();
    edit1->selectAll();
    h.keys(QStringLiteral("(\\d|\\d\\d)+;;"));
    h.editor()->setText(QString(60, QLatin1Char('1')) + QLatin1Char(';'));
    {
        ModalCloser closer;
        h.key(Qt::Key_Return);
        QCOMPARE(closer.texts, QStringList{h.russian(txt::SearchTooComplex)});
    }
    h.key(Qt::Key_Escape);
}

void TestSearch::goToJumpsToLineColumnOrPositionAndPutsTheLineOnTop()
{
    Harness h;
    h.start();
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines << QStringLiteral("строка %1").arg(i);
    h.type(lines);
    h.editor()->setCursorPosition(11, 4);

    auto *go = h.search().goToForm();
    auto field = [go](const char *name) { return go->findChild<QLineEdit *>(QLatin1String(name)); };
    QStringList seen;
    // The window is modal: what happens in it runs from a timer while the shortcut waits.
    QTimer::singleShot(0, go, [&] {
        QTRY_VERIFY(go->isVisible());
        seen << field("Edit1")->text() << field("Edit2")->text();
        QTRY_COMPARE(QApplication::focusWidget(), field("Edit1"));
        // An emptied line field: Enter only focuses it.
        Harness::key(Qt::Key_Backspace);
        Harness::key(Qt::Key_Backspace);
        Harness::key(Qt::Key_Return);
        QVERIFY(go->isVisible());
        QCOMPARE(QApplication::focusWidget(), field("Edit1"));
        // Letters are not taken.
        Harness::keys(QStringLiteral("2x0y"));
        QCOMPARE(field("Edit1")->text(), QStringLiteral("20"));
        Harness::tabTo("Edit2");
        Harness::keys(QStringLiteral("3"));
        Harness::key(Qt::Key_Return);
    });
    h.shortcut("Gotoline1");
    QCOMPARE(seen, (QStringList{QStringLiteral("12"), QStringLiteral("5")}));
    QVERIFY(!go->isVisible());
    int line = 0, index = 0;
    h.editor()->getCursorPosition(&line, &index);
    QCOMPARE(line, 19);
    QCOMPARE(index, 2);
    QCOMPARE(h.editor()->firstVisibleLine(), 19);
    QTRY_VERIFY(h.activeIs(h.form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());

    // A column past the line's end stops there; with word wrap on, the line still goes on top.
    h.editor()->setWordWrap(true);
    QTimer::singleShot(0, go, [&] {
        QTRY_COMPARE(QApplication::focusWidget(), field("Edit1"));
        field("Edit1")->selectAll();
        Harness::keys(QStringLiteral("250"));
        Harness::tabTo("Edit2");
        field("Edit2")->selectAll();
        Harness::keys(QStringLiteral("99"));
        Harness::key(Qt::Key_Return);
    });
    h.shortcut("Gotoline1");
    h.editor()->getCursorPosition(&line, &index);
    QCOMPARE(line, 249);
    QCOMPARE(index, 10);
    QCOMPARE(h.editor()->firstVisibleLine(), 249);
    QVERIFY(h.editor()->wrapMode() != QsciScintilla::WrapNone);
    QTRY_VERIFY(h.activeIs(h.form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());

    // The absolute position: the second choice, clicked; 0 is the start of the text.
    QTimer::singleShot(0, go, [&] {
        QTRY_COMPARE(QApplication::focusWidget(), field("Edit1"));
        QVERIFY(!field("Edit3")->isEnabled());
        QTest::mouseClick(go->findChild<QRadioButton *>(QStringLiteral("RadioButton2")), Qt::LeftButton);
        QVERIFY(field("Edit3")->isEnabled());
        QVERIFY(!field("Edit1")->isEnabled());
        field("Edit3")->setFocus();
        field("Edit3")->selectAll();
        Harness::keys(QStringLiteral("0"));
        Harness::key(Qt::Key_Return);
    });
    h.shortcut("Gotoline1");
    QCOMPARE(h.editor()->SendScintilla(Sci::SCI_GETCURRENTPOS), 0L);
    QCOMPARE(h.editor()->firstVisibleLine(), 0);
}

void TestSearch::bookmarksFromBothMenusAndTheKeysAreOneMechanism()
{
    Harness h;
    h.start();
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("line %1").arg(i);
    h.type(lines);
    ui::EditorView *e = h.editor();
    auto caretLine = [e] {
        int line = 0, index = 0;
        e->getCursorPosition(&line, &index);
        return line;
    };
    QMenuBar *bar = h.form->menuBar();
    QMenu *searchMenu = h.form->commands().menu(QStringLiteral("Search1"));
    QMenu *setMenu = h.form->commands().menu(QStringLiteral("N80"));

    // Ctrl+Shift+3 on line 5; the main menu's set-bookmark items show it checked.
    e->setCursorPosition(5, 0);
    h.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(e->hasBookmark(3));
    QMetaObject::invokeMethod(setMenu, "aboutToShow");
    for (int d = 0; d < 10; ++d)
        QCOMPARE(h.action(qPrintable(QStringLiteral("N111%1").arg(d)))->isChecked(), d == 3);

    // Set bookmark 7 on line 9 with the mouse through "Поиск" > "Поставить закладку" > "Закладка 7".
    e->setCursorPosition(9, 0);
    clickMenuPath(bar, searchMenu, {h.action("N80"), h.action("N1117")});
    QVERIFY(e->hasBookmark(7));
    QVERIFY(h.action("N1117")->isChecked());
    QVERIFY(h.action("N1113")->isChecked());
    QCOMPARE(QApplication::focusWidget(), e);

    // Ctrl+3 goes to the bookmark set by menu and key alike; so does the menu's go-to item.
    h.key(Qt::Key_End, Qt::ControlModifier);
    h.key(Qt::Key_7, Qt::ControlModifier);
    QCOMPARE(caretLine(), 9);
    clickMenuPath(bar, searchMenu, {h.action("N83"), h.action("N1123")});
    QCOMPARE(caretLine(), 5);
    // A bookmark that is not set leaves the caret where it is.
    clickMenuPath(bar, searchMenu, {h.action("N83"), h.action("N1125")});
    QCOMPARE(caretLine(), 5);

    // The editor's context menu, opened with the right mouse button: its set-bookmark items carry
    // the same check marks; setting bookmark 3 again on its line removes it (the editor's rule).
    QMenu *popup = h.form->commands().menu(QStringLiteral("PopupMenu1"));
    auto rightClickMenuPath = [&](const QList<QAction *> &path) {
        QWindow *window = h.form->windowHandle();
        const QPoint at = e->viewport()->mapTo(h.form.get(), e->viewport()->rect().center());
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        QTRY_VERIFY(popup->isVisible());
        QMenu *menu = popup;
        for (QAction *a : path) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            if (a->menu()) {
                QTRY_VERIFY(a->menu()->isVisible());
                menu = a->menu();
            }
        }
        QTRY_VERIFY(!popup->isVisible());
    };
    e->setCursorPosition(5, 0);
    rightClickMenuPath({h.action("N97"), h.action("N1133")});
    QVERIFY(!e->hasBookmark(3));
    QVERIFY(!h.action("N1133")->isChecked());
    QVERIFY(h.action("N1137")->isChecked());
    e->setCursorPosition(5, 0); // the right click moved the caret
    rightClickMenuPath({h.action("N103"), h.action("N1149")}); // go to bookmark 9: not set
    QCOMPARE(caretLine(), 5);
    rightClickMenuPath({h.action("N103"), h.action("N1147")});
    QCOMPARE(caretLine(), 9);

    // Bookmarks stay on their lines when replace all changes the text above and around them.
    e->setCursorPosition(0, 0);
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.keys(QStringLiteral("line"));
    h.tabTo("Edit2");
    h.keys(QStringLiteral("a much longer line"));
    h.key(Qt::Key_Return);
    QTRY_VERIFY(h.confirmation()->isVisible());
    {
        ModalCloser closer;
        QTest::mouseClick(h.confirmation()->findChild<QPushButton *>(QStringLiteral("Button4")), Qt::LeftButton);
    }
    QCOMPARE(e->bookmarkLine(7), 9);
    QCOMPARE(e->text(9).trimmed(), QStringLiteral("a much longer line 9"));
}

void TestSearch::visibleMatchesAreMarkedWhileTheWindowIsOpen()
{
    Harness h;
    h.start();
    ui::EditorView *e = h.editor();
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "needle and hay " + QByteArray::number(i) + "\n";
    e->setText(QString::fromLatin1(text));
    e->setCursorPosition(0, 0);
    auto marked = [e](int line, int index) {
        const long pos = e->positionFromLineIndex(line, index);
        return e->SendScintilla(Sci::SCI_INDICATORVALUEAT, search::MatchHighlighter::kIndicator, pos) != 0;
    };
    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    h.keys(QStringLiteral("needle"));
    h.search().highlighter()->refreshNow();
    QVERIFY(marked(0, 0));
    QVERIFY(marked(3, 5));
    QVERIFY(!marked(0, 7)); // "and" is no match
    QVERIFY(!marked(15000, 0)); // far below the screen: not searched
    // Scrolled there, the shown lines are marked.
    e->setFirstVisibleLine(15000);
    h.search().highlighter()->refreshNow();
    QVERIFY(marked(15001, 0));
    // Closing the window takes the marks away.
    h.key(Qt::Key_Escape);
    QTRY_VERIFY(!h.searchForm()->isVisible());
    QVERIFY(!marked(15001, 0));
}

void TestSearch::theWindowsSpeakEnglish()
{
    Harness h;
    h.start();
    h.form->switchLanguage(QStringLiteral("English"));
    h.type({QStringLiteral("alpha beta")});
    h.shortcut("Find1");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    QCOMPARE(h.searchForm()->windowTitle(), QStringLiteral("Search"));
    QCOMPARE(h.searchForm()->actionButton()->text(), QStringLiteral("Find"));
    QCOMPARE(h.searchForm()->findChild<QLabel *>(QStringLiteral("Label2"))->text(), h.english(txt::ReplaceWithLabel));
    QCOMPARE(h.searchForm()->findChild<QRadioButton *>(QStringLiteral("RadioButton6"))->text(), QStringLiteral("Entire scope"));
    h.keys(QStringLiteral("gamma"));
    {
        ModalCloser closer;
        h.key(Qt::Key_Return);
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Search text not found.")});
    }
    h.key(Qt::Key_Escape);
    QTRY_VERIFY(!h.searchForm()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), h.editor());
    h.key(Qt::Key_Home, Qt::ControlModifier);
    h.shortcut("N25");
    QTRY_VERIFY(h.activeIs(h.searchForm()));
    QCOMPARE(h.searchForm()->actionButton()->text(), QStringLiteral("Replace"));
    h.keys(QStringLiteral("beta"));
    h.key(Qt::Key_Return);
    QTRY_VERIFY(h.confirmation()->isVisible());
    QCOMPARE(h.confirmation()->findChild<QPushButton *>(QStringLiteral("Button4"))->text(), QStringLiteral("Replace all"));
    QCOMPARE(h.confirmation()->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Replace this occurrence?"));
    QTest::mouseClick(h.confirmation()->findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
    QVERIFY(!h.confirmation()->isVisible());
    QCOMPARE(h.action("N1113")->text(), QStringLiteral("Bookmark 3"));
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"

// Keyboard macros driven as a user drives them: real keys and mouse clicks in editors opened by their
// shortcuts, the macro menu's commands, the question after a recording, files, favourites and the
// macro manager, in both shipped languages.
#include "app/widgets/commandset.h"
#include "documents/widgets/documenttabs.h"
#include "macros/editorcommand.h"
#include "macros/favourites.h"
#include "macros/macrofile.h"
#include "macros/widgets/macrocontroller.h"
#include "prefs/langtexts.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editormacros.h"
#include "ui/editorview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qm;
using macros::RecorderState;
using qm::test::ModalCloser;
using Sci = QsciScintillaBase;

namespace {

// Types text as keys; letters of another keyboard layout come as the text of an unknown key.
void typeInto(QWidget *w, const QString &text)
{
    // Each character is sent on its own so that the two kinds can be mixed in one string: ASCII
    // goes through keyClicks, which picks a key for it, while any other character, such as "ж",
    // has no key code in the test library and is sent as a click of Qt::Key_unknown carrying only
    // the character as its text, as a foreign keyboard layout would deliver it.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClicks(w, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The shared main-window harness, extended with a language choice at start-up and with helpers
// that send input to whatever widget really has the focus, so that tests exercise the same paths
// as a user's keys.
struct Harness : test::MainWindowHarness {
    void start(const char *language)
    {
        MainWindowHarness::start();
        // Switching is skipped when the harness already starts in the requested language, so a
        // test of either language begins from the same freshly started window.
        if (QString::fromUtf8(language) != form->languageName())
            form->switchLanguage(QString::fromUtf8(language));
        // Activation is requested explicitly and then awaited; until the window is active the
        // focus widget may be null and the keys sent by the helpers below would go nowhere.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Interface texts are looked up by number in the current language, so expected strings follow
    // whichever language the test row chose.
    QString text(int n) const { return lang.text(n); }
    macros::MacroController &macros() const { return form->macros(); }
    macros::MacroRecorder &recorder() const { return form->macros().recorder(); }
    ui::EditorView *editor() const { return form->currentEditor(); }
    // Carriage returns are stripped so that comparisons hold whatever line-end form the document
    // uses: the bytes "a\r\nb" and "a\nb" both give "a\nb".
    QString document() const { return QString::fromUtf8(editor()->documentBytes()).remove(QLatin1Char('\r')); }

    // Keys go where the user's keys go: to the widget that has the keyboard focus. Once a modal window
    // has closed, the main window is active again (the offscreen platform leaves that to us).
    QWidget *focused() const
    {
        // Checked before every key, because a modal window that has just closed can leave no
        // active window; without this the key would be lost.
        if (QApplication::activeWindow() != form.get()) {
            QApplication::setActiveWindow(form.get());
            if (!QTest::qWaitForWindowActive(form.get()))
                qWarning("the main window did not become active");
        }
        return QApplication::focusWidget();
    }
    void keys(const QString &text) const { typeInto(focused(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const { QTest::keyClick(focused(), k, m); }
    void shortcut(const char *command) const
    {
        // Only the first key combination of the action's shortcut is used, so the key pressed is
        // exactly the one a user would find in the menu.
        const QKeyCombination k = action(command)->shortcut()[0];
        QTest::keyClick(focused(), k.key(), k.keyboardModifiers());
    }
    // A new document by its shortcut, with the given text typed into it.
    void newDocument(const QString &typed)
    {
        // The document is created by the N24 shortcut rather than by triggering the action, so the
        // keyboard path is tested too.
        shortcut("N24");
        // Fails early if the new editor did not take the focus; otherwise every key typed below
        // would go to another widget.
        QCOMPARE(QApplication::focusWidget(), editor());
        // Lines are joined with presses of Return, and no Return follows the last line: "a\nb"
        // types a, Return, b. An empty string is a single empty line, so nothing is typed.
        const QStringList lines = typed.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                key(Qt::Key_Return);
            keys(lines[i]);
        }
    }
    QPoint point(int line, int index) const
    {
        // Scintilla's point of a position is the top-left corner of the character cell; the small
        // offsets of 1 and 3 pixels place the click inside that cell, so the caret lands on the
        // intended line and index.
        const long pos = editor()->positionFromLineIndex(line, index);
        return QPoint(int(editor()->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0ul, pos)) + 1,
                      int(editor()->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0ul, pos)) + 3);
    }
    long bookmarkLine(int digit) const
    {
        return editor()->SendScintilla(Sci::SCI_MARKERNEXT, 0ul, long(1u << (10 + digit)));
    }
};

// Answers the next modal window of a class the user sees: runs `answer` on it once it is shown.
template <typename W>
void onNextModal(std::function<void(W *)> answer)
{
    // The callback is scheduled before the action that opens the window, because a modal window
    // runs its own event loop and blocks the caller; the timer then fires inside that loop. It
    // polls every 20 ms, rescheduling itself until a visible modal of class W appears, and answers
    // it exactly once.
    QTimer::singleShot(20, qApp, [answer] {
        auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return onNextModal<W>(answer);
        answer(w);
    });
}

// Types into the next one-line input box and presses Enter; with no text, cancels it with Escape.
void answerNextInputBox(const std::optional<QString> &text, QStringList *labels = nullptr)
{
    // Labels are noted before typing, so the default text recorded is the one the box offered.
    onNextModal<QInputDialog>([text, labels](QInputDialog *box) {
        if (labels)
            *labels << box->windowTitle() << box->labelText() << box->textValue();
        auto *edit = box->findChild<QLineEdit *>();
        if (!text) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        // The offered text is selected first, so the typed text replaces it instead of being
        // appended.
        edit->selectAll();
        typeInto(edit, *text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Clicks a button of the question shown after a recording, noting its texts.
void answerMacroPrompt(const char *button, QStringList *texts = nullptr, bool dontAskAgain = false)
{
    // The object name is checked so that the answer is never given to some other modal dialog that
    // happens to be shown first.
    onNextModal<QDialog>([button, texts, dontAskAgain](QDialog *prompt) {
        QCOMPARE(prompt->objectName(), QStringLiteral("TMacroPromptForm"));
        if (texts) {
            *texts << prompt->windowTitle() << prompt->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            for (const char *b : {"Button1", "Button2", "Button3"})
                *texts << prompt->findChild<QAbstractButton *>(QString::fromLatin1(b))->text();
        }
        // The "do not ask again" box is clicked before the chosen button, since the button closes
        // the question.
        if (dontAskAgain)
            QTest::mouseClick(prompt->findChild<QCheckBox *>(QStringLiteral("CheckBox1")), Qt::LeftButton);
        QTest::mouseClick(prompt->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    });
}

// A colour counts as red when red is high and both other channels are low: (255, 0, 0) passes,
// while a grey such as (240, 240, 240) fails on green.
bool isRed(const QColor &c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

} // namespace

// Each slot is one scenario run on a freshly started harness; the _data slots supply the language
// rows that the slots of the same name read with QFETCH.
class TestMacros : public QObject {
    Q_OBJECT
private slots:
    void recordedSavedAndLoadedMacrosPlayAsTheRecording_data();
    void recordedSavedAndLoadedMacrosPlayAsTheRecording();
    void pausedRecordingRecordsNothingAndThePanelShowsTheState_data();
    void pausedRecordingRecordsNothingAndThePanelShowsTheState();
    void theRecordersKeysAndTheMenuShortcutsOfTheSameKeys();
    void favouritesAreNamedListedPlayedRenamedAndDeleted();
    void aDamagedMacroFileIsRefusedAndTheMacroKept();
    void onlyTheEditorTheRecordingStartedInIsRecorded();
    void everyPlainCommandPlays();
    void lineBreaksPlayInTheDocumentsOwnForm();
};

void TestMacros::recordedSavedAndLoadedMacrosPlayAsTheRecording_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Русский") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

void TestMacros::recordedSavedAndLoadedMacrosPlayAsTheRecording()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language.toUtf8().constData());
    // The text mixes Cyrillic and Latin lines, so the recording covers both kinds of typed
    // characters.
    const QString start = QStringLiteral("первая строка\nsecond line\nthird");

    // Recording in a document opened by its shortcut.
    h.newDocument(start);
    // N113 starts recording and N114 stops it; the state is checked right away so that a failure
    // to start is not mistaken later for a playback fault.
    h.action("N113")->trigger();
    QCOMPARE(h.recorder().state(), RecorderState::Recording);
    h.keys(QStringLiteral("ab жё"));
    h.key(Qt::Key_Home);
    h.key(Qt::Key_Right);
    h.key(Qt::Key_Right);
    // Ctrl+Shift+3 sets bookmark 3 on the current line, which is read back through marker 13 by
    // bookmarkLine.
    h.key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier); // bookmark 3
    h.key(Qt::Key_Up);
    QTest::mouseClick(h.button("b1"), Qt::LeftButton);         // an inserted tag, the caret inside it
    QCOMPARE(QApplication::focusWidget(), h.editor());
    h.keys(QStringLiteral("щ"));
    h.key(Qt::Key_End);
    h.key(Qt::Key_Left, Qt::ShiftModifier);
    h.key(Qt::Key_Left, Qt::ShiftModifier);
    h.keys(QStringLiteral("Z"));                                // typed over a selection
    QTest::mouseClick(h.editor()->viewport(), Qt::LeftButton, {}, h.point(0, 3));
    h.keys(QStringLiteral("!"));
    QTest::mousePress(h.editor()->viewport(), Qt::LeftButton, {}, h.point(2, 1));
    QTest::mouseMove(h.editor()->viewport(), h.point(2, 4));
    QTest::mouseRelease(h.editor()->viewport(), Qt::LeftButton, {}, h.point(2, 4));
    h.keys(QStringLiteral("Ж"));                                // over a selection made with the mouse
    h.key(Qt::Key_Return);
    h.keys(QStringLiteral("end"));
    QStringList promptTexts;
    // Scheduled before N114 because stopping a recording shows a modal question that would
    // otherwise block the test.
    answerMacroPrompt("Button3", &promptTexts);
    h.action("N114")->trigger();
    QCOMPARE(h.recorder().state(), RecorderState::Stopped);
    // The question shows the program title, its label and the captions of its three buttons, in
    // that order.
    QCOMPARE(promptTexts, (QStringList{QStringLiteral("Quillmere"), h.text(280), h.text(281), h.text(282), h.text(283)}));
    const QString recorded = h.document();
    const long recordedBookmark = h.bookmarkLine(3);
    QVERIFY2(recorded.contains(QStringLiteral("<b>щ</b>")), qPrintable(recorded));
    QVERIFY2(recorded.contains(QStringLiteral("ab жё")), qPrintable(recorded));
    // The bookmark is expected on the third line (index 2), where the caret was when the key was
    // pressed.
    QCOMPARE(recordedBookmark, 2L);
    const macros::Macro macro = h.recorder().macro();

    // Played into another new document with the same text: the same result.
    h.newDocument(start);
    // The second document must start identical to the first, so that an equal result can only come
    // from the playback.
    QCOMPARE(h.document(), start);
    h.action("N118")->trigger();
    QCOMPARE(h.document(), recorded);
    QCOMPARE(h.bookmarkLine(3), recordedBookmark);

    // Saved, loaded back and played: the same events and the same result.
    const QString path = h.dir.file(QStringLiteral("recorded.qmm"));
    QList<ui::FileRequest> requests;
    // The chooser is replaced so that no file dialog opens; every request is kept so the filters
    // and the mode can be checked afterwards.
    h.macros().setFileChooser([&](QWidget *, const ui::FileRequest &r) {
        requests << r;
        return QStringList{path};
    });
    h.action("N117")->trigger();
    QVERIFY(QFileInfo(path).size() > 4);
    QCOMPARE(requests.last().filters, QStringList{QStringLiteral("Quillmere Macro (*.qmm)")});
    // The macro is cleared before loading, so the equality below proves the file was read rather
    // than that the old macro remained.
    h.recorder().setMacro({});
    h.action("N116")->trigger();
    QCOMPARE(requests.last().mode, ui::FileRequest::Mode::OpenMany);
    QVERIFY(h.recorder().macro() == macro);
    h.newDocument(start);
    h.action("N118")->trigger();
    QCOMPARE(h.document(), recorded);
    QCOMPARE(h.bookmarkLine(3), recordedBookmark);

    // The whole playback is one undo step.
    h.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.document(), start);
}

void TestMacros::pausedRecordingRecordsNothingAndThePanelShowsTheState_data()
{
    recordedSavedAndLoadedMacrosPlayAsTheRecording_data();
}

void TestMacros::pausedRecordingRecordsNothingAndThePanelShowsTheState()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language.toUtf8().constData());
    QLabel *panel = h.form->statusPanel(1);
    // The panel is grabbed into an image and one pixel read; the point (8, 10) is where the
    // recording indicator is drawn red.
    auto pixel = [panel](int x, int y) { return QColor(panel->grab().toImage().pixel(x, y)); };
    QAction *pause = h.action("N126");

    h.newDocument(QString());
    QVERIFY(!isRed(pixel(8, 10)));
    h.action("N113")->trigger();
    QVERIFY(isRed(pixel(8, 10)));
    QCOMPARE(panel->accessibleName(), h.text(txt::MacroRecording));
    h.keys(QStringLiteral("a"));
    pause->trigger();
    QCOMPARE(h.recorder().state(), RecorderState::Paused);
    QCOMPARE(pause->text(), h.text(txt::ResumeRecording));
    QCOMPARE(panel->accessibleName(), h.text(txt::MacroPaused));
    QVERIFY(!isRed(pixel(8, 10)));
    // Text, Return and Left given while paused still change the document but are not recorded.
    h.keys(QStringLiteral("bcд"));
    h.key(Qt::Key_Return);
    h.key(Qt::Key_Left);
    pause->trigger();
    QCOMPARE(pause->text(), h.text(txt::PauseRecording));
    h.keys(QStringLiteral("e"));
    answerMacroPrompt("Button3");
    h.action("N114")->trigger();
    QCOMPARE(panel->accessibleName(), QString());
    QVERIFY(!isRed(pixel(8, 10)));
    // Only "a" and "e" were recorded, so the macro has two events and plays into an empty document
    // as "ae".
    QCOMPARE(h.recorder().macro().size(), std::size_t(2));

    h.newDocument(QString());
    h.action("N118")->trigger();
    QCOMPARE(h.document(), QStringLiteral("ae"));
}

void TestMacros::theRecordersKeysAndTheMenuShortcutsOfTheSameKeys()
{
    Harness h;
    h.start("Русский");
    const QString page = h.dir.write(QStringLiteral("page.txt"), "text");
    // The chooser returns the fixture file, so the Open1 shortcut opens it without a dialog.
    h.form->documents().setFileChooser([page](QWidget *, const ui::FileRequest &) { return QStringList{page}; });
    h.shortcut("Open1");
    // Every question is answered No and its text kept, so the reload below asks but never reloads.
    ModalCloser closer(QMessageBox::No);

    // Nothing recorded: Ctrl+Shift+R is the reload command's (it asks first).
    h.key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.recorder().state(), RecorderState::Stopped);
    QCOMPARE(closer.texts, QStringList{h.text(543)});

    // Without that shortcut the key starts recording; while recording it stops without the question.
    h.form->commands().setShortcut(QStringLiteral("Gthtpfuhepbnmafqk1"), 0);
    h.form->commands().setShortcut(QStringLiteral("Printersetup1"), 0);
    // The caret is put after "text", so everything typed is appended and the final text is easy to
    // predict.
    h.key(Qt::Key_End);
    h.key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.recorder().state(), RecorderState::Recording);
    QVERIFY(isRed(QColor(h.form->statusPanel(1)->grab().toImage().pixel(8, 10))));
    h.keys(QStringLiteral("1"));
    h.key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.recorder().state(), RecorderState::Paused);
    // Typed while paused: "2" enters the document but not the macro.
    h.keys(QStringLiteral("2"));
    h.key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.recorder().state(), RecorderState::Recording);
    h.keys(QStringLiteral("3"));
    // The reload shortcut back: while recording the recorder still has the key.
    h.form->commands().setShortcut(QStringLiteral("Gthtpfuhepbnmafqk1"), 24658);
    h.key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(h.recorder().state(), RecorderState::Stopped);
    QCOMPARE(closer.texts.size(), 1);
    QCOMPARE(h.document(), QStringLiteral("text123"));
    // No modal is left open: stopping by this key skips the question shown after a recording.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Ctrl+Shift+P plays; with the Russian layout the key is "З" on the same place.
    h.key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    // The macro holds "1" and "3", so one playback appends "13": text123 becomes text12313.
    QCOMPARE(h.document(), QStringLiteral("text12313"));
    // The three events are sent in the order the platform delivers them; the shortcut override
    // comes first so the key can be claimed before it is handled as a press. The letter of the
    // Russian layout must play the macro just like P.
    for (QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent ze(type, Qt::Key(0x0417), Qt::ControlModifier | Qt::ShiftModifier, 33, 0, 0, QStringLiteral("З"));
        QApplication::sendEvent(h.focused(), &ze);
    }
    QCOMPARE(h.document(), QStringLiteral("text1231313"));
}

void TestMacros::favouritesAreNamedListedPlayedRenamedAndDeleted()
{
    Harness h;
    h.start("English");
    const QString folder = h.macros().favouritesFolder();
    h.newDocument(QString());
    h.action("N113")->trigger();
    h.keys(QStringLiteral("fav"));
    // The question's second button adds the macro to the favourites: first an empty name.
    ModalCloser closer;
    QStringList labels;
    answerMacroPrompt("Button2");
    // An empty name is answered first; the labels record the box's title, its prompt and the empty
    // default name.
    answerNextInputBox(QString(), &labels);
    h.action("N114")->trigger();
    QCOMPARE(labels, (QStringList{QStringLiteral("Quillmere"), h.text(123), QString()}));
    QCOMPARE(closer.texts, QStringList{h.text(331)});

    struct Case {
        QString name;
        QString refusal; // empty: accepted
    };
    // The limit on names is 20 characters: 21 ASCII letters are refused with one message, while 20
    // Cyrillic letters are accepted; a slash and a leading dot are refused as unusable.
    const Case cases[] = {
        {QString(21, QLatin1Char('x')), h.text(332)},
        {QStringLiteral("a/b"), h.text(txt::MacroNameUnusable)},
        {QStringLiteral(".dot"), h.text(txt::MacroNameUnusable)},
        {QString(20, QChar(0x0436)), QString()},
        {QStringLiteral("second"), QString()},
    };
    for (const Case &c : cases) {
        closer.texts.clear();
        answerNextInputBox(c.name);
        h.action("N121")->trigger();
        QCOMPARE(closer.texts, c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
        // The favourite's file exists exactly when the name was accepted.
        QCOMPARE(QFileInfo::exists(macros::favouritePath(folder, c.name)), c.refusal.isEmpty());
    }
    // A file whose extension is in capitals is no favourite; one of an existing name is replaced.
    h.dir.write(QStringLiteral("bin/macro/CAPS.QMM"), QByteArray(4, '\0'));
    h.action("N113")->trigger();
    h.keys(QStringLiteral("2nd"));
    // With the box checked, no question follows the later stop, so the name box below is answered
    // straight away.
    answerMacroPrompt("Button3", nullptr, true); // and the question is not asked again
    h.action("N114")->trigger();
    // Saving under "second" again replaces the earlier favourite, so that entry now plays "2nd".
    answerNextInputBox(QStringLiteral("second"));
    h.action("N121")->trigger();

    // The favourites sub-menu, rebuilt as the macro menu opens; an entry plays its file.
    QMenu *favourites = h.form->commands().menu(QStringLiteral("N120"));
    // Emitting aboutToShow directly runs the rebuild without opening a menu, which would block.
    emit h.form->commands().menu(QStringLiteral("N112"))->aboutToShow(); // the macro menu opens
    QStringList captions;
    for (QAction *a : favourites->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("second.qmm"), QString(20, QChar(0x0436)) + QStringLiteral(".qmm")}));
    QVERIFY(favourites->menuAction()->isEnabled());
    h.newDocument(QString());
    favourites->actions().at(0)->trigger();
    // The first entry types "2nd" and the second "fav" after it, giving "2ndfav".
    QCOMPARE(h.document(), QStringLiteral("2nd"));
    favourites->actions().at(1)->trigger();
    QCOMPARE(h.document(), QStringLiteral("2ndfav"));

    // The macro manager: delete and rename need a selection; a rename onto a taken name fails.
    closer.texts.clear();
    QStringList listed, afterRename, renameLabels;
    // The manager is modal, so its whole session runs in this callback, scheduled before N51 opens
    // it.
    onNextModal<QDialog>([&](QDialog *manager) {
        QCOMPARE(manager->objectName(), QStringLiteral("TMacroManagerForm"));
        QCOMPARE(manager->windowTitle(), h.lang.textWithoutAccel(403));
        auto *list = manager->findChild<QListWidget *>(QStringLiteral("LBMacro"));
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        auto *del = manager->findChild<QAbstractButton *>(QStringLiteral("BtnDelete"));
        auto *rename = manager->findChild<QAbstractButton *>(QStringLiteral("BtnRename"));
        // With nothing selected, delete removes nothing and both entries remain.
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(list->count(), 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        // The nested input box is scheduled before the click, since rename opens it modally inside
        // the manager's own loop.
        answerNextInputBox(QString(20, QChar(0x0436)), &renameLabels);
        QTest::mouseClick(rename, Qt::LeftButton);
        // Renaming onto the existing Cyrillic name is refused with one message and changes
        // nothing.
        QCOMPARE(closer.texts, QStringList{h.text(222)});
        answerNextInputBox(QStringLiteral("renamed"));
        QTest::mouseClick(rename, Qt::LeftButton);
        for (int i = 0; i < list->count(); ++i)
            afterRename << list->item(i)->text();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(list->count(), 1);
        QTest::keyClick(list, Qt::Key_Escape);
    });
    h.action("N51")->trigger();
    QCOMPARE(listed, (QStringList{QStringLiteral("second"), QString(20, QChar(0x0436))}));
    // The rename box offers the selected name, "second", as its default.
    QCOMPARE(renameLabels, (QStringList{h.lang.textWithoutAccel(585), h.text(123), QStringLiteral("second")}));
    QCOMPARE(afterRename, (QStringList{QStringLiteral("renamed"), QString(20, QChar(0x0436))}));
    // Only "renamed" remains on disk, and the file with the capitalised extension is unchanged.
    QCOMPARE(macros::favouriteNames(folder), QStringList{QStringLiteral("renamed")});
    QCOMPARE(h.dir.read(QStringLiteral("bin/macro/CAPS.QMM")), QByteArray(4, '\0'));
}

void TestMacros::aDamagedMacroFileIsRefusedAndTheMacroKept()
{
    Harness h;
    h.start("English");
    h.newDocument(QString());
    h.action("N113")->trigger();
    h.keys(QStringLiteral("kept"));
    answerMacroPrompt("Button3");
    h.action("N114")->trigger();
    const macros::Macro kept = h.recorder().macro();

    // A seven-byte file whose content the loader must reject.
    const QString damaged = h.dir.write(QStringLiteral("damaged.qmm"), QByteArray("\x01\x00\x00\x00\x0f\x27\x01", 7));
    h.macros().setFileChooser([&](QWidget *, const ui::FileRequest &) { return QStringList{damaged}; });
    ModalCloser closer;
    h.action("N116")->trigger();
    QCOMPARE(closer.texts.size(), 1);
    // The error message names the unknown command number and the byte at which it stands.
    QVERIFY2(closer.texts[0].contains(QStringLiteral("the command number 9999 at byte 4 is unknown")), qPrintable(closer.texts[0]));
    // The failed load leaves the macro recorded before it unchanged.
    QVERIFY(h.recorder().macro() == kept);
}

void TestMacros::onlyTheEditorTheRecordingStartedInIsRecorded()
{
    Harness h;
    h.start("Русский");
    h.newDocument(QString());
    h.action("N113")->trigger();
    h.keys(QStringLiteral("x"));
    h.newDocument(QStringLiteral("elsewhere"));
    QTabBar *bar = h.form->documents().tabBar();
    // Tab 1 holds the document the recording began in; clicking it returns the focus there, so "y"
    // is recorded as the second event.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QCOMPARE(QApplication::focusWidget(), h.editor());
    h.keys(QStringLiteral("y"));
    QCOMPARE(h.recorder().macro().size(), std::size_t(2));
    // Closing the recorded document leaves a recording that records nothing and can be stopped.
    ModalCloser closer(QMessageBox::No); // the document is not saved
    // Closing that tab asks to save once, and No is given.
    h.form->documents().closeTab(1);
    QCOMPARE(closer.texts.size(), 1);
    // With the recorded editor gone, "z" is typed but not recorded; the macro keeps two events,
    // the last being "y".
    h.keys(QStringLiteral("z"));
    answerMacroPrompt("Button3");
    h.action("N114")->trigger();
    QCOMPARE(h.recorder().state(), RecorderState::Stopped);
    QCOMPARE(h.recorder().macro().size(), std::size_t(2));
    QCOMPARE(h.recorder().macro()[1].text, QStringLiteral("y"));
}

void TestMacros::everyPlainCommandPlays()
{
    Harness h;
    h.start("Русский");
    h.newDocument(QStringLiteral("one two\nthree four\nfive"));
    // Every command in the table must be playable and must play on its own without leaving the
    // recorder in another state; the name is the message on failure.
    for (const macros::EditorCommandDef &d : macros::editorCommands()) {
        QVERIFY2(ui::EditorMacros::canPlay(d.command), d.name);
        // Each runs once, in its own playback, without harm to the window.
        h.recorder().setMacro({macros::MacroEvent::plain(number(d.command))});
        h.action("N118")->trigger();
        QCOMPARE(h.recorder().state(), RecorderState::Stopped);
    }
}

void TestMacros::lineBreaksPlayInTheDocumentsOwnForm()
{
    Harness h;
    h.start("Русский");
    const struct {
        documents::LineEnd lineEnd;
        QByteArray expected;
    } rows[] = {{documents::LineEnd::Lf, "x\ny\nz\n\n"}, {documents::LineEnd::CrLf, "x\r\ny\r\nz\r\n\r\n"}};
    for (const auto &r : rows) {
        h.newDocument(QString());
        documents::TextFormat format = h.editor()->format();
        format.lineEnd = r.lineEnd;
        h.editor()->setFormat(format);
        h.recorder().setMacro({macros::MacroEvent::typed(QStringLiteral("x\r\ny\rz\n")),
                               macros::MacroEvent::typed(QStringLiteral("\n"))});
        h.action("N118")->trigger();
        QCOMPARE(h.editor()->documentBytes(), r.expected);
    }
}

// Creates the application and runs every slot of TestMacros with its data rows.
QTEST_MAIN(TestMacros)
#include "tst_macros.moc"

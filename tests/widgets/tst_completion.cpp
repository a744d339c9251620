// Completion and auto-correction on a real editor: typing opens the list after the pause or on
// Ctrl+Space, typing filters it, Enter or an ending character inserts the entry's insert line, and a
// word end applies the auto-correct list.
#include "app/mainini.h"
#include "authoring/taglist.h"
#include "authoring/tagmaster.h"
#include "documents/colouring/colourfile.h"
#include "documents/completion/autocorrect.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"
#include "ui/completioncontroller.h"
#include "ui/editorview.h"

#include <QTest>
#include <memory>

using namespace qm;

namespace {

// What the user does, one step at a time: type text, press a key, or wait for the list.
// Choose: the list's own completion (as a double click makes it).
enum class Step { Type, Key, CtrlSpace, Choose, WaitForList, NoList };

// One scripted step of the user. `text` is read only by `Step::Type` and `key` only by
// `Step::Key`; every other step ignores both, so they stay empty or zero.
struct Action {
    Step step;
    QString text;
    int key = 0;
};

// Builds one shown editor with a completion controller over the shared data tree. Members are
// initialised in declaration order, so `dir` must come before `ini` (which reads its settings
// path) and `tags` before `tagMaster` (which is built on it); reordering them would read unset
// members.
struct Rig {
    const test::TestFolder &dir;
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    authoring::TagList tags;
    authoring::TagMaster tagMaster{tags};
    documents::completion::AutoCorrectList corrections;
    documents::colouring::ColourSchemes colours;
    ui::EditorView editor;
    // Null until the constructor body creates the controller; every step in `typing()` goes
    // through it.
    ui::CompletionController *controller = nullptr;

    // The three flags reach the program only through the settings file written here. For example,
    // upperCase=true, correct=false and correctCase=false give
    // "[general]\nUpperCaseTags=1\n[correct]\nenabled=0\ncase=0\n".
    Rig(const test::TestFolder &folder, const QString &scheme, bool upperCase, bool correct, bool correctCase)
        : dir(folder)
    {
        const QString data = dir.folders().data();
        // Turns a flag into the "1" or "0" the settings file stores.
        const auto on = [](bool b) { return QByteArray(b ? "1" : "0"); };
        dir.write(QStringLiteral("bin/settings.ini"), "[general]\nUpperCaseTags=" + on(upperCase) +
                                                          "\n[correct]\nenabled=" + on(correct) +
                                                          "\ncase=" + on(correctCase) + "\n");
        lang.load(data + QStringLiteral("lang/English/English.lng"), 1252);
        tags.load(data + QStringLiteral("taglist.ini"));
        corrections.load(data + QStringLiteral("corr.ini"));
        documents::TextFormat format;
        // LF line ends make Return insert a single "\n", which the expected texts such as "<zq\n"
        // and "the.\n" count on.
        format.lineEnd = documents::LineEnd::Lf;
        editor.setFormat(format);
        // An empty scheme means no colouring; the last row of `typing_data` expects no list in
        // that case.
        editor.setScheme(scheme, colours);
        controller = new ui::CompletionController(
            &editor, ui::CompletionSetup{data, &ini, &lang, &tagMaster, &corrections, 1251});
        // A 20 ms pause keeps the runs short while staying far below the 2000 ms that
        // `WaitForList` allows and the 100 ms that `NoList` waits.
        controller->setPause(20);
        editor.resize(600, 300);
        editor.show();
        // `QVERIFY` returns from the constructor on failure. The failure is already recorded, and
        // the calling test goes on with a rig whose editor may not be exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
    }
};

} // namespace

// Registers the list type so that `addColumn` and `QFETCH` can carry whole action scripts as test
// data.
Q_DECLARE_METATYPE(QList<Action>)

class TestCompletion : public QObject {
    Q_OBJECT
private slots:
    // Every typing row reads the same data tree, so it is created once here rather than once per
    // row.
    void initTestCase() { m_dir = std::make_unique<test::TestFolder>(); }
    void typing_data();
    void typing();
    void aMissingListFileIsReported();

private:
    std::unique_ptr<test::TestFolder> m_dir; // the data tree the typing cases share
};

// `caretFromEnd` counts bytes back from the end of the document. For example, "document.write()"
// is 16 bytes, so 1 expects the caret at 15, between the parentheses.
void TestCompletion::typing_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("correctCase");
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretFromEnd");

    // In `type` strings, "\b" stands for a Backspace press; `typing()` sends it as a key and not
    // as text.
    const auto type = [](const char *t) { return Action{Step::Type, QString::fromUtf8(t)}; };
    const auto key = [](int k) { return Action{Step::Key, {}, k}; };
    const Action wait{Step::WaitForList, {}};
    const Action none{Step::NoList, {}};
    const Action ctrlSpace{Step::CtrlSpace, {}};
    const Action choose{Step::Choose, {}};

    QTest::newRow("<ta, the list after the pause, Enter") << "web" << false << false << false
        << QList<Action>{type("<"), wait, type("ta"), key(Qt::Key_Return)} << "<table" << 0;
    QTest::newRow("typed faster than the pause") << "web" << false << false << false
        << QList<Action>{type("<ta"), wait, key(Qt::Key_Return)} << "<table" << 0;
    QTest::newRow("<ta and Ctrl+Space") << "web" << false << false << false
        << QList<Action>{type("<ta"), ctrlSpace, key(Qt::Key_Tab)} << "<table" << 0;
    // `choose` accepts the entry selected in the open list, so "cla" must already have narrowed
    // the list to "class=".
    QTest::newRow("chosen in the list window") << "web" << false << false << false
        << QList<Action>{type("<p "), wait, type("cla"), choose} << "<p class=" << 0;
    QTest::newRow("upper-case tags") << "web" << true << false << false
        << QList<Action>{type("<ta"), ctrlSpace, key(Qt::Key_Return)} << "<TABLE" << 0;
    QTest::newRow("a blank completes, then the attributes") << "web" << false << false << false
        << QList<Action>{type("<tab"), wait, type(" "), wait, type("bord"), key(Qt::Key_Return)}
        << "<table border=" << 0;
    // The blank comes right after "<" while the list is open with no filter, so it closes the list
    // without inserting anything.
    QTest::newRow("an ending character right after the trigger only closes the list") << "web" << false << false
        << false << QList<Action>{type("a <"), wait, type(" b")} << "a < b" << 0;
    // After `none` confirms the list is closed, Return is a plain line break, which gives "<zq\n".
    QTest::newRow("filtering down to nothing closes the list") << "web" << false << false << false
        << QList<Action>{type("<"), wait, type("zq"), none, key(Qt::Key_Return)} << "<zq\n" << 0;
    QTest::newRow("Escape closes the list") << "web" << false << false << false
        << QList<Action>{type("<ta"), wait, key(Qt::Key_Escape), none, key(Qt::Key_Return)} << "<ta\n" << 0;
    // The text goes from "<tb" to "<t" to "<th", and Enter then takes the entry matching "th".
    QTest::newRow("backspace widens the filter") << "web" << false << false << false
        << QList<Action>{type("<"), wait, type("tb"), type("\b"), type("h"), key(Qt::Key_Return)} << "<th" << 0;
    // Ctrl+Space on "<tx" opens nothing; after Backspace leaves "<t", Ctrl+Space opens the list
    // and Return inserts the first match, "<table".
    QTest::newRow("no list for a word nothing matches") << "web" << false << false << false
        << QList<Action>{type("<tx"), ctrlSpace, none, type("\b"), ctrlSpace, key(Qt::Key_Return)} << "<table" << 0;
    QTest::newRow("nothing inside a comment") << "web" << false << false << false
        << QList<Action>{type("<!-- <"), none, ctrlSpace, none} << "<!-- <" << 0;
    QTest::newRow("a call leaves the caret between its parentheses") << "js" << false << false << false
        << QList<Action>{type("document.wri"), ctrlSpace, key(Qt::Key_Return)} << "document.write()" << 1;
    // "aler(" ends with the opening parenthesis the entry itself would add, so the text holds only
    // one, and "1" lands inside it.
    QTest::newRow("an opening parenthesis is not doubled") << "js" << false << false << false
        << QList<Action>{type("window."), wait, type("aler("), type("1")} << "window.alert(1)" << 1;
    QTest::newRow("a dot completes and opens the next list") << "js" << false << false << false
        << QList<Action>{type("window.navig"), ctrlSpace, type("."), wait, type("userA"), key(Qt::Key_Return)}
        << "window.navigator.userAgent" << 0;
    QTest::newRow("style sheet properties") << "css" << false << false << false
        << QList<Action>{type("p {"), wait, type("backgr"), key(Qt::Key_Return)} << "p {background:" << 0;
    QTest::newRow("auto-correct on a word end") << "web" << false << true << false
        << QList<Action>{type("I saw teh cat")} << "I saw the cat" << 0;
    QTest::newRow("auto-correct off") << "web" << false << false << false
        << QList<Action>{type("teh ")} << "teh " << 0;
    // With case-insensitive matching off, "Teh" does not match the list's "teh" and stays as
    // typed.
    QTest::newRow("auto-correct keeps case") << "web" << false << true << false
        << QList<Action>{type("Teh ")} << "Teh " << 0;
    QTest::newRow("auto-correct ignoring case") << "web" << false << true << true
        << QList<Action>{type("Teh."), key(Qt::Key_Return)} << "the.\n" << 0;
    QTest::newRow("auto-correct before a line break") << "web" << false << true << false
        << QList<Action>{type("teh"), key(Qt::Key_Return)} << "the\n" << 0;
    QTest::newRow("no list without colouring") << "" << false << false << false
        << QList<Action>{type("<ta"), ctrlSpace, none} << "<ta" << 0;
}

// Replays the actions in order on a fresh rig, then compares the whole document and the caret
// position.
void TestCompletion::typing()
{
    QFETCH(QString, scheme);
    QFETCH(bool, upperCase);
    QFETCH(bool, correct);
    QFETCH(bool, correctCase);
    QFETCH(QList<Action>, actions);
    QFETCH(QString, text);
    QFETCH(int, caretFromEnd);

    Rig rig(*m_dir, scheme, upperCase, correct, correctCase);
    for (const Action &a : actions) {
        switch (a.step) {
        case Step::Type:
            // Each character is a separate key event, so the controller sees every one as it would
            // from a user.
            for (QChar c : a.text) {
                if (c == QLatin1Char('\b'))
                    QTest::keyClick(&rig.editor, Qt::Key_Backspace);
                else
                    QTest::keyClicks(&rig.editor, QString(c));
            }
            break;
        case Step::Key:
            QTest::keyClick(&rig.editor, Qt::Key(a.key));
            break;
        case Step::CtrlSpace:
            QTest::keyClick(&rig.editor, Qt::Key_Space, Qt::ControlModifier);
            break;
        case Step::Choose:
            // Goes through the editor's own list acceptance rather than a key, so the text the
            // list inserts is what gets checked.
            rig.editor.SendScintilla(QsciScintillaBase::SCI_AUTOCCOMPLETE);
            break;
        case Step::WaitForList:
            // Polls for up to 2000 ms, so a list opened after the 20 ms pause is found.
            QTRY_VERIFY_WITH_TIMEOUT(rig.controller->isListOpen(), 2000);
            break;
        case Step::NoList:
            // Waits five times the pause first, so a list the pause would have opened has had time
            // to appear.
            QTest::qWait(100);
            QVERIFY(!rig.controller->isListOpen());
            break;
        }
    }
    const QByteArray bytes = rig.editor.documentBytes();
    QCOMPARE(QString::fromUtf8(bytes), text);
    // `SCI_GETCURRENTPOS` is a byte offset, so it is checked against the byte length, not the
    // character count.
    QCOMPARE(rig.editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), long(bytes.size() - caretFromEnd));
}

// Uses its own folder because removing a list file from the shared tree would break the typing
// rows that run after it.
void TestCompletion::aMissingListFileIsReported()
{
    test::TestFolder dir;
    Rig rig(dir, QStringLiteral("web"), false, false, false);
    // Removed after the rig exists, so that only the attribute lookup after "<table " misses the
    // file.
    QFile::remove(rig.dir.folders().data() + QStringLiteral("complete/tags/tabled.txt"));
    QStringList reported;
    connect(rig.controller, &ui::CompletionController::listFileMissing, this,
            [&](const QString &path) { reported << path; });
    QTest::keyClicks(&rig.editor, QStringLiteral("<table "));
    // The pause has long passed by now, so the lookup has run.
    QTest::qWait(150);
    QVERIFY(!rig.controller->isListOpen());
    // Exactly one report with the full path: one blank must not cause repeated lookups.
    QCOMPARE(reported, QStringList{rig.dir.folders().data() + QStringLiteral("complete/tags/tabled.txt")});
    // The blank is inserted as typed and nothing is completed.
    QCOMPARE(rig.editor.documentBytes(), QByteArray("<table "));
}

QTEST_MAIN(TestCompletion)
#include "tst_completion.moc"

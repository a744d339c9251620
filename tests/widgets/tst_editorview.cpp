// The editor taking a document in pieces: the text it ends up with, and the state it is left in
// (no undo, not modified, caret at the start, change notifications back on), also when the load
// starts over in the fallback code page or fails part-way.
#include "documents/documentfile.h"
#include "documents/editorsettings.h"
#include "support/testfolder.h"
#include "ui/editoraccessible.h"
#include "ui/editorview.h"

#include <QAccessible>
#include <QTest>

using namespace qm;
using documents::LoadError;

class TestEditorView : public QObject {
    Q_OBJECT
private slots:
    void streamedLoadLeavesACleanDocument_data();
    void streamedLoadLeavesACleanDocument();
    void blockIndentTakesTheSelectedLinesAsOneUndoStep();
    void smartTabMovesToTheNextWordOfTheLineAbove();
    void bookmarksAreSetMovedToAndCleared();
    void newLinesFollowTheDocumentsLineEnds();
    void theNumberMarginGrowsWithTheLineCount();
    void aLoadedTextHasRoomForTyping();
    void assistiveTechnologyGetsCharacterOffsets();
    void undoStepsFollowTheGroupedUndoSetting_data();
    void undoStepsFollowTheGroupedUndoSetting();
};

void TestEditorView::streamedLoadLeavesACleanDocument_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("error");

    const QByteArray utf8 = QByteArray("<p>Привет, мир</p>\r\n").repeated(4);
    QTest::newRow("UTF-8") << utf8 << documents::kMaxDocumentBytes << int(LoadError::None);
    QTest::newRow("Windows-1251 found in a late piece, so the text starts over")
        << utf8 + "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n" << documents::kMaxDocumentBytes << int(LoadError::None);
    QTest::newRow("empty") << QByteArray() << documents::kMaxDocumentBytes << int(LoadError::None);
    QTest::newRow("too long once converted, after a start")
        << utf8 + QByteArray(40, '\xE0') << qint64(utf8.size() + 60) << int(LoadError::TooLarge);
}

void TestEditorView::streamedLoadLeavesACleanDocument()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, limit);
    QFETCH(int, error);
    test::TestFolder dir(false);
    const QString path = dir.write(QStringLiteral("page.htm"), file);

    ui::EditorView editor;
    editor.setDocumentBytes("text from before, edited");
    editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 1ul, "!");
    const long eventMask = editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
    QVERIFY(eventMask != 0);
    QVERIFY(editor.isModified());

    const documents::LoadResult r = documents::streamDocument(path, 1251, editor.textSink(), limit, 16);
    editor.finishLoad();

    QCOMPARE(int(r.error), error);
    if (r.ok())
        QCOMPARE(editor.documentBytes(), documents::loadDocument(path, 1251).text.utf8);
    QVERIFY(!editor.isModified());
    QVERIFY(!editor.isUndoAvailable());
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), 0L);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK), eventMask);

    // Typing afterwards is one undoable change again.
    editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1ul, "x");
    QVERIFY(editor.isModified());
    QVERIFY(editor.isUndoAvailable());
}

void TestEditorView::blockIndentTakesTheSelectedLinesAsOneUndoStep()
{
    ui::EditorView e;
    e.setIndentationWidth(2);
    e.setDocumentBytes("a\nb\nc\n");
    e.setSelection(0, 0, 2, 0); // lines 1 and 2; the selection ends at the start of line 3
    e.blockIndent();
    QCOMPARE(e.documentBytes(), QByteArray("  a\n  b\nc\n"));
    e.blockUnindent();
    QCOMPARE(e.documentBytes(), QByteArray("a\nb\nc\n"));
    e.undo();
    QCOMPARE(e.documentBytes(), QByteArray("  a\n  b\nc\n"));
}

void TestEditorView::smartTabMovesToTheNextWordOfTheLineAbove()
{
    ui::EditorView e;
    e.setSmartTab(true);
    e.setDocumentBytes("<td>   value   more\nx");
    e.setCursorPosition(1, 1);
    e.show();
    QTest::keyClick(&e, Qt::Key_Tab);
    QCOMPARE(e.text(1), QStringLiteral("x      "));
    QTest::keyClick(&e, Qt::Key_Tab);
    QCOMPARE(e.text(1), QStringLiteral("x              "));
    // Past the end of the line above a tab is a tab.
    QTest::keyClick(&e, Qt::Key_Tab);
    QVERIFY(e.text(1).endsWith(QLatin1Char('\t')));
}

void TestEditorView::bookmarksAreSetMovedToAndCleared()
{
    ui::EditorView e;
    e.setDocumentBytes("one\ntwo\nthree\n");
    e.setCursorPosition(2, 1);
    e.setBookmark(3);
    QVERIFY(e.hasBookmark(3));
    e.setCursorPosition(0, 0);
    QVERIFY(e.gotoBookmark(3));
    int line = -1, index = -1;
    e.getCursorPosition(&line, &index);
    QCOMPARE(line, 2);
    QVERIFY(!e.gotoBookmark(4));
    e.setBookmark(3); // set again on its own line: removed
    QVERIFY(!e.hasBookmark(3));
}

void TestEditorView::newLinesFollowTheDocumentsLineEnds()
{
    ui::EditorView e;
    e.setFormat({documents::kUtf8CodePage, false, documents::LineEnd::Lf});
    e.setDocumentBytes("a");
    e.setCursorPosition(0, 1);
    e.show();
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.documentBytes(), QByteArray("a\n"));
    e.setFormat({documents::kUtf8CodePage, false, documents::LineEnd::CrLf});
    QTest::keyClick(&e, Qt::Key_Return);
    QCOMPARE(e.documentBytes(), QByteArray("a\n\r\n"));
}

void TestEditorView::theNumberMarginGrowsWithTheLineCount()
{
    // Edits reach listeners only as announcements before they happen; the margin still follows.
    ui::EditorView editor;
    editor.setDocumentBytes("one\ntwo\n");
    const int narrow = editor.marginWidth(0);
    editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, 200000ul, QByteArray(200000, '\n').constData());
    QTRY_VERIFY(editor.marginWidth(0) > narrow);
    editor.undo();
    QTRY_COMPARE(editor.marginWidth(0), narrow);
    editor.setDocumentBytes(QByteArray(100000, '\n'));
    QVERIFY(editor.marginWidth(0) > narrow);
}

void TestEditorView::aLoadedTextHasRoomForTyping()
{
    // A buffer sized to the text exactly is reallocated and copied whole at the first keystroke.
    ui::EditorView editor;
    editor.setDocumentBytes(QByteArray(4 << 20, 'x'));
    // Where the text starts in memory, asked without moving or growing anything.
    const auto buffer = [&] { return editor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, 0ul, 1l); };
    const long before = buffer();
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 4ul << 20);
    editor.show();
    for (const char c : QByteArray("typing"))
        QTest::keyClick(&editor, c);
    QCOMPARE(editor.length(), (4 << 20) + 6);
    QCOMPARE(buffer(), before);
}

void TestEditorView::assistiveTechnologyGetsCharacterOffsets()
{
    // The editor's interface, not the component's own (which counts the text from its start at
    // every caret move); offsets in UTF-16 units, as a QString of the text counts them.
    ui::EditorView editor;
    QByteArray bytes = "<p>Привет</p>\r\n\r\nline \xF0\x9F\x98\x80 two\nend";
    editor.setDocumentBytes(bytes);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&editor);
    auto *acc = dynamic_cast<ui::EditorAccessible *>(iface);
    QVERIFY(acc);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);

    auto check = [&](const char *when) {
        const QString whole = QString::fromUtf8(bytes);
        QCOMPARE(text->characterCount(), whole.size());
        QCOMPARE(text->text(0, text->characterCount()), whole);
        for (qsizetype pos = 0; pos <= bytes.size(); ++pos) {
            if (pos < bytes.size() && (uchar(bytes[pos]) & 0xC0) == 0x80)
                continue; // inside a character
            const int offset = int(QString::fromUtf8(bytes.left(pos)).size());
            if (acc->offsetOf(long(pos)) != offset || acc->positionOf(offset) != long(pos))
                QFAIL(qPrintable(QStringLiteral("%1: byte %2, offset %3").arg(QLatin1String(when)).arg(pos).arg(offset)));
        }
    };
    check("loaded");
    // Edits keep the per-line counts: a line and a character of two units come in on the second line.
    editor.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, 21ul, "new \xF0\x9F\x98\x80\r\n");
    bytes.insert(21, "new \xF0\x9F\x98\x80\r\n");
    QCOMPARE(editor.documentBytes(), bytes);
    check("after an edit");

    const int end = text->characterCount();
    text->setCursorPosition(end - 1);
    QCOMPARE(text->cursorPosition(), end - 1);
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS), long(bytes.size() - 1));
    text->setSelection(0, 3, 9);
    int from = 0, to = 0;
    text->selection(0, &from, &to);
    QCOMPARE(std::pair(from, to), std::pair(3, 9));
    QCOMPARE(editor.selectedText(), QStringLiteral("Привет"));
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &from, &to), QStringLiteral("<p>Привет</p>\r\n"));
    QCOMPARE(std::pair(from, to), std::pair(0, 15));
    QCOMPARE(text->textAtOffset(5, QAccessible::WordBoundary, &from, &to), QStringLiteral("Привет"));
    QCOMPARE(text->textAfterOffset(5, QAccessible::LineBoundary, &from, &to), QStringLiteral("new \U0001F600\r\n"));
}

QTEST_MAIN(TestEditorView)
#include "tst_editorview.moc"

void TestEditorView::undoStepsFollowTheGroupedUndoSetting_data()
{
    QTest::addColumn<bool>("grouped");
    // What each Ctrl+Z leaves after typing "abc" and a Backspace.
    QTest::addColumn<QStringList>("afterEachUndo");
    QTest::newRow("detailed: one key press per step") << false << QStringList{"abc", "ab", "a", ""};
    QTest::newRow("grouped: the typing is one step") << true << QStringList{"abc", ""};
}

void TestEditorView::undoStepsFollowTheGroupedUndoSetting()
{
    QFETCH(bool, grouped);
    QFETCH(QStringList, afterEachUndo);
    ui::EditorView e;
    documents::EditorSettings settings;
    settings.groupUndo = grouped;
    e.applySettings(settings);
    e.setDocumentBytes("");
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    QTest::keyClicks(&e, QStringLiteral("abc"));
    QTest::keyClick(&e, Qt::Key_Backspace);
    QCOMPARE(e.text(), QStringLiteral("ab"));
    for (const QString &expected : afterEachUndo) {
        QVERIFY(e.isUndoAvailable());
        QTest::keyClick(&e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.text(), expected);
    }
    QVERIFY(!e.isUndoAvailable());
    QVERIFY(!e.isModified());

    // Moving the caret between undo and redo keeps what can be redone.
    QTest::keyClick(&e, Qt::Key_End);
    QVERIFY(e.isRedoAvailable());
    e.redo();
    QCOMPARE(e.text(), afterEachUndo.value(afterEachUndo.size() - 2));
}

// The editor taking a document in pieces: the text it ends up with, and the state it is left in
// (no undo, not modified, caret at the start, change notifications back on), also when the load
// starts over in the fallback code page or fails part-way.
#include "documents/documentfile.h"
#include "support/testfolder.h"
#include "ui/editorview.h"

#include <QTest>

using namespace qm;
using documents::LoadError;

class TestEditorView : public QObject {
    Q_OBJECT
private slots:
    void streamedLoadLeavesACleanDocument_data();
    void streamedLoadLeavesACleanDocument();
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

QTEST_MAIN(TestEditorView)
#include "tst_editorview.moc"

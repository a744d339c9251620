// The tag dialogs as the user drives them: fields filled, the insert button pressed, the text and
// caret that reach the document (an in-memory buffer or the editor), messages, the relative-path
// question, the picture size after browsing, the colour field while typing, the table size grid and
// the form-element dialog's picture tabs.
#include "app/mainini.h"
#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/filefieldwidget.h"
#include "authoring/widgets/formdialog.h"
#include "authoring/widgets/imagelinkdialogs.h"
#include "authoring/widgets/rowcelldialogs.h"
#include "authoring/widgets/selectdialogs.h"
#include "authoring/widgets/tabledialog.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/fakebuffer.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/editorbuffer.h"
#include "ui/editorview.h"

// The buffer lives in the test support library's sources; built here until that library lists it.
#include "support/fakebuffer.cpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace qm;
using namespace qm::authoring;
using test::FakeBuffer;

namespace {

// Builds a 29-byte fake PNG start: the 16-byte signature and chunk header, then width and height
// as four big-endian bytes each, then five zero bytes. Only the size is meant to be read from it.
QByteArray pngHeader(int width, int height)
{
    // The explicit length is needed because the literal contains zero bytes; without it the array
    // would end at the first one.
    QByteArray b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Most significant byte first: 640 gives 0, 0, 2, 128, and 480 gives 0, 0, 1, 224.
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0})
            b += char((v >> shift) & 0xFF);
    return b + QByteArray(5, '\0');
}

// Everything a dialog needs, over an in-memory document.
struct Harness {
    // ini is built from dir.folders(), so dir must stay declared above it; members are built in
    // declaration order.
    test::TestFolder dir{false};
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    ColorFieldShared colors;
    FakeBuffer buffer;
    QString documentPath;
    // Read through a lambda at each insertion, so a test can set it after the Harness is built.
    bool upperCase = false;
    // questions counts the calls to askRelativePath, and answer is the value each of those calls
    // returns.
    int questions = 0;
    int answer = 0;
    QStringList chosenFiles;
    // Its lambdas capture this, so ctx always refers to this Harness's fields; a copy of the
    // Harness would still write into the original's buffer.
    TagDialogContext ctx;

    Harness()
    {
        // 800 empty lines, so any txt:: index used by the dialogs is in range; only the four set
        // here have text, and every other caption is empty.
        QStringList lines(800);
        lines[txt::TableSizeMissing] = QStringLiteral("Enter the number of rows and columns.");
        lines[txt::GridColumnsSuffix] = QStringLiteral(" cols x ");
        lines[txt::GridRowsSuffix] = QStringLiteral(" rows");
        lines[txt::Cancel] = QStringLiteral("Cancel");
        lang.setLines(lines);
        // Names and hex codes are paired by line: black 000000, red ff0000, rebeccapurple 663399.
        colors.lists = ColorLists::fromTexts(QStringLiteral("black\nred\nrebeccapurple\n"),
                                             QStringLiteral("000000\nff0000\n663399\n"));
        ctx.withBuffer = [this](const std::function<void(TextBuffer &)> &f) { f(buffer); };
        // The inserter writes through ctx.withBuffer; upperCase decides the case of the generated
        // tags.
        ctx.insert = bufferInserter(ctx.withBuffer, [this] { return upperCase; });
        ctx.documentPath = [this] { return documentPath; };
        ctx.documentCodePage = [] { return 1251; };
        ctx.ini = &ini;
        ctx.lang = &lang;
        ctx.colors = &colors;
        ctx.chooseFile = [this](QWidget *, const ui::FileRequest &) { return chosenFiles; };
        // Each question is counted, so a test can prove that a remembered answer stops further
        // questions.
        ctx.askRelativePath = [this](QWidget *) {
            ++questions;
            return answer;
        };
    }
};

// qFatal ends the whole test run when a named control is missing, so a lookup never returns null.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Presses the named button, which is the insert button by default.
void press(QWidget *dialog, const char *button = "InsertFrame1")
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

class TestTagDialogs : public QObject {
    Q_OBJECT
private slots:
    void tableDialogInsertsTheTableAndCloses();
    void tableDialogWithoutASizeWarnsAndStaysOpen();
    void rowDialogInTheEditorFollowsItsLineEndsAndCaret();
    void linkDialogWrapsTheEditorsSelection();
    void imageDialogReadsThePictureSizeAndAsksForARelativePath();
    void selectDialogAddsItemsWithEnter();
    void urlEncoderInsertsItsResultUnconverted();
    void colourFieldCompletesNamesUntilBackspace();
    void tableGridInsertsTheSweptSize();
    void formDialogTabsShowPicturesWithTheirCaptionsAsTips();
};

void TestTagDialogs::tableDialogInsertsTheTableAndCloses()
{
    Harness h;
    // With upperCase set, tag and attribute names come out upper-case, while the typed values 100%
    // and #ff0000 stay as typed.
    h.upperCase = true;
    TableDialog dialog(h.ctx);
    dialog.applyCaptions(h.lang);
    dialog.show();
    // With "2a" in Edit1 and "1" in Edit2, the output has two rows of one cell each, so only the 2
    // counts.
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("2a"));
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit2"), QStringLiteral("1"));
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit4"), QStringLiteral("100%"));
    child<QComboBox>(&dialog, "ComboBox2")->setCurrentText(QStringLiteral("%"));
    QTest::keyClicks(child<ColorField>(&dialog, "ColorFrame4")->edit(), QStringLiteral("ff0000"));
    press(&dialog);

    // The CRLF line ends come from the FakeBuffer built here with defaults; the URL test passes Lf
    // explicitly.
    QCOMPARE(h.buffer.text(), QStringLiteral("<TABLE WIDTH=100% BORDER=0 BGCOLOR=#ff0000>\r\n<TR>\r\n<TD></TD>\r\n</TR>"
                                             "\r\n<TR>\r\n<TD></TD>\r\n</TR>\r\n</TABLE>"));
    // The caret ends up after the last character of the insertion.
    QCOMPARE(h.buffer.caretOffset(), h.buffer.text().size());
    QVERIFY(!dialog.isVisible());

    // Shown again, it starts empty.
    dialog.show();
    QVERIFY(child<QLineEdit>(&dialog, "Edit1")->text().isEmpty());
    QVERIFY(child<ColorField>(&dialog, "ColorFrame4")->text().isEmpty());
}

void TestTagDialogs::tableDialogWithoutASizeWarnsAndStaysOpen()
{
    Harness h;
    TableDialog dialog(h.ctx);
    dialog.show();
    test::ModalCloser closer;
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("3"));
    // With only Edit1 filled in, the insertion is refused with a single titled message; the dialog
    // stays open, the buffer stays empty and the typed 3 is kept.
    press(&dialog);
    QCOMPARE(closer.texts, QStringList{QStringLiteral("Enter the number of rows and columns.")});
    QCOMPARE(closer.titles, QStringList{QStringLiteral("Quillmere")});
    QVERIFY(dialog.isVisible());
    QVERIFY(h.buffer.text().isEmpty());
    QCOMPARE(child<QLineEdit>(&dialog, "Edit1")->text(), QStringLiteral("3"));
}

void TestTagDialogs::rowDialogInTheEditorFollowsItsLineEndsAndCaret()
{
    Harness h;
    ui::EditorView editor;
    editor.setDocumentBytes("Итоги ");
    editor.setFormat({documents::kUtf8CodePage, false, documents::LineEnd::Lf});
    // Scintilla positions count bytes: the five Cyrillic letters take two bytes each in UTF-8,
    // plus the space, which gives 11.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 11ul); // after "Итоги "
    // insert is rebuilt because bufferInserter took the old withBuffer; without this line the text
    // would still go to the FakeBuffer.
    h.ctx.withBuffer = [&](const std::function<void(TextBuffer &)> &f) {
        ui::EditorBuffer b(editor);
        f(b);
    };
    h.ctx.insert = bufferInserter(h.ctx.withBuffer, [] { return false; });
    RowDialog dialog(h.ctx);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("2"));
    child<QComboBox>(&dialog, "ComboBox2")->setCurrentText(QStringLiteral("top"));
    press(&dialog);

    // The line ends follow the editor's Lf format, not CRLF, and Edit1's 2 gives two cells.
    const QByteArray expected = "Итоги <tr valign=\"top\">\n<td></td>\n<td></td>\n</tr>";
    QCOMPARE(editor.documentBytes(), expected);
    // expected.size() - 5 is just before the closing "</tr>", after the last newline, where the
    // caret is left.
    QCOMPARE(long(editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)), long(expected.size() - 5));
    // The whole insertion is one undo step.
    editor.undo();
    QCOMPARE(editor.documentBytes(), QByteArray("Итоги "));
}

void TestTagDialogs::linkDialogWrapsTheEditorsSelection()
{
    Harness h;
    h.buffer = FakeBuffer(QStringLiteral("see Сайт here"));
    h.buffer.select(QStringLiteral("Сайт"));
    LinkDialog dialog(h.ctx);
    dialog.show();
    // The selected text is copied into Edit3 when the dialog opens.
    QCOMPARE(child<QLineEdit>(&dialog, "Edit3")->text(), QStringLiteral("Сайт"));
    child<QComboBox>(&dialog, "ComboBox1")->setCurrentText(QStringLiteral("http://"));
    dialog.addressField()->setText(QStringLiteral("news/index.htm"));
    child<QComboBox>(&dialog, "ComboBox2")->setEditText(QStringLiteral("_blank"));
    press(&dialog, "InsertFrame1");
    // The selection is replaced by the link around it, and name="" is written even though it is
    // empty.
    QCOMPARE(h.buffer.text(),
             QStringLiteral("see <a href=\"http://news/index.htm\" name=\"\" target=\"_blank\">Сайт</a> here"));
    QCOMPARE(h.buffer.caretOffset(), h.buffer.text().indexOf(QStringLiteral(" here")));
    // An address with a prefix is not turned into a relative path, so no question is asked.
    QCOMPARE(h.questions, 0);
}

void TestTagDialogs::imageDialogReadsThePictureSizeAndAsksForARelativePath()
{
    Harness h;
    const QString picture = h.dir.write(QStringLiteral("site/img/a.png"), pngHeader(640, 480));
    const QString broken = h.dir.write(QStringLiteral("site/img/b.gif"), "GIF8");
    h.documentPath = h.dir.file(QStringLiteral("site/index.html"));
    h.answer = 3; // Yes, and do not ask again
    ImageDialog dialog(h.ctx);
    dialog.show();

    h.chosenFiles = {picture};
    dialog.pictureField()->browse();
    QCOMPARE(dialog.pictureField()->text(), QStringLiteral("file://") + picture);
    QCOMPARE(child<QLineEdit>(&dialog, "Edit2")->text(), QStringLiteral("480"));
    QCOMPARE(child<QLineEdit>(&dialog, "Edit3")->text(), QStringLiteral("640"));

    // A broken picture empties both fields; cancelling the browse reads the field as it is.
    h.chosenFiles = {broken};
    dialog.pictureField()->browse();
    QVERIFY(child<QLineEdit>(&dialog, "Edit2")->text().isEmpty());
    // An empty choice counts as a cancelled browse; the size is then read from the field's current
    // text, which brings back 640.
    h.chosenFiles = {};
    dialog.pictureField()->setText(QStringLiteral("file://") + picture);
    dialog.pictureField()->browse();
    QCOMPARE(child<QLineEdit>(&dialog, "Edit3")->text(), QStringLiteral("640"));

    press(&dialog);
    // src is made relative to the document's folder, site/, giving img/a.png; the question is
    // asked once and answer 3 is stored under CalcRelativePath.
    QCOMPARE(h.buffer.text(), QStringLiteral("<img src=\"img/a.png\" alt=\"\" height=480 width=640>"));
    QCOMPARE(h.questions, 1);
    QCOMPARE(h.ini.read(app::keys::CalcRelativePath), 3);

    // Remembered: no second question.
    dialog.show();
    // The size is set only by browse, and show has cleared it, so this insertion has no height or
    // width.
    dialog.pictureField()->setText(picture);
    press(&dialog);
    // The stored 3 is used and askRelativePath is not called again.
    QCOMPARE(h.questions, 1);
    QVERIFY(h.buffer.text().endsWith(QStringLiteral("<img src=\"img/a.png\" alt=\"\">")));
}

void TestTagDialogs::selectDialogAddsItemsWithEnter()
{
    Harness h;
    SelectDialog dialog(h.ctx);
    dialog.show();
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("city"));
    // "x3" still gives size=3; the letter is ignored, as in the table dialog.
    QTest::keyClicks(child<QLineEdit>(&dialog, "Edit2"), QStringLiteral("x3"));
    QLineEdit *item = child<QLineEdit>(&dialog, "Edit15");
    for (const QString &city : {QStringLiteral("Москва"), QStringLiteral("Киев")}) {
        item->setText(city); // key clicks carry Latin-1 only
        QTest::keyClick(item, Qt::Key_Return);
    }
    QTest::keyClick(item, Qt::Key_Return); // an empty item is not added
    QVERIFY(dialog.isVisible());
    press(&dialog);
    // The items appear as options in the order they were entered, with CRLF ends from the default
    // FakeBuffer.
    QCOMPARE(h.buffer.text(), QStringLiteral("<select name=\"city\" size=3>\r\n<option>Москва</option>\r\n"
                                             "<option>Киев</option>\r\n</select>"));
}

void TestTagDialogs::urlEncoderInsertsItsResultUnconverted()
{
    Harness h;
    h.upperCase = true;
    h.buffer = FakeBuffer(QStringLiteral("q=Привет мир"), -1, documents::LineEnd::Lf);
    h.buffer.select(QStringLiteral("Привет мир"));
    UrlEncoderDialog dialog(h.ctx);
    dialog.show();
    QCOMPARE(dialog.input()->toPlainText(), QStringLiteral("Привет мир"));
    // Button2 encodes with the document's code page 1251: each Cyrillic letter becomes one
    // lower-case %xx escape and the space becomes '+'.
    press(&dialog, "Button2");
    QCOMPARE(dialog.result()->toPlainText(), QStringLiteral("%cf%f0%e8%e2%e5%f2+%ec%e8%f0"));
    // The insertion replaces the selection and keeps its case even though upperCase is set; the
    // dialog stays open afterwards.
    press(&dialog);
    QCOMPARE(h.buffer.text(), QStringLiteral("q=%cf%f0%e8%e2%e5%f2+%ec%e8%f0"));
    QVERIFY(dialog.isVisible());

    // Decoding a bad escape gives the input back.
    dialog.input()->setPlainText(QStringLiteral("100%zz"));
    // Button1 decodes, and an invalid escape returns the input unchanged.
    press(&dialog, "Button1");
    QCOMPARE(dialog.result()->toPlainText(), QStringLiteral("100%zz"));
}

void TestTagDialogs::colourFieldCompletesNamesUntilBackspace()
{
    ColorFieldShared shared;
    shared.lists = ColorLists::fromTexts(QStringLiteral("black\nred\nrebeccapurple\n"),
                                         QStringLiteral("000000\nff0000\n663399\n"));
    ColorField field(shared, "ColorFrame1");
    field.show();
    // "re" completes to "red", the first matching name in list order, with the added "d" selected
    // so that further typing replaces it.
    QTest::keyClicks(field.edit(), QStringLiteral("re"));
    QCOMPARE(field.text(), QStringLiteral("red"));
    QCOMPARE(field.edit()->selectedText(), QStringLiteral("d"));
    QCOMPARE(field.background(), std::optional<app::Color>(app::rgbColor(255, 0, 0)));
    // The text colour is the inverse of the background: 255-255, 255-0, 255-0 gives 0, 255, 255.
    QCOMPARE(field.edit()->palette().color(QPalette::Text), QColor(0, 255, 255));

    // Backspace removes only the selected completion, does not complete again, and clears the
    // background.
    QTest::keyClick(field.edit(), Qt::Key_Backspace);
    QCOMPARE(field.text(), QStringLiteral("re"));
    QVERIFY(!field.background());

    field.clear();
    QTest::keyClicks(field.edit(), QStringLiteral("FF0000"));
    // A typed hex code is returned with '#' in front and its case kept.
    QCOMPARE(field.value(), QStringLiteral("#FF0000"));
}

void TestTagDialogs::tableGridInsertsTheSweptSize()
{
    Harness h;
    // The popup inserts through the Harness inserter, so the result lands in the FakeBuffer.
    TableGridPopup grid(h.ctx.insert);
    grid.applyCaptions(h.lang);
    grid.popUp(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.size(), QSize(120, 142));
    QLabel *label = child<QLabel>(&grid, "Label1");
    // The label is built from the GridColumnsSuffix and GridRowsSuffix lines set in the Harness.
    QCOMPARE(label->text(), QStringLiteral("0 cols x 0 rows"));

    QTest::mouseMove(&grid, QPoint(65, 45));
    QCOMPARE(label->text(), QStringLiteral("4 cols x 3 rows"));
    // Moving near the right edge widens the popup from 120 to 140 pixels.
    QTest::mouseMove(&grid, QPoint(105, 45));
    QCOMPARE(grid.width(), 140);
    QTest::mouseMove(&grid, QPoint(65, 45));
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(65, 45));
    // A click inserts the same markup that gridTableMarkup gives for 4 columns and 3 rows, and
    // closes the popup.
    QCOMPARE(h.buffer.text(), gridTableMarkup(4, 3).text);
    QVERIFY(!grid.isVisible());
}


void TestTagDialogs::formDialogTabsShowPicturesWithTheirCaptionsAsTips()
{
    Harness h;
    // The page captions in tab order: form, text input, text area, check box, radio button, button,
    // image button, file input.
    const std::pair<int, const char *> captions[] = {{80, "New form"},   {84, "Text input"},   {86, "Text area"},
                                                     {81, "Check box"},  {82, "Radio button"}, {87, "Button"},
                                                     {91, "Image button"}, {92, "File input"}};
    // Starts from the Harness's 800-line table, so the lines set there are kept.
    QStringList lines = h.lang.lines();
    for (const auto &[n, text] : captions)
        lines[n] = QString::fromLatin1(text);
    h.lang.setLines(lines);
    FormDialog dialog(h.ctx);
    QTabBar *bar = dialog.pages()->tabBar();
    // Before applyCaptions the tabs already carry a built-in Russian tip.
    QCOMPARE(dialog.pages()->tabToolTip(7), QStringLiteral("Поле выбора файла")); // before any language
    dialog.applyCaptions(h.lang);
    dialog.show();
    // Lets the tab bar lay itself out before its tab rectangles are checked.
    QCoreApplication::processEvents();

    QCOMPARE(bar->count(), 8);
    QCOMPARE(bar->elideMode(), Qt::ElideNone);
    QList<QImage> pictures;
    // Each tab has no text, its caption as the tip, fits inside the bar, and has a non-null 16x16
    // icon that differs from every earlier tab's icon.
    for (int i = 0; i < bar->count(); ++i) {
        QVERIFY(bar->tabText(i).isEmpty());
        QCOMPARE(bar->tabToolTip(i), QString::fromLatin1(captions[i].second));
        QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(bar->tabToolTip(i)));
        const QImage picture = bar->tabIcon(i).pixmap(16, 16).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY2(!pictures.contains(picture), qPrintable(bar->tabToolTip(i))); // each kind its own
        pictures << picture;
    }
}

QTEST_MAIN(TestTagDialogs)
#include "tst_tagdialogs.moc"

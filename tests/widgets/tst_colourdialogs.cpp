// The colour dialog and its screen pipette, the text and list dialog, the body and marquee dialogs,
// driven with keys and the mouse: what reaches the document, the previews' files, the captions in
// both shipped languages, and "Редактировать цвет" from the editor's menu in the main window.
// Not covered here: reading a real screen pixel and the desktop's colour portal (the offscreen
// platform has neither); the pipette is given a pixel source and the portal a stand-in.
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "app/widgets/commandset.h"
#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/colourpickerdialog.h"
#include "authoring/widgets/markuppreview.h"
#include "authoring/widgets/pipette.h"
#include "authoring/widgets/textdialogs.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/fakebuffer.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"
#include "ui/browserview.h"
#include "ui/editorview.h"
#include "ui/screencolour.h"

#include "support/fakebuffer.cpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace qm;
using namespace qm::authoring;
using test::FakeBuffer;

namespace {

// A browser that only remembers where it was sent.
class FakeBrowser : public ui::BrowserView {
public:
    using BrowserView::BrowserView;
    // Every URL passed to navigate(), in order. The text dialog test checks both the first and the
    // last entry.
    QList<QUrl> visited;
    // Reports the last navigation, or an empty URL when there has been none.
    QUrl currentUrl() const override { return visited.isEmpty() ? QUrl() : visited.last(); }
    void navigate(const QUrl &url) override { visited << url; }
    void reload() override {}
    void back() override {}
    void forward() override {}
    void stop() override {}
    QString pageTitle() const override { return {}; }
    void showHtml(const QString &, const QUrl &) override {}
    void runJavaScript(const QString &, std::function<void(const QVariant &)>) override {}
    void setLoadFinished(std::function<void(bool)>) override {}
    void setConsoleMessages(ConsoleReport) override {}
};

// Gives each dialog a complete context without a main window. Edits go to one FakeBuffer, the
// system colour dialog is replaced by the colourAnswers list, and previews get FakeBrowser
// objects, so a dialog can be driven on its own.
struct Harness {
    test::TestFolder dir; // with the shipped language files
    // Members are initialised in declaration order, so dir already exists when ini asks it for the
    // settings file path.
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    ColorFieldShared colors;
    FakeBuffer buffer;
    app::TempFileList tempFiles;
    QList<QColor> colourAnswers; // the system colour dialog's answers in turn
    TagDialogContext ctx;

    explicit Harness(const char *language = "Русский")
    {
        // Russian is the default. Tests that compare English texts, or use the pipette captions,
        // pass "English".
        lang.load(dir.folders().languageFile(QString::fromUtf8(language)), 65001);
        // The lambda captures this and reads buffer on each call. Assigning a new FakeBuffer to
        // h.buffer therefore sends every later insert into the new buffer, which the tests rely on
        // between inserts.
        ctx.withBuffer = [this](const std::function<void(TextBuffer &)> &f) { f(buffer); };
        ctx.insert = bufferInserter(ctx.withBuffer, [] { return false; });
        ctx.documentPath = [] { return QString(); };
        ctx.ini = &ini;
        ctx.lang = &lang;
        ctx.colors = &colors;
        // Each call takes the next queued colour. An empty list yields an invalid QColor, which
        // the tests treat as a cancelled choice that changes nothing.
        ctx.chooseColour = [this](QWidget *, const QColor &) {
            return colourAnswers.isEmpty() ? QColor() : colourAnswers.takeFirst();
        };
        // Previews write their files to the test folder's temp folder, where fileText() later
        // reads them.
        ctx.tempFolder = dir.folders().temp();
        ctx.tempFiles = &tempFiles;
        // Any preview that asks for a browser gets a FakeBrowser. The text dialog test casts it
        // back to read its visits.
        ctx.makeBrowser = [](QWidget *parent) { return new FakeBrowser(parent); };
    }
    QString text(int n) const { return lang.text(n); }
};

// Aborts the run with the missing name instead of returning null, so a renamed widget is reported
// directly rather than causing a crash later.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void click(QWidget *parent, const char *name)
{
    // Near the left edge: a check box takes clicks only on its box and label, not across its width.
    auto *b = child<QAbstractButton>(parent, name);
    // For a 100 px wide button this clicks at x 6. For a 10 px wide one it clicks at x 5, its
    // middle.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(6, b->width() / 2), b->height() / 2));
}

void typeInto(QWidget *parent, const char *name, const QString &keys)
{
    auto *e = child<QLineEdit>(parent, name);
    e->setFocus();
    // Keys are inserted at the cursor without replacing existing text. Tests clear a field first
    // when they need its whole value, and the 3, 30, 300 sequence depends on this appending.
    QTest::keyClicks(e, keys);
}

QString fileText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    QByteArray bytes = f.readAll();
    // A leading UTF-8 byte order mark is dropped so preview files compare equal to plain strings.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

void clickTab(QWidget *dialog, int index)
{
    QTabBar *bar = child<QTabWidget>(dialog, "PageControl1")->tabBar();
    // Clicks the centre of the tab in its bar, so the page changes through the same path a user's
    // click takes.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

} // namespace

class TestColourDialogs : public QObject {
    Q_OBJECT
private slots:
    void colourPagesFollowScrollBarsBoxesAndCode();
    void colourDialogCopiesInsertsAndKeepsItsColour();
    void pipetteFollowsThePointerAndPicksWithCtrlEnter();
    void portalStandsInWhereTheScreenCannotBeRead();
    void editColourReplacesTheCodeUnderTheMenu();
    void textDialogFormatsPreviewsAndInserts();
    void listPageBuildsListsAndStaysOpen();
    void bodyDialogKeepsItsSwatches();
    void marqueeDialogDefaultsRepeatAndPreview();
    void captionsFollowTheLanguage();
};

void TestColourDialogs::colourPagesFollowScrollBarsBoxesAndCode()
{
    Harness h;
    ColourPickerDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    auto *code = child<QLineEdit>(&d, "Edit1");
    // A new dialog starts at black.
    QCOMPARE(code->text(), QStringLiteral("000000"));

    // Red to the end with the keyboard, green typed into its box.
    auto *red = child<QScrollBar>(&d, "ScrollBar1");
    red->setFocus();
    // End moves the red bar to its maximum, 255. With green typed as 128 = 0x80, the code becomes
    // ff8000.
    QTest::keyClick(red, Qt::Key_End);
    child<QLineEdit>(&d, "Panel3")->clear();
    typeInto(&d, "Panel3", QStringLiteral("128"));
    QCOMPARE(code->text(), QStringLiteral("ff8000"));
    QCOMPARE(child<QLineEdit>(&d, "Panel2")->text(), QStringLiteral("255"));
    QCOMPARE(child<QScrollBar>(&d, "ScrollBar2")->value(), 128);
    // The red and green boxes are painted in their channel with black text above 124.
    auto *redBox = child<QLineEdit>(&d, "Panel2");
    QCOMPARE(redBox->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(redBox->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(child<QLineEdit>(&d, "Panel3")->palette().color(QPalette::Text), QColor(Qt::black));
    // Blue is 0, which is not above 124, so its box gets white text.
    QCOMPARE(child<QLineEdit>(&d, "Panel4")->palette().color(QPalette::Text), QColor(Qt::white));
    // A page step moves by 10.
    QTest::keyClick(red, Qt::Key_PageUp);
    // 255 minus one page step of 10 is 245 = 0xf5, so the code reads f58000.
    QCOMPARE(red->value(), 245);
    QCOMPARE(code->text(), QStringLiteral("f58000"));

    // The code field takes hexadecimal digits only and is rewritten in lower case.
    code->clear();
    // Of F x F 8 g 0 # 0 0, only the six hex digits F F 8 0 0 0 are kept, and they are shown as
    // ff8000.
    typeInto(&d, "Edit1", QStringLiteral("FxF8g0#00"));
    QCOMPARE(code->text(), QStringLiteral("ff8000"));
    QCOMPARE(red->value(), 255);
    QCOMPARE(child<QLineEdit>(&d, "Panel3")->text(), QStringLiteral("128"));

    // The other pages show the same colour in their model.
    clickTab(&d, 1);
    // For ff8000 the hue is 60 × 128 / 255 ≈ 30, and saturation and value are both at their full
    // 100.
    QCOMPARE(child<QLineEdit>(&d, "Panel9")->text(), QStringLiteral("30"));
    QCOMPARE(child<QLineEdit>(&d, "Panel10")->text(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>(&d, "Panel11")->text(), QStringLiteral("100"));
    QCOMPARE(code->text(), QStringLiteral("ff8000")); // visiting HSV does not round the colour
    clickTab(&d, 2);
    // 127 and 255 equal 255 minus the green value (128) and 255 minus the blue value (0).
    QCOMPARE(child<QScrollBar>(&d, "ScrollBar8")->value(), 127);
    QCOMPARE(child<QScrollBar>(&d, "ScrollBar9")->value(), 255);
    QCOMPARE(child<QLineEdit>(&d, "Panel8")->text(), QStringLiteral("0"));

    // HSV boxes typed: pure green.
    clickTab(&d, 1);
    for (const char *box : {"Panel9", "Panel10", "Panel11"})
        child<QLineEdit>(&d, box)->clear();
    typeInto(&d, "Panel9", QStringLiteral("120"));
    typeInto(&d, "Panel10", QStringLiteral("100"));
    typeInto(&d, "Panel11", QStringLiteral("100"));
    // Hue 120 at full saturation and value gives pure green, 00ff00.
    QCOMPARE(code->text(), QStringLiteral("00ff00"));

    // A box ignores a value above its limit: 3, 30, then 300 leaves 30.
    clickTab(&d, 0);
    auto *redText = child<QLineEdit>(&d, "Panel2");
    redText->clear();
    typeInto(&d, "Panel2", QStringLiteral("3"));
    QCOMPARE(red->value(), 3);
    typeInto(&d, "Panel2", QStringLiteral("0"));
    // Typing 0 after 3 makes 30, which is within range, so the bar follows.
    QCOMPARE(red->value(), 30);
    typeInto(&d, "Panel2", QStringLiteral("0x"));
    QCOMPARE(redText->text(), QStringLiteral("300"));
    QCOMPARE(red->value(), 30);
    // Red is 30 = 0x1e, and green is still ff from the HSV step.
    QCOMPARE(code->text(), QStringLiteral("1eff00"));
}

void TestColourDialogs::colourDialogCopiesInsertsAndKeepsItsColour()
{
    Harness h;
    ColourPickerDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    child<QLineEdit>(&d, "Edit1")->clear();
    typeInto(&d, "Edit1", QStringLiteral("336699"));
    click(&d, "Button1");
    // Copy puts the six digits on the clipboard without a leading #.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("336699"));
    click(&d, "Button3");
    // Insert writes the code with a # into the buffer and hides the dialog.
    QCOMPARE(h.buffer.text(), QStringLiteral("#336699"));
    QVERIFY(!d.isVisible());

    // Opened again on another page: the RGB page comes first, the colour is kept.
    clickTab(&d, 2);
    d.show();
    QCOMPARE(child<QTabWidget>(&d, "PageControl1")->currentIndex(), 0);
    // 0x33 = 51 is the kept red value.
    QCOMPARE(child<QLineEdit>(&d, "Panel2")->text(), QStringLiteral("51"));

    // The system colour dialog: cancelled changes nothing, confirmed fills the page.
    h.colourAnswers = {QColor(), QColor(10, 20, 30)};
    // The first queued answer is invalid, so the code stays 336699.
    click(&d, "SpeedButton3");
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("336699"));
    click(&d, "SpeedButton3");
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("0a141e"));
    // 10, 20, 30 = 0a 14 1e, and the blue bar holds 30.
    QCOMPARE(child<QScrollBar>(&d, "ScrollBar3")->value(), 30);

    // Esc closes without inserting.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    // The buffer still holds only the earlier insert.
    QCOMPARE(h.buffer.text(), QStringLiteral("#336699"));
}

void TestColourDialogs::pipetteFollowsThePointerAndPicksWithCtrlEnter()
{
    Harness h("English");
    ColourPickerDialog d(h.ctx);
    d.applyCaptions(h.lang);
    // Grabbing is allowed and the sampler answers, so the pipette is used and the portal must not
    // be asked.
    d.setScreenGrabAllowed([] { return true; });
    bool portalAsked = false;
    d.setPortalPicker([&](QObject *, std::function<void(int, const QColor &)>) { portalAsked = true; });
    int broughtToFront = 0;
    d.setBringToFront([&] { ++broughtToFront; });
    PickerForm *pipette = d.pipette();
    QPoint pointer(200, 150);
    // The lambda captures pointer by reference, so assigning pointer later moves where the pipette
    // samples and follows.
    pipette->setPointerSource([&] { return pointer; });
    // The "screen": the pixel's colour is made of its coordinates.
    pipette->setSampler([](const QPoint &p) { return std::optional<QColor>(QColor(p.x() % 256, p.y() % 256, 7)); });

    d.show();
    click(&d, "SpeedButton1");
    QVERIFY(!d.isVisible());
    QVERIFY(pipette->isVisible());
    QVERIFY(!portalAsked);
    QCOMPARE(pipette->caption(), h.text(txt::PipetteCaption));
    QCOMPARE(pipette->size(), QSize(55, 55));
    QVERIFY(pipette->windowOpacity() < 1.0);
    // The pipette sits 5 px right of and below the pointer: (200, 150) gives (205, 155).
    QTRY_COMPARE(pipette->pos(), QPoint(205, 155)); // its timer follows the pointer
    // The sampler makes pixel (200, 150) into (200, 150, 7).
    QCOMPARE(pipette->colour(), QColor(200, 150, 7));

    // Enter alone does nothing; Ctrl+Enter picks the pixel under the pointer at that moment.
    pointer = QPoint(17, 34);
    QTest::keyClick(pipette, Qt::Key_Return);
    QVERIFY(pipette->isVisible());
    QTest::keyClick(pipette, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!pipette->isVisible());
    QVERIFY(d.isVisible());
    QCOMPARE(broughtToFront, 1);
    // Pixel (17, 34) gives (17, 34, 7) = 11 22 07, taken at the moment of Ctrl+Enter and not at
    // (200, 150).
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("112207"));
    // The green bar takes 34 from the picked pixel.
    QCOMPARE(child<QScrollBar>(&d, "ScrollBar2")->value(), 34);

    // Esc gives up: the dialog comes back with its colour unchanged.
    click(&d, "SpeedButton1");
    QVERIFY(pipette->isVisible());
    pointer = QPoint(99, 99);
    QTest::keyClick(pipette, Qt::Key_Escape);
    QVERIFY(!pipette->isVisible());
    QVERIFY(d.isVisible());
    // Esc was pressed over (99, 99), yet the code keeps the earlier pick.
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("112207"));
    d.close();
}

void TestColourDialogs::portalStandsInWhereTheScreenCannotBeRead()
{
    Harness h("English");
    ColourPickerDialog d(h.ctx);
    d.applyCaptions(h.lang);
    // The platform allows grabs but the grab comes back empty: the portal is asked instead.
    d.setScreenGrabAllowed([] { return true; });
    // An empty optional from the sampler means the grab failed, and the dialog turns to the
    // portal.
    d.pipette()->setSampler([](const QPoint &) { return std::optional<QColor>(); });
    QList<std::pair<ui::PortalPick, QColor>> answers = {{ui::PortalPick::Picked, QColor(1, 2, 3)},
                                                        {ui::PortalPick::Cancelled, QColor()},
                                                        {ui::PortalPick::Unavailable, QColor()}};
    // Each pick takes the next answer, in the order picked, cancelled, unavailable. done is called
    // from a zero-time timer, so the answer arrives after the click has returned, as an
    // asynchronous reply would.
    d.setPortalPicker([&](QObject *, std::function<void(int, const QColor &)> done) {
        const auto answer = answers.takeFirst();
        QTimer::singleShot(0, [done, answer] { done(int(answer.first), answer.second); });
    });
    d.show();
    click(&d, "SpeedButton1");
    QVERIFY(!d.isVisible());
    // While the portal is being asked, neither the dialog nor the pipette is shown.
    QVERIFY(!d.pipette()->isVisible());
    QTRY_VERIFY(d.isVisible());
    // The picked colour (1, 2, 3) is written as 010203.
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("010203"));

    click(&d, "SpeedButton1");
    QTRY_VERIFY(d.isVisible());
    // The cancelled answer brings the dialog back with its colour unchanged.
    QCOMPARE(child<QLineEdit>(&d, "Edit1")->text(), QStringLiteral("010203"));

    // An unavailable portal shows a message box. The closer has to exist before the click so it
    // can answer that box with Ok.
    test::ModalCloser closer;
    click(&d, "SpeedButton1");
    QTRY_COMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.texts.first(), h.text(txt::PipetteUnavailable));
    QVERIFY(d.isVisible());
    d.close();
}

void TestColourDialogs::editColourReplacesTheCodeUnderTheMenu()
{
    for (const char *language : {"Русский", "English"}) {
        test::MainWindowHarness h;
        h.start();
        h.form->switchLanguage(QString::fromUtf8(language));
        ui::EditorView *e = h.form->currentEditor();
        e->setDocumentBytes(QByteArray("<font color=\"#336699\">x</font>"));
        e->setFocus();
        QMenu *menu = h.form->commands().menu(QStringLiteral("PopupMenu1"));
        QAction *edit = h.action("N64");
        // Converts a document offset to widget coordinates. Scintilla gives the left edge and the
        // top of the character's line, so adding 2 and 4 moves the click point inside the
        // character.
        const auto pointAt = [e](long position) {
            return QPoint(int(e->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                          int(e->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 4);
        };
        // Finds the separator by object name and reports whether it is visible, or false when
        // there is no such action.
        const auto separatorVisible = [menu] {
            for (QAction *a : menu->actions())
                if (a->objectName() == QLatin1String("N64Separator"))
                    return a->isVisible();
            return false;
        };

        // Over "font" the command is not offered.
        emit e->customContextMenuRequested(pointAt(2));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!edit->isVisible());
        QVERIFY(!separatorVisible());
        menu->hide();

        // Over the digits it is; choosing it opens the dialog in replace mode on that code.
        emit e->customContextMenuRequested(pointAt(16));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(edit->isVisible());
        QVERIFY(separatorVisible());
        QString caption, shown;
        // The dialog runs modally, and the menu click below does not return until it closes. This
        // queued call runs inside the dialog's event loop, reads the dialog, types a new code and
        // confirms it.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d && d->objectName() == QLatin1String("TColorPicker"));
            caption = child<QPushButton>(d, "Button3")->text();
            auto *code = child<QLineEdit>(d, "Edit1");
            shown = code->text();
            code->clear();
            QTest::keyClicks(code, QStringLiteral("ff0000"));
            click(d, "Button3");
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
        QCOMPARE(shown, QStringLiteral("336699"));
        QCOMPARE(caption, h.text(language, txt::ReplaceColourButton));
        // Only the six digits after the # are replaced. The rest of the tag is unchanged.
        QCOMPARE(e->documentBytes(), QByteArray("<font color=\"#ff0000\">x</font>"));

        // "Подбор цвета" inserts at the caret under the insert caption again.
        e->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
        QTimer::singleShot(0, [&] {
            auto *d = QApplication::activeModalWidget();
            caption = child<QPushButton>(d, "Button3")->text();
            click(d, "Button3");
        });
        h.action("Coloradjuster1")->trigger();
        // Row 111 is the same row captionsFollowTheLanguage expects on Button3, so the dialog has
        // switched back from the replace caption.
        QCOMPARE(caption, h.text(language, 111));
        QCOMPARE(e->documentBytes(), QByteArray("#ff0000<font color=\"#ff0000\">x</font>"));
    }
}

void TestColourDialogs::textDialogFormatsPreviewsAndInserts()
{
    Harness h;
    h.buffer = FakeBuffer(QStringLiteral("Привет"));
    // Selecting all six characters makes the selection the dialog's text.
    h.buffer.select(0, 6);
    TextTagDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    QCOMPARE(child<QLineEdit>(&d, "Edit2")->text(), QStringLiteral("Привет"));
    const QString previewPath = h.dir.folders().temp() + QStringLiteral("temptext.htm");
    QCOMPARE(d.preview()->filePath(), previewPath);
    QCOMPARE(fileText(previewPath), QStringLiteral("<font>Привет</font>"));
    // The preview file is registered as the only temporary file.
    QCOMPARE(h.tempFiles.paths(), QStringList{previewPath});
    auto *browser = static_cast<FakeBrowser *>(d.preview()->browser());
    // The preview first loads about:blank and then its file.
    QCOMPARE(browser->visited.first(), QUrl(QStringLiteral("about:blank")));
    QCOMPARE(browser->visited.last(), QUrl::fromLocalFile(previewPath));

    click(&d, "CheckBox2");
    click(&d, "CheckBox3");
    QCOMPARE(fileText(previewPath), QStringLiteral("<font style=\"font-weight: bold; font-style: italic; \">Привет</font>"));
    click(&d, "InsertFrame1");
    // The inserted markup equals the last preview, and inserting hides the dialog.
    QCOMPARE(h.buffer.text(), QStringLiteral("<font style=\"font-weight: bold; font-style: italic; \">Привет</font>"));
    QVERIFY(!d.isVisible());

    // Reopened without a selection: everything cleared, the sample text in place.
    h.buffer = FakeBuffer();
    d.show();
    QCOMPARE(child<QLineEdit>(&d, "Edit2")->text(), h.text(txt::SampleText));
    QVERIFY(!child<QCheckBox>(&d, "CheckBox2")->isChecked());
    click(&d, "CheckBox1");
    click(&d, "RadioButton2");
    auto *unit = child<QComboBox>(&d, "ComboBox2");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_End); // "px"
    // x is rejected, leaving 14.
    typeInto(&d, "Edit3", QStringLiteral("1x4"));
    QCOMPARE(d.textFields().size, QStringLiteral("14"));
    const QString expected = QStringLiteral("<u><div align=\"center\"><font style=\" font-size: 14px;\">%1</font></div></u>")
                                 .arg(h.text(txt::SampleText));
    QCOMPARE(fileText(previewPath), expected);
    // Shown again, no alignment is chosen.
    d.hide();
    d.show();
    QCOMPARE(d.textFields().align, TextAlign::None);

    // The font dialog's choice: face (when listed), size in points as px, styles.
    QFont font(child<QComboBox>(&d, "ComboBox1")->itemText(1), 13);
    font.setBold(true);
    font.setStrikeOut(true);
    d.applyFont(font);
    const TextFields f = d.textFields();
    QCOMPARE(f.face, font.family());
    QCOMPARE(f.sizeUnit, QStringLiteral("px"));
    QCOMPARE(f.size, QStringLiteral("13"));
    QVERIFY(f.bold && f.strike && !f.italic && !f.underline);
    d.applyFont(QFont(QStringLiteral("No Such Face Anywhere"), 9));
    // A face missing from the list leaves the face field empty instead of taking an unknown name.
    QVERIFY(d.textFields().face.isEmpty());
}

void TestColourDialogs::listPageBuildsListsAndStaysOpen()
{
    Harness h("English");
    TextTagDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    clickTab(&d, 1);
    auto *kind = child<QComboBox>(&d, "ComboBox3");
    auto *style = child<QComboBox>(&d, "ComboBox4");
    auto *start = child<QLineEdit>(&d, "Edit14");
    // The start number can be entered only for a numbered list.
    QVERIFY(!start->isEnabled());
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down); // numbered
    QVERIFY(start->isEnabled());
    // The numbered list offers six styles. The second Down press chooses the Roman numerals.
    QCOMPARE(style->count(), 6);
    style->setFocus();
    QTest::keyClick(style, Qt::Key_Down);
    QTest::keyClick(style, Qt::Key_Down); // "I, II, III ..."
    QCOMPARE(style->currentText(), QStringLiteral("I, II, III ..."));
    typeInto(&d, "Edit14", QStringLiteral("3"));
    for (const char *item : {"a", "", "b"}) {
        typeInto(&d, "Edit15", QString::fromLatin1(item));
        QTest::keyClick(child<QLineEdit>(&d, "Edit15"), Qt::Key_Return);
    }
    // The empty entry was not added, so only "a" and "b" are in the list.
    QCOMPARE(child<QListWidget>(&d, "ListBox1")->count(), 2);
    click(&d, "InsertFrame2");
    QCOMPARE(h.buffer.text(), QStringLiteral("<ol type=\"I\" start=3>\r\n<li>a</li>\r\n<li>b</li>\r\n</ol>"));
    // Unlike the text page, inserting a list leaves the dialog open.
    QVERIFY(d.isVisible());

    // Bulleted: the styles are the language's words and the start number is not written.
    kind->setFocus();
    // A second Down moves the list type on to bulleted, which disables the start field again.
    QTest::keyClick(kind, Qt::Key_Down);
    QVERIFY(!start->isEnabled());
    QCOMPARE(style->itemText(1), h.text(txt::ListStyleSquare));
    // Index 3 gives the circle style, as the insert below shows.
    style->setCurrentIndex(3);
    auto *items = child<QListWidget>(&d, "ListBox1");
    items->setCurrentRow(0);
    click(&d, "BitBtn5");
    // Removing the current row drops "a" and leaves "b".
    QCOMPARE(items->count(), 1);
    h.buffer = FakeBuffer();
    click(&d, "InsertFrame2");
    QCOMPARE(h.buffer.text(), QStringLiteral("<ul type=\"circle\">\r\n<li>b</li>\r\n</ul>"));
    click(&d, "BitBtn6");
    // BitBtn6 empties the list at once.
    QCOMPARE(items->count(), 0);
    click(&d, "TCloseFrame1");
    QVERIFY(!d.isVisible());
}

void TestColourDialogs::bodyDialogKeepsItsSwatches()
{
    Harness h;
    // An LF buffer, so the inserted body uses single line feeds.
    h.buffer = FakeBuffer(QString(), -1, documents::LineEnd::Lf);
    BodyDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    click(&d, "InsertFrame1");
    QCOMPARE(h.buffer.text(), QStringLiteral("<body text=\"#000000\" link=\"#0000ff\" alink=\"#ff0000\" vlink=\"#800080\" "
                                             "bgcolor=\"#ffffff\">\n\n</body>"));
    // The caret is on the empty line.
    QCOMPARE(h.buffer.caretOffset(), h.buffer.text().size() - 8);

    h.buffer = FakeBuffer(QString(), -1, documents::LineEnd::Lf);
    d.show();
    // The first click takes 123456. The second takes the invalid colour and counts as cancelled,
    // leaving the text colour at 000000.
    h.colourAnswers = {QColor(0x12, 0x34, 0x56), QColor()};
    click(&d, "Panel5");
    click(&d, "text_pan"); // cancelled
    QCOMPARE(child<QFrame>(&d, "Panel6")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    child<QLineEdit>(child<QWidget>(&d, "FileNameFrame1"), "FileName")->setText(QStringLiteral("file:///pic.gif"));
    // The file name frame stays disabled until CheckBox1 is ticked, so this background is not
    // written in the first insert.
    QVERIFY(!child<QWidget>(&d, "FileNameFrame1")->isEnabled());
    // Letters are rejected, so "1a0" becomes 10, written as leftmargin="10".
    typeInto(&d, "Edit2", QStringLiteral("1a0"));
    click(&d, "CheckBox2");
    click(&d, "InsertFrame1");
    QCOMPARE(h.buffer.text(), QStringLiteral("<body text=\"#000000\" link=\"#0000ff\" alink=\"#ff0000\" vlink=\"#800080\" "
                                             "bgcolor=\"#123456\" leftmargin=\"10\" scroll=no>\n\n</body>"));

    // Shown again: the fields are cleared, the swatches keep their colours. In a CR LF document the
    // caret still lands on the empty line.
    h.buffer = FakeBuffer();
    d.show();
    QVERIFY(child<QCheckBox>(&d, "CheckBox2")->isChecked());
    QVERIFY(child<QLineEdit>(&d, "Edit2")->text().isEmpty());
    click(&d, "CheckBox1");
    QVERIFY(child<QWidget>(&d, "FileNameFrame1")->isEnabled());
    child<QLineEdit>(child<QWidget>(&d, "FileNameFrame1"), "FileName")->setText(QStringLiteral("file:///pic.gif"));
    click(&d, "InsertFrame1");
    QCOMPARE(h.buffer.text(), QStringLiteral("<body text=\"#000000\" link=\"#0000ff\" alink=\"#ff0000\" vlink=\"#800080\" "
                                             "bgcolor=\"#123456\" background=\"/pic.gif\">\r\n\r\n</body>"));
    // The caret is between the two CR LF pairs, on the empty line.
    QCOMPARE(h.buffer.text().mid(h.buffer.caretOffset()), QStringLiteral("\r\n</body>"));
}

void TestColourDialogs::marqueeDialogDefaultsRepeatAndPreview()
{
    Harness h;
    MarqueeDialog d(h.ctx);
    d.applyCaptions(h.lang);
    d.show();
    auto *text = child<QLineEdit>(&d, "Edit1");
    QCOMPARE(text->text(), h.text(txt::SampleText));
    text->setText(QStringLiteral("Новости")); // the test keyboard types Latin-1 only
    const QString defaults = QStringLiteral(
        "<marquee behavior=scroll direction=left vspace=0 hspace=0 scrollamount=10 scrolldelay=200>Новости</marquee>");
    // The marquee preview uses its own file name in the same temp folder.
    const QString previewPath = h.dir.folders().temp() + QStringLiteral("~temp_marq.htm");
    QCOMPARE(fileText(previewPath), defaults);
    QVERIFY(h.tempFiles.paths().contains(previewPath));

    auto *loop = child<QComboBox>(&d, "ComboBox4");
    QCOMPARE(loop->currentText(), h.text(365));
    loop->lineEdit()->selectAll();
    // Typing 3 over the selected default adds loop=3 before scrollamount.
    QTest::keyClicks(loop->lineEdit(), QStringLiteral("3"));
    QCOMPARE(fileText(previewPath),
             QStringLiteral("<marquee behavior=scroll direction=left vspace=0 hspace=0 loop=3 scrollamount=10 "
                            "scrolldelay=200>Новости</marquee>"));
    loop->setCurrentIndex(0);
    loop->setEditText(loop->itemText(0));
    // Going back to item 0 removes loop from the preview again.
    QCOMPARE(fileText(previewPath), defaults);

    click(&d, "RadioButton3");
    click(&d, "RadioButton6");
    click(&d, "InsertFrame1");
    // RadioButton3 and RadioButton6 select alternate and up in place of scroll and left.
    QCOMPARE(h.buffer.text(), QStringLiteral("<marquee behavior=alternate direction=up vspace=0 hspace=0 scrollamount=10 "
                                             "scrolldelay=200>Новости</marquee>"));
    // "</marquee>" is 10 characters, so the caret sits just before the closing tag.
    QCOMPARE(h.buffer.caretOffset(), h.buffer.text().size() - 10);
    QVERIFY(!d.isVisible());

    // Shown again: back to the defaults.
    d.show();
    QVERIFY(child<QRadioButton>(&d, "RadioButton1")->isChecked());
    QVERIFY(child<QRadioButton>(&d, "RadioButton4")->isChecked());
    // Edit4 is back at 200, the scrolldelay default.
    QCOMPARE(child<QLineEdit>(&d, "Edit4")->text(), QStringLiteral("200"));
}

void TestColourDialogs::captionsFollowTheLanguage()
{
    Harness ru;
    Harness en("English");
    // All four dialogs are built once, and each pass only calls applyCaptions with another table.
    ColourPickerDialog colour(ru.ctx);
    TextTagDialog textDialog(ru.ctx);
    MarqueeDialog marquee(ru.ctx);
    BodyDialog body(ru.ctx);
    // English comes first and Russian second, so the Russian pass shows that captions are replaced
    // and not just set the first time.
    for (const Harness *h : {&en, &ru}) {
        colour.applyCaptions(h->lang);
        textDialog.applyCaptions(h->lang);
        marquee.applyCaptions(h->lang);
        body.applyCaptions(h->lang);
        QCOMPARE(colour.windowTitle(), h->text(68));
        QCOMPARE(child<QPushButton>(&colour, "Button3")->text(), h->text(111));
        QCOMPARE(child<QPushButton>(&colour, "Button1")->text(), h->text(25));
        QCOMPARE(child<QToolButton>(&colour, "SpeedButton1")->toolTip(), h->text(425));
        QCOMPARE(textDialog.windowTitle(), h->text(52));
        QCOMPARE(child<QTabWidget>(&textDialog, "PageControl1")->tabText(1), h->text(44));
        QCOMPARE(child<QCheckBox>(&textDialog, "CheckBox7")->text(), h->text(798));
        QCOMPARE(child<QComboBox>(&textDialog, "ComboBox3")->itemText(2), h->text(784));
        QCOMPARE(marquee.windowTitle(), h->text(335));
        QCOMPARE(child<QRadioButton>(&marquee, "RadioButton6")->text(), h->text(364));
        QCOMPARE(child<QComboBox>(&marquee, "ComboBox4")->itemText(0), h->text(365));
        QCOMPARE(child<QLabel>(&body, "Label15")->text(), h->text(766));
        QCOMPARE(child<QCheckBox>(&body, "CheckBox2")->text(), h->text(113));
    }
}

// QTEST_MAIN creates the application object that these widget tests need before running them.
QTEST_MAIN(TestColourDialogs)
#include "tst_colourdialogs.moc"

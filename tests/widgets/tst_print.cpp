// Printing and export driven from the main window as the user drives them: the preview's navigation
// and zoom with clicks and typed text, the print settings with clicks and keys, the missing printer,
// the export commands to a file and to the clipboard, and the printed pages as a PDF read back with
// poppler (the text, Cyrillic included, and the colours on a rendered page), in Russian and English.
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "print/exporters.h"
#include "print/printtools.h"
#include "print/widgets/printcontroller.h"
#include "print/widgets/printjob.h"
#include "print/widgets/printpreviewform.h"
#include "print/widgets/printsettingsform.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

using namespace qm;
using qm::test::ModalCloser;
namespace tools = qm::test::print;

namespace {

// Runs fn on the next modal window of type T once it shows; a window fn left open (a failed check
// returns early) is closed, so the test goes on.
template <typename T>
void onNextDialog(std::function<void(T *)> fn)
{
    // Polls every 20 ms, rescheduling itself until the active modal widget is a visible T. This
    // lets a test arm it before the command that opens the dialog, then check the dialog while
    // that command is still running.
    QTimer::singleShot(20, qApp, [fn] {
        auto *d = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return onNextDialog<T>(fn);
        // fn may close or delete the dialog; the QPointer becomes null if it is deleted, so the
        // check below never touches a destroyed window.
        QPointer<T> window(d);
        fn(d);
        // reject() rather than close() ends the dialog with a rejected result, the same way the
        // tests close it themselves.
        if (window && window->isVisible())
            window->reject();
    });
}

// findChild searches recursively, so controls inside tab pages or inside a form embedded in
// another form are found by their object name; a missing one is logged by name before null is
// returned.
template <typename W>
W *child(QWidget *parent, const char *name)
{
    W *w = parent->findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// A click where the user clicks: on a check box's box (its centre may lie beyond its text).
void click(QAbstractButton *b)
{
    const QPoint at = qobject_cast<QCheckBox *>(b) ? QPoint(6, b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

// Selects a field's text with the keyboard and types over it; an empty text erases it.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    // Home then Shift+End selects the whole text, so the keys replace it instead of appending.
    // Each key then passes through the field's own checks, which is what the tests observe (for
    // example, letters being refused).
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Extends the main window harness with a scripted file dialog: nextFiles is the answer to give,
// and requests records every dialog the program asked for.
struct Harness : test::MainWindowHarness {
    QStringList nextFiles;           // what the next file dialog answers
    QList<ui::FileRequest> requests; // what the file dialogs were asked

    void start(const char *language = "Русский")
    {
        // The language is written to the settings before the base start builds the window, so
        // every window comes up in that language.
        ini.write(app::keys::Language, QString::fromUtf8(language));
        MainWindowHarness::start();
        // std::exchange hands back nextFiles and leaves it empty, so each answer is used once; a
        // later dialog gets an empty list, which the export test treats as a cancelled dialog.
        form->documents().setFileChooser([this](QWidget *, const ui::FileRequest &r) {
            requests << r;
            return std::exchange(nextFiles, {});
        });
        // Key clicks and activeModalWidget() depend on the main window being the active one, so
        // the test waits until it is.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ui::EditorView *editor() const { return form->currentEditor(); }
    print::PrintController &printing() const { return form->printing(); }
    // A web page of n lines in the current tab, coloured as "web".
    void webPage(int lines, const QByteArray &extra = QByteArray())
    {
        QByteArray page = extra;
        for (int i = 0; i < lines; ++i)
            page += "<p>строка " + QByteArray::number(i + 1) + "</p>\n";
        editor()->setDocumentBytes(page);
        form->documents().setFileTypeByNumber(6);
    }
    void run(const char *command) const { action(command)->trigger(); }
    QString lang() const { return form->languageName(); }
    // Looks up text n in the language the window actually shows, so the same check works after
    // start("English").
    QString text(int n) const { return MainWindowHarness::text(lang().toUtf8().constData(), n); }
};

} // namespace

// Each test slot builds its own Harness, so no window or document state carries over between
// tests, apart from what the program itself keeps for its run.
class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void previewNavigatesPageByPage();
    void zoomFollowsTheButtonsAndTheList();
    void settingsChangeTheJobAndThePreview();
    void withoutAPrinterTheUserIsTold();
    void exportsGoToFilesAndTheClipboard();
    void printedPagesCarryTextAndColours();
    void theWindowsSpeakEnglish();
};

void TestPrint::initTestCase()
{
    // The checks of the missing printer need a machine without one; the others run anywhere.
    qInfo("printers installed: %lld", qlonglong(QPrinterInfo::availablePrinterNames().size()));
}

void TestPrint::previewNavigatesPageByPage()
{
    Harness h;
    h.start();
    // 300 lines give at least four pages, so page 1, page 2, page 3, the last page and the page
    // before it are reached by different buttons.
    h.webPage(300);
    bool checked = false;
    // checked is read right after run() returns, so the checks must happen while the dialog is
    // open; the handler is armed before the command for that reason.
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        QCOMPARE(f->objectName(), QStringLiteral("TPrintPreviewForm"));
        QCOMPARE(f->windowTitle(), h.text(18));
        auto *field = child<QLineEdit>(f, "Edit1");
        auto *count = child<QLabel>(f, "Label3");
        auto *first = child<QToolButton>(f, "SpeedButton4");
        auto *previous = child<QToolButton>(f, "SpeedButton6");
        auto *next = child<QToolButton>(f, "SpeedButton5");
        auto *last = child<QToolButton>(f, "SpeedButton7");
        QVERIFY(field->isReadOnly());
        // The page count shown in the label must agree with the count the job laid out.
        const int pages = count->text().toInt();
        QCOMPARE(pages, h.printing().job().pageCount());
        QVERIFY2(pages >= 4, qPrintable(count->text()));
        struct Step {
            QToolButton *button;
            int page;
        };
        // A null button means no click and checks the opening page. With pages = 4 the walk is 1,
        // 2, 3, 4, 3, 4, 1, so every button is used both at an end and away from one.
        const Step steps[] = {{nullptr, 1}, {next, 2}, {next, 3}, {last, pages}, {previous, pages - 1},
                              {next, pages}, {first, 1}};
        for (const Step &s : steps) {
            if (s.button) {
                QVERIFY(s.button->isEnabled());
                click(s.button);
            }
            // Both the typed field and the form's own page number are checked, because the field
            // is read-only and only shows the page.
            QCOMPARE(field->text(), QString::number(s.page));
            QCOMPARE(f->page(), s.page);
            // Each page is shown from its top.
            const QScrollBar *scroll = f->findChild<QGraphicsView *>()->verticalScrollBar();
            QCOMPARE(scroll->value(), scroll->minimum());
            // First and previous are off only on page 1; next and last are off only on the last
            // page.
            QCOMPARE(first->isEnabled(), s.page != 1);
            QCOMPARE(previous->isEnabled(), s.page != 1);
            QCOMPARE(next->isEnabled(), s.page != pages);
            QCOMPARE(last->isEnabled(), s.page != pages);
        }
        // Escape closes the preview as a user would, and the check after run() confirms no modal
        // window is left behind.
        QTest::keyClick(f, Qt::Key_Escape);
        checked = true;
    });
    h.run("Print1");
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
    // Another text forgets the pages laid out for this one (their starts lie beyond a shorter text).
    print::PrintJob &job = h.printing().job();
    QVERIFY(job.pageCount() >= 4);
    // Right after setDocument the count is 0, not 1, so the old layout is dropped rather than
    // redone for the new text.
    job.setDocument("x", documents::colouring::SchemeId::None, documents::colouring::ColourSchemes(), QFont());
    QCOMPARE(job.pageCount(), 0);

    // A page that fits on one sheet: all four buttons are off.
    h.webPage(3);
    checked = false;
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        // Three lines fit on one sheet, so the label shows 1.
        QCOMPARE(child<QLabel>(f, "Label3")->text(), QStringLiteral("1"));
        for (const char *b : {"SpeedButton4", "SpeedButton6", "SpeedButton5", "SpeedButton7"})
            QVERIFY2(!child<QToolButton>(f, b)->isEnabled(), b);
        f->reject();
        checked = true;
    });
    // The tool button does what the menu item does.
    click(h.button("ToolButton5"));
    QVERIFY(checked);
}

void TestPrint::zoomFollowsTheButtonsAndTheList()
{
    Harness h;
    h.start();
    h.webPage(50);
    bool checked = false;
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        auto *list = child<QComboBox>(f, "ComboBox1");
        auto *preview = child<QPrintPreviewWidget>(f, "PrintPreview");
        auto *in = child<QToolButton>(f, "SpeedButton2");
        auto *out = child<QToolButton>(f, "SpeedButton1");
        // The list starts at 75, and the preview factor is the list value divided by 100 (75 gives
        // 0.75). Entries 8 and 9 are language texts rather than numbers.
        QCOMPARE(list->currentText(), QStringLiteral("75"));
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->itemText(8), h.text(315));
        QCOMPARE(list->itemText(9), h.text(316));
        QCOMPARE(preview->zoomFactor(), 0.75);
        // One step in moves 75 to 85, and the factor follows to 0.85.
        click(in);
        QCOMPARE(list->currentText(), QStringLiteral("85"));
        QCOMPARE(preview->zoomFactor(), 0.85);

        // Typed text: digits only; too much gives the most, nothing gives the least.
        typeInto(list->lineEdit(), QStringLiteral("2x0000"));
        QCOMPARE(list->currentText(), QStringLiteral("10000"));
        QCOMPARE(f->zoom(), 10000);
        click(in);
        QCOMPARE(list->currentText(), QStringLiteral("10000"));
        // An emptied field becomes the least value, 5.
        typeInto(list->lineEdit(), QString());
        QCOMPARE(list->currentText(), QStringLiteral("5"));
        typeInto(list->lineEdit(), QStringLiteral("10"));
        QCOMPARE(list->currentText(), QStringLiteral("10"));
        // Zoom out at 10 % gives 5 %, and again 5 %.
        click(out);
        QCOMPARE(list->currentText(), QStringLiteral("5"));
        click(out);
        QCOMPARE(list->currentText(), QStringLiteral("5"));
        // At the least zoom the preview factor is 0.05.
        QCOMPARE(preview->zoomFactor(), 0.05);

        // The whole-page entry fits the page and then shows the zoom it took.
        list->setFocus();
        for (int i = list->currentIndex(); i != 8; i = list->currentIndex())
            QTest::keyClick(list, i < 8 ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Return);
        // After fitting, the list shows the zoom the preview chose, rounded to whole percent (a
        // factor of 0.634 shows "63"), not the entry's label.
        QCOMPARE(preview->zoomMode(), QPrintPreviewWidget::FitInView);
        QCOMPARE(list->currentText(), QString::number(std::lround(preview->zoomFactor() * 100)));
        QVERIFY(list->currentText() != h.text(315));
        f->reject();
        checked = true;
    });
    h.run("Print1");
    QVERIFY(checked);
}

void TestPrint::settingsChangeTheJobAndThePreview()
{
    Harness h;
    h.start();
    h.webPage(200);
    bool checked = false;
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        // s refers to the job's own settings, so each click can be checked against it at once,
        // without the dialog being accepted.
        const print::PrintSettings &s = h.printing().job().settings();
        auto *count = child<QLabel>(f, "Label3");
        const int pagesBefore = count->text().toInt();
        // This handler is armed inside the preview's handler, before the click on SpeedButton3
        // that opens the settings form.
        onNextDialog<print::PrintSettingsForm>([&](print::PrintSettingsForm *p) {
            QCOMPARE(p->windowTitle(), h.text(19));
            auto *numbers = child<QCheckBox>(p, "CheckBox12");
            auto *inMargin = child<QCheckBox>(p, "CheckBox13");
            auto *bw = child<QCheckBox>(p, "CheckBox1");
            auto *plain = child<QCheckBox>(p, "CheckBox3");
            auto *top = child<QLineEdit>(p, "Edit8");
            auto *bottom = child<QLineEdit>(p, "Edit2");
            // Defaults: no wrapping, top margin 25, the margin in Edit7 at 15, and numbering in
            // the margin disabled while numbering is off.
            QCOMPARE(child<QCheckBox>(p, "CheckBox4")->isChecked(), false); // the editor does not wrap
            QCOMPARE(top->text(), QStringLiteral("25"));
            QCOMPARE(child<QLineEdit>(p, "Edit7")->text(), QStringLiteral("15"));
            QVERIFY(!inMargin->isEnabled());

            // The tab holding the controls is shown before they are clicked.
            child<QTabWidget>(p, "PageControl1")->setCurrentIndex(1);
            click(numbers);
            QVERIFY(inMargin->isEnabled());
            click(inMargin);
            QVERIFY(s.lineNumbers && s.lineNumbersInMargin);
            // Unchecking the numbering unchecks and disables the numbering in the margin.
            click(numbers);
            QVERIFY(!inMargin->isEnabled());
            QVERIFY(!inMargin->isChecked());
            QVERIFY(!s.lineNumbers && !s.lineNumbersInMargin);

            child<QTabWidget>(p, "PageControl1")->setCurrentIndex(0);
            // CheckBox1 clears colour and CheckBox3 clears syntax colouring; clicking each a
            // second time restores both.
            click(bw);
            QVERIFY(!s.colour);
            click(plain);
            QVERIFY(!s.syntaxColouring);
            click(bw);
            click(plain);
            QVERIFY(s.colour && s.syntaxColouring);

            // Margins: letters are not taken; an emptied field becomes 0; a wider margin makes more pages.
            child<QTabWidget>(p, "PageControl1")->setCurrentIndex(2);
            // An emptied field reads back as "0" and the setting as 0.0. In "1a2b0" the letters
            // are refused, leaving 120.
            typeInto(top, QString());
            QCOMPARE(top->text(), QStringLiteral("0"));
            QCOMPARE(s.top, 0.0);
            typeInto(bottom, QStringLiteral("1a2b0"));
            QCOMPARE(bottom->text(), QStringLiteral("120"));
            QCOMPARE(s.bottom, 120.0);
            // The preview's page count changes while the settings form is still open, and it stays
            // equal to the job's count.
            QVERIFY2(count->text().toInt() > pagesBefore, qPrintable(count->text()));
            QCOMPARE(count->text().toInt(), h.printing().job().pageCount());
            // Escape hides the settings form without undoing the changes; the check at the end of
            // the test still sees the bottom margin at 120.
            QTest::keyClick(p, Qt::Key_Escape);
        });
        click(child<QToolButton>(f, "SpeedButton3"));
        // The settings form lives inside the preview as a named child, so closing it only hides
        // it.
        QVERIFY(!child<print::PrintSettingsForm>(f, "TPrintSettingsForm")->isVisible());
        f->reject();
        checked = true;
    });
    h.run("Print1");
    QVERIFY(checked);
    // The settings last for the program's run: the next preview keeps them.
    QCOMPARE(h.printing().job().settings().bottom, 120.0);
}

void TestPrint::withoutAPrinterTheUserIsTold()
{
    // Only a machine with no printer can show these messages.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here");
    Harness h;
    h.start();
    h.webPage(10);
    {
        // While closer is in scope, it collects the texts and titles of the message windows shown,
        // which are compared below.
        ModalCloser closer;
        // The shortcut is read from the action and checked to be Ctrl+Shift+P, then typed into the
        // editor, so it reaches the action the way a keystroke does.
        const QKeyCombination k = h.action("Printersetup1")->shortcut()[0];
        QCOMPARE(k, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_P));
        QTest::keyClick(h.editor(), k.key(), k.keyboardModifiers());
        QCOMPARE(closer.texts, QStringList{h.text(txt::PrinterSetupFailed)});
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Quillmere")});
    }
    bool checked = false;
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        ModalCloser closer;
        // Clicking Button1 in the preview with no printer gives exactly one message.
        click(child<QPushButton>(f, "Button1"));
        QCOMPARE(closer.texts, QStringList{h.text(txt::NoPrinter)});
        f->reject();
        checked = true;
    });
    h.run("Print1");
    QVERIFY(checked);
}

void TestPrint::exportsGoToFilesAndTheClipboard()
{
    Harness h;
    h.start();
    // The comment line adds non-Latin text and the characters &, " and <, which the export formats
    // have to encode.
    h.webPage(3, "<!-- Привет & \"мир\" -->\n");
    const QByteArray doc = h.editor()->documentBytes();
    QTemporaryDir dir;

    struct Case {
        const char *fileCommand;
        const char *clipboardCommand;
        print::ExportFormat format;
        const char *start;
    };
    const Case cases[] = {
        {"HTML5", "HTML6", print::ExportFormat::Html, "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"},
        {"N42", "RTF1", print::ExportFormat::Rtf, "{\\rtf1\\ansi"},
        {"TeX2", "TeX3", print::ExportFormat::Tex, "\\documentclass[10pt,a4paper]{article}"},
    };
    for (const Case &c : cases) {
        print::ExportRequest r;
        r.format = c.format;
        r.title = print::exportTitle(c.format);
        r.scheme = documents::colouring::SchemeId::Web;
        r.colours = &h.editor()->schemeLexer()->colourSchemes();
        // The expected bytes come from the exporter with the editor's own scheme and colours; the
        // file and the clipboard must match them byte for byte.
        const QByteArray expected = print::exportToBytes(doc, r);
        QVERIFY(expected.startsWith(c.start));

        // A cancelled save dialog writes nothing.
        const QString path = dir.filePath(QStringLiteral("out.") + print::exportExtension(c.format));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        // The first run gets an empty answer, a cancelled dialog: exactly one request is made and
        // the folder's file list is unchanged.
        h.requests.clear();
        h.run(c.fileCommand);
        QCOMPARE(h.requests.size(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        const ui::FileRequest &asked = h.requests.first();
        QCOMPARE(asked.mode, ui::FileRequest::Mode::Save);
        // For HTML the chosen filter must include *.html. For the others the first filter is
        // chosen and the name field is set to "*." plus the extension.
        if (c.format == print::ExportFormat::Html) {
            QVERIFY2(asked.selectedFilter.contains(QStringLiteral("*.html")), qPrintable(asked.selectedFilter));
        } else {
            QCOMPARE(asked.selectedFilter, asked.filters.first());
            QCOMPARE(asked.fileName, QStringLiteral("*.") + print::exportExtension(c.format));
        }

        h.nextFiles = {path};
        h.run(c.fileCommand);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), expected);

        // The clipboard is cleared first, so text left over from the previous case cannot pass the
        // comparison.
        QApplication::clipboard()->clear();
        h.run(c.clipboardCommand);
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(expected));
    }
    // A folder that cannot be written is reported with the file's name, and nothing is lost.
    {
        ModalCloser closer;
        // The folder does not exist, so the write fails. Exactly one message must name the file,
        // and the document bytes stay as they were.
        h.nextFiles = {QStringLiteral("/proc/no-such-folder/out.rtf")};
        h.run("N42");
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts.first().contains(QStringLiteral("/proc/no-such-folder/out.rtf")));
    }
    QCOMPARE(h.editor()->documentBytes(), doc);
}

void TestPrint::printedPagesCarryTextAndColours()
{
    // Both poppler tools are needed: pdftotext for the text check and pdftoppm for the rendered
    // page.
    if (!tools::haveTool(QStringLiteral("pdftotext")) || !tools::haveTool(QStringLiteral("pdftoppm")))
        QSKIP("poppler-utils is missing (tools/setup.sh installs it)");
    Harness h;
    h.start();
    h.webPage(5, "<!-- КОММЕНТАРИЙ КОММЕНТАРИЙ КОММЕНТАРИЙ -->\n");
    // Comments in pure red, so the rendered page can be searched for them.
    auto colours = h.editor()->schemeLexer()->colourSchemes();
    auto html = colours.colours(documents::colouring::SchemeId::Html);
    html.setStyle(documents::colouring::TokenClass::Comment, {0x0000FF, 0xFFFFFF, 0});
    colours.setColours(html);
    h.editor()->schemeLexer()->setColourSchemes(colours);
    QTemporaryDir dir;

    struct Case {
        const char *what;
        bool colour;
        bool numbers;
        bool redExpected;
    };
    const Case cases[] = {
        {"in colour", true, false, true},
        {"black and white, numbered", false, true, false},
    };
    for (const Case &c : cases) {
        // The settings are changed directly on the job and kept between cases, so each case sets
        // both fields it depends on.
        print::PrintSettings &s = h.printing().job().settings();
        s.colour = c.colour;
        s.lineNumbers = c.numbers;
        const QString pdf = dir.filePath(QString::fromLatin1(c.what) + QStringLiteral(".pdf"));
        // The colour case goes through the menu and checks that the save dialog was asked for the
        // pdf suffix. The other case calls writePdf directly and requires it to succeed.
        if (c.colour) {
            // Through the menu: the save dialog answered with the file.
            h.nextFiles = {pdf};
            h.run("PDF1");
            QCOMPARE(h.requests.last().defaultSuffix, QStringLiteral("pdf"));
        } else {
            QVERIFY(h.printing().writePdf(pdf));
        }
        const QString text = tools::pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("<!-- КОММЕНТАРИЙ КОММЕНТАРИЙ КОММЕНТАРИЙ -->")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<p>строка 5</p>")), qPrintable(text));
        QCOMPARE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*6\\s+<p>строка 5"))), c.numbers);
        // The first page is rendered at 150 dpi. More than 20 reddish pixels counts as red being
        // present, so a few stray pixels do not decide the case.
        const tools::Picture page = tools::renderFirstPage(pdf, 150);
        QVERIFY(page.width > 0);
        const int red = page.count(tools::reddish);
        QVERIFY2((red > 20) == c.redExpected, qPrintable(QStringLiteral("%1: %2 red pixels").arg(QLatin1String(c.what)).arg(red)));
    }
}

void TestPrint::theWindowsSpeakEnglish()
{
    Harness h;
    h.start("English");
    h.webPage(5);
    // The & marks are removed because they only mark the menu's access key.
    QCOMPARE(h.action("PDF1")->text().remove(QLatin1Char('&')), QStringLiteral("Export to PDF"));
    bool checked = false;
    onNextDialog<print::PrintPreviewForm>([&](print::PrintPreviewForm *f) {
        QCOMPARE(f->windowTitle(), QStringLiteral("Print"));
        QCOMPARE(child<QComboBox>(f, "ComboBox1")->itemText(8), QStringLiteral("Whole page"));
        QCOMPARE(child<QLabel>(f, "Label1")->text(), QStringLiteral("Page"));
        QCOMPARE(child<QToolButton>(f, "SpeedButton5")->toolTip(), QStringLiteral("Next page"));
        // The settings form is checked without being opened: it already exists, hidden, inside the
        // preview.
        auto *settings = child<print::PrintSettingsForm>(f, "TPrintSettingsForm");
        QCOMPARE(settings->windowTitle(), QStringLiteral("Print settings"));
        auto *pages = child<QTabWidget>(settings, "PageControl1");
        QCOMPARE(pages->tabText(0), QStringLiteral("General"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Margins"));
        QCOMPARE(child<QCheckBox>(settings, "CheckBox1")->text(), QStringLiteral("Black-and-white printing"));
        f->reject();
        checked = true;
    });
    h.run("Print1");
    QVERIFY(checked);
}

// QTEST_MAIN creates the application and runs the private slots in order. The moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestPrint)
#include "tst_print.moc"

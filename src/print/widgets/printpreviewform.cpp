/*
 * A modal window around QPrintPreviewWidget that shows the job one page at a time. The widget's
 * paintRequested paints only m_page, so paging sets m_page and asks the widget to repaint, and the
 * page field, count label and navigation buttons then follow. The job is laid out anew when the
 * window is shown and whenever the settings form calls redraw. Zoom comes from the buttons through
 * zoomIn and zoomOut, or from the editable list through zoomFromText, and m_zoom keeps the
 * percentage the list shows.
 */
#include "print/widgets/printpreviewform.h"

#include "authoring/widgets/tagdialog.h"
#include "prefs/languagetable.h"
#include "print/widgets/printjob.h"
#include "print/widgets/printsettingsform.h"
#include "print/zoomrules.h"
#include "ui/captions.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace qm::print {

PrintPreviewForm::PrintPreviewForm(PrintJob *job, QPrinter *printer, std::function<void()> printAll, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
    , m_printer(printer)
    , m_printAll(std::move(printAll))
{
    setObjectName(QStringLiteral("TPrintPreviewForm"));
    setWindowTitle(QStringLiteral("Печать"));
    setModal(true);
    resize(800, 700);
    // Makes an auto-raised tool button; SP_CustomBase stands for no icon, which leaves only the
    // text.
    auto tool = [this](const char *name, QStyle::StandardPixmap icon, const char *text) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(text));
        if (icon != QStyle::SP_CustomBase)
            b->setIcon(style()->standardIcon(icon));
        b->setAutoRaise(true);
        return b;
    };
    auto *printButton = new QPushButton(QStringLiteral("Печать"), this);
    printButton->setObjectName(QStringLiteral("Button1"));
    printButton->setAutoDefault(false);
    auto *settingsButton = tool("SpeedButton3", QStyle::SP_FileDialogDetailedView, "…");
    m_first = tool("SpeedButton4", QStyle::SP_MediaSkipBackward, "|<");
    m_previous = tool("SpeedButton6", QStyle::SP_MediaSeekBackward, "<");
    m_next = tool("SpeedButton5", QStyle::SP_MediaSeekForward, ">");
    m_last = tool("SpeedButton7", QStyle::SP_MediaSkipForward, ">|");
    auto *zoomOutButton = tool("SpeedButton1", QStyle::SP_CustomBase, "−");
    auto *zoomInButton = tool("SpeedButton2", QStyle::SP_CustomBase, "+");
    settingsButton->setToolTip(QStringLiteral("Параметры печати"));
    m_first->setToolTip(QStringLiteral("Первая страница"));
    m_previous->setToolTip(QStringLiteral("Предыдущая страница"));
    m_next->setToolTip(QStringLiteral("Следующая страница"));
    m_last->setToolTip(QStringLiteral("Последняя страница"));
    zoomOutButton->setToolTip(QStringLiteral("Уменьшить масштаб"));
    zoomInButton->setToolTip(QStringLiteral("Увеличить масштаб"));
    auto *pageLabel = authoring::namedLabel(this, "Label1", QStringLiteral("Страница"));
    auto *ofLabel = authoring::namedLabel(this, "Label2", QStringLiteral("из"));
    m_pageCount = authoring::namedLabel(this, "Label3", QStringLiteral("1"));
    m_pageField = new QLineEdit(QStringLiteral("1"), this);
    m_pageField->setObjectName(QStringLiteral("Edit1"));
    m_pageField->setReadOnly(true);
    m_pageField->setMaximumWidth(60);
    m_zoomList = authoring::namedList(this, "ComboBox1",
                                      zoomEntries(QStringLiteral("Страница целиком"), QStringLiteral("По ширине")), true);
    m_zoomList->setInsertPolicy(QComboBox::NoInsert);
    // Typed digits are the zoom as they stand: completing "1" to "100" would zoom to what was not typed.
    m_zoomList->setCompleter(nullptr);
    authoring::installDigitFilter(m_zoomList->lineEdit());
    m_zoomList->setEditText(QString::number(m_zoom));

    // The preview renders onto the shared printer, so its page size is the one from the printer
    // set-up.
    m_preview = new QPrintPreviewWidget(m_printer, this);
    m_preview->setObjectName(QStringLiteral("PrintPreview"));
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);

    auto *bar = new QHBoxLayout;
    bar->addWidget(printButton);
    bar->addWidget(settingsButton);
    bar->addSpacing(12);
    for (QWidget *w : std::initializer_list<QWidget *>{m_first, m_previous, pageLabel, m_pageField, ofLabel,
                                                       m_pageCount, m_next, m_last})
        bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(zoomOutButton);
    bar->addWidget(m_zoomList);
    bar->addWidget(zoomInButton);
    bar->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_preview, 1);

    // The settings form edits the job's settings in place and is given redraw to call.
    m_settingsForm = new PrintSettingsForm(&m_job->settings(), [this] { redraw(); }, this);

    // QPrintPreviewWidget asks for pages through this signal, and paintPage draws the one current
    // page.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewForm::paintPage);
    connect(printButton, &QPushButton::clicked, this, [this] { m_printAll(); });
    connect(settingsButton, &QToolButton::clicked, this, &PrintPreviewForm::showSettings);
    connect(m_first, &QToolButton::clicked, this, [this] { showPage(1); });
    // page() counts from 1. showPage clamps its argument, so stepping past either end stays on the
    // end page.
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(page() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(page() + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { showPage(m_job->pageCount()); });
    connect(zoomInButton, &QToolButton::clicked, this, [this] { setZoom(zoomIn(m_zoom)); });
    // Zoom out acts on the press, as its button always did.
    connect(zoomOutButton, &QToolButton::pressed, this, [this] { setZoom(zoomOut(m_zoom)); });
    // A chosen entry and typed text both go through zoomListChanged.
    connect(m_zoomList, &QComboBox::textActivated, this, &PrintPreviewForm::zoomListChanged);
    connect(m_zoomList->lineEdit(), &QLineEdit::textEdited, this, &PrintPreviewForm::zoomListChanged);
}

void PrintPreviewForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
    // The zoom box shows the zoom in use, not the entry the table renamed.
    m_zoomList->setEditText(QString::number(m_zoom));
    m_settingsForm->applyCaptions(lang);
}

void PrintPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Laying out here rather than in the constructor uses the printer's page as it stands at show
    // time. The window then opens on page 1 at the current zoom.
    start();
}

void PrintPreviewForm::start()
{
    m_job->layoutFor(m_printer);
    // m_page counts from 0, while the field and showPage count from 1.
    m_page = 0;
    m_pageCount->setText(QString::number(m_job->pageCount()));
    setZoom(m_zoom);
    showPage(1);
}

void PrintPreviewForm::showPage(int page)
{
    // The count is at least 1, so an empty layout still shows page 1. With 3 pages, showPage(0)
    // gives page 1 and showPage(9) gives page 3.
    const int count = std::max(1, m_job->pageCount());
    m_page = std::clamp(page, 1, count) - 1;
    m_pageField->setText(QString::number(m_page + 1));
    // Repaints through paintRequested, which now reads the new m_page.
    m_preview->updatePreview();
    // The toolkit's preview keeps its scroll position across pages: each page is shown from its top.
    if (auto *view = m_preview->findChild<QGraphicsView *>())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
    updateNavigation();
}

void PrintPreviewForm::redraw()
{
    m_job->layoutFor(m_printer);
    m_pageCount->setText(QString::number(m_job->pageCount()));
    // Keeps the current page, clamped if the new layout has fewer pages.
    showPage(page());
}

void PrintPreviewForm::paintPage(QPrinter *printer)
{
    QPainter painter(printer);
    m_job->paintPage(painter, m_page);
}

void PrintPreviewForm::updateNavigation()
{
    // Compares the texts on screen: page "1" disables first and previous, and a page equal to the
    // count label disables next and last.
    const bool notFirst = m_pageField->text() != QLatin1String("1");
    const bool notLast = m_pageField->text() != m_pageCount->text();
    m_first->setEnabled(notFirst);
    m_previous->setEnabled(notFirst);
    m_next->setEnabled(notLast);
    m_last->setEnabled(notLast);
}

void PrintPreviewForm::setZoom(int percent)
{
    m_zoom = percent;
    // A custom zoom, so the widget stops following any fit mode chosen before.
    m_preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_preview->setZoomFactor(percent / 100.0);
    m_zoomList->setEditText(QString::number(m_zoom));
}

void PrintPreviewForm::zoomListChanged(const QString &text)
{
    // The entries for the whole page and the page width are read from positions 8 and 9 when the
    // list holds more than 8 entries.
    const int wholePage = m_zoomList->count() > 8 ? 8 : -1;
    const ZoomChoice z = zoomFromText(text, m_zoomList->itemText(wholePage), m_zoomList->itemText(wholePage + 1), m_zoom);
    switch (z.mode) {
    case ZoomChoice::Mode::Percent:
        // A percentage is applied when it changes, or when the text is not its plain number, so
        // that setZoom rewrites the box. An unchanged exact entry leaves the typing alone.
        if (z.percent != m_zoom || text != QString::number(z.percent))
            setZoom(z.percent);
        return;
    case ZoomChoice::Mode::WholePage: m_preview->fitInView(); break;
    case ZoomChoice::Mode::PageWidth: m_preview->fitToWidth(); break;
    }
    // The list shows the zoom the mode arrived at.
    m_zoom = std::max(1, int(std::lround(m_preview->zoomFactor() * 100)));
    m_zoomList->setEditText(QString::number(m_zoom));
}

void PrintPreviewForm::showSettings()
{
    // Runs modally; changes reach the preview through the redraw callback given in the
    // constructor.
    m_settingsForm->exec();
}

} // namespace qm::print

/*
 * A colour picker dialog driven by a ColourPicker state. Each user action (scroll bar, number box,
 * code edit, tab, system dialog or pipette) goes to m_state, and showState then copies the state
 * back into the controls. The three tab pages keep their per-channel scroll bar and box pairs in
 * m_channels, indexed by page and then channel. Picking from the screen hides the dialog and
 * reopens it without blocking once the pipette window or the desktop portal answers.
 */
#include "authoring/widgets/colourpickerdialog.h"

#include "authoring/insertion.h"
#include "authoring/widgets/pipette.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/colors.h"
#include "ui/screencolour.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Accepts 0-9, a-f and A-F, compared by UTF-16 code unit.
bool isHexKey(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// The pages in tab order with their scroll bars and boxes.
struct PageDef {
    const char *caption;
    const char *name;
    const char *channels[4][3]; // scroll bar, number box, label
};
// Indexed by ColourPage. Only the first channelCount entries of channels are read, so the RGB and
// HSV rows leave the fourth slot empty.
const PageDef kPages[] = {
    {"R G B", "TabSheet1", {{"ScrollBar1", "Panel2", "R"}, {"ScrollBar2", "Panel3", "G"}, {"ScrollBar3", "Panel4", "B"}}},
    {"H S V ", "TabSheet2", {{"ScrollBar4", "Panel9", "H"}, {"ScrollBar5", "Panel10", "S"}, {"ScrollBar6", "Panel11", "V"}}},
    {"C M Y K",
     "TabSheet3",
     {{"ScrollBar7", "Panel5", "C"}, {"ScrollBar8", "Panel6", "M"}, {"ScrollBar9", "Panel7", "Y"}, {"ScrollBar10", "Panel8", "K"}}},
};

constexpr char kInsertCaption[] = "Вставить на страницу";

} // namespace

ColourPickerDialog::ColourPickerDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TColorPicker", parent)
    , m_grabAllowed(ui::screenGrabAllowed)
    , m_portal([](QObject *context, std::function<void(int, const QColor &)> done) {
        ui::pickColourWithPortal(context, [done](ui::PortalPick pick, const QColor &c) { done(int(pick), c); });
    })
{
    setWindowTitle(QStringLiteral("Подбор цвета"));
    m_swatch = new QFrame(this);
    m_swatch->setObjectName(QStringLiteral("Panel1"));
    m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setMinimumSize(120, 60);
    m_code = textEdit("Edit1");
    m_code->installEventFilter(this);
    m_systemButton = new QToolButton(this);
    m_systemButton->setObjectName(QStringLiteral("SpeedButton3"));
    m_systemButton->setText(QStringLiteral("…"));
    auto *pipetteButton = new QToolButton(this);
    pipetteButton->setObjectName(QStringLiteral("SpeedButton1"));
    pipetteButton->setText(QStringLiteral("⌖"));
    pipetteButton->setToolTip(QStringLiteral("Пипетка"));
    auto *copyButton = makeButton(QStringLiteral("Скопировать"), "Button1");
    m_insertCode = makeButton(QString::fromUtf8(kInsertCaption), "Button3");
    auto *closeButton = makeButton(QStringLiteral("Закрыть"), "Button2");

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->setTabPosition(QTabWidget::South);
    for (int p = 0; p < 3; ++p) {
        const auto page = ColourPage(p);
        auto *sheet = new QWidget(m_pages);
        sheet->setObjectName(QLatin1String(kPages[p].name));
        auto *grid = new QGridLayout(sheet);
        for (int ch = 0; ch < ColourPicker::channelCount(page); ++ch) {
            auto *bar = new QScrollBar(Qt::Horizontal, sheet);
            bar->setObjectName(QLatin1String(kPages[p].channels[ch][0]));
            // Each bar's range comes from that channel's limit in ColourPicker.
            bar->setRange(0, ColourPicker::limit(page, ch));
            bar->setPageStep(10);
            bar->setMinimumWidth(200);
            auto *box = new QLineEdit(sheet);
            box->setObjectName(QLatin1String(kPages[p].channels[ch][1]));
            box->setFrame(false);
            box->setAlignment(Qt::AlignCenter);
            // Three characters plus the digit filter limit a box to whole numbers up to 999; the
            // width fits four zeros plus padding.
            box->setMaxLength(3);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8);
            box->setAutoFillBackground(true);
            installDigitFilter(box);
            grid->addWidget(new QLabel(QLatin1String(kPages[p].channels[ch][2]), sheet), ch, 0);
            grid->addWidget(bar, ch, 1);
            grid->addWidget(box, ch, 2);
            // Pushed in channel order, so m_channels[p][ch] matches the ch captured by the lambdas
            // below.
            m_channels[p].push_back({bar, box});
            connect(bar, &QScrollBar::valueChanged, this, [this, ch](int value) {
                // showState sets the bars while m_showing is true; this check keeps those updates
                // from feeding back into the state.
                if (m_showing)
                    return;
                m_state.scroll(ch, value);
                showState();
            });
            // textEdited fires only for user edits, not for setText in showState, so this handler
            // needs no guard.
            connect(box, &QLineEdit::textEdited, this, [this, ch](const QString &text) {
                m_state.editBox(ch, text);
                showState();
            });
        }
        // A stretch row below the last channel keeps the rows packed at the top of the page.
        grid->setRowStretch(ColourPicker::channelCount(page), 1);
        m_pages->addTab(sheet, QLatin1String(kPages[p].caption));
    }

    auto *swatchRow = new QHBoxLayout;
    swatchRow->addWidget(m_swatch, 1);
    swatchRow->addWidget(pipetteButton, 0, Qt::AlignTop);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QStringLiteral("#"), this));
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(m_systemButton);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copyButton);
    buttons->addStretch();
    buttons->addWidget(m_insertCode);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(swatchRow);
    layout->addLayout(codeRow);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // Switching tabs tells the state which page to fill from the current colour.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        m_state.showPage(ColourPage(index));
        showState();
    });
    connect(m_code, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state.editCode(text);
        showState();
    });
    connect(copyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(m_code->text()); });
    connect(m_insertCode, &QPushButton::clicked, this, [this] { guarded([this] { insertCode(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_systemButton, &QToolButton::clicked, this, &ColourPickerDialog::chooseSystemColour);
    connect(pipetteButton, &QToolButton::clicked, this, &ColourPickerDialog::startPipette);

    // The pipette is a window of its own, owned by this dialog and living as long.
    m_pipette = new PickerForm(this);
    m_pipette->setLanguage(ctx.lang);
    // Both pipette outcomes bring the dialog back, but only a picked colour changes it.
    connect(m_pipette, &PickerForm::picked, this, [this](const QColor &c) { reopenWith(c); });
    connect(m_pipette, &PickerForm::cancelled, this, [this] { reopenWith(std::nullopt); });

    // Fills every control from the initial state before the dialog is first shown.
    showState();
}

void ColourPickerDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    TagDialog::applyCaptions(lang);
    m_pipette->setLanguage(&lang);
}

void ColourPickerDialog::openToInsert()
{
    // The insert caption comes back after a replacing opening.
    if (m_ctx.lang && m_ctx.lang->find(111))
        setCaption(m_insertCode, *m_ctx.lang, 111);
    else
        m_insertCode->setText(QString::fromUtf8(kInsertCaption));
    exec();
}

void ColourPickerDialog::openToReplace(const QString &code)
{
    if (m_ctx.lang)
        setCaption(m_insertCode, *m_ctx.lang, txt::ReplaceColourButton);
    // The existing code is loaded into the state before exec, so the dialog opens showing it.
    m_state.editCode(code);
    showState();
    exec();
}

void ColourPickerDialog::reset()
{
    // Each opening shows the RGB page, filled from the code; the colour is kept.
    {
        // Blocked so this tab change skips the currentChanged handler; the state's page is set
        // directly just below.
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(0);
    }
    m_state.showPage(ColourPage::Rgb);
    showState();
}

bool ColourPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the code edit are screened. Keys with empty or non-printable text, such
    // as Backspace and the arrows, pass through, and returning true swallows the key.
    if (watched == m_code && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Hexadecimal digits only; Ctrl keeps the clipboard shortcuts working.
        if (!(key->modifiers() & Qt::ControlModifier) && text.size() == 1 && text[0].isPrint() && !isHexKey(text[0]))
            return true;
    }
    return TagDialog::eventFilter(watched, event);
}

void ColourPickerDialog::showState()
{
    // Set for the whole update, so any scroll bar signal that still gets through is ignored by its
    // handler.
    m_showing = true;
    QPalette swatch = m_swatch->palette();
    swatch.setColor(QPalette::Window, toQColor(m_state.colour()));
    m_swatch->setPalette(swatch);
    // Compared first because setText moves the caret to the end, which would disturb typing in the
    // code edit.
    if (m_code->text() != m_state.code())
        m_code->setText(m_state.code());
    const ColourPage page = m_state.page();
    // Only the shown page is refreshed; the other pages are refilled when showPage switches to
    // them.
    const auto &channels = m_channels[int(page)];
    for (int ch = 0; ch < int(channels.size()); ++ch) {
        const QSignalBlocker block(channels[ch].bar);
        channels[ch].bar->setValue(m_state.value(page, ch));
        if (channels[ch].box->text() != m_state.box(page, ch))
            channels[ch].box->setText(m_state.box(page, ch));
    }
    // The RGB boxes are always recoloured from the state's RGB values, whichever page is shown;
    // rgbBoxPaint gives a background and a text colour for each box.
    const auto &rgb = m_channels[int(ColourPage::Rgb)];
    const auto paint = ColourPicker::rgbBoxPaint({m_state.value(ColourPage::Rgb, 0), m_state.value(ColourPage::Rgb, 1),
                                                  m_state.value(ColourPage::Rgb, 2)});
    for (int ch = 0; ch < 3; ++ch) {
        QPalette p = rgb[ch].box->palette();
        p.setColor(QPalette::Base, toQColor(paint[ch].background));
        p.setColor(QPalette::Text, toQColor(paint[ch].text));
        rgb[ch].box->setPalette(p);
    }
    m_showing = false;
}

void ColourPickerDialog::takeColour(const QColor &c)
{
    m_state.takeColour({c.red(), c.green(), c.blue()});
    showState();
}

void ColourPickerDialog::chooseSystemColour()
{
    // Starts from the colour last taken from the system dialog, not from the current colour.
    const QColor chosen = chooseColour(m_lastSystemColour);
    if (!chosen.isValid())
        return;
    m_lastSystemColour = chosen;
    takeColour(chosen);
}

void ColourPickerDialog::startPipette()
{
    if (QWidget *w = parentWidget())
        w->update();
    // reject hides the dialog and ends exec; reopenWith later brings it back with show.
    reject();
    // The screen is read by the program where the desktop lets it; elsewhere the desktop's own
    // colour picker is asked.
    if (m_grabAllowed && m_grabAllowed() && m_pipette->canSample()) {
        // The pipette window is shown off screen at -100,-100 and reports back through picked or
        // cancelled.
        m_pipette->move(-100, -100);
        m_pipette->show();
        return;
    }
    // Otherwise the portal is asked. Every outcome reopens the dialog, and Unavailable also shows
    // a message.
    m_portal(this, [this](int pick, const QColor &c) {
        switch (ui::PortalPick(pick)) {
        case ui::PortalPick::Picked: reopenWith(c); break;
        case ui::PortalPick::Cancelled: reopenWith(std::nullopt); break;
        case ui::PortalPick::Unavailable:
            reopenWith(std::nullopt);
            showMessage(txt::PipetteUnavailable);
            break;
        }
    });
}

void ColourPickerDialog::reopenWith(const std::optional<QColor> &colour)
{
    // An optional hook, called only when it has been set.
    if (m_bringToFront)
        m_bringToFront();
    if (colour)
        takeColour(*colour);
    // Modal again, without blocking the caller (a timer or a D-Bus answer).
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void ColourPickerDialog::insertCode()
{
    // The code edit holds hex digits without '#', so the '#' is added here.
    insert({QLatin1Char('#') + m_code->text(), 0});
    accept();
}

} // namespace qm::authoring

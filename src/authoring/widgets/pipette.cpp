/*
 * Shows a frameless, always-on-top tool window that never takes focus or mouse input. While it is
 * shown, a 5 ms timer moves it just beside the pointer, samples the pixel under the pointer and
 * repaints when the colour changes. showEvent resets the state, starts the timer and grabs the
 * keyboard; hideEvent undoes both. Ctrl+Enter ends a showing with picked(colour) and Esc with
 * cancelled(); m_picked lets only the first of them through.
 */
#include "authoring/widgets/pipette.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/screencolour.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace qm::authoring {

namespace {
constexpr int kSide = 55;
constexpr int kIntervalMs = 5;
constexpr int kPointerOffset = 5;
// An opacity of 200 out of 255, about 0.78, so the screen shows faintly through the window.
constexpr qreal kOpacity = 200.0 / 255.0;
} // namespace

PickerForm::PickerForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                          | Qt::WindowDoesNotAcceptFocus)
    , m_sampler(ui::screenPixel)
    , m_pointer([] { return QCursor::pos(); })
{
    setObjectName(QStringLiteral("TPickerForm"));
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowOpacity(kOpacity);
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &PickerForm::tick);
}

void PickerForm::showEvent(QShowEvent *event)
{
    m_caption = m_lang ? m_lang->text(txt::PipetteCaption) : QStringLiteral("Ctrl+Enter");
    m_picked = false;
    m_grabTries = 0;
    m_timer.start();
    grabKeyboard();
    QWidget::showEvent(event);
}

void PickerForm::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    releaseKeyboard();
    QWidget::hideEvent(event);
}

void PickerForm::tick()
{
    constexpr int kMaxGrabTries = 20;
    if (m_grabTries < kMaxGrabTries && windowHandle() && isVisible())
        m_grabTries = windowHandle()->setKeyboardGrabEnabled(true) ? kMaxGrabTries : m_grabTries + 1;
    const QPoint at = m_pointer();
    move(at + QPoint(kPointerOffset, kPointerOffset));
    // A pixel that cannot be read keeps the last colour. Repainting happens only when the colour
    // actually changes.
    if (const std::optional<QColor> c = m_sampler(at)) {
        if (*c != m_colour) {
            m_colour = *c;
            update();
        }
    }
    raise();
}

void PickerForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        pick();
        return;
    }
    if (event->key() == Qt::Key_Escape && !m_picked) {
        // The keyboard is held by the pipette: Esc is the way back without a colour.
        m_picked = true;
        close();
        emit cancelled();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PickerForm::pick()
{
    if (m_picked)
        return;
    tick(); // the pixel under the pointer now, not at the last tick
    // m_picked is set before close() and the signal, so another Ctrl+Enter arriving in between
    // returns at the check above.
    m_picked = true;
    close();
    emit picked(m_colour);
}

void PickerForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_colour);
    // The rectangle is inset by one pixel so the 1-pixel black outline is drawn fully inside the
    // widget.
    p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
    // The caption in black or white, whichever stands out on the colour.
    p.setPen(m_colour.lightness() > 127 ? Qt::black : Qt::white);
    QFont f = font();
    // The caption is drawn at 70% of the widget's font size, wrapped to fit the small square.
    f.setPointSizeF(f.pointSizeF() * 0.7);
    p.setFont(f);
    p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

} // namespace qm::authoring

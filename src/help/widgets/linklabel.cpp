/*
 * Draws the label as a link and turns a left click into clicked() while the label is active.
 */
#include "help/widgets/linklabel.h"

#include <QMouseEvent>

namespace qm::help {

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setActive(true);
}

void LinkLabel::setActive(bool active)
{
    m_active = active;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, active ? QColor(Qt::blue) : palette().color(QPalette::Inactive, QPalette::PlaceholderText));
    setPalette(p);
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, after dragging away from it, is not a click; the base handler
    // still runs.
    if (event->button() == Qt::LeftButton && m_active && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace qm::help

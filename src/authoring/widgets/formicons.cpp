#include "authoring/widgets/formicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qm::authoring {

namespace {

const QColor kInk(64, 64, 64);
const QColor kField(Qt::white);
const QColor kFace(212, 208, 200);
const QColor kText(120, 120, 120);
const QColor kMark(0, 0, 160);

// A sunken white field, as text inputs are drawn.
void field(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kField);
    p.drawRect(r);
}

// A raised button face.
void button(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFace);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.right() - 1, r.top() + 1));
}

void textLine(QPainter &p, qreal x1, qreal x2, qreal y)
{
    p.setPen(QPen(kText, 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
}

// Draws page's picture on a 16 by 16 grid.
void draw(QPainter &p, int page)
{
    switch (page) {
    case 0: // form: a sheet holding two fields and a button
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        field(p, QRectF(3.5, 3.5, 9, 2));
        field(p, QRectF(3.5, 7.5, 9, 2));
        button(p, QRectF(7.5, 11, 5, 2.5));
        break;
    case 1: // text input: a one-line field with text and the caret
        field(p, QRectF(0.5, 4.5, 15, 7));
        textLine(p, 2.5, 8.5, 8);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(10.5, 6), QPointF(10.5, 10));
        break;
    case 2: // text area: a tall field with lines and a scroll bar
        field(p, QRectF(0.5, 0.5, 15, 15));
        for (qreal y : {3.5, 6.5, 9.5, 12.5})
            textLine(p, 2.5, y == 12.5 ? 7.5 : 10.5, y);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kFace);
        p.drawRect(QRectF(12.5, 0.5, 3, 15));
        break;
    case 3: { // check box: a box with a tick
        field(p, QRectF(2.5, 2.5, 11, 11));
        QPainterPath tick;
        tick.moveTo(4.5, 8);
        tick.lineTo(7, 10.5);
        tick.lineTo(11.5, 5);
        p.setPen(QPen(kMark, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        break;
    }
    case 4: // radio button: a round box with its dot
        p.setPen(QPen(kInk, 1));
        p.setBrush(kField);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        break;
    case 5: // push button: a raised face with its label
        button(p, QRectF(0.5, 3.5, 15, 9));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        break;
    case 6: { // image button: a raised face carrying a landscape
        button(p, QRectF(0.5, 1.5, 15, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 200, 255));
        p.drawRect(QRectF(3, 4, 10, 8));
        p.setBrush(QColor(240, 200, 0));
        p.drawEllipse(QRectF(9.5, 4.5, 2.5, 2.5));
        QPainterPath hill;
        hill.moveTo(3, 12);
        hill.lineTo(6.5, 7);
        hill.lineTo(9, 10);
        hill.lineTo(10.5, 8.5);
        hill.lineTo(13, 12);
        hill.closeSubpath();
        p.setBrush(QColor(40, 140, 60));
        p.drawPath(hill);
        break;
    }
    case 7: // file input: a field with a browse button
        field(p, QRectF(0.5, 4.5, 9, 7));
        textLine(p, 2, 7.5, 8);
        button(p, QRectF(10.5, 4.5, 5, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (qreal x : {11.75, 13.0, 14.25})
            p.drawRect(QRectF(x - 0.5, 9, 1, 1));
        break;
    default:
        break;
    }
}

QPixmap picture(int page, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    draw(p, page);
    return pixmap;
}

} // namespace

QIcon formElementIcon(int page)
{
    if (page < 0 || page >= kFormElementKinds)
        return {};
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(picture(page, size));
    return icon;
}

} // namespace qm::authoring

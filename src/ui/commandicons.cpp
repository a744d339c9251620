#include "ui/commandicons.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace qm::ui {

namespace {

// Pixel sizes prepared for each picture: tool bars use 16 and 24, larger screens scale them.
constexpr int kSizes[] = {16, 20, 24, 32, 48};

const QHash<QString, QString> &drawings()
{
    // Button name -> drawing in the resource folder ":/icons".
    static const QHash<QString, QString> map = [] {
        static const struct {
            const char *button;
            const char *drawing;
        } rows[] = {
            // Main tool bar.
            {"ToolButton1", "new"}, {"ToolButton2", "open"}, {"ToolButton3", "save"},
            {"ToolButton4", "saveas"}, {"ToolButton17", "saveall"}, {"ToolButton5", "print"},
            {"ToolButton8", "undo"}, {"ToolButton9", "redo"}, {"ToolButton12", "cut"},
            {"ToolButton13", "copy"}, {"ToolButton14", "paste"}, {"ToolButton74", "comment"},
            {"ToolButton67", "link"}, {"ToolButton73", "colour"}, {"ToolButton19", "filetype"},
            // Left tool panel.
            {"SpeedButton2", "wrap"}, {"SpeedButton4", "linenumbers"}, {"SpeedButton3", "whitespace"},
            {"SpeedButton5", "gutter"}, {"SpeedButton7", "smarttab"}, {"SpeedButton9", "brackets"},
            {"SpeedButton10", "autocorrect"}, {"SpeedButton6", "preview"}, {"SpeedButton8", "refresh"},
            // Tag page "forms".
            {"ToolButton11", "form"}, {"text6", "textfield"}, {"ToolButton28", "password"},
            {"textarea6", "textarea"}, {"checkbox6", "checkbox"}, {"ToolButton18", "radio"},
            {"ToolButton24", "select"}, {"button6", "button"}, {"submit6", "submit"}, {"reset6", "reset"},
            {"ToolButton40", "imagebutton"}, {"ToolButton42", "filefield"}, {"hidden6", "hidden"},
            {"ToolButton41", "fieldset"},
            // Tag page "text".
            {"ToolButton54", "alignleft"}, {"ToolButton56", "aligncenter"}, {"ToolButton58", "alignright"},
            {"ToolButton60", "alignjustify"}, {"ToolButton20", "font"},
            // Tag page "table".
            {"ToolButton66", "table"}, {"ToolButton21", "tablegrid"}, {"ToolButton29", "row"},
            {"ToolButton27", "cell"},
            // Tag page "standard".
            {"ToolButton71", "break"}, {"ToolButton69", "rule"}, {"ToolButton35", "nbsp"},
            // Tag page "lists".
            {"square", "listsquare"}, {"disc", "listdisc"}, {"circle", "listcircle"},
            {"ToolButton23", "listnumbered"},
        };
        QHash<QString, QString> h;
        for (const auto &r : rows)
            h.insert(QLatin1String(r.button), QStringLiteral(":/icons/%1.svg").arg(QLatin1String(r.drawing)));
        return h;
    }();
    return map;
}

// An icon with one transparent picture per size in kSizes, each painted by paint(painter, size).
template <typename Paint>
QIcon paintedIcon(Paint paint)
{
    QIcon icon;
    for (int size : kSizes) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(p, size);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon drawingIcon(const QString &file)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    return paintedIcon([&renderer](QPainter &p, int) {
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p);
    });
}

// The letters of a tag as a picture, as large as the square allows; "b", "i" and "u" show the look
// they give.
QIcon letterIcon(const QString &label)
{
    return paintedIcon([&label](QPainter &p, int size) {
        p.setRenderHint(QPainter::TextAntialiasing);
        QFont f;
        f.setBold(label != QLatin1String("i"));
        f.setItalic(label == QLatin1String("i"));
        f.setUnderline(label == QLatin1String("u"));
        int px = size * 3 / 4;
        for (; px > 4; --px) {
            f.setPixelSize(px);
            if (QFontMetrics(f).horizontalAdvance(label) <= size - 2)
                break;
        }
        f.setPixelSize(px);
        p.setFont(f);
        p.setPen(QColor(0x3c, 0x46, 0x50));
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, label);
    });
}

} // namespace

QIcon buttonIcon(const QString &button, const QString &label)
{
    // Made once per button: the language switch and the tag pages ask again.
    static QHash<QString, QIcon> cache;
    if (const auto it = cache.constFind(button); it != cache.constEnd())
        return *it;
    QIcon icon;
    if (const QString file = drawings().value(button); !file.isEmpty())
        icon = drawingIcon(file);
    if (icon.isNull() && !label.isEmpty())
        icon = letterIcon(label);
    cache.insert(button, icon);
    return icon;
}

} // namespace qm::ui

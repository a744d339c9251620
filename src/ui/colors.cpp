/*
 * Converts the settings' colour and font values to Qt objects and back. toQColor resolves four
 * kinds of value: none becomes transparent, a value with the system flag becomes a role of the
 * current application palette, the default becomes the palette's Base, and anything else is read
 * as RGB. The reverse conversions always yield plain RGB, so a system colour or the default does
 * not survive a round trip.
 */
#include "ui/colors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace qm::ui {

QColor toQColor(app::Color c)
{
    if (c == app::kColorNone)
        return QColor(Qt::transparent);
    if (c & app::kSystemColorFlag) {
        // The palette is read on every call, so the result follows the palette in force now. The
        // low byte picks the role; any index not listed gives Button.
        const QPalette p = QApplication::palette();
        switch (c & 0xFF) {
        case 0x05: return p.color(QPalette::Base);            // clWindow
        case 0x08: return p.color(QPalette::Text);            // clWindowText
        case 0x0D: return p.color(QPalette::Highlight);       // clHighlight
        case 0x0E: return p.color(QPalette::HighlightedText); // clHighlightText
        case 0x11: return p.color(QPalette::PlaceholderText); // clGrayText
        case 0x12: return p.color(QPalette::ButtonText);      // clBtnText
        case 0x14: return p.color(QPalette::Light);           // clBtnHighlight
        case 0x10: return p.color(QPalette::Dark);            // clBtnShadow
        case 0x17: return p.color(QPalette::ToolTipText);     // clInfoText
        case 0x18: return p.color(QPalette::ToolTipBase);     // clInfoBk
        default: return p.color(QPalette::Button);            // clBtnFace and the other frame colours
        }
    }
    if (c == app::kColorDefault)
        return QApplication::palette().color(QPalette::Base);
    return QColor(app::colorRed(c), app::colorGreen(c), app::colorBlue(c));
}

app::Color fromQColor(const QColor &c)
{
    return app::rgbColor(c.red(), c.green(), c.blue());
}

QFont toQFont(const app::FontDef &f)
{
    // An empty name falls back to the system's fixed-pitch font; a size of zero or less becomes 10
    // points.
    QFont font = f.name.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(f.name);
    font.setPointSize(f.size > 0 ? f.size : 10);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikeOut);
    font.setUnderline(f.underline);
    return font;
}

app::FontDef fromQFont(const QFont &font, app::Color color)
{
    app::FontDef f;
    f.name = font.family();
    // QFont::pointSize returns -1 for a font sized in pixels; toQFont turns that back into 10
    // points.
    f.size = font.pointSize();
    f.color = color;
    f.bold = font.bold();
    f.italic = font.italic();
    f.strikeOut = font.strikeOut();
    f.underline = font.underline();
    return f;
}

} // namespace qm::ui

/*
 * Converts colours to and from their settings-file text. Both directions scan one name table in
 * order. A value with several names is therefore written with the first of them, and parsing tries
 * names before numbers. Values with no name are written as "$" followed by eight hexadecimal
 * digits.
 */
#include "app/colorvalue.h"

#include "app/mainini.h"

namespace qm::app {
namespace {

struct NamedColor {
    const char *name;
    Color value;
};

// Names first in the order a value should be written with (the first name of a value wins).
constexpr NamedColor kNamedColors[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},     {"clGreen", 0x008000},
    {"clOlive", 0x008080},      {"clNavy", 0x800000},       {"clPurple", 0x800080},
    {"clTeal", 0x808000},       {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},        {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},      {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},      {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", 0x8000000A},     {"clActiveCaption", 0x80000002},
    {"clAppWorkSpace", 0x8000000C},     {"clBackground", 0x80000001},
    {"clBtnFace", 0x8000000F},          {"clBtnHighlight", 0x80000014},
    {"clBtnShadow", 0x80000010},        {"clBtnText", 0x80000012},
    {"clCaptionText", 0x80000009},      {"clDefault", 0x20000000},
    {"clGradientActiveCaption", 0x8000001B}, {"clGradientInactiveCaption", 0x8000001C},
    {"clGrayText", 0x80000011},         {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},    {"clHotLight", 0x8000001A},
    {"clInactiveBorder", 0x8000000B},   {"clInactiveCaption", 0x80000003},
    {"clInactiveCaptionText", 0x80000013}, {"clInfoBk", 0x80000018},
    {"clInfoText", 0x80000017},         {"clMenu", 0x80000004},
    {"clMenuBar", 0x8000001E},          {"clMenuHighlight", 0x8000001D},
    {"clMenuText", 0x80000007},         {"clNone", 0x1FFFFFFF},
    {"clScrollBar", 0x80000000},        {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},          {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},      {"clWindowText", 0x80000008},
};

} // namespace

QString colorName(Color c)
{
    // Linear scan of the table; the first entry holding the value wins.
    for (const auto &nc : kNamedColors)
        if (nc.value == c)
            return QString::fromLatin1(nc.name);
    // An empty result makes colorToString fall back to hexadecimal.
    return {};
}

QString colorToString(Color c)
{
    const QString name = colorName(c);
    if (!name.isEmpty())
        return name;
    // Pads to eight upper-case digits, so 0x123 gives "$00000123".
    return QStringLiteral("$%1").arg(c, 8, 16, QLatin1Char('0')).toUpper();
}

bool colorFromString(const QString &text, Color *out)
{
    const QString t = text.trimmed();
    for (const auto &nc : kNamedColors) {
        // Names match case-insensitively after surrounding blanks are trimmed, so " clred " is
        // accepted.
        if (t.compare(QLatin1String(nc.name), Qt::CaseInsensitive) == 0) {
            *out = nc.value;
            return true;
        }
    }
    int v = 0;
    // Text that is not a name is left to ini::parseInteger; on failure *out is left unchanged.
    if (!ini::parseInteger(t, &v))
        return false;
    *out = Color(v);
    return true;
}

} // namespace qm::app

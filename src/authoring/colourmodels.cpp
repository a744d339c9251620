/*
 * Converts colours between the dialog's RGB, HSV and CMYK pages using integer scaling. It also
 * parses and writes the six-digit code, and finds a "#rrggbb" code around a byte position in an
 * editor line by widening to the surrounding word.
 */
#include "authoring/colourmodels.h"

#include <algorithm>

namespace qm::authoring {

Hsv rgbToHsv(Rgb c)
{
    const int max = std::max({c.r, c.g, c.b});
    const int min = std::min({c.r, c.g, c.b});
    // Saturation is computed on a 0-255 scale and only rescaled to 0-100 in the result, so both
    // steps truncate.
    const int s255 = max == 0 ? 0 : (max - min) * 255 / max;
    int hue = 360; // undefined: a grey, black or white
    if (s255 != 0) {
        const double d = max - min;
        double h;
        if (c.r == max)
            h = (c.g - c.b) / d;
        else if (c.g == max)
            h = 2 + (c.b - c.r) / d;
        else
            h = 4 + (c.r - c.g) / d;
        h *= 60;
        if (h < 0)
            h += 360;
        // For (255, 128, 0), red is the maximum and h = 128 / 255 * 60 ≈ 30.1, so the hue is 30
        // and the result is {30, 100, 100}.
        hue = int(h); // truncated toward zero
        if (hue == 360)
            hue = 0;
    }
    return {hue, s255 * 100 / 255, max * 100 / 255};
}

Rgb hsvToRgb(Hsv c)
{
    const int s = c.s * 255 / 100;
    const int v = c.v * 255 / 100;
    if (s == 0)
        return {v, v, v};
    const int hue = c.h % 360;
    const double x = hue / 60.0;
    const int i = int(x);
    const double f = x - i;
    const int p = (255 - s) * v / 255;
    // {30, 100, 100} gives x = 0.5, f = 0.5 and t = 127, so (255, 127, 0): one step off the (255,
    // 128, 0) it came from.
    const int q = int((255 - s * f) * v / 255);
    const int t = int((255 - s * (1 - f)) * v / 255);
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

Cmyk rgbToCmyk(Rgb c)
{
    // (100, 100, 50) gives 155, 155, 205; black takes the smallest, 155, leaving {0, 0, 50, 155},
    // which cmykToRgb turns back into (100, 100, 50).
    Cmyk out{255 - c.r, 255 - c.g, 255 - c.b, 0};
    out.k = std::min({out.c, out.m, out.y});
    if (out.k != 0) {
        out.c -= out.k;
        out.m -= out.k;
        out.y -= out.k;
    }
    return out;
}

Rgb cmykToRgb(Cmyk c)
{
    const auto channel = [k = c.k](int v) { return v + k >= 255 ? 0 : 255 - v - k; };
    return {channel(c.c), channel(c.m), channel(c.y)};
}

static int hexDigit(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<Rgb> rgbFromCode(const QString &code)
{
    if (code.size() != 6)
        return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i)
        if ((v[i] = hexDigit(code[i])) < 0)
            return std::nullopt;
    return Rgb{v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

QString codeOf(Rgb c)
{
    return QStringLiteral("%1%2%3")
        .arg(c.r & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(c.g & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(c.b & 0xFF, 2, 16, QLatin1Char('0'));
}

static bool isWordByte(char ch)
{
    const auto u = static_cast<unsigned char>(ch);
    return u >= 0x80 || u == '_' || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

std::optional<qsizetype> colourCodeAt(const QByteArray &line, qsizetype index)
{
    if (index < 0 || index > line.size())
        return std::nullopt;
    qsizetype start = index;
    while (start > 0 && isWordByte(line[start - 1]))
        --start;
    qsizetype end = index;
    while (end < line.size() && isWordByte(line[end]))
        ++end;
    // In "color=#ff0000;" with index 9, the word spans bytes 7 to 12 and byte 6 is "#", so 6 is
    // returned. start == 0 is tested first, so no byte before the line is read.
    if (end - start != 6 || start == 0 || line[start - 1] != '#')
        return std::nullopt;
    // The word may hold letters past "f" or "_", so its six bytes still need checking as hex
    // digits.
    if (!rgbFromCode(QString::fromLatin1(line.mid(start, 6))))
        return std::nullopt;
    return start - 1;
}

} // namespace qm::authoring

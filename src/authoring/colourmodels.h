// The colour dialog's three colour models and their whole-number conversions (RGB, HSV, CMYK), the
// six-digit colour code, and finding a "#rrggbb" code in a line of the editor. Core only.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qm::authoring {

// Red, green and blue from 0 to 255.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};
// Hue from 0 to 360 (360: no hue, the colour is a grey), saturation and value from 0 to 100.
struct Hsv {
    int h = 0, s = 0, v = 0;
    bool operator==(const Hsv &o) const { return h == o.h && s == o.s && v == o.v; }
};
// Cyan, magenta, yellow and black from 0 to 255.
struct Cmyk {
    int c = 0, m = 0, y = 0, k = 0;
    bool operator==(const Cmyk &o) const { return c == o.c && m == o.m && y == o.y && k == o.k; }
};

// Integer arithmetic throughout, so that a colour shown on one page and read back can differ by a
// step: the dialog never converts a page's own numbers back unless the user moved them.
Hsv rgbToHsv(Rgb c);
// Any non-negative hue is taken modulo 360.
Rgb hsvToRgb(Hsv c);
Cmyk rgbToCmyk(Rgb c);
// A channel whose colour and black add up to 255 or more is 0.
Rgb cmykToRgb(Cmyk c);

// The colour of a code of exactly six hexadecimal digits (RRGGBB, either case); none otherwise.
std::optional<Rgb> rgbFromCode(const QString &code);
// Six lower-case hexadecimal digits, red first, without "#".
QString codeOf(Rgb c);

// Where "#" and six hexadecimal digits stand in a line of UTF-8 text: the word (letters, digits,
// "_" and every non-ASCII byte) that holds byte `index`, or ends right before it, must be exactly six
// hexadecimal digits with "#" just before it. Gives the byte offset of the "#" within the line.
std::optional<qsizetype> colourCodeAt(const QByteArray &line, qsizetype index);

} // namespace qm::authoring

// Colours as the settings files store them: 32-bit values 0x00BBGGRR, system colours 0x80000000 + index,
// 0x1FFFFFFF for none, 0x20000000 for the default, and the table of colour names that may stand for them.
#pragma once

#include <QString>
#include <cstdint>

namespace qm::app {

using Color = std::uint32_t;

inline constexpr Color kColorNone = 0x1FFFFFFF;
inline constexpr Color kColorDefault = 0x20000000;
inline constexpr Color kSystemColorFlag = 0x80000000;

// The written form: the colour's name when it has one, else "$" and 8 upper-case hexadecimal digits.
QString colorToString(Color c);
// A colour name (any case), "$" or "0x" hexadecimal, or a decimal number. False when none of these.
bool colorFromString(const QString &text, Color *out);
// The name of a colour, or an empty string.
QString colorName(Color c);

// Red, green and blue of an RGB colour value (not a system colour).
inline int colorRed(Color c) { return int(c & 0xFF); }
inline int colorGreen(Color c) { return int((c >> 8) & 0xFF); }
inline int colorBlue(Color c) { return int((c >> 16) & 0xFF); }
inline Color rgbColor(int r, int g, int b) { return Color(r & 0xFF) | Color(g & 0xFF) << 8 | Color(b & 0xFF) << 16; }

} // namespace qm::app

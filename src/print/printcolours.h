// The looks the exporters and the printed page give each token: one entry per token code of a
// scheme, with colours resolved to plain RGB (system colours, "none" and "default" have no meaning
// on paper or in a file), and the resolving itself. Core only.
#pragma once

#include "documents/colouring/colourfile.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

namespace qm::print {

using documents::colouring::SchemeId;
using documents::colouring::TextStyle;
using documents::colouring::TokenCode;

// An RGB colour 0x00BBGGRR for paper: system colours take the usual look of their role (window
// white, window text black …); "none" and "default" give `fallback`.
std::uint32_t paperColour(std::uint32_t colour, std::uint32_t fallback);

// "#RRGGBB" of an RGB value 0x00BBGGRR.
QByteArray cssColour(std::uint32_t rgb);

// One look the document uses.
struct PrintStyle {
    QByteArray name;   // the style's name in exported files ("html-Tag", "js-Keyword")
    TextStyle look;    // RGB colours (resolved), flags
};

class PrintPalette {
public:
    // The looks of a scheme's tokens; scheme None gives one plain style (black on white).
    PrintPalette(SchemeId scheme, const documents::colouring::ColourSchemes &colours);

    SchemeId scheme() const { return m_scheme; }
    // False for a document without colouring: its text is exported and printed plain.
    bool coloured() const { return m_scheme != SchemeId::None; }
    // Every style of the scheme, in the scheme's class order (the "web" regions after the base).
    const std::vector<PrintStyle> &styles() const { return m_styles; }
    // The style a token code is painted with (a class the region does not use takes its Default).
    int styleOf(TokenCode code) const { return m_byCode[code]; }
    const PrintStyle &style(TokenCode code) const { return m_styles[std::size_t(m_byCode[code])]; }
    // The text and page colours: the Default class of the scheme (of HTML in "web").
    const TextStyle &base() const { return m_base; }

private:
    SchemeId m_scheme;
    std::vector<PrintStyle> m_styles;
    std::array<int, 256> m_byCode{};
    TextStyle m_base;
};

} // namespace qm::print

/*
 * Maps stored colours to plain RGB for paper and builds the palette: a style list in scheme order,
 * one entry per region and class, and a 256-entry table from token code to style index that
 * styleOf and style read.
 */
#include "print/printcolours.h"

#include "app/colorvalue.h"

namespace qm::print {

using namespace documents::colouring;

std::uint32_t paperColour(std::uint32_t colour, std::uint32_t fallback)
{
    // Explicit colours keep their low 24 bits; flagged system colours map by their low byte to a
    // fixed RGB.
    if (colour == app::kColorNone || colour == app::kColorDefault)
        return fallback;
    if (!(colour & app::kSystemColorFlag))
        return colour & 0xFFFFFF;
    switch (colour & 0xFF) {
    case 0x05: return 0xFFFFFF;  // window
    case 0x08: return 0x000000;  // window text
    case 0x0D: return 0xD77800;  // selection
    case 0x0E: return 0xFFFFFF;  // selected text
    case 0x11: return 0x808080;  // grey text
    case 0x12: return 0x000000;  // button text
    case 0x14: return 0xFFFFFF;  // button highlight
    case 0x10: return 0xA0A0A0;  // button shadow
    case 0x17: return 0x000000;  // tooltip text
    case 0x18: return 0xE1FFFF;  // tooltip background
    default: return 0xF0F0F0;    // button face and the other frame colours
    }
}

QByteArray cssColour(std::uint32_t rgb)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out("#000000");
    // The value is 0x00BBGGRR, so 0xD77800 gives "#0078D7".
    const int parts[3] = {app::colorRed(rgb), app::colorGreen(rgb), app::colorBlue(rgb)};
    for (int i = 0; i < 3; ++i) {
        // Each component, 0 to 255, becomes two hex digits, high nibble first.
        out[1 + 2 * i] = hex[parts[i] >> 4];
        out[2 + 2 * i] = hex[parts[i] & 15];
    }
    return out;
}

PrintPalette::PrintPalette(SchemeId scheme, const ColourSchemes &colours)
    : m_scheme(scheme == SchemeId::Url ? SchemeId::None : scheme)
{
    constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF;
    // No scheme: a single "Default" style, black on white, and every code maps to it.
    if (m_scheme == SchemeId::None) {
        m_base = {black, white, 0};
        m_styles.push_back({QByteArrayLiteral("Default"), m_base});
        m_byCode.fill(0);
        return;
    }
    const TextStyle raw = colours.style(m_scheme, Region::Base, TokenClass::Default);
    // The base look's none or default colours fall back to black text on white paper; the class
    // looks below fall back to the base.
    m_base = {paperColour(raw.foreground, black), paperColour(raw.background, white), raw.flags};

    std::array<std::array<int, kTokenClassCount>, kRegionCount> index;
    for (auto &row : index)
        row.fill(-1);
    for (const Region r : schemeRegions(m_scheme)) {
        const SchemeId inner = regionScheme(m_scheme, r);
        // A class already added for this region keeps its first index, so a class listed twice
        // makes one style.
        auto add = [&](TokenClass c) {
            if (index[std::size_t(r)][std::size_t(c)] >= 0)
                return;
            const TextStyle s = colours.style(m_scheme, r, c);
            const std::string_view cls = tokenClassName(c);
            PrintStyle p;
            // The name joins the region's own scheme name and the class name, so each region's
            // styles stay apart in exported files.
            p.name = schemeName(inner).toLatin1() + '-' + QByteArray(cls.data(), qsizetype(cls.size()));
            p.look = {paperColour(s.foreground, m_base.foreground), paperColour(s.background, m_base.background),
                      s.flags};
            index[std::size_t(r)][std::size_t(c)] = int(m_styles.size());
            m_styles.push_back(std::move(p));
        };
        add(TokenClass::Default);
        for (const ClassDefault &d : schemeClasses(inner))
            add(d.cls);
        // Web's embedded regions also get a Marker style.
        if (m_scheme == SchemeId::Web && r != Region::Base)
            add(TokenClass::Marker);
    }
    // Each code takes its region's class style, else that region's Default, else style 0 when the
    // region or class lies outside the tables.
    for (int code = 0; code < 256; ++code) {
        const std::size_t r = std::size_t(codeRegion(TokenCode(code)));
        const std::size_t c = std::size_t(codeClass(TokenCode(code)));
        int s = -1;
        if (r < std::size_t(kRegionCount) && c < std::size_t(kTokenClassCount)) {
            s = index[r][c];
            if (s < 0)
                s = index[r][std::size_t(TokenClass::Default)];
        }
        m_byCode[std::size_t(code)] = s < 0 ? 0 : s;
    }
}

} // namespace qm::print

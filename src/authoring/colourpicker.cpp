/*
 * Keeps the swatch colour, the code text and the three pages' channel values and box texts in
 * step. Code edits and outside colours go through fillPage, which sets the active page's numbers
 * from the colour. Scroll bars and boxes go through controlChanged, which derives the colour and
 * code from the active page. Other pages keep stale values until showPage refills them.
 */
#include "authoring/colourpicker.h"

#include "authoring/digitfilter.h"

#include <algorithm>

namespace qm::authoring {

ColourPicker::ColourPicker() : m_code(QStringLiteral("000000"))
{
    // Every box starts as "0", so pages never shown still read as zeros.
    for (auto &page : m_boxes)
        for (QString &box : page)
            box = QStringLiteral("0");
    fillPage();
}

int ColourPicker::channelCount(ColourPage page)
{
    return page == ColourPage::Cmyk ? 4 : 3;
}

int ColourPicker::limit(ColourPage page, int channel)
{
    if (page == ColourPage::Hsv)
        return channel == 0 ? 360 : 100;
    return 255;
}

std::array<BoxPaint, 3> ColourPicker::rgbBoxPaint(Rgb c)
{
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // A red of 125 gets black text; a red of 124 gets white.
    return {{{{c.r, 0, 0}, c.r > 124 ? black : white},
             {{0, c.g, 0}, c.g > 124 ? black : white},
             {{0, 0, c.b}, white}}};
}

void ColourPicker::showPage(ColourPage page)
{
    m_page = page;
    fillPage();
}

void ColourPicker::editCode(const QString &text)
{
    m_code = text;
    // Text that is not a code stays in the field but leaves the swatch and pages as they were; a
    // valid code is rewritten in lower case by fillPage.
    if (const auto c = rgbFromCode(text)) {
        m_colour = *c;
        fillPage();
    }
}

void ColourPicker::scroll(int channel, int value)
{
    if (channel < 0 || channel >= channelCount(m_page))
        return;
    // Out-of-range positions are clamped: 150 on an HSV saturation bar becomes 100.
    m_values[int(m_page)][channel] = std::clamp(value, 0, limit(m_page, channel));
    controlChanged(true);
}

void ColourPicker::editBox(int channel, const QString &text)
{
    if (channel < 0 || channel >= channelCount(m_page))
        return;
    // The box keeps whatever was typed, even when the checks below reject it.
    m_boxes[int(m_page)][channel] = text;
    const std::optional<int> v = parseInt32(text);
    // parseInt32 rejects an empty box, so an empty box leaves the scroll bar where it was.
    if (!v || *v < 0 || *v > limit(m_page, channel))
        return;
    m_values[int(m_page)][channel] = *v;
    controlChanged(false);
}

void ColourPicker::takeColour(Rgb colour)
{
    m_colour = colour;
    m_code = codeOf(colour);
    fillPage();
}

Rgb ColourPicker::pageColour() const
{
    const int *v = m_values[int(m_page)];
    switch (m_page) {
    case ColourPage::Rgb: return {v[0], v[1], v[2]};
    case ColourPage::Hsv: return hsvToRgb({v[0], v[1], v[2]});
    case ColourPage::Cmyk: return cmykToRgb({v[0], v[1], v[2], v[3]});
    }
    // Reached only for a page value outside the three.
    return {};
}

void ColourPicker::controlChanged(bool writeBoxes)
{
    if (writeBoxes)
        for (int ch = 0; ch < channelCount(m_page); ++ch)
            m_boxes[int(m_page)][ch] = QString::number(m_values[int(m_page)][ch]);
    m_colour = pageColour();
    m_code = codeOf(m_colour);
}

void ColourPicker::fillPage()
{
    // The page's numbers come from the colour and are never converted back here, so that a colour
    // survives a visit to the HSV page unchanged.
    const Rgb c = rgbFromCode(m_code).value_or(m_colour);
    int *v = m_values[int(m_page)];
    switch (m_page) {
    case ColourPage::Rgb:
        v[0] = c.r, v[1] = c.g, v[2] = c.b;
        break;
    case ColourPage::Hsv: {
        const Hsv h = rgbToHsv(c);
        v[0] = h.h, v[1] = h.s, v[2] = h.v;
        break;
    }
    case ColourPage::Cmyk: {
        const Cmyk k = rgbToCmyk(c);
        v[0] = k.c, v[1] = k.m, v[2] = k.y, v[3] = k.k;
        break;
    }
    }
    for (int ch = 0; ch < channelCount(m_page); ++ch)
        m_boxes[int(m_page)][ch] = QString::number(v[ch]);
    m_colour = c;
    m_code = codeOf(m_colour);
}

} // namespace qm::authoring

// The colour dialog without its widgets: the current colour as a swatch and a six-digit code, the
// three pages (RGB, HSV, CMYK) with their scroll bars and number boxes, and how a change in one
// control reaches the others. The dialog shows this state; every user action is one call here.
// Core only.
#pragma once

#include "authoring/colourmodels.h"

#include <QString>
#include <array>

namespace qm::authoring {

enum class ColourPage { Rgb = 0, Hsv = 1, Cmyk = 2 };

// A number box of the RGB page painted in its own channel, with its text colour.
struct BoxPaint {
    Rgb background;
    Rgb text;
};

class ColourPicker {
public:
    static constexpr int kMaxChannels = 4;

    ColourPicker();

    // How many scroll bars a page has (3, 3, 4) and the largest value of each (its number box
    // accepts no more).
    static int channelCount(ColourPage page);
    static int limit(ColourPage page, int channel);
    // The RGB page's boxes: red in (R, 0, 0), green in (0, G, 0), blue in (0, 0, B); red and green
    // get black text above 124 and white text otherwise, blue always white text.
    static std::array<BoxPaint, 3> rgbBoxPaint(Rgb colour);

    Rgb colour() const { return m_colour; }       // the swatch
    const QString &code() const { return m_code; } // the code field, as shown
    ColourPage page() const { return m_page; }
    int value(ColourPage page, int channel) const { return m_values[int(page)][channel]; }
    const QString &box(ColourPage page, int channel) const { return m_boxes[int(page)][channel]; }

    // The page becomes the active one and is filled from the code; the code is written back in
    // lower case. A code that is not six hexadecimal digits gives way to the swatch.
    void showPage(ColourPage page);
    // The user changed the code field: at exactly six hexadecimal digits (either case) the swatch
    // takes that colour and the active page is filled from it; any other text changes nothing else.
    void editCode(const QString &text);
    // The user moved a scroll bar of the active page: the colour follows the page's numbers, the
    // page's boxes show them, the code is rewritten.
    void scroll(int channel, int value);
    // The user changed a number box of the active page. An empty box, or one above its limit,
    // changes nothing but its own text; otherwise its scroll bar takes the value and the colour
    // follows, and no box is rewritten (the one being typed in keeps its text as typed).
    void editBox(int channel, const QString &text);
    // A colour from outside (the system colour dialog, the screen pipette): the swatch and the code
    // take it and the active page is filled from it.
    void takeColour(Rgb colour);

private:
    void fillPage();
    void controlChanged(bool writeBoxes);
    Rgb pageColour() const;

    Rgb m_colour{};
    QString m_code;
    ColourPage m_page = ColourPage::Rgb;
    int m_values[3][kMaxChannels] = {};
    QString m_boxes[3][kMaxChannels];
};

} // namespace qm::authoring

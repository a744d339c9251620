// The colour dialog's conversions between RGB, HSV and CMYK, its colour codes, the "#rrggbb" code
// under the editor's pointer, and the dialog's state as the user moves its controls.
#include "authoring/colourmodels.h"
#include "authoring/colourpicker.h"

#include <gtest/gtest.h>

using namespace qm::authoring;

// Printed by GoogleTest through argument-dependent lookup, so beside the types.
namespace qm::authoring {
static void PrintTo(const Rgb &c, std::ostream *os)
{
    *os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}
static void PrintTo(const Hsv &c, std::ostream *os)
{
    *os << "H" << c.h << " S" << c.s << " V" << c.v;
}
static void PrintTo(const Cmyk &c, std::ostream *os)
{
    *os << "C" << c.c << " M" << c.m << " Y" << c.y << " K" << c.k;
}
} // namespace qm::authoring
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(ColourModels, RgbToHsv)
{
    const struct {
        Rgb rgb;
        Hsv hsv;
    } cases[] = {
        {{255, 128, 0}, {30, 100, 100}},
        {{128, 128, 128}, {360, 0, 50}}, // a grey has no hue
        {{0, 0, 0}, {360, 0, 0}},
        {{255, 255, 255}, {360, 0, 100}},
        {{0, 255, 0}, {120, 100, 100}},
        {{0, 0, 255}, {240, 100, 100}},
        {{255, 0, 1}, {359, 100, 100}},  // negative h wraps, then truncates
        {{255, 0, 0}, {0, 100, 100}},
        {{10, 20, 30}, {210, 66, 11}},   // integer divisions: S255 = 170, S = 66, V = 11
        {{200, 100, 150}, {330, 49, 78}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rgbToHsv(c.rgb), c.hsv) << testing::PrintToString(c.rgb);
}

TEST(ColourModels, HsvToRgb)
{
    const struct {
        Hsv hsv;
        Rgb rgb;
    } cases[] = {
        {{120, 100, 100}, {0, 255, 0}},
        {{0, 0, 100}, {255, 255, 255}},
        {{360, 0, 50}, {127, 127, 127}}, // V' = 50 * 255 div 100
        {{360, 100, 100}, {255, 0, 0}},  // hue 360 is reduced to 0
        {{30, 100, 100}, {255, 127, 0}},
        {{90, 100, 100}, {127, 255, 0}},
        {{210, 100, 100}, {0, 127, 255}},
        {{270, 100, 100}, {127, 0, 255}},
        {{300, 100, 100}, {255, 0, 255}},
        {{330, 100, 100}, {255, 0, 127}},
        {{60, 50, 80}, {204, 204, 102}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hsvToRgb(c.hsv), c.rgb) << testing::PrintToString(c.hsv);
}

TEST(ColourModels, CmykBothWays)
{
    const struct {
        Rgb rgb;
        Cmyk cmyk;
    } cases[] = {
        {{255, 128, 0}, {0, 127, 255, 0}},
        {{0, 0, 0}, {0, 0, 0, 255}},
        {{255, 255, 255}, {0, 0, 0, 0}},
        {{100, 150, 200}, {100, 50, 0, 55}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rgbToCmyk(c.rgb), c.cmyk) << testing::PrintToString(c.rgb);
        EXPECT_EQ(cmykToRgb(c.cmyk), c.rgb) << testing::PrintToString(c.cmyk);
    }
    // Colour and black adding up past 255 give no channel rather than a negative one.
    EXPECT_EQ(cmykToRgb({200, 0, 255, 100}), (Rgb{0, 155, 0}));
}

TEST(ColourModels, RoundTrips)
{
    // Every colour survives RGB -> CMYK -> RGB exactly. Through HSV the whole numbers lose a little:
    // the loss stays within a few steps per channel, and the pure and grey colours come back exact.
    int worst = 0;
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                const Rgb c{r, g, b};
                ASSERT_EQ(cmykToRgb(rgbToCmyk(c)), c);
                const Rgb back = hsvToRgb(rgbToHsv(c));
                worst = std::max({worst, std::abs(back.r - r), std::abs(back.g - g), std::abs(back.b - b)});
            }
    EXPECT_LE(worst, 6);
    for (const Rgb exact : {Rgb{0, 0, 0}, Rgb{255, 255, 255}, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}})
        EXPECT_EQ(hsvToRgb(rgbToHsv(exact)), exact);
    // HSV values on a step of the page come back unchanged through RGB.
    for (const Hsv h : {Hsv{120, 100, 100}, Hsv{0, 100, 100}, Hsv{240, 100, 100}})
        EXPECT_EQ(rgbToHsv(hsvToRgb(h)), h);
}

TEST(ColourModels, Codes)
{
    EXPECT_EQ(rgbFromCode(QStringLiteral("FF8000")), (Rgb{255, 128, 0}));
    EXPECT_EQ(rgbFromCode(QStringLiteral("0a0B0c")), (Rgb{10, 11, 12}));
    for (const char *bad : {"", "ff800", "ff80000", "gg0000", "#ff800", "ff 800"})
        EXPECT_FALSE(rgbFromCode(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(codeOf({255, 128, 0}), QStringLiteral("ff8000"));
    EXPECT_EQ(codeOf({0, 10, 1}), QStringLiteral("000a01"));
}

TEST(ColourModels, CodeUnderThePointer)
{
    const struct {
        const char *line;
        qsizetype index;
        std::optional<qsizetype> hash;
    } cases[] = {
        {"color=\"#336699\"", 9, 7},   // inside the digits
        {"color=\"#336699\"", 8, 7},   // on the first digit
        {"color=\"#336699\"", 14, 7},  // right after the last digit
        {"color=\"#336699\"", 7, {}},  // on the "#": the word there is empty
        {"#336699", 3, 0},             // at the start of the line
        {"x 336699", 4, {}},           // no "#"
        {"#33669", 3, {}},             // five digits
        {"#3366990", 3, {}},           // seven
        {"#33669g", 3, {}},            // not hexadecimal
        {"#abcdef_", 3, {}},           // "_" belongs to the word
        {"#abc\xc3\xa9" "ef", 3, {}},  // so does a non-ASCII letter
        {"\xd0\xa4 #ABCDEF;", 6, 3},   // byte offsets after a two-byte character
        {"#aBcDeF", 99, {}},           // past the line
    };
    for (const auto &c : cases)
        EXPECT_EQ(colourCodeAt(QByteArray(c.line), c.index), c.hash) << c.line << " @" << c.index;
}

TEST(ColourPicker, StartsBlackOnTheRgbPage)
{
    ColourPicker p;
    EXPECT_EQ(p.code(), QStringLiteral("000000"));
    EXPECT_EQ(p.colour(), (Rgb{0, 0, 0}));
    EXPECT_EQ(p.page(), ColourPage::Rgb);
    EXPECT_EQ(p.box(ColourPage::Rgb, 0), QStringLiteral("0"));
}

TEST(ColourPicker, ScrollBarsSetTheCodeAndTheBoxes)
{
    ColourPicker p;
    p.scroll(0, 255);
    p.scroll(1, 128);
    EXPECT_EQ(p.code(), QStringLiteral("ff8000"));
    EXPECT_EQ(p.box(ColourPage::Rgb, 0), QStringLiteral("255"));
    EXPECT_EQ(p.box(ColourPage::Rgb, 1), QStringLiteral("128"));
    const auto paint = ColourPicker::rgbBoxPaint(p.colour());
    EXPECT_EQ(paint[0].background, (Rgb{255, 0, 0}));
    EXPECT_EQ(paint[0].text, (Rgb{0, 0, 0}));
    EXPECT_EQ(paint[1].text, (Rgb{0, 0, 0}));
    EXPECT_EQ(paint[2].text, (Rgb{255, 255, 255}));
    // At 124 and below the text is white; the blue box is white whatever its value.
    const auto dark = ColourPicker::rgbBoxPaint({124, 125, 255});
    EXPECT_EQ(dark[0].text, (Rgb{255, 255, 255}));
    EXPECT_EQ(dark[1].text, (Rgb{0, 0, 0}));
    EXPECT_EQ(dark[2].background, (Rgb{0, 0, 255}));
    EXPECT_EQ(dark[2].text, (Rgb{255, 255, 255}));
}

TEST(ColourPicker, TypedCodeFillsTheActivePageAndIsRewrittenInLowerCase)
{
    ColourPicker p;
    p.editCode(QStringLiteral("FF80"));
    EXPECT_EQ(p.code(), QStringLiteral("FF80")); // not yet a code: left as typed
    EXPECT_EQ(p.colour(), (Rgb{0, 0, 0}));
    p.editCode(QStringLiteral("FF8000"));
    EXPECT_EQ(p.colour(), (Rgb{255, 128, 0}));
    EXPECT_EQ(p.code(), QStringLiteral("ff8000"));
    EXPECT_EQ(p.value(ColourPage::Rgb, 0), 255);
    EXPECT_EQ(p.value(ColourPage::Rgb, 1), 128);
    EXPECT_EQ(p.box(ColourPage::Rgb, 2), QStringLiteral("0"));
    // Six characters that are not a code (pasted) change nothing.
    p.editCode(QStringLiteral("zz0000"));
    EXPECT_EQ(p.colour(), (Rgb{255, 128, 0}));
    // Leaving the page with a half-typed code keeps the colour the swatch shows.
    p.editCode(QStringLiteral("12"));
    p.showPage(ColourPage::Cmyk);
    EXPECT_EQ(p.code(), QStringLiteral("ff8000"));
}

TEST(ColourPicker, PagesShowTheColourInTheirModel)
{
    ColourPicker p;
    p.takeColour({255, 128, 0});
    p.showPage(ColourPage::Hsv);
    EXPECT_EQ(p.box(ColourPage::Hsv, 0), QStringLiteral("30"));
    EXPECT_EQ(p.box(ColourPage::Hsv, 1), QStringLiteral("100"));
    EXPECT_EQ(p.box(ColourPage::Hsv, 2), QStringLiteral("100"));
    // Visiting the HSV page does not convert its whole numbers back: the colour stays 255, 128, 0
    // although HSV 30, 100, 100 would give 255, 127, 0.
    EXPECT_EQ(p.code(), QStringLiteral("ff8000"));
    p.showPage(ColourPage::Cmyk);
    EXPECT_EQ(p.value(ColourPage::Cmyk, 0), 0);
    EXPECT_EQ(p.value(ColourPage::Cmyk, 1), 127);
    EXPECT_EQ(p.value(ColourPage::Cmyk, 2), 255);
    EXPECT_EQ(p.value(ColourPage::Cmyk, 3), 0);

    p.takeColour({128, 128, 128});
    p.showPage(ColourPage::Hsv);
    EXPECT_EQ(p.value(ColourPage::Hsv, 0), 360);
    EXPECT_EQ(p.value(ColourPage::Hsv, 1), 0);
    EXPECT_EQ(p.value(ColourPage::Hsv, 2), 50);

    // Moving a control converts: HSV (120, 100, 100) is pure green, CMYK (0, 0, 0, 255) black.
    p.scroll(0, 120);
    p.scroll(1, 100);
    p.scroll(2, 100);
    EXPECT_EQ(p.code(), QStringLiteral("00ff00"));
    p.scroll(1, 0);
    p.scroll(0, 0);
    EXPECT_EQ(p.code(), QStringLiteral("ffffff"));
    p.showPage(ColourPage::Cmyk);
    for (int ch = 0; ch < 3; ++ch)
        p.scroll(ch, 0);
    p.scroll(3, 255);
    EXPECT_EQ(p.code(), QStringLiteral("000000"));
}

TEST(ColourPicker, NumberBoxesAcceptValuesUpToTheirLimit)
{
    ColourPicker p;
    // Typing 3, 0, 0 into the red box: 3, then 30; 300 is above the limit and leaves 30.
    const struct {
        const char *text;
        int red;
    } steps[] = {{"3", 3}, {"30", 30}, {"300", 30}, {"", 30}, {"25", 25}};
    for (const auto &s : steps) {
        p.editBox(0, QString::fromLatin1(s.text));
        EXPECT_EQ(p.value(ColourPage::Rgb, 0), s.red) << s.text;
        EXPECT_EQ(p.colour().r, s.red) << s.text;
        // The box keeps what was typed.
        EXPECT_EQ(p.box(ColourPage::Rgb, 0), QString::fromLatin1(s.text));
    }
    EXPECT_EQ(p.code(), QStringLiteral("190000"));

    // The hue box takes up to 360, saturation and value up to 100.
    p.showPage(ColourPage::Hsv);
    p.editBox(0, QStringLiteral("360"));
    EXPECT_EQ(p.value(ColourPage::Hsv, 0), 360);
    p.editBox(1, QStringLiteral("101"));
    EXPECT_EQ(p.value(ColourPage::Hsv, 1), 100); // 25, 0, 0 is fully saturated
    p.editBox(2, QStringLiteral("100"));
    EXPECT_EQ(p.code(), QStringLiteral("ff0000"));
}

// Colour files: the shipped ones hold the built-in look and name only their scheme's classes; reading
// takes every colour the settings store takes and keeps the built-in look for whatever a file leaves
// out or writes badly; writing reads back the same.
#include "documents/colouring/colourfile.h"

#include "app/datafile.h"
#include "app/inidocument.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qm::documents::colouring;

namespace {
// The shipped colour files, found under the data folder given at build time.
const QString kData = QStringLiteral(QM_TEST_DATA_DIR "/bin/");

// The class name in the form used for the section names of a colour file.
QString name(TokenClass c)
{
    const std::string_view n = tokenClassName(c);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}
} // namespace

TEST(ColourFiles, EveryShippedFileHoldsTheBuiltInLookOfItsScheme)
{
    // Each scheme that has a colour file is checked in turn; the trace names the file when a check
    // fails.
    for (SchemeId s : schemesWithColourFiles()) {
        const QString path = kData + colourFileName(s);
        SCOPED_TRACE(path.toStdString());
        const auto text = qm::app::readDataText(path, 1251);
        ASSERT_TRUE(text.has_value());
        const auto ini = qm::app::IniDocument::fromText(*text);
        // The [Name] section's name key has to equal the scheme's own name.
        EXPECT_EQ(ini.value(QStringLiteral("Name"), QStringLiteral("name")).value_or(QString()), schemeName(s));
        // Every section names a class of the scheme; every class has a section with all three keys.
        for (const QString &line : text->split(QLatin1Char('\n'))) {
            // Only section header lines matter here; the [Name] section is not a class.
            const auto section = qm::app::ini::sectionName(line);
            if (!section || *section == QLatin1String("Name"))
                continue;
            // A section must be a known class and also one this scheme uses; a class of another
            // scheme fails.
            const auto cls = tokenClassFromName(section->toStdString());
            ASSERT_TRUE(cls.has_value()) << section->toStdString();
            EXPECT_TRUE(schemeUses(s, *cls)) << section->toStdString();
        }
        for (const ClassDefault &d : schemeClasses(s))
            for (const char *key : {"Background", "Foreground", "Style"})
                EXPECT_TRUE(ini.value(name(d.cls), QLatin1String(key)).has_value()) << name(d.cls).toStdString() << key;
        // Reading the file must give exactly the built-in colours and report that the file was
        // read.
        ColourFileResult r;
        EXPECT_TRUE(readColourFile(s, path, &r) == SchemeColours::builtIn(s));
        EXPECT_TRUE(r.read);
        // Writing the built-in colours must give the file byte for byte, so the shipped files and
        // the writer cannot drift apart.
        EXPECT_EQ(colourFileText(SchemeColours::builtIn(s)), *text) << "the file is not what the program writes";
    }
}

TEST(ColourFiles, MissingOrBadValuesKeepTheBuiltInLook)
{
    // Any value a case does not set, or sets badly, must stay at this built-in Comment style.
    const TextStyle builtIn = SchemeColours::builtIn(SchemeId::Css).style(TokenClass::Comment);
    struct Case {
        const char *name;
        const char *section; // the Comment section's lines
        // Written as foreground, background, flags; "all three keys" shows this order, with
        // Foreground=65280 first.
        TextStyle expected;
    } cases[] = {
        {"all three keys", "Background=255\nForeground=65280\nStyle=5", {65280, 255, Bold | Underline}},
        {"only the foreground", "Foreground=16711680", {16711680, builtIn.background, builtIn.flags}},
        {"a colour name and a $ value", "Foreground=clNavy\nBackground=$0000FFFF", {0x800000, 0xFFFF, builtIn.flags}},
        {"a system colour by name", "Foreground=clWindowText", {0x80000008, builtIn.background, builtIn.flags}},
        {"a system colour in decimal", "Foreground=-2147483640\nBackground=-2147483643",
         {0x80000008, 0x80000005, builtIn.flags}},
        {"no colour at all", "Background=clNone", {builtIn.foreground, 0x1FFFFFFF, builtIn.flags}},
        {"no colour in decimal, the default colour", "Background=536870911\nForeground=clDefault",
         {0x20000000, 0x1FFFFFFF, builtIn.flags}},
        {"not a number", "Foreground=red\nStyle=bold", builtIn},
        {"strike-through and extra bits", "Style=255", {builtIn.foreground, builtIn.background, 15}},
        {"a negative style", "Style=-1", builtIn},
        {"an empty section", "", builtIn},
    };
    for (const Case &c : cases) {
        // Each case starts again from the built-in CSS colours, so no case sees what an earlier
        // one changed.
        SchemeColours colours = SchemeColours::builtIn(SchemeId::Css);
        const auto r = applyColourText(QStringLiteral("[Name]\nname=css\n[comment]\n") + QLatin1String(c.section),
                                       &colours);
        // The name is taken from the text even though every case changes only the Comment section.
        EXPECT_EQ(r.nameInFile, QStringLiteral("css"));
        const TextStyle got = colours.style(TokenClass::Comment);
        EXPECT_EQ(got.foreground, c.expected.foreground) << c.name;
        EXPECT_EQ(got.background, c.expected.background) << c.name;
        EXPECT_EQ(got.flags, c.expected.flags) << c.name;
        // Nothing else moved.
        EXPECT_EQ(colours.style(TokenClass::Keyword), SchemeColours::builtIn(SchemeId::Css).style(TokenClass::Keyword))
            << c.name;
    }
}

TEST(ColourFiles, SectionsOfOtherSchemesClassesAreIgnored)
{
    SchemeColours colours = SchemeColours::builtIn(SchemeId::Ini);
    // An INI colour text that holds a [Regex] section: Regex is not an INI class, so only the Key
    // section is applied.
    applyColourText(QStringLiteral("[Regex]\nForeground=255\n[Key]\nForeground=128\n"), &colours);
    EXPECT_EQ(colours.style(TokenClass::Key).foreground, 128u);
    // A class the scheme does not use looks like its Default.
    EXPECT_EQ(colours.style(TokenClass::Regex), colours.style(TokenClass::Default));
}

TEST(ColourFiles, AMissingFileKeepsTheBuiltInLook)
{
    ColourFileResult r;
    // read is set to true first, so the test shows that readColourFile clears it when the file is
    // missing.
    r.read = true;
    const SchemeColours c = readColourFile(SchemeId::Java, QStringLiteral("/nonexistent/Java.ini"), &r);
    EXPECT_FALSE(r.read);
    EXPECT_TRUE(c == SchemeColours::builtIn(SchemeId::Java));
}

TEST(ColourFiles, WrittenColoursReadBack)
{
    SchemeColours c = SchemeColours::builtIn(SchemeId::Php);
    // The styles mix plain RGB values with the special values the reader takes, so these also have
    // to survive a round trip.
    c.setStyle(TokenClass::Variable, TextStyle{0x123456, 0x654321, Italic | StrikeOut});
    c.setStyle(TokenClass::Comment, TextStyle{0x80000008, 0x1FFFFFFF, 0});
    c.setStyle(TokenClass::Keyword, TextStyle{0x20000000, 0x8000000F, Bold});
    SchemeColours back = SchemeColours::builtIn(SchemeId::Php);
    // The text is applied over the built-in colours, so every style that was changed has to come
    // back from the text itself.
    applyColourText(colourFileText(c), &back);
    EXPECT_TRUE(back == c);
}

TEST(ColourSchemes, WebRegionsTakeTheirSchemesColoursAndMarkerColours)
{
    ColourSchemes schemes;
    SchemeColours js = SchemeColours::builtIn(SchemeId::Js);
    js.setStyle(TokenClass::Keyword, TextStyle{0x0000FF, 0xEEEEEE, Bold});
    schemes.setColours(js);
    SchemeColours html = SchemeColours::builtIn(SchemeId::Html);
    html.setStyle(TokenClass::Default, TextStyle{0, 0xF0F0F0, 0});
    schemes.setColours(html);

    // A web Script region takes the keyword style set for JS, just as the JS scheme itself does.
    EXPECT_EQ(schemes.style(SchemeId::Web, Region::Script, TokenClass::Keyword), (TextStyle{0x0000FF, 0xEEEEEE, Bold}));
    EXPECT_EQ(schemes.style(SchemeId::Js, Region::Base, TokenClass::Keyword), (TextStyle{0x0000FF, 0xEEEEEE, Bold}));
    struct Case {
        Region region;
        std::uint32_t colour;
    } markers[] = {{Region::Script, 0x800080}, {Region::Style, 0x800000}, {Region::Php, 0x808000}};
    // Each embedded region's marker has its own foreground but takes its background from the HTML
    // Default style set above.
    for (const Case &m : markers) {
        const TextStyle s = schemes.style(SchemeId::Web, m.region, TokenClass::Marker);
        EXPECT_EQ(s.foreground, m.colour) << int(m.region);
        EXPECT_EQ(s.background, 0xF0F0F0u) << "markers have no background of their own";
    }
    // A Url region keeps its own look, a red foreground with Underline, whatever the HTML colours
    // are.
    const TextStyle link = schemes.style(SchemeId::Web, Region::Url, TokenClass::Url);
    EXPECT_EQ(link.foreground, 0xFF0000u);
    EXPECT_TRUE(link.flags & Underline);
}

TEST(ColourSchemes, LoadAllReadsTheFilesFromTheDataFolder)
{
    ColourSchemes schemes;
    // loadAll reads every scheme's file from the same folder that the first test checks one by
    // one.
    schemes.loadAll(kData);
    for (SchemeId s : schemesWithColourFiles())
        EXPECT_TRUE(schemes.colours(s) == SchemeColours::builtIn(s)) << schemeName(s).toStdString();
}

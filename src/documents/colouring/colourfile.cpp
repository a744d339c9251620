/*
 * Builds and stores the look of each scheme's token classes. SchemeColours starts from a scheme's
 * built-in class list: every class first takes the first listed class's style, then each listed
 * class takes its own. applyColourText lays an INI text over that look section by section, and
 * colourFileText writes the same layout back out. ColourSchemes holds one SchemeColours per scheme
 * and fills each with its built-in look when constructed. loadAll and load replace whole schemes
 * from files. Its style() first picks the scheme of the token's region, then looks up the class
 * there.
 */
#include "documents/colouring/colourfile.h"

#include "app/colorvalue.h"
#include "app/datafile.h"
#include "app/inidocument.h"

namespace qm::documents::colouring {

namespace {
// A stored colour, read as the settings store reads one: a name ("clNavy", "clNone", "clWindowText"),
// a "$" value or a decimal number (system colours are negative).
bool storedColour(const std::optional<QString> &text, std::uint32_t *out)
{
    // *out is written only when the text exists and parses as a colour, so on failure the caller's
    // current colour stays.
    app::Color c = 0;
    if (!text || !app::colorFromString(*text, &c))
        return false;
    *out = c;
    return true;
}

// Colours are written as signed 32-bit decimals, the form the settings store reads back.
QString colourNumber(std::uint32_t c)
{
    // The cast writes colours with the top bit set, such as system colours, as negative numbers:
    // 0xFFFFFFFF becomes "-1".
    return QString::number(qint32(c));
}

QString sectionName(TokenClass c)
{
    const std::string_view n = tokenClassName(c);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}
} // namespace

SchemeColours SchemeColours::builtIn(SchemeId s)
{
    SchemeColours c;
    c.m_scheme = s;
    const auto &classes = schemeClasses(s);
    // The first listed class's style is the fallback for every class the list leaves out; an empty
    // list leaves a default-constructed TextStyle.
    const TextStyle base = classes.empty() ? TextStyle() : classes.front().style;
    c.m_styles.fill(base);
    for (const ClassDefault &d : classes)
        c.m_styles[std::size_t(d.cls)] = d.style;
    return c;
}

TextStyle SchemeColours::style(TokenClass c) const
{
    // Asking for a class the scheme does not use returns the Default entry, so a value stored for
    // such a class by setStyle is never seen here.
    return schemeUses(m_scheme, c) ? m_styles[std::size_t(c)] : m_styles[std::size_t(TokenClass::Default)];
}

void SchemeColours::setStyle(TokenClass c, const TextStyle &style)
{
    m_styles[std::size_t(c)] = style;
}

ColourFileResult applyColourText(const QString &iniText, SchemeColours *colours)
{
    ColourFileResult r;
    // read is set whenever there is text to apply; malformed INI content does not clear it.
    r.read = true;
    const app::IniDocument ini = app::IniDocument::fromText(iniText);
    // A missing "Name" section or key gives an empty string.
    r.nameInFile = ini.value(QStringLiteral("Name"), QStringLiteral("name")).value_or(QString());
    // Only sections named after the scheme's own classes are read; any other section is ignored.
    // Each class starts from its current style, so a missing key keeps the old value.
    for (const ClassDefault &d : schemeClasses(colours->scheme())) {
        const QString section = sectionName(d.cls);
        if (!ini.hasSection(section))
            continue;
        TextStyle s = colours->style(d.cls);
        // The result is ignored on purpose: a missing or unparsable key leaves that field as it
        // was.
        storedColour(ini.value(section, QStringLiteral("Background")), &s.background);
        storedColour(ini.value(section, QStringLiteral("Foreground")), &s.foreground);
        if (const auto style = ini.value(section, QStringLiteral("Style"))) {
            bool ok = false;
            const int v = style->trimmed().toInt(&ok);
            // A negative or non-numeric Style leaves the flags alone; otherwise only the four flag
            // bits survive. For example, 13 gives bold, underline and strike-through (1+4+8), and
            // 17 gives bold only.
            if (ok && v >= 0)
                s.flags = v & (Bold | Italic | Underline | StrikeOut);
        }
        colours->setStyle(d.cls, s);
    }
    return r;
}

SchemeColours readColourFile(SchemeId s, const QString &path, ColourFileResult *result)
{
    SchemeColours c = SchemeColours::builtIn(s);
    ColourFileResult r;
    // When the file cannot be read, r keeps read false and the built-in look is returned
    // untouched.
    if (const auto text = app::readDataText(path, 1251))
        r = applyColourText(*text, &c);
    if (result)
        *result = r;
    return c;
}

QString colourFileText(const SchemeColours &colours)
{
    QString t = QStringLiteral("[Name]\nname=") + schemeName(colours.scheme()) + QLatin1Char('\n');
    for (const ClassDefault &d : schemeClasses(colours.scheme())) {
        const TextStyle s = colours.style(d.cls);
        // The two-argument arg fills %2 and %3 with the colour strings, and the last arg fills %4
        // with the flags.
        t += QStringLiteral("\n[%1]\nBackground=%2\nForeground=%3\nStyle=%4\n")
                 .arg(sectionName(d.cls))
                 .arg(colourNumber(s.background), colourNumber(s.foreground))
                 .arg(s.flags);
    }
    return t;
}

ColourSchemes::ColourSchemes()
{
    for (int i = 0; i < kSchemeCount; ++i)
        m_schemes[std::size_t(i)] = SchemeColours::builtIn(SchemeId(i));
}

void ColourSchemes::loadAll(const QString &dataFolder)
{
    for (SchemeId s : schemesWithColourFiles())
        load(s, dataFolder);
}

void ColourSchemes::load(SchemeId s, const QString &dataFolder)
{
    const QString file = colourFileName(s);
    // A scheme with no colour file name keeps what it has. Otherwise the file's result replaces
    // the whole entry, including anything set through setColours.
    if (!file.isEmpty())
        m_schemes[std::size_t(s)] = readColourFile(s, dataFolder + file);
}

TextStyle ColourSchemes::style(SchemeId scheme, Region r, TokenClass c) const
{
    // In "web", markers outside the Url and Base regions take their region's marker style on
    // HTML's Default background; every other token uses its region's scheme.
    if (scheme == SchemeId::Web && c == TokenClass::Marker && r != Region::Url && r != Region::Base) {
        TextStyle m = markerStyle(r);
        m.background = colours(SchemeId::Html).style(TokenClass::Default).background;
        return m;
    }
    return colours(regionScheme(scheme, r)).style(c);
}

} // namespace qm::documents::colouring

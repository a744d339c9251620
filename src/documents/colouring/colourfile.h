// Colour files: one INI file per scheme in the data folder ("CSS.ini" …), a section per token class
// named after the class with the keys "Background", "Foreground" (colour values as the settings store
// has them: RGB 0x00BBGGRR, system colours, none and default; written as signed decimals, read also as
// names and "$" values) and "Style" (1 bold + 2 italic + 4 underline + 8 strike-through), and section
// "Name", key "name" with the scheme's name. A key that is missing or not a colour keeps the built-in look.
#pragma once

#include "documents/colouring/scheme.h"

#include <QString>
#include <array>

namespace qm::documents::colouring {

// The look of every class of one scheme.
class SchemeColours {
public:
    // The scheme's built-in look.
    static SchemeColours builtIn(SchemeId s);

    SchemeId scheme() const { return m_scheme; }
    // A class the scheme does not use looks like its Default.
    TextStyle style(TokenClass c) const;
    void setStyle(TokenClass c, const TextStyle &style);
    bool operator==(const SchemeColours &o) const { return m_scheme == o.m_scheme && m_styles == o.m_styles; }

private:
    SchemeId m_scheme = SchemeId::None;
    std::array<TextStyle, kTokenClassCount> m_styles{};
};

struct ColourFileResult {
    bool read = false;   // the file was there and readable
    QString nameInFile;  // section "Name", key "name"
};

// Applies the colour file's text over `colours` (normally the built-in look).
ColourFileResult applyColourText(const QString &iniText, SchemeColours *colours);
// Reads a colour file over the scheme's built-in look; a missing file leaves the built-in look.
SchemeColours readColourFile(SchemeId s, const QString &path, ColourFileResult *result = nullptr);
// The text of a colour file holding these colours: the "Name" section, then one section per class in
// the scheme's order, each with all three keys.
QString colourFileText(const SchemeColours &colours);

// The colours of all schemes, as the program holds them for its whole run.
class ColourSchemes {
public:
    ColourSchemes(); // every scheme with its built-in look

    // Reads the colour files from dataFolder (ending in "/"); missing files keep the built-in look.
    void loadAll(const QString &dataFolder);
    // Re-reads one scheme's file (after the colour-scheme page wrote it).
    void load(SchemeId s, const QString &dataFolder);

    const SchemeColours &colours(SchemeId s) const { return m_schemes[std::size_t(s)]; }
    void setColours(const SchemeColours &c) { m_schemes[std::size_t(c.scheme())] = c; }

    // The look of a token: the colours of its region's scheme, markers of "web" in their region's marker
    // colour on the HTML background.
    TextStyle style(SchemeId scheme, Region r, TokenClass c) const;

private:
    std::array<SchemeColours, kSchemeCount> m_schemes;
};

} // namespace qm::documents::colouring

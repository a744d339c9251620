// The colouring schemes: their names (the file-type names of "extensions.ini"), colour files, the
// token classes each one uses in the order the colour-scheme page lists them, and the built-in
// default look of every class. The composite "web" has no classes of its own: its regions take the
// classes and colours of "html", "js", "css", "php" and the URL scheme.
#pragma once

#include "documents/colouring/tokenclass.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qm::documents::colouring {

enum class SchemeId : std::uint8_t {
    None, // no colouring
    Web,
    Html,
    Asma,
    Bat,
    C,
    Idl,
    Css,
    Ini,
    Java,
    Js,
    Pas,
    Perl,
    Php,
    Python,
    Sql,
    Tcl,
    Unix,
    Vbs,
    Xml,
    Url, // the links of "web"; never chosen by a document
};
inline constexpr int kSchemeCount = int(SchemeId::Url) + 1;

// "web", "css" …; "" for None.
QString schemeName(SchemeId s);
// The scheme of a file-type name (exact, lower case as "extensions.ini" writes it); nullopt for a name
// that names no scheme. "" gives None.
std::optional<SchemeId> schemeFromName(const QString &name);
// "Html.ini" …, or "" for the schemes without a colour file (None, Web, Url).
QString colourFileName(SchemeId s);
// The 18 schemes that read a colour file, in the order the program loads them.
const std::vector<SchemeId> &schemesWithColourFiles();

// The scheme whose classes and colours a region of scheme s uses: for "web" the region's inner scheme
// ("html" for the base), for every other scheme the scheme itself.
SchemeId regionScheme(SchemeId s, Region r);
// The regions a scheme's tokens can carry (Base only, except for "web").
const std::vector<Region> &schemeRegions(SchemeId s);

// Text attributes as the colour files store them.
enum StyleFlag : int { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

// Colours are 0x00BBGGRR, as in the settings files.
struct TextStyle {
    std::uint32_t foreground = 0x000000;
    std::uint32_t background = 0xFFFFFF;
    int flags = 0;
    bool operator==(const TextStyle &o) const
    {
        return foreground == o.foreground && background == o.background && flags == o.flags;
    }
    bool operator!=(const TextStyle &o) const { return !(*this == o); }
};

struct ClassDefault {
    TokenClass cls;
    TextStyle style;
};

// The classes of a scheme with their built-in look, Default first. Empty for None and Web.
const std::vector<ClassDefault> &schemeClasses(SchemeId s);
bool schemeUses(SchemeId s, TokenClass c);

// The look of the opening and closing markers of a region of "web" (no background of their own: the
// background is the HTML default background).
TextStyle markerStyle(Region r);

// Classes that count as "quoted" places for the bracket matcher: the scheme's string and comment
// classes and, in "web" (and "html", "xml"), attribute values.
bool isQuotedClass(SchemeId scheme, TokenClass c);

} // namespace qm::documents::colouring

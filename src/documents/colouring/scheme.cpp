/*
 * Holds the fixed data of the colouring schemes and the lookups over it. A row table indexed by
 * SchemeId gives each scheme's name and colour file. A class table, built once on first use, gives
 * each scheme its ordered token classes; each starts from the house look of its class, and some
 * schemes recolour a few. The composite web scheme owns no classes: regionScheme maps each of its
 * regions to the scheme whose classes it borrows, and markerStyle colours the text that opens and
 * closes a region.
 */
#include "documents/colouring/scheme.h"

#include <array>

namespace qm::documents::colouring {

namespace {
using TC = TokenClass;

// Colours are written as 0xRRGGBB here for reading ease and stored as 0x00BBGGRR.
constexpr std::uint32_t rgb(std::uint32_t v) { return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF); }

// Every built-in style sits on this background; it reads the same in either byte order, so it
// needs no rgb().
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The house look of each class on a white page; schemes take these unless they say otherwise.
TextStyle houseStyle(TC c)
{
    // Every house style goes through rgb(), so a written 0xA31515 is stored as 0x1515A3: the low
    // byte 0x15 moves to the top, the middle 0x15 stays, and 0xA3 drops to the bottom.
    auto s = [](std::uint32_t fg, int flags = 0) { return TextStyle{rgb(fg), kWhite, flags}; };
    switch (c) {
    case TC::Default: return s(0x000000);
    case TC::Comment: return s(0x008000, Italic);
    case TC::CommentDoc: return s(0x3F7F5F, Italic);
    case TC::Keyword: return s(0x00008B, Bold);
    case TC::Keyword2: return s(0x7A1FA2);
    case TC::Type: return s(0x2B6CB0, Bold);
    case TC::String: return s(0xA31515);
    case TC::Character: return s(0xB0450E);
    case TC::Number: return s(0xC05800);
    case TC::Operator: return s(0x404040);
    case TC::Identifier: return s(0x000000);
    case TC::Preprocessor: return s(0x7F4F00);
    case TC::Regex: return s(0x8B1C8B);
    case TC::Variable: return s(0x006680);
    case TC::Label: return s(0xA05000, Bold);
    case TC::Tag: return s(0x000080, Bold);
    case TC::TagUnknown: return s(0xC00000, Bold);
    case TC::Attribute: return s(0x8B3A62);
    case TC::AttributeValue: return s(0x0050C0);
    case TC::Entity: return s(0x9C5D00);
    case TC::Cdata: return s(0x007070);
    case TC::Doctype: return s(0x707070, Bold);
    case TC::Instruction: return s(0x7F4F00);
    case TC::Selector: return s(0x800000, Bold);
    case TC::Property: return s(0x0000A0);
    case TC::Value: return s(0x007070);
    case TC::Section: return s(0x000080, Bold);
    case TC::Key: return s(0x0000A0);
    case TC::Marker: return s(0x800080);
    case TC::Url: return s(0x0000FF, Underline);
    }
    // Reached only for a value outside the enum; it gives the TextStyle defaults, black on white
    // with no flags.
    return {};
}

// Keeps the order of the list given, which becomes the order of the scheme's classes; every caller
// passes Default first.
std::vector<ClassDefault> withHouseLook(std::initializer_list<TC> classes)
{
    std::vector<ClassDefault> v;
    for (TC c : classes)
        v.push_back({c, houseStyle(c)});
    return v;
}

// Sets the foreground and flags of class c wherever it sits in v, with the background back to
// white and its position kept. A class not yet in v is left alone, so each call must follow the
// withHouseLook that adds the class.
void restyle(std::vector<ClassDefault> &v, TC c, std::uint32_t fgRgb, int flags)
{
    for (auto &d : v)
        if (d.cls == c)
            d.style = TextStyle{rgb(fgRgb), kWhite, flags};
}

struct SchemeRow {
    SchemeId id;
    const char *name;
    const char *colourFile;
};

// schemeName and colourFileName index this by int(SchemeId), so the rows must stay in enum order;
// only schemeFromName reads it by content. An empty colour file marks a scheme that reads none.
constexpr SchemeRow kSchemes[kSchemeCount] = {
    {SchemeId::None, "", ""},
    {SchemeId::Web, "web", ""},
    {SchemeId::Html, "html", "Html.ini"},
    {SchemeId::Asma, "asma", "Assembler.ini"},
    {SchemeId::Bat, "bat", "Batch.ini"},
    {SchemeId::C, "c", "C++.ini"},
    {SchemeId::Idl, "idl", "CORBA IDL.ini"},
    {SchemeId::Css, "css", "CSS.ini"},
    {SchemeId::Ini, "ini", "Ini-files.ini"},
    {SchemeId::Java, "java", "Java.ini"},
    {SchemeId::Js, "js", "JavaScript.ini"},
    {SchemeId::Pas, "pas", "Pascal.ini"},
    {SchemeId::Perl, "perl", "Perl.ini"},
    {SchemeId::Php, "php", "PHP.ini"},
    {SchemeId::Python, "python", "Python.ini"},
    {SchemeId::Sql, "sql", "SQL.ini"},
    {SchemeId::Tcl, "tcl", "TCL-TK.ini"},
    {SchemeId::Unix, "unix", "Unix shell scripts.ini"},
    {SchemeId::Vbs, "vbs", "VBScript.ini"},
    {SchemeId::Xml, "xml", "XML.ini"},
    {SchemeId::Url, "url", ""},
};

std::array<std::vector<ClassDefault>, kSchemeCount> buildClassTables()
{
    // None and Web are never assigned here and stay empty vectors.
    std::array<std::vector<ClassDefault>, kSchemeCount> t;
    t[int(SchemeId::Html)] = withHouseLook({TC::Default, TC::Comment, TC::Tag, TC::TagUnknown, TC::Attribute,
                                            TC::AttributeValue, TC::Operator, TC::Entity, TC::Cdata, TC::Doctype,
                                            TC::Instruction});
    t[int(SchemeId::Xml)] = withHouseLook({TC::Default, TC::Comment, TC::Tag, TC::Attribute, TC::AttributeValue,
                                           TC::Operator, TC::Entity, TC::Cdata, TC::Doctype, TC::Instruction});
    t[int(SchemeId::C)] = withHouseLook({TC::Default, TC::Comment, TC::CommentDoc, TC::Keyword, TC::Type, TC::String,
                                         TC::Character, TC::Number, TC::Operator, TC::Identifier, TC::Preprocessor});
    // IDL gets a copy of C's finished vector, so a restyle of C placed after this line would not
    // reach IDL.
    t[int(SchemeId::Idl)] = t[int(SchemeId::C)];
    t[int(SchemeId::Java)] = withHouseLook({TC::Default, TC::Comment, TC::CommentDoc, TC::Keyword, TC::Type,
                                            TC::String, TC::Character, TC::Number, TC::Operator, TC::Identifier,
                                            TC::Preprocessor});
    t[int(SchemeId::Js)] = withHouseLook({TC::Default, TC::Comment, TC::CommentDoc, TC::Keyword, TC::Keyword2,
                                          TC::String, TC::Regex, TC::Number, TC::Operator, TC::Identifier});
    t[int(SchemeId::Css)] = withHouseLook({TC::Default, TC::Comment, TC::Tag, TC::Selector, TC::Attribute,
                                           TC::Keyword2, TC::Property, TC::Identifier, TC::Value, TC::Number,
                                           TC::String, TC::Keyword, TC::Variable, TC::Operator});
    restyle(t[int(SchemeId::Css)], TC::Tag, 0x800000, Bold);
    restyle(t[int(SchemeId::Css)], TC::Selector, 0xA0522D, Bold);
    restyle(t[int(SchemeId::Css)], TC::Identifier, 0x7F7F7F, 0);
    t[int(SchemeId::Php)] = withHouseLook({TC::Default, TC::Comment, TC::CommentDoc, TC::Keyword, TC::Keyword2,
                                           TC::Type, TC::Variable, TC::String, TC::Number, TC::Operator,
                                           TC::Identifier, TC::Preprocessor});
    t[int(SchemeId::Python)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::String,
                                              TC::Number, TC::Operator, TC::Identifier, TC::Preprocessor});
    t[int(SchemeId::Perl)] = withHouseLook({TC::Default, TC::Comment, TC::CommentDoc, TC::Keyword, TC::Keyword2,
                                            TC::Variable, TC::String, TC::Regex, TC::Number, TC::Operator,
                                            TC::Identifier});
    t[int(SchemeId::Tcl)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::Variable,
                                           TC::String, TC::Number, TC::Operator, TC::Identifier, TC::Attribute});
    restyle(t[int(SchemeId::Tcl)], TC::Attribute, 0x7F7F00, 0);
    t[int(SchemeId::Unix)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::Variable,
                                            TC::String, TC::Number, TC::Operator, TC::Identifier});
    t[int(SchemeId::Sql)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::Type,
                                           TC::Variable, TC::String, TC::Number, TC::Operator, TC::Identifier});
    t[int(SchemeId::Pas)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::String, TC::Character,
                                           TC::Number, TC::Operator, TC::Identifier, TC::Preprocessor});
    t[int(SchemeId::Vbs)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::String,
                                           TC::Number, TC::Operator, TC::Identifier});
    t[int(SchemeId::Bat)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Label, TC::Variable,
                                           TC::String, TC::Operator});
    t[int(SchemeId::Asma)] = withHouseLook({TC::Default, TC::Comment, TC::Keyword, TC::Keyword2, TC::Preprocessor,
                                            TC::Label, TC::String, TC::Number, TC::Operator, TC::Identifier});
    restyle(t[int(SchemeId::Asma)], TC::Keyword2, 0x006680, 0);
    t[int(SchemeId::Ini)] = withHouseLook({TC::Default, TC::Comment, TC::Section, TC::Key, TC::Operator, TC::Value});
    restyle(t[int(SchemeId::Ini)], TC::Value, 0xA31515, 0);
    t[int(SchemeId::Url)] = withHouseLook({TC::Default, TC::Marker, TC::Url});
    // With this restyle Marker looks exactly like Url, blue and underlined: rgb(0x0000FF) is
    // stored as 0xFF0000, the same value markerStyle gives Region::Url.
    restyle(t[int(SchemeId::Url)], TC::Marker, 0x0000FF, Underline);
    return t;
}

const std::array<std::vector<ClassDefault>, kSchemeCount> &classTables()
{
    // Built on the first call and then only read; C++ runs this initialisation once, even when
    // several threads make that first call.
    static const auto t = buildClassTables();
    return t;
}
} // namespace

QString schemeName(SchemeId s)
{
    // Indexes the table directly, so s must be a real SchemeId value.
    return QString::fromLatin1(kSchemes[int(s)].name);
}

std::optional<SchemeId> schemeFromName(const QString &name)
{
    // Compares exactly, case included, in table order. The first row's empty name makes "" give
    // None, and the Url row is skipped so that "url" names no scheme.
    for (const SchemeRow &r : kSchemes)
        if (r.id != SchemeId::Url && name == QLatin1String(r.name))
            return r.id;
    return std::nullopt;
}

QString colourFileName(SchemeId s)
{
    return QString::fromUtf8(kSchemes[int(s)].colourFile);
}

const std::vector<SchemeId> &schemesWithColourFiles()
{
    // The 18 rows with a non-empty colour file, in loading order rather than enum order.
    static const std::vector<SchemeId> order = {
        SchemeId::Html, SchemeId::Js,   SchemeId::C,    SchemeId::Java,   SchemeId::Pas, SchemeId::Css,
        SchemeId::Php,  SchemeId::Vbs,  SchemeId::Xml,  SchemeId::Ini,    SchemeId::Asma, SchemeId::Perl,
        SchemeId::Bat,  SchemeId::Python, SchemeId::Sql, SchemeId::Tcl,   SchemeId::Unix, SchemeId::Idl,
    };
    return order;
}

SchemeId regionScheme(SchemeId s, Region r)
{
    // Every scheme but web colours all its regions itself.
    if (s != SchemeId::Web)
        return s;
    switch (r) {
    case Region::Base: return SchemeId::Html;
    case Region::Script: return SchemeId::Js;
    case Region::Style: return SchemeId::Css;
    case Region::Php: return SchemeId::Php;
    case Region::Url: return SchemeId::Url;
    }
    // Only a value outside Region gets here; it falls back to HTML, like the base region.
    return SchemeId::Html;
}

const std::vector<Region> &schemeRegions(SchemeId s)
{
    static const std::vector<Region> web = {Region::Base, Region::Script, Region::Style, Region::Php, Region::Url};
    static const std::vector<Region> base = {Region::Base};
    static const std::vector<Region> none;
    // Returns references to function statics, so callers may keep them; None has no regions at
    // all.
    return s == SchemeId::Web ? web : s == SchemeId::None ? none : base;
}

const std::vector<ClassDefault> &schemeClasses(SchemeId s)
{
    return classTables()[int(s)];
}

bool schemeUses(SchemeId s, TokenClass c)
{
    // A linear scan of at most 14 entries, the CSS list being the longest; false for every class
    // of None and Web.
    for (const ClassDefault &d : schemeClasses(s))
        if (d.cls == c)
            return true;
    return false;
}

TextStyle markerStyle(Region r)
{
    // The marker colours of the web regions, 0x00BBGGRR.
    switch (r) {
    // These are written straight in 0x00BBGGRR without rgb(), so the blue byte comes first: Url's
    // 0xFF0000 is full blue.
    case Region::Script: return {0x800080, kWhite, 0};
    case Region::Style: return {0x800000, kWhite, 0};
    case Region::Php: return {0x808000, kWhite, 0};
    case Region::Url: return {0xFF0000, kWhite, Underline};
    case Region::Base: break;
    }
    // Base has no marker and gets the TextStyle defaults, as does any value outside Region.
    return {};
}

bool isQuotedClass(SchemeId scheme, TokenClass c)
{
    // String, character and comment classes are quoted in every scheme, even one that does not
    // list them; AttributeValue is quoted only in the three markup schemes.
    switch (c) {
    case TC::String:
    case TC::Character:
    case TC::Comment:
    case TC::CommentDoc:
        return true;
    case TC::AttributeValue:
        return scheme == SchemeId::Web || scheme == SchemeId::Html || scheme == SchemeId::Xml;
    default:
        return false;
    }
}

} // namespace qm::documents::colouring

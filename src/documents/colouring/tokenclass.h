// Token classes, regions and the one-byte token codes the lexers write: the vocabulary shared by the
// colouring, the bracket matcher, completion, commenting-out and the exporters. Plain C++, no Qt GUI.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm::documents::colouring {

// One enum for every scheme; a scheme uses a subset (see scheme.h). The names are the section names of
// the colour files, so a value's name never changes once shipped.
enum class TokenClass : std::uint8_t {
    Default,
    Comment,
    CommentDoc,
    Keyword,
    Keyword2,
    Type,
    String,
    Character,
    Number,
    Operator,
    Identifier,
    Preprocessor,
    Regex,
    Variable,
    Label,
    Tag,
    TagUnknown,
    Attribute,
    AttributeValue,
    Entity,
    Cdata,
    Doctype,
    Instruction,
    Selector,
    Property,
    Value,
    Section,
    Key,
    Marker, // the opening and closing text of a region of the "web" scheme
    Url,
};
inline constexpr int kTokenClassCount = int(TokenClass::Url) + 1;

// The class's name as written in colour files ("AttributeValue").
std::string_view tokenClassName(TokenClass c);
// The class named so, without regard to case.
std::optional<TokenClass> tokenClassFromName(std::string_view name);

// Where a token stands inside the "web" scheme. Every other scheme has only Base.
enum class Region : std::uint8_t {
    Base,   // HTML in "web"; the scheme itself elsewhere
    Script, // <script> … </script>, coloured as "js"
    Style,  // <style> … </style>, coloured as "css"
    Php,    // <?php … ?>, coloured as "php"
    Url,    // http://…, https://…, www.…
};
inline constexpr int kRegionCount = int(Region::Url) + 1;

// A token code: the region in the top three bits and the class in the low five, one per text byte.
using TokenCode = std::uint8_t;
static_assert(kTokenClassCount <= 32 && kRegionCount <= 8);

constexpr TokenCode tokenCode(Region r, TokenClass c) { return TokenCode(std::uint8_t(r) << 5 | std::uint8_t(c)); }
constexpr TokenClass codeClass(TokenCode code) { return TokenClass(code & 31); }
constexpr Region codeRegion(TokenCode code) { return Region(code >> 5); }

// What the lexers write for each (region, class): by default the token code itself. The editor gives
// its style numbers instead, so lexing writes styles directly with no second pass.
struct Palette {
    TokenCode byRegion[kRegionCount][32];
    static const Palette &tokenCodes();
};

} // namespace qm::documents::colouring

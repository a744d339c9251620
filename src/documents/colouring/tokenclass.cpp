/*
 * Maps token classes to and from their colour-file names and builds the default palette, where
 * each region and class cell holds its own token code.
 */
#include "documents/colouring/tokenclass.h"

namespace qm::documents::colouring {

namespace {
// Indexed by int(TokenClass), so the names must stay in enum order.
constexpr std::string_view kNames[kTokenClassCount] = {
    "Default",   "Comment",   "CommentDoc",     "Keyword", "Keyword2", "Type",        "String",   "Character",
    "Number",    "Operator",  "Identifier",     "Preprocessor", "Regex", "Variable", "Label",    "Tag",
    "TagUnknown", "Attribute", "AttributeValue", "Entity",  "Cdata",    "Doctype",     "Instruction", "Selector",
    "Property",  "Value",     "Section",        "Key",     "Marker",   "Url",
};

// Lowers only ASCII A to Z, so every other byte must match exactly.
bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x + 32);
        if (y >= 'A' && y <= 'Z')
            y = char(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// Fills all 32 columns, not only the listed classes, so any five-bit class value has a code:
// Region::Style with Selector gives 2 << 5 | 23 = 87.
Palette makeCodePalette()
{
    Palette p{};
    for (int r = 0; r < kRegionCount; ++r)
        for (int c = 0; c < 32; ++c)
            p.byRegion[r][c] = TokenCode(r << 5 | c);
    return p;
}
} // namespace

std::string_view tokenClassName(TokenClass c)
{
    const int i = int(c);
    // An empty view for a value past the last class.
    return i < kTokenClassCount ? kNames[i] : std::string_view();
}

std::optional<TokenClass> tokenClassFromName(std::string_view name)
{
    for (int i = 0; i < kTokenClassCount; ++i)
        if (sameNoCase(kNames[i], name))
            return TokenClass(i);
    return std::nullopt;
}

const Palette &Palette::tokenCodes()
{
    static const Palette p = makeCodePalette();
    return p;
}

} // namespace qm::documents::colouring

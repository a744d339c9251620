// The matching-bracket search over the token model: the pairs () [] {} and, in "web" and "xml", <>;
// a bracket in a quoted place (a string, a comment, an attribute value) pairs only with brackets in
// quoted places, one in code only with brackets in code; the search gives up 100 lines away.
#pragma once

#include "documents/colouring/lexing.h"

#include <cstddef>
#include <optional>

namespace qm::documents::colouring {

inline constexpr int kBracketSearchLines = 100;

struct BracketPair {
    std::size_t bracket = 0; // byte position of the bracket the caret stands at
    std::size_t match = 0;   // byte position of its partner
};

// Whether c is a bracket of the document's scheme ("<" and ">" only in "web" and "xml").
bool isBracket(SchemeId scheme, char c);

// The partner of the bracket at pos, or nullopt when pos holds no bracket of the scheme, no partner
// lies within kBracketSearchLines lines, or the document ends first.
std::optional<std::size_t> findMatchingBracket(const LexedLines &doc, std::size_t pos);

// What the bracket highlight shows for a caret: the bracket at the caret, else the one just before it
// on the same line; nothing when neither is a bracket, when the bracket's token contains "<!--", or
// when it has no partner.
std::optional<BracketPair> findBracketPair(const LexedLines &doc, std::size_t caret);

} // namespace qm::documents::colouring

/*
 * Measures numeric literals for the lexers, returning the end position without painting anything.
 * scanCNumber picks one of three shapes by the first two bytes: hex (with an optional fraction and
 * a p exponent), binary, or decimal (with an optional fraction and an e exponent). "_" and "'" are
 * accepted as digit separators, and any run of suffix letters is taken at the end. scanPlainNumber
 * allows only digits, one fraction and an exponent. Both use exponent, which moves past an
 * exponent only when one is really there.
 */
#include "documents/colouring/scanner.h"

namespace qm::documents::colouring {

namespace {
constexpr ByteSet kDigitSep = chars::kDigit.with("_'");
constexpr ByteSet kHexSep = chars::kHexDigit.with("_'");
constexpr ByteSet kNumberSuffix = ByteSet("uUlLfFdDmMnN");

// Returns i unchanged unless a mark is followed by an optional sign and a digit: in "1e+5" the end
// moves past the 5, while in "1e" or "1e+" it stays on the "e".
std::size_t exponent(const Scanner &sc, std::size_t i, const ByteSet &marks)
{
    if (marks(sc.at(i))) {
        std::size_t j = i + 1;
        if (sc.at(j) == '+' || sc.at(j) == '-')
            ++j;
        if (chars::isDigit(sc.at(j)))
            return sc.skipWhile(kDigitSep, j);
    }
    return i;
}
} // namespace

std::size_t scanCNumber(const Scanner &sc, std::size_t i)
{
    if (sc.at(i) == '0' && (sc.at(i + 1) == 'x' || sc.at(i + 1) == 'X')) {
        i = sc.skipWhile(kHexSep, i + 2);
        if (sc.at(i) == '.')
            i = sc.skipWhile(kHexSep, i + 1);
        i = exponent(sc, i, ByteSet("pP"));
    } else if (sc.at(i) == '0' && (sc.at(i + 1) == 'b' || sc.at(i + 1) == 'B') && chars::isDigit(sc.at(i + 2))) {
        i = sc.skipWhile(kDigitSep, i + 2);
    } else {
        i = sc.skipWhile(kDigitSep, i);
        // ".." is a range and not a fraction, so "1..5" ends after the 1.
        if (sc.at(i) == '.' && sc.at(i + 1) != '.')
            i = sc.skipWhile(kDigitSep, i + 1);
        i = exponent(sc, i, ByteSet("eE"));
    }
    // Suffix letters are taken in any order and number, e.g. "10UL" or "1.5f".
    return sc.skipWhile(kNumberSuffix, i);
}

std::size_t scanPlainNumber(const Scanner &sc, std::size_t i)
{
    i = sc.skipWhile(chars::kDigit, i);
    if (sc.at(i) == '.' && chars::isDigit(sc.at(i + 1)))
        i = sc.skipWhile(chars::kDigit, i + 1);
    return exponent(sc, i, ByteSet("eE"));
}

} // namespace qm::documents::colouring

// The per-language line lexers behind lexLine (lexing.h); internal to the colouring core. Each lexes
// one line, or one stretch of a line handed over by the "web" driver, from the state at its start and
// returns the state at its end. A lexer paints every byte of its stretch.
#pragma once

#include "documents/colouring/lexing.h"
#include "documents/colouring/scanner.h"

namespace qm::documents::colouring::lexers {

LineState lexAsm(Scanner &sc, LineState st);
LineState lexBat(Scanner &sc, LineState st);
LineState lexC(Scanner &sc, LineState st);
LineState lexIdl(Scanner &sc, LineState st);
LineState lexJava(Scanner &sc, LineState st);
LineState lexJs(Scanner &sc, LineState st); // states fit in 11 bits
LineState lexCss(Scanner &sc, LineState st); // states fit in 11 bits
LineState lexIni(Scanner &sc, LineState st);
LineState lexPascal(Scanner &sc, LineState st);
LineState lexPerl(Scanner &sc, LineState st);
LineState lexPython(Scanner &sc, LineState st);
LineState lexSql(Scanner &sc, LineState st);
LineState lexTcl(Scanner &sc, LineState st);
LineState lexShell(Scanner &sc, LineState st);
LineState lexVbs(Scanner &sc, LineState st);

// Markup. The flavour decides tag classification and what "<?" means.
enum class Markup { Html, Xml, Web };
// Where the HTML part of a "web" line hands over to a region.
struct RegionOpening {
    Region region = Region::Base; // Base: the stretch was lexed to its end
    std::size_t at = 0;           // the opening marker starts here (relative to the scanner)
};
// States fit in 11 bits. In Web flavour the lexer stops at the first region opening and reports it,
// leaving the marker unpainted.
LineState lexMarkup(Scanner &sc, LineState st, Markup flavour, RegionOpening *opening);
inline constexpr LineState kMarkupText = 0;

// True when a region of "web" opens at i: "<?" (PHP), "<style" or "<", blanks, "script" (any case).
bool regionOpensAt(const Scanner &sc, std::size_t i, Region *region);

// PHP states fit in 16 bits. Embedded (inside "web"), the lexer starts in code and stops at a closing
// "?>" that PHP itself would honour (in code or a line comment); *closeAt gets the start of that
// closing marker (blanks before "?>" included), or size() when the stretch holds none.
LineState lexPhp(Scanner &sc, LineState st, bool embedded, std::size_t *closeAt);
inline constexpr LineState kPhpEmbeddedStart = 1; // in code
LineState phpStandaloneStart();

// The region a "web" line ending in state st ends in (an unfinished opening marker counts as its region).
Region webStateRegion(LineState st);
LineState lexWeb(const char *text, std::size_t length, LineState st, TokenCode *out, const Palette &palette);

} // namespace qm::documents::colouring::lexers

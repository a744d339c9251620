// INI files: [sections], key=value lines and ";" or "#" comment lines.
#include "documents/colouring/lexers.h"

namespace qm::documents::colouring::lexers {

LineState lexIni(Scanner &sc, LineState st)
{
    using TC = TokenClass;
    sc.fillDefault();
    // Leading blanks are skipped first, so an indented comment, section or key is still
    // recognised. A blank line returns st unchanged.
    sc.pos = sc.skipSpace(0);
    const unsigned char c = sc.ch();
    if (!sc.more())
        return st;
    if (c == ';' || c == '#') {
        sc.paintRest(TC::Comment);
    } else if (c == '[') {
        const std::size_t close = sc.find(']', sc.pos);
        // A closed section is painted through its "]". An unclosed "[" paints to the end of the
        // line.
        sc.paintTo(close < sc.size() ? close + 1 : close, TC::Section);
        const std::size_t rest = sc.skipSpace(sc.pos);
        if (sc.at(rest) == ';' || sc.at(rest) == '#') {
            sc.pos = rest;
            sc.paintRest(TC::Comment);
        }
    } else {
        const std::size_t eq = sc.find('=', sc.pos);
        // A line with no "=" keeps the default colour. Only the first "=" splits the line, so
        // "a=b=c" gets key "a" and value "b=c".
        if (eq < sc.size()) {
            sc.paintTo(eq, TC::Key);
            sc.paintTo(eq + 1, TC::Operator);
            sc.paintRest(TC::Value);
        }
    }
    return st;
}

} // namespace qm::documents::colouring::lexers

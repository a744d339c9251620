// Fuzz target: colour files. The first byte picks the scheme, the rest is the file (decoded as data
// files are), read over the scheme's built-in look. Written out and read again over the built-in look,
// the colours are the same.
#include "app/datafile.h"
#include "documents/colouring/colourfile.h"
#include "fuzzinput.h"

using namespace qm::documents::colouring;
using qm::fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const std::vector<SchemeId> &schemes = schemesWithColourFiles();
    const SchemeId scheme = schemes[in.byte() % schemes.size()];
    const QString text = qm::app::decodeDataText(in.rest(), 1251);

    SchemeColours colours = SchemeColours::builtIn(scheme);
    applyColourText(text, &colours);
    for (int c = 0; c < kTokenClassCount; ++c)
        (void)colours.style(TokenClass(c));

    const QString written = colourFileText(colours);
    SchemeColours again = SchemeColours::builtIn(scheme);
    const ColourFileResult result = applyColourText(written, &again);
    FUZZ_CHECK(again == colours, "colours read back as written", shown(written));
    FUZZ_CHECK(result.read && result.nameInFile == schemeName(scheme), "a written file names its scheme",
               shown(written));
    return 0;
}

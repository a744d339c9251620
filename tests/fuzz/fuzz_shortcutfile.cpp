// Fuzz target: the shortcut files. The bytes are a shortcuts.ini (decoded as data files are). Every
// entry kept has a 16-bit code; every line skipped is reported as "name=value"; a code the key table
// knows translates to a Qt key combination that translates back to a code of the same combination.
#include "app/datafile.h"
#include "fuzzinput.h"
#include "prefs/shortcutcode.h"
#include "prefs/shortcutfile.h"

using namespace qm::prefs;
using qm::fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const ShortcutFile file = parseShortcutText(qm::app::decodeDataText(in.rest(), 1251));
    for (const QString &bad : file.badLines)
        FUZZ_CHECK(bad.contains(QLatin1Char('=')), "a skipped line is reported as name=value", shown(bad));
    for (const ShortcutEntry &e : file.entries) {
        const int key = shortcutToQtKey(e.code);
        if (key == 0)
            continue;
        const ShortcutCode back = qtKeyToShortcut(key);
        FUZZ_CHECK(back != 0 && shortcutToQtKey(back) == key, "a known code's key translates back",
                   shown(e.name) + QStringLiteral(" %1 -> %2 -> %3").arg(e.code).arg(key).arg(back));
    }
    return 0;
}

// Fuzz target: script library files. The input is a script file, then (after the piece separator) a
// catalogue and the lines of "scripts.txt". Reading never fails: the parameters are bounded, the rows
// name parameters in order with non-empty values, filling the rows back in changes nothing, and the
// catalogue's tree stays within its bounds.
#include "fuzzinput.h"
#include "snippets/scriptlibrary.h"

using namespace qm::snippets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const QString scriptText = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
    const QString catalogueText = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator));
    const QStringList lang = QString::fromUtf8(in.rest()).split(QLatin1Char('\n'));

    const ScriptFile f = parseScriptFile(scriptText);
    FUZZ_CHECK(f.parameters.size() == f.count.value_or(1), "one parameter per count",
               QStringLiteral("%1 for %2").arg(f.parameters.size()).arg(f.count.value_or(-1)));
    FUZZ_CHECK(f.parameters.size() <= kMaxScriptParameters, "the parameters are bounded");

    const ScriptView v = showScript(f, lang);
    int last = 0;
    for (const ParameterRow &r : v.rows) {
        FUZZ_CHECK(r.number > last && r.number <= f.parameters.size(), "rows follow the parameters in order",
                   QString::number(r.number));
        FUZZ_CHECK(!r.value.isEmpty(), "a row has a value");
        last = r.number;
    }
    const QString again = regenerateScript(f, v.rows, lang);
    FUZZ_CHECK(again == v.text, "the rows as shown give the text as shown",
               qm::fuzz::shown(v.text) + QStringLiteral("\n-> ") + qm::fuzz::shown(again));

    int nodes = 0;
    const QList<ScriptNode> tree = readCatalogue(catalogueText, [&](const QString &) {
        return std::optional<QString>(scriptText);
    }, lang);
    for (const ScriptNode &c : tree) {
        FUZZ_CHECK(c.children.size() <= kMaxCatalogueCount, "sub-categories are bounded");
        for (const ScriptNode &s : c.children) {
            FUZZ_CHECK(s.children.size() <= kMaxCatalogueCount, "scripts are bounded");
            for (const ScriptNode &leaf : s.children)
                FUZZ_CHECK(leaf.path.endsWith(QLatin1String(".ini")), "a script is an .ini file", leaf.path);
            nodes += int(s.children.size());
        }
    }
    (void)nodes;
    return 0;
}

// Fuzz target: macro files. The bytes are a ".qmm" file (texts that are not UTF-8 read in
// Windows-1251). A file is either refused, with nothing taken from it and the fault placed inside the
// file, or read into events that fit in its size; what was read, written again, reads back the same.
#include "fuzzinput.h"
#include "macros/macrofile.h"

using namespace qm::macros;

namespace {
QString described(const Macro &m)
{
    QString s;
    for (const MacroEvent &e : m)
        s += QStringLiteral("%1x%2[%3](%4,%5) ").arg(e.command).arg(e.repeat).arg(e.text).arg(e.column).arg(e.line);
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const QByteArray bytes = in.restRaw();
    const MacroReadResult r = parseMacro(bytes, 1251);
    if (!r.ok()) {
        FUZZ_CHECK(r.macro.empty(), "a refused file gives no events");
        FUZZ_CHECK(r.error.offset >= 0 && r.error.offset <= bytes.size(), "the fault is placed inside the file",
                   QStringLiteral("offset %1 of %2").arg(r.error.offset).arg(bytes.size()));
        return 0;
    }
    FUZZ_CHECK(qint64(r.macro.size()) * 3 <= qMax<qint64>(0, bytes.size() - 4), "every event takes at least three bytes");
    for (const MacroEvent &e : r.macro) {
        if (e.kind() == EventKind::Char)
            FUZZ_CHECK(isSingleCharacter(e.text), "a typed character is one character", qm::fuzz::shown(e.text));
        else
            FUZZ_CHECK(!e.text.contains(QChar(0)), "a text ends at its zero byte", qm::fuzz::shown(e.text));
    }
    const QByteArray written = serializeMacro(r.macro);
    const MacroReadResult again = parseMacro(written, 1251);
    FUZZ_CHECK(again.ok(), "what was written reads back");
    FUZZ_CHECK(again.macro == r.macro, "what was written reads back the same",
               described(r.macro) + QStringLiteral("\n-> ") + described(again.macro));
    return 0;
}

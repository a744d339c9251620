// Fuzz target: the lexers and incremental colouring. The input is a scheme byte, a starting text and
// then edits, each a position (2 bytes), a count of removed bytes, a flags byte and the inserted bytes
// (pieces apart by 0xF5). The text is coloured before the first edit unless the scheme byte over the
// number of schemes leaves 3 modulo 4. Each edit goes through ColouredText::replace; unless the flags
// ask only for the colours up to some line (as an editor colours what it shows), the whole document's
// codes and line states must then equal those of a fresh ColouredText of the same text.
#include "documents/colouring/colouredtext.h"
#include "fuzzinput.h"

#include <algorithm>
#include <memory>

using namespace qm::documents::colouring;
using qm::fuzz::shown;

namespace {

SchemeId schemeOf(std::uint8_t b) { return SchemeId(b % kSchemeCount); }

QString describe(SchemeId scheme, const QByteArray &text, const QString &edits)
{
    return QStringLiteral("scheme %1, text %2\nedits: %3").arg(schemeName(scheme), shown(text), edits);
}

void sameAsFresh(ColouredText &doc, const QString &edits)
{
    ColouredText fresh(doc.scheme(), doc.text());
    const auto what = [&] { return describe(doc.scheme(), doc.text(), edits); };
    FUZZ_CHECK(doc.lineCount() == fresh.lineCount(), "an edited text has the lines of a fresh one", what());
    const QByteArray codes = doc.codes();
    const QByteArray freshCodes = fresh.codes();
    if (codes != freshCodes) {
        qsizetype at = 0;
        while (at < codes.size() && at < freshCodes.size() && codes[at] == freshCodes[at])
            ++at;
        const int line = fresh.lineAt(std::size_t(at));
        qm::fuzz::fail("an edited text has the codes of a fresh one",
                       what() + QStringLiteral("\nfirst difference at byte %1 (line %2)").arg(at).arg(line));
    }
    for (int line = 0; line < fresh.lineCount(); ++line) {
        FUZZ_CHECK(doc.lineStart(line) == fresh.lineStart(line) && doc.lineText(line) == fresh.lineText(line),
                   "an edited text has the line spans of a fresh one", what() + QStringLiteral("\nline %1").arg(line));
        FUZZ_CHECK(doc.endState(line) == fresh.endState(line) && doc.lineStartState(line) == fresh.lineStartState(line),
                   "an edited text has the line states of a fresh one", what() + QStringLiteral("\nline %1").arg(line));
    }
}

// Each line lexed on its own from a buffer of exactly its length: a lexer that reads past the end of
// its line reads past the buffer (inside a whole document it would only read the next line).
void linesAloneAsInTheDocument(ColouredText &doc)
{
    const QByteArray &codes = doc.codes();
    for (int line = 0; line < doc.lineCount(); ++line) {
        const QByteArrayView text = doc.lineText(line);
        const std::size_t length = std::size_t(text.size());
        const auto bytes = std::make_unique<char[]>(length);
        const auto out = std::make_unique<TokenCode[]>(length);
        std::copy(text.begin(), text.end(), bytes.get());
        const LineState end = lexLine(doc.scheme(), bytes.get(), length, doc.lineStartState(line), out.get());
        const auto *expected = reinterpret_cast<const TokenCode *>(codes.constData()) + doc.lineStart(line);
        FUZZ_CHECK(end == doc.endState(line) && std::equal(out.get(), out.get() + length, expected),
                   "a line lexed alone is coloured as in its document",
                   QStringLiteral("scheme %1, line %2: %3")
                       .arg(schemeName(doc.scheme()))
                       .arg(line)
                       .arg(shown(text.toByteArray())));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    const std::uint8_t first = in.byte();
    ColouredText doc(schemeOf(first), in.until(qm::fuzz::kPieceSeparator));
    // Mostly the text is coloured before the edits, as an editor colours a document it opens.
    if ((first / kSchemeCount) % 4 != 3)
        doc.codes();
    QString edits;
    bool checkedLast = true;
    while (!in.atEnd()) {
        const std::size_t textSize = std::size_t(doc.text().size());
        // Now and then a position or a count past the end, which replace clamps.
        const std::size_t pos = in.le16() % (textSize + 2);
        const std::size_t removed = in.byte();
        const std::uint8_t flags = in.byte();
        const QByteArray inserted = in.until(qm::fuzz::kPieceSeparator);
        if (flags & 2) {
            const SchemeId other = schemeOf(flags >> 2);
            edits += QStringLiteral("setScheme(%1); ").arg(schemeName(other));
            doc.setScheme(other);
        }
        edits += QStringLiteral("replace(%1, %2, %3); ").arg(pos).arg(removed).arg(shown(inserted));
        doc.replace(pos, removed, inserted);
        checkedLast = !(flags & 1);
        if (checkedLast)
            sameAsFresh(doc, edits);
        else
            doc.codes(int(flags >> 2) % doc.lineCount());
    }
    if (!checkedLast)
        sameAsFresh(doc, edits);
    linesAloneAsInTheDocument(doc);
    return 0;
}

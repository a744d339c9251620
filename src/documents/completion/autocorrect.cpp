/*
 * Loads correction pairs from an ini file and finds the correction for the word a line ends with.
 * load gathers the numbered Original and Correction keys into pairs ordered by index.
 * replacementFor then picks the longest original that ends the text and starts a word there.
 */
#include "documents/completion/autocorrect.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"

#include <QRegularExpression>
#include <map>

namespace qm::documents::completion {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

void AutoCorrectList::load(const QString &path, int fallbackCodePage)
{
    // Cleared first, so every early return leaves the list empty.
    m_pairs.clear();
    const auto text = app::readDataText(path, fallbackCodePage);
    if (!text)
        return;
    const app::IniDocument doc = app::IniDocument::fromText(*text);
    const QString section = QStringLiteral("list");
    int count = 0;
    // A Count that is not an integer, or is zero or less, gives no pairs.
    if (!app::ini::parseInteger(doc.value(section, QStringLiteral("Count")).value_or(QString()), &count) || count <= 0)
        return;
    // Walk the keys rather than 0 … Count - 1, so a huge Count costs nothing; the first key of a name wins.
    static const QRegularExpression numbered(QStringLiteral("^(original|correction)(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    struct Slots {
        std::optional<QString> original;
        std::optional<QString> correction;
    };
    std::map<int, Slots> byIndex;
    for (const auto &[key, value] : doc.entries(section)) {
        const auto m = numbered.match(key.trimmed());
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int i = m.captured(2).toInt(&ok);
        // An index too large for int fails toInt and is skipped, as is any index at or past Count;
        // the \d+ pattern rules out negatives.
        if (!ok || i >= count)
            continue;
        Slots &s = byIndex[i];
        std::optional<QString> &slot =
            m.captured(1).compare(QLatin1String("original"), Qt::CaseInsensitive) == 0 ? s.original : s.correction;
        // A key repeated in the file, in any case, keeps its first value.
        if (!slot)
            slot = value;
    }
    // The map yields the pairs in index order whatever the order in the file; gaps in the
    // numbering simply vanish.
    for (const auto &[i, s] : byIndex) {
        CorrectionPair pair{s.original.value_or(QString()), s.correction.value_or(QString())};
        if (!pair.original.isEmpty() || !pair.correction.isEmpty())
            m_pairs.push_back(std::move(pair));
    }
}

std::optional<Replacement> AutoCorrectList::replacementFor(const QString &before, bool ignoreCase) const
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const CorrectionPair *best = nullptr;
    for (const CorrectionPair &p : m_pairs) {
        const qsizetype n = p.original.size();
        // A tie keeps the earlier pair, since only a strictly longer original replaces best.
        if (n == 0 || n > before.size() || (best && n <= best->original.size()))
            continue;
        if (!before.endsWith(p.original, cs))
            continue;
        // For before "a teh" and original "teh", the character before the match is the blank at
        // index 1, so the pair matches; in "ateh" that character is "a", a word character, and the
        // pair is skipped.
        if (isWordChar(p.original.front()) && n < before.size() && isWordChar(before.at(before.size() - n - 1)))
            continue;
        best = &p;
    }
    if (!best)
        return std::nullopt;
    return Replacement{int(best->original.size()), best->correction};
}

bool endsWordForCorrection(QChar c)
{
    if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return true;
    // Besides tab, CR and LF, control characters below 0x20 and DEL do not end a word; everything
    // else that is not a word character does.
    return !isWordChar(c) && c.unicode() >= 0x20 && c.unicode() != 0x7F;
}

} // namespace qm::documents::completion

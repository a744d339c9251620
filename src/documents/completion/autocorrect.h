// Auto-correction: the pairs of "corr.ini" (section "list": Count, then Original<i> and Correction<i>
// for i = 0 … Count - 1; a pair with both values empty is skipped) and the lookup made when the user
// ends a word. Core only.
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace qm::documents::completion {

struct CorrectionPair {
    QString original;
    QString correction;
    bool operator==(const CorrectionPair &o) const { return original == o.original && correction == o.correction; }
};

// A replacement for the end of a text: the last `length` characters become `correction`.
struct Replacement {
    int length = 0;
    QString correction;
};

class AutoCorrectList {
public:
    // Replaces the pairs with those of the file; a missing or unreadable file gives no pairs. Keys with
    // an index at or past Count are ignored; a missing Count counts as 0.
    void load(const QString &path, int fallbackCodePage = 1251);
    void setPairs(std::vector<CorrectionPair> pairs) { m_pairs = std::move(pairs); }
    const std::vector<CorrectionPair> &pairs() const { return m_pairs; }

    // The replacement for the word that `before` (the line up to where the word ends) ends with: the
    // longest original that `before` ends with, compared with or without regard to case, and that
    // starts a word there (an original beginning with a letter, digit or "_" needs no such character
    // right before it). Nullopt when none matches.
    std::optional<Replacement> replacementFor(const QString &before, bool ignoreCase) const;

private:
    std::vector<CorrectionPair> m_pairs;
};

// A typed character that ends a word for auto-correction: anything but a letter, a digit, "_" and the
// control characters other than tab, CR and LF.
bool endsWordForCorrection(QChar c);

} // namespace qm::documents::completion

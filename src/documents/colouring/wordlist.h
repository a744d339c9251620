// Keyword sets: an open-addressing hash over a fixed list of words, case-sensitive or not. Looking a
// word up touches only its own bytes and allocates nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm::documents::colouring {

class WordList {
public:
    enum Case { CaseSensitive, IgnoreCase };
    // words: separated by blanks or line breaks.
    WordList(std::string_view words, Case c);

    bool contains(std::string_view word) const;
    bool contains(const char *word, std::size_t length) const { return contains(std::string_view(word, length)); }
    std::size_t size() const { return m_words.size(); }

private:
    std::size_t hash(std::string_view w) const;
    bool equal(std::string_view stored, std::string_view w) const;

    std::vector<std::string> m_words; // lower-cased when IgnoreCase
    std::vector<int> m_slots;         // index + 1 into m_words, 0 for an empty slot
    std::size_t m_mask = 0;
    std::size_t m_maxLength = 0;
    bool m_ignoreCase;
};

} // namespace qm::documents::colouring

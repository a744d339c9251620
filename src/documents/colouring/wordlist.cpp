/*
 * Builds a keyword set once from a blank-separated word list into an open-addressing table with
 * linear probing, then answers lookups by hashing a word and walking from its slot to the first
 * empty one.
 */
#include "documents/colouring/wordlist.h"

#include "documents/colouring/scanner.h"

namespace qm::documents::colouring {

WordList::WordList(std::string_view words, Case c)
    : m_ignoreCase(c == IgnoreCase)
{
    std::size_t i = 0;
    while (i < words.size()) {
        // Only space, newline and tab separate words; runs of them are skipped.
        while (i < words.size() && (words[i] == ' ' || words[i] == '\n' || words[i] == '\t'))
            ++i;
        std::size_t j = i;
        while (j < words.size() && words[j] != ' ' && words[j] != '\n' && words[j] != '\t')
            ++j;
        if (j > i) {
            std::string w(words.substr(i, j - i));
            if (m_ignoreCase)
                for (char &ch : w)
                    ch = chars::lower(ch);
            if (w.size() > m_maxLength)
                m_maxLength = w.size();
            m_words.push_back(std::move(w));
        }
        i = j;
    }
    // The table is a power of two, at least 16 and at least three times the word count, so probing
    // always reaches an empty slot: 10 words need 30, which gives 32 slots and mask 31.
    std::size_t slots = 16;
    while (slots < m_words.size() * 3)
        slots *= 2;
    m_mask = slots - 1;
    m_slots.assign(slots, 0);
    for (std::size_t k = 0; k < m_words.size(); ++k) {
        std::size_t h = hash(m_words[k]) & m_mask;
        while (m_slots[h] != 0) {
            // A word listed twice stops on its earlier slot, which is then pointed at the later
            // copy, so each distinct word holds one slot.
            if (m_words[std::size_t(m_slots[h] - 1)] == m_words[k])
                break; // a word listed twice
            h = (h + 1) & m_mask;
        }
        m_slots[h] = int(k + 1);
    }
}

std::size_t WordList::hash(std::string_view w) const
{
    std::size_t h = 2166136261u;
    for (char ch : w) {
        // Lowering here as well as when storing makes a mixed-case query hash to the same slot as
        // its stored lower-case form.
        h ^= static_cast<unsigned char>(m_ignoreCase ? chars::lower(ch) : ch);
        h *= 16777619u;
    }
    return h;
}

bool WordList::equal(std::string_view stored, std::string_view w) const
{
    if (stored.size() != w.size())
        return false;
    if (!m_ignoreCase)
        return stored == w;
    // The stored word is already lower case, so only the query is lowered.
    for (std::size_t i = 0; i < w.size(); ++i)
        if (stored[i] != chars::lower(w[i]))
            return false;
    return true;
}

bool WordList::contains(std::string_view word) const
{
    // Rejects at once any word longer than every listed word; with no words, every lookup fails
    // here.
    if (word.empty() || word.size() > m_maxLength)
        return false;
    std::size_t h = hash(word) & m_mask;
    while (int slot = m_slots[h]) {
        if (equal(m_words[std::size_t(slot - 1)], word))
            return true;
        h = (h + 1) & m_mask;
    }
    return false;
}

} // namespace qm::documents::colouring

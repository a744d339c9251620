// The Rijndael block cipher with a 192-bit block and a 256-bit key (14 rounds), as Daemen and Rijmen
// define it for block lengths other than AES's 128 bits. The account registry enciphers passwords with
// it. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>

namespace qm::site {

class Rijndael192 {
public:
    static constexpr int kBlockBytes = 24;
    static constexpr int kKeyBytes = 32;
    using Block = std::array<std::uint8_t, kBlockBytes>;
    using Key = std::array<std::uint8_t, kKeyBytes>;

    explicit Rijndael192(const Key &key);

    // Both work in place on one block (the block's bytes fill the state column by column).
    void encrypt(std::uint8_t *block) const;
    void decrypt(std::uint8_t *block) const;

private:
    static constexpr int kColumns = 6; // Nb
    static constexpr int kRounds = 14; // Nr = max(Nb, Nk) + 6
    // The expanded key: one 4-byte column per word, (kRounds + 1) * kColumns words.
    std::array<std::array<std::uint8_t, 4>, (kRounds + 1) * kColumns> m_schedule{};

    void addRoundKey(std::uint8_t *state, int round) const;
};

} // namespace qm::site

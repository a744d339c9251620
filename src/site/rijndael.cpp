/*
 * Implements Rijndael with a six-column state and a 32-byte key. The S-box and its inverse are
 * computed once from GF(2^8) arithmetic, not stored as literals. The constructor expands the key
 * into 90 four-byte words. encrypt applies the round steps in forward order. decrypt undoes them
 * in reverse, using the inverse S-box and the inverse MixColumns coefficients.
 */
#include "site/rijndael.h"

namespace qm::site {

namespace {

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
std::uint8_t xtime(std::uint8_t a)
{
    // Example: xtime(0x80) shifts to 0x100, which the cast cuts to 0x00, and the top bit adds
    // 0x1b, giving 0x1b.
    return std::uint8_t((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Shift-and-add: for each set bit of b, the current multiple of a is XORed in, and a is
    // doubled with xtime.
    std::uint8_t product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

struct SubstitutionTables {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};

    SubstitutionTables()
    {
        for (int value = 0; value < 256; ++value) {
            // The multiplicative inverse (0 maps to 0), then the affine transformation.
            std::uint8_t inv = 0;
            // Brute-force search for the value whose product with this one is 1; the "&& value"
            // condition skips the search for 0.
            for (int candidate = 1; candidate < 256 && value; ++candidate) {
                if (multiply(std::uint8_t(value), std::uint8_t(candidate)) == 1) {
                    inv = std::uint8_t(candidate);
                    break;
                }
            }
            std::uint8_t s = inv;
            // The affine step XORs the inverse with its rotations left by 1 to 4 bits.
            for (int shift = 1; shift <= 4; ++shift)
                s ^= std::uint8_t((inv << shift) | (inv >> (8 - shift)));
            s ^= 0x63;
            forward[value] = s;
            // Each forward entry is distinct, so filling inverse[s] while building forward gives
            // the full inverse table.
            inverse[s] = std::uint8_t(value);
        }
    }
};

const SubstitutionTables &tables()
{
    // Built on first use; C++ makes this function-local static's initialization happen once, even
    // with concurrent callers.
    static const SubstitutionTables t;
    return t;
}

// The state is 4 rows by 6 columns; byte (row, column) sits at state[row + 4 * column].
constexpr int kColumns = 6;
// How far each row is rotated to the left by ShiftRows for a six-column block.
constexpr int kRowShift[4] = {0, 1, 2, 3};

void subBytes(std::uint8_t *state, const std::array<std::uint8_t, 256> &box)
{
    for (int i = 0; i < 4 * kColumns; ++i)
        state[i] = box[state[i]];
}

void shiftRows(std::uint8_t *state, bool inverse)
{
    for (int row = 1; row < 4; ++row) {
        std::uint8_t old[kColumns];
        for (int c = 0; c < kColumns; ++c)
            old[c] = state[row + 4 * c];
        for (int c = 0; c < kColumns; ++c) {
            // Encryption takes a row's byte from the column kRowShift[row] to the right, wrapping
            // around. The inverse takes it from the same distance to the left, with + kColumns
            // keeping the index non-negative.
            const int from = inverse ? (c - kRowShift[row] + kColumns) % kColumns : (c + kRowShift[row]) % kColumns;
            state[row + 4 * c] = old[from];
        }
    }
}

void mixColumns(std::uint8_t *state, bool inverse)
{
    // Each column is multiplied by {03}x^3 + {01}x^2 + {01}x + {02}, or by its inverse
    // {0b}x^3 + {0d}x^2 + {09}x + {0e}.
    const std::uint8_t k0 = inverse ? 0x0e : 0x02;
    const std::uint8_t k1 = inverse ? 0x0b : 0x03;
    const std::uint8_t k2 = inverse ? 0x0d : 0x01;
    const std::uint8_t k3 = inverse ? 0x09 : 0x01;
    for (int c = 0; c < kColumns; ++c) {
        std::uint8_t *col = state + 4 * c;
        const std::uint8_t a[4] = {col[0], col[1], col[2], col[3]};
        for (int row = 0; row < 4; ++row) {
            // Row r of the new column is k0·a[r] ^ k1·a[r+1] ^ k2·a[r+2] ^ k3·a[r+3], indices
            // taken mod 4.
            col[row] = multiply(a[row], k0) ^ multiply(a[(row + 1) % 4], k1) ^ multiply(a[(row + 2) % 4], k2)
                ^ multiply(a[(row + 3) % 4], k3);
        }
    }
}

} // namespace

Rijndael192::Rijndael192(const Key &key)
{
    constexpr int kKeyWords = kKeyBytes / 4; // Nk
    const auto &box = tables().forward;
    // The first 8 words are the key's bytes, taken four at a time.
    for (int i = 0; i < kKeyWords; ++i)
        m_schedule[i] = {key[4 * i], key[4 * i + 1], key[4 * i + 2], key[4 * i + 3]};
    std::uint8_t roundConstant = 1;
    // Fills the remaining 82 of the (14 + 1) × 6 = 90 words.
    for (int i = kKeyWords; i < int(m_schedule.size()); ++i) {
        std::array<std::uint8_t, 4> temp = m_schedule[i - 1];
        // At each multiple of 8, the previous word is rotated by one byte and substituted, and the
        // round constant is XORed into its first byte. The constant then doubles in GF(2^8).
        if (i % kKeyWords == 0) {
            temp = {std::uint8_t(box[temp[1]] ^ roundConstant), box[temp[2]], box[temp[3]], box[temp[0]]};
            roundConstant = xtime(roundConstant);
        } else if (i % kKeyWords == 4) {
            for (auto &b : temp)
                b = box[b];
        }
        for (int b = 0; b < 4; ++b)
            m_schedule[i][b] = m_schedule[i - kKeyWords][b] ^ temp[b];
    }
}

void Rijndael192::addRoundKey(std::uint8_t *state, int round) const
{
    for (int c = 0; c < kColumns; ++c) {
        // Round r uses words 6r to 6r + 5, one per state column.
        const auto &word = m_schedule[round * kColumns + c];
        for (int row = 0; row < 4; ++row)
            state[row + 4 * c] ^= word[row];
    }
}

void Rijndael192::encrypt(std::uint8_t *block) const
{
    addRoundKey(block, 0);
    for (int round = 1; round <= kRounds; ++round) {
        subBytes(block, tables().forward);
        shiftRows(block, false);
        // The final round leaves out MixColumns.
        if (round != kRounds)
            mixColumns(block, false);
        addRoundKey(block, round);
    }
}

void Rijndael192::decrypt(std::uint8_t *block) const
{
    // Undoes the rounds from 14 down to 0; within each round the steps run in the reverse of
    // encrypt's order, with the inverse tables.
    addRoundKey(block, kRounds);
    for (int round = kRounds - 1; round >= 0; --round) {
        shiftRows(block, true);
        subBytes(block, tables().inverse);
        addRoundKey(block, round);
        if (round != 0)
            mixColumns(block, true);
    }
}

} // namespace qm::site

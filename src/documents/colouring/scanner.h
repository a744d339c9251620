// The shared scanning toolkit of the lexers: a cursor over one line (or one stretch of a line) of
// UTF-8 bytes that paints token classes into the caller's output, byte sets, and helpers for the
// lexical shapes most languages share. Nothing here allocates; every helper is linear in what it reads.
#pragma once

#include "documents/colouring/tokenclass.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace qm::documents::colouring {

// A set of byte values, built at compile time from the characters of a string.
struct ByteSet {
    bool has[256] = {};
    constexpr ByteSet() = default;
    constexpr explicit ByteSet(std::string_view chars)
    {
        for (char c : chars)
            has[static_cast<unsigned char>(c)] = true;
    }
    constexpr ByteSet with(std::string_view chars) const
    {
        ByteSet s = *this;
        for (char c : chars)
            s.has[static_cast<unsigned char>(c)] = true;
        return s;
    }
    constexpr ByteSet withRange(unsigned char from, unsigned char to) const
    {
        ByteSet s = *this;
        for (int c = from; c <= to; ++c)
            s.has[c] = true;
        return s;
    }
    constexpr bool operator()(unsigned char c) const { return has[c]; }
};

namespace chars {
inline constexpr ByteSet kDigit = ByteSet().withRange('0', '9');
inline constexpr ByteSet kHexDigit = kDigit.withRange('a', 'f').withRange('A', 'F');
inline constexpr ByteSet kAlpha = ByteSet().withRange('a', 'z').withRange('A', 'Z');
// Identifier characters: ASCII letters, digits, "_" and every byte of a multi-byte UTF-8 sequence (so
// Cyrillic words and broken sequences alike stay inside one word).
inline constexpr ByteSet kWord = kAlpha.withRange('0', '9').with("_").withRange(0x80, 0xFF);
inline constexpr ByteSet kWordStart = kAlpha.with("_").withRange(0x80, 0xFF);
inline constexpr ByteSet kSpace = ByteSet(" \t\f\v");

inline bool isDigit(unsigned char c) { return kDigit(c); }
inline bool isWord(unsigned char c) { return kWord(c); }
inline bool isWordStart(unsigned char c) { return kWordStart(c); }
inline bool isSpace(unsigned char c) { return kSpace(c); }
inline char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
} // namespace chars

class Scanner {
public:
    // text[0..length) is what this scanner lexes; out[0..length) receives the palette's byte per class.
    Scanner(const char *text, std::size_t length, TokenCode *out, const TokenCode *classPalette)
        : m_s(text)
        , m_n(length)
        , m_out(out)
        , m_pal(classPalette)
    {
    }

    std::size_t pos = 0;

    std::size_t size() const { return m_n; }
    bool more() const { return pos < m_n; }
    const char *text() const { return m_s; }
    TokenCode *output() const { return m_out; }
    const TokenCode *palette() const { return m_pal; }
    // The byte at i, or 0 past the end (a NUL in the text reads as 0 too; loops test against size()).
    unsigned char at(std::size_t i) const { return i < m_n ? static_cast<unsigned char>(m_s[i]) : 0; }
    unsigned char ch() const { return at(pos); }
    unsigned char next(std::size_t ahead = 1) const { return at(pos + ahead); }
    void forward(std::size_t n = 1) { pos = pos + n < m_n ? pos + n : m_n; }

    TokenCode code(TokenClass c) const { return m_pal[std::size_t(c)]; }
    void paint(std::size_t from, std::size_t to, TokenClass c) const
    {
        if (to > m_n)
            to = m_n;
        if (from < to)
            std::memset(m_out + from, m_pal[std::size_t(c)], to - from);
    }
    // Paints from pos to `to` and moves there.
    void paintTo(std::size_t to, TokenClass c)
    {
        paint(pos, to, c);
        pos = to < m_n ? to : m_n;
    }
    void paintRest(TokenClass c) { paintTo(m_n, c); }
    TokenCode codeAt(std::size_t i) const { return m_out[i]; }

    // Paints the whole stretch Default, which a lexer does first so that what it skips is Default. A
    // caller that painted it already (the web driver, which hands a lexer the rest of a line many times
    // over) says so, keeping that linear.
    void fillDefault()
    {
        if (!m_prefilled)
            paint(0, m_n, TokenClass::Default);
    }
    void setPrefilled() { m_prefilled = true; }

    // State-machine style, as in a classic style context: bytes from the last state change up to pos
    // take the state's class when the state changes or the scan completes.
    void setState(TokenClass c)
    {
        paint(m_runStart, pos, m_state);
        m_runStart = pos;
        m_state = c;
    }
    TokenClass state() const { return m_state; }
    void complete() { paint(m_runStart, m_n, m_state); m_runStart = m_n; }

    std::size_t skipWhile(const ByteSet &set, std::size_t i) const
    {
        while (i < m_n && set(static_cast<unsigned char>(m_s[i])))
            ++i;
        return i;
    }
    std::size_t skipUntil(const ByteSet &set, std::size_t i) const
    {
        while (i < m_n && !set(static_cast<unsigned char>(m_s[i])))
            ++i;
        return i;
    }
    std::size_t skipWord(std::size_t i) const { return skipWhile(chars::kWord, i); }
    std::size_t skipSpace(std::size_t i) const { return skipWhile(chars::kSpace, i); }
    // Position of the byte c at or after i, or size().
    std::size_t find(char c, std::size_t i) const
    {
        if (i >= m_n)
            return m_n;
        const void *p = std::memchr(m_s + i, c, m_n - i);
        return p ? std::size_t(static_cast<const char *>(p) - m_s) : m_n;
    }
    // Position of the byte c in [i, limit), or limit when it is not there (limit is capped at size()). A
    // lexer searching inside a token it has already measured passes the token's end, so that a line of
    // many tokens is not searched to its end once per token.
    std::size_t find(char c, std::size_t i, std::size_t limit) const
    {
        if (limit > m_n)
            limit = m_n;
        if (i >= limit)
            return limit;
        const void *p = std::memchr(m_s + i, c, limit - i);
        return p ? std::size_t(static_cast<const char *>(p) - m_s) : limit;
    }
    // Position of the first byte a or b at or after i, or size().
    std::size_t findEither(char a, char b, std::size_t i) const
    {
        while (i < m_n && m_s[i] != a && m_s[i] != b)
            ++i;
        return i;
    }
    // Position of the text lit at or after i, or size() (an empty lit is found at i).
    std::size_t find(std::string_view lit, std::size_t i) const
    {
        if (lit.empty())
            return i < m_n ? i : m_n;
        while (true) {
            i = find(lit.front(), i);
            if (i >= m_n || startsWith(i, lit))
                return i;
            ++i;
        }
    }
    bool startsWith(std::size_t i, std::string_view lit) const
    {
        // An empty stretch may come without text, so memcmp is never handed a null pointer.
        return i <= m_n && m_n - i >= lit.size() && (lit.empty() || std::memcmp(m_s + i, lit.data(), lit.size()) == 0);
    }
    // lit must be lower case.
    bool startsWithNoCase(std::size_t i, std::string_view lit) const
    {
        if (i > m_n || m_n - i < lit.size())
            return false;
        for (std::size_t k = 0; k < lit.size(); ++k)
            if (chars::lower(m_s[i + k]) != lit[k])
                return false;
        return true;
    }
    // A whole word: lit followed by a non-word byte.
    bool wordAtNoCase(std::size_t i, std::string_view lit) const
    {
        return startsWithNoCase(i, lit) && !chars::isWord(at(i + lit.size()));
    }
    std::string_view slice(std::size_t from, std::size_t to) const { return std::string_view(m_s + from, to - from); }
    // The last byte before i that is not a blank, or 0.
    unsigned char lastNonSpaceBefore(std::size_t i) const
    {
        while (i > 0) {
            const unsigned char c = static_cast<unsigned char>(m_s[--i]);
            if (!chars::isSpace(c))
                return c;
        }
        return 0;
    }
    // The end of a quoted run whose opening quote is before i: the position after the closing quote,
    // honouring backslash escapes when escapes is set. *closed says whether the quote was found.
    std::size_t skipQuoted(std::size_t i, char quote, bool escapes, bool *closed) const
    {
        while (i < m_n) {
            const char c = m_s[i];
            if (c == quote) {
                *closed = true;
                return i + 1;
            }
            i += (escapes && c == '\\') ? 2 : 1;
        }
        *closed = false;
        return m_n;
    }

private:
    const char *m_s;
    std::size_t m_n;
    TokenCode *m_out;
    const TokenCode *m_pal;
    std::size_t m_runStart = 0;
    TokenClass m_state = TokenClass::Default;
    bool m_prefilled = false;
};

// Shapes of numeric literals; each returns the end of the literal starting at i (a digit, or "."
// followed by a digit).
std::size_t scanCNumber(const Scanner &sc, std::size_t i);       // 0x1F, 0b101, 1'000, 1.5e-3f, 10UL, 1_000
std::size_t scanPlainNumber(const Scanner &sc, std::size_t i);   // digits, one ".", an exponent

} // namespace qm::documents::colouring

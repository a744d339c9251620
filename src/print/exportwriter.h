// What the three exporters share: the buffered output and the writer each format implements. The
// driver (exporters.cpp) lexes the document line by line and hands every run of one style to the
// writer. Internal to print/.
#pragma once

#include "print/exporters.h"
#include "print/printcolours.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <memory>

namespace qm::print::detail {

// Output gathered in a fixed buffer and handed to the device in large pieces. Appending is a copy into
// the buffer, nothing more: the exporters append a few bytes at a time, tens of millions of times.
class Output {
public:
    explicit Output(QIODevice *device)
        : m_device(device)
        , m_buffer(new char[kChunk])
    {
    }
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void put(const char *s, std::size_t n)
    {
        if (n > kChunk - m_used) {
            flush();
            if (n > kChunk) {
                write(s, n);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, s, n);
        m_used += n;
    }
    Output &operator+=(char c)
    {
        if (m_used == kChunk)
            flush();
        m_buffer[m_used++] = c;
        return *this;
    }
    // Literals: the length is folded at compile time once this is inlined.
    Output &operator+=(const char *s)
    {
        put(s, std::strlen(s));
        return *this;
    }
    Output &operator+=(const QByteArray &b)
    {
        put(b.constData(), std::size_t(b.size()));
        return *this;
    }
    void number(unsigned long n)
    {
        char digits[24];
        int i = 0;
        do {
            digits[i++] = char('0' + n % 10);
            n /= 10;
        } while (n);
        while (i)
            *this += digits[--i];
    }
    void flush()
    {
        write(m_buffer.get(), m_used);
        m_used = 0;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    void write(const char *s, std::size_t n)
    {
        if (m_ok && n)
            m_ok = m_device->write(s, qint64(n)) == qint64(n);
    }
    QIODevice *m_device;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};

// Writes the bytes from p on that need no escaping (special(byte) false) in one piece and returns where
// they end: at end or at the first special byte.
template <typename Special>
const char *putPlainRun(Output &out, const char *p, const char *end, Special &&special)
{
    const char *plain = p;
    while (p < end && !special(static_cast<unsigned char>(*p)))
        ++p;
    if (p > plain)
        out.put(plain, std::size_t(p - plain));
    return p;
}

// The bytes RTF and TeX write in a form of their own: backslash, braces, control characters and every
// byte of a non-ASCII character.
inline bool isRtfTexSpecial(unsigned char c)
{
    return c >= 0x80 || c == '\\' || c == '{' || c == '}' || c < 0x20;
}

// The written form of every character U+0080 … U+07FF (two UTF-8 bytes: Latin-1, Cyrillic, Greek …),
// made once, so the commonest non-ASCII text is one look-up and one copy.
class TwoByteForms {
public:
    template <typename Write>
    explicit TwoByteForms(Write &&write) // write(char32_t, QByteArray *)
    {
        for (char32_t cp = 0x80; cp < 0x800; ++cp) {
            QByteArray form;
            write(cp, &form);
            Form &f = m_forms[cp - 0x80];
            f.length = std::uint8_t(std::min<qsizetype>(form.size(), sizeof f.text));
            std::memcpy(f.text, form.constData(), f.length);
        }
    }
    // p at a lead byte 0xC2 … 0xDF followed by a continuation byte.
    static bool at(const char *p, const char *end)
    {
        const auto b0 = static_cast<unsigned char>(p[0]);
        return b0 >= 0xC2 && b0 <= 0xDF && end - p >= 2 && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80;
    }
    void put(Output &out, const char *p) const
    {
        const char32_t cp = char32_t(static_cast<unsigned char>(p[0]) & 0x1F) << 6
                            | char32_t(static_cast<unsigned char>(p[1]) & 0x3F);
        const Form &f = m_forms[cp - 0x80];
        out.put(f.text, f.length);
    }

private:
    struct Form {
        char text[15];
        std::uint8_t length;
    };
    Form m_forms[0x800 - 0x80];
};

// The escaping of each format into an Output (the public forms in exporters.h append to a QByteArray).
void escapeHtml(Output &out, QByteArrayView utf8);
void escapeRtf(Output &out, QByteArrayView utf8);
void escapeTex(Output &out, QByteArrayView utf8, int *column);

// Runs fn with an Output that appends to a QByteArray.
template <typename Fn>
void appendThrough(QByteArray &target, Fn &&fn)
{
    QBuffer buffer(&target);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    Output out(&buffer);
    fn(out);
    out.flush();
}

class FormatWriter {
public:
    explicit FormatWriter(Output &out, const PrintPalette &palette, const ExportRequest &request)
        : m_out(out)
        , m_palette(palette)
        , m_request(request)
    {
    }
    virtual ~FormatWriter() = default;
    virtual void header() = 0;
    // A run of one style within a line (never holding a line end).
    virtual void run(int style, QByteArrayView utf8) = 0;
    // Between two lines (not after the last).
    virtual void lineBreak() = 0;
    virtual void footer() = 0;

protected:
    Output &m_out;
    const PrintPalette &m_palette;
    const ExportRequest &m_request;
};

// Decodes one character at p (advancing p); a broken sequence gives U+FFFD and advances one byte.
inline char32_t nextCodePoint(const char *&p, const char *end)
{
    const auto b0 = static_cast<unsigned char>(*p);
    if (b0 < 0x80) {
        ++p;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++p;
        return 0xFFFD;
    }
    if (end - p < len) {
        ++p;
        return 0xFFFD;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if ((b & 0xC0) != 0x80) {
            ++p;
            return 0xFFFD;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    static const char32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++p;
        return 0xFFFD;
    }
    p += len;
    return cp;
}

std::unique_ptr<FormatWriter> makeHtmlWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);
std::unique_ptr<FormatWriter> makeRtfWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);
std::unique_ptr<FormatWriter> makeTexWriter(Output &out, const PrintPalette &palette, const ExportRequest &request);

} // namespace qm::print::detail

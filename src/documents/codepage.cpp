#include "documents/codepage.h"

#include "documents/prefault.h"

#include <QStringEncoder>
#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace qm::documents {
namespace {

struct PageName {
    int number;
    const char *iconvName;
};

constexpr PageName kPages[] = {
    {874, "CP874"},         {1250, "CP1250"},       {1251, "CP1251"},     {1252, "CP1252"},
    {1253, "CP1253"},       {1254, "CP1254"},       {1255, "CP1255"},     {1256, "CP1256"},
    {1257, "CP1257"},       {1258, "CP1258"},       {437, "CP437"},       {850, "CP850"},
    {866, "CP866"},         {855, "CP855"},         {20866, "KOI8-R"},    {21866, "KOI8-U"},
    {10007, "MACCYRILLIC"}, {10000, "MACINTOSH"},   {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},
    {28595, "ISO-8859-5"},  {28605, "ISO-8859-15"}, {858, "CP858"},       {20127, "ASCII"},
    {10017, "MACUKRAINIAN"}, {10029, "MAC-CENTRALEUROPE"}, {10079, "MAC-IS"}, {28603, "ISO-8859-13"},
    {28606, "ISO-8859-16"},
};

constexpr quint64 kHighBits = 0x8080808080808080ULL;

// One single-byte page in both directions. Every byte has exactly one character and every character
// of the page exactly one byte.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    // The UTF-8 form of each byte's character (at most three bytes: every character is in the BMP).
    std::array<std::array<char, 3>, 256> utf8{};
    std::array<unsigned char, 256> utf8Length{};
    // Bytes 0x00–0x7F are ASCII, which lets runs of ASCII be copied eight bytes at a time.
    bool asciiIdentity = true;
    // Character -> byte: the high byte of the character picks a block of 256 entries, -1 = none.
    // Block 0 is all -1 and serves every high byte the page does not use.
    std::array<quint16, 256> blockOf{};
    std::vector<std::array<qint16, 256>> blocks;

    int byteFor(char32_t u) const
    {
        if (u > 0xFFFF)
            return -1;
        return blocks[blockOf[u >> 8]][u & 0xFF];
    }

    void map(char16_t u, unsigned char b)
    {
        quint16 &block = blockOf[u >> 8];
        if (block == 0) {
            block = quint16(blocks.size());
            blocks.emplace_back().fill(-1);
        }
        blocks[block][u & 0xFF] = b;
        toUnicode[b] = u;
    }
};

// The page's own character for byte b, or 0xFFFF when the page leaves the byte undefined. *leadByte
// turns true when the byte only starts a longer sequence: the page is not a single-byte page.
char16_t iconvCharacter(iconv_t cd, unsigned char b, bool *leadByte)
{
    char in = char(b);
    char out[16] = {};
    char *pin = &in;
    char *pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &pin, &inLeft, &pout, &outLeft) == size_t(-1)) {
        if (errno == EINVAL)
            *leadByte = true;
        return 0xFFFF;
    }
    // Pages with combining marks (1255, 1258) hold a base letter back until they see the next byte.
    iconv(cd, nullptr, nullptr, &pout, &outLeft);
    if (sizeof out - outLeft != 2)
        return 0xFFFF;
    return char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
}

std::unique_ptr<Table> buildTable(const char *name)
{
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == iconv_t(-1))
        return nullptr;
    auto t = std::make_unique<Table>();
    t->blocks.emplace_back().fill(-1);
    std::vector<int> undefined;
    bool multiByte = false;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = iconvCharacter(cd, static_cast<unsigned char>(b), &multiByte);
        // A character the page already gave to an earlier byte would not find its way back here.
        if (u == 0xFFFF || (u >= 0xD800 && u <= 0xDFFF) || t->byteFor(u) >= 0)
            undefined.push_back(b);
        else
            t->map(u, static_cast<unsigned char>(b));
    }
    iconv_close(cd);
    // A byte that starts a sequence (Shift-JIS, GBK …), or a page whose bytes iconv reads as wider units
    // (UTF-16), cannot be held in a byte table.
    if (multiByte || undefined.size() == 256)
        return nullptr;
    for (int b : undefined) {
        char16_t u = char16_t(0xF700 + b);
        if (b >= 0x80 && b <= 0x9F && t->byteFor(char32_t(b)) < 0)
            u = char16_t(b);
        t->map(u, static_cast<unsigned char>(b));
    }
    for (int b = 0; b < 256; ++b) {
        const char16_t u = t->toUnicode[b];
        auto &out = t->utf8[b];
        if (u < 0x80) {
            out[0] = char(u);
            t->utf8Length[b] = 1;
        } else if (u < 0x800) {
            out[0] = char(0xC0 | u >> 6);
            out[1] = char(0x80 | (u & 0x3F));
            t->utf8Length[b] = 2;
        } else {
            out[0] = char(0xE0 | u >> 12);
            out[1] = char(0x80 | (u >> 6 & 0x3F));
            out[2] = char(0x80 | (u & 0x3F));
            t->utf8Length[b] = 3;
        }
        if (b < 0x80 && u != b)
            t->asciiIdentity = false;
    }
    return t;
}

const Table *tableFor(int codePage)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Table>> tables;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = tables.find(codePage);
    if (it != tables.end())
        return it->second.get();
    const char *name = codePageName(codePage);
    auto t = *name ? buildTable(name) : nullptr;
    return tables.emplace(codePage, std::move(t)).first->second.get();
}

// The table of a single-byte page; ISO-8859-1 stands in for a page without one.
const Table &tableOrLatin1(int codePage)
{
    if (const Table *t = tableFor(codePage))
        return *t;
    return *tableFor(28591);
}

bool asciiWord(const unsigned char *s, quint64 *w)
{
    memcpy(w, s, 8);
    return (*w & kHighBits) == 0;
}

// Length of the UTF-8 sequence at s[i] (its character in *cp), or 0 when the bytes there are not
// UTF-8: a stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF or a
// sequence cut short by the end.
int utf8SequenceAt(const unsigned char *s, qsizetype n, qsizetype i, char32_t *cp)
{
    const unsigned char c = s[i];
    if (c < 0x80) {
        *cp = c;
        return 1;
    }
    int len;
    char32_t v;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > n)
        return 0;
    for (int k = 1; k < len; ++k) {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        v = v << 6 | (s[i + k] & 0x3F);
    }
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    *cp = v;
    return len;
}

// The size of the UTF-8 form of page bytes.
qsizetype utf8Length(const Table &t, const unsigned char *s, qsizetype n)
{
    qsizetype length = 0;
    quint64 w;
    qsizetype i = 0;
    // Eight bytes at a time: a word of ASCII at once, any other word byte by byte (in Cyrillic text
    // most words hold a letter, so testing each byte's word again would only cost).
    if (t.asciiIdentity) {
        for (; i + 8 <= n; i += 8) {
            if (asciiWord(s + i, &w)) {
                length += 8;
                continue;
            }
            for (int k = 0; k < 8; ++k)
                length += t.utf8Length[s[i + k]];
        }
    }
    for (; i < n; ++i)
        length += t.utf8Length[s[i]];
    return length;
}

// UTF-8 with each broken sequence replaced by "?", as every conversion from UTF-8 does.
QByteArray validUtf8(const QByteArray &utf8)
{
    if (isValidUtf8(utf8))
        return utf8;
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    QByteArray out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        char32_t cp;
        const int len = utf8SequenceAt(s, n, i, &cp);
        if (len)
            out.append(utf8.constData() + i, len);
        else
            out.append('?');
        i += len ? len : 1;
    }
    return out;
}

} // namespace

const char *codePageName(int codePage)
{
    if (codePage == kUtf8CodePage)
        return "UTF-8";
    for (const auto &p : kPages)
        if (p.number == codePage)
            return p.iconvName;
    if (codePage <= 0)
        return "";
    // ISO 8859 parts by their Windows numbers; every other number as iconv's "CP" name. The names are
    // kept for the whole run: callers hold the pointer.
    static std::mutex mutex;
    static std::map<int, std::string> names;
    std::lock_guard<std::mutex> lock(mutex);
    std::string &name = names[codePage];
    if (name.empty()) {
        if (codePage >= 28591 && codePage <= 28599)
            name = "ISO-8859-" + std::to_string(codePage - 28590);
        else
            name = "CP" + std::to_string(codePage);
    }
    return name.c_str();
}

bool isSupportedCodePage(int codePage)
{
    return codePage == kUtf8CodePage || tableFor(codePage) != nullptr;
}

bool isValidUtf8(const QByteArray &bytes)
{
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    quint64 w;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            while (i + 8 <= n && asciiWord(s + i, &w))
                i += 8;
            continue;
        }
        // Two-byte sequences (Cyrillic, Greek, accented Latin) are most of a non-ASCII text.
        if (c >= 0xC2 && c <= 0xDF) {
            if (i + 1 >= n || (s[i + 1] & 0xC0) != 0x80)
                return false;
            i += 2;
            continue;
        }
        char32_t cp;
        const int len = utf8SequenceAt(s, n, i, &cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

QString decode(const QByteArray &bytes, int codePage)
{
    if (codePage == kUtf8CodePage)
        return QString::fromUtf8(bytes);
    const Table &t = tableOrLatin1(codePage);
    QString out(bytes.size(), Qt::Uninitialized);
    auto *d = reinterpret_cast<char16_t *>(out.data());
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        d[i] = t.toUnicode[s[i]];
    return out;
}

QByteArray encode(const QString &text, int codePage, bool *lossless)
{
    if (lossless)
        *lossless = true;
    if (codePage == kUtf8CodePage) {
        QStringEncoder enc(QStringEncoder::Utf8);
        QByteArray out = enc.encode(text);
        if (lossless && enc.hasError())
            *lossless = false;
        return out;
    }
    const Table &t = tableOrLatin1(codePage);
    QByteArray out(text.size(), Qt::Uninitialized);
    char *d = out.data();
    const auto *s = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = s[i];
        const int b = t.byteFor(u);
        if (b >= 0) {
            *d++ = char(b);
            continue;
        }
        // A surrogate pair is one character outside the BMP, which no single-byte page holds.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1]))
            ++i;
        *d++ = '?';
        if (lossless)
            *lossless = false;
    }
    out.truncate(d - out.constData());
    return out;
}

QByteArray toUtf8(const QByteArray &bytes, int codePage)
{
    if (codePage == kUtf8CodePage)
        return bytes;
    const Table &t = tableOrLatin1(codePage);
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    const qsizetype length = utf8Length(t, s, n);

    // Two spare bytes let every character be stored as three bytes before stepping by its length.
    QByteArray out(length + 2, Qt::Uninitialized);
    char *d = out.data();
    prefaultForWriting(d, length);
    quint64 w;
    qsizetype i = 0;
    if (t.asciiIdentity) {
        for (; i + 8 <= n; i += 8) {
            if (asciiWord(s + i, &w)) {
                memcpy(d, &w, 8);
                d += 8;
                continue;
            }
            for (int k = 0; k < 8; ++k) {
                const unsigned char b = s[i + k];
                memcpy(d, t.utf8[b].data(), 3);
                d += t.utf8Length[b];
            }
        }
    }
    for (; i < n; ++i) {
        const unsigned char b = s[i];
        memcpy(d, t.utf8[b].data(), 3);
        d += t.utf8Length[b];
    }
    out.truncate(length);
    return out;
}

QByteArray toUtf8(QByteArray &&bytes, int codePage)
{
    if (codePage == kUtf8CodePage)
        return std::move(bytes);
    if (!bytes.isDetached())
        return toUtf8(std::as_const(bytes), codePage);
    const Table &t = tableOrLatin1(codePage);
    const qsizetype n = bytes.size();
    const qsizetype length = utf8Length(t, reinterpret_cast<const unsigned char *>(bytes.constData()), n);
    if (length == n && t.asciiIdentity)
        return std::move(bytes);
    // Growing keeps the pages already read (the allocator remaps a large block instead of copying).
    bytes.resize(length);
    char *d = bytes.data();
    prefaultForWriting(d + n, length - n);
    const auto *s = reinterpret_cast<const unsigned char *>(d);
    // Back to front: the UTF-8 of bytes [0, i) never ends before i, so nothing unread is overwritten.
    qsizetype i = n;
    qsizetype o = length;
    quint64 w;
    while (i > 0) {
        if (t.asciiIdentity && i >= 8 && asciiWord(s + i - 8, &w)) {
            i -= 8;
            o -= 8;
            memcpy(d + o, &w, 8);
            continue;
        }
        const unsigned char b = s[--i];
        const int len = t.utf8Length[b];
        o -= len;
        memcpy(d + o, t.utf8[b].data(), size_t(len));
    }
    return std::move(bytes);
}

qsizetype utf8Size(const QByteArray &bytes, int codePage)
{
    if (codePage == kUtf8CodePage)
        return bytes.size();
    return utf8Length(tableOrLatin1(codePage), reinterpret_cast<const unsigned char *>(bytes.constData()),
                      bytes.size());
}

QByteArray fromUtf8(const QByteArray &utf8, int codePage, bool *lossless)
{
    if (codePage == kUtf8CodePage) {
        if (lossless)
            *lossless = isValidUtf8(utf8);
        return utf8;
    }
    if (lossless)
        *lossless = true;
    const Table &t = tableOrLatin1(codePage);
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    // No character takes fewer UTF-8 bytes than page bytes, so the input size is enough.
    QByteArray out(n, Qt::Uninitialized);
    char *d = out.data();
    quint64 w;
    for (qsizetype i = 0; i < n;) {
        if (t.asciiIdentity && i + 8 <= n && asciiWord(s + i, &w)) {
            memcpy(d, &w, 8);
            d += 8;
            i += 8;
            continue;
        }
        char32_t cp;
        const int len = utf8SequenceAt(s, n, i, &cp);
        const int b = len ? t.byteFor(cp) : -1;
        if (b >= 0) {
            *d++ = char(b);
        } else {
            *d++ = '?';
            if (lossless)
                *lossless = false;
        }
        i += len ? len : 1;
    }
    out.truncate(d - out.constData());
    return out;
}

qsizetype firstUnmappable(const QByteArray &utf8, int codePage)
{
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    const Table *t = codePage == kUtf8CodePage ? nullptr : &tableOrLatin1(codePage);
    for (qsizetype i = 0; i < n;) {
        char32_t cp;
        const int len = utf8SequenceAt(s, n, i, &cp);
        if (len == 0 || (t && t->byteFor(cp) < 0))
            return i;
        i += len;
    }
    return -1;
}

QByteArray rereadSingleByte(const QByteArray &utf8, int current, int source)
{
    const Table &from = tableOrLatin1(current);
    const Table &to = tableOrLatin1(source);
    // What each one- and two-byte character (U+0000 to U+07FF, all of Cyrillic) becomes, looked up at
    // once; longer characters go through the tables.
    struct Out {
        std::array<char, 3> bytes;
        unsigned char length;
    };
    std::vector<Out> shortChars(0x800);
    for (char32_t u = 0; u < 0x800; ++u) {
        Out &o = shortChars[u];
        const int b = from.byteFor(u);
        if (b >= 0) {
            o.bytes = to.utf8[std::size_t(b)];
            o.length = to.utf8Length[std::size_t(b)];
        } else if (u < 0x80) {
            o = {{char(u), 0, 0}, 1};
        } else {
            o = {{char(0xC0 | u >> 6), char(0x80 | (u & 0x3F)), 0}, 2};
        }
    }
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.constData());
    const qsizetype n = utf8.size();
    // Between pages that keep ASCII, a character of one to three bytes becomes one of as many, or of
    // three at most for two; otherwise a single byte may become three.
    const bool ascii = from.asciiIdentity && to.asciiIdentity;
    QByteArray out(ascii ? n + n / 2 + 3 : 3 * n + 3, Qt::Uninitialized);
    char *d = out.data();
    quint64 w;
    qsizetype i = 0;
    while (i < n) {
        if (ascii && i + 8 <= n && asciiWord(s + i, &w)) {
            memcpy(d, &w, 8);
            d += 8;
            i += 8;
            continue;
        }
        // A stretch of characters up to the next word boundary, one by one.
        const qsizetype stop = std::min(n, i + 8);
        while (i < stop) {
            const unsigned char c = s[i];
            if (c < 0x80 || (c >= 0xC2 && c <= 0xDF && i + 1 < n && (s[i + 1] & 0xC0) == 0x80)) {
                const char32_t u = c < 0x80 ? c : char32_t(c & 0x1F) << 6 | (s[i + 1] & 0x3F);
                const Out &o = shortChars[u];
                memcpy(d, o.bytes.data(), 3);
                d += o.length;
                i += c < 0x80 ? 1 : 2;
                continue;
            }
            char32_t cp;
            const int len = utf8SequenceAt(s, n, i, &cp);
            const int b = len ? from.byteFor(cp) : -1;
            if (b >= 0) {
                memcpy(d, to.utf8[std::size_t(b)].data(), 3);
                d += to.utf8Length[std::size_t(b)];
            } else {
                const int keep = len ? len : 1;
                memcpy(d, s + i, size_t(keep));
                d += keep;
            }
            i += len ? len : 1;
        }
    }
    out.truncate(d - out.constData());
    return out;
}

QByteArray ConvertCodePage(const QByteArray &text, int sourceCodePage, int targetCodePage)
{
    if (sourceCodePage == targetCodePage && sourceCodePage != kUtf8CodePage)
        return text;
    if (targetCodePage == kUtf8CodePage) {
        if (sourceCodePage == kUtf8CodePage)
            return validUtf8(text);
        return toUtf8(text, sourceCodePage);
    }
    if (sourceCodePage == kUtf8CodePage)
        return fromUtf8(text, targetCodePage);
    // Two single-byte pages: one table from source bytes to target bytes.
    const Table &from = tableOrLatin1(sourceCodePage);
    const Table &to = tableOrLatin1(targetCodePage);
    std::array<char, 256> map;
    for (int b = 0; b < 256; ++b) {
        const int t = to.byteFor(from.toUnicode[b]);
        map[b] = t >= 0 ? char(t) : '?';
    }
    QByteArray out(text.size(), Qt::Uninitialized);
    const auto *s = reinterpret_cast<const unsigned char *>(text.constData());
    char *d = out.data();
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        d[i] = map[s[i]];
    return out;
}

} // namespace qm::documents

#include "documents/codepage.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>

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
    {28595, "ISO-8859-5"},  {28605, "ISO-8859-15"},
};

// One single-byte page: byte -> UTF-16 unit (0xFFFD where the byte is undefined), and back.
struct Table {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, unsigned char> fromUnicode;
};

std::unique_ptr<Table> buildTable(const char *name)
{
    iconv_t cd = iconv_open("UTF-16LE", name);
    if (cd == iconv_t(-1))
        return nullptr;
    auto t = std::make_unique<Table>();
    for (int b = 0; b < 256; ++b) {
        char in = char(b);
        char out[8] = {};
        char *pin = &in;
        char *pout = out;
        size_t inLeft = 1, outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        const size_t r = iconv(cd, &pin, &inLeft, &pout, &outLeft);
        char16_t u = 0xFFFD;
        if (r != size_t(-1) && sizeof out - outLeft == 2)
            u = char16_t(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
        t->toUnicode[b] = u;
        if (u != 0xFFFD && !t->fromUnicode.contains(u))
            t->fromUnicode.insert(u, static_cast<unsigned char>(b));
    }
    iconv_close(cd);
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

} // namespace

const char *codePageName(int codePage)
{
    if (codePage == kUtf8CodePage)
        return "UTF-8";
    for (const auto &p : kPages)
        if (p.number == codePage)
            return p.iconvName;
    return "";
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
    while (i < n) {
        // Fast path over ASCII, eight bytes at a time.
        while (i + 8 <= n) {
            quint64 w;
            memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned int cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

QString decode(const QByteArray &bytes, int codePage)
{
    if (codePage == kUtf8CodePage)
        return QString::fromUtf8(bytes);
    const Table *t = tableFor(codePage);
    if (!t)
        return QString::fromLatin1(bytes);
    QString out(bytes.size(), Qt::Uninitialized);
    auto *d = reinterpret_cast<char16_t *>(out.data());
    const auto *s = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i)
        d[i] = t->toUnicode[s[i]];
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
    const Table *t = tableFor(codePage);
    if (!t)
        return text.toLatin1();
    QByteArray out(text.size(), Qt::Uninitialized);
    const auto *s = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80 && t->toUnicode[u] == u) {
            out[i] = char(u);
            continue;
        }
        auto it = t->fromUnicode.constFind(u);
        if (it == t->fromUnicode.constEnd()) {
            out[i] = '?';
            if (lossless)
                *lossless = false;
        } else {
            out[i] = char(*it);
        }
    }
    return out;
}

} // namespace qm::documents

#include "search/textoffsets.h"

#include "documents/prefault.h"

#include <algorithm>
#include <cstring>

namespace qm::search {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The bytes and UTF-16 units of the character starting at p (at most `left` bytes are there). A lead
// byte takes only the continuation bytes that follow it; a byte that cannot start a character stands
// alone.
void characterAt(const unsigned char *p, qsizetype left, qsizetype *bytes, qsizetype *units)
{
    const unsigned char c = *p;
    int want = 1;
    if (c >= 0xC0 && c < 0xE0)
        want = 2;
    else if (c >= 0xE0 && c < 0xF0)
        want = 3;
    else if (c >= 0xF0 && c < 0xF8)
        want = 4;
    qsizetype n = 1;
    while (n < want && n < left && isContinuation(p[n]))
        ++n;
    *bytes = n;
    *units = (want == 4 && n == 4) ? 2 : 1;
}

// Eight ASCII bytes at p.
bool asciiWord(const unsigned char *p)
{
    quint64 w;
    std::memcpy(&w, p, sizeof w);
    return (w & 0x8080808080808080ULL) == 0;
}

} // namespace

QString utf16FromUtf8(QByteArrayView utf8)
{
    QString out;
    utf16FromUtf8(utf8, out);
    return out;
}

void utf16FromUtf8(QByteArrayView utf8, QString &out)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype n = utf8.size();
    // Never more units than bytes. Fresh pages are mapped in one call, not one fault at a time.
    const bool fresh = out.capacity() < n || out.isDetached() == false;
    out.resize(n);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    if (fresh)
        documents::prefaultForWriting(reinterpret_cast<char *>(o), n * qsizetype(sizeof(char16_t)));
    char16_t *const begin = o;
    qsizetype i = 0;
    while (i < n) {
        if (n - i >= 8 && asciiWord(p + i)) {
            for (int k = 0; k < 8; ++k)
                o[k] = p[i + k];
            o += 8;
            i += 8;
            continue;
        }
        const unsigned char c = p[i];
        if (c < 0x80) {
            *o++ = c;
            ++i;
            continue;
        }
        // Two-byte characters (Cyrillic, Greek …) come in runs: decoded here without further checks.
        if (c >= 0xC2 && c < 0xE0 && i + 1 < n && isContinuation(p[i + 1])) {
            *o++ = char16_t((char16_t(c & 0x1F) << 6) | (p[i + 1] & 0x3F));
            i += 2;
            continue;
        }
        qsizetype bytes = 0, units = 0;
        characterAt(p + i, n - i, &bytes, &units);
        // Only a whole sequence is decoded; one cut short stands for one replacement character.
        const qsizetype whole = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC0 && c < 0xE0 ? 2 : 1;
        char32_t cp = 0xFFFD;
        if (bytes != whole) {
            // left as the replacement character
        } else if (bytes == 2) {
            const char32_t v = (char32_t(c & 0x1F) << 6) | (p[i + 1] & 0x3F);
            if (v >= 0x80)
                cp = v;
        } else if (bytes == 3) {
            const char32_t v = (char32_t(c & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF))
                cp = v;
        } else if (bytes == 4) {
            const char32_t v = (char32_t(c & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12)
                               | (char32_t(p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
            if (v >= 0x10000 && v <= 0x10FFFF) {
                *o++ = QChar::highSurrogate(v);
                *o++ = QChar::lowSurrogate(v);
            } else {
                *o++ = 0xFFFD;
                *o++ = 0xFFFD;
            }
            i += bytes;
            continue;
        }
        *o++ = char16_t(cp);
        i += bytes;
    }
    out.truncate(o - begin);
}

qsizetype Utf16Walker::byteOffset(qsizetype index)
{
    const auto *p = reinterpret_cast<const unsigned char *>(m_text.data());
    const qsizetype size = m_text.size();
    if (index < m_index) // callers go forward; a step back starts over
        m_byte = m_index = 0;
    while (m_byte < size && m_index < index) {
        if (index - m_index >= 8 && size - m_byte >= 8 && asciiWord(p + m_byte)) {
            m_byte += 8;
            m_index += 8;
            continue;
        }
        qsizetype bytes = 0, units = 0;
        characterAt(p + m_byte, size - m_byte, &bytes, &units);
        if (m_index + units > index)
            break; // the index falls inside a surrogate pair: the character's start
        m_byte += bytes;
        m_index += units;
    }
    return m_byte;
}

qsizetype Utf16Walker::index(qsizetype byteOffset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(m_text.data());
    byteOffset = std::clamp<qsizetype>(byteOffset, 0, m_text.size());
    if (byteOffset < m_byte)
        m_byte = m_index = 0;
    while (m_byte < byteOffset) {
        if (byteOffset - m_byte >= 8 && asciiWord(p + m_byte)) {
            m_byte += 8;
            m_index += 8;
            continue;
        }
        qsizetype bytes = 0, units = 0;
        characterAt(p + m_byte, m_text.size() - m_byte, &bytes, &units);
        if (m_byte + bytes > byteOffset) {
            // An offset inside a character: it is counted as the character's start.
            return m_index;
        }
        m_byte += bytes;
        m_index += units;
    }
    return m_index;
}

qsizetype utf16Index(QByteArrayView utf8, qsizetype byteOffset)
{
    return Utf16Walker(utf8).index(byteOffset);
}

qsizetype utf8Offset(QByteArrayView utf8, qsizetype index)
{
    return Utf16Walker(utf8).byteOffset(index);
}

qsizetype utf8Length(QStringView text, qsizetype index)
{
    index = std::clamp<qsizetype>(index, 0, text.size());
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < index; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            if (i + 1 == index)
                break; // the index falls inside the pair: the character's start
            bytes += 4;
            ++i;
        } else {
            bytes += 3; // a lone surrogate is written as the replacement character
        }
    }
    return bytes;
}

} // namespace qm::search

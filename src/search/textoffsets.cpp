#include "search/textoffsets.h"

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

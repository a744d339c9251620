// Between byte offsets in UTF-8 text (what the editor holds) and UTF-16 indexes (what search works
// on), by counting, without converting the text. A character of four UTF-8 bytes is two UTF-16 code
// units; a byte that cannot start a character counts as one unit of its own. Core only.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qm::search {

// The text as UTF-16, each character counted as the functions below count it (so positions found in
// the result convert back exactly): a byte that starts no character, and a sequence that is cut
// short or encodes no character, become U+FFFD, a four-byte one two of them.
QString utf16FromUtf8(QByteArrayView utf8);
// The same into out, whose storage is used again when it is large enough (memory already in use
// costs less than fresh memory for a text of many megabytes).
void utf16FromUtf8(QByteArrayView utf8, QString &out);

// The UTF-16 length of the text up to byteOffset (clamped to the text).
qsizetype utf16Index(QByteArrayView utf8, qsizetype byteOffset);
// The byte offset where UTF-16 index `index` falls (clamped to the text). An index between the two
// units of a surrogate pair gives the start of that character.
qsizetype utf8Offset(QByteArrayView utf8, qsizetype index);
// The UTF-8 length of the first `index` code units of text (clamped).
qsizetype utf8Length(QStringView text, qsizetype index);

// Walks forward through UTF-8 text converting ascending UTF-16 indexes to byte offsets (or back), so
// that converting many positions costs one pass over the text.
class Utf16Walker {
public:
    explicit Utf16Walker(QByteArrayView utf8) : m_text(utf8) {}
    // The byte offset of index; indexes must not decrease between calls.
    qsizetype byteOffset(qsizetype index);
    // The UTF-16 index of byteOffset; offsets must not decrease between calls.
    qsizetype index(qsizetype byteOffset);

private:
    QByteArrayView m_text;
    qsizetype m_byte = 0;  // a character boundary
    qsizetype m_index = 0; // the UTF-16 index at m_byte
};

} // namespace qm::search

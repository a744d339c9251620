// Conversion between text and the 8-bit code pages the program meets (Windows-1251 and the other
// Cyrillic pages, Windows-1252 …), named by their Windows code-page numbers as the data files store
// them; 65001 is UTF-8. Single-byte pages go through 256-entry tables built once from iconv, so large
// documents convert at memory speed. Every single-byte page iconv knows by a Windows number can be
// used; multi-byte pages (932, 936 …) are not supported.
//
// Every byte of a single-byte page decodes to a character that encodes back to the same byte, so a
// file read in a page and saved unchanged is byte-identical. A byte the page leaves undefined (0x98 in
// Windows-1251) decodes to the C1 control U+0080 + (byte − 0x80) when the byte is in 0x80–0x9F and the
// page does not use that control itself, otherwise to the private-use character U+F700 + byte.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm::documents {

inline constexpr int kUtf8CodePage = 65001;

// True when the code page is known (UTF-8 or a single-byte page iconv can build a table for).
bool isSupportedCodePage(int codePage);
// The iconv name of a code page number ("CP1251", "KOI8-R", "CP1125" for a number the program has no
// name of its own for), or an empty string for a number that names no code page (0, negative).
const char *codePageName(int codePage);

bool isValidUtf8(const QByteArray &bytes);

// An unknown code page is read and written as ISO-8859-1.
QString decode(const QByteArray &bytes, int codePage);
// Encodes text; *lossless (when given) turns false when a character has no byte in the code page
// (each such character, a surrogate pair included, is written as one "?").
QByteArray encode(const QString &text, int codePage, bool *lossless = nullptr);

// Straight between code-page bytes and UTF-8 bytes, without a QString in between: the editor holds
// UTF-8. toUtf8 of UTF-8 returns the bytes as they are.
QByteArray toUtf8(const QByteArray &bytes, int codePage);
// The same, converting in place when the bytes are not shared: the buffer grows to the UTF-8 size and
// is filled from the back, so a large file needs no second buffer of its size.
QByteArray toUtf8(QByteArray &&bytes, int codePage);
// The size of what toUtf8 makes of the bytes, without converting them.
qsizetype utf8Size(const QByteArray &bytes, int codePage);
// *lossless turns false when a character has no byte in the page or the input holds a byte sequence
// that is not UTF-8; each such character or broken sequence is written as one "?". For UTF-8 the
// bytes are returned as they are and *lossless says whether they are valid UTF-8.
QByteArray fromUtf8(const QByteArray &utf8, int codePage, bool *lossless = nullptr);
// Byte offset in utf8 of the first character that fromUtf8 cannot write exactly, or -1.
qsizetype firstUnmappable(const QByteArray &utf8, int codePage);

// UTF-8 text read from bytes in the single-byte page `current`, as the same bytes read in the
// single-byte page `source`. A character `current` cannot hold, and a byte sequence that is not UTF-8,
// is copied as it is.
QByteArray rereadSingleByte(const QByteArray &utf8, int current, int source);

// Bytes of one code page as bytes of another, through Unicode: decoded as decode() does, encoded with
// "?" for each character the target cannot hold (and, from UTF-8, for each broken sequence). Both pages
// should be supported; an unknown one is read and written as ISO-8859-1, as decode() does.
QByteArray ConvertCodePage(const QByteArray &text, int sourceCodePage, int targetCodePage);

} // namespace qm::documents

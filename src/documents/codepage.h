// Conversion between text and the 8-bit code pages the program meets (Windows-1251 and the other
// Cyrillic pages, Windows-1252 …), named by their Windows code-page numbers as the data files store
// them; 65001 is UTF-8. Single-byte pages go through 256-entry tables built once from iconv, so large
// documents convert at memory speed.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm::documents {

inline constexpr int kUtf8CodePage = 65001;

// True when the code page is known (UTF-8 or a single-byte page iconv can build a table for).
bool isSupportedCodePage(int codePage);
// The iconv name of a code page number ("CP1251", "KOI8-R"), or an empty string.
const char *codePageName(int codePage);

bool isValidUtf8(const QByteArray &bytes);

QString decode(const QByteArray &bytes, int codePage);
// Encodes text; *lossless (when given) turns false when a character has no byte in the code page
// (such characters are written as "?").
QByteArray encode(const QString &text, int codePage, bool *lossless = nullptr);

} // namespace qm::documents

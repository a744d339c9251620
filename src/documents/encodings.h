// The encodings offered for conversion ("Encodings.txt" of the language folder), the scoring that
// guesses which Cyrillic code page 8-bit text was written in, and re-reading a document's text in
// another code page. Core only: no widgets, no editor; questions are asked through a callback.
#pragma once

#include "documents/codepage.h"
#include "documents/documentfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <functional>

namespace qm::documents {

// ---- "Encodings.txt" -------------------------------------------------------------------------------

struct EncodingEntry {
    int codePage = 0;
    QString name; // shown to the user
};

// The lines of "Encodings.txt" in file order. The first names the working encoding (the target of
// every conversion), the others the source encodings offered in the "Кодировка" menu.
struct EncodingList {
    QList<EncodingEntry> entries;

    // The first line; UTF-8 while the list is empty (the documents' own encoding).
    EncodingEntry target() const;
    // The name the list gives a code page (its first line with that number), else the iconv name.
    QString nameOf(int codePage) const;
};

// An item of the "Кодировка" menu: caption name(i) + " -> " + name(0), converting from codePage.
struct EncodingMenuItem {
    QString caption;
    int codePage = 0;
};
// One item per line after the first, in file order.
QList<EncodingMenuItem> encodingMenuItems(const EncodingList &list);

struct EncodingListRead {
    enum class Error {
        None,
        Unreadable, // the file is missing or cannot be read; detail holds the system's words
        BadNumber,  // a line does not start with a decimal number; line and detail say which
    };
    Error error = Error::None;
    EncodingList list; // empty unless error is None
    int line = 0;      // BadNumber: the line, from 1
    QString detail;    // BadNumber: the number part as written
    bool ok() const { return error == Error::None; }
};

// Lines "codepage=name": the number is decimal (blanks around it are allowed), the name is the rest of
// the line. Blank lines are skipped. The whole list is refused at the first line whose number part is
// not a positive integer.
EncodingListRead parseEncodingList(const QString &text);
// The file as a data file: UTF-8, or fallbackCodePage when it is not UTF-8.
EncodingListRead readEncodingList(const QString &path, int fallbackCodePage);

// ---- Cyrillic detection ---------------------------------------------------------------------------

struct CyrillicCandidate {
    const char *name; // shown in the question
    int codePage;
};
// The candidates in the order ties are decided: an earlier one wins a tie.
inline constexpr std::array<CyrillicCandidate, 5> kCyrillicCandidates = {{
    {"WIN-1251", 1251},
    {"OEM (DOS)", 866},
    {"KOI8-R", 20866},
    {"MAC", 10007},
    {"ISO 8859-5", 28595},
}};
using CyrillicScores = std::array<qint64, 5>;

// Each byte above 0x7F adds to the candidates whose letters it is likely to be (the score table is in
// the source). Scores of pieces add up: scoring a text in parts gives the sum of the parts.
CyrillicScores scoreCyrillic(QByteArrayView bytes);
// The index of the highest score; a later candidate wins only with a strictly higher score, so a text
// without bytes above 0x7F gives 0 (WIN-1251).
int cyrillicWinner(const CyrillicScores &scores);

enum class TextBytes {
    Ascii,    // no byte above 0x7F: nothing to convert
    Utf8,     // valid UTF-8 with characters beyond ASCII
    EightBit, // anything else: an 8-bit code page
};
TextBytes classifyTextBytes(QByteArrayView bytes);

// The code page to convert bytes from, for the working encoding targetCodePage:
// - ASCII text: targetCodePage (nothing to convert, nothing asked);
// - UTF-8 text: kUtf8CodePage (UTF-8 is never converted; the scores would read almost every Russian
//   UTF-8 text as ISO 8859-5), nothing asked;
// - 8-bit text: the scores' winner when it is the target itself; otherwise confirm(winner) is asked
//   and a yes gives the winner's code page, a no 0 (no conversion).
int DetectCyrillicCodePage(QByteArrayView bytes, int targetCodePage,
                           const std::function<bool(const CyrillicCandidate &winner)> &confirm);

// Language text 381 made ready: "%1" the winner's name, "%2" the target's name, "\n" a line break.
QString detectionQuestion(const QString &text, const QString &winnerName, const QString &targetName);

// ---- Re-reading -----------------------------------------------------------------------------------

enum class RereadError {
    None,
    UnknownCodePage, // a code page that is not supported; nothing converted
    NotUtf8,         // the bytes, read as UTF-8, are not UTF-8; nothing converted
};

// A document holds Unicode text read from bytes in its code page `current`. Re-reading it as `source`
// gives the text those same bytes stand for in `source`: each run of characters `current` holds
// becomes its bytes decoded in `source`; a character `current` cannot hold (typed or pasted after the
// text was read) stays as it is, so nothing is lost. Text and result are the editor's UTF-8.
RereadError rereadText(QByteArrayView utf8, int current, int source, QByteArray *out);

// The format of a document after its text was converted to targetCodePage: it is saved in that page;
// a byte-order mark is kept only by a UTF-8 document that stays UTF-8.
TextFormat convertedFormat(const TextFormat &format, int targetCodePage);

} // namespace qm::documents

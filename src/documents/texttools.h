// The line and text tools of the "Правка" and "Вставка" menus as pure functions over text: removing
// empty lines, trimming, numbering, sorting, case changes, keyboard-layout repair, comment syntax,
// duplicating a line, the line number as the gutter shows it and the document statistics. The editor
// side only reads the text and applies the returned edit as one undo step. Core only.
//
// Texts are the editor's UTF-8 and positions are byte positions in it. CR LF, LF and a lone CR each
// end a line; lines a tool writes end in the document's own line-end style.
#pragma once

#include "documents/colouring/lexing.h"
#include "documents/documentfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <random>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents {

// Replace the bytes [from, to) of the text by `text`.
struct TextEdit {
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray text;

    bool operator==(const TextEdit &o) const { return from == o.from && to == o.to && text == o.text; }
};

// The lines of a text without their line ends; a text ending in a line end ends in an empty line, an
// empty text is one empty line.
QStringList splitLines(QStringView text);
QByteArray joinLines(const QStringList &lines, LineEnd lineEnd);

// ---- Line commands: a range of whole lines ---------------------------------------------------------

// The byte range a line command works on: from the start of the line where the selection [selFrom,
// selTo) begins to the end of the line where it ends, without that line's line end. A selection that
// ends at the start of a line does not take that line. Without a selection (selFrom == selTo) it is the
// whole document. The empty place after a document's final line end is no line of its own, unless the
// selection lies in it alone.
struct ByteRange {
    qsizetype from = 0;
    qsizetype to = 0;
};
ByteRange lineRange(QByteArrayView doc, qsizetype selFrom, qsizetype selTo);

// The edit that puts newLines, joined by lineEnd, in place of the lines of range. When no line is left,
// the range's lines go with one line end, so no empty line stays behind.
TextEdit replaceLines(QByteArrayView doc, ByteRange range, const QStringList &newLines, LineEnd lineEnd);

using LineTransform = std::function<QStringList(const QStringList &)>;
// lineRange, the transform over its lines, replaceLines.
TextEdit lineCommand(QByteArrayView doc, qsizetype selFrom, qsizetype selTo, LineEnd lineEnd,
                     const LineTransform &transform);

// Keeps every line that is not empty; a line of blanks stays.
QStringList removeEmptyLines(const QStringList &lines);
// Removes leading and trailing blanks and control characters (every code up to 32) of each line.
QStringList trimLines(const QStringList &lines);
// Line k (from 1) becomes k + " " + line.
QStringList numberLines(const QStringList &lines);

// ---- Sorting ---------------------------------------------------------------------------------------

enum class SortOrder { Ascending, Descending, Random };

// Without regard to case, by the collation of the locale (stable).
QStringList sortAscending(QStringList lines, const QLocale &locale);
// Without regard to case by character code, only a–z and A–Z being folded together, in reverse order.
QStringList sortDescending(QStringList lines);
// A random order; every order is possible.
QStringList shuffleLines(QStringList lines, std::mt19937 &random);

// Sorting the selected text [selFrom, selTo), taken as selected (its first and last lines may be
// parts of lines), or the whole text without a selection. A final line end stays at the end and takes
// no part in the sort, so no line is added.
struct SortSettings {
    SortOrder order = SortOrder::Ascending;
    QLocale locale;                  // Ascending
    std::mt19937 *random = nullptr;  // Random
};
TextEdit sortEdit(QByteArrayView doc, qsizetype selFrom, qsizetype selTo, LineEnd lineEnd,
                  const SortSettings &settings);

// ---- Selection commands -----------------------------------------------------------------------------

QString upperCase(const QString &text, const QLocale &locale);
QString lowerCase(const QString &text, const QLocale &locale);
// A character that equals its own upper-case form becomes lower case, any other upper case.
QString invertCase(QStringView text);

// Text typed with the wrong keyboard layout: each character found in the source table (its first
// place there) becomes the character at the same place in the other table; others stay.
enum class LayoutRepair {
    CyrillicToLatin, // "Русская -> Английская"
    LatinToCyrillic, // "Английская -> Русская"
};
QString repairLayout(QStringView text, LayoutRepair direction);

// The comment marks of a file type ("pas", "ini" …); nullopt for a type without comments. "web" is
// commented by its own rule (webCommentEdits).
struct CommentSyntax {
    QString before;
    QString after;
};
std::optional<CommentSyntax> commentSyntax(QStringView type);

// The web rule, after "<!-- " + S + " -->" has replaced the selection: the text starts at s0 and the
// caret stands right after it at s1. When s1 lies in a script, style, PHP or URL region of doc, the
// edits (last first) that make the text "/* " + S + " */"; otherwise none.
inline constexpr char kWebCommentOpen[] = "<!-- ";
inline constexpr char kWebCommentClose[] = " -->";
QList<TextEdit> webCommentEdits(const colouring::LexedLines &doc, qsizetype s0, qsizetype s1);

// ---- Insertions -------------------------------------------------------------------------------------

// A copy of the caret's line, inserted above it; the caret keeps its position in the line number.
TextEdit duplicateLine(QByteArrayView doc, qsizetype caret, LineEnd lineEnd);
// The caret's line (from 0) as the gutter numbers it: from 0 when fromZero, and with leadingZeros
// zeros in front up to 4 digits.
QString lineNumberText(int line, bool fromZero, bool leadingZeros);
// A file's text to insert: its lines in the document's style, without a final line end.
QByteArray linesToInsert(QByteArray fileUtf8, LineEnd lineEnd);
// A text to save as lines: each line followed by a line end (an empty text is no line).
QByteArray linesToSave(QByteArray utf8, LineEnd lineEnd);

// ---- Statistics ------------------------------------------------------------------------------------

struct DocumentStatistics {
    qint64 lines = 1;      // lines of text (the place after a final line end is no line)
    qint64 words = 0;      // runs of word characters (letters, digits, "_", every non-ASCII character)
                           // or of other signs, as the editor's next-word movement counts them
    qint64 characters = 0; // characters, each line end counted as two
};
DocumentStatistics documentStatistics(QByteArrayView utf8);
// The message of "Статистика документа" (texts 520, 369, 371 and 370).
QString statisticsReport(const DocumentStatistics &stats, const prefs::LanguageTable &lang);

} // namespace qm::documents

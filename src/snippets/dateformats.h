// The date-and-time window's formats ("date.ini", section "date": one pattern per key, in list order)
// and how a pattern is applied to a moment. Patterns use the date-time letters users of the program
// know (d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn, s ss, z zzz, am/pm, "/" and ":" as the
// locale's separators, text in quotes taken literally); they are turned into the toolkit's format
// letters. Core only; the moment and the locale are passed in.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace qm::snippets {

// The pattern in QDateTime's format letters, every other character quoted as literal text.
QString toQtDateTimeFormat(const QString &pattern, const QLocale &locale);
// The pattern applied to a moment: the text inserted or copied.
QString formatMoment(const QString &pattern, const QDateTime &moment, const QLocale &locale);

// The text shown in the list: the formatted text without leading and trailing blanks, shortened
// while widthOf(text) exceeds maxWidth by dropping its last five characters and appending "..."
// (each step takes two characters off), down to "..." at the least.
QString shortenedDisplay(const QString &formatted, int maxWidth, const std::function<int(const QString &)> &widthOf);

// The list of patterns and its edits. selected is an index into patterns, or -1 for none; each edit
// returns the index to select afterwards.
struct DateFormatList {
    QStringList patterns;

    // Inserted after the selected pattern, or at the end when none is selected.
    int add(int selected, const QString &pattern);
    // Replaces the selected pattern; -1 (nothing done) when none is selected.
    int change(int selected, const QString &pattern);
    // Removes the selected pattern; the previous one is selected, none when the first was removed or
    // the list is empty. Nothing is done when none is selected.
    int remove(int selected);
};

// Whether a pattern can be kept in "date.ini": a key name holding no "=" and no line break, not
// starting with "[" or ";", and not blank.
bool isStorablePattern(const QString &pattern);

// The patterns of the file's text, in file order.
QStringList readDatePatterns(const QString &iniText);
// The file's text with section "date" replaced by the patterns as keys with empty values (an empty
// list leaves the section empty); other sections are kept. Patterns that cannot be stored are left out.
QString writeDatePatterns(const QString &iniText, const QStringList &patterns);

} // namespace qm::snippets

// An INI text held as its lines, with the lookup rules of the program's INI files: section and key
// names compare without regard to case, the first match wins, a value is the text after the first "="
// with blanks and one pair of enclosing quotes removed. Edits keep every other line as it was, and no
// name or value written can add, end or split a line, section or key.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qm::app {

class IniDocument {
public:
    static IniDocument fromText(const QString &text);
    QString toText() const;

    std::optional<QString> value(const QString &section, const QString &key) const;
    QStringList keys(const QString &section) const;
    // name=value pairs of a section in file order (values as read, raw names as written).
    QList<QPair<QString, QString>> entries(const QString &section) const;
    bool hasSection(const QString &section) const;
    // Section names in file order; a name that appears again (in any letter case) is listed once.
    QStringList sections() const;

    // Writes key=value in the section (created at the end when absent). The value is written as
    // ini::storedValue makes it, the key as ini::storedKey; the names are checked as ini::checkSection
    // and ini::storedKey do (std::invalid_argument, nothing changed).
    void setValue(const QString &section, const QString &key, const QString &value);
    // Replaces the first matching section by one holding exactly these key=value lines in this order
    // (appended when absent); names and values follow the rules of setValue, and a bad name changes nothing.
    void replaceSection(const QString &section, const QList<QPair<QString, QString>> &entries);
    void eraseSection(const QString &section);

private:
    struct Range {
        int header = -1; // index of the "[...]" line
        int end = -1;    // one past the section's last line
    };
    Range findSection(const QString &section) const;
    int findKey(const Range &r, const QString &key) const;

    QStringList m_lines;
    QString m_eol = QStringLiteral("\n");
    bool m_finalEol = true;
};

// Parts of one INI line.
namespace ini {
// The section name of a header line ("[name]" after blanks), or nullopt for other lines.
std::optional<QString> sectionName(const QString &line);
// Splits "key=value" into its trimmed key and the value after the value rules; false without "=".
bool splitKeyValue(const QString &line, QString *key, QString *value);

// The characters some reader of INI text takes as a line end: CR, LF, VT, FF, NEL (U+0085) and the
// Unicode line and paragraph separators.
bool isLineBreak(QChar c);
// A value as written: each line break becomes a blank, and a value enclosed in a pair of matching
// quotes gets one more pair of double quotes, so that reading (which removes one pair) gives it back.
QString storedValue(const QString &value);
// True when a key name can be written exactly as it is: no line break and no "=", and not starting
// (after blanks) with "[" or ";", which would make its line a section header or a comment.
bool isWritableKey(const QString &key);
// A key name as written: line breaks become blanks. Throws std::invalid_argument when the result is
// still not a writable key.
QString storedKey(const QString &key);
// Throws std::invalid_argument for a section name that holds "]" or a line break: it could not be
// written as one header line that reads back as that name.
void checkSection(const QString &section);
} // namespace ini

} // namespace qm::app

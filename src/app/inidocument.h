// An INI text held as its lines, with the lookup rules of the program's INI files: section and key
// names compare without regard to case, the first match wins, a value is the text after the first "="
// with blanks and one pair of enclosing quotes removed. Edits keep every other line as it was.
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

    void setValue(const QString &section, const QString &key, const QString &value);
    // Replaces the first matching section by one holding exactly these lines (appended when absent).
    void replaceSection(const QString &section, const QStringList &lines);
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
} // namespace ini

} // namespace qm::app

// The language table: the numbered user-interface texts of one language, loaded whole from the
// language file (line N, counted from 0, is text N). Messages are composed from these texts.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qm::prefs {

class LanguageTable {
public:
    // Loads a language file; the table is replaced only when the file could be read. A file that is
    // not valid UTF-8 is read in fallbackCodePage. On failure *error names the file.
    bool load(const QString &path, int fallbackCodePage, QString *error = nullptr);
    // Replaces the table with the given lines (tests and the default table).
    void setLines(QStringList lines) { m_lines = std::move(lines); }
    // Replaces the table with the lines of a language file's text (what load does after reading).
    void setText(const QString &text);

    bool isLoaded() const { return !m_lines.isEmpty(); }
    int count() const { return int(m_lines.size()); }
    bool has(int n) const { return n >= 0 && n < m_lines.size(); }
    // Text n, or nullopt when the table has no such line.
    std::optional<QString> find(int n) const;
    // Text n, or an empty string when the table has no such line.
    QString text(int n) const { return find(n).value_or(QString()); }
    // Text n with every "&" (the accelerator mark) removed.
    QString textWithoutAccel(int n) const { return removeAccel(text(n)); }

    static QString removeAccel(QString s) { return s.remove(QLatin1Char('&')); }

private:
    QStringList m_lines;
};

// A message ready for display: each backslash-n pair becomes a line break, each "%1" the value.
QString formatMessage(const QString &text, const QString &value = QString());
// The same with several values: "%1" to "%9" take values[0] to values[8].
QString formatMessage(const QString &text, const QStringList &values);

// The 8-bit code page of a language folder's "LangSettings.ini" (key "CodePage"); 1251 when unset.
int languageCodePage(const QString &languageFolder);

} // namespace qm::prefs

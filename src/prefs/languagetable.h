// The language table: the numbered user-interface texts of one language, loaded whole from the
// language file (line N, counted from 0, is text N). Messages are composed from these texts.
#pragma once

#include "app/appfolders.h"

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

    // Texts that stand in for the lines the loaded file lacks (the shipped table of the language, or
    // of the default language), so a user's own or older language file never leaves a caption or a
    // question blank. Kept when another file is loaded.
    void setFallback(QStringList lines) { m_fallback = std::move(lines); }

    bool isLoaded() const { return !m_lines.isEmpty(); }
    const QStringList &lines() const { return m_lines; }
    int count() const { return int(m_lines.size()); }
    // Whether the loaded file itself has line n.
    bool has(int n) const { return n >= 0 && n < m_lines.size(); }
    // Text n from the file, else from the fallback; nullopt when neither has it.
    std::optional<QString> find(int n) const;
    // Text n as find() gives it; a number no table has gives "#n", never a blank.
    QString text(int n) const;
    // Text n with every "&" (the accelerator mark) removed.
    QString textWithoutAccel(int n) const { return removeAccel(text(n)); }

    static QString removeAccel(QString s) { return s.remove(QLatin1Char('&')); }

private:
    QStringList m_lines;
    QStringList m_fallback;
};

// The language the program's built-in captions are written in; its shipped table is the last resort.
inline constexpr const char *kDefaultLanguage = "Русский";
// Texts 0 to 799 make a complete language file; the program's later texts may be missing from a
// user's own file and are taken from the shipped one without a report.
inline constexpr int kCompleteFileTexts = 800;

// The fallback texts for a language: its shipped table (from the installed data tree, else the
// program folder), else the shipped table of the default language; empty when none can be read.
QStringList shippedTexts(const app::AppFolders &folders, const QString &language);

// A message ready for display: each backslash-n pair becomes a line break, each "%1" the value.
QString formatMessage(const QString &text, const QString &value = QString());
// The same with several values: "%1" to "%9" take values[0] to values[8].
QString formatMessage(const QString &text, const QStringList &values);

// The 8-bit code page of a language folder's "LangSettings.ini" (key "CodePage"); 1251 when unset.
int languageCodePage(const QString &languageFolder);
// Whether files that are not UTF-8 are opened in the Cyrillic code page their bytes suggest: key
// "EnableCyrDetection" of a language folder's "LangSettings.ini" (an integer, not 0 = on; off when unset).
bool languageDetectsCyrillic(const QString &languageFolder);
// The locale of a language folder's "LangSettings.ini" (key "Locale", for example "ru"): the toolkit's
// own dialogs and buttons speak it. Empty when unset.
QString languageLocale(const QString &languageFolder);

} // namespace qm::prefs

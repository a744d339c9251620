/*
 * Loads numbered interface texts, one per line, into a LanguageTable and looks them up by index,
 * falling back to m_fallback and then to a "#n" placeholder. shippedTexts tries the requested
 * language, then the default one, in the shipped folder before the program folder. formatMessage
 * fills %1 to %9 placeholders in such texts. The remaining functions read per-language settings
 * from LangSettings.ini.
 */
#include "prefs/languagetable.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"

namespace qm::prefs {

// On a failed read, the path goes to error when one is given, and the current lines stay
// unchanged.
bool LanguageTable::load(const QString &path, int fallbackCodePage, QString *error)
{
    const auto text = app::readDataText(path, fallbackCodePage);
    if (!text) {
        if (error)
            *error = path;
        return false;
    }
    setText(*text);
    return true;
}

void LanguageTable::setText(const QString &t)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = t.size();
    // CR LF, a lone LF or a lone CR ends a line; empty lines are texts too.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << t.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && t[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // A trailing line ending adds no extra empty text: "a\r\nb\n" gives "a","b", while "a\n\nb"
    // gives "a","","b".
    if (start < n)
        lines << t.mid(start);
    m_lines = std::move(lines);
}

std::optional<QString> LanguageTable::find(int n) const
{
    // The table's own line wins over m_fallback at the same index; a negative or too large n gives
    // nullopt.
    if (has(n))
        return m_lines[n];
    if (n >= 0 && n < m_fallback.size())
        return m_fallback[n];
    return std::nullopt;
}

QString LanguageTable::text(int n) const
{
    if (auto t = find(n))
        return *std::move(t);
    // A missing text shows as its index, so 42 gives "#42".
    return QLatin1Char('#') + QString::number(n);
}

QStringList shippedTexts(const app::AppFolders &folders, const QString &language)
{
    const QString defaultLanguage = QString::fromUtf8(kDefaultLanguage);
    QStringList roots;
    if (!folders.shipped.isEmpty())
        roots << folders.shipped;
    roots << folders.program;
    // A table that loads but has no lines is skipped like a failed load; an empty folders.shipped
    // is never searched.
    for (const QString &name : {language, defaultLanguage}) {
        if (name.isEmpty())
            continue;
        for (const QString &root : std::as_const(roots)) {
            app::AppFolders f;
            f.program = root;
            LanguageTable t;
            if (t.load(f.languageFile(name), languageCodePage(f.language(name))) && t.count() > 0)
                return t.lines();
        }
    }
    return {};
}

QString formatMessage(const QString &text, const QString &value)
{
    return formatMessage(text, QStringList{value});
}

QString formatMessage(const QString &text, const QStringList &values)
{
    QString s = text;
    // Backslash-n pairs in the text become real newlines before substitution.
    s.replace(QLatin1String("\\n"), QLatin1String("\n"));
    // One pass, so that a "%1" inside a value is not replaced again.
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('%') && i + 1 < s.size() && s[i + 1] >= QLatin1Char('1') && s[i + 1] <= QLatin1Char('9')) {
            // %1 takes values[0]. A placeholder with no value, such as %3 with two values, stays
            // as written, and %10 reads as %1 followed by "0".
            const int k = s[i + 1].unicode() - '1';
            if (k < values.size()) {
                out += values[k];
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

namespace {

std::optional<QString> languageSetting(const QString &languageFolder, const QString &key)
{
    const auto text = app::readDataText(languageFolder + QStringLiteral("LangSettings.ini"), 1251);
    if (!text)
        return std::nullopt;
    return app::IniDocument::fromText(*text).value(QStringLiteral("LangSettings"), key);
}

} // namespace

int languageCodePage(const QString &languageFolder)
{
    // A missing file or key, an unparsable value, or one not above zero all give 1251.
    int cp = 1251;
    const auto v = languageSetting(languageFolder, QStringLiteral("CodePage"));
    if (v && app::ini::parseInteger(*v, &cp) && cp > 0)
        return cp;
    return 1251;
}

bool languageDetectsCyrillic(const QString &languageFolder)
{
    int on = 0;
    const auto v = languageSetting(languageFolder, QStringLiteral("EnableCyrDetection"));
    // Any nonzero integer turns detection on.
    return v && app::ini::parseInteger(v->trimmed(), &on) && on != 0;
}

QString languageLocale(const QString &languageFolder)
{
    // Gives an empty string when the file or key is missing.
    return languageSetting(languageFolder, QStringLiteral("Locale")).value_or(QString()).trimmed();
}

} // namespace qm::prefs

/*
 * Turns user date patterns into QDateTime format strings and keeps the list of patterns in an ini
 * section. toQtDateTimeFormat scans the pattern left to right. Plain text gathers in a pending
 * literal, which is quoted and flushed before each format token, so the toolkit never reads user
 * text as format letters. formatMoment passes the result to QLocale::toString, and
 * shortenedDisplay fits formatted text to a width. DateFormatList edits return the index to select
 * next. readDatePatterns and writeDatePatterns go through IniDocument, and writing drops every
 * pattern that isStorablePattern rejects.
 */
#include "snippets/dateformats.h"

#include "app/inidocument.h"

namespace qm::snippets {

namespace {

// The one section that both readDatePatterns and writeDatePatterns use.
const QString kSection = QStringLiteral("date");

// The locale's date separator: the first character of its short date format that is not a letter.
QString dateSeparator(const QLocale &locale)
{
    // Apostrophes are skipped as well, because they delimit quoted text in Qt formats. For
    // "dd.MM.yyyy" the result is ".", and a format made only of letters and quotes falls back to
    // "/".
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : f)
        if (!c.isLetter() && c != QLatin1Char('\''))
            return QString(c);
    return QStringLiteral("/");
}

QString quoted(const QString &literal)
{
    // An empty literal must add nothing, because "''" in a Qt format stands for one apostrophe.
    if (literal.isEmpty())
        return QString();
    QString s = literal;
    // Apostrophes are doubled inside the quotes, so "it's" becomes "'it''s'".
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

int runLength(const QString &p, qsizetype at)
{
    // Case is ignored, so "dDd" at 0 gives 3; at must be a valid index.
    const QChar c = p.at(at).toLower();
    int n = 0;
    while (at + n < p.size() && p.at(at + n).toLower() == c)
        ++n;
    return n;
}

bool startsWithNoCase(const QString &p, qsizetype at, const char *word)
{
    return QStringView(p).mid(at).startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace

QString toQtDateTimeFormat(const QString &pattern, const QLocale &locale)
{
    QString out;
    QString literal;
    bool afterHour = false; // "m" right after an hour (separators between) means minutes
    // The pending literal is always flushed before the letters, which keeps text and tokens in
    // pattern order.
    auto put = [&](const QString &letters) {
        out += quoted(literal);
        literal.clear();
        out += letters;
    };
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        // Non-ASCII characters get '\0', which sends them to the default branch as single
        // characters of text.
        const char lower = c.unicode() < 128 ? char(c.toLower().unicode()) : '\0';
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Text between a quote and its matching quote becomes literal and the quote characters
            // are dropped, so "at" gives literal at; an unclosed quote takes the rest of the
            // pattern.
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            literal += pattern.mid(i + 1, stop - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        // Checked before the letter switch, because the "m" inside "am/pm" would otherwise become
        // a month. The first character picks the case: "AM/PM" and "A/P" give AP, while "am/pm"
        // gives ap.
        if (startsWithNoCase(pattern, i, "am/pm") || startsWithNoCase(pattern, i, "a/p")) {
            const bool upper = c.isUpper();
            put(upper ? QStringLiteral("AP") : QStringLiteral("ap"));
            i += startsWithNoCase(pattern, i, "am/pm") ? 5 : 3;
            continue;
        }
        if (startsWithNoCase(pattern, i, "ampm")) {
            put(QStringLiteral("AP"));
            i += 4;
            continue;
        }
        // n is the case-insensitive run of the same letter, and the whole run is consumed at the
        // end of the loop.
        const int n = lower ? runLength(pattern, i) : 1;
        switch (lower) {
        case 'd':
            // One to four d pass through as Qt day letters; ddddd inserts the locale's short date
            // format and six or more its long format, both already in Qt letters.
            if (n >= 6)
                put(locale.dateFormat(QLocale::LongFormat));
            else if (n == 5)
                put(locale.dateFormat(QLocale::ShortFormat));
            else
                put(QString(n, QLatin1Char('d')));
            afterHour = false;
            break;
        case 'm':
            // Separators fall to the default branch, which leaves afterHour alone. So in "h:mm"
            // the m means minutes, while in "d/m" it gives month "M"; "mmmmm" is capped at "MMMM".
            if (afterHour)
                put(n >= 2 ? QStringLiteral("mm") : QStringLiteral("m"));
            else
                put(QString(qMin(n, 4), QLatin1Char('M')));
            afterHour = false;
            break;
        case 'y':
            // A run of one or two y gives "yy"; three or more give "yyyy".
            put(n <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
            afterHour = false;
            break;
        case 'h':
            put(n >= 2 ? QStringLiteral("hh") : QStringLiteral("h"));
            afterHour = true;
            break;
        // "n" always means minutes, whatever comes before it.
        case 'n':
            put(n >= 2 ? QStringLiteral("mm") : QStringLiteral("m"));
            afterHour = false;
            break;
        case 's':
            put(n >= 2 ? QStringLiteral("ss") : QStringLiteral("s"));
            afterHour = false;
            break;
        case 'z':
            // One or two z give "z"; three or more give "zzz".
            put(n >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"));
            afterHour = false;
            break;
        case 't':
            // "t" inserts the locale's short time format and "tt" its long one.
            put(locale.timeFormat(n >= 2 ? QLocale::LongFormat : QLocale::ShortFormat));
            afterHour = false;
            break;
        case 'c':
            // The quoted blank between the two locale formats is literal text in Qt's format.
            put(locale.dateFormat(QLocale::ShortFormat) + QStringLiteral("' '")
                 + locale.timeFormat(QLocale::LongFormat));
            afterHour = false;
            break;
        case '/':
            literal += dateSeparator(locale);
            break;
        default:
            // Any other character, letters included, is text.
            literal += QStringView(pattern).mid(i, n);
            break;
        }
        i += n;
    }
    // Text after the last token is flushed here.
    out += quoted(literal);
    return out;
}

QString formatMoment(const QString &pattern, const QDateTime &moment, const QLocale &locale)
{
    return locale.toString(moment, toQtDateTimeFormat(pattern, locale));
}

QString shortenedDisplay(const QString &formatted, int maxWidth, const std::function<int(const QString &)> &widthOf)
{
    static const QString dots = QStringLiteral("...");
    QString s = formatted.trimmed();
    // Each round keeps all but the last five characters and appends "...", a net loss of two. For
    // example 13 characters become 11. The loop stops at three characters or fewer, or once
    // widthOf fits.
    while (s.size() > dots.size() && widthOf(s) > maxWidth)
        s = s.left(qMax<qsizetype>(0, s.size() - 5)) + dots;
    return s;
}

int DateFormatList::add(int selected, const QString &pattern)
{
    // With five patterns and selected 2, the new one goes to index 3. A selected of -1 or past the
    // end appends at index 5.
    const int at = selected >= 0 && selected < patterns.size() ? selected + 1 : int(patterns.size());
    patterns.insert(at, pattern);
    return at;
}

int DateFormatList::change(int selected, const QString &pattern)
{
    if (selected < 0 || selected >= patterns.size())
        return -1;
    patterns[selected] = pattern;
    return selected;
}

int DateFormatList::remove(int selected)
{
    if (selected < 0 || selected >= patterns.size())
        return -1;
    patterns.removeAt(selected);
    // Removing index 3 selects 2; removing index 0, or the last remaining pattern, selects none.
    return selected > 0 && !patterns.isEmpty() ? selected - 1 : -1;
}

bool isStorablePattern(const QString &pattern)
{
    return !pattern.trimmed().isEmpty() && app::ini::isWritableKey(pattern);
}

QStringList readDatePatterns(const QString &iniText)
{
    // Only key names are read; their values are ignored.
    return app::IniDocument::fromText(iniText).keys(kSection);
}

QString writeDatePatterns(const QString &iniText, const QStringList &patterns)
{
    app::IniDocument doc = app::IniDocument::fromText(iniText);
    QList<QPair<QString, QString>> entries;
    // Stored patterns are trimmed. Blank ones and ones isWritableKey refuses are skipped, so the
    // section may end up shorter than the list.
    for (const QString &p : patterns)
        if (isStorablePattern(p))
            entries.append({p.trimmed(), QString()});
    doc.replaceSection(kSection, entries);
    return doc.toText();
}

} // namespace qm::snippets

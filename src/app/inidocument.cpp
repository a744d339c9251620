/*
 * Edits INI text line by line, so untouched lines, comments, line endings and the final newline
 * come back as they were. fromText splits the text into m_lines and notes the line ending;
 * findSection and findKey locate lines without regard to case; setValue, replaceSection and
 * eraseSection change m_lines in place; toText joins them again. The ini helpers turn line breaks
 * into spaces and throw std::invalid_argument for a section or key name that would not read back
 * as written.
 */
#include "app/inidocument.h"

#include "app/mainini.h"

#include <algorithm>
#include <stdexcept>

namespace qm::app {

namespace ini {

// Leading spaces and tabs are skipped and anything after "]" is ignored, so "  [ Main ] x" gives
// "Main".
std::optional<QString> sectionName(const QString &line)
{
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    if (i >= line.size() || line[i] != QLatin1Char('['))
        return std::nullopt;
    const int close = line.indexOf(QLatin1Char(']'), i + 1);
    // A header without "]" still opens a section: its name runs to the end of the line.
    return line.mid(i + 1, close < 0 ? -1 : close - i - 1).trimmed();
}

// Splits at the first "=", so a value may itself contain "="; one pair of matching outer quotes is
// removed, so  k = "a b"  gives key k and value a b.
bool splitKeyValue(const QString &line, QString *key, QString *value)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    QString v = line.mid(eq + 1).trimmed();
    if (v.size() >= 2) {
        const QChar q = v.front();
        if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && v.back() == q)
            v = v.mid(1, v.size() - 2);
    }
    if (v.size() > kMaxValueLength)
        v.truncate(kMaxValueLength);
    *value = v;
    return true;
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n': case u'\r': case u'\v': case u'\f': case 0x0085: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

namespace {
QString withoutLineBreaks(QString text)
{
    for (QChar &c : text)
        if (isLineBreak(c))
            c = QLatin1Char(' ');
    return text;
}

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}
} // namespace

// Gives a value that, once trimmed, starts and ends with the same quote an extra pair of double
// quotes, so reading removes only those: 'x' is stored as "'x'" and read back as 'x'.
QString storedValue(const QString &value)
{
    QString v = withoutLineBreaks(value);
    // Reading trims blanks before it looks for the quotes, so the check is made on the trimmed text.
    const QString t = v.trimmed();
    if (t.size() >= 2 && (t.front() == QLatin1Char('"') || t.front() == QLatin1Char('\'')) && t.back() == t.front())
        v = QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

// A key with "=" would be cut at it when read, one starting with "[" would read as a header, and
// one starting with ";" as a comment.
bool isWritableKey(const QString &key)
{
    if (key.contains(QLatin1Char('=')) || std::any_of(key.begin(), key.end(), isLineBreak))
        return false;
    const QString t = key.trimmed();
    return !t.startsWith(QLatin1Char('[')) && !t.startsWith(QLatin1Char(';'));
}

QString storedKey(const QString &key)
{
    const QString k = withoutLineBreaks(key);
    if (!isWritableKey(k))
        throw std::invalid_argument("The key name " + quoted(k).toStdString() + " cannot be written to an INI file");
    return k;
}

// A "]" would end the name early when the header is read back.
void checkSection(const QString &section)
{
    if (section.contains(QLatin1Char(']')) || std::any_of(section.begin(), section.end(), isLineBreak))
        throw std::invalid_argument("The section name " + quoted(withoutLineBreaks(section)).toStdString()
                                    + " cannot be written to an INI file");
}

} // namespace ini

namespace {
bool isComment(const QString &line)
{
    for (QChar c : line) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        return c == QLatin1Char(';');
    }
    return false;
}
} // namespace

// The line ending is taken from the first LF: CR LF if a CR comes before it, or CR when the text
// has no LF but has a CR. Other endings in the file are still split on but are written back in
// that one form.
IniDocument IniDocument::fromText(const QString &text)
{
    IniDocument doc;
    if (text.isEmpty()) {
        doc.m_finalEol = true;
        return doc;
    }
    const int firstBreak = text.indexOf(QLatin1Char('\n'));
    if (firstBreak > 0 && text[firstBreak - 1] == QLatin1Char('\r'))
        doc.m_eol = QStringLiteral("\r\n");
    else if (firstBreak < 0 && text.contains(QLatin1Char('\r')))
        doc.m_eol = QStringLiteral("\r");
    // Any of CR, LF and CR LF ends a line.
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            doc.m_lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // True when the text ended with a break: "a\r\nb" gives lines a and b with no final break.
    doc.m_finalEol = start == n;
    if (start < n)
        doc.m_lines << text.mid(start);
    return doc;
}

QString IniDocument::toText() const
{
    QString out = m_lines.join(m_eol);
    if (m_finalEol && !m_lines.isEmpty())
        out += m_eol;
    return out;
}

// Only the first section with a matching name counts; the next header of any name ends it. When no
// header matches, header stays at Range's default and end is not set.
IniDocument::Range IniDocument::findSection(const QString &section) const
{
    Range r;
    for (int i = 0; i < m_lines.size(); ++i) {
        const auto name = ini::sectionName(m_lines[i]);
        if (!name)
            continue;
        if (r.header >= 0) {
            r.end = i;
            return r;
        }
        if (name->compare(section, Qt::CaseInsensitive) == 0)
            r.header = i;
    }
    if (r.header >= 0)
        r.end = m_lines.size();
    return r;
}

// Comment lines and lines without "=" are skipped, and the first key that matches without regard
// to case wins.
int IniDocument::findKey(const Range &r, const QString &key) const
{
    if (r.header < 0)
        return -1;
    QString k, v;
    for (int i = r.header + 1; i < r.end; ++i) {
        if (isComment(m_lines[i]) || !ini::splitKeyValue(m_lines[i], &k, &v))
            continue;
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const int i = findKey(findSection(section), key);
    if (i < 0)
        return std::nullopt;
    QString k, v;
    ini::splitKeyValue(m_lines[i], &k, &v);
    return v;
}

// Blank and comment lines are skipped; a line without "=" is kept as a key with an empty value.
QList<QPair<QString, QString>> IniDocument::entries(const QString &section) const
{
    QList<QPair<QString, QString>> out;
    const Range r = findSection(section);
    if (r.header < 0)
        return out;
    QString k, v;
    for (int i = r.header + 1; i < r.end; ++i) {
        const QString &line = m_lines[i];
        if (line.trimmed().isEmpty() || isComment(line))
            continue;
        if (ini::splitKeyValue(line, &k, &v))
            out.append({k, v});
        else
            out.append({line.trimmed(), QString()});
    }
    return out;
}

QStringList IniDocument::keys(const QString &section) const
{
    QStringList out;
    for (const auto &e : entries(section))
        out << e.first;
    return out;
}

// Names are listed once, in the spelling of their first header.
QStringList IniDocument::sections() const
{
    QStringList out;
    for (const QString &line : m_lines) {
        const auto name = ini::sectionName(line);
        if (name && !out.contains(*name, Qt::CaseInsensitive))
            out.append(*name);
    }
    return out;
}

bool IniDocument::hasSection(const QString &section) const
{
    return findSection(section).header >= 0;
}

// All three checks come before any change, so a name that throws leaves the document as it was.
void IniDocument::setValue(const QString &section, const QString &rawKey, const QString &rawValue)
{
    ini::checkSection(section);
    const QString key = ini::storedKey(rawKey);
    const QString value = ini::storedValue(rawValue);
    const QString line = key + QLatin1Char('=') + value;
    Range r = findSection(section);
    if (r.header < 0) {
        // A blank line separates a new section from the text before it, unless the last line is
        // already blank.
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    const int i = findKey(r, key);
    if (i >= 0) {
        // Keep the key as the file spells it; only the value changes.
        QString k, v;
        ini::splitKeyValue(m_lines[i], &k, &v);
        m_lines[i] = k + QLatin1Char('=') + value;
        return;
    }
    // A new key goes after the section's last non-blank line.
    int at = r.end;
    while (at > r.header + 1 && m_lines[at - 1].trimmed().isEmpty())
        --at;
    m_lines.insert(at, line);
}

// Every key is checked by storedKey before m_lines is touched, so a throw leaves the document
// unchanged.
void IniDocument::replaceSection(const QString &section, const QList<QPair<QString, QString>> &entries)
{
    ini::checkSection(section);
    QStringList lines;
    for (const auto &[key, value] : entries)
        lines << ini::storedKey(key) + QLatin1Char('=') + ini::storedValue(value);
    const Range r = findSection(section);
    QStringList block;
    // An existing header line is kept as the file spells it.
    block << (r.header >= 0 ? m_lines[r.header] : QLatin1Char('[') + section + QLatin1Char(']')) << lines;
    if (r.header < 0) {
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines << QString();
        m_lines << block;
        return;
    }
    // Keep the blank lines that separated this section from the next one.
    int end = r.end;
    while (end > r.header + 1 && m_lines[end - 1].trimmed().isEmpty())
        --end;
    // The header and the old lines are removed and the new block is inserted at the same place,
    // before the kept blank lines.
    m_lines.erase(m_lines.begin() + r.header, m_lines.begin() + end);
    for (int i = 0; i < block.size(); ++i)
        m_lines.insert(r.header + i, block[i]);
}

// Removes only the first matching section: its header, its lines and any blank lines before the
// next header.
void IniDocument::eraseSection(const QString &section)
{
    const Range r = findSection(section);
    if (r.header >= 0)
        m_lines.erase(m_lines.begin() + r.header, m_lines.begin() + r.end);
}

} // namespace qm::app

/*
 * Replaces "{%langN%}" placeholders in one left-to-right scan. Each occurrence of the opening text
 * is checked for ASCII digits and the closing text, and its number is then looked up. Output is
 * built from copied spans and looked-up values, and scanning resumes after the placeholder, so
 * inserted text is never rescanned. The list overload wraps the same scan around an index into a
 * QStringList.
 */
#include "snippets/placeholders.h"

namespace qm::snippets {

QString replaceLanguagePlaceholders(const QString &text, const TextLookup &lookup)
{
    static const QString open = QStringLiteral("{%lang");
    static const QString close = QStringLiteral("%}");
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(open, from);
        if (at < 0)
            break;
        qsizetype digits = at + open.size();
        qsizetype end = digits;
        // Only ASCII digits count; isDigit alone would also accept digits of other scripts.
        while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
            ++end;
        std::optional<QString> value;
        bool ok = false;
        // At most nine digits, so the number always fits in an int. "{%lang12%}" gives 12, while
        // "{%lang%}" gives -1 with ok false.
        const int n = end > digits && end - digits <= 9 ? text.mid(digits, end - digits).toInt(&ok) : -1;
        if (ok && QStringView(text).mid(end).startsWith(close))
            value = lookup(n);
        // On no match, the text through "{%lang" is copied and scanning resumes at the digits, so
        // "{%lang{%lang3%}" still replaces the inner placeholder.
        if (!value) {
            out += QStringView(text).mid(from, digits - from);
            from = digits;
            continue;
        }
        out += QStringView(text).mid(from, at - from);
        out += *value;
        from = end + close.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString replaceLanguagePlaceholders(const QString &text, const QStringList &lines)
{
    return replaceLanguagePlaceholders(text, [&lines](int n) -> std::optional<QString> {
        // Negative or past-the-end numbers give nullopt, which leaves the placeholder as written.
        if (n < 0 || n >= lines.size())
            return std::nullopt;
        return lines.at(n);
    });
}

} // namespace qm::snippets

/*
 * Pure text tools over the editor's UTF-8 bytes: each command gets the document's bytes and a
 * selection and returns a TextEdit or a new string, and the caller applies it. Line commands run
 * lineRange to find whole lines, decode that slice with splitLines, transform the list and rebuild
 * bytes with replaceLines or joinLines in the document's line-end style. The small helpers in the
 * unnamed namespace treat CR, LF and CR LF alike as line ends, and their results are byte offsets
 * into the same view. Sorting sorts a vector of indices with precomputed keys and then rebuilds
 * the list with byOrder; statistics walk the bytes once.
 */
#include "documents/texttools.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <vector>

namespace qm::documents {

namespace {

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

// The length of the line end that starts at i (0 when none does).
int breakAt(QByteArrayView doc, qsizetype i)
{
    // At or past the end there is no line end; for "a\r\nb", i = 1 gives 2 and i = 2 gives 1.
    if (i >= doc.size())
        return 0;
    if (doc[i] == '\r')
        return i + 1 < doc.size() && doc[i + 1] == '\n' ? 2 : 1;
    return doc[i] == '\n' ? 1 : 0;
}

// The length of the line end that ends right before i (0 when none does).
int breakBefore(QByteArrayView doc, qsizetype i)
{
    // The mirror of breakAt: for "a\r\nb", i = 3 gives 2 and i = 2 gives 1, so a CR LF is never
    // split in two.
    if (i <= 0)
        return 0;
    if (doc[i - 1] == '\n')
        return i >= 2 && doc[i - 2] == '\r' ? 2 : 1;
    return doc[i - 1] == '\r' ? 1 : 0;
}

qsizetype lineStartOf(QByteArrayView doc, qsizetype pos)
{
    // Steps back to just after the previous CR or LF, or to 0.
    while (pos > 0 && !isBreak(doc[pos - 1]))
        --pos;
    return pos;
}

qsizetype lineEndOf(QByteArrayView doc, qsizetype pos)
{
    while (pos < doc.size() && !isBreak(doc[pos]))
        ++pos;
    return pos;
}

QString fromUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes.data(), bytes.size());
}

// UTF-16 units in code-point order: surrogates (characters past U+FFFF) after U+E000–U+FFFF.
char16_t codePointOrder(char16_t u)
{
    // Moves U+E000–U+FFFF down by 0x800 and surrogates up by 0x2000: U+FFFF becomes 0xF7FF and the
    // first surrogate 0xD800 becomes 0xF800, so surrogate pairs sort after every other unit, as
    // their code points do.
    if (u >= 0xE000)
        return char16_t(u - 0x800);
    if (u >= 0xD800)
        return char16_t(u + 0x2000);
    return u;
}

char16_t foldAsciiLetter(char16_t u)
{
    return u >= 'a' && u <= 'z' ? char16_t(u - 'a' + 'A') : u;
}

// Comparison by character code, with only a–z and A–Z taken as equal when foldAscii.
template<bool foldAscii>
int compareByCode(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = reinterpret_cast<const char16_t *>(a.constData());
    const char16_t *pb = reinterpret_cast<const char16_t *>(b.constData());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i], y = pb[i];
        if (x == y)
            continue;
        // Folding only runs on a mismatch, so 'a' against 'B' compares 'A' with 'B' and gives −1.
        if (foldAscii) {
            x = foldAsciiLetter(x);
            y = foldAsciiLetter(y);
            if (x == y)
                continue;
        }
        return codePointOrder(x) < codePointOrder(y) ? -1 : 1;
    }
    // With an equal common prefix the shorter string comes first.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

QStringList byOrder(const QStringList &lines, const std::vector<qsizetype> &order)
{
    QStringList out;
    out.reserve(lines.size());
    // Each index in order names the source line, so equal keys keep the position the stable sort
    // gave them.
    for (qsizetype i : order)
        out.push_back(lines[i]);
    return out;
}

} // namespace

QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        lines.push_back(text.mid(start, i - start).toString());
        // CR LF is one line end, so "a\r\nb" gives "a" and "b"; a lone CR or LF at the end still
        // leaves a final empty line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines.push_back(text.mid(start).toString());
    return lines;
}

QByteArray joinLines(const QStringList &lines, LineEnd lineEnd)
{
    // The separator only goes between lines; no line end is added after the last one.
    return lines.join(QString::fromLatin1(lineBreak(lineEnd))).toUtf8();
}

ByteRange lineRange(QByteArrayView doc, qsizetype selFrom, qsizetype selTo)
{
    const qsizetype n = doc.size();
    if (selFrom > selTo)
        std::swap(selFrom, selTo);
    // Out-of-range positions are clamped into the document, so any selection is accepted.
    selFrom = std::clamp<qsizetype>(selFrom, 0, n);
    selTo = std::clamp<qsizetype>(selTo, 0, n);
    if (selFrom == selTo) {
        // The whole text, without the empty place after its final line end.
        return {0, n - breakBefore(doc, n)};
    }
    const qsizetype from = lineStartOf(doc, selFrom);
    qsizetype last = selTo;
    // For "ab\ncd\n" with the selection [1, 3), last moves back from 3 to 2 and the range is {0,
    // 2}, the first line only.
    if (const int b = breakBefore(doc, last))
        last -= b; // a selection ending at a line's start does not take that line
    // A selection of only a line end (such as [2, 3) in "ab\ncd\n") would end before its start; it
    // is pinned to the start line.
    if (last < from)
        last = from;
    return {from, std::max(from, lineEndOf(doc, last))};
}

TextEdit replaceLines(QByteArrayView doc, ByteRange range, const QStringList &newLines, LineEnd lineEnd)
{
    if (!newLines.isEmpty())
        return {range.from, range.to, joinLines(newLines, lineEnd)};
    // No line is left: the range's lines go with the line end after them, or, for the last lines of the
    // text, with the one before them.
    if (const int after = breakAt(doc, range.to))
        return {range.from, range.to + after, {}};
    // For the last line of "ab\ncd", range {3, 5}, the LF before it goes: the edit is {2, 5}.
    return {range.from - breakBefore(doc, range.from), range.to, {}};
}

TextEdit lineCommand(QByteArrayView doc, qsizetype selFrom, qsizetype selTo, LineEnd lineEnd,
                     const LineTransform &transform)
{
    const ByteRange range = lineRange(doc, selFrom, selTo);
    // Only the range's bytes are decoded, so the transform sees exactly the lines lineRange chose.
    const QStringList lines = splitLines(fromUtf8(doc.sliced(range.from, range.to - range.from)));
    return replaceLines(doc, range, transform(lines), lineEnd);
}

QStringList removeEmptyLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &l : lines)
        if (!l.isEmpty())
            out.push_back(l);
    return out;
}

QStringList trimLines(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString &l : lines) {
        qsizetype from = 0, to = l.size();
        // Every code up to 32 counts as a blank here, including tab and the other control
        // characters.
        while (from < to && l[from].unicode() <= 32)
            ++from;
        while (to > from && l[to - 1].unicode() <= 32)
            --to;
        out.push_back(l.mid(from, to - from));
    }
    return out;
}

QStringList numberLines(const QStringList &lines)
{
    QStringList out;
    out.reserve(lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k)
        out.push_back(QString::number(k + 1) + QLatin1Char(' ') + lines[k]);
    return out;
}

QStringList sortAscending(QStringList lines, const QLocale &locale)
{
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // The C locale gets its own path that sorts on case-folded copies by code, without a
    // QCollator.
    if (locale.language() == QLocale::C) {
        // The C locale collates by character code; case is folded by Unicode's rules.
        std::vector<QString> keys;
        keys.reserve(order.size());
        for (const QString &l : std::as_const(lines))
            keys.push_back(l.toCaseFolded());
        // stable_sort keeps lines with equal keys in their original order.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return compareByCode<false>(keys[std::size_t(a)], keys[std::size_t(b)]) < 0;
        });
        return byOrder(lines, order);
    }
    // One collation key per line, compared many times: far cheaper than collating each comparison.
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(order.size());
    for (const QString &l : std::as_const(lines))
        keys.push_back(collator.sortKey(l));
    // The same stable index sort, now on collation keys built once per line.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0;
    });
    return byOrder(lines, order);
}

QStringList sortDescending(QStringList lines)
{
    std::vector<qsizetype> order(std::size_t(lines.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    // Ascending with ASCII folding, then reversed; lines that compare equal thus come out in
    // reverse of their original order.
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return compareByCode<true>(lines[a], lines[b]) < 0; });
    std::reverse(order.begin(), order.end());
    return byOrder(lines, order);
}

QStringList shuffleLines(QStringList lines, std::mt19937 &random)
{
    // A Fisher–Yates shuffle: position i swaps with a uniformly chosen position in [0, i], down to
    // 1.
    for (qsizetype i = lines.size() - 1; i > 0; --i) {
        std::uniform_int_distribution<qsizetype> pick(0, i);
        lines.swapItemsAt(i, pick(random));
    }
    return lines;
}

TextEdit sortEdit(QByteArrayView doc, qsizetype selFrom, qsizetype selTo, LineEnd lineEnd,
                  const SortSettings &settings)
{
    if (selFrom > selTo)
        std::swap(selFrom, selTo);
    // Without a selection the whole document is sorted; with one, the bytes are taken as selected,
    // not widened to whole lines.
    if (selFrom == selTo) {
        selFrom = 0;
        selTo = doc.size();
    }
    const QByteArrayView selected = doc.sliced(selFrom, selTo - selFrom);
    // For "b\na\n", finalBreak is 1, the lines "b" and "a" are sorted to "a\nb" and the kept LF is
    // appended again, so no empty line joins the sort.
    const int finalBreak = breakBefore(selected, selected.size());
    QStringList lines = splitLines(fromUtf8(selected.first(selected.size() - finalBreak)));
    switch (settings.order) {
    case SortOrder::Ascending: lines = sortAscending(std::move(lines), settings.locale); break;
    case SortOrder::Descending: lines = sortDescending(std::move(lines)); break;
    case SortOrder::Random: {
        // Without a generator from the settings, a fresh one seeded from random_device is used for
        // this call.
        std::mt19937 fallback(std::random_device{}());
        lines = shuffleLines(std::move(lines), settings.random ? *settings.random : fallback);
        break;
    }
    }
    QByteArray text = joinLines(lines, lineEnd);
    text.append(selected.last(finalBreak));
    return {selFrom, selTo, text};
}

QString upperCase(const QString &text, const QLocale &locale)
{
    return locale.toUpper(text);
}

QString lowerCase(const QString &text, const QLocale &locale)
{
    return locale.toLower(text);
}

QString invertCase(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is joined into one code point so characters past U+FFFF change case
        // too; an unpaired surrogate is taken as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const char32_t upper = QChar::toUpper(c);
        // A character already equal to its upper case is lowered; others take their upper case, so
        // caseless characters stay as they are.
        const char32_t inverted = upper == c ? QChar::toLower(c) : upper;
        if (QChar::requiresSurrogates(inverted)) {
            out.append(QChar(QChar::highSurrogate(inverted)));
            out.append(QChar(QChar::lowSurrogate(inverted)));
        } else {
            out.append(QChar(char16_t(inverted)));
        }
    }
    return out;
}

QString repairLayout(QStringView text, LayoutRepair direction)
{
    // The two keyboards, key by key: the same place in both strings is the same key.
    static const QString latin =
        QStringLiteral("`qwertyuiop[]asdfghjkl;'zxcvbnm,./\\~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?|@#$^&");
    static const QString cyrillic =
        QStringLiteral("ёйцукенгшщзхъфывапролджэячсмитьбю.\\ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,/\"№;:?");
    // Both tables must keep the same length, since a place in one is read from the other.
    Q_ASSERT(latin.size() == 75 && cyrillic.size() == 75);
    const QString &from = direction == LayoutRepair::CyrillicToLatin ? cyrillic : latin;
    const QString &to = direction == LayoutRepair::CyrillicToLatin ? latin : cyrillic;
    QString out = text.toString();
    // Each UTF-16 unit is looked up in the source table, and the first match decides the
    // replacement.
    for (QChar &c : out) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to[at];
    }
    return out;
}

std::optional<CommentSyntax> commentSyntax(QStringView type)
{
    struct Row {
        std::initializer_list<const char *> types;
        const char *before;
        const char *after;
    };
    static const Row rows[] = {
        {{"xml", "web"}, "<!--", "//-->"},
        {{"unix", "c", "java", "js", "css", "php", "sql", "idl"}, "/*", "*/"},
        {{"pas"}, "{", "}"},
        {{"bat", "vbs"}, "REM ", ""},
        {{"ini", "asma"}, "; ", ""},
        {{"tcl", "perl", "python"}, "# ", ""},
    };
    // The type must match one name exactly, case included; rows are tried in order.
    for (const Row &r : rows)
        for (const char *t : r.types)
            if (type == QLatin1String(t))
                return CommentSyntax{QString::fromLatin1(r.before), QString::fromLatin1(r.after)};
    return std::nullopt;
}

QList<TextEdit> webCommentEdits(const colouring::LexedLines &doc, qsizetype s0, qsizetype s1)
{
    // Outside these regions the HTML comment stays as inserted.
    if (colouring::regionAt(doc, std::size_t(s1)) == colouring::Region::Base)
        return {};
    // "<!--" becomes "/*" and "-->" becomes "*/"; the blanks beside them stay.
    return {TextEdit{s1 - 3, s1, "*/"}, TextEdit{s0, s0 + 4, "/*"}};
}

TextEdit duplicateLine(QByteArrayView doc, qsizetype caret, LineEnd lineEnd)
{
    caret = std::clamp<qsizetype>(caret, 0, doc.size());
    const qsizetype start = lineStartOf(doc, caret);
    const qsizetype end = lineEndOf(doc, caret);
    // The copy and a new line end are inserted at the line's start as a pure insertion (from ==
    // to), so the original line moves down one line.
    QByteArray copy(doc.data() + start, end - start);
    copy += lineBreak(lineEnd);
    return {start, start, copy};
}

QString lineNumberText(int line, bool fromZero, bool leadingZeros)
{
    const int n = fromZero ? line : line + 1;
    QString s = QString::number(n);
    if (leadingZeros && s.size() < 4)
        s = QString(4 - s.size(), QLatin1Char('0')) + s;
    return s;
}

QByteArray linesToInsert(QByteArray fileUtf8, LineEnd lineEnd)
{
    QByteArray text = normaliseLineEnds(std::move(fileUtf8), lineEnd);
    const QByteArray brk = lineBreak(lineEnd);
    // Only one final line end is removed, so a file ending in an empty line keeps one line end.
    if (text.endsWith(brk))
        text.chop(brk.size());
    return text;
}

QByteArray linesToSave(QByteArray utf8, LineEnd lineEnd)
{
    QByteArray text = normaliseLineEnds(std::move(utf8), lineEnd);
    const QByteArray brk = lineBreak(lineEnd);
    // An empty text stays empty; any other gets exactly one final line end when it lacks one.
    if (!text.isEmpty() && !text.endsWith(brk))
        text += brk;
    return text;
}

DocumentStatistics documentStatistics(QByteArrayView utf8)
{
    DocumentStatistics s;
    enum class Kind { Blank, Break, Word, Sign };
    Kind previous = Kind::Blank;
    qint64 breaks = 0;
    const qsizetype n = utf8.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so each character counts once by its
        // lead byte.
        if ((c & 0xC0) == 0x80)
            continue; // the rest of a character already counted
        Kind kind;
        if (c == '\r' || c == '\n') {
            kind = Kind::Break;
            // CR LF is one line end; a lone CR or LF is one too, and each adds 2 characters.
            if (c == '\r' && i + 1 < n && utf8[i + 1] == '\n')
                ++i;
            ++breaks;
            s.characters += 2;
        } else {
            ++s.characters;
            if (c == ' ' || c == '\t')
                kind = Kind::Blank;
            else if (c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'))
                kind = Kind::Word;
            else if (c < 32)
                kind = Kind::Blank;
            else
                kind = Kind::Sign;
        }
        // A word starts where a run of word characters or of signs begins: "ab+c" counts 3, and a
        // line end between words separates them.
        if ((kind == Kind::Word || kind == Kind::Sign) && kind != previous)
            ++s.words;
        previous = kind;
    }
    // Lines are line ends plus one, less one when the text ends in a line end: "a\nb\n" gives 2,
    // an empty text 1.
    s.lines = breaks + 1 - (breaks > 0 && breakBefore(utf8, n) ? 1 : 0);
    return s;
}

QString statisticsReport(const DocumentStatistics &stats, const prefs::LanguageTable &lang)
{
    // Lines and words are followed by two tabs and the characters row by one, then the note after
    // a blank line.
    return lang.text(txt::StatsLines) + QStringLiteral(":\t\t") + QString::number(stats.lines) + QLatin1Char('\n')
           + lang.text(txt::StatsWords) + QStringLiteral(":\t\t") + QString::number(stats.words) + QLatin1Char('\n')
           + lang.text(txt::StatsCharacters) + QStringLiteral(":\t") + QString::number(stats.characters)
           + QStringLiteral("\n\n") + prefs::formatMessage(lang.text(txt::StatsNote));
}

} // namespace qm::documents

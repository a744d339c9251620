#include "authoring/tagmaster.h"

#include "authoring/taglist.h"

#include <algorithm>

namespace qm::authoring {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Tag name characters: a-z, the digits 1 to 6 and "?", "-", "!", "#".
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '1' && c <= '6') || c == '?' || c == '-' || c == '!' || c == '#';
}

struct Bracket {
    bool found = false;
    char ch = 0;
    TextPoint at;
};

// The nearest "<" (or, with orClose, also ">") before `from`, walking back line by line.
Bracket lastBefore(const TextLines &text, TextPoint from, bool orClose)
{
    for (int line = from.line; line >= 0; --line) {
        const QByteArrayView v = text.lineText(line);
        const char *s = v.data();
        for (qsizetype i = line == from.line ? from.column : v.size(); i-- > 0;)
            if (s[i] == '<' || (orClose && s[i] == '>'))
                return {true, s[i], {line, int(i)}};
    }
    return {};
}

// The first "<" or ">" at or after `from`.
Bracket firstFrom(const TextLines &text, TextPoint from)
{
    const int count = text.lineCount();
    for (int line = from.line; line < count; ++line) {
        const QByteArrayView v = text.lineText(line);
        const char *s = v.data();
        for (qsizetype i = line == from.line ? from.column : 0; i < v.size(); ++i)
            if (s[i] == '<' || s[i] == '>')
                return {true, s[i], {line, int(i)}};
    }
    return {};
}

// Appends the text from a up to b (a <= b), lines joined by CR LF.
void appendRange(QByteArray &out, const TextLines &text, TextPoint a, TextPoint b)
{
    for (int line = a.line; line <= b.line; ++line) {
        const QByteArrayView v = text.lineText(line);
        const qsizetype from = line == a.line ? a.column : 0;
        const qsizetype to = line == b.line ? b.column : v.size();
        out.append(v.sliced(from, to - from));
        if (line < b.line)
            out.append("\r\n", 2);
    }
}

void toLowerAscii(QByteArray &t)
{
    for (char &c : t)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
}

} // namespace

TagMaster::TagMaster(const TagList &tags)
    : m_tags(tags)
{
}

int TagMaster::ParseAtCaret(const TextLines &text, TextPoint caret)
{
    m_tagName.clear();
    const int count = text.lineCount();
    if (count <= 0)
        return NotInTag;
    caret.line = std::clamp(caret.line, 0, count - 1);
    caret.column = std::clamp(caret.column, 0, int(text.lineText(caret.line).size()));

    // The tag starts at the last "<" before the caret, unless a ">" came after it.
    const Bracket open = lastBefore(text, caret, true);
    if (!open.found || open.ch == '>')
        return NotInTag;

    // It ends at the first ">" after the caret; a "<" before that (or no ">" at all) means the tag is
    // still being typed, and it then ends with the caret's line.
    QByteArray t;
    appendRange(t, text, open.at, caret);
    int k = int(t.size());
    int result;
    const Bracket close = firstFrom(text, caret);
    if (close.found && close.ch == '>') {
        appendRange(t, text, caret, {close.at.line, close.at.column + 1});
        result = ClosedTag;
    } else {
        t.append(text.lineText(caret.line).sliced(caret.column));
        result = OpenTag;
    }

    // Unbalanced quotes: the "<" lies inside a quoted value, so the tag starts at the "<" before it.
    // Only once; without an earlier "<" the start stays.
    if (t.count('"') % 2 != 0 || t.count('\'') % 2 != 0) {
        const Bracket earlier = lastBefore(text, open.at, false);
        if (earlier.found) {
            QByteArray head;
            appendRange(head, text, earlier.at, open.at);
            k += int(head.size());
            t.prepend(head);
        }
    }
    toLowerAscii(t);
    return readTag(t, k, result);
}

int TagMaster::readTag(const QByteArray &t, int k, int closedResult)
{
    // Positions count from 1, as k does: byte p is t[p - 1].
    const int len = int(t.size());
    const auto at = [&t](int p) { return t[p - 1]; };

    int p = 2;
    while (p <= len && isBlank(at(p)))
        ++p;
    bool closing = false;
    if (p <= len && at(p) == '/') {
        closing = true;
        ++p;
    }
    const int nameStart = p;
    while (p <= len && isNameChar(at(p)))
        ++p;
    const QString name = QString::fromLatin1(t.constData() + nameStart - 1, p - nameStart);
    if (name.isEmpty() || !m_tags.contains(name))
        return UnknownTag;
    m_tagName = name;
    if (name == QLatin1String("!doctype") || name == QLatin1String("?") || name == QLatin1String("?php"))
        return DeclarationTag;
    if (closing) {
        m_context = InName;
        return ClosingTag;
    }

    bool found = false;
    const auto place = [&](int where) {
        m_context = where;
        found = true;
    };
    if (p >= k)
        place(InName);

    // The attributes. The last byte of the tag text is never read here: in a closed tag it is the
    // final ">", in an open one the last byte of the line.
    const int last = len;
    const auto skipBlanks = [&] {
        while (p < last && isBlank(at(p)))
            ++p;
    };
    while (p < last && at(p) != '>') {
        skipBlanks();
        if (p < last && at(p) == '/') {
            ++p;
            skipBlanks();
            if (p < last && at(p) == '>')
                break;
        }
        while (p < last && !isBlank(at(p)) && at(p) != '=' && at(p) != '>')
            ++p;
        if (!found && p >= k)
            place(InAttributeName);
        skipBlanks();
        if (p < last && at(p) == '=') {
            ++p;
            skipBlanks();
            if (p < last && (at(p) == '"' || at(p) == '\'')) {
                const char quote = at(p);
                ++p;
                while (p < last && at(p) != quote)
                    ++p;
                if (p < last)
                    ++p; // after the closing quote
                if (!found && p > k)
                    place(InQuotedValue);
            } else {
                while (p < last && !isBlank(at(p)) && at(p) != '>')
                    ++p;
                if (!found && p >= k)
                    place(InBareValue);
            }
        }
    }
    return closedResult;
}

} // namespace qm::authoring

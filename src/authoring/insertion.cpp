/*
 * Inserts markup into a TextBuffer. The text can first have its tag and attribute names
 * upper-cased, and its line breaks are then made to match the buffer. TagScanner edits the text in
 * place, going from each "<" to its ">": it upper-cases name letters and steps over quoted or bare
 * attribute values. InsertText converts the case before the line ends, replaces the selection, and
 * then steps the caret back by the tail's length as the buffer measures it. insertDirect only
 * converts line ends.
 */
#include "authoring/insertion.h"

#include <algorithm>

namespace qm::authoring {

namespace {

// Only space, tab, CR and LF count as blanks.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Lower-case ASCII letters and the five signs that tag names such as "!doctype" and "?php" use.
bool isNameChar(QChar c)
{
    // Upper-case letters and digits are not name characters, so either one ends a name.
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || u == '?' || u == '-' || u == '!' || u == '#' || u == '%';
}

// Holds a reference to the text it edits. m_n is fixed once at construction, which stays valid
// because characters are only replaced, never added or removed.
class TagScanner {
public:
    explicit TagScanner(QString &text) : m_t(text), m_n(text.size()) {}

    void run()
    {
        // Text before the first "<" is never touched. A text with no "<" comes back unchanged.
        m_i = m_t.indexOf(QLatin1Char('<'));
        if (m_i < 0)
            return;
        ++m_i;
        while (m_i < m_n) {
            // A single leading slash is skipped, so "</p>" becomes "</P>".
            if (m_t[m_i] == QLatin1Char('/'))
                ++m_i;
            skipBlanks();
            raiseName();
            while (m_i < m_n && m_t[m_i] != QLatin1Char('>')) {
                const qsizetype start = m_i;
                attribute();
                // If attribute() moved nothing, one character is stepped over so the loop always
                // moves on. For "<h1 class=x>", the "1" is skipped and the result is "<H1
                // CLASS=x>".
                if (m_i == start)
                    ++m_i; // neither a name, a blank, "=" nor ">": leave it and go on
            }
            if (m_i < m_n)
                ++m_i; // the ">"
            // Text between tags is jumped over by searching for the next "<".
            m_i = m_t.indexOf(QLatin1Char('<'), m_i);
            if (m_i < 0)
                return;
            ++m_i;
        }
    }

private:
    void skipBlanks()
    {
        while (m_i < m_n && isBlank(m_t[m_i]))
            ++m_i;
    }

    void raiseName()
    {
        // Only the letters change case; signs stay as they are, so "!doctype" becomes "!DOCTYPE".
        for (; m_i < m_n && isNameChar(m_t[m_i]); ++m_i) {
            const char16_t u = m_t[m_i].unicode();
            if (u >= 'a' && u <= 'z')
                m_t[m_i] = QChar(char16_t(u - 'a' + 'A'));
        }
    }

    void attribute()
    {
        skipBlanks();
        raiseName();
        skipBlanks();
        // Only a name followed by "=" has a value. The value's characters are skipped and never
        // changed.
        if (m_i < m_n && m_t[m_i] == QLatin1Char('=')) {
            ++m_i;
            skipBlanks();
            if (m_i < m_n && (m_t[m_i] == QLatin1Char('"') || m_t[m_i] == QLatin1Char('\''))) {
                const QChar quote = m_t[m_i++];
                // A quote preceded by a backslash does not close the value. An unclosed quote runs
                // to the end of the text, which ends the scan.
                while (m_i < m_n && !(m_t[m_i] == quote && m_t[m_i - 1] != QLatin1Char('\\')))
                    ++m_i;
                if (m_i < m_n)
                    ++m_i; // the closing quote
            } else {
                // A bare value ends at a blank or at ">", so in "<a href=x>" the ">" still closes
                // the tag.
                while (m_i < m_n && !isBlank(m_t[m_i]) && m_t[m_i] != QLatin1Char('>'))
                    ++m_i;
            }
        }
        skipBlanks();
    }

    QString &m_t;
    const qsizetype m_n;
    qsizetype m_i = 0;
};

} // namespace

QString upperCaseTagNames(QString text)
{
    TagScanner(text).run();
    return text;
}

QString followLineEnd(const QString &text, documents::LineEnd lineEnd)
{
    // A text with no CR or LF is returned as it is, without the UTF-8 round trip.
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    // normaliseLineEnds works on bytes, so the text passes through UTF-8 and back.
    return QString::fromUtf8(documents::normaliseLineEnds(text.toUtf8(), lineEnd));
}

void InsertText(TextBuffer &buffer, const QString &text, int back, bool upperCaseTags)
{
    const QString converted = upperCaseTags ? upperCaseTagNames(text) : text;
    const documents::LineEnd lineEnd = buffer.lineEnd();
    buffer.replaceSelection(followLineEnd(converted, lineEnd));
    // The clamp uses the length before line-end conversion. A negative back becomes 0, and a back
    // longer than the text selects the whole text.
    const qsizetype b = std::clamp<qsizetype>(back, 0, converted.size());
    if (b > 0) {
        // The tail is measured after its own line breaks took the document's style.
        const QString tail = followLineEnd(converted.right(b), lineEnd);
        // Steps back from where replaceSelection left the caret. The tail's converted length in
        // buffer positions is used, which can differ from its character count. For "<b></b>" with
        // back 4, the caret lands before "</b>".
        buffer.setCaretOffset(buffer.caretOffset() - buffer.positionLength(tail));
    }
}

void insertDirect(TextBuffer &buffer, const QString &text)
{
    buffer.replaceSelection(followLineEnd(text, buffer.lineEnd()));
}

} // namespace qm::authoring

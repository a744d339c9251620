#include "search/matcher.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QStringMatcher>
#include <algorithm>
#include <limits>

namespace qm::search {

namespace {

// What the program puts in front of every expression: the step limit (an expression can only lower
// it) and line ends of any kind for "^", "$" and ".".
QString limitPrefix(const Limits &limits)
{
    return QStringLiteral("(*LIMIT_MATCH=%1)(*ANYCRLF)").arg(std::max(1, limits.stepsPerStart));
}

// The start-of-pattern settings a user may write ("(*UCP)", "(*CRLF)" …); they must stay in front.
qsizetype leadingVerbsLength(const QString &pattern)
{
    static const QRegularExpression verbs(QStringLiteral("^(?:\\(\\*[A-Z_]+(?:=\\d+)?\\))*"));
    return verbs.match(pattern).capturedLength();
}

const QString kWordBefore = QStringLiteral("(?<!\\w)(?:");
const QString kWordAfter = QStringLiteral(")(?!\\w)");

bool isWordCharacter(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// The character that ends right before position p, and the one that starts at p.
char32_t characterBefore(const QString &text, qsizetype p)
{
    const char16_t c = text[p - 1].unicode();
    if (QChar::isLowSurrogate(c) && p >= 2 && QChar::isHighSurrogate(text[p - 2].unicode()))
        return QChar::surrogateToUcs4(text[p - 2].unicode(), c);
    return c;
}

char32_t characterAt(const QString &text, qsizetype p)
{
    const char16_t c = text[p].unicode();
    if (QChar::isHighSurrogate(c) && p + 1 < text.size() && QChar::isLowSurrogate(text[p + 1].unicode()))
        return QChar::surrogateToUcs4(c, text[p + 1].unicode());
    return c;
}

// The position after the character at p (a surrogate pair and a CR LF pair are one step).
qsizetype nextPosition(const QString &text, qsizetype p)
{
    if (p + 1 < text.size()) {
        const char16_t c = text[p].unicode();
        const char16_t n = text[p + 1].unicode();
        if ((QChar::isHighSurrogate(c) && QChar::isLowSurrogate(n)) || (c == u'\r' && n == u'\n'))
            return p + 2;
    }
    return p + 1;
}

bool hasLoneSurrogate(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0xD800 || c > 0xDFFF)
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;
            continue;
        }
        return true;
    }
    return false;
}

} // namespace

// ---- Replacement -------------------------------------------------------------------------------

Replacement::Replacement(const QString &text, Engine engine, int groupCount)
{
    if (engine == Engine::Plain) {
        m_pieces.push_back({text, -1});
        return;
    }
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            m_pieces.push_back({literal, -1});
        literal.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar n = text[++i];
            literal += n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('r') ? QChar(u'\r')
                       : n == QLatin1Char('t') ? QChar(u'\t') : n;
            continue;
        }
        if (c == QLatin1Char('$') && i + 1 < text.size() && text[i + 1].isDigit() && text[i + 1].unicode() < 128) {
            // "$12" is group 12 when the expression has that many groups, else group 1 and a "2".
            int group = text[i + 1].unicode() - '0';
            qsizetype used = 1;
            if (i + 2 < text.size() && text[i + 2].unicode() >= '0' && text[i + 2].unicode() <= '9') {
                const int two = group * 10 + (text[i + 2].unicode() - '0');
                if (two <= groupCount) {
                    group = two;
                    used = 2;
                }
            }
            if (group <= groupCount) {
                flush();
                m_pieces.push_back({QString(), group});
                i += used;
                continue;
            }
        }
        literal += c;
    }
    flush();
}

void Replacement::appendTo(QString &out, const Match &match) const
{
    for (const Piece &p : m_pieces) {
        if (p.group < 0)
            out += p.literal;
        else if (match.groups && match.groups->hasMatch())
            out += match.groups->capturedView(p.group);
    }
}

QString Replacement::textFor(const Match &match) const
{
    QString out;
    appendTo(out, match);
    return out;
}

// ---- Matcher -----------------------------------------------------------------------------------

// One operation of the regular-expression engine over one text: the subject it searches (a copy with
// lone surrogates replaced when the text has any, since the engine is told not to check the subject on
// every call), the time limit, and whether a limit stopped it.
//
// The step limit counts per starting position, so an expression that costs much work at every
// position, though never too much at one, could keep a single call over a large text busy for
// minutes. The engine is therefore run over a stretch of the text at a time, in hard partial mode:
// a match that does not touch the stretch's end is the match the whole text gives, one that touches
// it (or might go on past it) is tried again over a longer stretch. The stretch grows while calls are
// quick and shrinks when one is slow, so the time limit is looked at every few milliseconds.
class Matcher::Run {
public:
    Run(const Matcher &matcher, const QString &text)
        : m_matcher(matcher)
        , m_deadline(matcher.m_limits.milliseconds)
    {
        m_subject = &text;
        if (matcher.m_query.engine == Engine::Regex && hasLoneSurrogate(text)) {
            // Each lone surrogate becomes the replacement character: same length, so positions stay.
            m_copy = text;
            const qsizetype n = m_copy.size();
            for (qsizetype i = 0; i < n; ++i) {
                const char16_t c = m_copy[i].unicode();
                if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(m_copy[i + 1].unicode()))
                    ++i;
                else if (QChar::isSurrogate(c))
                    m_copy[i] = QChar::ReplacementCharacter;
            }
            m_subject = &m_copy;
        }
    }

    // The first match starting at pos or later in the whole text, looked for no further than
    // lastStart (a match starting later may be given all the same); false when a limit stopped the
    // search.
    bool attempt(qsizetype pos, QRegularExpressionMatch *out,
                 qsizetype lastStart = std::numeric_limits<qsizetype>::max())
    {
        const QString &s = *m_subject;
        const qsizetype n = s.size();
        // The engine must start at a character's start: not between the halves of a pair.
        if (pos > 0 && pos < n && QChar::isLowSurrogate(s[pos].unicode()) && QChar::isHighSurrogate(s[pos - 1].unicode()))
            ++pos;
        for (;;) {
            if (m_deadline.hasExpired())
                return false;
            if (pos > lastStart) {
                *out = QRegularExpressionMatch(); // none that starts in time
                return true;
            }
            qsizetype end = pos + m_window;
            const bool whole = end >= n;
            if (!whole && QChar::isHighSurrogate(s[end - 1].unicode()))
                ++end; // a pair stays whole
            m_timer.start();
            *out = whole ? m_matcher.m_regex.match(s, pos, QRegularExpression::NormalMatch,
                                                   QRegularExpression::DontCheckSubjectStringMatchOption)
                         : m_matcher.m_regex.match(QStringView(s).left(end), pos,
                                                   QRegularExpression::PartialPreferFirstMatch,
                                                   QRegularExpression::DontCheckSubjectStringMatchOption);
            const qint64 spent = m_timer.elapsed();
            // An engine error (the step limit, the depth of backtracking) leaves the match invalid.
            if (!out->isValid())
                return false;
            if (spent >= kSlowCall)
                m_window = std::max(kSmallestWindow, m_window / 4);
            else if (spent < kQuickCall)
                m_window = std::min(kLargestWindow, m_window * 2);
            if (whole || out->hasMatch())
                return true;
            if (out->hasPartialMatch()) {
                // The match may run on past the stretch: the same start over one twice as long (beyond
                // the largest stretch too, so that a match as long as the text is found).
                m_window = std::max(m_window, (end - pos) * 2);
                continue;
            }
            pos = end; // no match starts in the stretch
        }
    }

private:
    static constexpr qsizetype kSmallestWindow = 16;
    static constexpr qsizetype kLargestWindow = qsizetype(1) << 22;
    static constexpr qint64 kQuickCall = 2; // milliseconds
    static constexpr qint64 kSlowCall = 20;

    const Matcher &m_matcher;
    QDeadlineTimer m_deadline;
    QElapsedTimer m_timer;
    const QString *m_subject = nullptr;
    QString m_copy;
    qsizetype m_window = 64; // starting small: the first call is the one nothing is known about
};

Matcher::Matcher(Query query, Limits limits)
    : m_query(std::move(query))
    , m_limits(limits)
{
    if (m_query.text.isEmpty())
        return;
    if (m_query.engine == Engine::Plain) {
        m_valid = true;
        return;
    }
    const QString &user = m_query.text;
    const QString prefix = limitPrefix(m_limits);
    const qsizetype verbs = leadingVerbsLength(user);
    QString pattern = prefix + user.left(verbs);
    if (m_query.wholeWord)
        pattern += kWordBefore + user.mid(verbs) + kWordAfter;
    else
        pattern += user.mid(verbs);
    QRegularExpression::PatternOptions options =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!m_query.matchCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    m_regex = QRegularExpression(pattern, options);
    if (!m_regex.isValid()) {
        m_errorText = m_regex.errorString();
        qsizetype at = m_regex.patternErrorOffset() - prefix.size();
        if (m_query.wholeWord && at > verbs)
            at -= kWordBefore.size();
        m_errorOffset = std::clamp<qsizetype>(at, 0, user.size());
        return;
    }
    m_regex.optimize();
    m_valid = true;
}

bool Matcher::isWholeWordAt(const QString &text, qsizetype start, qsizetype end) const
{
    if (start > 0 && isWordCharacter(characterBefore(text, start)))
        return false;
    return end >= text.size() || !isWordCharacter(characterAt(text, end));
}

Status Matcher::findForward(const QString &text, qsizetype from, Match *match, bool allowEmptyAtFrom) const
{
    if (!m_valid)
        return Status::NotFound;
    from = std::clamp<qsizetype>(from, 0, text.size());
    if (m_query.engine == Engine::Plain) {
        const Qt::CaseSensitivity cs = m_query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (qsizetype pos = from;;) {
            const qsizetype i = text.indexOf(m_query.text, pos, cs);
            if (i < 0)
                return Status::NotFound;
            if (!m_query.wholeWord || isWholeWordAt(text, i, i + m_query.text.size())) {
                *match = {i, m_query.text.size(), std::nullopt};
                return Status::Found;
            }
            pos = i + 1;
        }
    }
    Run run(*this, text);
    for (qsizetype pos = from;;) {
        QRegularExpressionMatch r;
        if (!run.attempt(pos, &r))
            return Status::TooComplex;
        if (!r.hasMatch())
            return Status::NotFound;
        const qsizetype s = r.capturedStart(), e = r.capturedEnd();
        if (s == e && s == from && !allowEmptyAtFrom) {
            if (s >= text.size())
                return Status::NotFound;
            pos = nextPosition(text, s);
            continue;
        }
        *match = {s, e - s, r};
        return Status::Found;
    }
}

Status Matcher::findBackward(const QString &text, qsizetype before, Match *match, bool allowEmptyAtBefore) const
{
    if (!m_valid)
        return Status::NotFound;
    before = std::clamp<qsizetype>(before, 0, text.size());
    if (m_query.engine == Engine::Plain) {
        const Qt::CaseSensitivity cs = m_query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const qsizetype n = m_query.text.size();
        for (qsizetype from = before - n; from >= 0;) {
            const qsizetype i = text.lastIndexOf(m_query.text, from, cs);
            if (i < 0)
                return Status::NotFound;
            if (!m_query.wholeWord || isWholeWordAt(text, i, i + n)) {
                *match = {i, n, std::nullopt};
                return Status::Found;
            }
            from = i - 1;
        }
        return Status::NotFound;
    }
    // The expression can only be run forwards: scan a stretch before `before` and keep the last match
    // that ends in time, widening the stretch until one is found or the text's start is reached.
    Run run(*this, text);
    for (qsizetype window = 4096;; window *= 4) {
        const qsizetype low = std::max<qsizetype>(0, before - window);
        bool found = false;
        for (qsizetype pos = low; pos <= before;) {
            QRegularExpressionMatch r;
            if (!run.attempt(pos, &r, before))
                return Status::TooComplex;
            if (!r.hasMatch())
                break;
            const qsizetype s = r.capturedStart(), e = r.capturedEnd();
            if (s > before)
                break;
            const bool passedOver = s == e && s == before && !allowEmptyAtBefore;
            if (e <= before && !passedOver) {
                *match = {s, e - s, r};
                found = true;
                pos = e > s ? e : nextPosition(text, s);
            } else {
                // It runs past `before`: a match starting later may still end in time.
                if (s >= text.size())
                    break;
                pos = nextPosition(text, s);
            }
        }
        if (found)
            return Status::Found;
        if (low == 0)
            return Status::NotFound;
    }
}

Status Matcher::forEach(const QString &text, qsizetype from, qsizetype to,
                        const std::function<bool(const Match &)> &fn) const
{
    if (!m_valid)
        return Status::NotFound;
    from = std::clamp<qsizetype>(from, 0, text.size());
    to = std::clamp<qsizetype>(to, from, text.size());
    bool any = false;
    if (m_query.engine == Engine::Plain) {
        const QStringMatcher finder(m_query.text, m_query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        const qsizetype n = m_query.text.size();
        for (qsizetype pos = from; pos < to;) {
            const qsizetype i = finder.indexIn(text, pos);
            if (i < 0 || i >= to)
                break;
            if (m_query.wholeWord && !isWholeWordAt(text, i, i + n)) {
                pos = i + 1;
                continue;
            }
            any = true;
            if (!fn(Match{i, n, std::nullopt}))
                break;
            pos = i + n;
        }
        return any ? Status::Found : Status::NotFound;
    }
    Run run(*this, text);
    for (qsizetype pos = from; pos <= to;) {
        QRegularExpressionMatch r;
        if (!run.attempt(pos, &r, to))
            return Status::TooComplex;
        if (!r.hasMatch())
            break;
        const qsizetype s = r.capturedStart(), e = r.capturedEnd();
        // A match at `to` itself counts only at the text's end (an empty match there, as "$" makes).
        if (s > to || (s == to && to < text.size()))
            break;
        any = true;
        if (!fn(Match{s, e - s, r}))
            break;
        if (e > s)
            pos = e;
        else if (s >= text.size())
            break;
        else
            pos = nextPosition(text, s);
    }
    return any ? Status::Found : Status::NotFound;
}

bool Matcher::matchesExactly(const QString &text, qsizetype start, qsizetype length, Match *match) const
{
    if (!m_valid || start < 0 || start + length > text.size())
        return false;
    if (m_query.engine == Engine::Plain) {
        const Qt::CaseSensitivity cs = m_query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        if (length != m_query.text.size() || QStringView(text).mid(start, length).compare(m_query.text, cs) != 0)
            return false;
        if (m_query.wholeWord && !isWholeWordAt(text, start, start + length))
            return false;
        *match = {start, length, std::nullopt};
        return true;
    }
    Run run(*this, text);
    QRegularExpressionMatch r;
    if (!run.attempt(start, &r, start) || !r.hasMatch() || r.capturedStart() != start || r.capturedLength() != length)
        return false;
    *match = {start, length, r};
    return true;
}

Replacement Matcher::replacement(const QString &text) const
{
    const int groups = m_query.engine == Engine::Regex && m_valid ? m_regex.captureCount() : 0;
    return Replacement(text, m_query.engine, groups);
}

} // namespace qm::search

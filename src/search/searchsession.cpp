#include "search/searchsession.h"

#include <algorithm>

namespace qm::search {

qsizetype TextChanges::map(qsizetype position) const
{
    qsizetype shift = 0;
    for (const Change &c : changes) {
        if (position < c.from)
            break;
        if (position < c.to)
            return c.from + shift;
        shift += c.textLength - (c.to - c.from);
    }
    return position + shift;
}

namespace {

bool hasLineBreak(const QString &s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

Outcome invalid(const Matcher &m)
{
    Outcome o;
    o.kind = Outcome::Kind::InvalidPattern;
    o.errorText = m.errorText();
    o.errorOffset = m.errorOffset();
    return o;
}

Outcome withKind(Outcome::Kind kind, qsizetype count = 0)
{
    Outcome o;
    o.kind = kind;
    o.count = count;
    return o;
}

// The next match from origin (forwards, or backwards before it), selected with the caret at its end
// forwards and at its start backwards. Nothing is changed when there is none or a limit stopped it.
Outcome findAndSelect(SearchBuffer &buffer, const Matcher &matcher, const QString &text, qsizetype origin,
                      bool backward, bool emptyAtOrigin, Match *found = nullptr)
{
    Match m;
    const Status status = backward ? matcher.findBackward(text, origin, &m, emptyAtOrigin)
                                   : matcher.findForward(text, origin, &m, emptyAtOrigin);
    if (status == Status::TooComplex)
        return withKind(Outcome::Kind::TooComplex);
    if (status == Status::NotFound)
        return withKind(Outcome::Kind::NotFound);
    if (backward)
        buffer.select(m.end(), m.start);
    else
        buffer.select(m.start, m.end());
    if (found)
        *found = m;
    return withKind(Outcome::Kind::Found, 1);
}

} // namespace

Outcome runSearch(SearchBuffer &buffer, const Query &query, const QString &replacement, const SearchOptions &options,
                  const Limits &limits)
{
    if (query.text.isEmpty())
        return withKind(Outcome::Kind::NotFound);
    const Matcher matcher(query, limits);
    if (!matcher.isValid())
        return invalid(matcher);
    const QString text = buffer.text();
    const qsizetype origin = options.fromEdge ? (options.backward ? text.size() : 0)
                                              : (options.backward ? buffer.selectionStart() : buffer.selectionEnd());
    if (!options.replaceAll)
        return findAndSelect(buffer, matcher, text, origin, options.backward, options.fromEdge);

    // Every match from the starting point on, found in one pass; the buffer gets the changes at once.
    const qsizetype from = options.backward ? 0 : origin;
    const qsizetype to = options.backward ? origin : text.size();
    TextChanges changes;
    const Replacement written = matcher.replacement(replacement);
    const Status status = matcher.forEach(text, from, to, [&](const Match &m) {
        if (options.backward && m.end() > to)
            return false;
        const qsizetype start = changes.texts.size();
        written.appendTo(changes.texts, m);
        changes.changes.push_back({m.start, m.end(), start, changes.texts.size() - start});
        return true;
    });
    if (status == Status::TooComplex)
        return withKind(Outcome::Kind::TooComplex); // nothing has been changed
    if (changes.changes.empty())
        return withKind(Outcome::Kind::NotFound);
    const qsizetype start = changes.map(buffer.selectionStart()), end = changes.map(buffer.selectionEnd());
    buffer.apply(changes);
    buffer.select(start, end);
    return withKind(Outcome::Kind::Replaced, qsizetype(changes.changes.size()));
}

ActivationResult SearchSession::activate(SearchFields &fields, const ActivationInput &input)
{
    if (fields.text.isEmpty()) {
        const QString &selected = input.selectedText;
        const QString &clip = input.clipboard;
        if (input.hasSelection && !selected.isEmpty() && selected.size() <= kLongestTakenSelection
            && !hasLineBreak(selected))
            fields.text = selected;
        else if (!input.wordAtCaret.isEmpty() && input.wordAtCaret.size() <= kLongestTakenWord)
            fields.text = input.wordAtCaret;
        else if (!clip.isEmpty() && clip.size() <= kLongestTakenClipboard && !hasLineBreak(clip))
            fields.text = clip;
        else if (!m_lastText.isEmpty())
            fields.text = m_lastText;
    }
    ActivationResult r;
    r.actionEnabled = !fields.text.isEmpty();
    r.selectedTextEnabled = input.hasSelection && m_mode == Mode::Find;
    r.globalEnabled = m_mode == Mode::Replace || r.selectedTextEnabled;
    // A selection within one line is usually the word to look for, or the last match: the scope
    // stays global for it (it can still be chosen).
    fields.selectedText = r.selectedTextEnabled && input.selectionOverLines;
    m_region.reset();
    return r;
}

Outcome SearchSession::step(SearchBuffer &buffer, SearchFields &fields, bool backward)
{
    const Query query = fields.query();
    if (query.text.isEmpty())
        return withKind(Outcome::Kind::NotFound); // nothing to look for: the selection stays
    const Matcher matcher(query, m_limits);
    if (!matcher.isValid())
        return invalid(matcher);

    SearchOptions options;
    options.matchCase = fields.matchCase;
    options.wholeWord = fields.wholeWord;
    options.backward = backward;
    if (fields.entireScope && !fields.selectedText) {
        options.fromEdge = true;
        fields.entireScope = false; // only this search starts at the edge; later ones go on from the caret
    }
    const qsizetype selStart = buffer.selectionStart(), selEnd = buffer.selectionEnd();
    // Forwards the search starts behind the selection, backwards before it.
    qsizetype origin = backward ? selStart : selEnd;
    bool emptyAtOrigin = options.fromEdge;
    if (fields.selectedText) {
        if (!m_region) {
            // The first search in the selection covers all of it: from its start (its end backwards).
            m_region = Region{selStart, selEnd};
            origin = backward ? selEnd : selStart;
            emptyAtOrigin = true;
        }
        // A later search in the region goes on from the match found before.
    } else {
        m_region.reset();
    }
    // Where the caret is left when nothing is found.
    const qsizetype collapseAt = origin;
    const QString text = buffer.text();
    if (options.fromEdge)
        origin = backward ? text.size() : 0;

    Match m;
    Outcome outcome = findAndSelect(buffer, matcher, text, origin, backward, emptyAtOrigin, &m);
    if (outcome.kind == Outcome::Kind::TooComplex)
        return outcome; // the selection stays as it was
    // In the selected-text scope a match that reaches out of the region does not count.
    if (outcome.kind == Outcome::Kind::Found && m_region && (m.end() > m_region->end || m.start < m_region->start))
        outcome = withKind(Outcome::Kind::NotFound);
    if (outcome.kind == Outcome::Kind::NotFound) {
        buffer.select(collapseAt, collapseAt);
        return outcome;
    }
    if (m_mode == Mode::Replace) {
        m_stored = options;
        m_stored.fromEdge = false;
    }
    return outcome;
}

Outcome SearchSession::actionButton(SearchBuffer &buffer, SearchFields &fields)
{
    const Outcome outcome = step(buffer, fields, fields.backward);
    if (m_mode == Mode::Find)
        m_lastText = fields.text;
    return outcome;
}

Query SearchSession::storedQuery(const SearchFields &fields) const
{
    return {fields.text, fields.regex ? Engine::Regex : Engine::Plain, m_stored.matchCase, m_stored.wholeWord};
}

Outcome SearchSession::replaceAndFindNext(SearchBuffer &buffer, const SearchFields &fields)
{
    const Query query = storedQuery(fields);
    const Matcher matcher(query, m_limits);
    if (!query.text.isEmpty() && !matcher.isValid())
        return invalid(matcher);
    if (buffer.hasSelection()) {
        const qsizetype start = buffer.selectionStart(), end = buffer.selectionEnd();
        const QString text = buffer.text();
        QString replacement = fields.replacement;
        Match m;
        if (fields.regex && matcher.matchesExactly(text, start, end - start, &m))
            replacement = matcher.replacement(fields.replacement).textFor(m); // as Replace all would write it
        buffer.apply({{{start, end, 0, replacement.size()}}, replacement});
        buffer.select(start, start + replacement.size());
    }
    return skip(buffer, fields);
}

Outcome SearchSession::skip(SearchBuffer &buffer, const SearchFields &fields)
{
    SearchOptions options = m_stored;
    options.replaceAll = false;
    options.fromEdge = false;
    return runSearch(buffer, storedQuery(fields), QString(), options, m_limits);
}

Outcome SearchSession::replaceAll(SearchBuffer &buffer, const SearchFields &fields)
{
    m_stored.replaceAll = true;
    m_stored.fromEdge = true;
    const Outcome outcome = runSearch(buffer, storedQuery(fields), fields.replacement, m_stored, m_limits);
    if (outcome.kind == Outcome::Kind::Replaced || outcome.kind == Outcome::Kind::NotFound) {
        const qsizetype at = buffer.selectionEnd();
        buffer.select(at, at);
    }
    return outcome;
}

} // namespace qm::search

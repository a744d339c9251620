// Finding a search text in a text: the plain engine (the text as typed) and the Perl-compatible
// engine (QRegularExpression), either with whole words only and with or without matching case, and
// the replacement texts with group references. Core only.
//
// Case-insensitive matching folds every Unicode letter (Cyrillic included): the text is searched as
// Unicode, whatever code page the document is saved in. A whole word is a match with no word
// character (letter, digit or "_") right before or right after it. A regular expression matches "^"
// and "$" at every line's start and end, whatever the line ends are.
#pragma once

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qm::search {

enum class Engine { Plain, Regex };

struct Query {
    QString text;
    Engine engine = Engine::Plain;
    bool matchCase = false;
    bool wholeWord = false;
};

// Bounds on the work of the regular-expression engine, so that an expression that backtracks
// catastrophically stops with a message instead of freezing the program.
struct Limits {
    // Backtracking steps allowed from one starting position of a match.
    int stepsPerStart = 1'000'000;
    // The time one whole search or replace-all may take; it is looked at every few milliseconds.
    qint64 milliseconds = 5'000;
};

struct Match {
    qsizetype start = -1;
    qsizetype length = 0;
    // The regular-expression engine's match, for group references (the plain engine has none: an
    // empty match object would cost an allocation per match).
    std::optional<QRegularExpressionMatch> groups;

    qsizetype end() const { return start + length; }
};

enum class Status {
    Found,
    NotFound,
    TooComplex, // the step or time limit of the regular-expression engine stopped the search
};

// A replacement text made ready for one engine: with the regular-expression engine "$" and a group
// number put in that group (0 is the whole match; a number the expression has no group for stays as
// typed, a group that took no part is empty), "\n", "\r" and "\t" are a line feed, a carriage return
// and a tab, and a backslash takes any other character literally. With the plain engine the text goes
// in as typed.
class Replacement {
public:
    Replacement() = default;
    Replacement(const QString &text, Engine engine, int groupCount);
    void appendTo(QString &out, const Match &match) const;
    QString textFor(const Match &match) const;

private:
    struct Piece {
        QString literal;
        int group = -1; // a group reference instead of a literal
    };
    std::vector<Piece> m_pieces;
};

class Matcher {
public:
    explicit Matcher(Query query, Limits limits = {});

    // False for an empty search text or a regular expression that does not compile.
    bool isValid() const { return m_valid; }
    // For an expression that does not compile: the engine's description of the fault and its place
    // in the search text (0-based).
    QString errorText() const { return m_errorText; }
    qsizetype errorOffset() const { return m_errorOffset; }
    const Query &query() const { return m_query; }

    // The first match starting at from or later. An empty match at from itself is passed over unless
    // allowEmptyAtFrom, so that a search repeated from where the last one ended moves on.
    Status findForward(const QString &text, qsizetype from, Match *match, bool allowEmptyAtFrom = false) const;
    // The last match ending at before or earlier (an empty match at before itself passed over
    // likewise). Matches are taken as a forward search meets them.
    Status findBackward(const QString &text, qsizetype before, Match *match, bool allowEmptyAtBefore = false) const;
    // Every match starting in [from, to), in order and not overlapping; fn returns false to stop.
    Status forEach(const QString &text, qsizetype from, qsizetype to,
                   const std::function<bool(const Match &)> &fn) const;
    // The match that is exactly [start, start + length), if the text there is one (with its groups).
    bool matchesExactly(const QString &text, qsizetype start, qsizetype length, Match *match) const;

    Replacement replacement(const QString &text) const;

private:
    class Run;
    bool isWholeWordAt(const QString &text, qsizetype start, qsizetype end) const;

    Query m_query;
    Limits m_limits;
    bool m_valid = false;
    QString m_errorText;
    qsizetype m_errorOffset = -1;
    QRegularExpression m_regex;
};

} // namespace qm::search

/*
 * Finds the bracket that pairs with a bracket at a document position. findBracketPair takes the
 * bracket at the caret, or else the one just before it, and refuses it when the lexed run around
 * it contains "<!--". findMatchingBracket then scans forward from an opening bracket or backward
 * from a closing one. It lexes each line from its start state, so that only brackets of the same
 * quoted-or-not class count. The search gives up at either end of the document or more than
 * kBracketSearchLines lines away from the start.
 */
#include "documents/colouring/bracketmatch.h"

#include <cstring>

namespace qm::documents::colouring {

namespace {
// The other bracket of a pair, or 0 for any character that is not one of the four bracket kinds.
char partnerOf(char c)
{
    switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    default: return 0;
    }
}

bool opens(char c) { return c == '(' || c == '[' || c == '{' || c == '<'; }
} // namespace

bool isBracket(SchemeId scheme, char c)
{
    // partnerOf accepts < and > everywhere, so they are limited here to the Web and Xml schemes.
    if (c == '<' || c == '>')
        return scheme == SchemeId::Web || scheme == SchemeId::Xml;
    return partnerOf(c) != 0;
}

std::optional<std::size_t> findMatchingBracket(const LexedLines &doc, std::size_t pos)
{
    const SchemeId scheme = doc.scheme();
    const int startLine = doc.lineAt(pos);
    LineTokens tokens;
    const LineState startState = doc.lineStartState(startLine);
    std::size_t lineStart = doc.lineStart(startLine);
    QByteArrayView text = doc.lineText(startLine);
    // Returns nothing when pos falls outside the text of its line.
    if (pos < lineStart || pos - lineStart >= std::size_t(text.size()))
        return std::nullopt;
    const std::size_t off = pos - lineStart;
    const char b = text[qsizetype(off)];
    if (!isBracket(scheme, b))
        return std::nullopt;
    const char partner = partnerOf(b);
    const bool forward = opens(b);
    tokens.lex(scheme, text, startState);
    // A bracket in a quoted token pairs only with quoted brackets, and an unquoted one only with
    // unquoted ones.
    const bool quoted = isQuotedClass(scheme, tokens.classAt(off));

    // depth counts the start bracket; each further b adds one, each partner takes one away, and 0
    // is the match. Example: from the first "(" in "((a)b)", the inner "(" makes 2, its ")" makes
    // 1, and the last ")" makes 0.
    int depth = 1;
    int line = startLine;
    std::size_t i = off;
    while (true) {
        const char *s = text.data();
        const std::size_t n = std::size_t(text.size());
        if (forward) {
            for (std::size_t k = (line == startLine ? i + 1 : 0); k < n; ++k) {
                const char c = s[k];
                if ((c != b && c != partner) || isQuotedClass(scheme, tokens.classAt(k)) != quoted)
                    continue;
                depth += c == b ? 1 : -1;
                if (depth == 0)
                    return lineStart + k;
            }
        } else {
            // The condition tests and then decrements k, so the start line is scanned from i − 1
            // down and every other line from n − 1 down to 0.
            for (std::size_t k = (line == startLine ? i : n); k-- > 0;) {
                const char c = s[k];
                if ((c != b && c != partner) || isQuotedClass(scheme, tokens.classAt(k)) != quoted)
                    continue;
                depth += c == b ? 1 : -1;
                if (depth == 0)
                    return lineStart + k;
            }
        }
        const int next = forward ? line + 1 : line - 1;
        if (next < 0 || next >= doc.lineCount() || std::abs(next - startLine) > kBracketSearchLines)
            return std::nullopt;
        // Going forward, the next line starts in the state the current one ended in; going
        // backward, that state is asked of the document.
        const LineState st = forward ? tokens.endState() : doc.lineStartState(next);
        line = next;
        lineStart = doc.lineStart(line);
        text = doc.lineText(line);
        tokens.lex(scheme, text, st);
    }
}

std::optional<BracketPair> findBracketPair(const LexedLines &doc, std::size_t caret)
{
    const SchemeId scheme = doc.scheme();
    const int line = doc.lineAt(caret);
    const LineState startState = doc.lineStartState(line);
    const std::size_t lineStart = doc.lineStart(line);
    const QByteArrayView text = doc.lineText(line);
    if (caret < lineStart)
        return std::nullopt;
    std::size_t off = caret - lineStart;
    // When there is no bracket under the caret, the one just before it is used, so a caret right
    // after ")" still finds its pair.
    if (!(off < std::size_t(text.size()) && isBracket(scheme, text[qsizetype(off)]))) {
        if (off == 0 || off - 1 >= std::size_t(text.size()) || !isBracket(scheme, text[qsizetype(off - 1)]))
            return std::nullopt;
        --off;
    }
    LineTokens tokens;
    tokens.lex(scheme, text, startState);
    std::size_t from = 0, to = 0;
    tokens.runAround(off, &from, &to);
    if (text.sliced(qsizetype(from), qsizetype(to - from)).indexOf(QByteArrayView("<!--")) >= 0)
        return std::nullopt;
    const std::size_t bracket = lineStart + off;
    const auto match = findMatchingBracket(doc, bracket);
    if (!match)
        return std::nullopt;
    return BracketPair{bracket, *match};
}

} // namespace qm::documents::colouring

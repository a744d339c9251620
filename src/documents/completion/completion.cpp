/*
 * Decides which completion list, if any, opens at a place in a document, plus the small character
 * rules used while a list is open. chooseList clamps the place to the document, lower-cases the
 * line's text up to it, and reads the token just before it to get the region and to refuse
 * comments. The scheme, region and last typed character then pick the kind. A blank asks the tag
 * parser for the surrounding tag, and a dot passes the text through wordsBeforeDot and then
 * knownObject to name the object.
 */
#include "documents/completion/completion.h"

#include <algorithm>

namespace qm::documents::completion {

using colouring::Region;
using colouring::SchemeId;
using colouring::TokenClass;

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Identifier characters of the words before a dot (the line is lower-cased first).
bool isIdentifierChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

QByteArray lowerAscii(QByteArrayView v)
{
    QByteArray s(v.data(), v.size());
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c + ('a' - 'A'));
    return s;
}

} // namespace

bool isTrigger(char c)
{
    return c == '.' || c == '<' || c == ' ' || c == '{';
}

bool endsWordForList(char c)
{
    switch (c) {
    case '(': case ')': case '[': case ']': case '.': case ' ': case '<': case '{':
        return true;
    default:
        return false;
    }
}

bool isListWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '!' || c == '$';
}

ListChoice chooseList(const colouring::LexedLines &doc, authoring::TextPoint at, authoring::TagMaster &tags)
{
    const SchemeId type = doc.scheme();
    if (type == SchemeId::None || doc.lineCount() <= 0)
        return {};
    // The line is clamped into the document, and the column is clamped to the line's length below,
    // so a column of 50 on a 10-character line becomes 10.
    at.line = std::clamp(at.line, 0, doc.lineCount() - 1);
    const QByteArrayView line = doc.lineText(at.line);
    // Lower-casing here is what lets knownObject compare against lower-case names; the column is
    // then reset to the length actually taken.
    const QByteArray before = lowerAscii(line.first(std::clamp(qsizetype(at.column), qsizetype(0), line.size())));
    at.column = int(before.size());

    // The character before the place (the one at it at the start of a line) must not be in a comment;
    // its region is the region the list would open in.
    const std::size_t pos = doc.lineStart(at.line) + std::size_t(at.column);
    // At column 0 there is no earlier character on the line, so the token at the place itself
    // decides.
    const colouring::Token token = colouring::tokenAt(doc, at.column > 0 ? pos - 1 : pos);
    if (token.cls == TokenClass::Comment || token.cls == TokenClass::CommentDoc)
        return {};
    const Region region = token.region;
    const bool web = type == SchemeId::Web;
    // An empty prefix gives '\0', which matches none of the triggers tested below, so nothing
    // opens.
    const char last = before.isEmpty() ? '\0' : before.back();

    if (web && region == Region::Base && last == '<')
        return {ListKind::Tags, {}};
    if (web && isBlank(last)) {
        // The parser reads the document through the LexedTextLines adapter; TagName and Context
        // are read only after this call has set them.
        const int r = tags.ParseAtCaret(LexedTextLines(doc), at);
        const QString tag = tags.TagName();
        if (region == Region::Base) {
            // A closed tag still gets its attributes, unless the blank was typed inside a quoted
            // attribute value.
            if (r == authoring::TagMaster::OpenTag ||
                (r == authoring::TagMaster::ClosedTag && tags.Context() != authoring::TagMaster::InQuotedValue))
                return {ListKind::Attributes, tag};
            return {};
        }
        // Outside plain HTML, attributes open only when the surrounding tag is the one that owns
        // the region.
        const QLatin1String only = region == Region::Style ? QLatin1String("style") : QLatin1String("script");
        if (tag == only)
            return {ListKind::Attributes, tag};
        return {};
    }
    if (((web && region == Region::Script) || type == SchemeId::Js) && last == '.') {
        const QString object = knownObject(wordsBeforeDot(before));
        if (object.isEmpty())
            return {};
        return {ListKind::ObjectMembers, object};
    }
    if (((web && region == Region::Style) || type == SchemeId::Css) && last == '{')
        return {ListKind::CssProperties, {}};
    return {};
}

WordsBeforeDot wordsBeforeDot(QByteArrayView before)
{
    WordsBeforeDot w;
    qsizetype i = before.size();
    // The trailing dot is skipped first. For "x = window.crypto." the object is "crypto", the dot
    // before it is skipped, and the previous word is "window".
    if (i > 0 && before[i - 1] == '.')
        --i;
    const auto word = [&] {
        const qsizetype end = i;
        while (i > 0 && isIdentifierChar(before[i - 1]))
            --i;
        return QByteArray(before.data() + i, end - i);
    };
    w.object = word();
    // Any run of non-identifier characters is skipped, so "navigator . userprofile." still gives
    // "navigator" as the previous word.
    while (i > 0 && !isIdentifierChar(before[i - 1]))
        --i;
    w.previous = word();
    return w;
}

QString knownObject(const WordsBeforeDot &words)
{
    static const char *const known[] = {"document", "window",    "math",   "date", "location",
                                        "history",  "navigator", "screen", "body", "style"};
    const QByteArray &o = words.object;
    for (const char *k : known)
        if (o == k)
            return QString::fromLatin1(o);
    // These two objects count only after their parent word; a bare "crypto." opens nothing.
    if ((o == "userprofile" && words.previous == "navigator") || (o == "crypto" && words.previous == "window"))
        return QString::fromLatin1(o);
    return {};
}

int caretBackAfterInsert(const QString &inserted)
{
    // Only a final ")" counts, so "alert()" moves the caret back 1 and "a(b" does not move it.
    return inserted.endsWith(QLatin1Char(')')) ? 1 : 0;
}

} // namespace qm::documents::completion

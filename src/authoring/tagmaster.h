// The tag context parser: finds the HTML tag around the caret, reads its name and tells whether the
// caret stands in the name, an attribute name or an attribute value, and whether the tag is closed
// yet. It reads outwards from the caret only as far as the nearest angle brackets (and one more "<"
// when quotes are unbalanced), so its cost follows the size of the tag, not of the document. Core only:
// it sees the document through TextLines.
#pragma once

#include "authoring/textlines.h"

#include <QByteArray>
#include <QString>

namespace qm::authoring {

class TagList;

class TagMaster {
public:
    // What ParseAtCaret returns.
    enum Result : int {
        NotInTag = 0,       // TagName empty, Context unchanged
        UnknownTag = 1,     // the name is not in the tag list; TagName empty, Context unchanged
        DeclarationTag = 2, // "!doctype", "?" or "?php" (when listed); TagName set, Context unchanged
        OpenTag = 3,        // an opening tag not closed yet; TagName and Context set
        ClosingTag = 4,     // TagName set, Context 0
        ClosedTag = -1,     // an opening tag closed by ">"; TagName and Context set
    };
    // Where the caret stands: Context().
    enum Place : int {
        InName = 0,          // in or right after the tag name, or anywhere in a closing tag
        InAttributeName = 1, // in an attribute name or on the "=" after it
        InBareValue = 2,     // in an attribute value written without quotes
        InQuotedValue = 3,   // in an attribute value written in quotes
        NotPlaced = 4,       // before the first run; never set by a run
    };

    // The tag list is read at every run, so it may be loaded after the parser is made.
    explicit TagMaster(const TagList &tags);

    // Parses the tag around `caret` (its column is clamped to the line, its line to the document).
    // The document's lines count as joined by CR LF, whatever their own line ends are.
    int ParseAtCaret(const TextLines &text, TextPoint caret);
    // The tag's lower-case name; empty unless the last run found a listed tag.
    const QString &TagName() const { return m_tagName; }
    // Set only by runs that reach a position test; keeps its value otherwise (NotPlaced at first).
    int Context() const { return m_context; }

private:
    // Steps over the tag text once it is cut out: t is lower-case and starts with "<", k is the
    // position (from 1) of the last byte before the caret, closedResult what to return at the end.
    int readTag(const QByteArray &t, int k, int closedResult);

    const TagList &m_tags;
    QString m_tagName;
    int m_context = NotPlaced;
};

} // namespace qm::authoring

// Which completion list opens, decided from the document's scheme, the region and token at the
// place the list would open, the text before it on its line and the tag context parser; and the small
// rules around a list: its triggers, the characters that end a word, the words before a dot and the
// caret after an inserted entry. Core only: the editor is seen through the colouring core's LexedLines.
#pragma once

#include "authoring/tagmaster.h"
#include "authoring/textlines.h"
#include "documents/colouring/lexing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qm::documents::completion {

enum class ListKind {
    None,           // no list opens
    Tags,           // tag names
    Attributes,     // the attributes of tag `name`
    ObjectMembers,  // the members of JavaScript object `name`
    CssProperties,  // style sheet properties
};

struct ListChoice {
    ListKind kind = ListKind::None;
    QString name; // the tag or the object (lower case); empty for the other kinds
    bool operator==(const ListChoice &o) const { return kind == o.kind && name == o.name; }
};

// Typing one of ".", "<", " " or "{" opens a list after a short pause.
bool isTrigger(char c);
// Typing one of "(", ")", "[", "]", ".", " ", "<" or "{" while a list is open completes the chosen
// entry, then the character is typed.
bool endsWordForList(char c);
// The characters of the word a list is filtered by: letters, digits, "_", "-", "!" and "$".
bool isListWordChar(char c);

// The decision made where the list would open (`at`, the place right after the trigger character).
// In "web": "<" in HTML gives the tags; a blank gives the attributes of the tag around `at` (in a
// style or script region only those of "style" or "script"); "." in a script gives the members of a
// known object; "{" in a style sheet gives the properties. In "js" and "css" documents the last two
// apply everywhere. Nothing opens in a document without colouring or after a comment character.
// The parser's TagName and Context are left as this run sets them.
ListChoice chooseList(const colouring::LexedLines &doc, authoring::TextPoint at, authoring::TagMaster &tags);

// The two words before the final "." of `before` (lower case): `object` ends right before the dot,
// `previous` comes after the non-identifier characters before it. Either may be empty.
struct WordsBeforeDot {
    QByteArray object;
    QByteArray previous;
};
WordsBeforeDot wordsBeforeDot(QByteArrayView before);
// The object whose member list applies: one of document, window, math, date, location, history,
// navigator, screen, body, style; "userprofile" after "navigator" and "crypto" after "window".
// Empty when the object is not known.
QString knownObject(const WordsBeforeDot &words);

// The caret offset (from the end of an inserted entry) the caret moves back by: 1 when the entry ends
// with ")", so that a completed call leaves the caret between its parentheses; 0 otherwise.
int caretBackAfterInsert(const QString &inserted);

// The document's lines for the tag context parser, read through the colouring core's line access.
class LexedTextLines : public authoring::TextLines {
public:
    explicit LexedTextLines(const colouring::LexedLines &doc)
        : m_doc(doc)
    {
    }
    int lineCount() const override { return m_doc.lineCount(); }
    QByteArrayView lineText(int line) const override { return m_doc.lineText(line); }

private:
    const colouring::LexedLines &m_doc;
};

} // namespace qm::documents::completion

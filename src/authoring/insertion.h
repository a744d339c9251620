// InsertText, the one road by which tag commands and tag dialogs put text into the document: the
// optional upper-casing of tag and attribute names, the document's line ends, the caret back-step.
// Core only: works on a TextBuffer, no editor component.
#pragma once

#include "authoring/textbuffer.h"

#include <QString>

namespace qm::authoring {

// A finished piece of markup: the text, and how many of its last characters the caret stands before.
struct Insertion {
    QString text{};
    int back = 0;

    bool operator==(const Insertion &o) const { return text == o.text && back == o.back; }
};

// Upper-cases the tag and attribute names of a markup text (the letters a-z only); text outside
// tags and every attribute value stay as they are. The scan starts after the first "<". A character
// that can start neither a name nor a value where one is expected (the digit of "<h1>", an upper-case
// letter, the "/" of "<br />") is stepped over unchanged, and the names after it in the same tag are
// still converted.
QString upperCaseTagNames(QString text);

// The text with every CR LF, lone CR and lone LF written as the given line end.
QString followLineEnd(const QString &text, documents::LineEnd lineEnd);

// Replaces the selection with text (converted by upperCaseTagNames when upperCaseTags is set, its
// line breaks in the buffer's style) and puts the caret `back` characters before the end of the
// inserted text; back is clamped to the text's length.
void InsertText(TextBuffer &buffer, const QString &text, int back, bool upperCaseTags);
inline void InsertText(TextBuffer &buffer, const Insertion &insertion, bool upperCaseTags)
{
    InsertText(buffer, insertion.text, insertion.back, upperCaseTags);
}

// Replaces the selection with text as it is, apart from its line breaks, which follow the buffer's
// style; the caret ends after it. For the few insertions that bypass the case conversion.
void insertDirect(TextBuffer &buffer, const QString &text);

} // namespace qm::authoring

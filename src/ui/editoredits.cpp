/*
 * Reads the editor's selections and text as byte ranges and applies core text edits to it through
 * the component's target replacement, all inside one undo action. applyEdits sorts the edits from
 * last to first, so that each replacement leaves the positions of the ones still to come
 * unchanged. It trims every edit with narrowed to the bytes that really differ, then places the
 * caret from the untrimmed edits. The selection helpers only query the component. textOf copies
 * bytes out of the component's buffer.
 */
#include "ui/editoredits.h"

#include "ui/editorview.h"

#include <algorithm>

namespace qm::ui {

namespace {

// A UTF-8 continuation byte has the form 10xxxxxx, so a cut just before one would split a
// character.
bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The edit without the bytes it leaves as they are at either end, never cutting a UTF-8 character.
// old: the bytes the edit replaces.
documents::TextEdit narrowed(const char *old, documents::TextEdit e)
{
    // Example: old "abcd" at 10..14 replaced by "abXd" gives a prefix of 2 (stopping at 'c'
    // against 'X') and a suffix of 1 ('d'), so the result is {12, 13, "X"}.
    const qsizetype oldLen = e.to - e.from;
    const qsizetype newLen = e.text.size();
    const char *now = e.text.constData();
    qsizetype prefix = 0;
    const qsizetype most = std::min(oldLen, newLen);
    while (prefix < most && old[prefix] == now[prefix])
        ++prefix;
    // Backs the cut off while the byte at it continues a character in either text, so the cut
    // starts a character in both.
    while (prefix > 0 && ((prefix < oldLen && isContinuation(old[prefix])) || (prefix < newLen && isContinuation(now[prefix]))))
        --prefix;
    qsizetype suffix = 0;
    // The suffix is bounded by most - prefix so that it never reaches into the prefix of the
    // shorter text.
    while (suffix < most - prefix && old[oldLen - 1 - suffix] == now[newLen - 1 - suffix])
        ++suffix;
    // old[oldLen - suffix] is the first byte kept in the suffix; if it continues a character, the
    // suffix would begin mid-character.
    while (suffix > 0 && (isContinuation(old[oldLen - suffix]) || isContinuation(now[newLen - suffix])))
        --suffix;
    return {e.from + prefix, e.to - suffix, e.text.mid(prefix, newLen - prefix - suffix)};
}

} // namespace

QList<ByteSpan> selectionSpans(EditorView &editor)
{
    QList<ByteSpan> spans;
    // The count includes empty selections (bare carets); the to > from test drops them.
    const long n = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS);
    for (long i = 0; i < n; ++i) {
        const long from = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNSTART, i);
        const long to = editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNEND, i);
        if (to > from)
            spans.push_back({from, to});
    }
    // Sorted by start because the component numbers selections in its own order, not in document
    // order.
    std::sort(spans.begin(), spans.end(), [](const ByteSpan &a, const ByteSpan &b) { return a.from < b.from; });
    return spans;
}

ByteSpan mainSelection(EditorView &editor)
{
    return {editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART),
            editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)};
}

QByteArray textOf(EditorView &editor, ByteSpan span)
{
    const long length = span.to - span.from;
    if (length <= 0)
        return {};
    // The pointer looks into the component's own buffer, so the bytes are copied at once, before
    // anything can change the text.
    const auto *p = reinterpret_cast<const char *>(
        editor.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(span.from), length));
    return QByteArray(p, length);
}

bool applyEdits(EditorView &editor, QList<documents::TextEdit> edits, CaretAfterEdits caret)
{
    // Checked before any change, so a read-only editor is left exactly as it was.
    if (editor.isReadOnly())
        return false;
    // Descending by start: the edits are taken not to overlap, so every edit still to be applied
    // lies before the ones already made and keeps its original positions.
    std::sort(edits.begin(), edits.end(),
              [](const documents::TextEdit &a, const documents::TextEdit &b) { return a.from > b.from; });
    const long caretBefore = editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // Where the caret goes: after the last edit's text, moved by what the edits before it changed.
    qsizetype shift = 0;
    // Example: with one edit at 20 putting "ab" over 1 byte and another at 5 putting "x" over 3
    // bytes, shift is 1 - 3 = -2, so after = 20 + 2 - 2 = 20.
    for (qsizetype i = 1; i < edits.size(); ++i)
        shift += edits[i].text.size() - (edits[i].to - edits[i].from);
    // With no edits, AfterText leaves the caret where it was.
    const qsizetype after = edits.isEmpty() ? caretBefore : edits.first().from + edits.first().text.size() + shift;
    editor.beginUndoAction();
    for (const documents::TextEdit &e : std::as_const(edits)) {
        // Read just before this edit is made, while the bytes at e.from are still the text before
        // any edit, because only later parts of the text have changed so far.
        const auto *old = reinterpret_cast<const char *>(editor.SendScintilla(
            QsciScintillaBase::SCI_GETRANGEPOINTER, static_cast<unsigned long>(e.from), long(e.to - e.from)));
        const documents::TextEdit n = narrowed(old, e);
        // An edit that changes nothing is skipped, so it adds nothing to the undo step.
        if (n.from == n.to && n.text.isEmpty())
            continue;
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(n.from), long(n.to));
        editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(n.text.size()),
                             n.text.constData());
    }
    editor.endUndoAction();
    // The caret is placed from the untrimmed edits, so trimming never moves it; Unchanged puts
    // back the old byte position without adjusting it for the edits.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                         static_cast<unsigned long>(caret == CaretAfterEdits::AfterText ? after : caretBefore));
    return true;
}

} // namespace qm::ui

// The table of plain editor commands; see editorcommand.h.
#include "macros/editorcommand.h"

#include <algorithm>

namespace qm::macros {

// The table is built on the first call as a function-local static, whose initialisation C++ runs
// only once even across threads; later calls return the same vector, so pointers into it stay
// valid for the life of the program.
const std::vector<EditorCommandDef> &editorCommands()
{
// Pairs each enumerator with its own name as a string literal, so a definition's name always
// matches its enumerator; for example, QM_COMMAND(CharLeft) gives {EditorCommand::CharLeft,
// "CharLeft"}.
#define QM_COMMAND(c) EditorCommandDef{EditorCommand::c, #c}
    // The lambda runs once: it fills the list in the order written and then sorts it, and its
    // result initialises the static.
    static const std::vector<EditorCommandDef> table = [] {
        std::vector<EditorCommandDef> t = {
        QM_COMMAND(CharLeft),
        QM_COMMAND(CharRight),
        QM_COMMAND(LineUp),
        QM_COMMAND(LineDown),
        QM_COMMAND(WordLeft),
        QM_COMMAND(WordRight),
        QM_COMMAND(LineStartAfterIndent),
        QM_COMMAND(LineEnd),
        QM_COMMAND(PageUp),
        QM_COMMAND(PageDown),
        QM_COMMAND(LineStart),
        QM_COMMAND(WrapLineStart),
        QM_COMMAND(WrapLineStartAfterIndent),
        QM_COMMAND(WrapLineEnd),
        QM_COMMAND(DocumentStart),
        QM_COMMAND(DocumentEnd),
        QM_COMMAND(WordPartLeft),
        QM_COMMAND(WordPartRight),
        QM_COMMAND(WordLeftEnd),
        QM_COMMAND(WordRightEnd),
        QM_COMMAND(ParagraphUp),
        QM_COMMAND(ParagraphDown),
        QM_COMMAND(StutteredPageUp),
        QM_COMMAND(StutteredPageDown),
        QM_COMMAND(DisplayLineStart),
        QM_COMMAND(DisplayLineEnd),
        QM_COMMAND(DisplayLineStartAfterIndent),
        QM_COMMAND(CharLeftExtend),
        QM_COMMAND(CharRightExtend),
        QM_COMMAND(LineUpExtend),
        QM_COMMAND(LineDownExtend),
        QM_COMMAND(WordLeftExtend),
        QM_COMMAND(WordRightExtend),
        QM_COMMAND(LineStartAfterIndentExtend),
        QM_COMMAND(LineEndExtend),
        QM_COMMAND(PageUpExtend),
        QM_COMMAND(PageDownExtend),
        QM_COMMAND(LineStartExtend),
        QM_COMMAND(WrapLineStartExtend),
        QM_COMMAND(WrapLineStartAfterIndentExtend),
        QM_COMMAND(WrapLineEndExtend),
        QM_COMMAND(DocumentStartExtend),
        QM_COMMAND(DocumentEndExtend),
        QM_COMMAND(WordPartLeftExtend),
        QM_COMMAND(WordPartRightExtend),
        QM_COMMAND(WordLeftEndExtend),
        QM_COMMAND(WordRightEndExtend),
        QM_COMMAND(ParagraphUpExtend),
        QM_COMMAND(ParagraphDownExtend),
        QM_COMMAND(StutteredPageUpExtend),
        QM_COMMAND(StutteredPageDownExtend),
        QM_COMMAND(DisplayLineStartExtend),
        QM_COMMAND(DisplayLineEndExtend),
        QM_COMMAND(DisplayLineStartAfterIndentExtend),
        QM_COMMAND(CharLeftColumnExtend),
        QM_COMMAND(CharRightColumnExtend),
        QM_COMMAND(LineUpColumnExtend),
        QM_COMMAND(LineDownColumnExtend),
        QM_COMMAND(LineStartAfterIndentColumnExtend),
        QM_COMMAND(LineEndColumnExtend),
        QM_COMMAND(PageUpColumnExtend),
        QM_COMMAND(PageDownColumnExtend),
        QM_COMMAND(LineStartColumnExtend),
        QM_COMMAND(ScrollLineUp),
        QM_COMMAND(ScrollLineDown),
        QM_COMMAND(ScrollToStart),
        QM_COMMAND(ScrollToEnd),
        QM_COMMAND(CentreCaretLine),
        QM_COMMAND(GoToBookmark0),
        QM_COMMAND(GoToBookmark1),
        QM_COMMAND(GoToBookmark2),
        QM_COMMAND(GoToBookmark3),
        QM_COMMAND(GoToBookmark4),
        QM_COMMAND(GoToBookmark5),
        QM_COMMAND(GoToBookmark6),
        QM_COMMAND(GoToBookmark7),
        QM_COMMAND(GoToBookmark8),
        QM_COMMAND(GoToBookmark9),
        QM_COMMAND(DeleteBack),
        QM_COMMAND(DeleteForward),
        QM_COMMAND(DeleteWordRight),
        QM_COMMAND(DeleteWordLeft),
        QM_COMMAND(DeleteToLineStart),
        QM_COMMAND(DeleteToLineEnd),
        QM_COMMAND(DeleteLine),
        QM_COMMAND(ClearAll),
        QM_COMMAND(LineBreak),
        QM_COMMAND(DeleteToWordEnd),
        QM_COMMAND(DeleteBackNotLine),
        QM_COMMAND(Tab),
        QM_COMMAND(BackTab),
        QM_COMMAND(FormFeed),
        QM_COMMAND(Cut),
        QM_COMMAND(Copy),
        QM_COMMAND(Paste),
        QM_COMMAND(CopyLineIfNoSelection),
        QM_COMMAND(CutLine),
        QM_COMMAND(CopyLine),
        QM_COMMAND(ToggleOverwrite),
        QM_COMMAND(BlockIndent),
        QM_COMMAND(BlockUnindent),
        QM_COMMAND(DuplicateLine),
        QM_COMMAND(DuplicateSelection),
        QM_COMMAND(SwapLineWithPrevious),
        QM_COMMAND(ReverseLines),
        QM_COMMAND(MoveLinesUp),
        QM_COMMAND(MoveLinesDown),
        QM_COMMAND(UpperCase),
        QM_COMMAND(LowerCase),
        QM_COMMAND(SelectAll),
        QM_COMMAND(Cancel),
        QM_COMMAND(SearchAnchor),
        };
        // Sorting by number makes the order written above irrelevant, and findEditorCommand's
        // binary search depends on this order. As written, the list already runs 1-28, 101-128,
        // 151-161, 201-205, 301-310, 501-515 and 603-642.
        std::sort(t.begin(), t.end(), [](const EditorCommandDef &a, const EditorCommandDef &b) {
            return number(a.command) < number(b.command);
        });
        return t;
    }();
#undef QM_COMMAND
    return table;
}

// Binary search over the sorted table: lower_bound finds the first definition whose number is not
// below n, and only an exact match is returned. For example, n = 17 lands on WordPartLeft (18) and
// gives nullptr, and n = 700 runs past the last entry (642) and also gives nullptr.
const EditorCommandDef *findEditorCommand(std::uint16_t n)
{
    const auto &t = editorCommands();
    // The comparator takes the element first and the searched value second, the order in which
    // lower_bound calls it.
    const auto it = std::lower_bound(t.begin(), t.end(), n,
                                     [](const EditorCommandDef &d, std::uint16_t v) { return number(d.command) < v; });
    // The pointer points into the static table, so the caller may keep it.
    return it != t.end() && number(it->command) == n ? &*it : nullptr;
}

} // namespace qm::macros

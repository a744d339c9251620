// The numbers macro files give the editor's plain commands (those without data). They are ours and
// fixed: a saved macro names commands by these numbers, so a number is never reused or changed, and a
// new command takes a free one. Caret moves count from 1; the same move extending the selection is
// 100 more, extending a column selection 150 more. Core only.
#pragma once

#include <cstdint>
#include <vector>

namespace qm::macros {

enum class EditorCommand : std::uint16_t {
    // Caret moves.
    CharLeft = 1,
    CharRight = 2,
    LineUp = 3,
    LineDown = 4,
    WordLeft = 5,
    WordRight = 6,
    LineStartAfterIndent = 7, // Home: the first non-blank character, then the line's start
    LineEnd = 8,
    PageUp = 9,
    PageDown = 10,
    LineStart = 11,
    WrapLineStart = 12,
    WrapLineStartAfterIndent = 13,
    WrapLineEnd = 14,
    DocumentStart = 15,
    DocumentEnd = 16,
    // 17 is "go to position" (a position command).
    WordPartLeft = 18,
    WordPartRight = 19,
    WordLeftEnd = 20,
    WordRightEnd = 21,
    ParagraphUp = 22,
    ParagraphDown = 23,
    StutteredPageUp = 24,
    StutteredPageDown = 25,
    DisplayLineStart = 26,
    DisplayLineEnd = 27,
    DisplayLineStartAfterIndent = 28,

    // The same moves extending the selection (117 is "select to position").
    CharLeftExtend = 101,
    CharRightExtend = 102,
    LineUpExtend = 103,
    LineDownExtend = 104,
    WordLeftExtend = 105,
    WordRightExtend = 106,
    LineStartAfterIndentExtend = 107,
    LineEndExtend = 108,
    PageUpExtend = 109,
    PageDownExtend = 110,
    LineStartExtend = 111,
    WrapLineStartExtend = 112,
    WrapLineStartAfterIndentExtend = 113,
    WrapLineEndExtend = 114,
    DocumentStartExtend = 115,
    DocumentEndExtend = 116,
    WordPartLeftExtend = 118,
    WordPartRightExtend = 119,
    WordLeftEndExtend = 120,
    WordRightEndExtend = 121,
    ParagraphUpExtend = 122,
    ParagraphDownExtend = 123,
    StutteredPageUpExtend = 124,
    StutteredPageDownExtend = 125,
    DisplayLineStartExtend = 126,
    DisplayLineEndExtend = 127,
    DisplayLineStartAfterIndentExtend = 128,

    // The moves that extend a column selection.
    CharLeftColumnExtend = 151,
    CharRightColumnExtend = 152,
    LineUpColumnExtend = 153,
    LineDownColumnExtend = 154,
    LineStartAfterIndentColumnExtend = 157,
    LineEndColumnExtend = 158,
    PageUpColumnExtend = 159,
    PageDownColumnExtend = 160,
    LineStartColumnExtend = 161,

    // Scrolling without editing.
    ScrollLineUp = 201,
    ScrollLineDown = 202,
    ScrollToStart = 203,
    ScrollToEnd = 204,
    CentreCaretLine = 205,

    // Go to bookmark 0-9 (setting one is a position command, 351-360).
    GoToBookmark0 = 301,
    GoToBookmark1,
    GoToBookmark2,
    GoToBookmark3,
    GoToBookmark4,
    GoToBookmark5,
    GoToBookmark6,
    GoToBookmark7,
    GoToBookmark8,
    GoToBookmark9,

    // Deleting and line breaks (511 is a typed character).
    DeleteBack = 501,
    DeleteForward = 502, // the character after the caret, or the selection
    DeleteWordRight = 503,
    DeleteWordLeft = 504,
    DeleteToLineStart = 505,
    DeleteToLineEnd = 506,
    DeleteLine = 507,
    ClearAll = 508,
    LineBreak = 509,
    DeleteToWordEnd = 510,
    DeleteBackNotLine = 512,
    Tab = 513,
    BackTab = 514,
    FormFeed = 515,

    // Clipboard, lines and blocks (630 is an inserted string).
    Cut = 603,
    Copy = 604,
    Paste = 605,
    CopyLineIfNoSelection = 606,
    CutLine = 607,
    CopyLine = 608,
    ToggleOverwrite = 609,
    BlockIndent = 610,
    BlockUnindent = 611,
    DuplicateLine = 612,
    DuplicateSelection = 613,
    SwapLineWithPrevious = 614,
    ReverseLines = 615,
    MoveLinesUp = 616,
    MoveLinesDown = 617,
    UpperCase = 620,
    LowerCase = 621,
    SelectAll = 640,
    Cancel = 641, // leaves a column or extending selection mode
    SearchAnchor = 642,
};

struct EditorCommandDef {
    EditorCommand command;
    const char *name; // for messages and tests: the enumerator's name
};

// Every plain command, in number order.
const std::vector<EditorCommandDef> &editorCommands();
// The definition of a plain command's number, or nullptr for a number that is not one.
const EditorCommandDef *findEditorCommand(std::uint16_t number);

inline std::uint16_t number(EditorCommand c)
{
    return static_cast<std::uint16_t>(c);
}
inline EditorCommand goToBookmark(int digit)
{
    return static_cast<EditorCommand>(number(EditorCommand::GoToBookmark0) + digit);
}

} // namespace qm::macros

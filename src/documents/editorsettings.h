// The editor settings of the settings file, read as one value that every document's editor takes
// when its tab becomes current.
#pragma once

#include "app/colorvalue.h"
#include "app/mainini.h"

namespace qm::documents {

struct EditorSettings {
    bool wordWrap = false;
    bool lineNumbers = true;
    bool specialChars = false;
    bool gutter = true;
    bool smartTab = true;
    bool groupUndo = false; // false: every key press is an undo step of its own
    bool bracketHighlight = false;
    bool linesFromZero = false;
    bool leadingZeros = false;
    bool scrollArrows = true;
    bool gutterGradient = false;
    app::Color gutterColor = 0x8000000F;
    app::Color gradientStart = 0xFFFFFF;
    app::Color gradientEnd = 0x8000000F;
    app::Color activeLine = 0x8000000F;
    app::Color edgeColor = 0x8000000F;
    app::Color editorColor = 0x80000005;
    int tabWidth = 8;  // 0: keep the editor's width (a stored value above 100 is ignored)
    int edgeColumn = 80;
    app::FontDef gutterFont;
    app::FontDef textFont;
};

EditorSettings readEditorSettings(const app::MainIni &ini);

} // namespace qm::documents

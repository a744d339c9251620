/*
 * Copies the editor keys of the main settings file into one EditorSettings value, one field per
 * key, with the two fonts read by key name.
 */
#include "documents/editorsettings.h"

namespace qm::documents {

EditorSettings readEditorSettings(const app::MainIni &ini)
{
    using namespace app::keys;
    EditorSettings s;
    s.wordWrap = ini.read(WordWrap);
    s.lineNumbers = ini.read(LineNumbers);
    s.specialChars = ini.read(SpecialChars);
    s.gutter = ini.read(Gutter);
    s.smartTab = ini.read(SmartTab);
    s.groupUndo = ini.read(GroupUndo);
    s.bracketHighlight = ini.read(Brackets);
    s.linesFromZero = ini.read(LinesFromZero);
    s.leadingZeros = ini.read(LeadingZeros);
    s.scrollArrows = ini.read(ScrollArrows);
    s.gutterGradient = ini.read(GutterGradient);
    s.gutterColor = ini.read(GutterColor);
    s.gradientStart = ini.read(GradientStart);
    s.gradientEnd = ini.read(GradientEnd);
    s.activeLine = ini.read(ActiveLine);
    s.edgeColor = ini.read(EdgeColor);
    s.editorColor = ini.read(EditorColor);
    // readInRange gives no value for a stored width outside the key's range, and 0 then means
    // keeping the editor's own tab width, so a stored 150 becomes 0.
    s.tabWidth = ini.readInRange(TabSpaces).value_or(0);
    s.edgeColumn = ini.read(EdgePos);
    s.gutterFont = ini.ReadFont(QLatin1String(GutterFont));
    s.textFont = ini.ReadFont(QLatin1String(TextFont));
    return s;
}

} // namespace qm::documents

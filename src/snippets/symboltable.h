// The HTML symbol picker's table ("symbols.ini"): eight categories of 6 columns by 7 rows, each cell
// a character code and a description. A click on a cell inserts "&#code;"; the code 160 marks an
// empty cell. Core only.
#pragma once

#include "app/inidocument.h"
#include "snippets/placeholders.h"

#include <QString>
#include <array>

namespace qm::snippets {

inline constexpr int kSymbolColumns = 6;
inline constexpr int kSymbolRows = 7;
inline constexpr int kSymbolCell = 30; // pixels a cell takes in the picture
inline constexpr int kEmptySymbolCode = 160;

// A category of the drop-down list: the language text of its caption and its section of the table.
// The list is sorted by caption in the current language; each category keeps its own section, so
// its symbols follow its caption whatever the order.
struct SymbolCategory {
    int text;
    int section;
};
// In the order the window defines them (the sections "1" to "8").
inline constexpr std::array<SymbolCategory, 8> kSymbolCategories{{
    {184, 1}, // currency
    {185, 2}, // Greek letters
    {186, 3}, // other
    {187, 4}, // punctuation
    {188, 5}, // quotation marks
    {142, 6}, // copyright and trade marks
    {189, 7}, // mathematics
    {190, 8}, // arrows
}};

// The cell under a point of the picture, or {-1, -1} outside it.
struct SymbolCell {
    int column = -1;
    int row = -1;
    bool valid() const { return column >= 0 && row >= 0; }
};
SymbolCell symbolCellAt(int x, int y);

class SymbolTable {
public:
    static SymbolTable fromText(const QString &text) { return SymbolTable(app::IniDocument::fromText(text)); }
    SymbolTable() = default;

    // The decimal character code of a cell: key column digit + row digit of the section; 160 (an empty
    // cell) when the key is missing or is not a code of a character.
    int code(int section, SymbolCell cell) const;
    // The description of a cell with its language placeholders replaced; a single blank when missing.
    QString description(int section, SymbolCell cell, const TextLookup &texts) const;

private:
    explicit SymbolTable(app::IniDocument ini) : m_ini(std::move(ini)) {}
    app::IniDocument m_ini;
};

// What a click on a cell of that code inserts: "&#code;", or nothing for an empty cell.
QString symbolReference(int code);
// The character a code stands for, for drawing the cell; empty for an empty cell.
QString symbolCharacter(int code);

} // namespace qm::snippets

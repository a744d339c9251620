// The table dialog's markup and the table size grid: its sweep, label and bare table. Core only.
#pragma once

#include "authoring/markup.h"

namespace qm::authoring {

// The table dialog's entries as typed. Colour fields hold the colour field's text; the background
// holds the file field's text.
struct TableFields {
    QString rows{};
    QString columns{};
    QString height{};
    QString heightUnit{}; // "", "px" or "%"
    QString width{};
    QString widthUnit{};
    QString border{};     // empty writes border=0
    QString cellPadding{};
    QString cellSpacing{};
    QString align{};      // "", "left", "right", "center"
    QString caption{};
    QString captionAlign{}; // "", "bottom", "left", "right", "top"
    QString bgColor{};
    QString background{};
    QString borderColor{};
    QString borderColorDark{};
    QString borderColorLight{};
};

// The whole table with empty cells, lines joined by CR LF, caret after it. Rows and columns both
// empty: message 426 before the path is resolved; one of them empty: message 426 after it. A count
// that is not a 32-bit number, a table too large to build, or a failing resolver: message 427.
BuildResult tableMarkup(const TableFields &fields, const PathResolver &resolver = {});

// The table size grid's bare table: every line ends with CR LF, the last one too.
Insertion gridTableMarkup(int columns, int rows);

// The grid's size and selection while it is shown. Cells are kCell pixels square.
class TableGrid {
public:
    static constexpr int kCell = 20;
    static constexpr int kMinCells = 6;
    static constexpr int kMaxCells = 20;
    static constexpr int kLabelHeight = 22;

    // The pointer at (x, y) over the grid: reaching the last visible column or row adds one (up to
    // 20), and the selection becomes the cells up to the pointer's. A pointer past the grid counts as
    // its last cell. True when the selection changed, so the grid needs drawing.
    bool sweep(int x, int y);

    int visibleColumns() const { return m_visibleColumns; }
    int visibleRows() const { return m_visibleRows; }
    int selectedColumns() const { return m_selectedColumns; }
    int selectedRows() const { return m_selectedRows; }
    int clientWidth() const { return m_visibleColumns * kCell; }
    int clientHeight() const { return m_visibleRows * kCell + kLabelHeight; }
    // The label: columns, then the columns word, rows, then the rows word, without spaces between.
    QString label(const QString &columnsSuffix, const QString &rowsSuffix) const;

private:
    int m_visibleColumns = kMinCells;
    int m_visibleRows = kMinCells;
    int m_selectedColumns = 0;
    int m_selectedRows = 0;
};

} // namespace qm::authoring

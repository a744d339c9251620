/*
 * Builds the table dialog's markup and the size grid's bare table, and tracks the grid's pointer
 * selection. tableMarkup checks the size fields and resolves the background path. It then writes
 * the attributes and caption, and appends rows of empty cells after checking that the total stays
 * within kMaxGeneratedText. TableGrid holds the visible and selected sizes: sweep grows the grid
 * as the pointer reaches its edge and moves the selection, and label formats it.
 */
#include "authoring/tablemarkup.h"

#include "authoring/digitfilter.h"
#include "prefs/langtexts.h"

#include <algorithm>
#include <exception>

namespace qm::authoring {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

BuildResult tableMarkup(const TableFields &f, const PathResolver &resolver)
{
    // Both empty stops before the resolver runs; only one empty is caught by the later check,
    // after the attributes are written.
    if (f.rows.isEmpty() && f.columns.isEmpty())
        return {{}, txt::TableSizeMissing};
    QString picture;
    try {
        // A resolver that throws becomes the build-failed message instead of leaving this
        // function.
        picture = resolvePath(resolver, f.background);
    } catch (const std::exception &) {
        return {{}, txt::TableBuildFailed};
    }

    QString t = QStringLiteral("<table");
    if (!f.height.isEmpty())
        t += QStringLiteral(" height=") + f.height + f.heightUnit;
    if (!f.width.isEmpty())
        t += QStringLiteral(" width=") + f.width + f.widthUnit;
    t += QStringLiteral(" border=") + (f.border.isEmpty() ? QStringLiteral("0") : f.border);
    t += bareAttr("cellpadding", f.cellPadding);
    t += bareAttr("cellspacing", f.cellSpacing);
    t += colorAttr("bordercolor", f.borderColor);
    t += colorAttr("bordercolordark", f.borderColorDark);
    t += colorAttr("bordercolorlight", f.borderColorLight);
    t += colorAttr("bgcolor", f.bgColor);
    if (!f.background.isEmpty())
        t += QStringLiteral(" background=\"") + picture + QLatin1Char('"');
    t += bareAttr("align", f.align);
    t += QLatin1Char('>');
    if (!f.caption.isEmpty())
        t += kCrLf + QStringLiteral("<caption") + bareAttr("align", f.captionAlign) + QLatin1Char('>') + f.caption
             + QStringLiteral("</caption>");

    if (f.rows.isEmpty() || f.columns.isEmpty())
        return {{}, txt::TableSizeMissing};
    const auto rows = parseInt32(f.rows);
    const auto columns = parseInt32(f.columns);
    if (!rows || !columns)
        return {{}, txt::TableBuildFailed};
    // Negative counts are clamped to 0: rows -3 writes no rows, and columns 0 writes rows with no
    // cells. qint64 keeps the size products below from overflowing.
    const qint64 r = std::max(*rows, 0);
    const qint64 c = std::max(*columns, 0);
    const QString cell = kCrLf + QStringLiteral("<td></td>");
    const QString rowStart = kCrLf + QStringLiteral("<tr>");
    const QString rowEnd = kCrLf + QStringLiteral("</tr>");
    if (r > 0) {
        const qint64 rowLength = rowStart.size() + c * cell.size() + rowEnd.size();
        // Dividing by r instead of multiplying keeps the test from overflowing. Example: c = 3
        // gives rowLength 6 + 3 × 11 + 7 = 46, so r = 10 needs 460 characters of the remaining
        // room.
        if (rowLength > (kMaxGeneratedText - t.size()) / r)
            return {{}, txt::TableBuildFailed};
        t += (rowStart + cell.repeated(c) + rowEnd).repeated(r);
    }
    t += kCrLf + QStringLiteral("</table>");
    return {{t, 0}, 0};
}

Insertion gridTableMarkup(int columns, int rows)
{
    // Negative counts give no cells or rows. Example: columns 2, rows 1 gives "<table>", "<tr>",
    // two "<td></td>", "</tr>", "</table>", each followed by CR LF.
    const QString row = QStringLiteral("<tr>\r\n") + QStringLiteral("<td></td>\r\n").repeated(std::max(columns, 0))
                        + QStringLiteral("</tr>\r\n");
    return {QStringLiteral("<table>\r\n") + row.repeated(std::max(rows, 0)) + QStringLiteral("</table>\r\n"), 0};
}

bool TableGrid::sweep(int x, int y)
{
    // Integer division picks the cell, and clamping makes a negative or past-the-edge pointer
    // count as the first or last visible cell. Example: x = 130 with 6 visible columns gives 6,
    // clamped to 5, the sixth column.
    const int col = std::clamp(x / kCell, 0, m_visibleColumns - 1);
    const int row = std::clamp(y / kCell, 0, m_visibleRows - 1);
    // Each sweep that reaches the last visible column adds exactly one, so the grid grows one cell
    // at a time until kMaxCells.
    if (m_visibleColumns == col + 1 && m_visibleColumns != kMaxCells)
        ++m_visibleColumns;
    if (m_visibleRows == row + 1 && m_visibleRows != kMaxCells)
        ++m_visibleRows;
    if (m_selectedColumns == col + 1 && m_selectedRows == row + 1)
        return false;
    // Selection sizes count from 1, so pointer cell 0 selects one column.
    m_selectedColumns = col + 1;
    m_selectedRows = row + 1;
    return true;
}

QString TableGrid::label(const QString &columnsSuffix, const QString &rowsSuffix) const
{
    return QString::number(m_selectedColumns) + columnsSuffix + QString::number(m_selectedRows) + rowsSuffix;
}

} // namespace qm::authoring

/*
 * Turns the row and cell dialogs' fields into a single table row or cell. Optional attributes go
 * through the shared attribute writers, so an empty field adds nothing. The row builder can also
 * fill the row with empty cells, and it checks the cell count before building any text. Both
 * results set back to 5, which leaves the caret just inside the closing tag. Only the row builder
 * can fail, and it then returns a language text instead of markup.
 */
#include "authoring/rowcellmarkup.h"

#include "authoring/digitfilter.h"
#include "prefs/langtexts.h"

namespace qm::authoring {

BuildResult rowMarkup(const RowFields &f)
{
    QString t = QStringLiteral("<tr") + colorAttr("bgcolor", f.bgColor) + quotedAttr("align", f.align)
                + quotedAttr("valign", f.valign) + colorAttr("bordercolor", f.borderColor)
                + colorAttr("bordercolordark", f.borderColorDark) + colorAttr("bordercolorlight", f.borderColorLight)
                + QLatin1Char('>');
    // An empty count field means no cells. Text that parseInt32 rejects yields TableBuildFailed,
    // and nothing is inserted.
    const auto cells = f.cells.isEmpty() ? std::optional<int>(0) : parseInt32(f.cells);
    if (!cells)
        return {{}, txt::TableBuildFailed};
    // A zero or negative count adds nothing, so the row stays on one line, e.g. "<tr></tr>".
    if (*cells > 0) {
        const QString cell = QStringLiteral("<td></td>\r\n");
        // The size is checked in 64 bits before repeated() runs. Each cell is 11 characters and
        // the limit is 16777216, so 1525201 cells pass and 1525202 fail.
        if (qint64(*cells) * cell.size() > kMaxGeneratedText)
            return {{}, txt::TableBuildFailed};
        t += QStringLiteral("\r\n") + cell.repeated(*cells);
    }
    // "</tr>" is 5 characters long, so back 5 puts the caret right before it.
    return {{t + QStringLiteral("</tr>"), 5}, 0};
}

Insertion cellMarkup(const CellFields &f, const PathResolver &resolver)
{
    const QString path = resolvePath(resolver, f.background);
    const QString e = f.header ? QStringLiteral("th") : QStringLiteral("td");
    QString t = QLatin1Char('<') + e + bareAttr("width", f.width) + bareAttr("height", f.height)
                + bareAttr("colspan", f.colSpan) + bareAttr("rowspan", f.rowSpan) + colorAttr("bgcolor", f.bgColor);
    // The attribute is decided by the raw field text. Its value is the resolved path, always in
    // quotes.
    if (!f.background.isEmpty())
        t += QStringLiteral(" background=\"") + path + QLatin1Char('"');
    t += quotedAttr("align", f.align) + quotedAttr("valign", f.valign) + colorAttr("bordercolor", f.borderColor)
         + colorAttr("bordercolordark", f.borderColorDark) + colorAttr("bordercolorlight", f.borderColorLight)
         + flagAttr("nowrap", f.noWrap);
    // "</td>" and "</th>" are both 5 characters long, so back 5 leaves the caret between the
    // opening and closing tags.
    return {t + QStringLiteral("></") + e + QLatin1Char('>'), 5};
}

} // namespace qm::authoring

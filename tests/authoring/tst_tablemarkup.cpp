// The table dialog's markup, its messages and the order of its checks; the table size grid's sweep,
// label and bare table.
#include "authoring/tablemarkup.h"
#include "prefs/langtexts.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qm;
using namespace qm::authoring;

// Prints QString values in quotes in gtest failure messages.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct TableCase {
    const char *what;
    TableFields fields;
    // message 0 stands for no message and is only checked in the bad-size cases.
    const char *text; // expected markup; empty when a message is expected
    int message = 0;
};

QString rowsOf(int rows, int columns)
{
    // Every row and cell begins with CRLF. For example, rowsOf(1, 1) is
    // "\r\n<tr>\r\n<td></td>\r\n</tr>", and rowsOf(2, 3) repeats a three-cell row twice.
    return (QStringLiteral("\r\n<tr>") + QStringLiteral("\r\n<td></td>").repeated(columns) + QStringLiteral("\r\n</tr>"))
        .repeated(rows);
}

} // namespace

TEST(TableMarkup, FieldsBecomeTheTableText)
{
    // Every case here is 1 by 1, so they all share this tail and differ only in the opening tag
    // and the caption.
    const QString oneCell = rowsOf(1, 1) + QStringLiteral("\r\n</table>");
    const TableCase cases[] = {
        {.what = "1 by 1", .fields = {.rows = "1", .columns = "1"}, .text = "<table border=0>"},
        {.what = "explicit border 0", .fields = {.rows = "1", .columns = "1", .border = "0"}, .text = "<table border=0>"},
        {.what = "caption aligned top",
         .fields = {.rows = "1", .columns = "1", .caption = "Итоги", .captionAlign = "top"},
         .text = "<table border=0>\r\n<caption align=top>Итоги</caption>"},
        {.what = "caption without alignment", .fields = {.rows = "1", .columns = "1", .caption = "x"},
         .text = "<table border=0>\r\n<caption>x</caption>"},
        {.what = "every attribute in order",
         .fields = {.rows = "1", .columns = "1", .height = "50", .heightUnit = "px", .width = "80", .widthUnit = "",
                    .border = "2", .cellPadding = "3", .cellSpacing = "4", .align = "center", .bgColor = "silver",
                    .background = "file:///img/a.gif", .borderColor = "red", .borderColorDark = "000080",
                    .borderColorLight = "FFFFFF"},
         .text = "<table height=50px width=80 border=2 cellpadding=3 cellspacing=4 bordercolor=red "
                 "bordercolordark=#000080 bordercolorlight=#FFFFFF bgcolor=silver background=\"/img/a.gif\" "
                 "align=center>"},
        {.what = "unknown colour text written as typed", .fields = {.rows = "1", .columns = "1", .bgColor = "12345g"},
         .text = "<table border=0 bgcolor=12345g>"},
    };
    for (const TableCase &c : cases) {
        const BuildResult r = tableMarkup(c.fields);
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.insertion.text, QString::fromUtf8(c.text) + oneCell) << c.what;
        // A table leaves the caret at the end of the insertion.
        EXPECT_EQ(r.insertion.back, 0);
    }
}

TEST(TableMarkup, TwoByThreeTableWithPercentWidthWhole)
{
    // The percent unit goes straight onto the value, giving width=100%, and width comes before
    // border.
    const BuildResult r = tableMarkup({.rows = "2", .columns = "3", .width = "100", .widthUnit = "%"});
    EXPECT_EQ(r.insertion.text,
              QStringLiteral("<table width=100% border=0>\r\n<tr>\r\n<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n"
                             "<tr>\r\n<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n</table>"));
}

TEST(TableMarkup, ZeroRowsGiveAnEmptyTable)
{
    EXPECT_EQ(tableMarkup({.rows = "0", .columns = "2"}).insertion.text, QStringLiteral("<table border=0>\r\n</table>"));
    // No row means no cell is built, however many columns were asked for.
    EXPECT_EQ(tableMarkup({.rows = "0", .columns = "2147483647"}).insertion.text,
              QStringLiteral("<table border=0>\r\n</table>"));
}

TEST(TableMarkup, BadSizesGiveTheirMessages)
{
    // Empty fields give TableSizeMissing. Text that does not parse, or does not fit 32 bits, gives
    // TableBuildFailed. So do counts that fit but whose product would make an enormous string:
    // 2000000000 by 2000000000, or a single row of 2147483647 cells. None of them leaves any text
    // behind.
    const TableCase cases[] = {
        {.what = "both empty", .fields = {}, .text = "", .message = txt::TableSizeMissing},
        {.what = "rows empty", .fields = {.columns = "2"}, .text = "", .message = txt::TableSizeMissing},
        {.what = "columns empty", .fields = {.rows = "2"}, .text = "", .message = txt::TableSizeMissing},
        {.what = "rows past 32 bits", .fields = {.rows = "99999999999", .columns = "2"}, .text = "",
         .message = txt::TableBuildFailed},
        {.what = "columns just past 32 bits", .fields = {.rows = "1", .columns = "2147483648"}, .text = "",
         .message = txt::TableBuildFailed},
        {.what = "not a number", .fields = {.rows = "1x", .columns = "2"}, .text = "", .message = txt::TableBuildFailed},
        {.what = "fits 32 bits but would be gigabytes", .fields = {.rows = "2000000000", .columns = "2000000000"},
         .text = "", .message = txt::TableBuildFailed},
        {.what = "one row of too many cells", .fields = {.rows = "1", .columns = "2147483647"}, .text = "",
         .message = txt::TableBuildFailed},
    };
    for (const TableCase &c : cases) {
        const BuildResult r = tableMarkup(c.fields);
        EXPECT_EQ(r.message, c.message) << c.what;
        EXPECT_TRUE(r.insertion.text.isEmpty()) << c.what;
    }
}

TEST(TableMarkup, ThePathIsResolvedAfterTheBothEmptyCheckAndBeforeTheOneEmptyCheck)
{
    int asked = 0;
    const PathResolver resolver = [&](const QString &text) {
        ++asked;
        return text == QLatin1String("C:\\site\\img\\a.gif") ? QStringLiteral("img/a.gif") : text;
    };
    // With both sizes empty, the size check fails before the resolver runs.
    EXPECT_EQ(tableMarkup({.background = "C:\\site\\img\\a.gif"}, resolver).message, txt::TableSizeMissing);
    EXPECT_EQ(asked, 0);
    // With one size given the resolver runs first, and only then is the missing column count
    // reported.
    EXPECT_EQ(tableMarkup({.rows = "1", .background = "C:\\site\\img\\a.gif"}, resolver).message, txt::TableSizeMissing);
    EXPECT_EQ(asked, 1);
    const BuildResult r = tableMarkup({.rows = "1", .columns = "1", .background = "C:\\site\\img\\a.gif"}, resolver);
    // The resolver's output, not the typed path, becomes the background attribute.
    EXPECT_TRUE(r.insertion.text.startsWith(QStringLiteral("<table border=0 background=\"img/a.gif\">")));

    const PathResolver failing = [](const QString &) -> QString { throw std::runtime_error("settings not written"); };
    // An exception from the resolver is caught and reported as TableBuildFailed instead of
    // escaping the call.
    EXPECT_EQ(tableMarkup({.rows = "1", .columns = "1", .background = "a.gif"}, failing).message, txt::TableBuildFailed);
}

TEST(TableGrid, SweepGrowsSelectsAndLabels)
{
    TableGrid g;
    // Six columns of 20 pixels give 120. The height is 6 × 20 + 22 = 142, and the same 22 extra
    // appear at 20 rows: 400 + 22 = 422.
    EXPECT_EQ(g.clientWidth(), 120);
    EXPECT_EQ(g.clientHeight(), 142);
    EXPECT_EQ(g.label(QStringLiteral(" cols x "), QStringLiteral(" rows")), QStringLiteral("0 cols x 0 rows"));

    // Fourth column of the third row.
    EXPECT_TRUE(g.sweep(65, 45));
    EXPECT_EQ(g.selectedColumns(), 4);
    EXPECT_EQ(g.selectedRows(), 3);
    EXPECT_EQ(g.label(QStringLiteral(" cols x "), QStringLiteral(" rows")), QStringLiteral("4 cols x 3 rows"));
    // 79 and 59 still fall in column index 3 and row index 2, so nothing changes and false is
    // returned.
    EXPECT_FALSE(g.sweep(79, 59)) << "same cell: nothing to redraw";
    EXPECT_EQ(g.visibleColumns(), 6);

    // The sixth visible column widens the grid by one.
    EXPECT_TRUE(g.sweep(105, 0));
    EXPECT_EQ(g.visibleColumns(), 7);
    EXPECT_EQ(g.visibleRows(), 6);

    // Each sweep hits the last visible cell and so adds one of each. Fourteen steps reach 20 from
    // 6, and the other steps show 20 is the limit.
    for (int i = 0; i < 40; ++i)
        g.sweep(g.visibleColumns() * 20 - 1, g.visibleRows() * 20 - 1);
    EXPECT_EQ(g.visibleColumns(), 20);
    EXPECT_EQ(g.visibleRows(), 20);
    EXPECT_EQ(g.selectedColumns(), 20);
    EXPECT_EQ(g.clientHeight(), 422);

    // Moving back never shrinks the grid.
    g.sweep(0, 0);
    EXPECT_EQ(g.visibleColumns(), 20);
    EXPECT_EQ(g.selectedColumns(), 1);
}

TEST(TableGrid, PointerPastTheGridCountsAsItsLastCell)
{
    TableGrid g;
    // An x beyond the grid clamps to the last visible column, 6. A negative y clamps to the first
    // row.
    g.sweep(5000, -30);
    EXPECT_EQ(g.selectedColumns(), 6);
    EXPECT_EQ(g.selectedRows(), 1);
}

TEST(TableGrid, BareTableEndsEveryLine)
{
    // The arguments are columns then rows: (2, 1) gives one row of two cells. Unlike the dialog's
    // markup, every line here ends with CRLF, including the closing tag.
    EXPECT_EQ(gridTableMarkup(2, 1).text, QStringLiteral("<table>\r\n<tr>\r\n<td></td>\r\n<td></td>\r\n</tr>\r\n</table>\r\n"));
    // 4 columns by 3 rows give 12 cells.
    EXPECT_EQ(gridTableMarkup(4, 3).text.count(QStringLiteral("<td></td>\r\n")), 12);
    EXPECT_EQ(gridTableMarkup(0, 0).text, QStringLiteral("<table>\r\n</table>\r\n"));
}

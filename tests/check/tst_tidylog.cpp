// The check log: how diagnostics lines become rows, and the text forms of copied and saved rows.
#include "check/tidylog.h"

#include <gtest/gtest.h>

using namespace qm::check;

namespace {

// When row is false, the line must give no row, and expected is not looked at.
struct ParseCase {
    const char *name;
    const char *line;
    bool row; // false: the line gives no row
    LogRow expected;
};

} // namespace

TEST(TidyLog, EachDiagnosticsLineGivesItsRow)
{
    // The word after " - " decides the kind. Warning, Error and Info map to their own kinds, and
    // any other level, such as Access, becomes Error. A line without a position gets 0:0. Summary,
    // Config and empty lines give no row.
    const ParseCase cases[] = {
        {.name = "positioned warning", .line = "line 12 column 5 - Warning: missing </p>", .row = true,
         .expected = {LogKind::Warning, 12, 5, "missing </p>"}},
        {.name = "positioned error", .line = "line 3 column 1 - Error: <foo> is not recognized!", .row = true,
         .expected = {LogKind::Error, 3, 1, "<foo> is not recognized!"}},
        {.name = "positioned info keeps its place",
         .line = "line 3 column 1 - Info: <body> previously mentioned", .row = true,
         .expected = {LogKind::Info, 3, 1, "<body> previously mentioned"}},
        {.name = "other levels are errors", .line = "line 7 column 2 - Access: [1.1.1.1]: <img> missing 'alt' text.",
         .row = true, .expected = {LogKind::Error, 7, 2, "[1.1.1.1]: <img> missing 'alt' text."}},
        {.name = "the level word decides, not the text",
         .line = "line 4 column 9 - Error: <Warning> is not recognized!", .row = true,
         .expected = {LogKind::Error, 4, 9, "<Warning> is not recognized!"}},
        {.name = "localised text", .line = "line 2 column 1 - Warning: нет </b> перед <p>", .row = true,
         .expected = {LogKind::Warning, 2, 1, "нет </b> перед <p>"}},
        {.name = "unpositioned info", .line = "Info: Document content looks like HTML5", .row = true,
         .expected = {LogKind::Info, 0, 0, "Document content looks like HTML5"}},
        {.name = "summary", .line = "Tidy found 4 warnings and 1 error!", .row = false, .expected = {}},
        {.name = "configuration", .line = "Config: unknown option: foo", .row = false, .expected = {}},
        {.name = "empty", .line = "", .row = false, .expected = {}},
        {.name = "a line that only starts like a message", .line = "lines of text", .row = false, .expected = {}},
    };
    for (const ParseCase &c : cases) {
        const LogParse p = parseTidyLog(QString::fromUtf8(c.line));
        // A single line gives at most one row.
        ASSERT_EQ(p.rows.size(), c.row ? 1 : 0) << c.name;
        // None of these single lines sets the errors flag; only the closing line tested below
        // does.
        EXPECT_FALSE(p.documentHasErrors) << c.name;
        if (c.row)
            EXPECT_EQ(p.rows[0], c.expected) << c.name << ": " << p.rows[0].text.toStdString();
    }
}

TEST(TidyLog, TheErrorsLineAddsNoRowButIsNoticed)
{
    // The closing "This document has errors!" line sets the flag without adding a row. The summary
    // line, CRLF endings and blank lines add nothing, and rows keep their order.
    const LogParse p = parseTidyLog(QStringLiteral("line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
                                                   "Info: Document content looks like HTML5\n"
                                                   "Tidy found 1 warning and 1 error!\r\n\r\n"
                                                   "This document has errors!\n"));
    EXPECT_TRUE(p.documentHasErrors);
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.rows[0].kind, LogKind::Warning);
    EXPECT_EQ(p.rows[1].kind, LogKind::Info);
}

TEST(TidyLog, RowsAreCopiedAndSavedWithoutTheirKind)
{
    const QList<LogRow> rows{{LogKind::Warning, 12, 5, "missing </p>"},
                             {LogKind::Error, 3, 1, "<foo> is not recognized!"},
                             {LogKind::Info, 0, 0, "Document content looks like HTML5"}};
    // The copied form is "line:column - text"; the list form puts a tab after the position.
    // Neither form shows the kind.
    EXPECT_EQ(rowForCopy(rows[0]), QStringLiteral("12:5 - missing </p>"));
    EXPECT_EQ(rowsForList(rows), (QStringList{"12:5\t- missing </p>", "3:1\t- <foo> is not recognized!",
                                              "0:0\t- Document content looks like HTML5"}));
}

TEST(TidyLog, TheDividerMovesOnlyWithinTheAllowedHeights)
{
    struct Case {
        int height;
        bool visible;
        bool allowed;
    };
    // Read from the cases: a visible log may be from 51 to 129 high inclusive, so 50, 130 and 140
    // are refused. A hidden log allows no height at all.
    const Case cases[] = {{100, true, true}, {140, true, false}, {51, true, true},  {50, true, false},
                          {129, true, true}, {130, true, false}, {100, false, false}};
    for (const Case &c : cases)
        EXPECT_EQ(logHeightAllowed(c.height, c.visible), c.allowed) << c.height << " " << c.visible;
}

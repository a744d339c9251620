// The check log: the rows the diagnostics text of a run turns into, and the text forms in which rows
// are copied and saved. Core only: Qt Core.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::check {

enum class LogKind { Warning, Error, Info };

struct LogRow {
    LogKind kind = LogKind::Info;
    int line = 0;   // from 1; 0 for a message without a position
    int column = 0; // from 1; 0 for a message without a position
    QString text;

    bool operator==(const LogRow &o) const
    {
        return kind == o.kind && line == o.line && column == o.column && text == o.text;
    }
};

struct LogParse {
    QList<LogRow> rows;
    bool documentHasErrors = false; // the closing line "This document has errors!" was there
};

// One row per message line, in order:
// - "line L column C - Level: text": a warning for Warning, an info row for Info, an error row for
//   every other level (Error, Access, Config, Document, Fatal);
// - "Info: text": an info row at line 0, column 0;
// - a line containing "This document has errors!" sets documentHasErrors and adds no row.
// Every other line (summaries, configuration messages, empty lines) is skipped.
LogParse parseTidyLog(const QString &diagnostics);

// The log panel's height may be dragged only while it is shown, and only to heights strictly between
// 50 and 130 pixels; other drags are refused and the divider stays where it was.
inline bool logHeightAllowed(int height, bool visible)
{
    return visible && height > 50 && height < 130;
}

// "line:column - text" (one row copied).
QString rowForCopy(const LogRow &row);
// "line:column", a TAB, "- " and the text, one entry per row (copy all, save).
QStringList rowsForList(const QList<LogRow> &rows);

} // namespace qm::check

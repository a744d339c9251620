/*
 * Splits a run's diagnostics text into lines and classifies each by its leading word, turning
 * positioned and Info lines into LogRows. The two copy forms write rows without their kind.
 */
#include "check/tidylog.h"

#include "check/tidyrunner.h"

#include <QRegularExpression>

namespace qm::check {

namespace {

// Reads "line L column C - Level: text". The level is the word before the first ": " after the
// position, so a message text that mentions "Warning" or "Error" does not change its row's kind.
bool parsePositioned(const QString &line, LogRow *row)
{
    static const QRegularExpression re(QStringLiteral("^line (\\d+) column (\\d+) - ([A-Za-z]+): (.*)$"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    bool lineOk = false;
    bool columnOk = false;
    row->line = m.captured(1).toInt(&lineOk);
    row->column = m.captured(2).toInt(&columnOk);
    // Digits too many for an int make toInt fail, and such a line is dropped rather than given a
    // wrong position.
    if (!lineOk || !columnOk)
        return false;
    const QString level = m.captured(3);
    row->kind = level == QLatin1String("Warning") ? LogKind::Warning
              : level == QLatin1String("Info")    ? LogKind::Info
                                                  : LogKind::Error;
    row->text = m.captured(4);
    return true;
}

} // namespace

LogParse parseTidyLog(const QString &diagnostics)
{
    LogParse r;
    // CRLF is tried before LF and CR, so a Windows line end yields no empty line between two
    // messages.
    const QStringList lines = diagnostics.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("line"))) {
            LogRow row;
            if (parsePositioned(line, &row))
                r.rows << row;
        } else if (line.startsWith(QLatin1String("Info"))) {
            // mid(6) drops the six characters of "Info: ", so "Info: some text" gives the text
            // "some text".
            r.rows << LogRow{LogKind::Info, 0, 0, line.mid(6)};
        } else if (line.contains(QLatin1String(kDocumentHasErrors))) {
            r.documentHasErrors = true;
        }
    }
    return r;
}

QString rowForCopy(const LogRow &row)
{
    return QStringLiteral("%1:%2 - %3").arg(row.line).arg(row.column).arg(row.text);
}

QStringList rowsForList(const QList<LogRow> &rows)
{
    QStringList out;
    for (const LogRow &row : rows)
        out << QStringLiteral("%1:%2\t- %3").arg(row.line).arg(row.column).arg(row.text);
    return out;
}

} // namespace qm::check

#include "search/gotoposition.h"

#include <limits>
#include <optional>

namespace qm::search {

namespace {

// A field of digits as a number, the largest value for more than fits; none for an empty field or one
// holding anything but digits (pasted text).
std::optional<qint64> number(const QString &field, qint64 largest)
{
    if (field.isEmpty())
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - '0';
        n = n > (largest - digit) / 10 ? largest : n * 10 + digit;
    }
    return n;
}

} // namespace

GoToFields goToFieldsAt(int line, int column, qsizetype selectionStart)
{
    return {true, QString::number(line + 1), QString::number(column + 1), QString::number(selectionStart)};
}

GoToTarget goToTarget(const GoToFields &fields)
{
    GoToTarget t;
    constexpr qint64 maxInt = std::numeric_limits<int>::max();
    if (fields.byLine) {
        const auto line = number(fields.line, maxInt);
        if (!line) {
            t.kind = GoToTarget::Kind::FocusLine;
            return t;
        }
        const auto column = number(fields.column, maxInt);
        if (!column) {
            t.kind = GoToTarget::Kind::FocusColumn;
            return t;
        }
        t.kind = GoToTarget::Kind::LineColumn;
        // Line 0 and column 0 mean the first.
        t.line = int(std::max<qint64>(*line, 1) - 1);
        t.column = int(std::max<qint64>(*column, 1) - 1);
        return t;
    }
    const auto position = number(fields.position, std::numeric_limits<qint64>::max());
    if (!position) {
        t.kind = GoToTarget::Kind::FocusPosition;
        return t;
    }
    t.kind = GoToTarget::Kind::Position;
    t.position = qsizetype(*position);
    return t;
}

} // namespace qm::search

/*
 * Reads the symbol picker's cells from ini text. A click position maps to a column and row; the
 * key is the column and row numbers written one after the other, and the section is the category's
 * number. Codes that are missing, do not parse, or are not Unicode scalar values collapse to the
 * empty-cell code. symbolReference and symbolCharacter both return empty text for that code, so an
 * empty cell inserts and draws nothing.
 */
#include "snippets/symboltable.h"

namespace qm::snippets {

namespace {
QString cellKey(SymbolCell cell)
{
    // Column 2, row 5 gives key "25"; both numbers are single digits because there are 6 columns
    // and 7 rows.
    return QString::number(cell.column) + QString::number(cell.row);
}

bool isCharacterCode(qint64 code)
{
    // A scalar value other than a surrogate; the numeric reference of anything else is not a character.
    return code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}
} // namespace

SymbolCell symbolCellAt(int x, int y)
{
    // Cells are 30 pixels square, so (95, 40) is column 3, row 1, and any x from 180 on lies
    // outside the picture.
    if (x < 0 || y < 0 || x >= kSymbolColumns * kSymbolCell || y >= kSymbolRows * kSymbolCell)
        return {};
    return {x / kSymbolCell, y / kSymbolCell};
}

int SymbolTable::code(int section, SymbolCell cell) const
{
    if (!cell.valid())
        return kEmptySymbolCode;
    const auto v = m_ini.value(QString::number(section), cellKey(cell));
    if (!v)
        return kEmptySymbolCode;
    bool ok = false;
    // Parsed as 64-bit base 10, so large numbers fail the range test rather than wrapping, and
    // "0x41" fails to parse.
    const qint64 n = v->trimmed().toLongLong(&ok, 10);
    return ok && isCharacterCode(n) ? int(n) : kEmptySymbolCode;
}

QString SymbolTable::description(int section, SymbolCell cell, const TextLookup &texts) const
{
    if (!cell.valid())
        return QStringLiteral(" ");
    const auto v = m_ini.value(QString::number(section), cellKey(cell) + QStringLiteral("descr"));
    if (!v || v->isEmpty())
        return QStringLiteral(" ");
    return replaceLanguagePlaceholders(*v, texts);
}

QString symbolReference(int code)
{
    // Code 160 is rejected here even though it is a valid character, because it marks an empty
    // cell.
    if (code == kEmptySymbolCode || !isCharacterCode(code))
        return QString();
    return QStringLiteral("&#%1;").arg(code);
}

QString symbolCharacter(int code)
{
    if (code == kEmptySymbolCode || !isCharacterCode(code))
        return QString();
    const char32_t c = char32_t(code);
    // Codes above 0xFFFF become a surrogate pair, two UTF-16 units.
    return QString::fromUcs4(&c, 1);
}

} // namespace qm::snippets

/*
 * Backs the tag dialogs' colour field. Two parallel data files are split into lines and paired
 * into name and colour entries, and colorChange uses them to colour or complete the text just
 * typed. The helpers convert between six-digit codes and packed colour values, and pick a readable
 * text colour.
 */
#include "authoring/colorfield.h"

#include "app/datafile.h"

#include <QRegularExpression>
#include <QStringList>

namespace qm::authoring {

namespace {

QStringList dataLines(const QString &text)
{
    // Without this, split would give one empty line, and an empty file would list one nameless
    // colour.
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Only one trailing empty line is dropped: "a\nb\n" gives "a" and "b", while "a\n\n" keeps "a"
    // and "".
    if (lines.last().isEmpty())
        lines.removeLast(); // the line end after the last line
    return lines;
}

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

ColorLists ColorLists::fromTexts(const QString &names, const QString &values)
{
    const QStringList nameLines = dataLines(names);
    const QStringList valueLines = dataLines(values);
    ColorLists lists;
    lists.m_entries.reserve(size_t(nameLines.size()));
    for (qsizetype i = 0; i < nameLines.size(); ++i) {
        ColorEntry e{nameLines[i], std::nullopt};
        // Value lines past the last name are never read. A line like "ff8000 orange" is cut to
        // "ff8000", and a shorter line gives no colour.
        if (i < valueLines.size())
            e.value = hexColor(valueLines[i].left(6));
        lists.m_entries.push_back(std::move(e));
    }
    return lists;
}

ColorLists ColorLists::load(const QString &dataFolder)
{
    // The folder is joined by plain concatenation, so dataFolder must already end with a
    // separator.
    const QString folder = dataFolder + QStringLiteral("others/");
    return fromTexts(app::readDataText(folder + QStringLiteral("ColorNames.txt"), 1251).value_or(QString()),
                     app::readDataText(folder + QStringLiteral("ColorValues.txt"), 1251).value_or(QString()));
}

const ColorEntry *ColorLists::find(const QString &text) const
{
    for (const ColorEntry &e : m_entries)
        if (e.name.compare(text, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const ColorEntry *ColorLists::complete(const QString &prefix) const
{
    if (prefix.isEmpty())
        return nullptr;
    for (const ColorEntry &e : m_entries)
        if (e.name.startsWith(prefix, Qt::CaseSensitive))
            return &e;
    return nullptr;
}

std::optional<app::Color> hexColor(const QString &text)
{
    if (text.size() != 6)
        return std::nullopt;
    for (QChar c : text)
        if (!isHexDigit(c))
            return std::nullopt;
    const uint rgb = text.toUInt(nullptr, 16);
    return app::rgbColor(int(rgb >> 16), int(rgb >> 8), int(rgb));
}

QString hexText(app::Color color)
{
    return QStringLiteral("%1%2%3")
        .arg(app::colorRed(color), 2, 16, QLatin1Char('0'))
        .arg(app::colorGreen(color), 2, 16, QLatin1Char('0'))
        .arg(app::colorBlue(color), 2, 16, QLatin1Char('0'));
}

QString colorValue(const QString &text)
{
    // "ff0000" becomes "#ff0000", while a name such as "red" passes through unchanged.
    return hexColor(text) ? QLatin1Char('#') + text : text;
}

app::Color contrastColor(app::Color background)
{
    auto opposite = [](int byte) { return byte > 127 ? 0 : 255; };
    return app::rgbColor(opposite(app::colorRed(background)), opposite(app::colorGreen(background)),
                         opposite(app::colorBlue(background)));
}

ColorFieldState colorChange(const QString &text, const ColorLists &lists, bool lastKeyWasBackspace)
{
    // The default keeps the text as typed, with the caret at its end and nothing selected.
    ColorFieldState s{text, qsizetype(text.size()), 0, std::nullopt};
    if (const auto code = hexColor(text)) {
        s.background = code;
        return s;
    }
    // A listed name stops here even when it has no colour, so a name is never completed further.
    if (const ColorEntry *e = lists.find(text)) {
        s.background = e->value;
        return s;
    }
    // Skipping completion after Backspace lets the user delete a completed tail; otherwise the
    // same completion would be added straight back.
    if (!text.isEmpty() && !lastKeyWasBackspace) {
        if (const ColorEntry *e = lists.complete(text)) {
            s.text = e->name;
            s.background = e->value;
            s.selectionStart = text.size();
            // Typing "re" with "red" listed gives the text "red" with a selection from 2 of length
            // 1, so the next key replaces the "d".
            s.selectionLength = e->name.size() - text.size();
            if (s.selectionLength == 0)
                s.selectionStart = s.text.size();
            return s;
        }
    }
    return s;
}

} // namespace qm::authoring

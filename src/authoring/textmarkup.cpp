/*
 * Builds the text dialog's HTML strings from its field structs. fontMarkup nests a font element
 * inside optional div and u wrappers, and listMarkup writes an ol or ul element one line per item.
 * listStyles supplies the style box entries, and their type values are what reach ListFields.
 */
#include "authoring/textmarkup.h"

#include "prefs/langtexts.h"

namespace qm::authoring {

// TextAlign::None gives an empty string, which fontMarkup takes to mean no div wrapper.
static QString alignValue(TextAlign a)
{
    switch (a) {
    case TextAlign::Left: return QStringLiteral("left");
    case TextAlign::Center: return QStringLiteral("center");
    case TextAlign::Justify: return QStringLiteral("justify");
    case TextAlign::Right: return QStringLiteral("right");
    case TextAlign::None: break;
    }
    return {};
}

QString fontMarkup(const TextFields &f)
{
    QString style;
    // A fixed-order table: every declaration that is switched on is appended in this order,
    // whatever order the options were set in.
    const struct {
        bool on;
        const char *declaration;
    } declarations[] = {
        {f.bold, "font-weight: bold; "},
        {f.italic, "font-style: italic; "},
        {f.strike, "text-decoration: line-through; "},
        {f.superscript, "vertical-align: super; "},
        {f.subscript, "vertical-align: sub;"},
    };
    for (const auto &d : declarations)
        if (d.on)
            style += QLatin1String(d.declaration);

    QString out;
    if (f.underline)
        out += QLatin1String("<u>");
    const QString align = alignValue(f.align);
    if (!align.isEmpty())
        out += QStringLiteral("<div align=\"%1\">").arg(align);
    out += QLatin1String("<font");
    out += quotedAttr("face", f.face);
    out += colorAttr("color", f.colour);
    // A px size goes into the style, so the style attribute can only be written after this step.
    // For example, unit "+" with size "2" gives size=+2, while "px" with "12" adds " font-size:
    // 12px;" to the style.
    if (!f.size.isEmpty()) {
        if (f.sizeUnit == QLatin1String("px"))
            style += QStringLiteral(" font-size: ") + f.size + QStringLiteral("px;");
        else
            out += QStringLiteral(" size=") + f.sizeUnit + f.size;
    }
    out += quotedAttr("style", style);
    out += QLatin1Char('>') + f.text + QLatin1String("</font>");
    // Closing tags mirror the opening order: the div closes before the u.
    if (!align.isEmpty())
        out += QLatin1String("</div>");
    if (f.underline)
        out += QLatin1String("</u>");
    return out;
}

std::vector<ListStyle> listStyles(ListKind kind)
{
    switch (kind) {
    case ListKind::Numbered:
        // The leading empty entry writes no type attribute. Numbered captions are fixed strings
        // with text -1, and bulleted ones take their caption from the language table.
        return {{},
                {QStringLiteral("1, 2, 3 ..."), -1, QStringLiteral("1")},
                {QStringLiteral("I, II, III ..."), -1, QStringLiteral("I")},
                {QStringLiteral("i, ii, iii ..."), -1, QStringLiteral("i")},
                {QStringLiteral("A, B, C ..."), -1, QStringLiteral("A")},
                {QStringLiteral("a, b, c ..."), -1, QStringLiteral("a")}};
    case ListKind::Bulleted:
        return {{},
                {QString(), txt::ListStyleSquare, QStringLiteral("square")},
                {QString(), txt::ListStyleDisc, QStringLiteral("disc")},
                {QString(), txt::ListStyleCircle, QStringLiteral("circle")}};
    case ListKind::None: break;
    }
    return {{}};
}

Insertion listMarkup(const ListFields &f)
{
    // ListKind::None falls through to ul here, the same as Bulleted.
    const QString element = f.kind == ListKind::Numbered ? QStringLiteral("ol") : QStringLiteral("ul");
    const QString crlf = QStringLiteral("\r\n");
    QString out = QLatin1Char('<') + element + quotedAttr("type", f.type);
    // start is written only for numbered lists; a bulleted list ignores whatever start holds.
    if (f.kind == ListKind::Numbered)
        out += bareAttr("start", f.start);
    out += flagAttr("compact", f.compact);
    out += QLatin1Char('>') + crlf;
    // Each item goes in as given, between li tags, on its own CR LF line.
    for (const QString &item : f.items)
        out += QStringLiteral("<li>") + item + QStringLiteral("</li>") + crlf;
    out += QStringLiteral("</") + element + QLatin1Char('>');
    return {out, 0};
}

} // namespace qm::authoring

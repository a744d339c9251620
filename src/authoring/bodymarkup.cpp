/*
 * Turns the body and marquee dialogs' fields into markup. Each builder appends attributes in a
 * fixed order to a tag string and returns it as an Insertion, whose number is how many characters
 * before the end the caret is placed. Colour swatches become "#" plus codeOf's six digits, the
 * picture path goes through the resolver, and the two switch helpers map the enum choices to
 * words.
 */
#include "authoring/bodymarkup.h"

namespace qm::authoring {

Insertion bodyMarkup(const BodyFields &f, const PathResolver &resolver)
{
    QString out = QStringLiteral("<body");
    // Each of the five colours is passed on every call, in this order, with a "#" before its code.
    const std::pair<const char *, Rgb> colours[] = {
        {"text", f.text}, {"link", f.link}, {"alink", f.alink}, {"vlink", f.vlink}, {"bgcolor", f.background}};
    for (const auto &[name, colour] : colours)
        out += quotedAttr(name, QLatin1Char('#') + codeOf(colour));
    if (f.usePicture && !f.picture.isEmpty())
        out += quotedAttr("background", resolvePath(resolver, f.picture)); // asks only when written
    const std::pair<const char *, const QString &> margins[] = {
        {"leftmargin", f.leftMargin},     {"topmargin", f.topMargin},       {"rightmargin", f.rightMargin},
        {"bottommargin", f.bottomMargin}, {"marginheight", f.marginHeight}, {"marginwidth", f.marginWidth}};
    for (const auto &[name, value] : margins)
        out += quotedAttr(name, value);
    if (!f.scrollBars)
        out += QLatin1String(" scroll=no");
    out += QStringLiteral(">\n\n</body>");
    // 8 is the length of "\n</body>", so the caret lands after the first line break, on the empty
    // line.
    return {out, 8};
}

static QString behaviourWord(MarqueeBehaviour b)
{
    switch (b) {
    case MarqueeBehaviour::Slide: return QStringLiteral("slide");
    case MarqueeBehaviour::Alternate: return QStringLiteral("alternate");
    // Scroll, and any value outside the three, falls through to "scroll".
    case MarqueeBehaviour::Scroll: break;
    }
    return QStringLiteral("scroll");
}

static QString directionWord(MarqueeDirection d)
{
    switch (d) {
    case MarqueeDirection::Right: return QStringLiteral("right");
    case MarqueeDirection::Up: return QStringLiteral("up");
    case MarqueeDirection::Down: return QStringLiteral("down");
    case MarqueeDirection::Left: break;
    }
    return QStringLiteral("left");
}

QString marqueeText(const MarqueeFields &f)
{
    QString out = QStringLiteral("<marquee behavior=") + behaviourWord(f.behaviour);
    out += colorAttr("bgcolor", f.colour);
    out += QStringLiteral(" direction=") + directionWord(f.direction);
    if (!f.height.isEmpty())
        out += bareAttr("height", f.height + f.heightUnit);
    if (!f.width.isEmpty())
        out += bareAttr("width", f.width + f.widthUnit);
    out += bareAttr("vspace", f.vspace);
    out += bareAttr("hspace", f.hspace);
    if (!f.loopInfinite)
        out += bareAttr("loop", f.loop);
    out += bareAttr("scrollamount", f.scrollAmount);
    out += bareAttr("scrolldelay", f.scrollDelay);
    out += QLatin1Char('>') + f.text + QStringLiteral("</marquee>");
    return out;
}

Insertion marqueeMarkup(const MarqueeFields &f)
{
    // 10 is the length of "</marquee>", so the caret lands right after the text.
    return {marqueeText(f), 10};
}

} // namespace qm::authoring

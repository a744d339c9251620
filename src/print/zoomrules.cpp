/*
 * Pure functions for the preview's zoom: the buttons step by ten points, and the list's text
 * becomes a mode or a clamped percentage.
 */
#include "print/zoomrules.h"

namespace qm::print {

int zoomIn(int percent)
{
    return percent + 10 > kMaxZoom ? kMaxZoom : percent + 10;
}

int zoomOut(int percent)
{
    const int z = percent - 10;
    // Only a result of 0 or less is lifted: 10 gives 5, and 8 gives -2, so 5.
    return z <= 0 ? kMinZoom : z;
}

ZoomChoice zoomFromText(const QString &text, const QString &wholePage, const QString &pageWidth, int current)
{
    // Trimmed first, so " 150 " reads as 150 and the mode entries match despite surrounding
    // spaces.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {ZoomChoice::Mode::Percent, kMinZoom};
    if (t == wholePage)
        return {ZoomChoice::Mode::WholePage, current};
    if (t == pageWidth)
        return {ZoomChoice::Mode::PageWidth, current};
    bool allDigits = true;
    for (const QChar c : t)
        allDigits = allDigits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!allDigits)
        return {ZoomChoice::Mode::Percent, current};
    // Leading zeros and any length of digits: only the value counts.
    QString digits = t;
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    // More than five digits is always above the limit and is never converted, so toInt never meets
    // a value too large for int; 99999 is clamped below.
    if (digits.size() > 5)
        return {ZoomChoice::Mode::Percent, kMaxZoom};
    const int n = digits.toInt();
    if (n <= 0)
        return {ZoomChoice::Mode::Percent, kMinZoom};
    return {ZoomChoice::Mode::Percent, n > kMaxZoom ? kMaxZoom : n};
}

QStringList zoomEntries(const QString &wholePage, const QString &pageWidth)
{
    return {QStringLiteral("500"), QStringLiteral("200"), QStringLiteral("150"), QStringLiteral("100"),
            QStringLiteral("75"),  QStringLiteral("50"),  QStringLiteral("25"),  QStringLiteral("10"),
            wholePage,             pageWidth};
}

} // namespace qm::print

/*
 * Converts margins between the millimetre values of PrintSettings and the whole-number text of
 * their fields.
 */
#include "print/printsettings.h"

#include "authoring/digitfilter.h"

#include <cmath>

namespace qm::print {

QString marginFieldText(double millimetres)
{
    // Truncates toward zero: 12.9 gives "12", -3.7 gives "-3".
    return QString::number(static_cast<long long>(std::trunc(millimetres)));
}

bool takeMargins(MarginFields *fields, PrintSettings *settings)
{
    bool rewritten = false;
    auto take = [&rewritten](QString *field, double *margin) {
        const std::optional<int> n = authoring::parseInt32(field->trimmed());
        // An unparsable or negative field is reset to "0" with a zero margin, and the result then
        // reports that a field was rewritten.
        if (!n || *n < 0) {
            *field = QStringLiteral("0");
            *margin = 0;
            rewritten = true;
            return;
        }
        *margin = *n;
    };
    take(&fields->bottom, &settings->bottom);
    take(&fields->top, &settings->top);
    take(&fields->right, &settings->right);
    take(&fields->left, &settings->left);
    return rewritten;
}

} // namespace qm::print

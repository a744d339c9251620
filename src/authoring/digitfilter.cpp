/*
 * Filters keystrokes for numeric fields and reads their text as an int.
 */
#include "authoring/digitfilter.h"

namespace qm::authoring {

namespace {
constexpr char16_t kBackspace = u'\b';
}

bool acceptsDigitKey(QChar key, const QString &text, bool decimalMode, QChar decimalSeparator)
{
    if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key.unicode() == kBackspace)
        return true;
    // In decimal mode the separator is accepted once: with "1.2" in the field, a second "." is
    // dropped.
    return decimalMode && key == decimalSeparator && !text.contains(decimalSeparator);
}

QString typeIntoDigitField(QString text, const QString &keys, bool decimalMode, QChar decimalSeparator)
{
    for (QChar k : keys) {
        if (!acceptsDigitKey(k, text, decimalMode, decimalSeparator))
            continue;
        if (k.unicode() == kBackspace)
            text.chop(1);
        else
            text += k;
    }
    return text;
}

std::optional<int> parseInt32(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace qm::authoring

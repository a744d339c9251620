// The numeric-entry rule of the tag dialogs' number fields, and reading their numbers. Core only.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace qm::authoring {

// Whether a typed character is kept in a number field: the digits 0-9 and Backspace always; in the
// decimal mode also the decimal separator, while the text does not hold one yet. Everything else is
// discarded.
bool acceptsDigitKey(QChar key, const QString &text, bool decimalMode = false,
                     QChar decimalSeparator = QLatin1Char('.'));

// The text after typing the keys one by one at its end (Backspace removes the last character).
QString typeIntoDigitField(QString text, const QString &keys, bool decimalMode = false,
                           QChar decimalSeparator = QLatin1Char('.'));

// A field's text as a decimal 32-bit integer; none when it is not one (too large included).
std::optional<int> parseInt32(const QString &text);

} // namespace qm::authoring

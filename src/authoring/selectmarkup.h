// The drop-down list dialog's element and the URL encoder's conversions. Core only.
#pragma once

#include "authoring/markup.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace qm::authoring {

struct SelectFields {
    QString name{};
    QString size{};
    bool multiple = false;
    QStringList items{};
};
// "<select …>", then for a non-empty list a line break and one "<option>item</option>" line per
// item, then "</select>".
Insertion selectMarkup(const SelectFields &f);

// Form encoding of bytes: ASCII letters and digits stay, a space becomes "+", every other byte "%"
// and two lower-case hexadecimal digits.
QByteArray urlEncode(const QByteArray &bytes);
// "+" becomes a space, "%" and two hexadecimal digits (either case) the byte; none when a "%" is not
// followed by two hexadecimal digits.
std::optional<QByteArray> urlDecode(const QByteArray &bytes);

// The same on the document's own bytes: the text in its code page (65001 for UTF-8). Decoding a text
// that does not decode gives it back unchanged.
QString encodeUrlText(const QString &text, int codePage);
QString decodeUrlText(const QString &text, int codePage);

} // namespace qm::authoring

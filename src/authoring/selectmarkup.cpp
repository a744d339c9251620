/*
 * Builds the drop-down list element and converts text to and from form URL encoding. selectMarkup
 * writes the name, size and multiple attributes, then one option line per item. urlEncode and
 * urlDecode work on raw bytes. encodeUrlText and decodeUrlText first turn the text into bytes in
 * the given code page, so the same text gives different escapes under different code pages.
 */
#include "authoring/selectmarkup.h"

#include "documents/codepage.h"

namespace qm::authoring {

Insertion selectMarkup(const SelectFields &f)
{
    QString t = QStringLiteral("<select") + quotedAttr("name", f.name) + bareAttr("size", f.size)
                + flagAttr("multiple", f.multiple) + QLatin1Char('>');
    if (!f.items.isEmpty()) {
        t += QStringLiteral("\r\n");
        for (const QString &item : f.items)
            t += QStringLiteral("<option>") + item + QStringLiteral("</option>\r\n");
    }
    // A back-step of 0 leaves the caret after "</select>".
    return {t + QStringLiteral("</select>"), 0};
}

QByteArray urlEncode(const QByteArray &bytes)
{
    static const char kHex[] = "0123456789abcdef";
    QByteArray out;
    // Each byte becomes at most three characters ("%" and two digits), so this reserve covers the
    // worst case.
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) {
            out += char(b);
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            // Example: byte 0xE9 gives kHex[14] = 'e' and kHex[9] = '9', that is "%e9".
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

std::optional<QByteArray> urlDecode(const QByteArray &bytes)
{
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    QByteArray out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // A "%" too close to the end has no digit to read, so it counts as -1 and the whole
            // decode fails: "ab%4" gives nullopt.
            const int hi = i + 1 < bytes.size() ? hexValue(bytes[i + 1]) : -1;
            const int lo = i + 2 < bytes.size() ? hexValue(bytes[i + 2]) : -1;
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += char(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QString encodeUrlText(const QString &text, int codePage)
{
    return QString::fromLatin1(urlEncode(documents::encode(text, codePage)));
}

QString decodeUrlText(const QString &text, int codePage)
{
    const auto bytes = urlDecode(documents::encode(text, codePage));
    // A failed decode gives back the original text, not an empty one.
    return bytes ? documents::decode(*bytes, codePage) : text;
}

} // namespace qm::authoring

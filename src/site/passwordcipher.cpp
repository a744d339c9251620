/*
 * Turns a password into the registry's stored text and back, and parses the hexadecimal key both
 * directions need. Each 32-byte piece is handled as two overlapping 24-byte cipher blocks, at
 * offsets 0 and 8, so bytes 8-23 pass through the cipher twice, and deciphering must undo the
 * blocks in the reverse order.
 */
#include "site/passwordcipher.h"

#include "documents/codepage.h"

#include <QByteArray>
#include <algorithm>

namespace qm::site {

namespace {
constexpr int kPiece = 32;
constexpr int kSecondBlockAt = kPiece - Rijndael192::kBlockBytes; // 8

std::uint8_t *bytesOf(QByteArray &data, qsizetype at)
{
    return reinterpret_cast<std::uint8_t *>(data.data() + at);
}
} // namespace

std::optional<CipherKey> parseCipherKey(const QString &hex)
{
    const QString digits = hex.trimmed();
    if (digits.size() != 2 * Rijndael192::kKeyBytes)
        return std::nullopt;
    for (const QChar c : digits) {
        // Checked by hand because QByteArray::fromHex skips invalid characters instead of failing,
        // which would give a short key.
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    CipherKey key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

QString encipherPassword(const QString &password, const CipherKey &key)
{
    QByteArray data = password.toUtf8();
    if (data.isEmpty())
        return QString();
    // Zero bytes up to the next multiple of 32: 5 bytes gain 27, while 32 bytes gain none because
    // (32 - 0) % 32 is 0.
    data.append((kPiece - data.size() % kPiece) % kPiece, '\0');
    const Rijndael192 cipher(key);
    for (qsizetype at = 0; at < data.size(); at += kPiece) {
        cipher.encrypt(bytesOf(data, at));
        // Runs over bytes the first block has already enciphered; the order of these two calls is
        // what decipherPassword's Whole branch reverses.
        cipher.encrypt(bytesOf(data, at + kSecondBlockAt));
    }
    return QString::fromLatin1(data.toBase64());
}

std::optional<QString> decipherPassword(const QString &stored, PasswordForm form, const CipherKey &key)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return QString();
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The length check on the text rejects Base64 without its "=" padding, even when its bytes
    // would decode.
    if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() % kPiece != 0 || text.size() % 4 != 0)
        return std::nullopt;
    QByteArray data = decoded.decoded;
    const Rijndael192 cipher(key);
    QByteArray plain;
    for (qsizetype at = 0; at < data.size(); at += kPiece) {
        if (form == PasswordForm::Whole)
            cipher.decrypt(bytesOf(data, at + kSecondBlockAt));
        cipher.decrypt(bytesOf(data, at));
        const QByteArray piece = data.mid(at, kPiece);
        const qsizetype zero = piece.indexOf('\0');
        plain += zero < 0 ? piece : piece.left(zero);
    }
    return documents::isValidUtf8(plain) ? QString::fromUtf8(plain) : documents::decode(plain, 1251);
}

} // namespace qm::site

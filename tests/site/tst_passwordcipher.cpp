// The cipher against the published known-answer vectors, and the stored form of account passwords.
#include "site/passwordcipher.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

using qm::site::CipherKey;
using qm::site::PasswordForm;
using qm::site::Rijndael192;

namespace {

// One row of a vector file; iterations stays 1 for files without that column.
struct Vector {
    QByteArray key, plain, expected;
    int iterations = 1;
    QString source;
};

// Rows of a vector file: key, plaintext, [iterations,] result, source.
std::vector<Vector> loadVectors(const char *name, bool iterated)
{
    // A failed open is only an EXPECT; the resulting empty list is then caught by ASSERT_FALSE in
    // the test.
    QFile file(QStringLiteral(QM_TEST_CASES_DIR "/site/vectors/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    std::vector<Vector> out;
    file.readLine(); // the heading
    while (!file.atEnd()) {
        const QStringList cols = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        // Rows that are too short, such as blank trailing lines, are skipped. Iterated files need
        // five columns, the others four.
        if (cols.size() < (iterated ? 5 : 4))
            continue;
        Vector v;
        v.key = QByteArray::fromHex(cols[0].toLatin1());
        v.plain = QByteArray::fromHex(cols[1].toLatin1());
        v.iterations = iterated ? cols[2].toInt() : 1;
        // The result is column 3 when an iterations column sits before it, else column 2; the
        // source is always the last column.
        v.expected = QByteArray::fromHex(cols[iterated ? 3 : 2].toLatin1());
        v.source = cols.last();
        out.push_back(v);
    }
    return out;
}

// Bytes are copied into a zero-filled key; the test checks for 32 bytes first, so the copy fits.
CipherKey keyOf(const QByteArray &bytes)
{
    CipherKey k{};
    std::copy(bytes.begin(), bytes.end(), k.begin());
    return k;
}

std::uint8_t *raw(QByteArray &b)
{
    // The non-const data() detaches, so enciphering in place never alters a QByteArray that shares
    // the data, such as v.plain.
    return reinterpret_cast<std::uint8_t *>(b.data());
}

// The one key used by every password test below.
const CipherKey kKey = *qm::site::parseCipherKey(
    QStringLiteral("27b77a0ef67fce7752432d7198840836208afdd66eb782de9f908479629aee57"));

} // namespace

TEST(Rijndael192, KnownAnswersEncipherAndDecipher)
{
    for (const char *file : {"rijndael192_kat.tsv", "rijndael192_iterated.tsv"}) {
        // Whether a file has the iterations column is taken from its name.
        const bool iterated = QByteArray(file).contains("iterated");
        const auto vectors = loadVectors(file, iterated);
        ASSERT_FALSE(vectors.empty()) << file;
        for (const Vector &v : vectors) {
            ASSERT_EQ(v.key.size(), 32);
            ASSERT_EQ(v.plain.size(), 24);
            const Rijndael192 cipher(keyOf(v.key));
            QByteArray block = v.plain;
            // The block is enciphered in place iterations times, then deciphered as often; it must
            // come back to the plaintext.
            for (int i = 0; i < v.iterations; ++i)
                cipher.encrypt(raw(block));
            EXPECT_EQ(block.toHex(), v.expected.toHex()) << qPrintable(v.source) << " key " << v.key.toHex().constData();
            for (int i = 0; i < v.iterations; ++i)
                cipher.decrypt(raw(block));
            EXPECT_EQ(block.toHex(), v.plain.toHex()) << qPrintable(v.source);
        }
    }
}

TEST(PasswordCipher, RoundTripsWithTheStoredLength)
{
    struct Case {
        QString password;
        int storedChars; // Base64 characters: 44 per 32-byte piece
    };
    // Base64 of one 32-byte piece is 44 characters, e.g. "x" (1 byte) pads to one piece. Forty
    // ASCII characters need two pieces, so 88; the empty password is stored as an empty string.
    const Case cases[] = {
        {.password = QString(), .storedChars = 0},
        {.password = QStringLiteral("x"), .storedChars = 44},
        {.password = QString(24, QLatin1Char('p')), .storedChars = 44},
        {.password = QStringLiteral("0123456789abcdefghijklmnopqrstuv"), .storedChars = 44},
        {.password = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzABCD"), .storedChars = 88},
        {.password = QString(64, QLatin1Char('z')), .storedChars = 88},
        // Cyrillic letters are two UTF-8 bytes each: 20 of them fill 40 bytes, two pieces.
        {.password = QString(20, QChar(0x0436)), .storedChars = 88},
    };
    for (const Case &c : cases) {
        const QString stored = qm::site::encipherPassword(c.password, kKey);
        EXPECT_EQ(stored.size(), c.storedChars) << qPrintable(c.password);
        EXPECT_EQ(qm::site::decipherPassword(stored, PasswordForm::Whole, kKey), c.password);
    }
}

TEST(PasswordCipher, NoByteOfThePasswordIsLeftReadable)
{
    // Characters 25-32 of a piece were once stored as they are; now every byte of the piece changes.
    const QString password = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaSECRET!!");
    // A 32-character password fills exactly one 32-byte piece. Bytes 24-31 lie beyond the cipher's
    // 24-byte block, so this checks they are changed too.
    const QByteArray stored = QByteArray::fromBase64(qm::site::encipherPassword(password, kKey).toLatin1());
    ASSERT_EQ(stored.size(), 32);
    EXPECT_FALSE(stored.contains("SECRET")) << stored.toHex().constData();
    for (int i = 24; i < 32; ++i)
        EXPECT_NE(stored[i], password.toLatin1()[i]) << "byte " << i;
}

TEST(PasswordCipher, ReadsTheOlderFormWithItsLastBytesInTheClear)
{
    // The older form: only bytes 0-23 of each piece enciphered, as another program may have stored it.
    const QByteArray plain = QByteArray("older-form-password-of-forty-characters!");
    ASSERT_EQ(plain.size(), 40);
    // 40 bytes padded with 24 zeros make two 32-byte pieces. Enciphering at offsets 0 and 32
    // changes only the first 24 bytes of each, leaving bytes 24-31 as they are.
    QByteArray pieces = plain + QByteArray(24, '\0');
    const Rijndael192 cipher(kKey);
    cipher.encrypt(raw(pieces));
    cipher.encrypt(raw(pieces) + 32);
    const QString stored = QString::fromLatin1(pieces.toBase64());
    EXPECT_EQ(qm::site::decipherPassword(stored, PasswordForm::FirstBlockOnly, kKey), QString::fromLatin1(plain));
    // An 8-bit password of an older file (Windows-1251 "пароль") reads as that text.
    QByteArray cyrillic = QByteArray("\xEF\xE0\xF0\xEE\xEB\xFC") + QByteArray(26, '\0');
    cipher.encrypt(raw(cyrillic));
    EXPECT_EQ(qm::site::decipherPassword(QString::fromLatin1(cyrillic.toBase64()), PasswordForm::FirstBlockOnly, kKey),
              QStringLiteral("пароль"));
}

TEST(PasswordCipher, DamagedStoredTextIsRefused)
{
    const QString good = qm::site::encipherPassword(QStringLiteral("secret"), kKey);
    // Refused inputs: text that is not Base64, a cut-off encoding, extra characters after it, one
    // too short for a piece, and an invalid last character.
    for (const QString &bad : {QStringLiteral("not base64 at all!"), good.left(40), good + QStringLiteral("AAAA"),
                               QStringLiteral("QUJD"), good.left(43) + QStringLiteral("*")}) {
        EXPECT_FALSE(qm::site::decipherPassword(bad, PasswordForm::Whole, kKey).has_value()) << qPrintable(bad);
    }
}

TEST(PasswordCipher, KeySettingParsing)
{
    const QString hex = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899AABBCCDDEEFF");
    // Spaces around the hex are accepted, and upper- and lower-case hex are both read.
    const auto key = qm::site::parseCipherKey(QStringLiteral(" ") + hex + QStringLiteral(" "));
    ASSERT_TRUE(key.has_value());
    // Byte i comes from characters 2i and 2i+1, e.g. byte 10 from "aa".
    EXPECT_EQ((*key)[0], 0x00);
    EXPECT_EQ((*key)[10], 0xaa);
    EXPECT_EQ((*key)[31], 0xff);
    // Refused: empty, 62 or 66 hex digits, a non-hex letter, a sign, and a space inside the
    // digits.
    for (const QString &bad : {QString(), hex.left(62), hex + QStringLiteral("00"), QString(hex).replace(5, 1, u'g'),
                               QString(hex).replace(0, 2, QStringLiteral("+1")), QString(hex).replace(8, 2, QStringLiteral(" 1"))})
        EXPECT_FALSE(qm::site::parseCipherKey(bad).has_value()) << qPrintable(bad);
}

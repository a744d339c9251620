// Code-page conversion of document and data bytes.
#include "documents/codepage.h"

#include <gtest/gtest.h>

using namespace qm::documents;

TEST(CodePage, CyrillicPagesDecodeAndEncodeBack)
{
    struct Case {
        int page;
        QByteArray bytes;
    } cases[] = {
        {1251, QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xA8")},
        {866, QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2, \xF1\xF0")},
        {20866, QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4, \xA3\xB3")},
        {10007, QByteArray("\x8F\xF0\xE8\xE2\xE5\xF2, \xDE\xDD")},
        {28595, QByteArray("\xBF\xE0\xD8\xD2\xD5\xE2, \xF1\xA1")},
    };
    for (const Case &c : cases) {
        const QString text = decode(c.bytes, c.page);
        EXPECT_EQ(text, QStringLiteral("Привет, ёЁ")) << c.page;
        bool lossless = false;
        EXPECT_EQ(encode(text, c.page, &lossless), c.bytes) << c.page;
        EXPECT_TRUE(lossless) << c.page;
    }
}

TEST(CodePage, EveryByteOf1251RoundTrips)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString text = decode(all, 1251);
    // 0x98 is the one byte Windows-1251 leaves undefined.
    QByteArray expected = all;
    bool lossless = true;
    const QByteArray back = encode(text, 1251, &lossless);
    for (int i = 0; i < 256; ++i)
        if (i != 0x98)
            EXPECT_EQ(back[i], expected[i]) << i;
}

TEST(CodePage, CharactersAPageCannotHoldAreReported)
{
    bool lossless = true;
    const QByteArray out = encode(QStringLiteral("a€b中"), 866, &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(out, QByteArray("a?b?"));
    lossless = false;
    encode(QStringLiteral("中文"), kUtf8CodePage, &lossless);
    EXPECT_TRUE(lossless);
}

TEST(CodePage, Utf8Validation)
{
    struct Case {
        QByteArray bytes;
        bool valid;
    } cases[] = {
        {QByteArray(""), true},
        {QByteArray("plain ascii text, long enough to take the fast path"), true},
        {QByteArray("Привет"), true},
        {QByteArray("\xF0\x9F\x98\x80"), true},
        {QByteArray("\xCF\xF0\xE8"), false},           // Windows-1251
        {QByteArray("\xC0\x80"), false},               // overlong NUL
        {QByteArray("\xED\xA0\x80"), false},           // surrogate
        {QByteArray("\xF4\x90\x80\x80"), false},       // past U+10FFFF
        {QByteArray("abc\xE2\x82"), false},            // cut short at the end
        {QByteArray("12345678\xD0"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes.toHex().toStdString();
}

TEST(CodePage, UnknownPagesAreNotSupported)
{
    EXPECT_TRUE(isSupportedCodePage(1251));
    EXPECT_TRUE(isSupportedCodePage(kUtf8CodePage));
    EXPECT_FALSE(isSupportedCodePage(12345));
}

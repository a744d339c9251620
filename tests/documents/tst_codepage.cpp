// Code-page conversion of document and data bytes.
#include "documents/codepage.h"

#include <gtest/gtest.h>
#include <utility>

using namespace qm::documents;

// Each page spells the same text with its own byte values, so every case must decode to one
// identical string, and encoding that string back must give that page's bytes exactly, with no
// loss reported.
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
        // lossless starts false, so the check below passes only if encode itself sets it to true.
        bool lossless = false;
        EXPECT_EQ(encode(text, c.page, &lossless), c.bytes) << c.page;
        EXPECT_TRUE(lossless) << c.page;
    }
}

namespace {

// Returns the 256 bytes 0x00 to 0xFF in order. If a round trip gives them back unchanged, the page
// maps no two bytes to the same character.
QByteArray everyByte()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    return all;
}

// Every single-byte page the program knows.
const int kSingleBytePages[] = {874,  1250, 1251, 1252, 1253, 1254,  1255,  1256,  1257,  1258,  437,
                                850,  866,  855,  20866, 21866, 10007, 10000, 28591, 28592, 28595, 28605};

} // namespace

TEST(CodePage, EveryByteOf1251RoundTrips)
{
    const QByteArray all = everyByte();
    const QString text = decode(all, 1251);
    // One UTF-16 unit per byte, undefined bytes included. The assert stops the test before
    // comparisons that a dropped or merged byte would make meaningless.
    ASSERT_EQ(text.size(), 256);
    bool lossless = false;
    EXPECT_EQ(encode(text, 1251, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(CodePage, UndefinedBytesBecomeControlsOrPrivateUseCharacters)
{
    // 0x98 is the one byte Windows-1251 leaves undefined; CP874 leaves 0xDB undefined, where no C1
    // control exists.
    EXPECT_EQ(decode(QByteArray("\x98"), 1251), QString(QChar(0x98)));
    // Here the result is U+F7DB, which is 0xF700 plus the byte, so the byte value can still be
    // read back from the character.
    EXPECT_EQ(decode(QByteArray("\xDB"), 874), QString(QChar(0xF7DB)));
    // The C1 control U+0098 is written in UTF-8 as the two bytes C2 98, after the plain 'a'.
    EXPECT_EQ(toUtf8(QByteArray("a\x98"), 1251), QByteArray("a\xC2\x98"));
    // Pages with combining marks keep their letters: the table must not lose a held-back character.
    EXPECT_EQ(decode(QByteArray("Ab\xE0"), 1258), QStringLiteral("Abà"));
    // A byte on its own, with nothing after it, must still come out as its one character.
    EXPECT_EQ(decode(QByteArray("\xE0"), 1255), QString(QChar(0x05D0)));
}

// Each page in kSingleBytePages is converted to QString and also straight to UTF-8, then each
// result back to bytes, and all routes must agree on the full 256-byte table.
TEST(CodePage, EveryByteOfEveryPageRoundTripsThroughTextAndUtf8)
{
    const QByteArray all = everyByte();
    for (int page : kSingleBytePages) {
        ASSERT_TRUE(isSupportedCodePage(page)) << page;
        const QString text = decode(all, page);
        const QByteArray utf8 = toUtf8(all, page);
        // The straight conversion must agree with the one through QString.
        EXPECT_EQ(utf8, text.toUtf8()) << page;
        EXPECT_TRUE(isValidUtf8(utf8)) << page;
        bool lossless = false;
        EXPECT_EQ(fromUtf8(utf8, page, &lossless), all) << page;
        EXPECT_TRUE(lossless) << page;
        EXPECT_EQ(encode(text, page, &lossless), all) << page;
        EXPECT_TRUE(lossless) << page;
    }
}

// For at 0 to 19, one 0xE9 lands at each position of a 20-byte run of 'x'. For at 20 to 27, the
// 0xE9 goes to at - 20 and two more high bytes are inserted there before it. At 23 this makes
// bytes 3, 4 and 5 A8, 98, E9 in a 22-byte string.
TEST(CodePage, Utf8ConversionAroundTheEightByteFastPath)
{
    // Runs of ASCII are copied eight bytes at a time, forwards and (converting in place) backwards;
    // high bytes at every position of such a block and at either end must still convert.
    for (int at = 0; at < 28; ++at) {
        QByteArray bytes(19, 'x');
        bytes.insert(at % 20, '\xE9'); // "й"
        if (at >= 20)
            bytes.insert(at - 20, "\xA8\x98"); // "Ё" and an undefined byte
        const QByteArray expected = decode(bytes, 1251).toUtf8();
        EXPECT_EQ(toUtf8(bytes, 1251), expected) << at;
        // A fresh copy that no other QByteArray shares, so the rvalue call converts its own buffer
        // in place.
        QByteArray unshared(bytes.constData(), bytes.size());
        EXPECT_EQ(toUtf8(std::move(unshared), 1251), expected) << at;
        EXPECT_EQ(fromUtf8(expected, 1251), bytes) << at;
    }
}

// written is what fromUtf8 returns, and firstBad is the byte offset in the UTF-8 input of the
// first character the page cannot hold, or -1. In "CJK" the three-byte character at offset 2
// becomes one '?', giving "ab?c" and 2. For kUtf8CodePage the bytes pass through untouched even
// when broken, yet the 0xFF at offset 1 is still reported.
TEST(CodePage, Utf8TheCodePageCannotHold)
{
    struct Case {
        const char *name;
        QByteArray utf8;
        int page;
        QByteArray written;
        qsizetype firstBad;
    } cases[] = {
        {.name = "held", .utf8 = "abc \xD0\x96", .page = 1251, .written = "abc \xC6", .firstBad = -1},
        {.name = "CJK", .utf8 = "ab\xE4\xB8\xAD" "c", .page = 1251, .written = "ab?c", .firstBad = 2},
        {.name = "emoji is one ?", .utf8 = "\xF0\x9F\x98\x80!", .page = 1251, .written = "?!", .firstBad = 0},
        {.name = "euro not in 866", .utf8 = "x\xE2\x82\xAC", .page = 866, .written = "x?", .firstBad = 1},
        {.name = "broken sequence", .utf8 = "ab\xD0", .page = 1251, .written = "ab?", .firstBad = 2},
        {.name = "stray continuation", .utf8 = "\x80z", .page = 1252, .written = "?z", .firstBad = 0},
        {.name = "UTF-8 valid", .utf8 = "\xE4\xB8\xAD", .page = kUtf8CodePage, .written = "\xE4\xB8\xAD", .firstBad = -1},
        {.name = "UTF-8 broken", .utf8 = "a\xFF", .page = kUtf8CodePage, .written = "a\xFF", .firstBad = 1},
    };
    for (const Case &c : cases) {
        // lossless starts opposite to the expected result, so the next check fails unless fromUtf8
        // writes it.
        bool lossless = c.firstBad >= 0;
        EXPECT_EQ(fromUtf8(c.utf8, c.page, &lossless), c.written) << c.name;
        EXPECT_EQ(lossless, c.firstBad < 0) << c.name;
        EXPECT_EQ(firstUnmappable(c.utf8, c.page), c.firstBad) << c.name;
    }
}

// Each character that 866 lacks becomes one '?'. The emoji is two UTF-16 units in a QString but
// still gives only one, so five characters in make five bytes out.
TEST(CodePage, CharactersAPageCannotHoldAreReported)
{
    bool lossless = true;
    const QByteArray out = encode(QStringLiteral("a€b中😀"), 866, &lossless);
    EXPECT_FALSE(lossless);
    EXPECT_EQ(out, QByteArray("a?b??"));
    lossless = false;
    encode(QStringLiteral("中文"), kUtf8CodePage, &lossless);
    EXPECT_TRUE(lossless);
}

// The last case puts a lead byte with nothing after it right behind eight ASCII bytes.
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

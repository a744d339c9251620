// The encoding list of the "Кодировка" menu, the Cyrillic code-page scoring and its questions, code-page
// conversion and re-reading a document's text in another code page.
#include "documents/encodings.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>
#include <random>

using namespace qm::documents;

namespace {

// The score rules written out plainly, one byte at a time, to check the counting against.
CyrillicScores referenceScores(const QByteArray &bytes)
{
    // Indexes in the order CyrillicScores uses, the same order as the column comment in the table
    // test.
    enum { Win, Oem, Koi, Mac, Iso };
    CyrillicScores s{};
    for (char ch : bytes) {
        const int b = static_cast<unsigned char>(ch);
        // Bytes up to 0x7F add nothing to any candidate; the empty branch keeps them out of the
        // ranges below.
        if (b <= 0x7F) {
        } else if (b <= 0x9F) {
            s[Oem] += 1, s[Mac] += 1;
        } else if (b <= 0xAF) {
            // Within 0xA0 to 0xAF these three bytes score nothing at all.
            if (b != 0xA7 && b != 0xA9 && b != 0xAE)
                s[Oem] += 3;
        } else if (b <= 0xBF) {
            s[Iso] += 1;
        } else if (b <= 0xCF) {
            s[Iso] += 1, s[Win] += 1, s[Koi] += 3;
        } else if (b <= 0xDD) {
            s[Koi] += 3, s[Win] += 1, s[Iso] += 3;
        } else if (b == 0xDE) {
            s[Koi] += 3, s[Iso] += 3, s[Win] += 1, s[Mac] += 3;
        } else if (b == 0xDF) {
            s[Koi] += 1, s[Win] += 1, s[Iso] += 3, s[Mac] += 3;
        } else if (b <= 0xEF) {
            s[Iso] += 3, s[Mac] += 3, s[Win] += 3, s[Koi] += 1, s[Oem] += 3;
        } else if (b <= 0xF1) {
            s[Oem] += 3, s[Koi] += 1, s[Win] += 3, s[Mac] += 3;
        } else if (b <= 0xFE) {
            s[Mac] += 3, s[Win] += 3, s[Koi] += 1;
        } else {
            s[Win] += 3, s[Koi] += 1;
        }
    }
    return s;
}

// A long Russian text, encoded in several pages by the tests below so that each page's bytes are
// scored on real prose.
const QString kRussian = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. "
                                        "Широкая электрификация южных губерний даст мощный толчок подъёму "
                                        "сельского хозяйства.");

} // namespace

// Checks the first and last byte of each range, and the three bytes that score nothing, against
// the row each should add.
TEST(CyrillicScoring, EachByteRangeAddsItsTableRow)
{
    struct Case {
        unsigned char byte;
        CyrillicScores scores; // WIN, OEM, KOI, MAC, ISO
    } cases[] = {
        {0x41, {0, 0, 0, 0, 0}}, {0x80, {0, 1, 0, 1, 0}}, {0x9F, {0, 1, 0, 1, 0}}, {0xA0, {0, 3, 0, 0, 0}},
        {0xA7, {0, 0, 0, 0, 0}}, {0xA9, {0, 0, 0, 0, 0}}, {0xAE, {0, 0, 0, 0, 0}}, {0xAF, {0, 3, 0, 0, 0}},
        {0xB0, {0, 0, 0, 0, 1}}, {0xC0, {1, 0, 3, 0, 1}}, {0xCF, {1, 0, 3, 0, 1}}, {0xD0, {1, 0, 3, 0, 3}},
        {0xDD, {1, 0, 3, 0, 3}}, {0xDE, {1, 0, 3, 3, 3}}, {0xDF, {1, 0, 1, 3, 3}}, {0xE0, {3, 3, 1, 3, 3}},
        {0xEF, {3, 3, 1, 3, 3}}, {0xF0, {3, 3, 1, 3, 0}}, {0xF1, {3, 3, 1, 3, 0}}, {0xF2, {3, 0, 1, 3, 0}},
        {0xFE, {3, 0, 1, 3, 0}}, {0xFF, {3, 0, 1, 0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scoreCyrillic(QByteArray(1, char(c.byte))), c.scores) << std::hex << int(c.byte);
}

TEST(CyrillicScoring, CountsEveryByteOfTextsOfAnyLengthAndMix)
{
    // Runs of ASCII and of high bytes of every length, so that the skipping and the grouped counting
    // meet every alignment.
    std::mt19937 random(7);
    // The fixed seed 7 makes every run build the same 300 texts, so a failure repeats; each text
    // has up to 11 runs of up to 18 bytes, all below 0x80 or all at or above it.
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int pieces = int(random() % 12);
        for (int p = 0; p < pieces; ++p) {
            const int length = int(random() % 19);
            const bool high = random() % 2;
            for (int k = 0; k < length; ++k)
                text += char(high ? 0x80 + random() % 128 : random() % 128);
        }
        // The hex dump of a failing text is printed so the case can be rebuilt.
        ASSERT_EQ(scoreCyrillic(text), referenceScores(text)) << text.toHex().constData();
    }
    // Scores of pieces add up.
    const QByteArray a = "\xC0\xE0 abc \xFF", b = "\xA0\x85";
    // Scoring carries no state between bytes: the scores of a and b added column by column must
    // equal the scores of a followed by b.
    CyrillicScores sum = scoreCyrillic(a);
    for (int k = 0; k < 5; ++k)
        sum[std::size_t(k)] += scoreCyrillic(b)[std::size_t(k)];
    EXPECT_EQ(scoreCyrillic(a + b), sum);
}

// cyrillicWinner returns the index of the highest score and the lowest index among equal ones:
// with OEM and MAC both at 5 it gives 1, and with all zero it gives 0.
TEST(CyrillicScoring, TiesGoToTheEarlierCandidate)
{
    EXPECT_EQ(cyrillicWinner({0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(cyrillicWinner({0, 5, 0, 5, 0}), 1);
    EXPECT_EQ(cyrillicWinner({1, 0, 0, 0, 2}), 4);
    EXPECT_EQ(cyrillicWinner({7, 0, 7, 0, 7}), 0);
}

// ASCII-only bytes give the target and valid UTF-8 gives kUtf8CodePage, both without asking.
// Otherwise the highest scorer wins; if it is not the target the callback is asked once about it,
// and a no makes the result 0. The bytes 0xA7, 0xA9 and 0xAE score nothing, so the winner is index
// 0, WIN-1251: against target 1251 nothing is asked, against a UTF-8 target it is.
TEST(CyrillicDetection, DecidesAndAsksAsTheTextAndTargetSay)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int target;
        const char *asked;  // the candidate named in the question; nullptr: nothing asked
        bool answer;
        int result;
    } cases[] = {
        {"ASCII gives the target, nothing asked", "plain <b>text</b>\r\n", 1251, nullptr, true, 1251},
        {"ASCII with UTF-8 as the target", "plain", kUtf8CodePage, nullptr, true, kUtf8CodePage},
        {"UTF-8 Russian is UTF-8, never converted", kRussian.toUtf8(), 1251, nullptr, true, kUtf8CodePage},
        {"lower-case KOI8-R letters (0xC0-0xDF) give KOI8-R", encode(QStringLiteral("привет мир"), 20866), 1251,
         "KOI8-R", true, 20866},
        {"no answers no", encode(QStringLiteral("привет мир"), 20866), 1251, "KOI8-R", false, 0},
        {"0xA7, 0xA9 and 0xAE score nothing: WIN-1251 equals the target", "\xA7\xA9\xAE", 1251, nullptr, true, 1251},
        {"the same bytes with UTF-8 as the target ask about WIN-1251", "\xA7\xA9\xAE", kUtf8CodePage, "WIN-1251", true,
         1251},
        {"Russian in Windows-1251", encode(kRussian, 1251), kUtf8CodePage, "WIN-1251", true, 1251},
        {"Russian in DOS 866", encode(kRussian, 866), kUtf8CodePage, "OEM (DOS)", true, 866},
        {"the winner being the target asks nothing", encode(kRussian, 866), 866, nullptr, false, 866},
    };
    for (const Case &c : cases) {
        QStringList asked;
        // Records each candidate named; the check below expects at most one question per call.
        const int r = DetectCyrillicCodePage(c.bytes, c.target, [&](const CyrillicCandidate &w) {
            asked << QString::fromLatin1(w.name);
            return c.answer;
        });
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_EQ(asked, c.asked ? QStringList{QString::fromLatin1(c.asked)} : QStringList()) << c.name;
    }
    // The scores alone would read Russian UTF-8 as ISO 8859-5: that is why UTF-8 is decided first.
    EXPECT_EQ(cyrillicWinner(scoreCyrillic(kRussian.toUtf8())), 4);
}

// The template's %1 takes the winner and %2 the target, and its two-character sequence backslash n
// becomes a real line break.
TEST(CyrillicDetection, TheQuestionNamesWinnerAndTarget)
{
    const QString q = detectionQuestion(QStringLiteral("Looks like %1.\\nConvert to %2?"), QStringLiteral("KOI8-R"),
                                        QStringLiteral("Windows-1251"));
    EXPECT_EQ(q, QStringLiteral("Looks like KOI8-R.\nConvert to Windows-1251?"));
}

// Every pair converts the same text, so the result must equal that text encoded straight into the
// target; equal from and to must give the bytes back.
TEST(CodePageConversion, GoesThroughUnicodeBetweenAnyTwoPages)
{
    const QString hello = QStringLiteral("Привет, ёЁ!");
    struct Case {
        int from;
        int to;
    } cases[] = {{1251, kUtf8CodePage}, {kUtf8CodePage, 1251}, {866, 1251}, {1251, 20866}, {20866, 28595},
                 {10007, 866},          {1251, 1251}};
    for (const Case &c : cases)
        EXPECT_EQ(ConvertCodePage(encode(hello, c.from), c.from, c.to), encode(hello, c.to)) << c.from << "->" << c.to;
    // What the target cannot hold becomes "?"; a broken UTF-8 sequence too.
    EXPECT_EQ(ConvertCodePage(encode(QStringLiteral("ж€"), 1251), 1251, 1252), QByteArray("?\x80"));
    // Even from UTF-8 to UTF-8 the bytes are decoded, so the invalid 0xFF becomes '?' instead of
    // being copied through.
    EXPECT_EQ(ConvertCodePage("a\xFF" "b", kUtf8CodePage, kUtf8CodePage), QByteArray("a?b"));
    EXPECT_EQ(ConvertCodePage("a\xFF" "b", kUtf8CodePage, 1251), QByteArray("a?b"));
}

// codePageName gives names such as CP1251 or ISO-8859-7, CP12345 even for a page it cannot
// convert, and an empty string for 0 and negative numbers; only single-byte pages count as
// supported, so 932 and 936 have names but are refused.
TEST(CodePageConversion, SingleBytePagesByNumberAndNoMultiBytePages)
{
    struct Case {
        int page;
        const char *name;
        bool supported;
    } cases[] = {
        {1251, "CP1251", true},     {28597, "ISO-8859-7", true}, {1125, "CP1125", true},
        {10017, "MACUKRAINIAN", true}, {932, "CP932", false},      {936, "CP936", false},
        {12345, "CP12345", false},  {0, "", false},               {-5, "", false},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(codePageName(c.page), c.name) << c.page;
        EXPECT_EQ(isSupportedCodePage(c.page), c.supported) << c.page;
    }
    // A page known only by iconv's name round-trips like the named ones.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    // All 256 byte values decode and encode back unchanged in page 1125.
    EXPECT_EQ(encode(decode(all, 1125), 1125), all);
}

// rereadText encodes the UTF-8 text back into the current page's bytes and decodes them in the
// source page. Привет saved in 1251 but shown as 1252 text goes back to its 1251 bytes and reads
// correctly, while characters the current page cannot hold, such as ✓ and ок, stay as they are. A
// source that is not a known single-byte page, or bytes that are not valid UTF-8 for a UTF-8
// source, give an error.
TEST(Reread, TheDocumentsBytesAreReadAgainInTheSourcePage)
{
    const QString privet = QStringLiteral("Привет");
    struct Case {
        const char *name;
        QString text;
        int current;
        int source;
        QString result;
        RereadError error;
    } cases[] = {
        {"a page read as the wrong page", decode(encode(privet, 1251), 1252), 1252, 1251, privet, RereadError::None},
        {"a character typed later stays", decode(encode(privet, 1251), 1252) + QStringLiteral(" ✓ ок"), 1252, 1251,
         privet + QStringLiteral(" ✓ ок"), RereadError::None},
        {"UTF-8 bytes read as an 8-bit page", privet, kUtf8CodePage, 1251, decode(privet.toUtf8(), 1251),
         RereadError::None},
        {"8-bit text read as UTF-8", decode(privet.toUtf8(), 1251), 1251, kUtf8CodePage, privet, RereadError::None},
        {"bytes that are not UTF-8", privet, 1251, kUtf8CodePage, QString(), RereadError::NotUtf8},
        {"the same page changes nothing", privet, 866, 866, privet, RereadError::None},
        {"an unknown source", privet, 1251, 12345, QString(), RereadError::UnknownCodePage},
        {"a multi-byte source", privet, 1251, 932, QString(), RereadError::UnknownCodePage},
        {"an unknown current page", privet, 4, 1251, QString(), RereadError::UnknownCodePage},
    };
    for (const Case &c : cases) {
        // A sentinel: on any error out must still hold it, which shows nothing is written unless
        // the reread succeeds.
        QByteArray out = "untouched";
        const RereadError e = rereadText(c.text.toUtf8(), c.current, c.source, &out);
        EXPECT_EQ(int(e), int(c.error)) << c.name;
        if (e == RereadError::None)
            EXPECT_EQ(QString::fromUtf8(out), c.result) << c.name;
        else
            EXPECT_EQ(out, QByteArray("untouched")) << c.name;
    }
}

// convertedFormat takes the target's code page and keeps the line end; a BOM is kept only when the
// target is UTF-8, and none is added when converting to it.
TEST(Reread, AConvertedDocumentIsSavedInTheTarget)
{
    const TextFormat bomUtf8{kUtf8CodePage, true, LineEnd::Lf};
    EXPECT_EQ(convertedFormat(bomUtf8, kUtf8CodePage), bomUtf8);
    EXPECT_EQ(convertedFormat(bomUtf8, 1251), (TextFormat{1251, false, LineEnd::Lf}));
    EXPECT_EQ(convertedFormat({1251, false, LineEnd::CrLf}, kUtf8CodePage), (TextFormat{kUtf8CodePage, false, LineEnd::CrLf}));
}

// The first entry of the list is the target; every other entry becomes one menu item captioned
// with its name, an arrow and the target's name. nameOf still gives a name for 20866, which the
// list does not contain.
TEST(EncodingList, MenuItemsNameSourceAndTarget)
{
    const EncodingListRead r = parseEncodingList(QStringLiteral("1251=Windows-1251\r\n866=DOS\r\n"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.list.target().codePage, 1251);
    EXPECT_EQ(r.list.target().name, QStringLiteral("Windows-1251"));
    const QList<EncodingMenuItem> items = encodingMenuItems(r.list);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].caption, QStringLiteral("DOS -> Windows-1251"));
    EXPECT_EQ(items[0].codePage, 866);
    EXPECT_EQ(r.list.nameOf(866), QStringLiteral("DOS"));
    EXPECT_EQ(r.list.nameOf(20866), QStringLiteral("KOI8-R"));
}

// Each non-blank line is a number, optionally followed by = and a name; blanks around the number
// are dropped, the name runs to the end of the line with any further = signs, and a name may be
// empty. A bad or negative number gives BadNumber with its line counted from 1 and its text as
// detail, and the list then has no entries.
TEST(EncodingList, LinesAndTheirFaults)
{
    struct Case {
        const char *name;
        QString text;
        EncodingListRead::Error error;
        int entries;
        int line;
        QString detail;
    } cases[] = {
        {"names keep their blanks and signs", QStringLiteral(" 65001 =UTF-8\n1251=Win = Cyrillic (ru)\n\n  \n866="),
         EncodingListRead::Error::None, 3, 0, QString()},
        {"a word for a number", QStringLiteral("65001=UTF-8\n\nabc=Foo\n866=DOS"), EncodingListRead::Error::BadNumber, 0,
         3, QStringLiteral("abc")},
        {"no number at all", QStringLiteral("65001=UTF-8\n=Nothing"), EncodingListRead::Error::BadNumber, 0, 2, QString()},
        {"a line without \"=\"", QStringLiteral("1251"), EncodingListRead::Error::None, 1, 0, QString()},
        {"a line without \"=\" that is no number", QStringLiteral("Windows"), EncodingListRead::Error::BadNumber, 0, 1,
         QStringLiteral("Windows")},
        {"a negative number", QStringLiteral("-1251=Back"), EncodingListRead::Error::BadNumber, 0, 1,
         QStringLiteral("-1251")},
        {"an empty file", QString(), EncodingListRead::Error::None, 0, 0, QString()},
    };
    for (const Case &c : cases) {
        const EncodingListRead r = parseEncodingList(c.text);
        EXPECT_EQ(int(r.error), int(c.error)) << c.name;
        EXPECT_EQ(r.list.entries.size(), c.entries) << c.name;
        EXPECT_EQ(r.line, c.line) << c.name;
        EXPECT_EQ(r.detail, c.detail) << c.name;
    }
    // Checks that the name keeps its inner = sign and that the first line's page is the target.
    const EncodingListRead names = parseEncodingList(QStringLiteral(" 65001 =UTF-8\n1251=Win = Cyrillic (ru)"));
    EXPECT_EQ(names.list.entries[1].name, QStringLiteral("Win = Cyrillic (ru)"));
    EXPECT_EQ(names.list.target().codePage, kUtf8CodePage);
    // An empty list still has a target: the documents' own UTF-8.
    EXPECT_EQ(EncodingList{}.target().codePage, kUtf8CodePage);
}

// A UTF-8 file and a 1251 file of the same text must give the same name with 1251 as the fallback,
// and a missing file gives Unreadable.
TEST(EncodingList, ReadsTheFileAsADataFile)
{
    qm::test::TestFolder dir(false);
    const QString utf8 = dir.write(QStringLiteral("u.txt"), QStringLiteral("1251=Кириллица\n866=DOS").toUtf8());
    const QString cp1251 = dir.write(QStringLiteral("w.txt"), encode(QStringLiteral("1251=Кириллица"), 1251));
    EXPECT_EQ(readEncodingList(utf8, 1251).list.target().name, QStringLiteral("Кириллица"));
    EXPECT_EQ(readEncodingList(cp1251, 1251).list.target().name, QStringLiteral("Кириллица"));
    EXPECT_EQ(int(readEncodingList(dir.file(QStringLiteral("none.txt")), 1251).error),
              int(EncodingListRead::Error::Unreadable));
}

// Loading the language table, looking texts up and composing messages.
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm::prefs;
using qm::test::TestFolder;

TEST(LanguageTable, AnyLineEndEndsALineAndEmptyLinesKeepTheNumbering)
{
    TestFolder dir(false);
    const QString p = dir.write(QStringLiteral("l.lng"), "zero\r\none\n\rthree\rfour\r\n\r\nsix");
    LanguageTable t;
    ASSERT_TRUE(t.load(p, 1251));
    EXPECT_EQ(t.count(), 7);
    EXPECT_EQ(t.text(0), QStringLiteral("zero"));
    EXPECT_EQ(t.text(2), QString());
    // An empty line is still present: has is true even though its text is empty, unlike an index
    // past the end.
    EXPECT_TRUE(t.has(2));
    EXPECT_EQ(t.text(3), QStringLiteral("three"));
    EXPECT_EQ(t.text(6), QStringLiteral("six"));
    // Out-of-range indices on either side give no value at all rather than an empty string.
    EXPECT_FALSE(t.find(7).has_value());
    EXPECT_FALSE(t.find(-1).has_value());
}

TEST(LanguageTable, AFileThatIsNotUtf8IsReadInTheLanguagesCodePage)
{
    TestFolder dir(false);
    const QString p = dir.write(QStringLiteral("l.lng"), "\xCE\xF2\xEA\xF0\xFB\xF2\xFC\r\n"); // "Открыть" in 1251
    LanguageTable t;
    ASSERT_TRUE(t.load(p, 1251));
    EXPECT_EQ(t.text(0), QStringLiteral("Открыть"));
    // A file led by the UTF-8 byte-order mark is read as UTF-8 whatever code page is passed, and
    // loading it replaces the earlier table.
    const QString utf = dir.write(QStringLiteral("u.lng"), "\xEF\xBB\xBFОткрыть\n");
    ASSERT_TRUE(t.load(utf, 1251));
    EXPECT_EQ(t.text(0), QStringLiteral("Открыть"));
}

TEST(LanguageTable, AFailedLoadKeepsTheTableItHad)
{
    TestFolder dir(false);
    LanguageTable t;
    t.setLines({QStringLiteral("a"), QStringLiteral("b")});
    QString error;
    EXPECT_FALSE(t.load(dir.file(QStringLiteral("missing.lng")), 1251, &error));
    // On failure the error carries the path of the file that could not be read.
    EXPECT_EQ(error, dir.file(QStringLiteral("missing.lng")));
    EXPECT_EQ(t.text(1), QStringLiteral("b"));
}

TEST(LanguageTable, MissingTextsComeFromTheShippedTableNeverBlank)
{
    TestFolder dir; // a program folder over the shipped data, whose installed tree is the shipped one
    const QString english = QStringLiteral("English");
    const QStringList shippedEnglish = shippedTexts(dir.folders(), english);
    // A lower bound only, to show that the whole shipped table was read.
    ASSERT_GT(shippedEnglish.size(), 900);
    // The user's copy of a language is damaged: the installed tree's copy of that language stands in.
    dir.write(QStringLiteral("bin/lang/English/English.lng"), "broken");
    EXPECT_EQ(shippedTexts(dir.folders(), english), shippedEnglish);
    // A language only the user has: the default language's shipped table stands in.
    const QStringList russian = shippedTexts(dir.folders(), QStringLiteral("Klingon"));
    ASSERT_GT(russian.size(), 900);
    EXPECT_EQ(russian[2], QStringLiteral("Открыть"));

    LanguageTable t;
    // The fallback serves only indices past the table's own lines; has still reports false for
    // such an index.
    t.setFallback(russian);
    t.setLines({QStringLiteral("Web"), QStringLiteral("")});
    EXPECT_EQ(t.text(1), QString()) << "an empty line of the file is a text too";
    EXPECT_EQ(t.text(2), QStringLiteral("Открыть"));
    EXPECT_FALSE(t.has(2));
    // Past both tables the text is a hash sign followed by the index, never blank.
    EXPECT_EQ(t.text(100000), QStringLiteral("#100000"));
}

TEST(LanguageTable, MessagesTakeLineBreaksAndTheValue)
{
    struct Case {
        const char *text;
        const char *value;
        const char *expected;
    } cases[] = {
        {.text = "File %1 not found", .value = "a.htm", .expected = "File a.htm not found"},
        {.text = "Line one\\nLine two", .value = "", .expected = "Line one\nLine two"},
        {.text = "%1 and %1", .value = "x", .expected = "x and x"},
        {.text = "Value %1.", .value = "100%1", .expected = "Value 100%1."},
        {.text = "50% done", .value = "v", .expected = "50% done"},
        {.text = "", .value = "v", .expected = ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatMessage(QString::fromUtf8(c.text), QString::fromUtf8(c.value)), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(LanguageTable, TheAcceleratorMarkIsRemoved)
{
    LanguageTable t;
    // The single & before a letter and both signs of a doubled && are dropped, so A&&B gives AB.
    t.setLines({QStringLiteral("&Поиск"), QStringLiteral("A&&B")});
    EXPECT_EQ(t.textWithoutAccel(0), QStringLiteral("Поиск"));
    EXPECT_EQ(t.textWithoutAccel(1), QStringLiteral("AB"));
}

TEST(LanguageTable, TheCodePageComesFromTheLanguageSettings)
{
    TestFolder dir(false);
    dir.write(QStringLiteral("en/LangSettings.ini"), "[LangSettings]\nEnableCyrDetection=0\nCodePage=1252\n");
    dir.write(QStringLiteral("bad/LangSettings.ini"), "[LangSettings]\nCodePage=abc\n");
    // The folder is passed with its trailing slash; a CodePage that is not a number, or no
    // settings file at all, gives 1251.
    EXPECT_EQ(languageCodePage(dir.file(QStringLiteral("en/"))), 1252);
    EXPECT_EQ(languageCodePage(dir.file(QStringLiteral("bad/"))), 1251);
    EXPECT_EQ(languageCodePage(dir.file(QStringLiteral("none/"))), 1251);
}

// The symbol table: codes and descriptions by cell, the reference a click inserts, placeholders, and
// the shipped table (every category filled, every code a character).
#include "app/datafile.h"
#include "snippets/placeholders.h"
#include "snippets/symboltable.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>
#include <set>

using namespace qm;
using namespace qm::snippets;

// This makes gtest show QStrings as quoted text in failure messages.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QStringList kLanguage = [] {
    QStringList l;
    for (int i = 0; i < 20; ++i)
        l << QStringLiteral("line %1").arg(i);
    return l;
}();

TEST(SymbolTable, CodeAndReferenceByCell)
{
    // A key is two digits, column then row. Its value is a decimal character code, and the key
    // with "descr" appended holds that cell's description.
    const SymbolTable t = SymbolTable::fromText(QStringLiteral(
        "[1]\n00=8364\n00descr=Euro\n21=163\n50=x\n61=9\n[2]\n00=945\n01=160\n02=1114112\n03=55296\n"));
    // code() returns 160 for any cell without a usable code, and symbolReference gives an empty
    // string for 160. A real code gives a decimal reference such as "&#163;".
    struct Case {
        int section, column, row, code;
        const char *reference;
    } cases[] = {
        {1, 0, 0, 8364, "&#8364;"},
        {1, 2, 1, 163, "&#163;"},   // key column digit then row digit
        {1, 1, 2, 160, ""},         // "12" is not "21"
        {1, 5, 0, 160, ""},         // not a number
        {2, 0, 0, 945, "&#945;"},
        {2, 0, 1, 160, ""},         // the empty-cell mark
        {2, 0, 2, 160, ""},         // past the last character
        {2, 0, 3, 160, ""},         // a surrogate is no character
        {3, 0, 0, 160, ""},         // no such section
    };
    for (const auto &c : cases) {
        // The trace reads as section:columnrow, for example "1:21".
        SCOPED_TRACE(testing::Message() << c.section << ':' << c.column << c.row);
        const int code = t.code(c.section, {c.column, c.row});
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(symbolReference(code), QString::fromLatin1(c.reference));
    }
}

TEST(SymbolTable, CellUnderThePointer)
{
    // Cells are 30 pixels square, 6 columns across x 0 to 179 and 7 rows down y 0 to 209. So (30,
    // 59) gives column 30/30 = 1 and row 59/30 = 1, and (179, 209) gives column 5 and row 6. An x
    // of 180, a y of 210 or a negative value falls outside.
    EXPECT_EQ(symbolCellAt(0, 0).column, 0);
    EXPECT_EQ(symbolCellAt(29, 29).row, 0);
    EXPECT_EQ(symbolCellAt(30, 59).column, 1);
    EXPECT_EQ(symbolCellAt(30, 59).row, 1);
    EXPECT_EQ(symbolCellAt(179, 209).column, 5);
    EXPECT_EQ(symbolCellAt(179, 209).row, 6);
    EXPECT_FALSE(symbolCellAt(180, 10).valid());
    EXPECT_FALSE(symbolCellAt(10, 210).valid());
    EXPECT_FALSE(symbolCellAt(-1, 10).valid());
}

TEST(SymbolTable, DescriptionsWithPlaceholders)
{
    const SymbolTable t = SymbolTable::fromText(QStringLiteral(
        "[1]\n00descr={%lang12%}\n10descr=Sign {%lang3%} and {%lang99%}\n20descr=\n"));
    // The lookup gives line n, or nothing when n is past the end.
    const TextLookup texts = [](int n) -> std::optional<QString> {
        return n < kLanguage.size() ? std::optional(kLanguage.at(n)) : std::nullopt;
    };
    EXPECT_EQ(t.description(1, {0, 0}, texts), QStringLiteral("line 12"));
    // {%lang99%} has no line, so it stays as written.
    EXPECT_EQ(t.description(1, {1, 0}, texts), QStringLiteral("Sign line 3 and {%lang99%}"));
    // An empty description and a missing one both come back as a single space.
    EXPECT_EQ(t.description(1, {2, 0}, texts), QStringLiteral(" "));
    EXPECT_EQ(t.description(1, {3, 0}, texts), QStringLiteral(" "));
}

TEST(Placeholders, ReplacedInOnePass)
{
    // The second line is itself a placeholder, to show that the replaced text is not scanned
    // again.
    const QStringList lines{QStringLiteral("zero"), QStringLiteral("{%lang0%}")};
    // In "{%lang{%lang0%}%}" only the inner, complete placeholder matches, and the "{%langzero%}"
    // it leaves is not read again. A placeholder without digits or without its closing "%}" stays
    // as written. So does one whose number is past the lines, however long the number is.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"{%lang0%}-{%lang1%}", "zero-{%lang0%}"}, // a text holding a placeholder is put in as it is
        {"{%lang%}{%langx%}{%lang0", "{%lang%}{%langx%}{%lang0"},
        {"{%lang{%lang0%}%}", "{%langzero%}"},
        {"{%lang2%}", "{%lang2%}"},
        {"{%lang99999999999%}", "{%lang99999999999%}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(replaceLanguagePlaceholders(QString::fromUtf8(c.in), lines), QString::fromUtf8(c.out)) << c.in;
}

TEST(ShippedSymbols, EveryCategoryHasCharactersAndEveryKeyIsACell)
{
    const auto text = app::readDataText(QStringLiteral(QM_TEST_DATA_DIR "/bin/symbols.ini"), 1251);
    ASSERT_TRUE(text.has_value());
    const SymbolTable t = SymbolTable::fromText(*text);
    const app::IniDocument ini = app::IniDocument::fromText(*text);
    for (const SymbolCategory &cat : kSymbolCategories) {
        SCOPED_TRACE(cat.section);
        std::set<int> codes;
        for (int c = 0; c < kSymbolColumns; ++c)
            for (int r = 0; r < kSymbolRows; ++r) {
                const int code = t.code(cat.section, {c, r});
                // Cells with the empty mark are skipped. Every other code must be unique in its
                // category and must have a description.
                if (code == kEmptySymbolCode)
                    continue;
                EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
                // The lookup gives empty text for every placeholder, so the check is only that a
                // description exists. A missing one reads as " ".
                EXPECT_NE(t.description(cat.section, {c, r}, [](int) { return QString(); }), QStringLiteral(" "))
                    << "cell " << c << r << " has no description";
            }
        // Each category must hold at least ten distinct characters.
        EXPECT_GE(codes.size(), 10u);
        // Every key names a cell of the picture, so nothing in the file goes unseen.
        for (const QString &key : ini.keys(QString::number(cat.section))) {
            // The "descr" suffix is cut off so that code keys and description keys are checked
            // alike. The remaining cell must be column 0 to 5 and row 0 to 6, the range
            // symbolCellAt gives.
            const QString cell = key.endsWith(QLatin1String("descr")) ? key.chopped(5) : key;
            ASSERT_EQ(cell.size(), 2) << key.toStdString();
            EXPECT_TRUE(cell.at(0) >= QLatin1Char('0') && cell.at(0) <= QLatin1Char('5')) << key.toStdString();
            EXPECT_TRUE(cell.at(1) >= QLatin1Char('0') && cell.at(1) <= QLatin1Char('6')) << key.toStdString();
        }
    }
}

} // namespace

// File types from extensions.ini: choosing a document's type by name and by number, description
// placeholders and the file dialogs' filter list.
#include "documents/filetypes.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::documents;
using qm::test::TestFolder;

namespace {

// Tests the file-type table read from an extensions.ini file and the functions that choose a
// document's type from it: by file-name extension, by type number and by menu item. It also covers
// the language-placeholder expansion used in type descriptions and the filter string built for
// file dialogs. The fixture sets a few lines of a language table and writes a three-type ini file
// into a test folder, then loads that file before each test. Each test passes both tables into the
// functions it checks. The last two tests check the fixed mapping from menu item names to type
// numbers, and that the shipped extensions.ini has one type per entry of kFileTypeSchemes.
struct FileTypesFixture : ::testing::Test {
    TestFolder dir{false};
    prefs::LanguageTable lang;
    FileTypes types;

    void SetUp() override
    {
        QStringList lines(500);
        lines[0] = QStringLiteral("Web-документ");
        lines[1] = QStringLiteral("{%lang 0%}"); // a text that reads like a placeholder
        lines[4] = QStringLiteral("Без подсветки");
        lines[446] = QStringLiteral("Все файлы|*.*");
        lang.setLines(lines);
        // Both type 2 and type 3 list php, and the cases below show type 2 is the one found: a.php
        // is typed web, and byExtension("PHP") gives 2.
        dir.write(QStringLiteral("bin/extensions.ini"),
                  "[files]\ncount=3\n"
                  "1descr=CSS\n1ext=css\n1hl=css\n"
                  "2descr={%lang 0%}\n2ext=htm*.html*.php\n2hl=web\n"
                  "3descr=PHP\n3ext=php*.phtml\n3hl=php\n");
        types = FileTypes::load(dir.file(QStringLiteral("bin/extensions.ini")));
    }
};

struct NameCase {
    const char *file;
    const char *extension;
    const char *type;
    const char *menuItem;
    const char *panel;
};

} // namespace

TEST_F(FileTypesFixture, TypesAreChosenByTheFileNamesExtension)
{
    // Extensions match without regard to case and are stored lowered, and only the part after the
    // last dot counts, as archive.tar.CSS shows. A name with no dot is its own extension, and a
    // trailing dot gives an empty one; both come out unknown. A .php page is typed web but gets
    // menu item php1, so the menu item is not always the type name plus 1.
    const NameCase cases[] = {
        {.file = "/site/INDEX.HTML", .extension = "html", .type = "web", .menuItem = "web1", .panel = "Web-документ (.html)"},
        {.file = "a.php", .extension = "php", .type = "web", .menuItem = "php1", .panel = "Web-документ (.php)"},
        {.file = "x.phtml", .extension = "phtml", .type = "php", .menuItem = "php1", .panel = "PHP (.phtml)"},
        {.file = "notes", .extension = "notes", .type = "unknown", .menuItem = "unknown1", .panel = "Без подсветки"},
        {.file = "file.", .extension = "", .type = "unknown", .menuItem = "unknown1", .panel = "Без подсветки"},
        {.file = "archive.tar.CSS", .extension = "css", .type = "css", .menuItem = "css1", .panel = "CSS (.css)"},
    };
    for (const NameCase &c : cases) {
        const TypeChoice t = chooseTypeByName(types, QString::fromUtf8(c.file), lang);
        EXPECT_EQ(t.extension, QString::fromUtf8(c.extension)) << c.file;
        EXPECT_EQ(t.type, QString::fromUtf8(c.type)) << c.file;
        EXPECT_EQ(t.menuItem, QString::fromUtf8(c.menuItem)) << c.file;
        EXPECT_EQ(t.panelText, QString::fromUtf8(c.panel)) << c.file;
        EXPECT_TRUE(t.storeExtension) << c.file;
        // The scheme equals the type for any known type and is empty for unknown.
        EXPECT_EQ(t.scheme, t.type == QLatin1String("unknown") ? QString() : t.type) << c.file;
    }
}

TEST_F(FileTypesFixture, TypesAreChosenByNumber)
{
    // Type 2's first listed extension, htm, becomes its extension and appears in its panel text.
    TypeChoice t = chooseTypeByNumber(types, 2, lang);
    EXPECT_EQ(t.extension, QStringLiteral("htm"));
    EXPECT_EQ(t.type, QStringLiteral("web"));
    EXPECT_EQ(t.panelText, QStringLiteral("Web-документ (.htm)"));
    for (int n : {0, -1, 4}) {
        // No colouring: current values "unknown", the tab's stored extension is kept.
        t = chooseTypeByNumber(types, n, lang);
        EXPECT_EQ(t.extension, QStringLiteral("unknown")) << n;
        EXPECT_EQ(t.type, QStringLiteral("unknown")) << n;
        EXPECT_TRUE(t.scheme.isEmpty()) << n;
        EXPECT_FALSE(t.storeExtension) << n;
        EXPECT_EQ(t.menuItem, QStringLiteral("unknown1")) << n;
    }
}

TEST_F(FileTypesFixture, TheFilterListStartsWithAllFiles)
{
    // After the all-files entry, each type adds its expanded description and its patterns joined
    // by semicolons, in type-number order, and everything is joined by bars.
    EXPECT_EQ(dialogFilter(types, lang),
              QStringLiteral("Все файлы|*.*|CSS|*.css|Web-документ|*.htm;*.html;*.php|PHP|*.php;*.phtml"));
    // qtFilters rewrites each pair into the "name (patterns)" form, turning *.* into * and
    // semicolons into spaces.
    EXPECT_EQ(qtFilters(dialogFilter(types, lang)),
              (QStringList{QStringLiteral("Все файлы (*)"), QStringLiteral("CSS (*.css)"),
                           QStringLiteral("Web-документ (*.htm *.html *.php)"), QStringLiteral("PHP (*.php *.phtml)")}));
    // A missing ini file loads as an empty table, which leaves only the all-files entry.
    EXPECT_EQ(dialogFilter(FileTypes::load(dir.file(QStringLiteral("missing.ini"))), lang), QStringLiteral("Все файлы|*.*"));
}

TEST_F(FileTypesFixture, ExtensionListsAndDefaults)
{
    // Splitting on *. yields an empty item between the doubled separators; that item is dropped
    // and case is lowered, so HTML becomes html.
    EXPECT_EQ(splitExtensions(QStringLiteral("htm*.HTML*.*.shtml")), (QStringList{QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml")}));
    EXPECT_EQ(types.byNumber(2)->defaultExtension, QStringLiteral("htm"));
    EXPECT_EQ(types.byExtension(QStringLiteral("PHP"))->number, 2);
    // An unknown number gives nullptr, so the result must be checked before use.
    EXPECT_EQ(types.byNumber(9), nullptr);
}

TEST_F(FileTypesFixture, LanguagePlaceholders)
{
    // Markers that lack the closing %} or hold no number are left as written, a number with no
    // table line gives #n, and spaces around the number are accepted. After an unreadable marker,
    // the rest of the text stays unexpanded.
    struct Case {
        const char *text;
        const char *expected;
    } cases[] = {
        {.text = "{%lang 0%} files", .expected = "Web-документ files"},
        {.text = "{%lang 0%} and {%lang 0%}", .expected = "Web-документ and Web-документ"},
        {.text = "{%lang 446%}", .expected = "Все файлы|*.*"},
        {.text = "broken {%lang 0", .expected = "broken {%lang 0"},
        {.text = "{%lang x%} stays", .expected = "{%lang x%} stays"},
        {.text = "{%lang 9999%}", .expected = "#9999"}, // a text no table has is never blank
        {.text = "{%lang 1%} is not expanded again, {%lang 0%} is", .expected = "{%lang 0%} is not expanded again, Web-документ is"},
        {.text = "{%lang 0%} before {%lang x%} {%lang 0%}", .expected = "Web-документ before {%lang x%} {%lang 0%}"},
        {.text = "{%lang  0 %}", .expected = "Web-документ"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaceLanguagePlaceholders(QString::fromUtf8(c.text), lang), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(FileTypesFixture, ManyPlaceholdersCostLinearTime)
{
    // A pass over the whole text per marker made a long list of different markers take minutes.
    const auto nanoseconds = [&](int markers) {
        // Every marker names a line past the table's 500, so each becomes #n and the expected text
        // can be built in the same loop.
        QString text, expected;
        for (int i = 0; i < markers; ++i) {
            text += QStringLiteral("a {%lang %1%} b").arg(10000 + i); // lines the language lacks: "#n"
            expected += QStringLiteral("a #%1 b").arg(10000 + i);
        }
        // Only the best of five runs is kept, which damps timing noise from other work on the
        // machine.
        double best = 1e300;
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            const QString out = replaceLanguagePlaceholders(text, lang);
            best = std::min(best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
            EXPECT_EQ(out, expected);
        }
        return best;
    };
    const double small = nanoseconds(1000);
    // About 8 when linear, 64 or more when every marker re-reads the text.
    EXPECT_LT(nanoseconds(8000) / std::max(small, 1.0), 30.0);
}

TEST_F(FileTypesFixture, ClickingTheCheckedTypeItemChangesNothing)
{
    // A .php page coloured as a web document shows PHP checked; clicking PHP again keeps it so.
    const TypeChoice php = chooseTypeByName(types, QStringLiteral("a.php"), lang);
    // nullopt means there is nothing to do: the clicked item equals the current menu item, php1
    // for a .php page and web1 for a .html one.
    EXPECT_EQ(chooseTypeByMenuItem(types, QStringLiteral("php1"), php.menuItem, lang), std::nullopt);
    const TypeChoice html = chooseTypeByName(types, QStringLiteral("a.html"), lang);
    EXPECT_EQ(chooseTypeByMenuItem(types, QStringLiteral("web1"), html.menuItem, lang), std::nullopt);
    EXPECT_EQ(chooseTypeByMenuItem(types, QStringLiteral("unknown1"), QStringLiteral("unknown1"), lang), std::nullopt);
    // Save1 carries no type number (-1 below), so it is ignored as well.
    EXPECT_EQ(chooseTypeByMenuItem(types, QStringLiteral("Save1"), html.menuItem, lang), std::nullopt);

    // Any other item chooses its type by number.
    const auto other = chooseTypeByMenuItem(types, QStringLiteral("asma1"), html.menuItem, lang);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->type, QStringLiteral("css")); // type 1 of this fixture's file
    EXPECT_EQ(other->extension, QStringLiteral("css"));
    // unknown1 against a different current item gives the no-colouring choice, which keeps the
    // tab's stored extension.
    const auto none = chooseTypeByMenuItem(types, QStringLiteral("unknown1"), php.menuItem, lang);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->type, QStringLiteral("unknown"));
    EXPECT_FALSE(none->storeExtension);
}

// A language text that holds a marker itself is inserted as it is, wherever the marker occurs; a
// replacement of every occurrence at once expanded the later ones' texts again (or without end).
TEST(LanguagePlaceholders, TextsHoldingMarkersAreNotExpanded)
{
    qm::prefs::LanguageTable markers;
    markers.setLines({QStringLiteral("<{%lang 1%}>"), QStringLiteral("x"), QStringLiteral("a{%lang 2%}")});
    struct Case {
        const char *text;
        const char *expected;
    } cases[] = {
        {.text = "{%lang 0%}{%lang 0%}", .expected = "<{%lang 1%}><{%lang 1%}>"},
        {.text = "{%lang 2%} {%lang 2%}", .expected = "a{%lang 2%} a{%lang 2%}"},
        {.text = "{%lang 0%} {%lang 1%}", .expected = "<{%lang 1%}> x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaceLanguagePlaceholders(QString::fromUtf8(c.text), markers), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(FileTypeMenu, ItemsCarryTheTypeNumbers)
{
    EXPECT_EQ(fileTypeMenuNumber(QStringLiteral("asma1")), 1);
    EXPECT_EQ(fileTypeMenuNumber(QStringLiteral("web1")), 6);
    EXPECT_EQ(fileTypeMenuNumber(QStringLiteral("xml1")), 18);
    // 0 is the number chooseTypeByNumber answers with no type, and -1 makes chooseTypeByMenuItem
    // return nullopt, as the Save1 case shows.
    EXPECT_EQ(fileTypeMenuNumber(QStringLiteral("unknown1")), 0);
    EXPECT_EQ(fileTypeMenuNumber(QStringLiteral("Save1")), -1);
}

TEST(FileTypeMenu, TheShippedFileMatchesTheMenu)
{
    // QM_TEST_DATA_DIR is the shipped data tree. Each type's number minus one indexes
    // kFileTypeSchemes, and the two counts must agree.
    const FileTypes shipped = FileTypes::load(QStringLiteral(QM_TEST_DATA_DIR "/bin/extensions.ini"));
    ASSERT_EQ(shipped.types().size(), int(std::size(kFileTypeSchemes)));
    for (const FileType &t : shipped.types())
        EXPECT_EQ(t.scheme, QLatin1String(kFileTypeSchemes[t.number - 1])) << t.number;
}

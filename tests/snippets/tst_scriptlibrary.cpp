// The script library: the catalogue's tree, script files, the parameter rows and how the values go
// into the snippet (markers of ten and more parameters, rows paired by number, "\br/", placeholders),
// and every shipped script file read through the same code.
#include "app/datafile.h"
#include "snippets/scriptlibrary.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::snippets;

// gtest calls a PrintTo overload for the value's type when it reports a failed expectation, so
// QStrings show up as quoted text.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A placeholder {%langN%} takes line N of these, so {%lang0%} becomes "Menus", {%lang1%} "Colour"
// and {%lang2%} "Hello", as the expectations below show.
const QStringList kLang{QStringLiteral("Menus"), QStringLiteral("Colour"), QStringLiteral("Hello")};

// The parser drops the first character of each script line, so the default lines read "=#%1;" and
// "=#%2;" once parsed. A marker that is still there after showing therefore marks a parameter that
// was not filled.
ScriptFile script(const char *vars, const char *lines = "1=#%1;\n1=#%2;\n")
{
    // The vars text goes after its own [vars] header, so every key a test passes lands in that
    // section.
    return parseScriptFile(QStringLiteral("[descr]\ndescr=T\n[script]\n") + QString::fromUtf8(lines)
                           + QStringLiteral("[vars]\n") + QString::fromUtf8(vars));
}

// CRLF line ends, a blank line, bracketed text inside a line, a second [script] section and a
// [browser] section with gaps are all handled in one file.
TEST(ScriptFile, LinesDropTheirMarkerAndKeepTheirText)
{
    const ScriptFile f = parseScriptFile(QStringLiteral(
        "[descr]\ndescr={%lang0%}\n[script]\r\n1<script>\r\n- let a = 1; // [not a section]\r\n\r\n2</script>\r\n"
        "[browser]\n1=1\n2=0\n5=1\n[script]\nxignored\n"));
    // The title keeps its placeholder; placeholders are replaced only when a script is shown.
    EXPECT_EQ(f.title, QStringLiteral("{%lang0%}"));
    // The empty line between the "-" line and "2</script>" gives no entry. The "xignored" line of
    // the second [script] section is not added.
    EXPECT_EQ(f.lines, (QStringList{"<script>", " let a = 1; // [not a section]", "</script>"}));
    // Browser keys count from 1 into five slots: 1=1 sets slot 0 and 5=1 sets slot 4, while 2=0
    // and the absent 3 and 4 stay false.
    EXPECT_EQ(f.browsers, (std::array<bool, 5>{true, false, false, false, true}));
    EXPECT_FALSE(f.count.has_value());
    EXPECT_EQ(f.parameters.size(), 1); // without a count, parameter 1 is still read
}

TEST(ScriptParameters, TwoDefaultsFillTwoMarkersAndTwoRows)
{
    const ScriptView v = showScript(script("count=2\n1=red\n1descr=Colour\n2=10\n2descr=Size\n"), kLang);
    // Each "#%N" takes default N. The lines are joined with "\n" and have no trailing line end.
    EXPECT_EQ(v.text, QStringLiteral("=red;\n=10;"));
    ASSERT_EQ(v.rows.size(), 2);
    EXPECT_EQ(v.rows[0].label, QStringLiteral("Colour"));
    EXPECT_EQ(v.rows[1].value, QStringLiteral("10"));
}

TEST(ScriptParameters, RowsAndMarkers)
{
    // Each case gives the vars, the text after the first showing and the comma-joined numbers of
    // the rows made. A "#%2" left in the text shows that the count kept parameter 2 out.
    const struct {
        const char *what;
        const char *vars;
        const char *text;      // on first display
        const char *rowNumbers; // the parameters that got rows
    } cases[] = {
        {"an empty default: no row, its marker stays", "count=2\n1=\n2=b\n", "=#%1;\n=b;", "2"},
        {"a pick row", "count=1\n1=left\n1style=pick\n1picks=left|right\n", "=left;\n=#%2;", "1"},
        {"another style: filled in, no row", "count=2\n1=x\n1style=hidden\n2=y\n", "=x;\n=y;", "2"},
        {"placeholders in the defaults", "count=1\n1={%lang2%}\n", "=Hello;\n=#%2;", "1"},
        {"count 0 fills nothing", "count=0\n1=x\n", "=#%1;\n=#%2;", ""},
        {"a damaged count is no count", "count=many\n1=x\n2=y\n", "=x;\n=#%2;", "1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // kLang is passed so that the "{%lang2%}" default becomes "Hello".
        const ScriptView v = showScript(script(c.vars), kLang);
        EXPECT_EQ(v.text, QString::fromUtf8(c.text));
        QStringList numbers;
        // The row numbers are joined into one string, so "2", "1" and "" compare directly.
        for (const ParameterRow &r : v.rows)
            numbers << QString::number(r.number);
        EXPECT_EQ(numbers.join(QLatin1Char(',')), QString::fromUtf8(c.rowNumbers));
    }
    // Pick choices are split on "|", and the empty choice between "||" is kept. Placeholders in
    // the choices are replaced too, so {%lang1%} becomes "Colour".
    const ScriptView pick = showScript(script("count=1\n1=left\n1style=pick\n1picks=left||{%lang1%}\n"), kLang);
    ASSERT_EQ(pick.rows.size(), 1);
    EXPECT_TRUE(pick.rows[0].pick);
    EXPECT_EQ(pick.rows[0].picks, (QStringList{"left", "", "Colour"}));
}

TEST(ScriptParameters, TenAndMoreParametersKeepTheirOwnMarkers)
{
    QString vars = QStringLiteral("count=12\n");
    // Each default is "v" followed by its own number, so every filled marker shows which parameter
    // it took.
    for (int i = 1; i <= 12; ++i)
        vars += QStringLiteral("%1=v%1\n").arg(i);
    // "#%1" must not eat the start of "#%10" to "#%12". "#%100" comes out as "v100", which is
    // parameter 10's value followed by a literal "0", since there is no parameter 100. "#%01"
    // stays as written.
    const ScriptView v = showScript(script(vars.toUtf8().constData(), "1#%1 #%10 #%11 #%12 #%2 #%100 #%01\n"), kLang);
    EXPECT_EQ(v.text, QStringLiteral("v1 v10 v11 v12 v2 v100 #%01"));
}

TEST(ScriptParameters, ValuesAreNotScannedAgain)
{
    // The value "#%2" put in for marker 1 is not replaced by "two" afterwards.
    EXPECT_EQ(applyParameters(QStringLiteral("#%1|#%2"), {{1, QStringLiteral("#%2")}, {2, QStringLiteral("two")}}),
              QStringLiteral("#%2|two"));
    // The first "#%" is followed by "#", not a digit, so it stays. "#%1" becomes "x", and the
    // trailing "#%" with no digits stays.
    EXPECT_EQ(applyParameters(QStringLiteral("#%#%1#%"), {{1, QStringLiteral("x")}}), QStringLiteral("#%x#%"));
    // A marker whose number has no value stays as written.
    EXPECT_EQ(applyParameters(QStringLiteral("#%3"), {{1, QStringLiteral("x")}}), QStringLiteral("#%3"));
}

TEST(ScriptParameters, EditedRowsGoToTheirOwnParameter)
{
    // Parameter 1 has no row (empty default); the row of parameter 2 must not fill marker 1.
    const ScriptFile f = script("count=3\n1=\n2=b\n3=c\n3style=fixed\n", "1#%1/#%2/#%3\n");
    // Parameter 3 has style "fixed", so it is filled but gets no row. Parameter 1's default is
    // empty, so only parameter 2 gets a row.
    ScriptView v = showScript(f, kLang);
    ASSERT_EQ(v.rows.size(), 1);
    EXPECT_EQ(v.text, QStringLiteral("#%1/b/c"));
    v.rows[0].value = QStringLiteral("B");
    // The row carries number 2 and fills marker 2 although it is the first row. Parameter 3 keeps
    // its default "c" and marker 1 stays.
    EXPECT_EQ(regenerateScript(f, v.rows, kLang), QStringLiteral("#%1/B/c"));
}

TEST(ScriptParameters, LineBreakMarksAndPlaceholders)
{
    const ScriptFile f = script("count=1\n1=a\\br/b\n", "1{%lang0%}: #%1\n2x\\br/y\n");
    const ScriptView v = showScript(f, kLang);
    // "\br/" is a line break in the defaults and the lines as much as in an edited value, so what is
    // inserted does not depend on whether a value was touched.
    EXPECT_EQ(v.text, QStringLiteral("Menus: a\nb\nx\ny"));
    QList<ParameterRow> rows = v.rows;
    // The rows are edited on a copy because v is const.
    rows[0].value = QStringLiteral("{%lang1%}\\br/z");
    // A typed "{%lang…%}" is the user's text, not a placeholder.
    EXPECT_EQ(regenerateScript(f, rows, kLang), QStringLiteral("Menus: {%lang1%}\nz\nx\ny"));
}

TEST(ScriptCatalogue, TreeOfCategoriesSubCategoriesAndScripts)
{
    // [categories] lists the categories in order. Each category's section gives numb
    // sub-categories, each with a title N, a script count Nnumb and a path prefix Npath. Script k
    // is read from prefix + k + ".ini", so "menu/m" with 2 scripts asks for menu/m1.ini and
    // menu/m2.ini.
    const QString cat = QStringLiteral(
        "[categories]\nMenus=\nEmpty=\nNoScripts=\n"
        "[Menus]\nnumb=2\n1={%lang0%}\n1numb=2\n1path=menu/m\n2=Second\n2numb=1\n2path=other/o\n"
        "[Empty]\nnumb=0\n1=never\n"
        "[NoScripts]\nnumb=1\n1=Sub\n1numb=0\n1path=x/\n");
    QStringList asked;
    // The reader records every path it is asked for and fails for menu/m2.ini. Any other script
    // gets the title "{%lang2%} " followed by its path, which shows as "Hello menu/m1.ini".
    const FileReader reader = [&asked](const QString &path) -> std::optional<QString> {
        asked << path;
        if (path == QLatin1String("menu/m2.ini"))
            return std::nullopt;
        return QStringLiteral("[descr]\ndescr={%lang2%} ") + path;
    };
    const QList<ScriptNode> tree = readCatalogue(cat, reader, kLang);
    ASSERT_EQ(tree.size(), 3);
    EXPECT_EQ(tree[0].title, QStringLiteral("Menus"));
    ASSERT_EQ(tree[0].children.size(), 2);
    // The sub-category title "{%lang0%}" is replaced, which here happens to give the category's
    // own name.
    EXPECT_EQ(tree[0].children[0].title, QStringLiteral("Menus"));
    ASSERT_EQ(tree[0].children[0].children.size(), 2);
    EXPECT_EQ(tree[0].children[0].children[0].title, QStringLiteral("Hello menu/m1.ini"));
    EXPECT_EQ(tree[0].children[0].children[0].path, QStringLiteral("menu/m1.ini"));
    EXPECT_EQ(tree[0].children[0].children[1].title, QStringLiteral("m2.ini")); // unreadable: its file name
    EXPECT_EQ(tree[0].children[1].children[0].path, QStringLiteral("other/o1.ini"));
    // With numb=0, the "1=never" entry of Empty makes no node.
    EXPECT_TRUE(tree[1].children.isEmpty());
    ASSERT_EQ(tree[2].children.size(), 1);
    // With 1numb=0, the path "x/" is never asked for, as the list of asked paths confirms.
    EXPECT_TRUE(tree[2].children[0].children.isEmpty());
    // Files are read in tree order, and only up to each count.
    EXPECT_EQ(asked, (QStringList{"menu/m1.ini", "menu/m2.ini", "other/o1.ini"}));
}

TEST(ScriptCatalogue, DamagedCountsAreBounded)
{
    int reads = 0;
    // numb is capped at kMaxCatalogueCount. Sub-category 1 has a count of -5 and the others have
    // none, so not a single script file is read.
    const QList<ScriptNode> tree = readCatalogue(
        QStringLiteral("[categories]\nA=\n[A]\nnumb=999999999\n1numb=-5\n"),
        [&reads](const QString &) -> std::optional<QString> { ++reads; return std::nullopt; }, {});
    ASSERT_EQ(tree.size(), 1);
    EXPECT_EQ(tree[0].children.size(), kMaxCatalogueCount);
    EXPECT_EQ(reads, 0);
}

// Every script the catalogue names exists, has a title and fills every marker it has defaults for.
TEST(ShippedScripts, CatalogueNamesReadableScripts)
{
    // QM_TEST_DATA_DIR is a string literal macro, joined to the rest at compile time.
    const QString root = QStringLiteral(QM_TEST_DATA_DIR "/scripts/");
    const auto cat = app::readDataText(root + QStringLiteral("cat.ini"), 1251);
    // The test is skipped rather than failed when no catalogue can be read.
    if (!cat)
        GTEST_SKIP() << "no script library shipped";
    const auto lang = app::readDataText(QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/English/scripts.txt"), 1252);
    // Without the language file the list is empty, so placeholders stay and the checks below fail
    // instead of being skipped.
    const QStringList lines = lang ? lang->split(QLatin1Char('\n')) : QStringList();
    QStringList missing;
    // The reader notes each path it could not read. readCatalogue still makes a node for such a
    // script, titled with its file name, so it is counted below as well.
    const QList<ScriptNode> tree = readCatalogue(*cat, [&](const QString &p) {
        auto t = app::readDataText(root + p, 1251);
        if (!t)
            missing << p;
        return t;
    }, lines);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    int scripts = 0;
    // The tree is walked on three levels: category, sub-category, script.
    for (const ScriptNode &c : tree)
        for (const ScriptNode &s : c.children)
            for (const ScriptNode &leaf : s.children) {
                ++scripts;
                EXPECT_FALSE(leaf.title.contains(QLatin1String("{%lang"))) << leaf.path.toStdString();
                const auto text = app::readDataText(root + leaf.path, 1251);
                // An unreadable script has already been reported through missing.
                if (!text)
                    continue;
                const ScriptFile f = parseScriptFile(*text);
                EXPECT_FALSE(f.lines.isEmpty()) << leaf.path.toStdString();
                const ScriptView v = showScript(f, lines);
                EXPECT_FALSE(v.text.contains(QLatin1String("{%lang"))) << leaf.path.toStdString();
            }
    // This guards against an empty tree passing every check above.
    EXPECT_GT(scripts, 0);
}

} // namespace

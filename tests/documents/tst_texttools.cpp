// The line and text tools over text: line ranges and their replacement, the line commands, sorting,
// case changes, keyboard-layout repair, comment syntax (the web rule through the colouring core),
// insertions and the document statistics.
#include "documents/colouring/colouredtext.h"
#include "documents/texttools.h"
#include "prefs/languagetable.h"

#include <gtest/gtest.h>
#include <set>

using namespace qm::documents;

namespace {

// The document after an edit.
QByteArray applied(const QByteArray &doc, const TextEdit &e)
{
    // A TextEdit replaces the bytes from `from` up to, but not including, `to` with its text.
    // Applying it to a copy lets each test compare whole documents.
    QByteArray out = doc;
    out.replace(e.from, e.to - e.from, e.text);
    return out;
}

QStringList lines(std::initializer_list<const char *> l)
{
    QStringList out;
    for (const char *s : l)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

TEST(LineCommands, TheRangeIsWholeLinesAndTheResultKeepsLineStructure)
{
    const LineTransform remove = removeEmptyLines;
    const LineTransform number = numberLines;
    const LineTransform trim = trimLines;
    struct Case {
        const char *name;
        QByteArray doc;
        qsizetype selFrom; // the selection; equal: none
        qsizetype selTo;
        LineEnd lineEnd;
        LineTransform transform;
        QByteArray result;
    } cases[] = {
        {"empty lines go, a line of blanks stays", "a\n\n  \nb", 0, 0, LineEnd::Lf, remove, "a\n  \nb"},
        {"the final line end stays", "a\n\nb\n", 0, 0, LineEnd::Lf, remove, "a\nb\n"},
        {"CR LF documents keep CR LF", "a\r\n\r\nb\r\n", 0, 0, LineEnd::CrLf, remove, "a\r\nb\r\n"},
        {"numbering restarts at 1 for lines 5 to 7", "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n", 12, 19, LineEnd::Lf, number,
         "l1\nl2\nl3\nl4\n1 l5\n2 l6\n3 l7\nl8\n"},
        {"a selection ending at a line start does not take that line", "a\nb\nc\n", 0, 4, LineEnd::Lf, number,
         "1 a\n2 b\nc\n"},
        {"a selection inside one line takes that whole line", "one\ntwo three\nfour", 8, 10, LineEnd::Lf, number,
         "one\n1 two three\nfour"},
        {"a backward selection", "one\ntwo\nthree", 9, 1, LineEnd::Lf, number, "1 one\n2 two\n3 three"},
        {"numbering a CR LF text without a final line end", "x\r\ny", 0, 0, LineEnd::CrLf, number, "1 x\r\n2 y"},
        {"trimming takes blanks and control characters", " \ta\x01 \n\x02 b \n", 0, 0, LineEnd::Lf, trim, "a\nb\n"},
        {"removing lines that were all empty, in the middle", "a\n\n\nb", 2, 4, LineEnd::Lf, remove, "a\nb"},
        {"… at the end", "a\n\n", 2, 3, LineEnd::Lf, remove, "a\n"},
        {"… the whole text", "\n\n\n", 0, 0, LineEnd::Lf, remove, ""},
        {"an empty document is one empty line", "", 0, 0, LineEnd::CrLf, number, "1 "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applied(c.doc, lineCommand(c.doc, c.selFrom, c.selTo, c.lineEnd, c.transform)), c.result) << c.name;
}

TEST(LineCommands, TheToolsOverLines)
{
    // The second tool trims blanks and control characters such as \x1f at both ends, and keeps
    // letters outside ASCII. splitLines breaks at CR LF, a lone CR and LF; a final break gives a
    // final empty line, and empty input one empty line.
    EXPECT_EQ(removeEmptyLines(lines({"a", "", "  ", "b"})), lines({"a", "  ", "b"}));
    EXPECT_EQ(trimLines(lines({"  x  ", "\t", " y\x1f", "ж "})), lines({"x", "", "y", "ж"}));
    EXPECT_EQ(numberLines(lines({"a", "", "c"})), lines({"1 a", "2 ", "3 c"}));
    EXPECT_EQ(splitLines(u"a\r\nb\rc\n\nd\n"), lines({"a", "b", "c", "", "d", ""}));
    EXPECT_EQ(splitLines(u""), lines({""}));
}

// Ascending sorts by the locale's collation with case ignored, and keeps the input order of lines
// equal but for case.
TEST(Sorting, AscendingDescendingAndRandom)
{
    const QLocale c = QLocale::c();
    EXPECT_EQ(sortAscending(lines({"b", "A", "c"}), c), lines({"A", "b", "c"}));
    EXPECT_EQ(sortAscending(lines({"b", "A", "c"}), QLocale(QLocale::Russian)), lines({"A", "b", "c"}));
    EXPECT_EQ(sortAscending(lines({"яблоко", "Арбуз", "банан", "Ёж"}), QLocale(QLocale::Russian)),
              lines({"Арбуз", "банан", "Ёж", "яблоко"}));
    // Equal lines but for case keep their order.
    EXPECT_EQ(sortAscending(lines({"b", "B", "a", "b"}), c), lines({"a", "b", "B", "b"}));
    // Descending folds only a-z onto A-Z and compares character codes: "_" (0x5F) comes after the
    // letters, which it would not if they were folded to lower case; Cyrillic is not folded.
    EXPECT_EQ(sortDescending(lines({"b", "A", "_x", "c"})), lines({"_x", "c", "b", "A"}));
    // By character code б (0x431) comes before а (0x430), which comes before Б (0x411), once
    // sorted descending; Cyrillic keeps its case.
    EXPECT_EQ(sortDescending(lines({"б", "Б", "а"})), lines({"б", "а", "Б"}));
    // A longer string sharing a prefix sorts first when descending, so "AB" and "ab" come before
    // "a".
    EXPECT_EQ(sortDescending(lines({"ab", "a", "AB"})), lines({"AB", "ab", "a"}));
    // A random order can be every order.
    std::mt19937 random(1);
    // Three lines have 3! = 6 orders. 200 draws from the seeded generator are expected to hit them
    // all.
    std::set<QStringList> seen;
    for (int i = 0; i < 200; ++i) {
        const QStringList s = shuffleLines(lines({"1", "2", "3"}), random);
        ASSERT_EQ(QStringList(s).size(), 3);
        seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(Sorting, TheSelectionIsSortedAsSelectedAndNoLineIsAdded)
{
    // The third field is the random generator. It is only needed for SortOrder::Random, so null is
    // passed here.
    const SortSettings asc{SortOrder::Ascending, QLocale::c(), nullptr};
    struct Case {
        const char *name;
        QByteArray doc;
        qsizetype from;
        qsizetype to;
        QByteArray result;
    } cases[] = {
        {"the whole text, its final line end kept at the end", "b\nA\nc\n", 0, 0, "A\nb\nc\n"},
        {"a selection ending with a line end", "z\nb\na\ny", 2, 6, "z\na\nb\ny"},
        {"parts of lines are sorted as selected", "1 zed\n2 alpha", 2, 13, "1 2 alpha\nzed"},
        {"CR LF lines", "b\r\na\r\n", 0, 0, "a\r\nb\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(applied(c.doc, sortEdit(c.doc, c.from, c.to, c.doc.contains('\r') ? LineEnd::CrLf : LineEnd::Lf, asc)),
                  c.result)
            << c.name;
    std::mt19937 random(3);
    const QByteArray doc = "1\n2\n3\n4\n5\n";
    // A random order cannot be predicted, so the result is checked as a set of lines that keeps
    // its final line end.
    const QByteArray shuffled = applied(doc, sortEdit(doc, 0, 0, LineEnd::Lf, {SortOrder::Random, QLocale::c(), &random}));
    EXPECT_TRUE(shuffled.endsWith('\n'));
    QList<QByteArray> parts = shuffled.chopped(1).split('\n');
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, QList<QByteArray>({"1", "2", "3", "4", "5"}));
}

TEST(SelectionTools, CaseAndLayout)
{
    const QLocale ru(QLocale::Russian);
    EXPECT_EQ(upperCase(QStringLiteral("привет, Мир ё"), ru), QStringLiteral("ПРИВЕТ, МИР Ё"));
    EXPECT_EQ(lowerCase(QStringLiteral("ПРИВЕТ, Mир Ё"), ru), QStringLiteral("привет, mир ё"));
    // Each character's case is swapped, including Deseret letters that take two UTF-16 units. ß is
    // left unchanged.
    EXPECT_EQ(invertCase(u"AbВг"), QStringLiteral("aBвГ"));
    EXPECT_EQ(invertCase(u"1 ß 𐐀𐐨"), QStringLiteral("1 ß 𐐨𐐀"));
    struct Case {
        const char *text;
        LayoutRepair direction;
        const char *result;
    } cases[] = {
        {"ghbdtn", LayoutRepair::LatinToCyrillic, "привет"},
        {"руддщ", LayoutRepair::CyrillicToLatin, "hello"},
        {"Ghbdtn? vbh!", LayoutRepair::LatinToCyrillic, "Привет, мир!"},
        {"Ghbdtn, vbh", LayoutRepair::LatinToCyrillic, "Приветб мир"},
        {"Рщц фку нщгЮ", LayoutRepair::CyrillicToLatin, "How are you>"},
        // "." stands at two places of the Cyrillic string; the first one decides.
        {"ю.", LayoutRepair::CyrillicToLatin, "./"},
        {"12 ~`", LayoutRepair::LatinToCyrillic, "12 Ёё"},
    };
    // Each character is mapped by its keyboard position, punctuation included, so "?" becomes ","
    // and "," becomes "б".
    for (const Case &c : cases)
        EXPECT_EQ(repairLayout(QString::fromUtf8(c.text), c.direction), QString::fromUtf8(c.result)) << c.text;
}

TEST(CommentOut, SyntaxByType)
{
    struct Case {
        const char *type;
        const char *before;
        const char *after;
    } cases[] = {
        {"pas", "{", "}"},      {"ini", "; ", ""},     {"asma", "; ", ""},   {"xml", "<!--", "//-->"},
        {"css", "/*", "*/"},    {"unix", "/*", "*/"},  {"bat", "REM ", ""}, {"vbs", "REM ", ""},
        {"python", "# ", ""},   {"perl", "# ", ""},    {"tcl", "# ", ""},    {"idl", "/*", "*/"},
    };
    for (const Case &c : cases) {
        // The result holds the text put before and after the commented part. Unknown and empty
        // types give an empty result.
        const auto s = commentSyntax(QString::fromLatin1(c.type));
        ASSERT_TRUE(s) << c.type;
        EXPECT_EQ(s->before, QString::fromLatin1(c.before)) << c.type;
        EXPECT_EQ(s->after, QString::fromLatin1(c.after)) << c.type;
    }
    EXPECT_FALSE(commentSyntax(u"unknown"));
    EXPECT_FALSE(commentSyntax(u""));
}

TEST(CommentOut, TheWebRuleAsksTheColouringWhereTheCommentLies)
{
    using namespace qm::documents::colouring;
    // The text after "<!-- " + S + " -->" replaced the selection S.
    struct Case {
        const char *name;
        QByteArray before; // text before the selection
        QByteArray after;  // text after it
        QByteArray result;
    } cases[] = {
        {"plain HTML keeps the HTML comment", "<p>", "</p>", "<p><!-- x --></p>"},
        {"inside a script block", "<script>\nvar a;\n", "\n</script>", "<script>\nvar a;\n/* x */\n</script>"},
        {"inside a style block", "<style>", "p{}</style>", "<style>/* x */p{}</style>"},
        {"inside PHP", "<?php ", " ?>", "<?php /* x */ ?>"},
    };
    for (const Case &c : cases) {
        QByteArray doc = c.before + "<!-- x -->" + c.after;
        const qsizetype s0 = c.before.size();
        const qsizetype s1 = s0 + QByteArray("<!-- x -->").size();
        ColouredText lexed(SchemeId::Web, doc);
        for (const TextEdit &e : webCommentEdits(lexed, s0, s1))
            doc = applied(doc, e);
        EXPECT_EQ(doc, c.result) << c.name;
    }
}

TEST(Insertions, DuplicateLineNumberAndFileLines)
{
    struct Dup {
        const char *name;
        QByteArray doc;
        qsizetype caret;
        LineEnd lineEnd;
        QByteArray result;
    } dups[] = {
        {"a middle line", "a\nbc\nd", 3, LineEnd::Lf, "a\nbc\nbc\nd"},
        {"the last line without a line end", "a\r\nbc", 5, LineEnd::CrLf, "a\r\nbc\r\nbc"},
        {"an empty document", "", 0, LineEnd::CrLf, "\r\n"},
    };
    for (const Dup &d : dups) {
        const TextEdit e = duplicateLine(d.doc, d.caret, d.lineEnd);
        EXPECT_EQ(applied(d.doc, e), d.result) << d.name;
        // The copy goes in at or before the caret, so the line the caret was on now holds the
        // copy. An empty document gains a single line end.
        EXPECT_LE(e.from, d.caret) << d.name; // inserted before the caret: the caret's line number now holds the copy
    }
    struct Num {
        int line;
        bool fromZero;
        bool leadingZeros;
        const char *text;
    } nums[] = {{11, false, true, "0012"}, {11, false, false, "12"}, {11, true, false, "11"}, {0, true, true, "0000"},
                {12344, false, true, "12345"}};
    for (const Num &n : nums)
        EXPECT_EQ(lineNumberText(n.line, n.fromZero, n.leadingZeros), QString::fromLatin1(n.text)) << n.text;

    // Line ends are turned into the document's own, and one final line end is dropped, so "a\n\n"
    // keeps one.
    EXPECT_EQ(linesToInsert("a\nb\n", LineEnd::CrLf), QByteArray("a\r\nb"));
    EXPECT_EQ(linesToInsert("a\r\nb", LineEnd::Lf), QByteArray("a\nb"));
    EXPECT_EQ(linesToInsert("a\n\n", LineEnd::Lf), QByteArray("a\n"));
    // Saved lines always end in a line end unless the text is empty.
    EXPECT_EQ(linesToSave("a\nb", LineEnd::CrLf), QByteArray("a\r\nb\r\n"));
    EXPECT_EQ(linesToSave("a\r\n", LineEnd::CrLf), QByteArray("a\r\n"));
    EXPECT_EQ(linesToSave("", LineEnd::CrLf), QByteArray());
}

// A final line break adds no line ("a\n" is 1 line). Each break counts as two characters, so
// "a\n\nb" has 2 + 2 × 2 = 6. A word is a run of letters, digits and "_", or a run of other
// non-blank characters. So "<p>x</p>" splits into <, p, >, x, </, p, > for 7 words. Characters are
// counted as characters, not bytes: "привет мир" has 10.
TEST(Statistics, LinesWordsAndCharacters)
{
    struct Case {
        const char *text;
        qint64 lines;
        qint64 words;
        qint64 characters;
    } cases[] = {
        {"", 1, 0, 0},
        {"a b", 1, 2, 3},
        {"  leading blanks", 1, 2, 16},
        {"a,b\r\nc", 2, 4, 6},
        {"a\n", 1, 1, 3},
        {"a\n\nb", 3, 2, 6},
        {"привет мир", 1, 2, 10},
        {"<p>x</p>", 1, 7, 8},
        {"snake_case 42", 1, 2, 13},
        {"\t\n\t", 2, 0, 4},
    };
    for (const Case &c : cases) {
        const DocumentStatistics s = documentStatistics(QByteArray(c.text));
        EXPECT_EQ(s.lines, c.lines) << c.text;
        EXPECT_EQ(s.words, c.words) << c.text;
        EXPECT_EQ(s.characters, c.characters) << c.text;
    }
}

TEST(Statistics, TheReportLaysOutTheLanguageTexts)
{
    qm::prefs::LanguageTable lang;
    // Only entries 520, 369, 371 and 370 are filled. The report reads its labels and closing note
    // from those places in the language table.
    QStringList t(521);
    t[520] = QStringLiteral("Lines");
    t[369] = QStringLiteral("Words");
    t[371] = QStringLiteral("Characters");
    t[370] = QStringLiteral("Each line break\\ncounts two.");
    lang.setLines(t);
    // The "\\n" stored in the table comes out as a real line break. The colons are followed by two
    // tabs for Lines and Words but one tab for Characters.
    EXPECT_EQ(statisticsReport({3, 5, 20}, lang),
              QStringLiteral("Lines:\t\t3\nWords:\t\t5\nCharacters:\t20\n\nEach line break\ncounts two."));
}

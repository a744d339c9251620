// Incremental lexing must agree with lexing from scratch: random edits (fixed seed) over every scheme's
// example, with styling brought up to date over random ranges in between, end with the same codes and
// line states as a fresh lex of the final text, replacements that take and bring line ends included.
// And a keystroke re-lexes only the lines it must.
#include "golden.h"

#include <QDir>
#include <gtest/gtest.h>
#include <random>

using namespace qm::documents::colouring;
using namespace qm::test::colouring;

namespace {
const QString kCases = QStringLiteral(QM_TEST_CASES_DIR "/documents/colouring/");

// Fragments that open and close the constructs the lexers carry across lines.
const char *const kFragments[] = {
    "/*", "*/", "\"", "'", "`", "${", "}", "{", "(", ")", "<script>", "</script>", "<style>", "</style>",
    "<?php ", "?>", "<!--", "-->", "<<<EOT\n", "\nEOT;\n", "<<EOF\n", "\nEOF\n", "#", "//", "\\", "\n", "\r\n",
    "\r", "\"\"\"", "'''", "=pod\n", "\n=cut\n", "http://x.y/", "<a href=\"", "q{", "Привет", "\t", " ",
    "\xff\xfe", "\0", "(*", "*)", "--", "[", "]", ":", "=", ";", "$x", "@", "&amp;",
};

// A fragment is picked uniformly. The "\0" entry reads as an empty C string to strlen, so it is
// turned into a single NUL byte instead of an empty insertion.
QByteArray randomInsert(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> pick(0, int(std::size(kFragments)) - 1);
    const char *f = kFragments[pick(rng)];
    return std::strlen(f) == 0 ? QByteArray(1, '\0') : QByteArray(f);
}
} // namespace

TEST(IncrementalLexing, RandomEditsEndAsAFreshLex)
{
    // The fixed seed makes a failing run repeat the same edits.
    std::mt19937 rng(20240611);
    const QDir root(kCases);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto scheme = schemeFromName(dir);
        if (!scheme)
            continue;
        const QStringList files = QDir(root.filePath(dir)).entryList({QStringLiteral("example.*")}, QDir::Files);
        QByteArray seed;
        // If several example files match, the last one in the list is used as the seed.
        for (const QString &f : files)
            if (!f.endsWith(QLatin1String(".styled")) && !f.endsWith(QLatin1String(".new")))
                seed = readFile(root.filePath(dir + QLatin1Char('/') + f));
        ASSERT_FALSE(seed.isEmpty()) << dir.toStdString();

        ColouredText doc(*scheme, seed);
        // Styling everything first makes the edits exercise the incremental path instead of a
        // first full lex.
        doc.codes();
        for (int edit = 0; edit < 300; ++edit) {
            const std::size_t size = std::size_t(doc.text().size());
            std::uniform_int_distribution<std::size_t> where(0, size);
            const std::size_t pos = where(rng);
            // About one edit in three removes 1 to 12 bytes at pos; pos may be the text end and
            // the length may run past it.
            if (rng() % 3 == 0 && size > 0) {
                std::uniform_int_distribution<std::size_t> len(1, 12);
                doc.replace(pos, len(rng), QByteArray());
            } else {
                doc.replace(pos, 0, randomInsert(rng));
            }
            // Like an editor: style only up to some visible line now and then.
            if (rng() % 4 == 0) {
                std::uniform_int_distribution<int> line(0, doc.lineCount() - 1);
                // Styling only up to a random line leaves the lines after it unknown, so the next
                // edit lands on a partly styled table.
                doc.codes(line(rng));
            }
        }
        const QByteArray incremental = doc.codes();
        ColouredText fresh(*scheme, doc.text());
        const QByteArray scratch = fresh.codes();
        ASSERT_EQ(incremental.size(), scratch.size()) << dir.toStdString();
        // Comparing renderings first gives a readable failure before the byte comparison.
        EXPECT_EQ(render(*scheme, doc), render(*scheme, fresh)) << dir.toStdString();
        EXPECT_TRUE(incremental == scratch) << dir.toStdString();
        for (int line = 0; line < fresh.lineCount(); ++line)
            ASSERT_EQ(doc.endState(line), fresh.endState(line)) << dir.toStdString() << " line " << line;
    }
}

// Each replacement removes line ends and inserts others in one call. For example, in "a CR LF
// split and joined", "\nk=" is removed from after the CR at 3 and "\rx=\n" inserted, giving
// "[a]\r\rx=\nv\r\n": the CR that ended the first line now stands alone, followed by a second lone
// CR.
TEST(IncrementalLexing, AReplacementThatTakesAndBringsLineEndsRecoloursEveryLineItTouched)
{
    struct Case {
        const char *name;
        SchemeId scheme;
        QByteArray text;
        std::size_t pos, removed;
        QByteArray inserted;
    } cases[] = {
        {"one line end for two", SchemeId::Bat, "\n", 0, 1, "\n\n="},
        {"two line ends for three", SchemeId::C, "a\nb\nc", 1, 3, "\n+\n+\n+"},
        {"a lone CR completed and more lines brought", SchemeId::Bat, "a\rb", 2, 0, "\n=\n="},
        {"a CR LF split and joined", SchemeId::Ini, "[a]\r\nk=v\r\n", 4, 3, "\rx=\n"},
        {"lines of a comment replaced", SchemeId::C, "/* a\nb */ x\ny", 3, 5, "\n*/ y\n/*"},
    };
    for (const Case &c : cases) {
        ColouredText doc(c.scheme, c.text);
        doc.codes();
        doc.replace(c.pos, c.removed, c.inserted);
        ColouredText fresh(c.scheme, doc.text());
        EXPECT_EQ(render(c.scheme, doc), render(c.scheme, fresh)) << c.name;
        EXPECT_TRUE(doc.codes() == fresh.codes()) << c.name;
    }
}

TEST(IncrementalLexing, RandomReplacementsInEverySchemeEndAsAFreshLex)
{
    // Replacements that take text away and bring text at once, across CR, LF and CR LF line ends,
    // compared with a fresh colouring now and then and at the end.
    std::mt19937 rng(1151);
    const QDir root(kCases);
    const QByteArray webExample = readFile(root.filePath(QStringLiteral("web/example.php")));
    ASSERT_FALSE(webExample.isEmpty());
    // Each example line gets one of these three line ends at random, so a seed mixes them freely.
    const char *const lineEnds[] = {"\n", "\r\n", "\r"};
    for (int s = 0; s < kSchemeCount; ++s) {
        const SchemeId scheme = SchemeId(s);
        QByteArray example;
        const QString dir = schemeName(scheme);
        for (const QString &f : QDir(root.filePath(dir)).entryList({QStringLiteral("example.*")}, QDir::Files))
            if (!f.endsWith(QLatin1String(".styled")) && !f.endsWith(QLatin1String(".new")))
                example = readFile(root.filePath(dir + QLatin1Char('/') + f));
        // Schemes with no example directory of their own are tested on the web example.
        if (example.isEmpty())
            example = webExample;
        // The example with its line ends mixed.
        QByteArray seed;
        for (const QByteArray &line : example.split('\n'))
            seed += line + lineEnds[rng() % 3];

        ColouredText doc(scheme, seed);
        doc.codes();
        for (int edit = 0; edit < 200; ++edit) {
            const std::size_t size = std::size_t(doc.text().size());
            const std::size_t pos = std::uniform_int_distribution<std::size_t>(0, size)(rng);
            const std::size_t removed = std::uniform_int_distribution<std::size_t>(0, 24)(rng);
            QByteArray inserted;
            // Zero to three pieces, each either a line end or a fragment, so one replacement often
            // both takes and brings line ends.
            for (int piece = int(rng() % 4); piece > 0; --piece)
                inserted += rng() % 2 ? QByteArray(lineEnds[rng() % 3]) : randomInsert(rng);
            doc.replace(pos, removed, inserted);
            if (rng() % 4 == 0)
                doc.codes(std::uniform_int_distribution<int>(0, doc.lineCount() - 1)(rng));
            // Checking every 25 edits and after the last one reports a divergence close to the
            // edit that caused it; the message prints both renderings.
            if (edit % 25 == 24 || edit == 199) {
                ColouredText fresh(scheme, doc.text());
                ASSERT_TRUE(doc.codes() == fresh.codes())
                    << dir.toStdString() << " after edit " << edit << "\n"
                    << render(scheme, doc).toStdString() << "\n---\n" << render(scheme, fresh).toStdString();
                for (int line = 0; line < fresh.lineCount(); ++line)
                    ASSERT_EQ(doc.endState(line), fresh.endState(line)) << dir.toStdString() << " line " << line;
            }
        }
    }
}

TEST(IncrementalLexing, AKeystrokeReLexesOnlyTheLinesItMust)
{
    QByteArray page;
    for (int i = 0; i < 2000; ++i)
        page += "<p class=\"a\">Строка " + QByteArray::number(i) + " <b>text</b></p>\n"
                "<script>var x = " + QByteArray::number(i) + "; /* c */</script>\n";
    ColouredText doc(SchemeId::Web, page);
    doc.codes();
    struct Case {
        const char *name;
        const char *anchor; // typed before this text
        QByteArray typed;
        long long minLines, maxLines;
    } cases[] = {
        {"a letter in a script", "var x = 1000;", "y", 1, 2},
        {"a line break in a script", "var x = 1000;", "\n", 2, 3},
        {"a closed comment in a script", "var x = 1000;", "/* */", 1, 2},
        {"an unclosed HTML comment reaches the end", "<p class=\"a\">Строка 1000 ", "<!--", 1990, 2002},
    };
    for (const Case &c : cases) {
        // Each case works on its own copy of the styled page, so cases neither see each other's
        // edits nor share a count.
        ColouredText d = doc;
        const long long before = d.linesLexed();
        d.replace(std::size_t(page.indexOf(c.anchor)), 0, c.typed);
        d.codes();
        EXPECT_GE(d.linesLexed() - before, c.minLines) << c.name;
        EXPECT_LE(d.linesLexed() - before, c.maxLines) << c.name;
    }
}

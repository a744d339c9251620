// Incremental lexing must agree with lexing from scratch: random edits (fixed seed) over every scheme's
// example, with styling brought up to date over random ranges in between, end with the same codes and
// line states as a fresh lex of the final text. And a keystroke re-lexes only the lines it must.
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

QByteArray randomInsert(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> pick(0, int(std::size(kFragments)) - 1);
    const char *f = kFragments[pick(rng)];
    return std::strlen(f) == 0 ? QByteArray(1, '\0') : QByteArray(f);
}
} // namespace

TEST(IncrementalLexing, RandomEditsEndAsAFreshLex)
{
    std::mt19937 rng(20240611);
    const QDir root(kCases);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto scheme = schemeFromName(dir);
        if (!scheme)
            continue;
        const QStringList files = QDir(root.filePath(dir)).entryList({QStringLiteral("example.*")}, QDir::Files);
        QByteArray seed;
        for (const QString &f : files)
            if (!f.endsWith(QLatin1String(".styled")) && !f.endsWith(QLatin1String(".new")))
                seed = readFile(root.filePath(dir + QLatin1Char('/') + f));
        ASSERT_FALSE(seed.isEmpty()) << dir.toStdString();

        ColouredText doc(*scheme, seed);
        doc.codes();
        for (int edit = 0; edit < 300; ++edit) {
            const std::size_t size = std::size_t(doc.text().size());
            std::uniform_int_distribution<std::size_t> where(0, size);
            const std::size_t pos = where(rng);
            if (rng() % 3 == 0 && size > 0) {
                std::uniform_int_distribution<std::size_t> len(1, 12);
                doc.replace(pos, len(rng), QByteArray());
            } else {
                doc.replace(pos, 0, randomInsert(rng));
            }
            // Like an editor: style only up to some visible line now and then.
            if (rng() % 4 == 0) {
                std::uniform_int_distribution<int> line(0, doc.lineCount() - 1);
                doc.codes(line(rng));
            }
        }
        const QByteArray incremental = doc.codes();
        ColouredText fresh(*scheme, doc.text());
        const QByteArray scratch = fresh.codes();
        ASSERT_EQ(incremental.size(), scratch.size()) << dir.toStdString();
        EXPECT_EQ(render(*scheme, doc), render(*scheme, fresh)) << dir.toStdString();
        EXPECT_TRUE(incremental == scratch) << dir.toStdString();
        for (int line = 0; line < fresh.lineCount(); ++line)
            ASSERT_EQ(doc.endState(line), fresh.endState(line)) << dir.toStdString() << " line " << line;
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
        ColouredText d = doc;
        const long long before = d.linesLexed();
        d.replace(std::size_t(page.indexOf(c.anchor)), 0, c.typed);
        d.codes();
        EXPECT_GE(d.linesLexed() - before, c.minLines) << c.name;
        EXPECT_LE(d.linesLexed() - before, c.maxLines) << c.name;
    }
}

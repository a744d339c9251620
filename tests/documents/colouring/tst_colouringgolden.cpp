// Whole-pipeline colouring tests in the manner of lexer example files: every scheme's example beside its
// expected rendering, lexed whole, line by line as it is typed, and with CRLF line ends.
#include "golden.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

using namespace qm::documents::colouring;
using namespace qm::test::colouring;

namespace {
const QString kCases = QStringLiteral(QM_TEST_CASES_DIR "/documents/colouring/");

struct Example {
    SchemeId scheme;
    QString path;
};

// Directories whose names are not schemes are skipped. Within a directory, every example.* file
// counts except the .styled expected rendering and .new files, and the list is sorted by name so
// the order is stable.
std::vector<Example> examples()
{
    std::vector<Example> list;
    const QDir root(kCases);
    for (const QString &dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto scheme = schemeFromName(dir);
        if (!scheme)
            continue;
        const QDir d(root.filePath(dir));
        for (const QFileInfo &f : d.entryInfoList({QStringLiteral("example.*")}, QDir::Files, QDir::Name))
            if (f.suffix() != QLatin1String("styled") && f.suffix() != QLatin1String("new"))
                list.push_back({*scheme, f.filePath()});
    }
    return list;
}

// The text appended line by line, with the codes brought up to date after every line.
QByteArray renderTyped(SchemeId scheme, const QByteArray &text)
{
    ColouredText doc(scheme);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype to = text.indexOf('\n', from);
        to = to < 0 ? text.size() : to + 1;
        // Appending at the text end with nothing removed. The last piece is taken up to the text
        // size even when it has no newline.
        doc.replace(std::size_t(doc.text().size()), 0, text.mid(from, to - from));
        // Styling after each line makes the next line lex from the stored end state of the one
        // before, as when typing.
        doc.codes();
        from = to;
    }
    return render(scheme, doc);
}
} // namespace

TEST(ColouringGolden, EverySchemeHasAnExample)
{
    std::set<SchemeId> covered;
    for (const Example &e : examples())
        covered.insert(e.scheme);
    for (int s = 0; s < kSchemeCount; ++s)
        if (SchemeId(s) != SchemeId::None && SchemeId(s) != SchemeId::Url)
            EXPECT_TRUE(covered.count(SchemeId(s))) << schemeName(SchemeId(s)).toStdString();
}

TEST(ColouringGolden, ExamplesRenderAsExpectedWholeTypedAndWithCrLf)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.path.toStdString());
        const QByteArray text = readFile(e.path);
        ASSERT_FALSE(text.isEmpty());
        ColouredText whole(e.scheme, text);
        const QByteArray expected = render(e.scheme, whole);
        // The first rendering is compared with the stored .styled file; on a difference,
        // matchesGolden is expected to leave the new rendering in a .new file for inspection.
        EXPECT_TRUE(matchesGolden(e.path + QStringLiteral(".styled"), expected))
            << "rendering differs; see " << e.path.toStdString() << ".styled.new";

        EXPECT_EQ(renderTyped(e.scheme, text), expected) << "typed line by line";

        QByteArray crlf = text;
        // Every LF becomes CR LF, and the rendering must still equal the LF one.
        crlf.replace("\n", "\r\n");
        ColouredText withCrLf(e.scheme, crlf);
        EXPECT_EQ(render(e.scheme, withCrLf), expected) << "with CRLF line ends";
    }
}

TEST(ColouringGolden, ExamplesUseOnlyTheClassesTheirSchemesList)
{
    for (const Example &e : examples()) {
        SCOPED_TRACE(e.path.toStdString());
        ColouredText doc(e.scheme, readFile(e.path));
        const QByteArray &codes = doc.codes();
        std::set<TokenCode> seen(codes.begin(), codes.end());
        for (TokenCode c : seen) {
            const Region r = codeRegion(c);
            const TokenClass cls = codeClass(c);
            if (e.scheme == SchemeId::Web && cls == TokenClass::Marker)
                continue;
            // regionScheme gives the scheme that colours the region, so a code in a page's script
            // region is checked against that scheme's class list.
            EXPECT_TRUE(schemeUses(regionScheme(e.scheme, r), cls))
                << tokenClassName(cls) << " in region " << int(r);
        }
    }
}

// The HTML reference's data: categories, a tag's names under its two nodes, headings, the pages
// chosen for common and own names, related entries and where they lead; which folder is read.
#include "app/datafile.h"
#include "app/inidocument.h"
#include "help/reference.h"
#include "support/testfolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::help;

// Lets gtest print a QString that fails a check as quoted text instead of as raw bytes.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Ends in a slash, so every path below is built by plain concatenation, e.g. kFixture +
// "html.ini".
const QString kFixture = QStringLiteral(QM_TEST_CASES_DIR "/help/cases/reference/");

QString read(const QString &path)
{
    // A file that cannot be read becomes an empty string, so the parsers get empty text instead of
    // a failure; the "zz" case below, which has no file, depends on this.
    return app::readDataText(path, 1251).value_or(QString());
}

TEST(ReferenceData, CategoriesInFileOrderWithoutEmptyParts)
{
    const QList<ReferenceCategory> cats = readCategories(read(kFixture + QStringLiteral("html.ini")));
    // A category with no tags still keeps its place, so the third category is at index 2, not 1.
    ASSERT_EQ(cats.size(), 3);
    EXPECT_EQ(cats[0].name, QStringLiteral("Text"));
    EXPECT_EQ(cats[0].tags, (QStringList{"a", "b"}));
    EXPECT_TRUE(cats[1].tags.isEmpty());
    EXPECT_EQ(cats[2].tags, (QStringList{"img", "zz"}));
}

TEST(ReferenceData, NamesUnderATagSortedOnceEach)
{
    // Each case gives a tag, one of its two lists, the expected names joined with commas (empty
    // when the list is empty), and the heading.
    const struct {
        const char *tag;
        ReferenceKind kind;
        const char *names; // joined with ","
        const char *heading;
    } cases[] = {
        {"a", ReferenceKind::Attributes, "class,href,id,target,title", "<a></a>"},
        {"a", ReferenceKind::Events, "onclick", "<a></a>"},
        {"b", ReferenceKind::Events, "", "<b></b>"},
        {"img", ReferenceKind::Attributes, "alt,id,src", "<img>"}, // no "single" key: no closing tag
        {"zz", ReferenceKind::Attributes, "", "<zz>"},            // no file at all
    };
    for (const auto &c : cases) {
        // Names the tag in any failure, since every case runs in one loop.
        SCOPED_TRACE(c.tag);
        const TagEntry t = parseTagEntry(read(tagIniPath(kFixture, QString::fromLatin1(c.tag))));
        EXPECT_EQ(t.names(c.kind).join(QLatin1Char(',')), QString::fromLatin1(c.names));
        // The heading depends only on t.single: with it the tag gets a closing tag ("<a></a>"),
        // without it only the opening one ("<img>").
        EXPECT_EQ(tagHeading(QString::fromLatin1(c.tag), t.single), QString::fromLatin1(c.heading));
    }
}

TEST(ReferenceData, OwnNamesHaveTheTagsPage)
{
    const TagEntry img = parseTagEntry(read(tagIniPath(kFixture, QStringLiteral("img"))));
    // isCustom is per kind: "alt" counts as img's own attribute but not as an event, and the
    // common "id" is not its own.
    EXPECT_TRUE(img.isCustom(ReferenceKind::Attributes, QStringLiteral("alt")));
    EXPECT_FALSE(img.isCustom(ReferenceKind::Attributes, QStringLiteral("id")));
    EXPECT_FALSE(img.isCustom(ReferenceKind::Events, QStringLiteral("alt")));
    // An own name's page carries the tag after an underscore (attributes/alt_img.htm); a common
    // name's page is just the name (events/onclick.htm).
    EXPECT_EQ(itemPagePath(kFixture, ReferenceKind::Attributes, QStringLiteral("alt"), QStringLiteral("img"), true),
              kFixture + QStringLiteral("attributes/alt_img.htm"));
    EXPECT_EQ(itemPagePath(kFixture, ReferenceKind::Events, QStringLiteral("onclick"), QStringLiteral("a"), false),
              kFixture + QStringLiteral("events/onclick.htm"));
    // Checks that the fixture really holds the files these paths name, so the path tests above are
    // not checking invented names.
    for (const QString &p : {itemPagePath(kFixture, ReferenceKind::Attributes, QStringLiteral("alt"), QStringLiteral("img"), true),
                             tagPagePath(kFixture, QStringLiteral("a"))})
        EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
}

TEST(ReferenceData, RelatedEntriesAndWhereTheyLead)
{
    const QList<RelatedEntry> r = readRelated(read(kFixture + QStringLiteral("attributes.ini")),
                                              ReferenceKind::Attributes, QStringLiteral("class"));
    ASSERT_EQ(r.size(), 2);
    // Addresses stay as written in the ini, relative to the kind's folder; the second one leads
    // into the events folder.
    EXPECT_EQ(r[0].address, QStringLiteral("id.htm"));
    EXPECT_EQ(r[0].text, QStringLiteral("id"));
    EXPECT_EQ(r[1].address, QStringLiteral("../events/onclick.htm"));
    // A name without related entries and empty ini text both give an empty list rather than an
    // error.
    EXPECT_TRUE(readRelated(read(kFixture + QStringLiteral("attributes.ini")), ReferenceKind::Attributes,
                            QStringLiteral("title")).isEmpty());
    EXPECT_TRUE(readRelated(QString(), ReferenceKind::Events, QStringLiteral("onclick")).isEmpty());

    const QUrl base = QUrl::fromLocalFile(QStringLiteral("/data/event-docs/help/html/events/onclick.htm"));
    const struct {
        const char *address;
        const char *path;
        ReferenceKind kind;
        const char *name;
    } jumps[] = {
        {"ondblclick.htm", "/data/event-docs/help/html/events/ondblclick.htm", ReferenceKind::Events, "ondblclick"},
        // Back to the attributes from an events page: the folder reached decides, not a word in the path.
        {"../attributes/id.htm", "/data/event-docs/help/html/attributes/id.htm", ReferenceKind::Attributes, "id"},
    };
    for (const auto &j : jumps) {
        // followRelated resolves the address against the page, then takes the kind from the folder
        // reached and the name from the file's base name.
        const RelatedJump to = followRelated(base, QString::fromLatin1(j.address));
        EXPECT_EQ(to.url.toLocalFile(), QString::fromLatin1(j.path));
        EXPECT_EQ(to.kind, j.kind) << j.address;
        EXPECT_EQ(to.name, QString::fromLatin1(j.name));
    }
}

TEST(ReferenceData, LanguageFolderFirstThenDataFolder)
{
    test::TestFolder dir(false);
    const app::AppFolders f = dir.folders();
    // With no copy under the language folder, the data folder's help/html/ is chosen; writing
    // html.ini there switches to the language folder, and an empty language name still falls back
    // to the data folder.
    EXPECT_EQ(referenceFolder(f, QStringLiteral("English")), f.data() + QStringLiteral("help/html/"));
    dir.write(QStringLiteral("bin/lang/English/help/html/html.ini"), "[categories]\n");
    EXPECT_EQ(referenceFolder(f, QStringLiteral("English")), f.language(QStringLiteral("English")) + QStringLiteral("help/html/"));
    EXPECT_EQ(referenceFolder(f, QString()), f.data() + QStringLiteral("help/html/"));
}

// The shipped reference in each language: every tag listed has its ".ini" and page, every name under
// it has a page, and every related entry leads to a page that exists.
TEST(ShippedReference, EveryListedPageExists)
{
    test::TestFolder dir;
    const app::AppFolders f = dir.folders();
    for (const char *language : {"Русский", "English"}) {
        const QString folder = referenceFolder(f, QString::fromUtf8(language));
        const auto html = app::readDataText(folder + QStringLiteral("html.ini"), 1251);
        // A language whose html.ini cannot be read is skipped, so the test can pass with nothing
        // checked for it.
        if (!html)
            continue; // not shipped yet in this language
        SCOPED_TRACE(language);
        QStringList missing;
        // Collects every missing path instead of stopping at the first, so one run reports them
        // all.
        auto need = [&missing](const QString &p) {
            if (!QFile::exists(p))
                missing << p;
        };
        for (const ReferenceCategory &c : readCategories(*html))
            for (const QString &tag : c.tags) {
                need(tagIniPath(folder, tag));
                need(tagPagePath(folder, tag));
                const TagEntry t = parseTagEntry(read(tagIniPath(folder, tag)));
                for (const ReferenceKind kind : {ReferenceKind::Attributes, ReferenceKind::Events})
                    for (const QString &name : t.names(kind))
                        need(itemPagePath(folder, kind, name, tag, t.isCustom(kind, name)));
            }
        for (const ReferenceKind kind : {ReferenceKind::Attributes, ReferenceKind::Events}) {
            const QString ini = read(folder + kindName(kind) + QStringLiteral(".ini"));
            // Every key in the section named after the kind gets its page URL built as
            // folder/kind/name.htm, so relative addresses resolve as they would from that page.
            for (const QString &name : app::IniDocument::fromText(ini).keys(kindName(kind))) {
                const QUrl page = QUrl::fromLocalFile(folder + kindName(kind) + QLatin1Char('/') + name + QStringLiteral(".htm"));
                for (const RelatedEntry &e : readRelated(ini, kind, name))
                    need(followRelated(page, e.address).url.toLocalFile());
            }
        }
        // Prints at most the first 20 missing paths, keeping a large failure readable.
        EXPECT_TRUE(missing.isEmpty()) << missing.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

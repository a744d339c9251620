// New documents: the kinds and their starter files, the template catalogue (a fixture and the shipped
// ones, every shipped page checked by Tidy), and copying a template site into a folder.
#include "documents/newdocument.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <tidy.h>
#include <tidybuffio.h>

using namespace qm;
using namespace qm::documents;

// Tests the new-document code: the extension each web or other starter kind gives, and whether
// each kind's starter file exists and suits its language. It reads a template catalogue's
// categories and entries from templates.ini and refuses template paths that leave the template
// folder. Every shipped language's catalogue is walked for page and site templates with pictures,
// and each of their htm files is passed through libtidy, which must report nothing. A site copy is
// planned first with planSiteCopy, whose plan lists folders, files, files already present and
// blocked names. copySite then acts on that plan and copies nothing when a name is blocked or the
// source is missing. PrintTo lets gtest print QString values in failure messages.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {
// The trailing slash is needed because paths are built from this by plain concatenation.
const QString kData = QStringLiteral(QM_TEST_DATA_DIR "/bin/");

QStringList shippedLanguages()
{
    // Each subfolder of lang counts as one shipped language, named as the folder is.
    return QDir(kData + QStringLiteral("lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

// Tidy's errors and warnings for a page; empty when it has none.
QString tidyComplaints(const QByteArray &html)
{
    TidyDoc doc = tidyCreate();
    TidyBuffer messages = {};
    tidyBufInit(&messages);
    // Messages go to a buffer rather than the console so that they can be returned to the caller.
    tidySetErrorBuffer(doc, &messages);
    tidyOptSetValue(doc, TidyInCharEncoding, "utf8");
    const int rc = tidyParseString(doc, html.constData());
    QString out;
    // The buffer is returned only when the parse failed or counted errors or warnings, so
    // informational messages on their own still give an empty result.
    if (rc != 0 || tidyErrorCount(doc) || tidyWarningCount(doc))
        out = QString::fromUtf8(reinterpret_cast<const char *>(messages.bp), int(messages.size));
    // A failed parse that wrote no messages still yields a non-empty text, which keeps the check
    // from passing.
    if (out.isEmpty() && rc != 0)
        out = QStringLiteral("tidy returned %1").arg(rc);
    tidyBufFree(&messages);
    tidyRelease(doc);
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // An unreadable file reads as empty, and the callers treat that as a failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(StarterKinds, ExtensionsByCaptionAndPosition)
{
    // This is the caption the loaded language gives the first web item. Captions match without
    // regard to case, as WEB PAGE shows, and any caption not on the web list gives an empty
    // extension.
    const QString webPage = QStringLiteral("Web page");
    const struct {
        const char *caption;
        const char *extension;
    } web[] = {
        {"Web page", "htm"}, {"WEB PAGE", "htm"}, {"php", "php"}, {"JavaScript", "js"}, {"java", "java"},
        {"Perl", "pl"}, {"Python", "py"}, {"sql", "sql"}, {"VBScript", "vbs"}, {"XML", "xml"}, {"css", "css"},
        {"Web-документ", ""}, // the first item goes by the language now loaded
        {"C++", ""},          // an item of the other page
    };
    for (const auto &c : web)
        EXPECT_EQ(webKindExtension(QString::fromUtf8(c.caption), webPage), QString::fromLatin1(c.extension)) << c.caption;

    // Other kinds go by position 0 to 5, and any position outside that range gives an empty
    // extension.
    const char *other[] = {"asm", "bat", "cpp", "ini", "pas", "unknown"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(otherKindExtension(i), QString::fromLatin1(other[i]));
    EXPECT_TRUE(otherKindExtension(6).isEmpty());
    EXPECT_TRUE(otherKindExtension(-1).isEmpty());
    EXPECT_EQ(starterFileName(QStringLiteral("php")), QStringLiteral("file.php"));
}

TEST(StarterKinds, EveryKindHasAStarterFileThatSuitsIt)
{
    test::TestFolder dir;
    QStringList extensions;
    // Extensions are gathered from both kind lists, so every listed kind needs a starter file of
    // its own.
    for (const auto *kinds : {&webKinds(), &otherKinds()})
        for (const StarterKind &k : *kinds)
            extensions << QString::fromLatin1(k.extension);
    for (const QString &ext : std::as_const(extensions)) {
        const QString path = starterFilePath(dir.folders(), ext);
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        const QString text = starterText(dir.folders(), ext);
        // Plain text starts empty; every other kind starts with something of its own language.
        EXPECT_EQ(text.isEmpty(), ext == QLatin1String("unknown")) << ext.toStdString();
    }
    EXPECT_EQ(tidyComplaints(starterText(dir.folders(), QStringLiteral("htm")).toUtf8()), QString());
    QXmlStreamReader xml(starterText(dir.folders(), QStringLiteral("xml")));
    // The whole document must be read, because QXmlStreamReader reports only the errors in what it
    // has read so far.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(starterText(dir.folders(), QStringLiteral("php")).startsWith(QLatin1String("<?php")));
}

TEST(StarterKinds, MissingFileGivesEmptyTextAndTheInstalledTreeStandsIn)
{
    test::TestFolder own(false);
    app::AppFolders folders = own.folders();
    // With no shipped folder the starter file cannot be found, and the text comes out empty rather
    // than as an error.
    folders.shipped.clear();
    EXPECT_TRUE(starterText(folders, QStringLiteral("css")).isEmpty());
    test::TestFolder installed;
    // Pointing shipped at another tree makes starter texts and template folders come from it;
    // folderFor builds bin/templates/<language>/ under it.
    folders.shipped = installed.path() + QLatin1Char('/');
    EXPECT_TRUE(starterText(folders, QStringLiteral("css")).contains(QLatin1String("body")));
    EXPECT_EQ(TemplateCatalogue::folderFor(folders, QStringLiteral("English")),
              folders.shipped + QStringLiteral("bin/templates/English/"));
}

TEST(TemplateCatalogue, ReadsCategoriesTemplatesAndTheirDefaults)
{
    test::TestFolder dir(false);
    // Paths may use backslashes and carry no extension. A type of 0, or none, is a page, and 1 or
    // true is a site. numb gives how many entries each section has.
    dir.write(QStringLiteral("t/templates.ini"), "[categories]\nnumb=2\n1=Pages\n2=Sites\n"
                                                 "[subcat1]\nnumb=3\n1=Plain\n1path=pages\\plain\n1descr=A page\n"
                                                 "2=No path\n2type=0\n3=Third\n3path=p3\n3type=true\n"
                                                 "[subcat2]\nnumb=1\n1=Studio\n1path=sites/studio\n1type=1\n");
    const TemplateCatalogue c = TemplateCatalogue::load(dir.file(QStringLiteral("t")));
    ASSERT_EQ(c.categories().size(), 2u);
    EXPECT_EQ(c.categories()[0].name, QStringLiteral("Pages"));
    EXPECT_EQ(c.categories()[1].key, QStringLiteral("subcat2"));
    ASSERT_EQ(c.categories()[0].templates.size(), 3u);
    const TemplateEntry &plain = c.categories()[0].templates[0];
    EXPECT_EQ(plain.description, QStringLiteral("A page"));
    EXPECT_FALSE(plain.site);
    // A page's htm and jpg files are its path plus those extensions, under the catalogue folder.
    EXPECT_EQ(c.pageFile(plain), c.folder() + QStringLiteral("pages/plain.htm"));
    EXPECT_EQ(c.previewFile(plain), c.folder() + QStringLiteral("pages/plain.jpg"));
    const TemplateEntry &noPath = c.categories()[0].templates[1];
    EXPECT_TRUE(noPath.path.isEmpty());
    EXPECT_FALSE(c.pageFile(noPath)); // an empty path names no file
    EXPECT_TRUE(c.categories()[0].templates[2].site);
    // find takes a section key and a 1-based entry number, and gives null for a number past the
    // section's entries or for an unknown section.
    const TemplateEntry *studio = c.find(QStringLiteral("subcat2"), 1);
    ASSERT_TRUE(studio);
    EXPECT_TRUE(studio->site);
    EXPECT_EQ(c.siteFolder(*studio), c.folder() + QStringLiteral("sites/studio/"));
    EXPECT_FALSE(c.find(QStringLiteral("subcat2"), 2));
    EXPECT_FALSE(c.find(QStringLiteral("subcat3"), 1));

    // A missing folder, or a count that is not a number, gives an empty catalogue rather than an
    // error.
    EXPECT_TRUE(TemplateCatalogue::load(dir.file(QStringLiteral("missing"))).categories().empty());
    dir.write(QStringLiteral("u/templates.ini"), "[categories]\nnumb=many\n1=X\n");
    EXPECT_TRUE(TemplateCatalogue::load(dir.file(QStringLiteral("u"))).categories().empty());
}

TEST(TemplateCatalogue, PathsThatLeaveTheTemplateFolderAreRefused)
{
    const struct {
        const char *path;
        const char *clean; // nullptr: refused
    } cases[] = {
        {"pages/plain", "pages/plain"}, {"sites\\studio", "sites/studio"}, {"one", "one"},
        {"", nullptr}, {"../outside", nullptr}, {"pages/../../x", nullptr}, {"/etc/passwd", nullptr},
        {"C:\\site", nullptr}, {"pages//plain", nullptr}, {"./plain", nullptr}, {"pages/", nullptr},
    };
    // Only relative paths whose segments are non-empty and are not . or .. are accepted, with
    // backslashes turned into slashes. Absolute paths, drive letters, doubled slashes and a
    // trailing slash are all refused.
    for (const auto &c : cases) {
        const auto clean = cleanTemplatePath(QString::fromLatin1(c.path));
        if (c.clean)
            EXPECT_EQ(clean.value_or(QStringLiteral("<refused>")), QString::fromLatin1(c.clean)) << c.path;
        else
            EXPECT_FALSE(clean) << c.path;
    }
}

TEST(ShippedTemplates, EveryLanguageHasPagesAndSitesWithPicturesAndTidyFindsNothing)
{
    test::TestFolder dir;
    // Each language is checked on its own, and every failure names the language and the template.
    for (const QString &language : shippedLanguages()) {
        const std::string lang = language.toStdString();
        const TemplateCatalogue c = TemplateCatalogue::load(TemplateCatalogue::folderFor(dir.folders(), language));
        int pages = 0;
        int sites = 0;
        for (const TemplateCategory &cat : c.categories()) {
            EXPECT_FALSE(cat.name.isEmpty()) << lang;
            for (const TemplateEntry &t : cat.templates) {
                const std::string name = lang + " " + t.name.toStdString();
                EXPECT_FALSE(t.description.isEmpty()) << name;
                // Every template, page or site, needs a preview picture, and the picture's leading
                // bytes are checked, not only that the file exists.
                const auto picture = c.previewFile(t);
                ASSERT_TRUE(picture) << name;
                EXPECT_TRUE(readAll(*picture).startsWith("\xFF\xD8\xFF")) << name << ": no JPEG picture";
                QStringList htmlFiles;
                if (t.site) {
                    ++sites;
                    const auto folder = c.siteFolder(t);
                    ASSERT_TRUE(folder) << name;
                    // siteStartPage names the site's first page, and that page must exist.
                    EXPECT_TRUE(QFileInfo(siteStartPage(*folder)).isFile()) << name;
                    // Every htm file of the site, at any depth, goes to Tidy, and a site must have
                    // at least two.
                    QDirIterator it(*folder, {QStringLiteral("*.htm")}, QDir::Files, QDirIterator::Subdirectories);
                    while (it.hasNext())
                        htmlFiles << it.next();
                    EXPECT_GE(htmlFiles.size(), 2) << name;
                } else {
                    ++pages;
                    const auto page = c.pageFile(t);
                    ASSERT_TRUE(page) << name;
                    htmlFiles << *page;
                }
                for (const QString &file : std::as_const(htmlFiles)) {
                    const QByteArray html = readAll(file);
                    ASSERT_FALSE(html.isEmpty()) << file.toStdString();
                    EXPECT_EQ(tidyComplaints(html), QString()) << file.toStdString();
                }
            }
        }
        // Every language must ship at least one page template and at least one site template.
        EXPECT_GE(pages, 1) << lang;
        EXPECT_GE(sites, 1) << lang;
    }
}

// Builds a small site in a temporary folder, with two pages and a css folder, next to an empty
// target; QTemporaryDir removes it all after each test.
class SiteCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        source = work.filePath(QStringLiteral("site/"));
        target = work.filePath(QStringLiteral("target/"));
        write(source + QStringLiteral("index.htm"), "<p>home</p>");
        write(source + QStringLiteral("about.htm"), "<p>about</p>");
        write(source + QStringLiteral("css/style.css"), "body{}");
        QDir().mkpath(target);
    }
    // Parent folders are made first. An ASSERT inside a void helper only returns from the helper,
    // so a failed open skips the write while the test goes on.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir work;
    QString source;
    QString target;
};

TEST_F(SiteCopy, CopiesEveryFileAndFolderIntoTheChosenFolder)
{
    // The plan lists paths relative to the source, with folders and files kept apart and files in
    // name order, so a sub-folder file reads css/style.css.
    const SiteCopyPlan plan = planSiteCopy(source, target);
    EXPECT_TRUE(plan.sourceFound);
    EXPECT_EQ(plan.folders, QStringList{QStringLiteral("css")});
    EXPECT_EQ(plan.files, (QStringList{QStringLiteral("about.htm"), QStringLiteral("css/style.css"), QStringLiteral("index.htm")}));
    EXPECT_TRUE(plan.existing.isEmpty());
    EXPECT_TRUE(plan.blocked.isEmpty());
    ASSERT_TRUE(copySite(plan, source, target, false));
    EXPECT_EQ(readAll(target + QStringLiteral("css/style.css")), QByteArray("body{}"));
    // Given the target without a trailing slash, siteStartPage finds the copied index.htm.
    EXPECT_EQ(readAll(siteStartPage(work.filePath(QStringLiteral("target")))), QByteArray("<p>home</p>"));

    // A target folder that does not exist yet is made.
    const QString fresh = work.filePath(QStringLiteral("new/deeper"));
    // The plan for a target that is missing has nothing existing, and copySite makes the folders
    // as it copies.
    ASSERT_TRUE(copySite(planSiteCopy(source, fresh), source, fresh, false));
    EXPECT_TRUE(QFileInfo::exists(fresh + QStringLiteral("/about.htm")));
}

TEST_F(SiteCopy, FilesAlreadyThereAreReplacedOnlyWhenAsked)
{
    write(target + QStringLiteral("index.htm"), "mine");
    const SiteCopyPlan plan = planSiteCopy(source, target);
    // existing lists the target files that the site would overwrite.
    EXPECT_EQ(plan.existing, QStringList{QStringLiteral("index.htm")});
    // With replace false, the existing files are kept and the rest are still copied; with true
    // they are overwritten.
    ASSERT_TRUE(copySite(plan, source, target, false));
    EXPECT_EQ(readAll(target + QStringLiteral("index.htm")), QByteArray("mine"));
    EXPECT_EQ(readAll(target + QStringLiteral("about.htm")), QByteArray("<p>about</p>"));
    ASSERT_TRUE(copySite(plan, source, target, true));
    EXPECT_EQ(readAll(target + QStringLiteral("index.htm")), QByteArray("<p>home</p>"));
}

TEST_F(SiteCopy, LinksAndClashingKindsBlockTheWholeCopy)
{
    const QString outside = work.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside);
    // A link in the target would take the copy out of the chosen folder.
    ASSERT_TRUE(QFile::link(outside, target + QStringLiteral("css")));
    SiteCopyPlan plan = planSiteCopy(source, target);
    EXPECT_EQ(plan.blocked, QStringList{QStringLiteral("css")});
    QString failed;
    // copySite returns the blocked name through its optional out-parameter and copies nothing at
    // all.
    EXPECT_FALSE(copySite(plan, source, target, true, &failed));
    EXPECT_EQ(failed, QStringLiteral("css"));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/style.css")));
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("index.htm"))); // nothing at all was copied
    // Removing the link gives a plain target again for the next case.
    QFile::remove(target + QStringLiteral("css"));

    // A file where the site has a folder, and a folder where it has a file.
    write(target + QStringLiteral("css"), "x");
    QDir().mkpath(target + QStringLiteral("about.htm"));
    plan = planSiteCopy(source, target);
    // A file where the site has a folder, and a folder where it has a file, are both listed as
    // blocked.
    EXPECT_EQ(plan.blocked, (QStringList{QStringLiteral("css"), QStringLiteral("about.htm")}));
    EXPECT_FALSE(copySite(plan, source, target, true));

    // A link inside the template is not followed.
    QTemporaryDir other;
    const QString target2 = other.filePath(QStringLiteral("t"));
    // The link is made inside the source site, so the plan for a fresh target blocks it rather
    // than copying what it points to.
    ASSERT_TRUE(QFile::link(outside, source + QStringLiteral("more")));
    plan = planSiteCopy(source, target2);
    EXPECT_EQ(plan.blocked, QStringList{QStringLiteral("more")});
    EXPECT_FALSE(copySite(plan, source, target2, false));
}

TEST_F(SiteCopy, AMissingTemplateFolderFails)
{
    const QString missing = work.filePath(QStringLiteral("nothing"));
    // A missing source gives sourceFound false; copySite then fails on that plan and leaves the
    // target empty.
    const SiteCopyPlan plan = planSiteCopy(missing, target);
    EXPECT_FALSE(plan.sourceFound);
    EXPECT_FALSE(copySite(plan, missing, target, false));
    EXPECT_TRUE(QDir(target).isEmpty());
}

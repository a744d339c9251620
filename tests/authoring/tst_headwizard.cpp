// The head wizard: the text each page adds, the robots and refresh rules, and the steps with their
// button captions.
#include "authoring/headwizard.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::authoring;

// Lets GoogleTest print a failing QString comparison as quoted text.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {
// Loads the Russian language file with code page 1251 and returns text number n, which supplies
// the wizard's hint texts.
QString russianText(int n)
{
    prefs::LanguageTable t;
    t.load(QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/Русский/Русский.lng"), 1251);
    return t.text(n);
}

// Calls next with the same fields until it returns anything but Advanced, which happens after the
// third page, then returns the assembled head.
QString runWizard(const HeadFields &f)
{
    HeadWizard w;
    while (w.next(f) == HeadWizard::Outcome::Advanced) {
    }
    return w.text();
}
} // namespace

// The defaults give the generator, document-state "dynamic", robots "all", resource-type
// "DOCUMENT" and cache-control "public". Description and keywords set to the hint texts are
// written as they stand. An empty line separates the three pages, and the last page closes the
// head.
TEST(HeadWizard, TitleOnlyWithTheDefaultsGivesTheWholeHead)
{
    HeadFields f;
    f.title = QStringLiteral("Главная");
    f.description = russianText(txt::WizardDescriptionHint);
    f.keywords = russianText(txt::WizardKeywordsHint);
    // Confirms that the language file loaded, so the check really covers a written description.
    ASSERT_FALSE(f.description.isEmpty());
    const QString expected = QStringLiteral(
        "<head>\r\n"
        "<title>Главная</title>\r\n"
        "<meta name=\"generator\" content=\"Quillmere\">\r\n"
        "<meta name=\"description\" content=\"%1\">\r\n"
        "<meta name=\"keywords\" content=\"%2\">\r\n"
        "\r\n"
        "<meta name=\"document-state\" content=\"dynamic\">\r\n"
        "<meta name=\"robots\" content=\"all\">\r\n"
        "<meta name=\"resource-type\" content=\"DOCUMENT\">\r\n"
        "\r\n"
        "<meta name=\"cache-control\" content=\"public\">\r\n"
        "</head>\r\n").arg(f.description, f.keywords);
    EXPECT_EQ(runWizard(f), expected);
}

TEST(HeadWizard, FirstPageWritesFilledFieldsInOrderAsTyped)
{
    HeadFields f;
    f.author = QStringLiteral("A & B");
    f.copyright = QStringLiteral("\"C\"");
    f.keywords = QStringLiteral("k");
    EXPECT_EQ(headPart(f, 1), QStringLiteral("<head>\r\n"
                                             "<meta name=\"author\" content=\"A & B\">\r\n"
                                             "<meta name=\"copyright\" content=\"\"C\"\">\r\n"
                                             "<meta name=\"generator\" content=\"Quillmere\">\r\n"
                                             "<meta name=\"keywords\" content=\"k\">\r\n"));
    f.generator.clear();
    f.keywords.clear();
    f.author.clear();
    f.copyright.clear();
    EXPECT_EQ(headPart(f, 1), QStringLiteral("<head>\r\n"));
}

TEST(HeadWizard, RobotsLineFollowsTheGroupsBeforeTheWholePageChoices)
{
    // Exactly one group chosen decides the line: links alone give "noindex, follow" and document
    // alone "index, nofollow", whatever the whole-page choice. With both groups or neither, the
    // whole-page choice decides: "all", "none", or nothing when neither is chosen.
    const struct {
        bool links, document, all, nothing;
        const char *content;
    } cases[] = {
        {.links = true, .document = false, .all = true, .nothing = false, .content = "noindex, follow"},
        {.links = false, .document = true, .all = true, .nothing = false, .content = "index, nofollow"},
        {.links = true, .document = true, .all = true, .nothing = false, .content = "all"},
        {.links = false, .document = false, .all = false, .nothing = true, .content = "none"},
        // The whole-page choice stays chosen when the groups are changed afterwards.
        {.links = false, .document = false, .all = true, .nothing = false, .content = "all"},
        {.links = true, .document = true, .all = false, .nothing = true, .content = "none"},
        {.links = true, .document = true, .all = false, .nothing = false, .content = ""},
    };
    for (const auto &c : cases) {
        HeadFields f;
        f.indexLinks = c.links;
        f.indexDocument = c.document;
        f.indexAll = c.all;
        f.indexNothing = c.nothing;
        const QString content = QString::fromLatin1(c.content);
        EXPECT_EQ(robotsContent(f), content) << c.links << c.document << c.all << c.nothing;
        // The robots meta line is written on page 2 only when its content is not empty.
        EXPECT_EQ(headPart(f, 2).contains(QLatin1String("\"robots\"")), !content.isEmpty());
    }
}

TEST(HeadWizard, SecondPageWritesHomeStateAndResourceType)
{
    // A cleared resource type drops its line. Robots "all" comes from the default fields.
    HeadFields f;
    f.homePage = QStringLiteral("http://example.com/");
    f.staticDocument = true;
    f.resourceType.clear();
    EXPECT_EQ(headPart(f, 2), QStringLiteral("<meta name=\"url\" content=\"http://example.com/\">\r\n"
                                             "<meta name=\"document-state\" content=\"static\">\r\n"
                                             "<meta name=\"robots\" content=\"all\">\r\n"));
}

TEST(HeadWizard, ThirdPageCachingRefreshAndContentType)
{
    // Refresh is written only with an interval, and a URL is added after "; " only then. A charset
    // appears only together with a MIME type, as "type; charset=x". The third page ends with
    // "</head>" and no line break.
    const struct {
        const char *what;
        CacheControl cache;
        const char *interval, *url, *charset, *mime, *language;
        const char *text;
    } cases[] = {
        {"interval and address", CacheControl::Public, "5", "index.htm", "", "text/html", "",
         "<meta name=\"cache-control\" content=\"public\">\r\n<meta name=\"refresh\" content=\"5; index.htm\">\r\n</head>"},
        {"interval alone", CacheControl::Private, "10", "", "", "text/html", "",
         "<meta name=\"cache-control\" content=\"private\">\r\n<meta name=\"refresh\" content=\"10\">\r\n</head>"},
        {"address without interval", CacheControl::NoCache, "", "index.htm", "", "text/html", "",
         "<meta name=\"cache-control\" content=\"no-cache\">\r\n</head>"},
        {"charset without type", CacheControl::NoStore, "", "", "utf-8", "", "",
         "<meta name=\"cache-control\" content=\"no-store\">\r\n</head>"},
        {"type and charset, language", CacheControl::Public, "", "", "utf-8", "text/html", "ru",
         "<meta name=\"cache-control\" content=\"public\">\r\n"
         "<meta name=\"content-type\" content=\"text/html; charset=utf-8\">\r\n"
         "<meta name=\"content-language\" content=\"ru\">\r\n</head>"},
    };
    for (const auto &c : cases) {
        HeadFields f;
        f.cache = c.cache;
        f.refreshInterval = QString::fromLatin1(c.interval);
        f.refreshUrl = QString::fromLatin1(c.url);
        f.charset = QString::fromLatin1(c.charset);
        f.mimeType = QString::fromLatin1(c.mime);
        f.language = QString::fromLatin1(c.language);
        EXPECT_EQ(headPart(f, 3), QString::fromLatin1(c.text)) << c.what;
    }
}

TEST(HeadWizard, StepsCaptionsAndGoingBackRebuildTheLaterPage)
{
    // back on the first page does nothing. The Next caption turns into Finish on page 3, and next
    // there returns Finished.
    HeadWizard w;
    HeadFields f;
    EXPECT_EQ(w.step(), 1);
    EXPECT_FALSE(w.backEnabled());
    w.back(); // nothing before the first page
    EXPECT_EQ(w.step(), 1);

    EXPECT_EQ(w.next(f), HeadWizard::Outcome::Advanced);
    EXPECT_EQ(w.step(), 2);
    EXPECT_TRUE(w.backEnabled());
    EXPECT_EQ(w.nextCaptionText(), txt::WizardNext);
    EXPECT_EQ(w.next(f), HeadWizard::Outcome::Advanced);
    EXPECT_EQ(w.step(), 3);
    EXPECT_EQ(w.nextCaptionText(), txt::WizardFinish);

    w.back();
    EXPECT_EQ(w.step(), 2);
    EXPECT_TRUE(w.backEnabled());
    EXPECT_EQ(w.nextCaptionText(), txt::WizardNext);
    f.staticDocument = true;
    // Going back and pressing next again rebuilds page 2 from the current fields, replacing
    // "dynamic" with "static".
    EXPECT_EQ(w.next(f), HeadWizard::Outcome::Advanced);
    EXPECT_TRUE(w.parts()[1].contains(QLatin1String("content=\"static\"")));
    EXPECT_FALSE(w.parts()[1].contains(QLatin1String("dynamic")));
    EXPECT_EQ(w.next(f), HeadWizard::Outcome::Finished);
    EXPECT_TRUE(w.text().endsWith(QLatin1String("</head>\r\n")));

    // Two backs after Finished reach page 1, so finishing leaves the wizard on page 3.
    w.back();
    w.back();
    EXPECT_EQ(w.step(), 1);
    EXPECT_FALSE(w.backEnabled());
    // reset clears the pages already built.
    w.reset();
    EXPECT_TRUE(w.parts()[1].isEmpty());
}

// The tip of the day (moving at both ends, the random start, an empty file, which file is read), the
// manual chosen for a language and the update page's address.
#include "help/helplinks.h"
#include "help/tips.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::help;

// gtest uses a PrintTo overload to show values in failure messages; this one shows a QString as
// quoted UTF-8 text instead of raw bytes.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TEST(Tips, MovingStopsAtBothEnds)
{
    // Only the [tips] section counts, the ";" line is a comment, and "Second=two = 2" splits at
    // its first "=" into title Second and text "two = 2", so three tips remain.
    TipList t = TipList::fromText(QStringLiteral("[other]\nx=y\n[tips]\nFirst=one\n; a comment\nSecond=two = 2\nThird=three\n"));
    ASSERT_EQ(t.count(), 3);
    EXPECT_EQ(t.tip().title, QStringLiteral("First"));
    EXPECT_FALSE(t.hasPrevious());
    EXPECT_FALSE(t.previous());
    // position() counts from 1 and current() from 0: stepping back from "3 / 3" gives current() 1.
    EXPECT_EQ(t.position(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(t.next());
    EXPECT_EQ(t.tip().text, QStringLiteral("two = 2"));
    EXPECT_TRUE(t.next());
    EXPECT_FALSE(t.hasNext());
    EXPECT_FALSE(t.next());
    EXPECT_EQ(t.position(), QStringLiteral("3 / 3"));
    EXPECT_EQ(t.tip().title, QStringLiteral("Third"));
    EXPECT_TRUE(t.previous());
    EXPECT_EQ(t.current(), 1);
}

TEST(Tips, OneTipAndNoTips)
{
    TipList one = TipList::fromText(QStringLiteral("[tips]\nOnly=it\n"));
    // With one tip every seed lands on index 0, since 12345 % 1 is 0.
    one.start(12345);
    EXPECT_EQ(one.current(), 0);
    EXPECT_FALSE(one.hasNext());
    EXPECT_FALSE(one.hasPrevious());

    // No tips come from an empty text, from an empty tips section, or from entries under another
    // section; start() must still work on each, showing "1 / 0" and an empty tip.
    for (const char *text : {"", "[tips]\n", "[other]\na=b\n"}) {
        TipList none = TipList::fromText(QString::fromLatin1(text));
        none.start(7);
        EXPECT_EQ(none.count(), 0);
        EXPECT_EQ(none.position(), QStringLiteral("1 / 0"));
        EXPECT_TRUE(none.tip().title.isEmpty());
        EXPECT_FALSE(none.next() || none.previous());
    }
}

TEST(Tips, StartIsTheSeedModuloTheCount)
{
    TipList t = TipList::fromText(QStringLiteral("[tips]\na=1\nb=2\nc=3\n"));
    // 4000000000 exceeds the largest int, so the expected index is taken unsigned before the cast:
    // 4000000000 % 3 is 1, and seed 5 gives 2.
    for (unsigned seed : {0u, 1u, 5u, 4000000000u}) {
        t.start(seed);
        EXPECT_EQ(t.current(), int(seed % 3));
    }
}

TEST(Tips, TheLanguagesOwnFileComesFirst)
{
    test::TestFolder dir(false);
    const app::AppFolders f = dir.folders();
    // Without its own file a language falls back to the data folder's tips.ini; once
    // bin/lang/English/tips.ini exists English gets it, while Deutsch keeps the fallback.
    EXPECT_EQ(tipsFile(f, QStringLiteral("English")), f.data() + QStringLiteral("tips.ini"));
    dir.write(QStringLiteral("bin/lang/English/tips.ini"), "[tips]\n");
    EXPECT_EQ(tipsFile(f, QStringLiteral("English")), f.language(QStringLiteral("English")) + QStringLiteral("tips.ini"));
    EXPECT_EQ(tipsFile(f, QStringLiteral("Deutsch")), f.data() + QStringLiteral("tips.ini"));
}

TEST(Tips, ShippedTipsInEachLanguage)
{
    test::TestFolder dir;
    for (const char *language : {"Русский", "English"}) {
        const QString path = tipsFile(dir.folders(), QString::fromUtf8(language));
        // The language's name in the path shows that its own file was chosen, not the data
        // folder's.
        EXPECT_TRUE(path.contains(QString::fromUtf8(language))) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const TipList t = TipList::fromText(QString::fromUtf8(file.readAll()));
        EXPECT_GE(t.count(), 20) << language;
    }
}

TEST(HelpLinks, ManualOfTheLanguageElseTheDefaultOne)
{
    test::TestFolder dir(false);
    const app::AppFolders f = dir.folders();
    const QString russian = dir.write(QStringLiteral("help/helpРусский.html"), "<p>");
    const QString english = dir.write(QStringLiteral("help/helpEnglish.html"), "<p>");
    EXPECT_EQ(manualPath(f, QStringLiteral("English")), english);
    EXPECT_EQ(manualPath(f, QStringLiteral("Русский")), russian);
    EXPECT_EQ(manualPath(f, QString()), russian);               // the default language
    EXPECT_EQ(manualPath(f, QStringLiteral("Russian")), russian); // no manual of its own
    // A manual named for exactly that language wins once it exists; the default only covers a
    // missing one.
    const QString own = dir.write(QStringLiteral("help/helpRussian.html"), "<p>");
    EXPECT_EQ(manualPath(f, QStringLiteral("Russian")), own);
}

TEST(HelpLinks, UpdateAddressKeepsTheVersionOneValue)
{
    // A trailing slash on the site must not double, a path on the site is kept, and the version's
    // "&", "=", space, "#" and "+" become %26, %3D, %20, %23 and %2B so they stay inside the one
    // value.
    const struct {
        const char *site, *version, *address;
    } cases[] = {
        {"https://quillmere.org", "0.1.0", "https://quillmere.org/index.php?a=update&v=0.1.0"},
        {"https://quillmere.org/", "1.0", "https://quillmere.org/index.php?a=update&v=1.0"},
        {"https://example.org/q", "1.0&a=x #y+z", "https://example.org/q/index.php?a=update&v=1.0%26a%3Dx%20%23y%2Bz"},
        {"https://quillmere.org", "", "https://quillmere.org/index.php?a=update&v="},
    };
    // FullyEncoded keeps the percent escapes in the string, so the comparison sees exactly what
    // would be sent.
    for (const auto &c : cases)
        EXPECT_EQ(updateAddress(QString::fromUtf8(c.site), QString::fromUtf8(c.version)).toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.address));
}

} // namespace

// Favourite macros: which files of the "macro" folder are favourites, the name rules, renaming and
// deleting.
#include "macros/favourites.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qm::macros;
using qm::test::TestFolder;

TEST(Favourites, OnlyFilesEndingInSmallLetterQmmAreListedInNameOrder)
{
    TestFolder dir(false);
    const QString folder = favouritesFolder(dir.folders());
    EXPECT_TRUE(favouriteNames(folder).isEmpty()) << "the folder need not exist";
    // All but three of these must be left out: an extension in capitals or mixed case, a name
    // starting with a dot, ".qmm" not at the end, another extension, and a file named just "qmm".
    for (const char *f : {"beta.qmm", "Alpha.qmm", "caps.QMM", "mixed.Qmm", ".hidden.qmm", "x.qmm.bak", "notes.txt",
                          "два слова.qmm", "qmm"})
        dir.write(QStringLiteral("bin/macro/") + QString::fromUtf8(f), "\0\0\0\0");
    // A folder whose name ends in .qmm is not a favourite either.
    QDir(folder).mkdir(QStringLiteral("folder.qmm"));
    // Names come back without the extension, with spaces and Cyrillic letters kept.
    EXPECT_EQ(favouriteNames(folder),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("два слова")}));
}

TEST(Favourites, NameRules)
{
    // Each name is checked both ways; the two checks differ only on length, which is limited when
    // creating and not when renaming.
    struct Case {
        QString name;
        NameProblem created;
        NameProblem renamed;
    };
    // Twenty "ж" (40 UTF-8 bytes) and twenty emoji (40 UTF-16 units) pass, while 21 "ж" are
    // TooLong. Separators, "." and "..", and a leading dot are Unusable for both checks; an inner
    // dot is fine.
    const Case cases[] = {
        {QString(), NameProblem::Empty, NameProblem::Empty},
        {QString(20, QLatin1Char('a')), NameProblem::None, NameProblem::None},
        {QString(21, QLatin1Char('a')), NameProblem::TooLong, NameProblem::None},
        // Characters, not bytes or UTF-16 units.
        {QString(20, QChar(0x0436)), NameProblem::None, NameProblem::None},
        {QString::fromUcs4(std::u32string(20, U'\U0001F600').data(), 20), NameProblem::None, NameProblem::None},
        {QString(21, QChar(0x0436)), NameProblem::TooLong, NameProblem::None},
        {QStringLiteral("a/b"), NameProblem::Unusable, NameProblem::Unusable},
        {QStringLiteral("..\\b"), NameProblem::Unusable, NameProblem::Unusable},
        {QStringLiteral("."), NameProblem::Unusable, NameProblem::Unusable},
        {QStringLiteral(".."), NameProblem::Unusable, NameProblem::Unusable},
        {QStringLiteral(".hidden"), NameProblem::Unusable, NameProblem::Unusable},
        {QStringLiteral("a.b c"), NameProblem::None, NameProblem::None},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(checkFavouriteName(c.name), c.created) << c.name.toStdString();
        EXPECT_EQ(checkRenamedFavourite(c.name), c.renamed) << c.name.toStdString();
    }
}

TEST(Favourites, RenamingAndDeleting)
{
    TestFolder dir(false);
    const QString folder = favouritesFolder(dir.folders());
    dir.write(QStringLiteral("bin/macro/one.qmm"), "1");
    dir.write(QStringLiteral("bin/macro/two.qmm"), "2");

    // The refused rename must leave the existing two.qmm untouched.
    EXPECT_FALSE(renameFavourite(folder, QStringLiteral("one"), QStringLiteral("two"))) << "a favourite of that name exists";
    EXPECT_EQ(dir.read(QStringLiteral("bin/macro/two.qmm")), "2");
    // Renaming to the same name succeeds when the file exists but not when it is missing, so the
    // same-name case still needs the source.
    EXPECT_TRUE(renameFavourite(folder, QStringLiteral("one"), QStringLiteral("one")));
    EXPECT_FALSE(renameFavourite(folder, QStringLiteral("gone"), QStringLiteral("gone")));
    // A rename to a Cyrillic name moves the content, as the read after it shows.
    EXPECT_TRUE(renameFavourite(folder, QStringLiteral("one"), QStringLiteral("первый")));
    EXPECT_EQ(favouriteNames(folder), (QStringList{QStringLiteral("two"), QStringLiteral("первый")}));
    EXPECT_EQ(dir.read(QStringLiteral("bin/macro/первый.qmm")), "1");

    EXPECT_TRUE(deleteFavourite(folder, QStringLiteral("two")));
    // Deleting a favourite that is already gone returns false.
    EXPECT_FALSE(deleteFavourite(folder, QStringLiteral("two")));
    EXPECT_EQ(favouriteNames(folder), QStringList{QStringLiteral("первый")});
}

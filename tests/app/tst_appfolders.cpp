// Choosing the program folder, seeding the per-user folder, and emptying the working folders.
#include "app/appfolders.h"
#include "app/tempfiles.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qm::app;
using qm::test::TestFolder;

TEST(AppFolders, PathsAreBuiltFromTheProgramFolder)
{
    // The program folder is given with a trailing slash, and every derived path is a plain
    // concatenation under it.
    AppFolders f{QStringLiteral("/opt/q/")};
    EXPECT_EQ(f.data(), QStringLiteral("/opt/q/bin/"));
    EXPECT_EQ(f.languageFile(QStringLiteral("English")), QStringLiteral("/opt/q/bin/lang/English/English.lng"));
    // No language name: a file named ".lng" right in the "lang" folder, which is never there.
    EXPECT_EQ(f.languageFile(QString()), QStringLiteral("/opt/q/bin/lang/.lng"));
    EXPECT_EQ(f.temp(), QStringLiteral("/opt/q/temp/"));
    EXPECT_EQ(f.scriptsTemp(), QStringLiteral("/opt/q/scripts/temp/"));
}

TEST(AppFolders, AnExplicitFolderWins)
{
    TestFolder explicitDir, exeDir;
    // Both candidate folders exist, so the explicit one wins. It comes back absolute and with a
    // trailing slash. The two empty arguments mean no per-user folder and no seed source.
    const FolderChoice c = locateProgramFolder({explicitDir.path(), exeDir.path(), QString(), QString()});
    EXPECT_TRUE(c.error.isEmpty());
    EXPECT_EQ(c.folders.program, QDir(explicitDir.path()).absolutePath() + QLatin1Char('/'));
}

TEST(AppFolders, ANewOrEmptyExplicitFolderIsSeededAndOneHoldingOtherFilesIsAnError)
{
    QTemporaryDir parent;
    const QString seed = QStringLiteral(QM_TEST_DATA_DIR);
    // Each case prepares the explicit folder differently. seeded means both no error and the
    // seeded Русский language file being present.
    struct Case {
        const char *name;
        bool create;
        const char *otherFile; // a file already in the folder
        bool seedAvailable;
        bool seeded;
    } cases[] = {
        {.name = "new", .create = false, .otherFile = nullptr, .seedAvailable = true, .seeded = true},
        {.name = "empty", .create = true, .otherFile = nullptr, .seedAvailable = true, .seeded = true},
        {.name = "holds other files", .create = true, .otherFile = "notes.txt", .seedAvailable = true, .seeded = false},
        {.name = "no installed data", .create = true, .otherFile = nullptr, .seedAvailable = false, .seeded = false},
    };
    for (const Case &c : cases) {
        // Each case gets its own folder under the temporary parent, named after the case; the
        // "new" case leaves it uncreated.
        const QString folder = parent.filePath(QString::fromUtf8(c.name));
        if (c.create)
            QDir().mkpath(folder);
        if (c.otherFile) {
            // Opening for writing creates the file empty; it closes when f leaves the block.
            QFile f(folder + QLatin1Char('/') + QString::fromUtf8(c.otherFile));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Only the explicit folder is given, plus the seed source when the case has one.
        const FolderChoice r = locateProgramFolder({folder, QString(), QString(), c.seedAvailable ? seed : QString()});
        EXPECT_EQ(r.error.isEmpty(), c.seeded) << c.name;
        EXPECT_EQ(QFileInfo::exists(r.folders.languageFile(QStringLiteral("Русский"))), c.seeded) << c.name;
        // A folder holding other files is left as it was, with that one file as its only entry.
        if (c.otherFile)
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1) << c.name;
    }
}

TEST(AppFolders, ATreeBesideTheExecutableMakesAPortableCopy)
{
    TestFolder exeDir;
    QTemporaryDir user;
    // With no explicit folder, the folder of the executable is tried first. When it holds a tree,
    // it is used in place and the per-user folder stays empty.
    const FolderChoice c = locateProgramFolder({QString(), exeDir.path(), user.path(), QStringLiteral(QM_TEST_DATA_DIR)});
    EXPECT_EQ(c.folders.program, QDir(exeDir.path()).absolutePath() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(user.path()).isEmpty()) << "the per-user folder is not touched";
}

TEST(AppFolders, OtherwiseThePerUserFolderIsSeededOnceAndKeptAfterwards)
{
    QTemporaryDir exeDir, user;
    // The per-user folder does not exist yet and exeDir is empty, so the first call has to create
    // and seed userFolder from the test data.
    const QString userFolder = user.path() + QStringLiteral("/Quillmere");
    FolderChoice c = locateProgramFolder({QString(), exeDir.path(), userFolder, QStringLiteral(QM_TEST_DATA_DIR)});
    ASSERT_TRUE(c.error.isEmpty()) << c.error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(c.folders.settingsFile()));
    EXPECT_TRUE(QFileInfo::exists(c.folders.languageFile(QStringLiteral("Русский"))));
    EXPECT_TRUE(QFileInfo(c.folders.temp()).isDir());
    // The user's own settings survive the next start.
    QFile f(c.folders.settingsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The settings are overwritten with the user's own text. The second call must keep that text
    // instead of seeding the file again.
    f.write("[lang]\nlang=English\n");
    f.close();
    c = locateProgramFolder({QString(), exeDir.path(), userFolder, QStringLiteral(QM_TEST_DATA_DIR)});
    QFile again(c.folders.settingsFile());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("[lang]\nlang=English\n"));
}

TEST(AppFolders, NoInstalledDataIsAClearError)
{
    QTemporaryDir exeDir, user, nothing;
    // nothing is an empty folder given as the seed source. Without an explicit folder, with an
    // empty executable folder and with nothing to seed from, the choice must carry an error.
    const FolderChoice c = locateProgramFolder({QString(), exeDir.path(), user.path(), nothing.path()});
    EXPECT_FALSE(c.error.isEmpty());
}

TEST(TempFiles, EmptyingAFolderRemovesEverythingInsideButTheFolder)
{
    TestFolder dir(false);
    dir.write(QStringLiteral("temp/~NoName1.html"), "x");
    dir.write(QStringLiteral("temp/sub/deeper/f.txt"), "y");
    const QString ro = dir.write(QStringLiteral("temp/sub/readonly.txt"), "z");
    // emptyFolder has to remove a read-only file and a directory whose missing write permission
    // blocks deleting what it holds.
    QFile::setPermissions(ro, QFile::ReadOwner);
    QFile::setPermissions(dir.file(QStringLiteral("temp/sub/deeper")), QFile::ReadOwner | QFile::ExeOwner);
    // A link to a file outside: the link goes, its target stays.
    const QString outside = dir.write(QStringLiteral("keep/precious.txt"), "keep");
    QFile::link(outside, dir.file(QStringLiteral("temp/link")));
    // A link to an outside directory must be removed as a link, without being followed. Otherwise
    // keep/precious.txt would be deleted through it.
    QFile::link(dir.file(QStringLiteral("keep")), dir.file(QStringLiteral("temp/dirlink")));

    EXPECT_TRUE(emptyFolder(dir.file(QStringLiteral("temp"))));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("temp"))).isDir());
    // Hidden and System entries are listed as well, so no entry of any kind is missed by the
    // emptiness check.
    EXPECT_TRUE(QDir(dir.file(QStringLiteral("temp"))).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    EXPECT_EQ(dir.read(QStringLiteral("keep/precious.txt")), QByteArray("keep"));
}

TEST(TempFiles, EmptyPathsAndMissingFoldersDoNothing)
{
    // An empty path and a folder that does not exist both count as success.
    EXPECT_TRUE(emptyFolder(QString()));
    EXPECT_TRUE(emptyFolder(QStringLiteral("/nonexistent/quillmere-test")));
}

TEST(TempFiles, TheListDeletesWhatStillExists)
{
    TestFolder dir(false);
    TempFileList list;
    const QString a = dir.write(QStringLiteral("a/~page.html"), "1");
    const QString b = dir.file(QStringLiteral("gone.html"));
    list.add(a);
    list.add(b);
    // Adding a a second time is a duplicate, so the list holds two paths, not three.
    list.add(a);
    EXPECT_EQ(list.paths().size(), 2);
    // b never existed. deleteAll still succeeds, removes a and clears the list.
    EXPECT_TRUE(list.deleteAll());
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_TRUE(list.paths().isEmpty());
}

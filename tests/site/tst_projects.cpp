// Project registry, project files, the wizard's folder scan and name checks, and imports, on a
// temporary program folder.
#include "app/inidocument.h"
#include "app/mainini.h"
#include "site/projects.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace qm::site;

namespace {

// Each test builds its own fixture on a fresh temporary folder. The members are initialized in
// declaration order: folders is taken from folder and registry from folders, so moving a member
// above the one it reads would use it before it is set.
struct ProjectsFixture {
    qm::test::TestFolder folder;
    qm::app::AppFolders folders = folder.folders();
    ProjectRegistry registry{ProjectRegistry::defaultPath(folders)};

    QString registryValue(const QString &section, const QString &key) const
    {
        return qm::app::MainIni(ProjectRegistry::defaultPath(folders)).ReadString(section, key, QStringLiteral("<none>"));
    }
    // The one-byte content does not matter. Only the returned absolute path is used, as a project
    // entry or a scan target.
    QString makeFile(const QString &relative) const { return folder.write(relative, "x"); }
};

// Turns absolute paths into paths relative to root, so the expectations do not depend on where the
// temporary folder was made.
QStringList relativeTo(const QString &root, const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths)
        out << QDir(root).relativeFilePath(p);
    return out;
}

} // namespace

TEST(ProjectRegistry, WizardProjectIsWrittenAndRegistered)
{
    ProjectsFixture f;
    const QString a = f.makeFile(QStringLiteral("w/index.html"));
    const QString b = f.makeFile(QStringLiteral("w/style.css"));
    // The project file goes to data()/projects/<name>.qmp. The paths passed in become its keys in
    // the order given.
    const CreatedProject created = createProject(f.folders, QStringLiteral("site"), {a, b});
    EXPECT_EQ(created.projectFile, f.folders.data() + QStringLiteral("projects/site.qmp"));
    EXPECT_TRUE(created.leftOut.isEmpty());
    // The same file is read through the test folder's "bin/" prefix, so these assertions rely on
    // data() being that folder.
    const QString text = QString::fromUtf8(f.folder.read(QStringLiteral("bin/projects/site.qmp")));
    // Each path is a key with an empty value in a single [files] section. No other lines are
    // written.
    EXPECT_EQ(text, QStringLiteral("[files]\n") + a + QStringLiteral("=\n") + b + QStringLiteral("=\n"));
    // The registry numbers its entries from 1. It keeps count in [list] and nameN/pathN pairs in
    // [files].
    EXPECT_EQ(f.registryValue(QStringLiteral("list"), QStringLiteral("count")), QStringLiteral("1"));
    EXPECT_EQ(f.registryValue(QStringLiteral("files"), QStringLiteral("name1")), QStringLiteral("site"));
    EXPECT_EQ(f.registryValue(QStringLiteral("files"), QStringLiteral("path1")), created.projectFile);

    // A second project takes entry 2; an existing project file keeps its other keys.
    f.folder.write(QStringLiteral("bin/projects/two.qmp"), "[files]\n/kept/page.htm=\n");
    // The duplicate a is written once. The key that was already in two.qmp stays first and the new
    // path follows it.
    createProject(f.folders, QStringLiteral("two"), {a, a});
    EXPECT_EQ(readProjectFile(f.folders.data() + QStringLiteral("projects/two.qmp")),
              (QStringList{QStringLiteral("/kept/page.htm"), a}));
    // The argument is the count assumed when the registry gives none, as the next test shows.
    const auto list = f.registry.list(1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1].name, QStringLiteral("two"));
}

TEST(ProjectRegistry, CountDefaultsAndDamagedCounts)
{
    ProjectsFixture f;
    // Deleting the registry makes the count come from the argument of list: 1 gives one blank
    // entry, 0 gives an empty list.
    QFile::remove(ProjectRegistry::defaultPath(f.folders));
    // A missing registry: the site manager's list (default 1) shows one empty entry, the wizard's none.
    ASSERT_EQ(f.registry.list(1).size(), 1);
    EXPECT_TRUE(f.registry.list(1)[0].name.isEmpty());
    EXPECT_TRUE(f.registry.list(0).isEmpty());

    // A count far beyond the entries the file holds does not make an endless list.
    f.folder.write(QStringLiteral("bin/projects/main.ini"), "[list]\ncount=2000000000\n[files]\nname1=a\npath1=/p/a.qmp\n");
    // Only name1 and path1 exist. The test accepts one or two rows, as long as the huge count does
    // not drive the loop through two billion entries.
    const auto list = f.registry.list(1);
    EXPECT_LE(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("a"));
    // A negative count yields an empty list rather than falling back to the default.
    f.folder.write(QStringLiteral("bin/projects/main.ini"), "[list]\ncount=-5\n");
    EXPECT_TRUE(f.registry.list(1).isEmpty());
    // After the negative count, add still writes its entry in slot 1 (name1), not at a slot
    // computed from -5.
    f.registry.add(QStringLiteral("n"), QStringLiteral("/p/n.qmp"), 1);
    EXPECT_EQ(f.registryValue(QStringLiteral("files"), QStringLiteral("name1")), QStringLiteral("n"));
}

TEST(ProjectRegistry, OpenedProjectFileIsRegisteredOnce)
{
    ProjectsFixture f;
    const QString file = f.makeFile(QStringLiteral("elsewhere/My site.qmp"));
    // The returned name is the file's base name without the .qmp suffix. Calling twice with the
    // same path must leave a single registry entry.
    EXPECT_EQ(f.registry.addOpened(file), QStringLiteral("My site"));
    EXPECT_EQ(f.registry.addOpened(file), QStringLiteral("My site"));
    const auto list = f.registry.list(1);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].path, file);
}

TEST(ProjectFiles, PathsThatCannotBeKeysAreLeftOutAndNamed)
{
    ProjectsFixture f;
    const QString project = f.folders.data() + QStringLiteral("projects/odd.qmp");
    // An '=' would split the key, a line break would start a new line, and a trailing space would
    // be lost on reading. None of these could be read back as the same path.
    const QStringList odd{QStringLiteral("/w/a=b.html"), QStringLiteral("/w/line\nbreak.html"), QStringLiteral("/w/end ")};
    // The project file does not exist yet, so this call creates it. The returned list holds the
    // refused paths in input order.
    const QStringList left = addToProjectFile(project, QStringList{QStringLiteral("/w/ok.html")} + odd);
    EXPECT_EQ(left, odd);
    EXPECT_EQ(readProjectFile(project), QStringList{QStringLiteral("/w/ok.html")});
    // Paths that differ only in letter case are different files here.
    addToProjectFile(project, {QStringLiteral("/w/OK.html")});
    EXPECT_EQ(readProjectFile(project), (QStringList{QStringLiteral("/w/ok.html"), QStringLiteral("/w/OK.html")}));
}

TEST(ProjectWizard, FolderScanSkipsHiddenAndSpecialEntries)
{
    ProjectsFixture f;
    const QString root = f.folder.file(QStringLiteral("site"));
    for (const char *p : {"site/b.html", "site/a.css", "site/.hidden.html", "site/img/logo.png", "site/img/deep/x.gif",
                          "site/.git/config", "site/z/last.txt"})
        f.makeFile(QString::fromLatin1(p));
    // A named pipe is neither a regular file nor a folder. Opening it for reading would wait for a
    // writer, so the scan must not list it.
    ASSERT_EQ(mkfifo(QFile::encodeName(root + QStringLiteral("/pipe")).constData(), 0600), 0);
    // A dangling link to a target that does not exist must not appear in the results.
    ASSERT_EQ(symlink("nowhere", QFile::encodeName(root + QStringLiteral("/broken")).constData()), 0);
    // A link back up the tree must not make the scan endless.
    ASSERT_EQ(symlink("..", QFile::encodeName(root + QStringLiteral("/img/up")).constData()), 0);

    // Without recursion only top-level regular files are listed, sorted, so a.css comes before
    // b.html even though b.html was written first. .hidden.html and the special entries are left
    // out.
    EXPECT_EQ(relativeTo(root, scanFolder(root, false)), (QStringList{QStringLiteral("a.css"), QStringLiteral("b.html")}));
    // With recursion, files in subfolders are included and paths are sorted as plain strings.
    // Nothing under .git appears, and img/up is not followed.
    EXPECT_EQ(relativeTo(root, scanFolder(root, true)),
              (QStringList{QStringLiteral("a.css"), QStringLiteral("b.html"), QStringLiteral("img/deep/x.gif"),
                           QStringLiteral("img/logo.png"), QStringLiteral("z/last.txt")}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(scanFolder(f.folder.file(QStringLiteral("missing")), true).isEmpty());
}

TEST(ProjectWizard, NameChecks)
{
    const QList<ProjectEntry> registered{{QStringLiteral("Site"), QStringLiteral("/p/Site.qmp")},
                                         {QStringLiteral("Сайт"), QStringLiteral("/p/s.qmp")}};
    struct Case {
        const char *name;
        ProjectNameProblem expected;
    };
    // Names are trimmed, so "   " counts as empty and " SITE " matches "Site". The comparison
    // ignores case for non-Latin letters too, so "сайт" matches "Сайт". A name that could leave
    // the projects folder is refused, because it becomes a file name there. "site2" is free, so a
    // name is only taken when it matches in full, not when one name starts with another.
    const Case cases[] = {
        {.name = "", .expected = ProjectNameProblem::Empty},
        {.name = "   ", .expected = ProjectNameProblem::Empty},
        {.name = "site", .expected = ProjectNameProblem::Taken},
        {.name = " SITE ", .expected = ProjectNameProblem::Taken},
        {.name = "сайт", .expected = ProjectNameProblem::Taken},
        {.name = "../main", .expected = ProjectNameProblem::Unusable},
        {.name = "..", .expected = ProjectNameProblem::Unusable},
        {.name = "new site", .expected = ProjectNameProblem::None},
        {.name = "site2", .expected = ProjectNameProblem::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkProjectName(QString::fromUtf8(c.name), registered), c.expected) << c.name;
}

TEST(ProjectImport, OtherEditorsProjects)
{
    ProjectsFixture f;
    // In a .prj file the paths are the values of numbered keys under [Files]. Windows-style paths
    // are kept exactly, backslashes included. The [Options] section is ignored.
    const QString prj = f.folder.write(QStringLiteral("import/old.prj"), "[Options]\nx=1\n[Files]\n1=C:\\w\\a.htm\n2=C:\\w\\b.css\n");
    ImportedProject imported = importProject(f.folders, prj);
    ASSERT_EQ(imported.outcome, ImportedProject::Outcome::Imported);
    // The project is named after the imported file's base name.
    EXPECT_EQ(imported.name, QStringLiteral("old"));
    EXPECT_EQ(readProjectFile(imported.projectFile), (QStringList{QStringLiteral("C:\\w\\a.htm"), QStringLiteral("C:\\w\\b.css")}));

    // The extension is matched without regard to case. A .proj file holds its paths as keys of
    // [FileList], and the values ("1" or empty) are ignored.
    const QString proj = f.folder.write(QStringLiteral("import/Other.PROJ"), "[FileList]\n/srv/www/index.html=1\n/srv/www/s.css=\n");
    imported = importProject(f.folders, proj);
    ASSERT_EQ(imported.outcome, ImportedProject::Outcome::Imported);
    EXPECT_EQ(readProjectFile(imported.projectFile),
              (QStringList{QStringLiteral("/srv/www/index.html"), QStringLiteral("/srv/www/s.css")}));

    // Importing the same file again registers a second entry of that name.
    importProject(f.folders, prj);
    const auto list = f.registry.list(1);
    // A shipped registry says count=0, so the entries are 1 old, 2 Other, 3 old.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[2].name, QStringLiteral("old"));
    EXPECT_EQ(list[2].path, list[0].path);
}

TEST(ProjectImport, WrongOrDamagedFilesRegisterNothing)
{
    ProjectsFixture f;
    // A snapshot of the registry text, compared byte for byte at the end to show that failed
    // imports wrote nothing.
    const QString registryBefore = QString::fromUtf8(f.folder.read(QStringLiteral("bin/projects/main.ini")));
    struct Case {
        const char *file;
        QByteArray bytes;
        ImportedProject::Outcome outcome;
    };
    // 2048 bytes repeating the values 0 to 250. This does not parse as an INI file with a file
    // list.
    QByteArray binary;
    for (int i = 0; i < 2048; ++i)
        binary.append(char(i % 251));
    // The expected section depends on the extension. A .txt file is refused even with a valid
    // [Files] section. A .proj file with [Files] instead of [FileList] has no list, and so does
    // the binary .prj.
    const Case cases[] = {
        {.file = "x/site.txt", .bytes = "[Files]\n1=/a\n", .outcome = ImportedProject::Outcome::NotAProject},
        {.file = "x/shape.proj", .bytes = "[Files]\n1=/a\n", .outcome = ImportedProject::Outcome::NoFileList},
        {.file = "x/binary.prj", .bytes = binary, .outcome = ImportedProject::Outcome::NoFileList},
    };
    for (const Case &c : cases) {
        const QString path = f.folder.write(QString::fromLatin1(c.file), c.bytes);
        EXPECT_EQ(importProject(f.folders, path).outcome, c.outcome) << c.file;
    }
    // A path with no file behind it reports Unreadable rather than NoFileList.
    EXPECT_EQ(importProject(f.folders, f.folder.file(QStringLiteral("x/absent.prj"))).outcome,
              ImportedProject::Outcome::Unreadable);
    EXPECT_EQ(QString::fromUtf8(f.folder.read(QStringLiteral("bin/projects/main.ini"))), registryBefore);
    // The .proj that failed must not leave a project file behind.
    EXPECT_FALSE(QFile::exists(f.folders.data() + QStringLiteral("projects/shape.qmp")));
}

TEST(ProjectRegistry, RemovingAProjectMovesTheLaterOnesUp)
{
    ProjectsFixture f;
    // With count 0 as the default, the three adds fill slots 1 to 3 in order.
    for (const char *n : {"a", "b", "c"})
        f.registry.add(QString::fromLatin1(n), QStringLiteral("/p/%1.qmp").arg(QLatin1String(n)), 0);
    // remove takes a zero-based index, so 0 removes name1 ("a"). Entries b and c move into slots 1
    // and 2.
    f.registry.remove(0);
    const auto list = f.registry.list(1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, QStringLiteral("b"));
    EXPECT_EQ(list[1].path, QStringLiteral("/p/c.qmp"));
    // The old third slot no longer holds a name.
    EXPECT_EQ(f.registryValue(QStringLiteral("files"), QStringLiteral("name3")), QString());
    EXPECT_EQ(f.registryValue(QStringLiteral("list"), QStringLiteral("count")), QStringLiteral("2"));
    // An index past the last entry changes neither the list nor the file.
    f.registry.remove(5); // out of range: nothing
    EXPECT_EQ(f.registry.list(1).size(), 2);
}

TEST(ProjectFiles, RemoveAndRenameKeysInPlace)
{
    ProjectsFixture f;
    const QString project = f.folder.write(QStringLiteral("bin/projects/p.qmp"), "[files]\n/s/a.htm=\n/s/b.htm=\n/s/img/c.png=\n");
    // The renamed key keeps its position between a.htm and c.png instead of moving to the end.
    renameInProjectFile(project, QStringLiteral("/s/b.htm"), QStringLiteral("/s/bb.htm"));
    EXPECT_EQ(readProjectFile(project), (QStringList{QStringLiteral("/s/a.htm"), QStringLiteral("/s/bb.htm"), QStringLiteral("/s/img/c.png")}));
    // A path that is not in the file is ignored, and the other two are removed.
    removeFromProjectFile(project, {QStringLiteral("/s/a.htm"), QStringLiteral("/s/img/c.png"), QStringLiteral("/s/none")});
    EXPECT_EQ(readProjectFile(project), QStringList{QStringLiteral("/s/bb.htm")});
}

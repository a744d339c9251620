// Registering the program for file extensions in a private set of user folders: what is written, and
// that unticking takes back exactly that, giving back the defaults it replaced.
#include "app/inidocument.h"
#include "prefs/fileassociations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qm::prefs;

namespace {

// Returns an empty string when the file cannot be opened, so a missing file reads like an empty
// one; checks that must tell the two apart use QFile::exists instead.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Creates the parent folders first, so a test can seed a file before apply has made any folder;
// the ASSERT_TRUE inside this void helper leaves only the helper on failure, not the calling test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString defaultOf(const QString &mimeApps, const QString &type)
{
    // A missing file, section or key all give an empty string, which is how the tests check that a
    // default was taken away.
    return qm::app::IniDocument::fromText(readAll(mimeApps))
        .value(QStringLiteral("Default Applications"), type)
        .value_or(QString());
}

// Members are initialised in declaration order, so the temporary folder exists before the folders
// are derived from it, and those exist before the associations object is built.
class FileAssociationsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    XdgFolders folders{dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("config"))};
    // The program path holds a space, which the Exec line check below needs to see quoted.
    FileAssociations assoc{folders, QStringLiteral("/opt/my apps/quillmere")};
    const QString html = QStringLiteral("text/html");
};

} // namespace

TEST_F(FileAssociationsTest, RegistersKnownAndOwnTypes)
{
    // An extension with no known type gets a type made up under the program's own prefix, while
    // .htm maps to the standard text/html.
    const QString own = assoc.mimeTypeFor(QStringLiteral(".qmzz"));
    EXPECT_TRUE(own.startsWith(QStringLiteral("application/x-quillmere-"))) << qPrintable(own);
    EXPECT_EQ(assoc.mimeTypeFor(QStringLiteral(".htm")), html);

    QString error;
    // Two of the three extensions share text/html, which is why the MimeType line checked below
    // lists two types for three extensions.
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm"), QStringLiteral(".html"), QStringLiteral(".qmzz")}, &error))
        << qPrintable(error);
    const QString desktop = readAll(assoc.desktopFile());
    EXPECT_TRUE(desktop.contains(QStringLiteral("Exec=\"/opt/my apps/quillmere\" %f\n")));
    // One type per line, each once.
    EXPECT_TRUE(desktop.contains(QStringLiteral("MimeType=text/html;") + own + QStringLiteral(";\n")));
    EXPECT_TRUE(readAll(assoc.mimePackage()).contains(QStringLiteral("<glob pattern=\"*.qmzz\"/>")));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("quillmere.desktop"));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), own), QStringLiteral("quillmere.desktop"));
    // Everything lives in the given folders.
    EXPECT_TRUE(assoc.desktopFile().startsWith(dir.path()));
    EXPECT_TRUE(assoc.mimeAppsList().startsWith(folders.configHome));
}

TEST_F(FileAssociationsTest, UntickingGivesBackWhatWasReplaced)
{
    // A prior default for text/html, an unrelated png default and an extra section; the last check
    // compares bytes, so the blank line and the order must all come back unchanged.
    const QByteArray before = "[Added Associations]\ntext/html=firefox.desktop;\n\n[Default Applications]\n"
                              "text/html=firefox.desktop\nimage/png=viewer.desktop\n";
    writeAll(assoc.mimeAppsList(), before);
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm"), QStringLiteral(".qmzz")}));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("quillmere.desktop"));

    // Dropping the own type's extension removes its package and its default, keeps the other.
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm")}));
    EXPECT_FALSE(QFile::exists(assoc.mimePackage()));
    // The made-up type had no earlier default, so its entry is removed rather than restored.
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), assoc.mimeTypeFor(QStringLiteral(".qmzz"))), QString());
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("quillmere.desktop"));

    // Dropping the last one restores the former default and removes the desktop entry.
    ASSERT_TRUE(assoc.apply({}));
    EXPECT_FALSE(QFile::exists(assoc.desktopFile()));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("firefox.desktop"));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), QStringLiteral("image/png")), QStringLiteral("viewer.desktop"));
    EXPECT_EQ(readAll(assoc.mimeAppsList()).toUtf8(), before);
}

TEST_F(FileAssociationsTest, ADefaultTheUserChangedSinceIsLeftAlone)
{
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm")}));
    auto doc = qm::app::IniDocument::fromText(readAll(assoc.mimeAppsList()));
    // Changes the default outside the object, as a user would after apply ran.
    doc.setValue(QStringLiteral("Default Applications"), html, QStringLiteral("other.desktop"));
    writeAll(assoc.mimeAppsList(), doc.toText().toUtf8());
    // Unticking finds other.desktop rather than its own entry there, so it must not write back the
    // default it had replaced.
    ASSERT_TRUE(assoc.apply({}));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("other.desktop"));
    // Applying the same list twice keeps the first default it replaced.
    writeAll(assoc.mimeAppsList(), "[Default Applications]\ntext/html=firefox.desktop\n");
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm")}));
    // Here text/html already points at this program; recording that as the replaced default would
    // make the final unticking restore the program itself instead of firefox.desktop.
    ASSERT_TRUE(assoc.apply({QStringLiteral(".htm"), QStringLiteral(".html")}));
    ASSERT_TRUE(assoc.apply({}));
    EXPECT_EQ(defaultOf(assoc.mimeAppsList(), html), QStringLiteral("firefox.desktop"));
}

TEST_F(FileAssociationsTest, UnwritableFolderIsReported)
{
    // A plain file where the data folder belongs makes creating the folders under it fail, and
    // apply must say so through error.
    writeAll(dir.filePath(QStringLiteral("data")), "a file where the folder belongs");
    QString error;
    EXPECT_FALSE(assoc.apply({QStringLiteral(".htm")}, &error));
    EXPECT_FALSE(error.isEmpty());
}

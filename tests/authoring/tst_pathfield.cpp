// The file field's path logic: relative paths, the remembered answer of the relative-path question
// and when it is asked, the open dialog's filter; and the numeric-entry rule.
#include "app/mainini.h"
#include "authoring/digitfilter.h"
#include "authoring/pathfield.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::authoring;

// Gives gtest a printer for QString, so a failed EXPECT_EQ shows the text in quotes as UTF-8
// instead of raw bytes.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One relative-path case. what labels the failure, file is the target, document is the page the
// link is written into, and relative is the expected result.
struct RelativeCase {
    const char *what;
    const char *file;
    const char *document;
    const char *relative;
};

struct AskCase {
    const char *what;
    // As the case labels use them, 0 and 1 are No and Yes with the question asked again, and 2 and
    // 3 are No and Yes with it never asked again.
    int stored;            // "CalcRelativePath" before, -1 for none
    int answer;            // what the question returns when asked
    bool asked;
    int storedAfter;
    bool relative;
};

} // namespace

// Worked example, sibling: the common folder is C:\site, the document sits one level below it in
// pages, so one "../" is written and then img/a.gif. The common-prefix case shows folders are
// matched whole, so "a" and "ab" share nothing. Results always use forward slashes.
TEST(RelativePath, FromTheDocumentsFolder)
{
    const RelativeCase cases[] = {
        {"same folder", "C:\\site\\a.gif", "C:\\site\\index.html", "a.gif"},
        {"sub-folder", "C:\\site\\img\\a.gif", "C:\\site\\index.html", "img/a.gif"},
        {"parent", "C:\\site\\a.gif", "C:\\site\\pages\\index.html", "../a.gif"},
        {"sibling", "C:\\site\\img\\a.gif", "C:\\site\\pages\\index.html", "../img/a.gif"},
        {"sibling with a common name prefix", "C:\\site\\ab\\y.gif", "C:\\site\\a\\x.html", "../ab/y.gif"},
        {"folder names compared with case", "C:\\Site\\a.gif", "C:\\site\\x.html", "../Site/a.gif"},
        {"equal paths", "/home/u/site/x.html", "/home/u/site/x.html", "x.html"},
        {"slash paths, two up", "/srv/a/b.png", "/srv/c/d/e.html", "../../a/b.png"},
    };
    // EXPECT rather than ASSERT lets every case run; the label goes into the failure message.
    for (const RelativeCase &c : cases)
        EXPECT_EQ(MakeRelativePath(QString::fromUtf8(c.file), QString::fromUtf8(c.document)),
                  QString::fromUtf8(c.relative))
            << c.what;
}

TEST(RelativePath, QuestionAskedOnlyWhenTheStoredAnswerSaysSo)
{
    const AskCase cases[] = {
        {.what = "first time, No", .stored = -1, .answer = 0, .asked = true, .storedAfter = 0, .relative = false},
        {.what = "last Yes, asked again, Yes", .stored = 1, .answer = 1, .asked = true, .storedAfter = 1, .relative = true},
        {.what = "Yes and never ask again", .stored = 0, .answer = 3, .asked = true, .storedAfter = 3, .relative = true},
        {.what = "No and never ask again", .stored = 0, .answer = 2, .asked = true, .storedAfter = 2, .relative = false},
        {.what = "always No", .stored = 2, .answer = 1, .asked = false, .storedAfter = 2, .relative = false},
        {.what = "always Yes", .stored = 3, .answer = 0, .asked = false, .storedAfter = 3, .relative = true},
    };
    for (const AskCase &c : cases) {
        // Each case builds its own folder and settings file, so an answer stored by one case
        // cannot change whether the next one is asked.
        test::TestFolder dir(false);
        app::MainIni ini(dir.folders().settingsFile());
        // With -1 the key is left unwritten, which is the first-time case.
        if (c.stored >= 0)
            ini.write(app::keys::CalcRelativePath, c.stored);
        // The picture must really exist: a missing file is returned unchanged without a question.
        const QString picture = dir.write(QStringLiteral("site/img/a.gif"), "GIF89a");
        const QString document = dir.file(QStringLiteral("site/index.html"));
        bool asked = false;
        const QString written = ShowNCalc(QStringLiteral("file://") + picture, document, ini, [&] {
            asked = true;
            return c.answer;
        });
        EXPECT_EQ(asked, c.asked) << c.what;
        // When asked, the answer is stored as given. When not asked, the stored value is left as
        // it was.
        EXPECT_EQ(ini.read(app::keys::CalcRelativePath), c.storedAfter) << c.what;
        // The document lies in site/, so the relative form of site/img/a.gif is img/a.gif. No
        // means the plain path without the scheme.
        EXPECT_EQ(written, c.relative ? QStringLiteral("img/a.gif") : picture) << c.what;
    }
}

TEST(RelativePath, NoQuestionWithoutAFileADocumentOrTheSameRoot)
{
    test::TestFolder dir(false);
    app::MainIni ini(dir.folders().settingsFile());
    const QString picture = dir.write(QStringLiteral("site/a.gif"), "GIF89a");
    const QString document = dir.file(QStringLiteral("site/index.html"));
    int asked = 0;
    // Answer 3 would be stored if the question ran, so the key check at the end also proves it
    // never ran.
    const RelativePathQuestion ask = [&] {
        ++asked;
        return 3;
    };
    // An empty field and a bare scheme with no path both give an empty result.
    EXPECT_EQ(ShowNCalc(QString(), document, ini, ask), QString());
    EXPECT_EQ(ShowNCalc(QStringLiteral("file://"), document, ini, ask), QString());
    const QString missing = dir.file(QStringLiteral("site/none.gif"));
    EXPECT_EQ(ShowNCalc(QStringLiteral("file://") + missing, document, ini, ask), missing);
    // An empty document path means the page has no file yet, so there is no folder to be relative
    // to.
    EXPECT_EQ(ShowNCalc(QStringLiteral("file://") + picture, QString(), ini, ask), picture) << "unsaved document";
    // The picture lies under the test folder and the document on a D: drive, so they share no
    // root.
    EXPECT_EQ(ShowNCalc(picture, QStringLiteral("D:\\site\\index.html"), ini, ask), picture) << "another drive";
    EXPECT_EQ(ShowNCalc(QStringLiteral("http://host/a.gif"), document, ini, ask), QStringLiteral("http://host/a.gif"));
    EXPECT_EQ(asked, 0);
    // The key is looked up in the "common" section; its absence shows none of the early returns
    // wrote a setting.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("common"), QStringLiteral("CalcRelativePath")));
}

TEST(FileField, FilterPutsImagesFirstAndSkipsEmptyPieces)
{
    prefs::LanguageTable lang;
    // Six hundred empty lines, so that the indices set below exist in the table.
    QStringList lines(600);
    lines[446] = QStringLiteral("All files|*.*|");
    lines[545] = QStringLiteral("Images|*.gif;*.png||Icons|*.ico");
    lang.setLines(lines);
    // Each "name|patterns" pair becomes "name (patterns)", with ";" turned into a space and "*.*"
    // into "*". The empty pieces left by "||" and a trailing "|" are dropped. True puts the image
    // entries before "All files".
    EXPECT_EQ(fileFieldFilters(lang, true),
              QStringList({QStringLiteral("Images (*.gif *.png)"), QStringLiteral("Icons (*.ico)"),
                           QStringLiteral("All files (*)")}));
    EXPECT_EQ(fileFieldFilters(lang, false), QStringList({QStringLiteral("All files (*)")}));
}

TEST(DigitField, KeepsDigitsAndBackspaceOnly)
{
    EXPECT_EQ(typeIntoDigitField(QString(), QStringLiteral("1a2-3")), QStringLiteral("123"));
    // Three backspaces on "12" empty the field, and the extra one on an empty field is ignored, so
    // only 9 remains.
    EXPECT_EQ(typeIntoDigitField(QStringLiteral("12"), QStringLiteral("\b\b\b9")), QStringLiteral("9"));
    EXPECT_EQ(typeIntoDigitField(QString(), QStringLiteral("1.5.2")), QStringLiteral("152"));
    // With the separator allowed, the first comma is kept and the second is dropped, so "1,5,2"
    // gives "1,52".
    EXPECT_EQ(typeIntoDigitField(QString(), QStringLiteral("1,5,2"), true, QLatin1Char(',')), QStringLiteral("1,52"));
    EXPECT_FALSE(acceptsDigitKey(QChar(u'٣'), QString())) << "only the ASCII digits";
}

TEST(DigitField, NumbersMustFitIn32Bits)
{
    // 2147483647 is the largest signed 32-bit value; one more fails instead of wrapping.
    EXPECT_EQ(parseInt32(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(parseInt32(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(parseInt32(QStringLiteral("007")), 7);
    EXPECT_EQ(parseInt32(QString()), std::nullopt);
    // Only plain digits are parsed, so an exponent form such as 1e3 gives no value.
    EXPECT_EQ(parseInt32(QStringLiteral("1e3")), std::nullopt);
}

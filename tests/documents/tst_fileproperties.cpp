// File properties: the line-end kinds of a text, and the labelled rows in each shipped language.
#include "documents/fileproperties.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::documents;
using qm::test::TestFolder;

// Tests two parts of the file-properties code. lineEndKinds reports which of CR LF, lone LF and
// lone CR occur in a byte text, and mixed() says whether more than one of them does.
// fileProperties turns a file's info, its text format and those kinds into seven labelled rows.
// The second test loads each language table in turn and checks the rows: every label and value is
// filled, the date follows that language's locale, and the last row names the single kind or gives
// the language's mixed text.
TEST(FileProperties, LineEndKindsAreFoundWhereverTheyStand)
{
    struct Case {
        const char *name;
        QByteArray text;
        // Mixed is expected whenever two or more kinds are set; CR CR LF, for example, holds one
        // lone CR followed by one CR LF.
        bool crlf, lf, cr, mixed;
    } cases[] = {
        {"none", "one line", false, false, false, false},
        {"CR LF", "a\r\nb\r\n", true, false, false, false},
        {"LF", "a\nb\n", false, true, false, false},
        {"CR", "a\rb\r", false, false, true, false},
        {"CR at the very end", "a\r\nb\r", true, false, true, true},
        {"LF after many CR LF", QByteArray("x\r\n").repeated(1000) + "y\n", true, true, false, true},
        {"CR CR LF", "a\r\r\n", true, false, true, true},
        {"NUL bytes are text", QByteArray("a\0b\nc", 5), false, true, false, false},
    };
    for (const Case &c : cases) {
        const LineEndKinds k = lineEndKinds(c.text);
        EXPECT_EQ(k.crlf, c.crlf) << c.name;
        EXPECT_EQ(k.lf, c.lf) << c.name;
        EXPECT_EQ(k.cr, c.cr) << c.name;
        EXPECT_EQ(k.mixed(), c.mixed) << c.name;
    }
}

TEST(FileProperties, EveryValueHasItsLabelInTheInterfaceLanguage)
{
    TestFolder dir;
    const QString path = dir.write(QStringLiteral("site/page.html"), "<p>\r\n");
    for (const char *language : {"English", "Русский"}) {
        const QString name = QString::fromUtf8(language);
        prefs::LanguageTable lang;
        // Each language comes from the test folder's own file, and a failed load stops the test
        // rather than comparing rows against an empty table.
        ASSERT_TRUE(lang.load(dir.folders().languageFile(name), 1251));
        const QLocale locale(prefs::languageLocale(dir.folders().language(name)));
        const TextFormat format{1251, false, LineEnd::CrLf};
        const QList<PropertyRow> rows = fileProperties(QFileInfo(path), format, lineEndKinds("<p>\r\n"), lang, locale);
        ASSERT_EQ(rows.size(), 7) << language;
        for (const PropertyRow &r : rows)
            EXPECT_FALSE(r.label.isEmpty() || r.value.isEmpty()) << language;
        EXPECT_EQ(rows[0].value, QStringLiteral("page.html"));
        EXPECT_EQ(rows[3].value, locale.toString(QFileInfo(path).lastModified(), QLocale::LongFormat)) << language;
        EXPECT_EQ(rows[6].value, QStringLiteral("CR LF"));
        // The file on disk holds only CR LF, yet row 6 turns mixed here, so that row follows the
        // kinds passed in and not the file itself.
        const QList<PropertyRow> mixed = fileProperties(QFileInfo(path), format, lineEndKinds("a\nb\r\n"), lang, locale);
        EXPECT_EQ(mixed[6].value, lang.text(txt::MixedLineEnds)) << language;
    }
}

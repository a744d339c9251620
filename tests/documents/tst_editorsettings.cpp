// The editor settings as every editor takes them: numbers out of their controls' ranges never reach
// the editor as they stand.
#include "app/mainini.h"
#include "documents/editorsettings.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::documents;
using qm::test::TestFolder;

// readEditorSettings clamps the edge column and font sizes into range but discards a tab width
// outside it: 150 and 0 both come back as 0, while an edge of 999999 becomes 1000 and -1 becomes
// 0, and font sizes stop at FontDef's limits. An empty file gives 8, 80, 10 and 10.
TEST(EditorSettings, NumbersOutOfRangeAreLimitedOrIgnored)
{
    struct Case {
        const char *what;
        const char *file;
        int tabWidth; // 0: the editor keeps its width
        int edgeColumn;
        int textSize;
        int gutterSize;
    } cases[] = {
        {"nothing stored", "", 8, 80, 10, 10},
        {"ordinary values", "[editor]\ntabspaces=4\nedgepos=120\n[text]\nsize=14\n[gutter]\nsize=9\n", 4, 120, 14, 9},
        {"huge values", "[editor]\ntabspaces=150\nedgepos=999999\n[text]\nsize=999999\n[gutter]\nsize=$7FFFFFFF\n", 0,
         1000, app::FontDef::kMaxSize, app::FontDef::kMaxSize},
        {"zero and negative", "[editor]\ntabspaces=0\nedgepos=-1\n[text]\nsize=0\n[gutter]\nsize=-8\n", 0, 0,
         app::FontDef::kMinSize, app::FontDef::kMinSize},
    };
    for (const Case &c : cases) {
        // A fresh folder per case, so no settings file from an earlier case is read.
        TestFolder dir(false);
        app::MainIni ini(dir.write(QStringLiteral("bin/settings.ini"), c.file));
        const EditorSettings s = readEditorSettings(ini);
        EXPECT_EQ(s.tabWidth, c.tabWidth) << c.what;
        EXPECT_EQ(s.edgeColumn, c.edgeColumn) << c.what;
        EXPECT_EQ(s.textFont.size, c.textSize) << c.what;
        EXPECT_EQ(s.gutterFont.size, c.gutterSize) << c.what;
    }
}

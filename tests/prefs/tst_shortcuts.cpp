// Shortcut codes (Windows virtual keys with modifier bits) against Qt key combinations, and the files.
#include "prefs/shortcutcode.h"
#include "prefs/shortcutfile.h"
#include "support/testfolder.h"

#include <Qt>
#include <gtest/gtest.h>

using namespace qm::prefs;
using qm::test::TestFolder;

namespace {
// A shortcut code and the Qt key combination it must translate to, and back.
struct CodeCase {
    int code;
    int qt;
};
// Qt's modifier flags as plain ints so they can be OR'ed with key values in the table.
constexpr int Ctrl = Qt::ControlModifier, Shift = Qt::ShiftModifier, Alt = Qt::AltModifier, Pad = Qt::KeypadModifier;
} // namespace

TEST(ShortcutCode, TranslatesBothWays)
{
    // Codes add modifier bits to a key number; the cases themselves pair 16384 with Ctrl, 8192
    // with Shift and 32768 with Alt: 8306 is 8192 + 114, Shift with the F3 of code 114, and 24654
    // is 16384 + 8192 + 78, the N of 16462 = 16384 + 78.
    const CodeCase cases[] = {
        {.code = 16454, .qt = Ctrl | Qt::Key_F},             {.code = 114, .qt = Qt::Key_F3},
        {.code = 8306, .qt = Shift | Qt::Key_F3},            {.code = 16467, .qt = Ctrl | Qt::Key_S},
        {.code = 16462, .qt = Ctrl | Qt::Key_N},             {.code = 24654, .qt = Ctrl | Shift | Qt::Key_N},
        {.code = 32883, .qt = Alt | Qt::Key_F4},             {.code = 16496, .qt = Ctrl | Qt::Key_F1},
        {.code = 16433, .qt = Ctrl | Qt::Key_1},             {.code = 24624, .qt = Ctrl | Shift | Qt::Key_0},
        {.code = 46, .qt = Qt::Key_Delete},                  {.code = 0x60 + 5, .qt = Pad | Qt::Key_5},
        {.code = 0x6B, .qt = Pad | Qt::Key_Plus},            {.code = 0xBB, .qt = Qt::Key_Equal},
        {.code = 0xDB | 16384, .qt = Ctrl | Qt::Key_BracketLeft}, {.code = 0x87, .qt = Qt::Key_F24},
        {.code = 13, .qt = Qt::Key_Return},                  {.code = 0x21 | 32768 | 8192, .qt = Alt | Shift | Qt::Key_PageUp},
    };
    for (const CodeCase &c : cases) {
        EXPECT_EQ(shortcutToQtKey(ShortcutCode(c.code)), c.qt) << c.code;
        EXPECT_EQ(qtKeyToShortcut(c.qt), c.code) << c.code;
    }
}

TEST(ShortcutCode, EveryKnownVirtualKeyRoundTrips)
{
    for (int vk = 1; vk < 256; ++vk) {
        for (int mods : {0, int(kShift), int(kCtrl), int(kAlt), int(kCtrl | kShift)}) {
            const ShortcutCode code = ShortcutCode(vk | mods);
            // A result of 0 means the key has no Qt counterpart, and only keys that have one must
            // round-trip.
            const int qt = shortcutToQtKey(code);
            if (qt)
                EXPECT_EQ(qtKeyToShortcut(qt), code) << vk;
        }
    }
}

TEST(ShortcutCode, NoneAndUnknownKeysGiveZero)
{
    // No key and a lone modifier both give 0, as does a key number with no mapping.
    EXPECT_EQ(shortcutToQtKey(0), 0);
    EXPECT_EQ(shortcutToQtKey(kCtrl), 0); // Ctrl alone
    EXPECT_EQ(shortcutToQtKey(0xFF), 0);
    EXPECT_EQ(qtKeyToShortcut(Qt::Key_MediaPlay), 0);
}

TEST(ShortcutFile, GoodLinesAreKeptAndBadOnesReported)
{
    TestFolder dir(false);
    // Only the [shortcuts] section counts and spaces around = are dropped; an unknown name such as
    // NoSuch is kept, while a non-number, an empty value and 70000 are reported as their lines.
    const QString p = dir.write(QStringLiteral("bin/shortcuts.ini"),
                                "[other]\nSave1=1\n[shortcuts]\nSave1=16467\nFind1 = 16454\nN24=abc\nNoSuch=114\nOpen1=\n"
                                "Big=70000\n");
    const ShortcutFile f = readShortcutFile(p);
    ASSERT_TRUE(f.found);
    ASSERT_EQ(f.entries.size(), 3);
    EXPECT_EQ(f.entries[0].name, QStringLiteral("Save1"));
    EXPECT_EQ(f.entries[0].code, 16467);
    EXPECT_EQ(f.entries[1].name, QStringLiteral("Find1"));
    EXPECT_EQ(f.entries[2].name, QStringLiteral("NoSuch"));
    EXPECT_EQ(f.badLines, (QStringList{QStringLiteral("N24=abc"), QStringLiteral("Open1="), QStringLiteral("Big=70000")}));
    // A missing file is told apart by found being false.
    EXPECT_FALSE(readShortcutFile(dir.file(QStringLiteral("missing.ini"))).found);
}

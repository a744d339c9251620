// The settings store: value rules, encodings of colours and fonts, lists, atomic writes and damaged files.
#include "app/mainini.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace qm::app;
using qm::test::TestFolder;

namespace {

struct IniFixture : ::testing::Test {
    TestFolder dir{false};
    QString path = dir.file(QStringLiteral("bin/settings.ini"));
    MainIni ini{path};
    void put(const QByteArray &text) { dir.write(QStringLiteral("bin/settings.ini"), text); }
    QByteArray bytes() const { return dir.read(QStringLiteral("bin/settings.ini")); }
};

struct IntCase {
    const char *stored;
    int expected;
};

} // namespace

TEST_F(IniFixture, IntegersReadLikeTheStoreSays)
{
    const IntCase cases[] = {
        {.stored = "16", .expected = 16},          {.stored = "0x10", .expected = 16},
        {.stored = "0X1f", .expected = 31},        {.stored = "$10", .expected = 16},
        {.stored = "-5", .expected = -5},          {.stored = "  42  ", .expected = 42},
        {.stored = "\"7\"", .expected = 7},        {.stored = "$FFFFFFFF", .expected = -1},
        {.stored = "yes", .expected = 99},         {.stored = "", .expected = 99},
        {.stored = "12abc", .expected = 99},       {.stored = "99999999999", .expected = 99},
        {.stored = "$", .expected = 99},           {.stored = "0x123456789", .expected = 99},
    };
    for (const IntCase &c : cases) {
        put(QByteArray("[editor]\ntabspaces=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 99), c.expected)
            << "stored: " << c.stored;
    }
}

TEST_F(IniFixture, SwitchesAreIntegersAndUnparsableGivesTheDefault)
{
    put("[editor]\na=yes\nb=2\nc=0\nd=1\n");
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("a"), true));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("a"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("b"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("c"), true));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("d"), false));
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("editor"), QStringLiteral("missing"), true));
}

TEST_F(IniFixture, NamesIgnoreCaseFirstMatchWinsValuesAreTrimmedAndUnquotedOnce)
{
    put("; comment=no\n[Lang]\n  LANG  =  \"Русский\"  \nlang=second\n[lang]\nlang=third\n"
        "[q]\ns='x'\nd=\"\"a\"\"\nm=\"open\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("lang"), QStringLiteral("lang"), QString()), QStringLiteral("Русский"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("s"), QString()), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("d"), QString()), QStringLiteral("\"a\""));
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("m"), QString()), QStringLiteral("\"open"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("nosuch"), QStringLiteral("lang"), QStringLiteral("def")),
              QStringLiteral("def"));
}

TEST_F(IniFixture, ValuesAreCutAt2047Characters)
{
    put("[s]\nk=" + QByteArray(5000, 'x') + "\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("s"), QStringLiteral("k"), QString()).size(), 2047);
}

TEST_F(IniFixture, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt)
{
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 8), 8);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("History")).isEmpty());
    ini.WriteInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 4);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 8), 4);
}

TEST_F(IniFixture, WritesKeepOtherLinesAndTheFilesLineEnds)
{
    put("; my notes\r\n[editor]\r\nww=0\r\nfoo = bar \r\n\r\n[other]\r\nx=1\r\n");
    ini.WriteBool(QStringLiteral("EDITOR"), QStringLiteral("WW"), true);
    ini.WriteString(QStringLiteral("editor"), QStringLiteral("new"), QStringLiteral("v"));
    ini.WriteString(QStringLiteral("added"), QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(bytes(), QByteArray("; my notes\r\n[editor]\r\nww=1\r\nfoo = bar \r\nnew=v\r\n\r\n[other]\r\nx=1\r\n"
                                  "\r\n[added]\r\nk=1\r\n"));
}

TEST_F(IniFixture, ColoursAreWrittenByNameOrAsDollarHex)
{
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("a"), 0x00FF8000);
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("b"), 0x8000000F);
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("n"), 0x1FFFFFFF);
    EXPECT_TRUE(bytes().contains("a=$00FF8000\n"));
    EXPECT_TRUE(bytes().contains("b=clBtnFace\n"));
    EXPECT_TRUE(bytes().contains("n=clNone\n"));
    put("[c]\nx=clbtnface\ny=$00FF8000\nz=255\nw=nonsense\n");
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("x"), 0), 0x8000000Fu);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("y"), 0), 0x00FF8000u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("z"), 0), 255u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("w"), 0x123), 0x123u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("missing"), 0x80000005), 0x80000005u);
}

TEST_F(IniFixture, FontsAreSevenKeys)
{
    FontDef f;
    f.name = QStringLiteral("Courier New");
    f.size = 12;
    f.color = 0x0000FF;
    f.bold = true;
    ini.WriteFont(QStringLiteral("text"), f);
    EXPECT_EQ(bytes(), QByteArray("[text]\nname=Courier New\nsize=12\ncolor=255\nbold=1\nital=0\nstr=0\nunder=0\n"));
    EXPECT_EQ(ini.ReadFont(QStringLiteral("text")), f);
    EXPECT_EQ(ini.ReadFont(QStringLiteral("absent")), FontDef());
}

TEST_F(IniFixture, SectionsAsLists)
{
    put("[History]\nc=\n[after]\nk=1\n");
    ini.WriteSection(QStringLiteral("history"), {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(ini.ReadSection(QStringLiteral("History")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(bytes(), QByteArray("[History]\na=\nb=\n[after]\nk=1\n"));
    ini.WriteSection(QStringLiteral("History"));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("History")).isEmpty());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("after"), QStringLiteral("k"), 0), 1);
}

TEST_F(IniFixture, DamagedFilesReadWithoutHarm)
{
    QByteArray junk("\x00\x01\xff\xfe\n[broken\nk=1\n", 17);
    junk += "[long]\nv=" + QByteArray(1 << 20, 'y') + "\n[ok]\nx=5\n";
    put(junk);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("broken"), QStringLiteral("k"), 0), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ok"), QStringLiteral("x"), 0), 5);
    EXPECT_EQ(ini.ReadString(QStringLiteral("long"), QStringLiteral("v"), QString()).size(), 2047);
    ini.WriteInteger(QStringLiteral("ok"), QStringLiteral("x"), 6);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ok"), QStringLiteral("x"), 0), 6);
}

TEST_F(IniFixture, AnOldFileIn1251IsRead)
{
    put("[lang]\nlang=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\n"); // "Русский" in Windows-1251
    EXPECT_EQ(ini.ReadString(QStringLiteral("lang"), QStringLiteral("lang"), QString()), QStringLiteral("Русский"));
}

TEST_F(IniFixture, ARefusedWriteThrowsAndStoresNothing)
{
    // The settings file's folder is a plain file: no write can succeed, even as root.
    dir.write(QStringLiteral("blocker"), "not a folder");
    MainIni blocked(dir.file(QStringLiteral("blocker/settings.ini")));
    try {
        blocked.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
        FAIL() << "no error";
    } catch (const IniWriteError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + blocked.path());
    }
    EXPECT_EQ(dir.read(QStringLiteral("blocker")), QByteArray("not a folder"));
}

TEST_F(IniFixture, AWriteLeavesNoTemporaryFilesBehind)
{
    put("[a]\nk=1\n");
    for (int i = 0; i < 5; ++i)
        ini.WriteInteger(QStringLiteral("a"), QStringLiteral("k"), i);
    EXPECT_EQ(QDir(dir.file(QStringLiteral("bin"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings.ini")});
}

TEST_F(IniFixture, AnEmptyFileYieldsTheDocumentedDefaults)
{
    put("");
    EXPECT_FALSE(ini.read(keys::WordWrap));
    EXPECT_TRUE(ini.read(keys::LineNumbers));
    EXPECT_TRUE(ini.read(keys::Gutter));
    EXPECT_FALSE(ini.read(keys::GutterMenuMark));
    EXPECT_TRUE(ini.read(keys::SmartTab));
    EXPECT_TRUE(ini.read(keys::TagPages));
    EXPECT_TRUE(ini.read(keys::ToolPanel));
    EXPECT_FALSE(ini.read(keys::OnTop));
    EXPECT_EQ(ini.read(keys::TabSpaces), 8);
    EXPECT_EQ(ini.read(keys::EdgePos), 80);
    EXPECT_EQ(ini.read(keys::GutterColor), 0x8000000Fu);
    EXPECT_EQ(ini.read(keys::GradientStart), 0x00FFFFFFu);
    EXPECT_EQ(ini.read(keys::EditorColor), 0x80000005u);
    EXPECT_EQ(ini.read(keys::HistoryCount), 0);
    EXPECT_EQ(ini.read(keys::Language), QString());
}

// The settings store: value rules, encodings of colours and fonts, lists, atomic writes, damaged,
// unreadable and UTF-16 files, values that try to break their line, and integer ranges.
#include "app/mainini.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <stdexcept>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

using namespace qm::app;
using qm::test::TestFolder;

namespace {

// Each test gets a fresh folder and a store bound to bin/settings.ini inside it. put and bytes
// write and read that file's raw bytes directly, not through the store, so tests can set up and
// inspect exact file content.
struct IniFixture : ::testing::Test {
    TestFolder dir{false};
    QString path = dir.file(QStringLiteral("bin/settings.ini"));
    MainIni ini{path};
    void put(const QByteArray &text) { dir.write(QStringLiteral("bin/settings.ini"), text); }
    QByteArray bytes() const { return dir.read(QStringLiteral("bin/settings.ini")); }
};

// One row of an integer table: the raw text placed after "key=" and the integer the read must
// give.
struct IntCase {
    const char *stored;
    int expected;
};

} // namespace

TEST_F(IniFixture, IntegersReadLikeTheStoreSays)
{
    // Every row expecting 99 gets the default passed to ReadInteger, so that text must be
    // rejected. Such text includes words, empty text, trailing letters, a lone "$", and decimal or
    // hex beyond 32 bits. Blanks and one pair of quotes are removed before parsing. "$FFFFFFFF"
    // gives -1 because the hex value fills all 32 bits and is taken as signed.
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
        // Every row rewrites the file under the same store object, so each read must see the
        // file's current bytes rather than an earlier state.
        put(QByteArray("[editor]\ntabspaces=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 99), c.expected)
            << "stored: " << c.stored;
    }
}

TEST_F(IniFixture, SwitchesAreIntegersAndUnparsableGivesTheDefault)
{
    // Switches are parsed as integers. "yes" is not one, so the two reads of a return whichever
    // default is passed. Any nonzero number, such as 2, reads as true, and 0 reads as false.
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
    // The line starting with ";" is not read as a key. Section and key names match regardless of
    // case. The first matching line under the first matching header wins, so the later
    // "lang=second" and the second [lang] section are never reached. Blanks around name and value
    // are trimmed before unquoting.
    put("; comment=no\n[Lang]\n  LANG  =  \"Русский\"  \nlang=second\n[lang]\nlang=third\n"
        "[q]\ns='x'\nd=\"\"a\"\"\nm=\"open\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("lang"), QStringLiteral("lang"), QString()), QStringLiteral("Русский"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("s"), QString()), QStringLiteral("x"));
    // Only one enclosing pair is removed: stored ""a"" reads as "a" with its quotes. An opening
    // quote without a closing one, as in m, stays in the value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("d"), QString()), QStringLiteral("\"a\""));
    EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("m"), QString()), QStringLiteral("\"open"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("nosuch"), QStringLiteral("lang"), QStringLiteral("def")),
              QStringLiteral("def"));
}

TEST_F(IniFixture, ValuesAreCutAt2047Characters)
{
    // 5000 characters are stored but only 2047 are returned; the rest is dropped without an error.
    put("[s]\nk=" + QByteArray(5000, 'x') + "\n");
    EXPECT_EQ(ini.ReadString(QStringLiteral("s"), QStringLiteral("k"), QString()).size(), 2047);
}

TEST_F(IniFixture, MissingFileGivesDefaultsAndTheFirstWriteCreatesIt)
{
    // No file exists yet, so reads fall back to the defaults passed and ReadSection gives an empty
    // list.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 8), 8);
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("History")).isEmpty());
    // The first write creates the file, and the next read sees the written 4 rather than the
    // default 8.
    ini.WriteInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 4);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("editor"), QStringLiteral("tabspaces"), 8), 4);
}

TEST_F(IniFixture, WritesKeepOtherLinesAndTheFilesLineEnds)
{
    // The file has CR LF line ends, a comment line, a key with blanks around it and a blank line
    // before [other]. All of these must survive writes.
    put("; my notes\r\n[editor]\r\nww=0\r\nfoo = bar \r\n\r\n[other]\r\nx=1\r\n");
    ini.WriteBool(QStringLiteral("EDITOR"), QStringLiteral("WW"), true);
    ini.WriteString(QStringLiteral("editor"), QStringLiteral("new"), QStringLiteral("v"));
    ini.WriteString(QStringLiteral("added"), QStringLiteral("k"), QStringLiteral("1"));
    // The existing ww line is replaced in place even though upper-case names were passed. A new
    // key goes after the last key of its section, before the blank line. A new section is appended
    // after a blank line at the end. Every added line uses the file's CR LF.
    EXPECT_EQ(bytes(), QByteArray("; my notes\r\n[editor]\r\nww=1\r\nfoo = bar \r\nnew=v\r\n\r\n[other]\r\nx=1\r\n"
                                  "\r\n[added]\r\nk=1\r\n"));
}

TEST_F(IniFixture, ColoursAreWrittenByNameOrAsDollarHex)
{
    // Colours without a name are written as "$" and eight upper-case hex digits. The values
    // 0x8000000F and 0x1FFFFFFF are written as the names the expected lines show.
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("a"), 0x00FF8000);
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("b"), 0x8000000F);
    ini.WriteColor(QStringLiteral("c"), QStringLiteral("n"), 0x1FFFFFFF);
    EXPECT_TRUE(bytes().contains("a=$00FF8000\n"));
    EXPECT_TRUE(bytes().contains("b=clBtnFace\n"));
    EXPECT_TRUE(bytes().contains("n=clNone\n"));
    // Reading accepts a colour name in any case, "$" hex and plain decimal. Text that is none of
    // these gives the default passed.
    put("[c]\nx=clbtnface\ny=$00FF8000\nz=255\nw=nonsense\n");
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("x"), 0), 0x8000000Fu);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("y"), 0), 0x00FF8000u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("z"), 0), 255u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("w"), 0x123), 0x123u);
    EXPECT_EQ(ini.ReadColor(QStringLiteral("c"), QStringLiteral("missing"), 0x80000005), 0x80000005u);
}

TEST_F(IniFixture, FontsAreSevenKeys)
{
    // Only name, size, colour and bold are set; the rest keep FontDef's defaults, which the file
    // shows as zero.
    FontDef f;
    f.name = QStringLiteral("Courier New");
    f.size = 12;
    f.color = 0x0000FF;
    f.bold = true;
    ini.WriteFont(QStringLiteral("text"), f);
    // The seven keys are written in a fixed order, switches as 0 or 1 and the colour in decimal,
    // so 0x0000FF is stored as 255 rather than as "$" hex.
    EXPECT_EQ(bytes(), QByteArray("[text]\nname=Courier New\nsize=12\ncolor=255\nbold=1\nital=0\nstr=0\nunder=0\n"));
    EXPECT_EQ(ini.ReadFont(QStringLiteral("text")), f);
    // A font section that does not exist reads back as a default-constructed FontDef.
    EXPECT_EQ(ini.ReadFont(QStringLiteral("absent")), FontDef());
}

TEST_F(IniFixture, SectionsAsLists)
{
    // A list section stores one item per key with an empty value.
    put("[History]\nc=\n[after]\nk=1\n");
    ini.WriteSection(QStringLiteral("history"), {QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(ini.ReadSection(QStringLiteral("History")), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // WriteSection finds the section regardless of case and replaces all of its keys. It keeps the
    // original header spelling [History] and leaves the following section intact.
    EXPECT_EQ(bytes(), QByteArray("[History]\na=\nb=\n[after]\nk=1\n"));
    // With no list, WriteSection empties the section but keeps the section after it readable.
    ini.WriteSection(QStringLiteral("History"));
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("History")).isEmpty());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("after"), QStringLiteral("k"), 0), 1);
}

TEST_F(IniFixture, DamagedFilesReadWithoutHarm)
{
    // The length is passed explicitly because the data holds a zero byte that would end a C-string
    // copy. The header "[broken" lacks its closing bracket, yet its key is still found under
    // "broken".
    QByteArray junk("\x00\x01\xff\xfe\n[broken\nk=1\n", 17);
    // A value line of one mebibyte must be cut to 2047 characters without disturbing the section
    // that follows it.
    junk += "[long]\nv=" + QByteArray(1 << 20, 'y') + "\n[ok]\nx=5\n";
    put(junk);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("broken"), QStringLiteral("k"), 0), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ok"), QStringLiteral("x"), 0), 5);
    EXPECT_EQ(ini.ReadString(QStringLiteral("long"), QStringLiteral("v"), QString()).size(), 2047);
    // Writing into the damaged file must succeed, and the new value must read back.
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
        // Here the message is exactly one line, "Unable to write to " followed by the store's
        // path, with no reason line added.
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + blocked.path());
    }
    // The failed write must leave the blocking file's content untouched.
    EXPECT_EQ(dir.read(QStringLiteral("blocker")), QByteArray("not a folder"));
}

TEST_F(IniFixture, AWriteLeavesNoTemporaryFilesBehind)
{
    put("[a]\nk=1\n");
    for (int i = 0; i < 5; ++i)
        ini.WriteInteger(QStringLiteral("a"), QStringLiteral("k"), i);
    // After five writes the folder must list only settings.ini, hidden files included, so any
    // temporary file that a write creates must be gone each time.
    EXPECT_EQ(QDir(dir.file(QStringLiteral("bin"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("settings.ini")});
}

TEST_F(IniFixture, AnEmptyFileYieldsTheDocumentedDefaults)
{
    put("");
    // An empty file holds no key lines, so read on each typed key returns that key's default.
    // Colour keys compare as unsigned values.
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

namespace {

// Runs the file accesses of its lifetime as an ordinary user, so that a file without read permission
// really cannot be read even when the tests run as root (a file-system user id other than 0 takes away
// the calling thread's right to bypass permissions). The given folders are opened to everyone, so that
// the user could replace the file if the store tried to.
class AsOrdinaryUser {
public:
    // Folder permissions are widened in every run, but the file-system ids are switched only for
    // root. For other users the permission bits already apply.
    explicit AsOrdinaryUser(const QStringList &openFolders)
    {
        for (const QString &f : openFolders)
            QFile::setPermissions(f, QFile::Permissions(0x7777));
        if (::geteuid() != 0)
            return;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
        // setfsuid returns the previous file-system user id and reports no error. Calling it with
        // -1, which is not a valid id, changes nothing and returns the current id. Comparing that
        // id with kNobody shows whether the switch took effect.
        m_switched = ::setfsuid(uid_t(-1)) == kNobody;
    }
    ~AsOrdinaryUser()
    {
        // The ids are restored only when the process is root, matching the constructor's
        // condition; the user id is restored before the group id.
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    // False when root could not give up its rights here: the file could not be made unreadable.
    bool works() const { return m_switched || ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    // True only when root's file-system user id was really switched.
    bool m_switched = false;
};

// Builds a UTF-16 file image: a byte-order mark, then each UTF-16 code unit as two bytes in the
// chosen order. For example, code unit 0x0420 becomes bytes 0x20 0x04 in little-endian order.
// QString yields code units, so a character outside the BMP becomes its surrogate pair, and a lone
// surrogate is written unchanged. The damaged-file tests rely on that.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray b = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        b.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return b;
}

} // namespace

TEST_F(IniFixture, AFileThatCannotBeReadIsNeverWrittenOverAndTheRefusalIsToldOnce)
{
    // The content the file must still hold, byte for byte, after every refused write.
    const QByteArray before("[lang]\nlang=English\n[editor]\nww=1\n");
    const QStringList folders{dir.path(), dir.file(QStringLiteral("bin"))};
    struct Case {
        const char *what;
        std::function<void()> block;   // makes the settings file unreadable
        std::function<void()> unblock; // undoes it
        bool asUser;                   // root reads every file: the test gives up that right meanwhile
    } cases[] = {
        {"no read permission", [&] { QFile::setPermissions(path, {}); },
         [&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); }, true},
        {"a folder in its place", [&] { QFile::remove(path); QDir().mkpath(path + QStringLiteral("/keep")); },
         [&] { QDir(path).removeRecursively(); put(before); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new store, so a refusal already reported in the previous case cannot
        // silence this one.
        MainIni store(path);
        put(before);
        // The file is blocked after it gets content, so reads fail on a file whose content is
        // known.
        c.block();
        {
            std::optional<AsOrdinaryUser> user;
            if (c.asUser) {
                user.emplace(folders);
                // If root keeps its right to bypass permissions, the file stays readable. In that
                // case GTEST_SKIP ends the whole test rather than only this case.
                if (!user->works())
                    GTEST_SKIP() << "root cannot give up its right to read files here";
            }
            // An unreadable file reads like an empty one: every key gives its default.
            EXPECT_EQ(store.read(keys::Language), QString()) << "reads give the defaults";
            try {
                // The first write that would replace unreadable content throws once. The message
                // has two lines: the usual "Unable to write to" line and a reason saying the file
                // cannot be read.
                store.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), false);
                ADD_FAILURE() << "the first refused write says nothing";
            } catch (const IniWriteError &e) {
                const QStringList lines = QString::fromUtf8(e.what()).split(QLatin1Char('\n'));
                ASSERT_EQ(lines.size(), 2);
                EXPECT_EQ(lines[0], QStringLiteral("Unable to write to ") + path);
                EXPECT_TRUE(lines[1].contains(QLatin1String("cannot be read"))) << lines[1].toStdString();
            }
            // Told once: later writes store nothing and say nothing.
            EXPECT_NO_THROW(store.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QStringLiteral("x")));
            // The silence also covers other sections and WriteSection, not only the key that was
            // refused.
            EXPECT_NO_THROW(store.WriteSection(QStringLiteral("History"), {QStringLiteral("/a")}));
        }
        c.unblock();
        // After unblocking, the bytes equal the original content, so no refused write replaced the
        // file.
        EXPECT_EQ(bytes(), before);
        // Readable again, writes go through; a new refusal after that is told again.
        store.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), false);
        // The successful write changes ww from 1 to 0 and keeps [lang]. A later block must throw
        // again, so the refusal state is cleared once the file can be read.
        EXPECT_EQ(bytes(), QByteArray("[lang]\nlang=English\n[editor]\nww=0\n"));
        put(before);
        c.block();
        {
            std::optional<AsOrdinaryUser> user;
            // No works() check is needed here. A failed switch already skipped the test during
            // this case's first block.
            if (c.asUser)
                user.emplace(folders);
            EXPECT_THROW(store.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), false), IniWriteError);
        }
        c.unblock();
        EXPECT_EQ(bytes(), before);
    }
}

TEST_F(IniFixture, Utf16FilesAreReadAndWrittenBackAsUtf8)
{
    // The text mixes CR LF ends, Cyrillic and a character outside the BMP, so the reader must join
    // the surrogate pair into one character.
    const QString text = QStringLiteral("; заметки\r\n[lang]\r\nlang=Русский\r\n[run]\r\n1=/opt/😀/browser\r\n");
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        // The same store reads both byte orders in turn; each pass overwrites the UTF-8 file left
        // by the previous pass.
        put(utf16(text, bigEndian));
        EXPECT_EQ(ini.read(keys::Language), QStringLiteral("Русский"));
        EXPECT_EQ(ini.read(keys::Browsers[0]), QStringLiteral("/opt/😀/browser"));
        ini.WriteBool(QStringLiteral("editor"), QStringLiteral("ww"), true);
        // One write converts the whole file to UTF-8. The comment line and CR LF ends are kept,
        // and the new section is appended with CR LF.
        EXPECT_EQ(QString::fromUtf8(bytes()), text + QStringLiteral("\r\n[editor]\r\nww=1\r\n"));
    }
}

TEST_F(IniFixture, DamagedUtf16IsLeftAsItIs)
{
    struct Case {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a lone surrogate", utf16(QStringLiteral("[a]\nk=") + QChar(0xD800) + QStringLiteral("\nn=1\n"), false)},
        {"a lone low surrogate, big-endian", utf16(QStringLiteral("[a]\nk=x") + QChar(0xDC00) + QStringLiteral("\nn=1\n"), true)},
        {"an odd last byte", utf16(QStringLiteral("[a]\nn=1\n"), false) + 'x'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new store per case, so a refusal already reported in an earlier case does not carry
        // over.
        MainIni store(path);
        put(c.bytes);
        // The key after the damaged part still reads as "1", so damage to one line does not stop
        // the rest of the file from being read.
        EXPECT_EQ(store.ReadString(QStringLiteral("a"), QStringLiteral("n"), QString()), QStringLiteral("1"));
        try {
            store.WriteString(QStringLiteral("a"), QStringLiteral("n"), QStringLiteral("2"));
            ADD_FAILURE() << "the refused write says nothing";
        } catch (const IniWriteError &e) {
            // Damaged UTF-16 cannot be written back as it was. The first write therefore throws,
            // with the usual line followed by a line break and a reason.
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Unable to write to ") + path + QLatin1Char('\n')));
        }
        EXPECT_NO_THROW(store.WriteString(QStringLiteral("a"), QStringLiteral("n"), QStringLiteral("3")));
        // The next write is silent, and the file keeps its original damaged bytes.
        EXPECT_EQ(bytes(), c.bytes);
    }
}

TEST_F(IniFixture, NoValueOrKeyCanChangeTheFilesStructure)
{
    // "%1" takes a line break. Stored as it is, the value would start a new [lang] section holding
    // lang=Hacked.
    const QString attack = QStringLiteral("x%1[lang]%1lang=Hacked%1");
    struct Case {
        const char *what;
        QString lineBreak;
    } breaks[] = {
        {"CR LF", QStringLiteral("\r\n")}, {"LF", QStringLiteral("\n")},        {"CR", QStringLiteral("\r")},
        {"VT", QStringLiteral("\v")},      {"FF", QStringLiteral("\f")},        {"NEL", QStringLiteral("\u0085")},
        {"LS", QStringLiteral("\u2028")},  {"PS", QStringLiteral("\u2029")},
    };
    const QByteArray start("[lang]\nlang=English\n[general]\nk=1\n");
    for (const Case &c : breaks) {
        SCOPED_TRACE(c.what);
        const QString evil = attack.arg(c.lineBreak);
        const QString blanks(c.lineBreak.size(), QLatin1Char(' '));
        // Each line break is expected to become one blank per UTF-16 unit, and reading trims the
        // trailing blanks. With LF, "x\n[lang]\nlang=Hacked\n" reads as "x [lang] lang=Hacked"; CR
        // LF gives two blanks at each break.
        const QString flat = attack.arg(blanks).trimmed();
        put(start);
        ini.WriteString(QStringLiteral("general"), QStringLiteral("v"), evil);
        EXPECT_EQ(ini.ReadString(QStringLiteral("general"), QStringLiteral("v"), QString()), flat);
        // "=" is swapped for "-" because a key containing "=" is refused outright. This write
        // checks that line breaks inside a key are flattened too, not refused.
        ini.WriteString(QStringLiteral("general"), QString(evil).replace(QLatin1Char('='), QLatin1Char('-')),
                        QStringLiteral("2"));
        FontDef f;
        f.name = evil;
        ini.WriteFont(QStringLiteral("text"), f);
        EXPECT_EQ(ini.ReadFont(QStringLiteral("text")).name, flat);
        // The same flattening applies to list items written by WriteSection.
        ini.WriteSection(QStringLiteral("History"), {QStringLiteral("/a%1[lang]%1lang").arg(c.lineBreak)});
        EXPECT_EQ(ini.ReadSection(QStringLiteral("History")), QStringList{QStringLiteral("/a%1[lang]%1lang").arg(blanks)});
        // The language is untouched and the writes added no section of their own.
        EXPECT_EQ(ini.read(keys::Language), QStringLiteral("English"));
        QStringList headers;
        // Headers are collected from lines split on LF. Exactly four must appear in this order, so
        // the font and list writes created [text] and [History], and no value, key or item added a
        // header.
        for (const QString &line : QString::fromUtf8(bytes()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1Char('[')))
                headers << line;
        EXPECT_EQ(headers, (QStringList{QStringLiteral("[lang]"), QStringLiteral("[general]"), QStringLiteral("[text]"),
                                        QStringLiteral("[History]")}));
    }
}

TEST_F(IniFixture, NamesThatCannotBeWrittenAreRefusedAndNothingIsStored)
{
    struct Case {
        const char *what;
        QString section;
        QString key;
    } cases[] = {
        {"key with =", QStringLiteral("general"), QStringLiteral("lang=Hacked")},
        {"key that is a header", QStringLiteral("general"), QStringLiteral("[lang]")},
        {"key that is a header after blanks", QStringLiteral("general"), QStringLiteral("  [x")},
        {"key that is a comment", QStringLiteral("general"), QStringLiteral(";k")},
        {"section with ]", QStringLiteral("a]b"), QStringLiteral("k")},
        {"section with a line break", QStringLiteral("a\n[lang"), QStringLiteral("k")},
        {"section with a paragraph separator", QStringLiteral("a\u2029b"), QStringLiteral("k")},
    };
    // Each refused name must leave the file byte for byte as it was, for WriteString and
    // WriteSection alike.
    const QByteArray start("[lang]\nlang=English\n");
    for (const Case &c : cases) {
        put(start);
        // A key is refused when it contains "=", or when it starts with "[" or ";" after leading
        // blanks. A section is refused when it contains "]" or any line break, including U+2029.
        EXPECT_THROW(ini.WriteString(c.section, c.key, QStringLiteral("v")), std::invalid_argument) << c.what;
        EXPECT_THROW(ini.WriteSection(c.section, {c.key}), std::invalid_argument) << c.what;
        EXPECT_EQ(bytes(), start) << c.what;
    }
    // A key may hold "[" and ";" further in, and blanks where line breaks were.
    ini.WriteString(QStringLiteral("general"), QStringLiteral("a[b];c"), QStringLiteral("1"));
    // A line break inside a key is not refused. It becomes a blank, so "d\ne" is stored and read
    // back as "d e".
    ini.WriteString(QStringLiteral("general"), QStringLiteral("d\ne"), QStringLiteral("2"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("general"), QStringLiteral("a[b];c"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("general"), QStringLiteral("d e"), QString()), QStringLiteral("2"));
}

TEST_F(IniFixture, ValuesReadBackAsWrittenEvenInQuotes)
{
    // Reading removes one pair of enclosing quotes, so a value that has them is written with one more.
    struct Case {
        const char *written;
        const char *read;
    } cases[] = {
        {"\"quoted\"", "\"quoted\""},         {"'single'", "'single'"},
        {"\"\"", "\"\""},                     {"''", "''"},
        {"\"", "\""},                         {"\"a\" and \"b\"", "\"a\" and \"b\""},
        {" \"spaced\" ", " \"spaced\" "},     {"\"mixed'", "\"mixed'"},
        {"plain", "plain"},                   {"  trimmed  ", "trimmed"},
    };
    // A value whose trimmed form is enclosed in quotes comes back whole, blanks outside the quotes
    // included, as " \"spaced\" " shows. A plain value with outer blanks comes back trimmed.
    for (const Case &c : cases) {
        // Each row overwrites the same key, so every read sees only its own row's value.
        ini.WriteString(QStringLiteral("q"), QStringLiteral("k"), QString::fromUtf8(c.written));
        EXPECT_EQ(ini.ReadString(QStringLiteral("q"), QStringLiteral("k"), QString()), QString::fromUtf8(c.read))
            << c.written;
    }
}

TEST_F(IniFixture, IntegerKeysAreReadWithinTheirRange)
{
    struct Case {
        IntKey key;
        const char *stored; // nullptr: no such line
        int read;
        // read is what read() returns: the value clamped into the key's bounds, or the default
        // when the text is no number. inRange is what readInRange returns: nullopt when the stored
        // number lies outside the bounds. For example, TabSpaces reads "150" as 100 and "0" as 1,
        // while "junk" gives the default 8 from both.
        std::optional<int> inRange;
    } cases[] = {
        {keys::TabSpaces, nullptr, 8, 8},        {keys::TabSpaces, "4", 4, 4},
        {keys::TabSpaces, "100", 100, 100},      {keys::TabSpaces, "150", 100, std::nullopt},
        {keys::TabSpaces, "0", 1, std::nullopt}, {keys::TabSpaces, "junk", 8, 8},
        {keys::EdgePos, nullptr, 80, 80},        {keys::EdgePos, "999999", 1000, std::nullopt},
        {keys::EdgePos, "-5", 0, std::nullopt},  {keys::EdgePos, "0", 0, 0},
        {keys::HistoryCount, nullptr, 0, 0},     {keys::HistoryCount, "2147483647", 100, std::nullopt},
        {keys::HistoryCount, "-1", 0, std::nullopt}, {keys::HistoryCount, "$A", 10, 10},
        {keys::CalcRelativePath, nullptr, 0, 0}, {keys::CalcRelativePath, "7", 3, std::nullopt},
        {keys::CalcRelativePath, "-2147483648", 0, std::nullopt}, {keys::CalcRelativePath, "2", 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key.key) + "=" + (c.stored ? c.stored : "(none)"));
        // Every key's default must itself lie within the key's minimum and maximum.
        EXPECT_LE(c.key.min, c.key.def);
        EXPECT_LE(c.key.def, c.key.max);
        // nullptr rows write an empty file, so the key is absent and read returns the default.
        put(c.stored ? QByteArray("[") + c.key.section + "]\n" + c.key.key + "=" + c.stored + "\n" : QByteArray());
        EXPECT_EQ(ini.read(c.key), c.read);
        EXPECT_EQ(ini.readInRange(c.key), c.inRange);
    }
}

TEST_F(IniFixture, FontSizesAreReadWithinTheSizesAFontMayHave)
{
    // A font size is clamped to FontDef::kMinSize through kMaxSize, and text that is no number
    // gives 10.
    const IntCase cases[] = {
        {.stored = "999999", .expected = FontDef::kMaxSize}, {.stored = "0", .expected = FontDef::kMinSize},
        {.stored = "-12", .expected = FontDef::kMinSize},    {.stored = "12", .expected = 12},
        {.stored = "x", .expected = 10},
    };
    for (const IntCase &c : cases) {
        put(QByteArray("[text]\nsize=") + c.stored + "\n");
        EXPECT_EQ(ini.ReadFont(QStringLiteral("text")).size, c.expected) << c.stored;
    }
}

// Macro files: the byte layout, the round trip of every kind of event, texts in UTF-8 and in 8-bit
// code pages, and the refusal of damaged files with what is wrong and where.
#include "macros/editorcommand.h"
#include "macros/macrofile.h"
#include "macros/macromessages.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <QFile>
#include <set>
#include <gtest/gtest.h>

using namespace qm::macros;
using Kind = MacroFileError::Kind;

namespace {

// Little-endian pieces for writing files by hand.
QByteArray u16(int v)
{
    // Low byte first; bits above 16 are dropped, so u16(630) gives 76 02 and u16(9999) gives 0F
    // 27.
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
    return b;
}
QByteArray i32(qint64 v)
{
    // Takes a qint64 so that test values of either sign fit; the cast to quint32 keeps the low 32
    // bits in two's complement, so i32(-1) is FF FF FF FF and i32(5) is 05 00 00 00.
    QByteArray b;
    for (int s = 0; s < 32; s += 8)
        b.append(char((quint32(v) >> s) & 0xFF));
    return b;
}
QByteArray u8(int v)
{
    return QByteArray(1, char(v));
}

MacroEvent withRepeat(MacroEvent e, int repeat)
{
    // Works on a copy, so it can wrap the factory calls inside initializer lists.
    e.repeat = std::uint8_t(repeat);
    return e;
}

std::string shown(const Macro &m)
{
    // Turns a macro into one line of command, repeat, text, column and line per event, so two
    // macros compare as strings and a mismatch shows where they part.
    std::string s;
    for (const MacroEvent &e : m)
        s += std::to_string(e.command) + "x" + std::to_string(e.repeat) + "[" + e.text.toStdString() + "]("
             + std::to_string(e.column) + "," + std::to_string(e.line) + ") ";
    return s;
}

} // namespace

TEST(MacroFile, WritesTheLayoutByteForByte)
{
    const Macro m = {
        MacroEvent::plain(number(EditorCommand::CharRight)),
        withRepeat(MacroEvent::typed(QStringLiteral("a")), 3),
        MacroEvent::typed(QStringLiteral("ab")),
        withRepeat(MacroEvent::position(code::GoToPosition, 5, 2), 2),
        MacroEvent::position(code::SetBookmark0 + 4, 1, 7),
    };
    // After the count, each event is a u16 command and its data. A plain command has a repeat
    // byte; a typed ASCII character (511) has the byte, then repeat; a string (630) has an i32
    // length counting the zero byte, the bytes, then repeat; a position event puts its repeat
    // before column and line. CharRight is 2, GoToPosition 17, and SetBookmark0 + 4 = 355 puts
    // SetBookmark0 at 351.
    const QByteArray expected = i32(5)
                                + u16(2) + u8(1)                                       // plain: repeat
                                + u16(511) + "a" + u8(3)                               // char, repeat
                                + u16(630) + i32(3) + QByteArray("ab\0", 3) + u8(1)    // L, text, zero, repeat
                                + u16(17) + u8(2) + i32(5) + i32(2)                    // repeat, column, line
                                + u16(355) + u8(1) + i32(1) + i32(7);
    // Hex with spaces makes a failure show which byte differs.
    EXPECT_EQ(serializeMacro(m).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
}

TEST(MacroFile, EveryKindOfEventReadsBackAsWritten)
{
    // Repeat 255 is the largest a byte holds, column 2147483647 the largest i32, and line -5 a
    // negative; the non-ASCII, emoji and markup texts must come back unchanged even though code
    // page 1251 is given.
    const Macro m = {
        MacroEvent::plain(number(EditorCommand::LineBreak)),
        withRepeat(MacroEvent::plain(number(EditorCommand::DeleteBack)), 255),
        MacroEvent::typed(QStringLiteral("x")),
        MacroEvent::typed(QString(QChar(0))),                   // a zero byte is a character here, not an end
        MacroEvent::typed(QStringLiteral("ж")),                 // not ASCII: written as a string
        MacroEvent::typed(QString::fromUcs4(U"\U0001F600", 1)), // outside the BMP
        MacroEvent::typed(QStringLiteral("<b></b>")),
        MacroEvent::typed(QStringLiteral("Привет, мир")),
        MacroEvent::position(code::GoToPosition, 12, 3),
        MacroEvent::position(code::SelectToPosition, 1, 40),
        MacroEvent::position(code::SetBookmark0, 0, 0),
        MacroEvent::position(code::SetBookmark9, 2147483647, -5),
        MacroEvent::plain(number(goToBookmark(9))),
    };
    const MacroReadResult r = parseMacro(serializeMacro(m), 1251);
    ASSERT_TRUE(r.ok()) << int(r.error.kind);
    EXPECT_EQ(shown(r.macro), shown(m));
    // shown() does not show an event's kind, so this checks that "ж", written as a string, becomes
    // a Char event again.
    EXPECT_EQ(r.macro[4].kind(), EventKind::Char) << "a one-character string reads back as a typed character";
}

TEST(MacroFile, TextsNotInUtf8AreReadInTheGivenCodePage)
{
    // "д" typed in a Windows-1251 editor, and the string "привет" in that page.
    const QByteArray file = i32(3) + u16(511) + "\xE4" + u8(1) + u16(630) + i32(7) + QByteArray("\xEF\xF0\xE8\xE2\xE5\xF2\0", 7)
                            + u8(2) + u16(630) + i32(3) + QByteArray("\xC3\xA9\0", 3) + u8(1);
    // The character's byte E4 and the seven-byte string (six bytes and the zero, repeat 2) are not
    // valid UTF-8, so they are read in code page 1251; the last string's bytes are valid UTF-8 and
    // are read as such.
    const MacroReadResult r = parseMacro(file, 1251);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.macro.size(), 3u);
    EXPECT_EQ(r.macro[0].text, QStringLiteral("д"));
    EXPECT_EQ(r.macro[1].text, QStringLiteral("привет"));
    EXPECT_EQ(r.macro[1].repeat, 2);
    EXPECT_EQ(r.macro[2].text, QStringLiteral("é")) << "valid UTF-8 stays UTF-8";
}

TEST(MacroFile, ToleratedOddities)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        Macro expected;
    };
    // Each case parses: a count of 0, bytes after the last event, a string of length 0, a string
    // with no zero byte, where the length decides, and one with an inner zero, which ends it, so
    // "a\0b\0" gives "a". A repeat of 0 is kept.
    const Case cases[] = {
        {.what = "no events", .bytes = i32(0), .expected = {}},
        {.what = "bytes after the last event are ignored",
         .bytes = i32(1) + u16(1) + u8(1) + "trailing",
         .expected = {MacroEvent::plain(1)}},
        {.what = "a string of length 0", .bytes = i32(1) + u16(630) + i32(0) + u8(1),
         .expected = {MacroEvent::typed(QString())}},
        {.what = "a string without its zero byte", .bytes = i32(1) + u16(630) + i32(2) + "ab" + u8(1),
         .expected = {MacroEvent::typed(QStringLiteral("ab"))}},
        {.what = "a string ends at its first zero byte", .bytes = i32(1) + u16(630) + i32(4) + QByteArray("a\0b\0", 4) + u8(1),
         .expected = {MacroEvent::typed(QStringLiteral("a"))}},
        {.what = "a repeat count of 0", .bytes = i32(1) + u16(4) + u8(0),
         .expected = {withRepeat(MacroEvent::plain(4), 0)}},
    };
    for (const Case &c : cases) {
        const MacroReadResult r = parseMacro(c.bytes, 1251);
        ASSERT_TRUE(r.ok()) << c.what << ": " << int(r.error.kind);
        EXPECT_EQ(shown(r.macro), shown(c.expected)) << c.what;
    }
}

TEST(MacroFile, DamagedFilesAreRefusedWithWhatAndWhere)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        Kind kind;
        qint64 offset;
        qint64 value;
    };
    // offset is where the fault shows and value the number at fault; for Truncated and BadCount
    // rows the offset equals the file's length. The count is weighed against the smallest event,
    // three bytes, before events are read: ten bytes leave six for events, room for two, so a
    // count of 3 is BadCount. A count of 2 over one eight-byte string passes that check and is
    // found short at byte 12.
    const Case cases[] = {
        {.what = "empty", .bytes = {}, .kind = Kind::Truncated, .offset = 0, .value = 0},
        {.what = "a count cut short", .bytes = QByteArray("\x01\x00", 2), .kind = Kind::Truncated, .offset = 2, .value = 0},
        {.what = "a negative count", .bytes = i32(-1) + u16(1) + u8(1), .kind = Kind::BadCount, .offset = 7, .value = -1},
        {.what = "a huge count", .bytes = i32(0x7FFFFFFF) + u16(1) + u8(1), .kind = Kind::BadCount, .offset = 7, .value = 0x7FFFFFFF},
        {.what = "one event more than three-byte events fit",
         .bytes = i32(3) + u16(1) + u8(1) + u16(1) + u8(1), .kind = Kind::BadCount, .offset = 10, .value = 3},
        {.what = "fewer events than counted", .bytes = i32(2) + u16(630) + i32(1) + QByteArray(1, '\0') + u8(1),
         .kind = Kind::Truncated, .offset = 12, .value = 2},
        {.what = "a plain command without its repeat",
         .bytes = i32(2) + u16(630) + i32(1) + QByteArray(1, '\0') + u8(1) + u16(1),
         .kind = Kind::Truncated, .offset = 14, .value = 2},
        {.what = "a string longer than the file", .bytes = i32(1) + u16(630) + i32(1000) + "abc",
         .kind = Kind::TextPastEnd, .offset = 6, .value = 1000},
        {.what = "a negative string length", .bytes = i32(1) + u16(630) + i32(-2) + "abc",
         .kind = Kind::TextPastEnd, .offset = 6, .value = -2},
        {.what = "a string without its repeat", .bytes = i32(1) + u16(630) + i32(2) + QByteArray("a\0", 2),
         .kind = Kind::Truncated, .offset = 12, .value = 1},
        {.what = "an unknown command", .bytes = i32(2) + u16(1) + u8(1) + u16(9999) + u8(1),
         .kind = Kind::UnknownCommand, .offset = 7, .value = 9999},
        {.what = "command 0", .bytes = i32(1) + u16(0) + u8(1), .kind = Kind::UnknownCommand, .offset = 4, .value = 0},
        {.what = "a position without its line", .bytes = i32(1) + u16(17) + u8(1) + i32(4) + "\x01",
         .kind = Kind::Truncated, .offset = 12, .value = 1},
        {.what = "a typed character without its repeat", .bytes = i32(1) + u16(511) + "a",
         .kind = Kind::Truncated, .offset = 7, .value = 1},
    };
    // TextPastEnd points at the length field, byte 6, and UnknownCommand at the command number's
    // first byte: 4, or 7 after a first three-byte event.
    for (const Case &c : cases) {
        const MacroReadResult r = parseMacro(c.bytes, 1251);
        EXPECT_EQ(r.error.kind, c.kind) << c.what;
        EXPECT_EQ(r.error.offset, c.offset) << c.what;
        EXPECT_EQ(r.error.value, c.value) << c.what;
        EXPECT_TRUE(r.macro.empty()) << c.what << ": a refused file gives no events";
    }
}

TEST(MacroFile, EveryPlainCommandNumberIsKnownAndNoneTakesADataCommandsNumber)
{
    // Every entry of the command table must have a number of its own, read as a plain event, be
    // found again as that same entry by address, and load from a one-event file.
    std::set<int> seen;
    for (const EditorCommandDef &d : editorCommands()) {
        EXPECT_TRUE(seen.insert(number(d.command)).second) << d.name << " has a number taken before";
        EXPECT_EQ(eventKind(number(d.command)), EventKind::Plain) << d.name;
        EXPECT_EQ(findEditorCommand(number(d.command)), &d);
        const MacroReadResult r = parseMacro(i32(1) + u16(number(d.command)) + u8(1), 1251);
        EXPECT_TRUE(r.ok()) << d.name;
    }
    // The numbers of the data commands are fixed by the file layout.
    EXPECT_EQ(eventKind(17), EventKind::Position);
    EXPECT_EQ(eventKind(117), EventKind::Position);
    // 351 to 360 holds ten numbers, from SetBookmark0 at 351 upward; 350 and 361 check that
    // nothing beside them is taken as a position.
    for (int n = 351; n <= 360; ++n)
        EXPECT_EQ(eventKind(std::uint16_t(n)), EventKind::Position) << n;
    EXPECT_EQ(eventKind(350), EventKind::Plain);
    EXPECT_EQ(eventKind(361), EventKind::Plain);
    EXPECT_EQ(eventKind(511), EventKind::Char);
    EXPECT_EQ(eventKind(630), EventKind::String);
}

TEST(MacroFile, ReadingAndWritingFiles)
{
    qm::test::TestFolder dir(false);
    const Macro m = {MacroEvent::typed(QStringLiteral("ё")), MacroEvent::plain(number(EditorCommand::LineBreak))};
    QString error;
    const QString path = dir.file(QStringLiteral("m.qmm"));
    ASSERT_TRUE(writeMacroFile(path, m, &error)) << error.toStdString();
    const MacroReadResult r = readMacroFile(path, 1251);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(shown(r.macro), shown(m));

    // Writing into a folder that does not exist fails and must say why in error.
    EXPECT_FALSE(writeMacroFile(dir.file(QStringLiteral("no/such/folder/m.qmm")), m, &error));
    EXPECT_FALSE(error.isEmpty());

    const MacroReadResult missing = readMacroFile(dir.file(QStringLiteral("missing.qmm")), 1251);
    EXPECT_EQ(missing.error.kind, Kind::Unreadable);
    // A missing file and a folder are both Unreadable, not empty macros.
    EXPECT_EQ(readMacroFile(dir.path(), 1251).error.kind, Kind::Unreadable) << "a folder";

    // A file past the limit is refused before it is read (the file is sparse: nothing is written).
    QFile big(dir.file(QStringLiteral("big.qmm")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The size kMaxMacroFileBytes + 1 puts the file one byte past the limit.
    ASSERT_TRUE(big.resize(kMaxMacroFileBytes + 1));
    big.close();
    const MacroReadResult tooLarge = readMacroFile(big.fileName(), 1251);
    EXPECT_EQ(tooLarge.error.kind, Kind::TooLarge);
}

TEST(MacroFile, RefusalMessagesSayWhatIsWrongAndWhere)
{
    qm::prefs::LanguageTable en;
    // Messages come from the shipped English texts, read in code page 1252.
    ASSERT_TRUE(en.load(QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/English/English.lng"), 1252));
    const QString path = QStringLiteral("/m/x.qmm");
    const auto message = [&](const QByteArray &bytes) { return loadFailureMessage(en, path, parseMacro(bytes, 1252).error); };
    // Four bytes holding -4: both the count and the file's size of 4 appear in the message.
    EXPECT_EQ(message(i32(-4)), QStringLiteral("The macro file /m/x.qmm cannot be loaded: the number of events at its "
                                               "start (-4) is impossible for a file of 4 bytes."));
    EXPECT_EQ(message(i32(1) + u16(630) + i32(99) + "ab"),
              QStringLiteral("The macro file /m/x.qmm cannot be loaded: the text whose length stands at byte 6 is 99 "
                             "bytes long and runs past the end of the file."));
    EXPECT_EQ(message(i32(1) + u16(4000) + u8(1)),
              QStringLiteral("The macro file /m/x.qmm cannot be loaded: the command number 4000 at byte 4 is unknown."));
    // Seven bytes, namely the count, command 17 and its repeat, with column and line missing, so
    // the file is cut short at byte 7.
    EXPECT_EQ(message(i32(1) + u16(17) + u8(1)), QStringLiteral("The macro file /m/x.qmm cannot be loaded: the file is "
                                                                "cut short: it ends at byte 7, in the middle of an entry."));
    // Errors built by hand show the TooLarge wording and the Unreadable one, whose detail follows
    // on its own line.
    EXPECT_EQ(loadFailureMessage(en, path, {.kind = Kind::TooLarge, .value = kMaxMacroFileBytes + 1}),
              QStringLiteral("The macro file /m/x.qmm cannot be loaded: the file is larger than 16 MB, too large for a macro."));
    EXPECT_EQ(loadFailureMessage(en, path, {.kind = Kind::Unreadable, .detail = QStringLiteral("No such file")}),
              QStringLiteral("The file /m/x.qmm cannot be read.\nNo such file"));
}

// The go-to window's rules (fields on opening, where a jump goes, what an empty field does), the
// bookmark menu items and their check marks, and the counting between the editor's UTF-8 byte
// offsets and the search's UTF-16 indexes.
#include "search/bookmarks.h"
#include "search/gotoposition.h"
#include "search/textoffsets.h"

#include <gtest/gtest.h>

using namespace qm::search;

TEST(GoTo, TheFieldsShowTheCaretCountedFromOne)
{
    const GoToFields f = goToFieldsAt(11, 4, 345);
    EXPECT_TRUE(f.byLine);
    EXPECT_EQ(f.line, QStringLiteral("12"));
    EXPECT_EQ(f.column, QStringLiteral("5"));
    EXPECT_EQ(f.position, QStringLiteral("345"));
}

TEST(GoTo, TheJumpFollowsTheFieldsOrFocusesAnEmptyOne)
{
    using K = GoToTarget::Kind;
    struct Case {
        const char *what;
        GoToFields fields;
        K kind;
        int line = 0, column = 0;
        qsizetype position = 0;
    };
    const Case cases[] = {
        {"line and column", {true, "12", "5", "0"}, K::LineColumn, 11, 4},
        {"an empty line field", {true, "", "5", "0"}, K::FocusLine},
        {"an empty column field", {true, "3", "", "0"}, K::FocusColumn},
        {"pasted letters count as empty", {true, "1a", "5", "0"}, K::FocusLine},
        {"line 0 and column 0 are the first", {true, "0", "0", ""}, K::LineColumn, 0, 0},
        {"a line beyond any counter is the largest", {true, "99999999999999999999", "1", ""}, K::LineColumn, 2147483646, 0},
        {"absolute position", {false, "", "", "0"}, K::Position, 0, 0, 0},
        {"absolute position, the line fields not looked at", {false, "x", "", "1234567890123"}, K::Position, 0, 0, 1234567890123},
        {"an empty position field", {false, "1", "1", ""}, K::FocusPosition},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const GoToTarget t = goToTarget(c.fields);
        EXPECT_EQ(t.kind, c.kind);
        if (c.kind == K::LineColumn) {
            EXPECT_EQ(t.line, c.line);
            EXPECT_EQ(t.column, c.column);
        }
        if (c.kind == K::Position)
            EXPECT_EQ(t.position, c.position);
    }
}

TEST(Bookmarks, MenuItemNamesStandForTheirDigitActionAndMenu)
{
    using A = BookmarkItem::Action;
    struct Case {
        const char *name;
        BookmarkItem item;
    };
    const Case cases[] = {
        {"N1110", {0, A::Set, false}}, {"N1119", {9, A::Set, false}},  {"N1123", {3, A::GoTo, false}},
        {"N1130", {0, A::Set, true}},  {"N1147", {7, A::GoTo, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = bookmarkItem(QString::fromLatin1(c.name));
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(*item, c.item);
        EXPECT_EQ(bookmarkItemName(c.item), QString::fromLatin1(c.name));
    }
    for (const char *other : {"N1150", "N1109", "N111", "Find1", "N11a0", ""})
        EXPECT_FALSE(bookmarkItem(QString::fromLatin1(other)).has_value()) << other;
}

TEST(Bookmarks, TheSetItemsAreCheckedForTheBookmarksTheEditorHolds)
{
    const auto checks = bookmarkChecks({7, 3, 3, 12, -1});
    for (int d = 0; d < kBookmarkCount; ++d)
        EXPECT_EQ(checks[std::size_t(d)], d == 3 || d == 7) << d;
}

TEST(TextOffsets, BytesAndUtf16IndexesConvertBothWays)
{
    // "aЖ€😀b": 1 + 2 + 3 + 4 + 1 bytes; 1 + 1 + 1 + 2 + 1 units.
    const QByteArray utf8 = QStringLiteral("aЖ€😀b").toUtf8();
    ASSERT_EQ(utf8.size(), 11);
    struct Case {
        qsizetype byte, index;
    };
    const Case boundaries[] = {{0, 0}, {1, 1}, {3, 2}, {6, 3}, {10, 5}, {11, 6}};
    for (const Case &c : boundaries) {
        EXPECT_EQ(utf16Index(utf8, c.byte), c.index) << c.byte;
        EXPECT_EQ(utf8Offset(utf8, c.index), c.byte) << c.index;
    }
    // Inside a character: its start. Beyond the text: its end.
    EXPECT_EQ(utf16Index(utf8, 2), 1);
    EXPECT_EQ(utf16Index(utf8, 8), 3);
    EXPECT_EQ(utf8Offset(utf8, 4), 6); // between the halves of the pair
    EXPECT_EQ(utf16Index(utf8, 99), 6);
    EXPECT_EQ(utf8Offset(utf8, 99), 11);
    const QString text = QString::fromUtf8(utf8);
    EXPECT_EQ(utf8Length(text, 5), 10);
    EXPECT_EQ(utf8Length(text, 4), 6);

    // Bytes that start no character count one unit each, as the editor shows them.
    const QByteArray broken("a\xC3(\x80z", 5);
    EXPECT_EQ(utf16Index(broken, 5), 5);
    EXPECT_EQ(utf8Offset(broken, 3), 3);
}

TEST(TextOffsets, AWalkerConvertsManyPositionsInOnePassAndStartsOverWhenSentBack)
{
    QByteArray utf8;
    for (int i = 0; i < 1000; ++i)
        utf8 += i % 3 ? "abcdefghij" : "абвгдеёжзи";
    Utf16Walker walker(utf8);
    for (qsizetype index : {0, 5, 17, 2999, 3000, 9999, 10000}) {
        EXPECT_EQ(walker.byteOffset(index), utf8Offset(utf8, index)) << index;
    }
    EXPECT_EQ(walker.byteOffset(3), 6); // back to the start: counted again
    Utf16Walker back(utf8);
    for (qsizetype byte : {0, 20, 21, 1000, 15000})
        EXPECT_EQ(back.index(byte), utf16Index(utf8, byte)) << byte;
}

TEST(TextOffsets, TheEditorsTextReadsAsUtf16WithPositionsThatConvertBack)
{
    // Valid text reads as the toolkit reads it.
    const QString valid = QStringLiteral("plain ASCII, кириллица, 中文, 😀 and more 𝄞 end");
    for (int repeat : {1, 7}) {
        const QString text = valid.repeated(repeat);
        EXPECT_EQ(utf16FromUtf8(text.toUtf8()), text);
    }
    // Broken bytes: one replacement character for each unit the offsets count, so that a position
    // found in the text converts back to the byte where it was found.
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a lone continuation byte", QByteArray("a\x80z")},
        {"a sequence cut short by ASCII", QByteArray("a\xE0\x80z")},
        {"a sequence cut short at the end", QByteArray("ab\xF0\x9F\x98")},
        {"an overlong encoding", QByteArray("a\xC0\x80z")},
        {"an encoded surrogate", QByteArray("a\xED\xA0\x80z")},
        {"beyond the last code point", QByteArray("a\xF4\x90\x80\x80z")},
        {"bytes that start nothing", QByteArray("a\xF8\xFFz")},
        {"a NUL byte", QByteArray("a\0z", 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = utf16FromUtf8(c.bytes);
        EXPECT_EQ(text.size(), utf16Index(c.bytes, c.bytes.size()));
        EXPECT_EQ(text[0], QLatin1Char('a'));
        // The last ASCII letter sits where the offsets say it does.
        const qsizetype z = c.bytes.lastIndexOf('z');
        if (z >= 0) {
            EXPECT_EQ(text[utf16Index(c.bytes, z)], QLatin1Char('z'));
            EXPECT_EQ(utf8Offset(c.bytes, text.lastIndexOf(QLatin1Char('z'))), z);
        }
        for (const QChar ch : text.mid(1))
            if (ch != QLatin1Char('z') && ch != QLatin1Char('b') && ch != QChar(0))
                EXPECT_EQ(ch, QChar(QChar::ReplacementCharacter));
    }
}

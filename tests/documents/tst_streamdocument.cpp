// Reading a document in pieces: whatever the piece size, the sink ends up with the text loadDocument
// gives, with the same format, binary flag and failures; begin announces the size and starts over
// when the file turns out not to be UTF-8.
#include "documents/documentfile.h"
#include "support/testfolder.h"

#include <QByteArray>
#include <QList>
#include <cerrno>
#include <gtest/gtest.h>
#include <ostream>

using namespace qm::documents;
using qm::test::TestFolder;

// gtest prints failing QByteArray values through this overload. Percent-encoding keeps NUL and
// non-UTF-8 bytes readable, and leaves spaces, angle brackets and common punctuation as they are.
static void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" <>/!,.").toStdString() << '"';
}

namespace qm::documents {
// This overload sits in TextFormat's namespace so gtest finds it by argument-dependent lookup. The
// line-end name is picked by the enum's integer value, in the order CR LF, LF, CR.
static void PrintTo(const TextFormat &f, std::ostream *os)
{
    static const char *const ends[] = {"CR LF", "LF", "CR"};
    *os << "{" << f.codePage << (f.bom ? ", BOM, " : ", no BOM, ") << ends[int(f.lineEnd)] << "}";
}
} // namespace qm::documents

namespace {

// A sink that keeps what an editor would: begin empties it.
struct RecordingSink {
    // Holds only what was appended since the latest begin, which is what the test compares with
    // loadDocument's text.
    QByteArray text;
    // Each size announced by begin, in call order. Its length tells how many times the stream
    // started over.
    QList<qint64> begins;
    // Restart rows check that this is non-empty, which proves UTF-8 text had already reached the
    // sink before the file was read again converted.
    QByteArray discarded; // what a later begin threw away
    // Counts calls to append. The failure test needs it to show that no piece was passed on at
    // all.
    int appends = 0;

    // The first callable is begin and the second is append. Both capture this, so the
    // RecordingSink must outlive the streamDocument call that uses the sink. Append checks that it
    // never gets an empty piece and is never called before a begin.
    TextSink sink()
    {
        return {
            [this](qint64 expected) {
                begins.append(expected);
                discarded += text;
                text.clear();
            },
            [this](const char *utf8, qsizetype size) {
                EXPECT_GT(size, 0);
                EXPECT_FALSE(begins.isEmpty()) << "a piece before begin";
                text.append(utf8, size);
                ++appends;
            },
        };
    }
};

struct StreamCase {
    const char *name;
    QByteArray file;
    // The code page used when the file is not UTF-8. It is 1251 unless a row sets another, such as
    // 20866 for the KOI8-R row.
    int fallback = 1251;
    // With pieces of 7 bytes: the UTF-8 text started, then the file had to be read again converted.
    bool restarts = false;
};

// A literal with NUL bytes in it, whole.
template<qsizetype N>
QByteArray bytes(const char (&s)[N])
{
    // N counts the literal's closing NUL, so N - 1 keeps every other byte, embedded NULs included.
    // Building from a plain const char* would stop at the first NUL.
    return QByteArray(s, N - 1);
}

// Appends part the given number of times. The tests use it to push text past several 7-byte piece
// boundaries.
QByteArray repeated(const char *part, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

struct StreamDocument : ::testing::Test {
    TestFolder dir{false};
};

} // namespace

// loadDocument is the reference for each file. Streaming in 7-byte pieces, and again with the
// default piece, must give its UTF-8 text, format and binary flag. For example, in "abcdefП" the
// two bytes of П sit at offsets 6 and 7, so the first read ends after the lead byte and that byte
// must be carried into the next piece. In "abcdefghijklmn\xD0", two whole valid pieces are passed
// on before the lone lead byte shows up, so the stream starts over converted.
TEST_F(StreamDocument, PiecesAddUpToWhatLoadDocumentReads)
{
    // Pieces of 7 bytes: file offsets 7, 14, 21 … are where one read ends and the next begins.
    const StreamCase cases[] = {
        {.name = "UTF-8", .file = "<p>Привет, мир</p>\r\n<p>Ещё строка</p>\r\n"},
        {.name = "UTF-8 with BOM", .file = "\xEF\xBB\xBF<p>Привет</p>\n<p>мир</p>\n"},
        {.name = "BOM, then bytes that are not UTF-8", .file = "\xEF\xBB\xBF<p>\xCF\xF0\xE8\xE2\xE5\xF2\r\n</p>"},
        {.name = "Windows-1251", .file = "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xEC\xE8\xF0\r\n"},
        {.name = "KOI8-R", .file = "\xF0\xD2\xC9\xD7\xC5\xD4\n", .fallback = 20866},
        {.name = "two-byte character split 6 + 1", .file = "abcdefП and more text"},
        {.name = "three-byte character split 5 + 2", .file = "abcde€ and more text"},
        {.name = "four-byte character split 4 + 3", .file = "abcd😀 and more text"},
        {.name = "four-byte character split 6 + 2 over three reads", .file = "abcdef" + repeated("😀", 5)},
        {.name = "file ends in an unfinished sequence", .file = "abcdefghijklmn\xD0", .restarts = true},
        {.name = "file ends in the first bytes of a long sequence", .file = "abcdefghij\xF0\x9F\x98",
         .restarts = true},
        {.name = "invalid byte in the first piece", .file = "ab\xE9 cdefghijklmnop"},
        {.name = "invalid byte in a late piece", .file = repeated("Текст ", 5) + "\xC0\xEE\xE9\r\n", .restarts = true},
        {.name = "stray continuation byte at a piece's start", .file = "abcdefg\x9Fhijk", .restarts = true},
        {.name = "lead byte without continuation across the boundary", .file = "abcdef\xD0Z more", .restarts = true},
        {.name = "CR LF split across pieces", .file = "abcdef\r\nxyz\n"},
        {.name = "CR at a piece's end, then text", .file = "abcdef\rxyz\r\n"},
        {.name = "CR as the file's last byte", .file = "abcdef\r"},
        {.name = "LF first, in a late piece", .file = repeated("x", 30) + "\nand\r\n"},
        {.name = "line end only after a restart", .file = "abcdefghijklmno\xE9pqrstuvwxyz\r\n", .restarts = true},
        {.name = "NUL in UTF-8", .file = bytes("abcdefghij\0klm\n")},
        {.name = "NUL before the invalid byte", .file = bytes("ab\0defghijklmnop\xE9\n"), .restarts = true},
        {.name = "NUL after the invalid byte", .file = bytes("ab\xE9" "defghijklmnop\0\n")},
        {.name = "empty", .file = ""},
        {.name = "no line end", .file = "abc"},
        {.name = "only the BOM", .file = "\xEF\xBB\xBF"},
    };
    for (const StreamCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Every row rewrites the same doc.htm, so each row reads only its own bytes.
        const QString path = dir.write(QStringLiteral("doc.htm"), c.file);
        const LoadResult loaded = loadDocument(path, c.fallback);
        ASSERT_TRUE(loaded.ok());

        RecordingSink small;
        // The last argument is the piece size in bytes. kMaxDocumentBytes keeps the usual size
        // limit.
        const LoadResult streamed = streamDocument(path, c.fallback, small.sink(), kMaxDocumentBytes, 7);
        ASSERT_TRUE(streamed.ok()) << streamed.errorText.toStdString();
        EXPECT_EQ(small.text, loaded.text.utf8);
        EXPECT_EQ(streamed.text.format, loaded.text.format);
        EXPECT_EQ(streamed.text.binary, loaded.text.binary);
        // The returned result carries no text of its own: all of it went through the sink.
        EXPECT_TRUE(streamed.text.utf8.isEmpty());
        // The size begin announces is exact for a file that does not change while it is read.
        ASSERT_EQ(small.begins.size(), c.restarts ? 2 : 1);
        // The last begin announces the decoded UTF-8 size, which is exact because the file does
        // not change during the read.
        EXPECT_EQ(small.begins.back(), loaded.text.utf8.size());
        if (c.restarts) {
            // On a restart, the first begin announced the raw byte count of the file, since it was
            // read as UTF-8 and no conversion had happened yet.
            EXPECT_EQ(small.begins.front(), c.file.size());
            EXPECT_FALSE(small.discarded.isEmpty());
        }

        // The default piece holds each of these files whole.
        RecordingSink whole;
        // With no piece size given, the default piece holds each of these files whole. So even the
        // restart rows see a single begin: the bad byte is found before any text is passed on.
        const LoadResult once = streamDocument(path, c.fallback, whole.sink());
        EXPECT_EQ(whole.text, loaded.text.utf8);
        EXPECT_EQ(once.text.format, loaded.text.format);
        EXPECT_EQ(once.text.binary, loaded.text.binary);
        EXPECT_EQ(whole.begins, QList<qint64>{loaded.text.utf8.size()});
    }
}

TEST_F(StreamDocument, EveryPieceSizeGivesTheSameText)
{
    // A file holding each byte value 0 to 255 once, which is neither valid UTF-8 nor free of
    // control bytes and NUL.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    // The mixed text has 2-, 3- and 4-byte characters. Piece sizes 1 to 40 put a boundary at every
    // offset inside each kind of sequence.
    const QByteArray mixed = "<p>Ünïcödé € 😀 中文</p>\r\n" + repeated("Ж😀a€", 20) + "\n";
    const struct {
        const char *name;
        QByteArray file;
    } cases[] = {
        {.name = "UTF-8 of every length", .file = mixed},
        {.name = "UTF-8 with an invalid byte at the end", .file = mixed + "\xFF"},
        {.name = "every byte", .file = all},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.write(QStringLiteral("doc.htm"), c.file);
        const LoadResult loaded = loadDocument(path, 1251);
        // Each size restarts at a different point, or not at all, and the text must still match.
        for (qsizetype chunk = 1; chunk <= 40; ++chunk) {
            SCOPED_TRACE(chunk);
            RecordingSink sink;
            const LoadResult streamed = streamDocument(path, 1251, sink.sink(), kMaxDocumentBytes, chunk);
            ASSERT_TRUE(streamed.ok());
            EXPECT_EQ(sink.text, loaded.text.utf8);
            EXPECT_EQ(streamed.text.format, loaded.text.format);
            EXPECT_EQ(streamed.text.binary, loaded.text.binary);
        }
    }
}

TEST_F(StreamDocument, FailuresAreThoseOfLoadDocument)
{
    dir.write(QStringLiteral("plain.txt"), "x");
    dir.write(QStringLiteral("big.htm"), QByteArray(100, 'a'));
    // 40 Windows-1251 letters become 80 bytes of UTF-8, found before any text is passed on.
    dir.write(QStringLiteral("grows.htm"), QByteArray(40, '\xE0'));
    // UTF-8 at first, then Windows-1251 letters that make the text too long.
    dir.write(QStringLiteral("grows-late.htm"), QByteArray(30, 'a') + QByteArray(30, '\xE0'));
    const struct {
        const char *name;
        QString path;
        qint64 limit = kMaxDocumentBytes;
        LoadError error;
    } cases[] = {
        {.name = "missing", .path = dir.file(QStringLiteral("none.htm")), .error = LoadError::Missing},
        {.name = "below a plain file", .path = dir.file(QStringLiteral("plain.txt/x.htm")),
         .error = LoadError::Missing},
        {.name = "a folder", .path = dir.path(), .error = LoadError::IsFolder},
        {.name = "a device", .path = "/dev/zero", .error = LoadError::NotAFile},
        {.name = "file over the limit", .path = dir.file(QStringLiteral("big.htm")), .limit = 99,
         .error = LoadError::TooLarge},
        {.name = "text over the limit once decoded", .path = dir.file(QStringLiteral("grows.htm")), .limit = 60,
         .error = LoadError::TooLarge},
        {.name = "text over the limit after a restart", .path = dir.file(QStringLiteral("grows-late.htm")),
         .limit = 80, .error = LoadError::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LoadResult loaded = loadDocument(c.path, 1251, c.limit);
        RecordingSink sink;
        const LoadResult streamed = streamDocument(c.path, 1251, sink.sink(), c.limit, 7);
        EXPECT_EQ(streamed.error, c.error);
        // Besides the expected code, the error and its message must equal what loadDocument gives
        // for the same path and limit.
        EXPECT_EQ(streamed.error, loaded.error);
        EXPECT_EQ(streamed.errorText, loaded.errorText);
        EXPECT_TRUE(streamed.text.utf8.isEmpty());
    }
    // Nothing reaches the sink when the file cannot be read or is too large from the start.
    for (const QString &path : {dir.file(QStringLiteral("none.htm")), dir.path(), dir.file(QStringLiteral("big.htm"))}) {
        RecordingSink sink;
        streamDocument(path, 1251, sink.sink(), 99, 7);
        EXPECT_TRUE(sink.begins.isEmpty()) << path.toStdString();
        EXPECT_EQ(sink.appends, 0) << path.toStdString();
    }
}

// A /proc file reports size 0, so begin announces 0. Reading still goes on until end of file, and
// the 64-byte pieces deliver the whole text.
TEST_F(StreamDocument, ReadsPseudoFilesThatReportNoSize)
{
    const QString path = QStringLiteral("/proc/self/status");
    RecordingSink sink;
    const LoadResult streamed = streamDocument(path, 1251, sink.sink(), kMaxDocumentBytes, 64);
    ASSERT_TRUE(streamed.ok());
    EXPECT_EQ(sink.begins, QList<qint64>{0});
    EXPECT_TRUE(sink.text.startsWith("Name:"));
    // /proc/self/status uses LF line ends, so LF is the detected format.
    EXPECT_EQ(streamed.text.format.lineEnd, LineEnd::Lf);
}

// Opening and saving documents: byte-exact round trips, format detection, line ends, refusal of
// characters the code page cannot hold, failed saves that leave the old file alone, preview paths.
#include "documents/documentfile.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qm::documents;
using qm::test::TestFolder;

// Readable failure messages for byte arrays and formats.
static void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" <>/!,.").toStdString() << '"';
}

namespace qm::documents {
// Lives in qm::documents so that googletest finds it by argument-dependent lookup, and a failed
// EXPECT_EQ on formats prints, for instance, {1251, no BOM, CR LF} instead of raw bytes.
static void PrintTo(const TextFormat &f, std::ostream *os)
{
    // Indexed by int(f.lineEnd), so the order of these names has to follow the numeric values of
    // the LineEnd enumerators; a reordered or added enumerator would print the wrong name.
    static const char *const ends[] = {"CR LF", "LF", "CR"};
    *os << "{" << f.codePage << (f.bom ? ", BOM, " : ", no BOM, ") << ends[int(f.lineEnd)] << "}";
}
} // namespace qm::documents

namespace {

// Expected formats for the cases below; kUtf8BomCrLf is the only one whose files start with a byte
// order mark.
constexpr TextFormat kUtf8CrLf{kUtf8CodePage, false, LineEnd::CrLf};
constexpr TextFormat kUtf8Lf{kUtf8CodePage, false, LineEnd::Lf};
constexpr TextFormat kUtf8Cr{kUtf8CodePage, false, LineEnd::Cr};
constexpr TextFormat kUtf8BomCrLf{kUtf8CodePage, true, LineEnd::CrLf};
constexpr TextFormat k1251CrLf{1251, false, LineEnd::CrLf};

// Builds the 256 byte values 0x00 to 0xFF in order; as a file it holds a NUL, so it loads as
// binary, and 0x0A comes before 0x0D, so its line-end style is LF.
QByteArray everyByte()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    return all;
}

// Keeps only the permission, setuid, setgid and sticky bits of st_mode and drops the file-type
// bits, so the result can be compared with a plain 0604.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Each test gets a fresh TestFolder; put writes bytes under a relative name and returns the full
// path that loadDocument and saveDocument take, and bytesOf reads the same name back, so checks
// look at what is really on disk.
struct DocumentFiles : ::testing::Test {
    TestFolder dir{false};
    QString put(const QString &name, const QByteArray &bytes) { return dir.write(name, bytes); }
    QByteArray bytesOf(const QString &name) const { return dir.read(name); }
};

// One round-trip case: the exact bytes on disk, the page loadDocument falls back to, and what the
// load should report before those bytes are saved back.
struct RoundTripCase {
    const char *name;
    QByteArray file;
    // Only the KOI8-R case overrides this, so every other 8-bit file in the table is read as
    // Windows-1251.
    int fallback = 1251;
    TextFormat format;
    // Expected value of loaded.text.binary; the cases whose bytes hold a NUL set it.
    bool binary = false;
    QByteArray utf8; // what the editor gets
};

} // namespace

// Each case is loaded, checked, then saved over itself and to a second file, and both results must
// equal the original bytes; that holds only if the save re-adds the BOM, re-encodes in the loaded
// page and writes every line end as the text carries it.
TEST_F(DocumentFiles, OpenedAndSavedUnchangedIsByteIdentical)
{
    const QByteArray all = everyByte();
    // The mixed cases show that loading keeps every line end in utf8 as it was and records only
    // the first one's style; the BOM case with bytes that are not UTF-8 keeps those bytes
    // unchanged and still reports kUtf8BomCrLf.
    const RoundTripCase cases[] = {
        {.name = "Windows-1251 with CR LF",
         .file = "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n<p>\xB8\x98\xFF</p>\r\n",
         .format = k1251CrLf,
         .utf8 = "<p>Привет</p>\r\n<p>ё\xC2\x98я</p>\r\n"},
        {.name = "UTF-8 with BOM", .file = "\xEF\xBB\xBFПривет\r\nмир", .format = kUtf8BomCrLf, .utf8 = "Привет\r\nмир"},
        {.name = "UTF-8 without BOM, LF only", .file = "Привет\nмир\n", .format = kUtf8Lf, .utf8 = "Привет\nмир\n"},
        {.name = "CR only", .file = "a\rb\rc", .format = kUtf8Cr, .utf8 = "a\rb\rc"},
        {.name = "mixed, LF first", .file = "a\nb\r\nc\rd\n", .format = kUtf8Lf, .utf8 = "a\nb\r\nc\rd\n"},
        {.name = "mixed 1251, CR LF first",
         .file = "\xE0\r\n\xE1\n\xE2\r",
         .format = k1251CrLf,
         .utf8 = "а\r\nб\nв\r"},
        {.name = "no line end", .file = "abc", .format = kUtf8CrLf, .utf8 = "abc"},
        {.name = "empty", .file = "", .format = kUtf8CrLf, .utf8 = ""},
        {.name = "NUL in 1251", .file = QByteArray("a\0\xE9\r\n", 5), .format = k1251CrLf, .binary = true,
         .utf8 = QByteArray("a\0й\r\n", 6)},
        {.name = "NUL in UTF-8", .file = QByteArray("\0Ж\n", 4), .format = kUtf8Lf, .binary = true,
         .utf8 = QByteArray("\0Ж\n", 4)},
        {.name = "BOM, then bytes that are not UTF-8", .file = "\xEF\xBB\xBF\xCF\xF0", .format = kUtf8BomCrLf,
         .utf8 = "\xCF\xF0"},
        {.name = "KOI8-R as the fallback", .file = "\xF0\xD2\xC9\r\n", .fallback = 20866,
         .format = {20866, false, LineEnd::CrLf}, .utf8 = "При\r\n"},
        // 0x0A comes before 0x0D, so the style is LF.
        {.name = "every byte in 1251", .file = all, .format = {1251, false, LineEnd::Lf}, .binary = true,
         .utf8 = decode(all, 1251).toUtf8()},
    };
    // Every case rewrites doc.htm, so each load sees only that case's bytes.
    for (const RoundTripCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(QStringLiteral("doc.htm"), c.file);
        const LoadResult loaded = loadDocument(path, c.fallback);
        // ASSERT returns from the whole test body, so a failed load also ends the remaining cases;
        // errorText goes into the message.
        ASSERT_TRUE(loaded.ok()) << loaded.errorText.toStdString();
        EXPECT_EQ(loaded.text.format, c.format);
        EXPECT_EQ(loaded.text.binary, c.binary);
        EXPECT_EQ(loaded.text.utf8, c.utf8);

        // Back over the file itself, and to a new file.
        ASSERT_TRUE(saveDocument(path, loaded.text.utf8, loaded.text.format).ok());
        // The file saved over itself must come back byte for byte.
        EXPECT_EQ(bytesOf(QStringLiteral("doc.htm")), c.file);
        // copy.htm does not exist yet for the first case, so this covers creating a file; later
        // cases overwrite it.
        ASSERT_TRUE(saveDocument(dir.file(QStringLiteral("copy.htm")), loaded.text.utf8, loaded.text.format).ok());
        EXPECT_EQ(bytesOf(QStringLiteral("copy.htm")), c.file);
    }
}

// detectLineEnd reports the style of the first line break and falls back to CrLf when there is
// none. For a, CR, CR LF the first CR is followed by another CR rather than LF, so it is a lone CR
// and the answer is Cr; a CR at the very end, as in text followed by CR, is Cr as well.
TEST(LineEnds, TheFirstLineEndOfTheFileDecides)
{
    const struct {
        QByteArray bytes;
        LineEnd expected;
    } cases[] = {
        {.bytes = "", .expected = LineEnd::CrLf},
        {.bytes = "one long line", .expected = LineEnd::CrLf},
        {.bytes = "a\r\nb\nc\r", .expected = LineEnd::CrLf},
        {.bytes = "a\nb\r\n", .expected = LineEnd::Lf},
        {.bytes = "a\rb\r\n", .expected = LineEnd::Cr},
        {.bytes = "a\r\r\n", .expected = LineEnd::Cr},
        {.bytes = "a\n\r", .expected = LineEnd::Lf},
        {.bytes = "\r", .expected = LineEnd::Cr},
        {.bytes = "text\r", .expected = LineEnd::Cr},
        {.bytes = "\n", .expected = LineEnd::Lf},
    };
    // The hex dump in the message shows exactly which bytes a failing case held.
    for (const auto &c : cases)
        EXPECT_EQ(detectLineEnd(c.bytes), c.expected) << c.bytes.toHex().toStdString();
}

// normaliseLineEnds turns every CR LF, lone CR and lone LF into the given style. CR, CR LF, LF
// reads as three breaks and gives three LFs, and a trailing CR is a break of its own, so end
// followed by CR becomes end followed by CR LF.
TEST(LineEnds, InsertedTextTakesTheDocumentsStyle)
{
    const struct {
        QByteArray text;
        LineEnd lineEnd;
        QByteArray expected;
    } cases[] = {
        {.text = "<tr>\r\n<td></td>\r\n</tr>", .lineEnd = LineEnd::Lf, .expected = "<tr>\n<td></td>\n</tr>"},
        {.text = "<tr>\r\n<td></td>\r\n</tr>", .lineEnd = LineEnd::Cr, .expected = "<tr>\r<td></td>\r</tr>"},
        {.text = "a\r\nb\nc\rd", .lineEnd = LineEnd::CrLf, .expected = "a\r\nb\r\nc\r\nd"},
        {.text = "\r\r\n\n", .lineEnd = LineEnd::Lf, .expected = "\n\n\n"},
        {.text = "end\r", .lineEnd = LineEnd::CrLf, .expected = "end\r\n"},
        {.text = "no breaks", .lineEnd = LineEnd::Cr, .expected = "no breaks"},
        {.text = "", .lineEnd = LineEnd::Lf, .expected = ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normaliseLineEnds(c.text, c.lineEnd), c.expected) << c.text.toHex().toStdString();
}

// Saving refuses a text holding any character the code page cannot encode. It reports the first
// such character, its line counted from 1 with CR, LF and CR LF each ending a line, and its byte
// offset in the UTF-8 text. In the emoji case the empty third line still counts, and the emoji is
// named rather than the later CJK character.
TEST_F(DocumentFiles, CharactersTheCodePageCannotHoldStopTheSave)
{
    const struct {
        const char *name;
        QByteArray utf8;
        int codePage;
        char32_t character;
        int line;
        QByteArray offending;
    } cases[] = {
        {.name = "CJK on line 2", .utf8 = "abc\r\nПривет 中 мир\r\n", .codePage = 1251, .character = 0x4E2D,
         .line = 2, .offending = "中"},
        {.name = "CR-only lines", .utf8 = "a\rb\rc€", .codePage = 866, .character = 0x20AC, .line = 3,
         .offending = "€"},
        {.name = "emoji after an empty line", .utf8 = "x\ny\n\n😀 中", .codePage = 1251, .character = 0x1F600,
         .line = 4, .offending = "😀"},
        {.name = "Cyrillic in Windows-1252", .utf8 = "Ж", .codePage = 1252, .character = 0x0416, .line = 1,
         .offending = "Ж"},
        {.name = "not UTF-8", .utf8 = "ok\n\xD0", .codePage = 1251, .character = 0xFFFD, .line = 2,
         .offending = "\xD0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = put(QStringLiteral("old.htm"), "old text");
        const SaveResult r = saveDocument(path, c.utf8, {c.codePage, false, LineEnd::CrLf});
        EXPECT_EQ(r.error, SaveError::Unmappable);
        // A byte that is not valid UTF-8 is reported as U+FFFD, at the offset of that byte.
        EXPECT_EQ(r.unmappable.character, c.character);
        EXPECT_EQ(r.unmappable.line, c.line);
        // The offset is in bytes of the UTF-8 input: in the first case abc plus CR LF is 5 bytes
        // and the six Cyrillic letters with the space are 13, so the CJK character starts at 18.
        EXPECT_EQ(r.unmappable.offset, c.utf8.indexOf(c.offending));
        // The refusal comes before anything is written, so the old file keeps its text.
        EXPECT_EQ(bytesOf(QStringLiteral("old.htm")), QByteArray("old text"));
    }
    // A text the page holds has nothing to report.
    EXPECT_EQ(findUnmappable("Привет\r\n", 1251).offset, -1);
}

// With replaceUnmappable set the save does not fail: each character 1251 cannot hold is written as
// '?', and the rest, CR LF included, is encoded as usual.
TEST_F(DocumentFiles, PreviewCopiesMayReplaceWhatThePageCannotHold)
{
    const QString path = dir.file(QStringLiteral("~page.htm"));
    SaveOptions options;
    options.replaceUnmappable = true;
    ASSERT_TRUE(saveDocument(path, "Мир 中\r\n", k1251CrLf, options).ok());
    EXPECT_EQ(bytesOf(QStringLiteral("~page.htm")), QByteArray("\xCC\xE8\xF0 ?\r\n"));
}

// Each target below fails for a different reason; the save must report WriteFailed with some error
// text and leave every existing file and folder as it was.
TEST_F(DocumentFiles, AFailedSaveChangesNothingAndSaysWhy)
{
    put(QStringLiteral("plain.txt"), "a plain file");
    put(QStringLiteral("folder/inside.htm"), "inside");
    const struct {
        const char *name;
        QString target;
        QString expectedText{}; // empty: any text will do
    } cases[] = {
        {.name = "missing folder", .target = dir.file(QStringLiteral("nowhere/page.htm")),
         .expectedText = qt_error_string(ENOENT)},
        {.name = "parent is a plain file", .target = dir.file(QStringLiteral("plain.txt/page.htm")),
         .expectedText = qt_error_string(ENOTDIR)},
        {.name = "target is a folder", .target = dir.file(QStringLiteral("folder"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const SaveResult r = saveDocument(c.target, "new text", kUtf8CrLf);
        EXPECT_EQ(r.error, SaveError::WriteFailed);
        EXPECT_FALSE(r.errorText.isEmpty());
        // Only the first two cases pin the exact system message; the folder case accepts any
        // non-empty text.
        if (!c.expectedText.isEmpty())
            EXPECT_EQ(r.errorText, c.expectedText);
    }
    // After all three failures the file and folder the targets pointed into are unchanged, and the
    // folder was not replaced by a file.
    EXPECT_EQ(bytesOf(QStringLiteral("plain.txt")), QByteArray("a plain file"));
    EXPECT_EQ(bytesOf(QStringLiteral("folder/inside.htm")), QByteArray("inside"));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("folder"))).isDir());
}

TEST_F(DocumentFiles, ADiskThatFillsUpMidWriteLeavesTheOldFile)
{
    // A file-size limit makes the write stop part-way, as a full disk does, even for root.
    const QString path = put(QStringLiteral("page.htm"), "the old page");
    // Kept so the original limit can be put back once the save returns.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Past the limit the kernel sends SIGXFSZ, whose default action ends the process; with it
    // ignored, the write fails with EFBIG instead, which the save must report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 4096 bytes is far below the 100000-byte text, so the write stops part-way; the limit applies
    // to every file the process writes, the save's temporary file included.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult r = saveDocument(path, QByteArray(100000, 'x'), kUtf8CrLf);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(r.error, SaveError::WriteFailed);
    EXPECT_EQ(r.errorText, qt_error_string(EFBIG));
    // A partial write must never reach page.htm: it still holds its old text.
    EXPECT_EQ(bytesOf(QStringLiteral("page.htm")), QByteArray("the old page"));
    // The temporary file is gone too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("page.htm")});
}

// Saving through a symbolic link must write into the file it points at and leave alone the link
// itself, the file's 0604 mode and, when run as root, its owner and group.
TEST_F(DocumentFiles, SavingKeepsPermissionsOwnerAndLinks)
{
    const QString path = put(QStringLiteral("site/page.htm"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    // Only root may give a file to another owner, so the ownership half of the test runs only
    // then.
    const bool root = ::geteuid() == 0;
    if (root)
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
    const QString link = dir.file(QStringLiteral("link.htm"));
    // The link is in another folder than the file, so a save that wrote into the link's own folder
    // would leave site/page.htm unchanged and fail the check below.
    ASSERT_TRUE(QFile::link(path, link));

    ASSERT_TRUE(saveDocument(link, "new", kUtf8CrLf).ok());

    // Still a link: the save did not replace it with a regular file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(QStringLiteral("site/page.htm")), QByteArray("new"));
    EXPECT_EQ(modeOf(path), mode_t(0604));
    if (root) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, uid_t(4321));
        EXPECT_EQ(st.st_gid, gid_t(4322));
    }
}

// Each path cannot be loaded for its own reason; the result must name that reason and carry no
// text.
TEST_F(DocumentFiles, FilesThatCannotBeOpenedSayWhy)
{
    put(QStringLiteral("plain.txt"), "x");
    // big.htm is exactly 100 bytes: a limit of 99 refuses it and a limit of 100 loads it, so a
    // file as large as the limit is accepted.
    put(QStringLiteral("big.htm"), QByteArray(100, 'a'));
    // 40 Windows-1251 letters become 80 bytes of UTF-8.
    put(QStringLiteral("grows.htm"), QByteArray(40, '\xE0'));
    // A pipe nobody writes to: opening it for reading would wait for ever.
    const QString pipe = dir.file(QStringLiteral("pipe.htm"));
    // Both the pipe and /dev/zero exist but are not regular files; each must come back as
    // NotAFile.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        const char *name;
        QString path;
        qint64 limit;
        LoadError error;
        QString text{}; // empty: any text will do
    } cases[] = {
        {.name = "missing", .path = dir.file(QStringLiteral("none.htm")), .limit = kMaxDocumentBytes,
         .error = LoadError::Missing, .text = qt_error_string(ENOENT)},
        {.name = "below a plain file", .path = dir.file(QStringLiteral("plain.txt/x.htm")),
         .limit = kMaxDocumentBytes, .error = LoadError::Missing, .text = qt_error_string(ENOTDIR)},
        {.name = "a folder", .path = dir.path(), .limit = kMaxDocumentBytes, .error = LoadError::IsFolder,
         .text = qt_error_string(EISDIR)},
        {.name = "a pipe", .path = pipe, .limit = kMaxDocumentBytes, .error = LoadError::NotAFile},
        {.name = "a device", .path = "/dev/zero", .limit = kMaxDocumentBytes, .error = LoadError::NotAFile},
        {.name = "file over the limit", .path = dir.file(QStringLiteral("big.htm")), .limit = 99,
         .error = LoadError::TooLarge},
        {.name = "text over the limit once decoded", .path = dir.file(QStringLiteral("grows.htm")), .limit = 60,
         .error = LoadError::TooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the byte limit; grows.htm passes with its 40 file bytes but fails
        // once decoding makes 80, so the limit also applies to the decoded text.
        const LoadResult r = loadDocument(c.path, 1251, c.limit);
        EXPECT_EQ(r.error, c.error);
        // Empty error text goes with NotAFile and only with it; every other failure carries a
        // message.
        EXPECT_EQ(r.errorText.isEmpty(), c.error == LoadError::NotAFile);
        if (!c.text.isEmpty())
            EXPECT_EQ(r.errorText, c.text);
        EXPECT_TRUE(r.text.utf8.isEmpty());
    }
    EXPECT_TRUE(loadDocument(dir.file(QStringLiteral("big.htm")), 1251, 100).ok());
}

// A saved document gets its copy beside it under its own file name with '~' in front. An unsaved
// one gets ~NoName plus the caption's last character and the extension, in the temp folder below
// the program folder: *NoName3 gives ~NoName3, NoName12 gives ~NoName2. listAsTemporary is set for
// copies beside a document and clear for those in the temp folder.
TEST(PreviewCopies, BesideTheDocumentOrInTheTemporaryFolder)
{
    qm::app::AppFolders folders;
    // Ends with a slash; the temp folder in the expected paths is this folder plus temp/.
    folders.program = QStringLiteral("/opt/qm/");
    const struct {
        QString document;
        QString caption;
        QString extension;
        QString expected;
        bool listed;
    } cases[] = {
        {.document = "/site/index.htm", .caption = "index.htm", .extension = "htm", .expected = "/site/~index.htm",
         .listed = true},
        {.document = "/site/a b/page.html", .caption = "*page.html", .extension = "html",
         .expected = "/site/a b/~page.html", .listed = true},
        {.document = "", .caption = "NoName1", .extension = "htm", .expected = "/opt/qm/temp/~NoName1.htm",
         .listed = false},
        {.document = "", .caption = "*NoName3", .extension = "unknown", .expected = "/opt/qm/temp/~NoName3.unknown",
         .listed = false},
        // Only the caption's last character counts.
        {.document = "", .caption = "NoName12", .extension = "css", .expected = "/opt/qm/temp/~NoName2.css",
         .listed = false},
    };
    for (const auto &c : cases) {
        const PreviewCopy copy = previewCopyPath(folders, c.document, c.caption, c.extension);
        EXPECT_EQ(copy.path, c.expected) << c.caption.toStdString();
        EXPECT_EQ(copy.listAsTemporary, c.listed) << c.caption.toStdString();
    }
}

// breakLongLines inserts the given separator into lines longer than piece bytes, cutting only
// between UTF-8 characters and keeping every existing line end. A cut goes at the first character
// boundary at or past piece bytes: with piece 2, a is 1 byte and cutting after the next byte would
// split a two-byte letter, so that piece runs to 3 bytes.
TEST(LongLines, AreBrokenIntoPiecesBetweenCharacters)
{
    struct Case {
        const char *name;
        QByteArray text;
        qsizetype piece;
        QByteArray broken;
    } cases[] = {
        {.name = "short lines stay", .text = "abc\r\nde\nf\rg", .piece = 3, .broken = "abc\r\nde\nf\rg"},
        {.name = "a long last line", .text = "abcdefg", .piece = 3, .broken = "abc\ndef\ng"},
        {.name = "exactly two pieces", .text = "abcdef\r\nx", .piece = 3, .broken = "abc\ndef\r\nx"},
        {.name = "each long line, line ends kept", .text = "abcd\r\nefgh\rij", .piece = 2,
         .broken = "ab\ncd\r\nef\ngh\rij"},
        {.name = "no cut inside a character", .text = "a\xD0\x9F\xD1\x80\xD0\xB8", .piece = 2,
         .broken = "a\xD0\x9F\n\xD1\x80\n\xD0\xB8"},
        {.name = "a character longer than the piece", .text = "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", .piece = 1,
         .broken = "\xF0\x9F\x98\x80\n\xF0\x9F\x98\x80"},
        {.name = "blank lines", .text = "\r\n\r\n\n\r", .piece = 1, .broken = "\r\n\r\n\n\r"},
    };
    // A line exactly two pieces long, as abcdef with piece 3, gets one separator and none before
    // its own line end, so no empty piece appears.
    for (const Case &c : cases) {
        EXPECT_EQ(breakLongLines(c.text, c.piece, "\n"), c.broken) << c.name;
        // No line of the result is longer than a piece, or than one character where that is longer.
        LongestLine longest;
        longest.feed(c.broken.constData(), c.broken.size());
        // 4 bytes is the longest UTF-8 character, which bounds how far a piece can overrun.
        EXPECT_LE(longest.longest(), std::max<qsizetype>(c.piece, 4)) << c.name;
    }
}

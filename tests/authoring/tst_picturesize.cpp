// Picture sizes from the headers of BMP, PNG, GIF and JPEG files made here byte by byte, including
// truncated and lying headers, and from files named by a file field: links, FIFOs and devices named
// like pictures, and frame headers far into the file.
#include "authoring/picturesize.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qm;
using namespace qm::authoring;

namespace qm::authoring {
// Declared in the namespace of PictureSize, so gtest finds it through argument-dependent lookup
// and prints failures as "width x height".
static void PrintTo(const PictureSize &s, std::ostream *os)
{
    *os << s.width << " x " << s.height;
}
} // namespace qm::authoring

namespace {

// Little-endian: low byte first. For example, le16(0x1234) gives 34 12 and be16(0x1234) gives 12
// 34. The 32-bit forms join two 16-bit halves in the matching order.
QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }
QByteArray le32(qint64 v) { return le16(int(v & 0xFFFF)) + le16(int((v >> 16) & 0xFFFF)); }
QByteArray be16(int v) { return QByteArray(1, char((v >> 8) & 0xFF)) + char(v & 0xFF); }
QByteArray be32(qint64 v) { return be16(int((v >> 16) & 0xFFFF)) + be16(int(v & 0xFFFF)); }

QByteArray bmp(qint64 width, qint64 height, const char *signature = "BM")
{
    // The 12 zero bytes put the header size at offset 14, the width at 18 and the height at 22,
    // and the 28-byte tail brings the whole to 54 bytes. The "truncated" case, at 24 bytes,
    // therefore cuts into the height.
    return QByteArray(signature) + QByteArray(12, '\0') + le32(40) + le32(width) + le32(height) + QByteArray(28, '\0');
}

QByteArray png(qint64 width, qint64 height, const char *chunk = "IHDR")
{
    // Eight signature bytes, then the chunk length 13 and the chunk name, then the width at offset
    // 16 and the height at 20. Five bytes finish the 13-byte chunk body; no checksum follows.
    // Cutting at 18 bytes splits the width.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(width) + be32(height) + QByteArray(5, '\0');
}

QByteArray gif(int width, int height, const char *signature = "GIF89a")
{
    // A six-byte signature, then the width at offset 6 and the height at 8, both little-endian.
    // Cutting at 8 bytes leaves no height.
    return QByteArray(signature) + le16(width) + le16(height) + QByteArray(3, '\0');
}

QByteArray segment(int code, const QByteArray &data)
{
    // The two-byte big-endian length counts itself and the data but not the marker. This is why
    // size() + 2 is written: 30 data bytes give a length of 32.
    return QByteArray(1, '\xFF') + char(code) + be16(int(data.size()) + 2) + data;
}

// A start-of-frame segment with the given number of components (3: colour, 1: greyscale).
QByteArray frame(int code, int width, int height, int components)
{
    // The frame stores the height before the width; a reader that swapped them would fail the
    // non-square cases. Each component adds three bytes.
    QByteArray data = QByteArray(1, char(8)) + be16(height) + be16(width) + char(components);
    for (int c = 0; c < components; ++c)
        data += QByteArray(1, char(c + 1)) + char(0x11) + char(0);
    return segment(code, data);
}

const QByteArray kSoi("\xFF\xD8", 2);
// A marker segment of 14 data bytes that a reader has to skip over on the way to the frame.
const QByteArray kApp0 = segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
const QByteArray kTables = segment(0xC4, QByteArray(30, '\x01')); // a Huffman table: not a frame
// The scan follows the frame in the good cases. In "JPEG without a frame" it is the only thing
// after the header, and no size may be read from it.
const QByteArray kScan = segment(0xDA, QByteArray(10, '\0')) + QByteArray("\x12\xFF\x00\x34\xFF\xD9", 6);

// extension picks the parser; a size of nullopt means no size is expected.
struct SizeCase {
    const char *what;
    QByteArray bytes;
    const char *extension;
    std::optional<PictureSize> size;
};

} // namespace

// The cases show that extensions and signatures match case-insensitively, that a negative BMP
// height is read as its magnitude, and that the 12-byte core header's 16-bit sizes at offsets 18
// and 20 are read. Frame codes C0, C1 and C2 all count, a C4 table segment is skipped, and leading
// junk and repeated FF fill bytes before a marker are passed over.
TEST(PictureSize, HeadersOfEachFormat)
{
    const PictureSize vga{640, 480};
    const SizeCase cases[] = {
        {"BMP", bmp(640, 480), "bmp", vga},
        {"BMP, lower-case signature", bmp(640, 480, "bm"), "BMP", vga},
        {"BMP stored top-down (negative height)", bmp(640, -480), "bmp", vga},
        {"BMP with the old core header", QByteArray("BM") + QByteArray(12, '\0') + le32(12) + le16(32) + le16(16), "bmp",
         PictureSize{32, 16}},
        {"PNG", png(640, 480), "png", vga},
        {"PNG, lower-case chunk name", png(1, 2, "ihdr"), "png", PictureSize{1, 2}},
        {"PNG of 4.9 billion pixels, sizes in range", png(70000, 70000), "png", PictureSize{70000, 70000}},
        {"GIF 89a", gif(640, 480), "gif", vga},
        {"GIF 87a, lower case", gif(16, 9, "gif87a"), "gif", PictureSize{16, 9}},
        {"JPEG, colour", kSoi + kApp0 + kTables + frame(0xC0, 640, 480, 3) + kScan, "jpg", vga},
        {"JPEG, greyscale", kSoi + kApp0 + frame(0xC0, 300, 200, 1) + kScan, "jpeg", PictureSize{300, 200}},
        {"JPEG, four components, progressive", kSoi + frame(0xC2, 64, 48, 4) + kScan, "JPG", PictureSize{64, 48}},
        {"JPEG after junk and fill bytes", QByteArray("xyz") + kSoi + QByteArray(3, '\xFF') + kApp0 +
             frame(0xC1, 8, 9, 3), "jpg", PictureSize{8, 9}},
    };
    for (const SizeCase &c : cases)
        EXPECT_EQ(pictureSize(c.bytes, QString::fromLatin1(c.extension)), c.size) << c.what;
}

TEST(PictureSize, BrokenOrLyingHeadersGiveNoSize)
{
    // Each of these either lacks the bytes a size needs, has a signature or version outside the
    // accepted set, or gives a zero width or a width above the signed 32-bit range (4000000000 >
    // 2147483647). A JPEG length is followed even when it leaves the data, so the frame behind it
    // is never reached. A length of 0 still moves the scan on, so the frame after it is found.
    // Bytes that are a valid PNG give nothing under a "tif" extension.
    const SizeCase cases[] = {
        {"BMP, truncated before the height", bmp(640, 480).left(24), "bmp", std::nullopt},
        {"BMP, wrong signature", bmp(640, 480, "BA"), "bmp", std::nullopt},
        {"BMP, zero width", bmp(0, 480), "bmp", std::nullopt},
        {"PNG claiming 4 billion pixels wide", png(4000000000LL, 1), "png", std::nullopt},
        {"PNG, wrong signature", QByteArray("\x89PNX") + png(1, 1).mid(4), "png", std::nullopt},
        {"PNG, first chunk not the header", png(1, 1, "IDAT"), "png", std::nullopt},
        {"PNG, truncated in the width", png(640, 480).left(18), "png", std::nullopt},
        {"GIF, wrong version", gif(640, 480, "GIF88a"), "gif", std::nullopt},
        {"GIF, wrong signature", gif(640, 480, "JIF89a"), "gif", std::nullopt},
        {"GIF, truncated", gif(640, 480).left(8), "gif", std::nullopt},
        {"JPEG, truncated in a length", kSoi + QByteArray("\xFF\xE0\x00", 3), "jpg", std::nullopt},
        {"JPEG, a length that jumps past the end", kSoi + QByteArray("\xFF\xE1\xFF\xF0", 4) + QByteArray(20, '\0') +
             frame(0xC0, 8, 8, 3), "jpg", std::nullopt},
        {"JPEG, truncated inside the frame", kSoi + frame(0xC0, 640, 480, 3).left(6), "jpg", std::nullopt},
        {"JPEG, zero-length segments still move on", kSoi + QByteArray("\xFF\xE0\0\0", 4) + frame(0xC0, 5, 6, 3),
         "jpg", PictureSize{5, 6}},
        {"JPEG without a start marker", kApp0 + frame(0xC0, 640, 480, 3), "jpg", std::nullopt},
        {"JPEG without a frame", kSoi + kApp0 + kScan, "jpg", std::nullopt},
        {"empty file", QByteArray(), "png", std::nullopt},
        {"unknown extension", png(640, 480), "tif", std::nullopt},
    };
    for (const SizeCase &c : cases)
        EXPECT_EQ(pictureSize(c.bytes, QString::fromLatin1(c.extension)), c.size) << c.what;
}

TEST(PictureSize, FromTheFileAFieldNames)
{
    test::TestFolder dir(false);
    const QString pngPath = dir.write(QStringLiteral("pics/photo.PNG"), png(640, 480));
    const QString jpgPath = dir.write(QStringLiteral("pics/grey.jpeg"), kSoi + kApp0 + frame(0xC0, 30, 20, 1) + kScan);
    const QString broken = dir.write(QStringLiteral("pics/broken.gif"), "GIF8");
    // A folder named like a picture has to give no size rather than an open error that leaks out.
    QDir(dir.path()).mkpath(QStringLiteral("pics/folder.png"));

    EXPECT_EQ(readPictureSize(QStringLiteral("file://") + pngPath), (PictureSize{640, 480}));
    EXPECT_EQ(readPictureSize(jpgPath), (PictureSize{30, 20}));
    EXPECT_EQ(readPictureSize(broken), std::nullopt);
    EXPECT_EQ(readPictureSize(dir.file(QStringLiteral("pics/none.png"))), std::nullopt);
    EXPECT_EQ(readPictureSize(dir.file(QStringLiteral("pics/folder.png"))), std::nullopt);
    EXPECT_EQ(readPictureSize(QString()), std::nullopt);
}

TEST(PictureSize, FramesAfterLongMetadataAreFoundWithinTheBound)
{
    // Metadata segments of 60 KiB each (a camera's EXIF block, an ICC profile) before the frame.
    const QByteArray metadata = segment(0xE1, QByteArray(60 * 1024, 'm'));
    // Four segments put the frame about 246 KB in; 150 put it about 9.2 MB in, past 8 MiB
    // (8,388,608 bytes).
    const QByteArray frameAt200K = kSoi + metadata.repeated(4) + frame(0xC0, 4000, 3000, 3) + kScan;
    const QByteArray frameAt9M = kSoi + metadata.repeated(150) + frame(0xC0, 4000, 3000, 3) + kScan;
    test::TestFolder dir(false);
    EXPECT_EQ(readPictureSize(dir.write(QStringLiteral("camera.jpg"), frameAt200K)), (PictureSize{4000, 3000}));
    // Past the bound the reading stops: no size, even though the frame is there.
    ASSERT_GT(frameAt9M.size(), 8 * 1024 * 1024);
    // The in-memory parser has no such bound and finds the frame in the same bytes, so the nullopt
    // below comes from the file reader alone.
    EXPECT_EQ(pictureSize(frameAt9M, QStringLiteral("jpg")), (PictureSize{4000, 3000}));
    EXPECT_EQ(readPictureSize(dir.write(QStringLiteral("huge.jpg"), frameAt9M)), std::nullopt);
}

TEST(PictureSize, OnlyRegularFilesAreRead)
{
    test::TestFolder dir(false);
    const QString picture = dir.write(QStringLiteral("real.png"), png(12, 34));
    const QString link = dir.file(QStringLiteral("link.png"));
    // A symbolic link to a real picture is followed and read like the file itself.
    ASSERT_TRUE(QFile::link(picture, link));
    EXPECT_EQ(readPictureSize(link), (PictureSize{12, 34})) << "a link to a picture";

    // A FIFO nobody writes to would block an open for reading; a device never ends.
    const QString fifo = dir.file(QStringLiteral("pipe.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.file(QStringLiteral("zero.jpg"));
    // A link named like a picture that points at a device with no end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString fifoLink = dir.file(QStringLiteral("pipe-link.gif"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));

    for (const QString &path : {fifo, zero, fifoLink}) {
        // Each read runs on its own thread, so a blocked open or an endless read shows up as a
        // timeout instead of hanging the test run.
        auto result = std::async(std::launch::async, [path] { return readPictureSize(path); });
        const bool prompt = result.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!prompt) {
            // Let a reader stuck on the FIFO go, so that the failure is reported rather than hung.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_TRUE(prompt) << path.toStdString();
        // get() waits for the task, which is why a stuck reader is freed above before the result
        // is taken.
        EXPECT_EQ(result.get(), std::nullopt) << path.toStdString();
    }
}

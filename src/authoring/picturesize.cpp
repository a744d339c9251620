#include "authoring/picturesize.h"

#include "authoring/pathfield.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::authoring {

namespace {

// Bounds-checked reads over the file's bytes.
class Bytes {
public:
    explicit Bytes(const QByteArray &b) : m_b(b) {}
    qsizetype size() const { return m_b.size(); }
    bool has(qsizetype pos, qsizetype count) const { return pos >= 0 && count >= 0 && pos <= m_b.size() - count; }
    unsigned at(qsizetype pos) const { return static_cast<unsigned char>(m_b[pos]); }
    quint32 le16(qsizetype p) const { return at(p) | at(p + 1) << 8; }
    quint32 be16(qsizetype p) const { return at(p) << 8 | at(p + 1); }
    quint32 le32(qsizetype p) const { return le16(p) | le16(p + 2) << 16; }
    quint32 be32(qsizetype p) const { return be16(p) << 16 | be16(p + 2); }
    bool equalsNoCase(qsizetype pos, const char *text) const
    {
        for (qsizetype i = 0; text[i]; ++i)
            if (!has(pos + i, 1) || QChar::toLower(at(pos + i)) != QChar::toLower(uint(uchar(text[i]))))
                return false;
        return true;
    }

private:
    const QByteArray &m_b;
};

std::optional<PictureSize> sizeOf(qint64 width, qint64 height)
{
    if (width < 1 || height < 1 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return PictureSize{int(width), int(height)};
}

std::optional<PictureSize> bmpSize(const Bytes &b)
{
    if (!b.equalsNoCase(0, "BM") || !b.has(14, 4))
        return std::nullopt;
    // The old core header (12 bytes) holds 16-bit sizes; every later header 32-bit signed ones.
    if (b.le32(14) == 12)
        return b.has(18, 4) ? sizeOf(b.le16(18), b.le16(20)) : std::nullopt;
    if (!b.has(18, 8))
        return std::nullopt;
    return sizeOf(qint32(b.le32(18)), std::llabs(qint64(qint32(b.le32(22)))));
}

std::optional<PictureSize> pngSize(const Bytes &b)
{
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 8; ++i)
        if (!b.has(i, 1) || b.at(i) != uchar(kSignature[i]))
            return std::nullopt;
    if (!b.equalsNoCase(12, "IHDR") || !b.has(16, 8))
        return std::nullopt;
    return sizeOf(b.be32(16), b.be32(20));
}

std::optional<PictureSize> gifSize(const Bytes &b)
{
    if (!b.equalsNoCase(0, "GIF") || !(b.equalsNoCase(3, "87a") || b.equalsNoCase(3, "89a")) || !b.has(6, 4))
        return std::nullopt;
    return sizeOf(b.le16(6), b.le16(8));
}

bool isStartOfFrame(unsigned code)
{
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

std::optional<PictureSize> jpegSize(const Bytes &b)
{
    qsizetype pos = 0;
    while (true) {
        if (!b.has(pos, 3))
            return std::nullopt;
        if (b.at(pos) == 0xFF && b.at(pos + 1) == 0xD8 && b.at(pos + 2) == 0xFF)
            break;
        ++pos;
    }
    pos += 2; // the marker search starts at the second FF
    while (true) {
        while (b.has(pos, 2) && !(b.at(pos) == 0xFF && b.at(pos + 1) != 0xFF))
            ++pos;
        const qsizetype code = pos + 1;
        if (!b.has(code, 3))
            return std::nullopt;
        const quint32 length = b.be16(code + 1);
        // A frame header: length, precision, height, width, components. Its length depends on the
        // number of components (17 for three, 11 for greyscale), and any of them holds the size.
        if (isStartOfFrame(b.at(code)) && length >= 8)
            return b.has(code + 4, 4) ? sizeOf(b.be16(code + 6), b.be16(code + 4)) : std::nullopt;
        pos = code + length; // always forward: the next search starts past this marker's FF
        if (!b.has(pos, 1))
            return std::nullopt;
    }
}

// Bytes read from a file before its size is given up on.
constexpr qint64 kFirstRead = 64 * 1024;
constexpr qint64 kMaxRead = 8 * 1024 * 1024;

struct FileHandle {
    explicit FileHandle(int fd) : fd(fd) {}
    ~FileHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    const int fd;
};

// Reads on until bytes holds `total` bytes or the file ends; false on a read error.
bool readUpTo(int fd, QByteArray *bytes, qint64 total)
{
    qsizetype have = bytes->size();
    bytes->resize(qsizetype(total));
    while (have < total) {
        const ssize_t got = ::read(fd, bytes->data() + have, std::size_t(total - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        have += qsizetype(got);
    }
    bytes->truncate(have);
    return true;
}

} // namespace

std::optional<PictureSize> pictureSize(const QByteArray &bytes, const QString &extension)
{
    const Bytes b(bytes);
    const QString ext = extension.toLower();
    if (ext == QLatin1String("bmp"))
        return bmpSize(b);
    if (ext == QLatin1String("png"))
        return pngSize(b);
    if (ext == QLatin1String("gif"))
        return gifSize(b);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return jpegSize(b);
    return std::nullopt;
}

std::optional<PictureSize> readPictureSize(const QString &fieldText)
{
    const QString path = stripFileScheme(fieldText);
    const QString ext = QFileInfo(path).suffix().toLower();
    static const QStringList kKnown = {QStringLiteral("bmp"), QStringLiteral("png"), QStringLiteral("gif"),
                                       QStringLiteral("jpg"), QStringLiteral("jpeg")};
    if (path.isEmpty() || !kKnown.contains(ext))
        return std::nullopt;
    // Opened without blocking and asked what it is only once open, so a named pipe put in the
    // picture's place cannot hang the dialog and a link to a device cannot feed it without end.
    const FileHandle file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // The header comes first: most pictures need the first read only. A JPEG's frame header follows
    // its metadata segments, so more is read while it has not come, up to a bound.
    QByteArray bytes;
    for (qint64 want = kFirstRead;; want = std::min(want * 2, kMaxRead)) {
        if (!readUpTo(file.fd, &bytes, want))
            return std::nullopt;
        if (const auto size = pictureSize(bytes, ext))
            return size;
        if (bytes.size() < want || want >= kMaxRead)
            return std::nullopt;
    }
}

} // namespace qm::authoring

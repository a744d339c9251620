#include "documents/documentfile.h"

#include "app/datafile.h"
#include "documents/prefault.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::documents {
namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

LoadResult loadFailure(LoadError error, const QString &text)
{
    LoadResult r;
    r.error = error;
    r.errorText = text;
    return r;
}

SaveResult writeFailure(const QString &text)
{
    SaveResult r;
    r.error = SaveError::WriteFailed;
    r.errorText = text;
    return r;
}

// Opens a file for reading, or says why it cannot be read.
LoadResult openForReading(const QString &path, qint64 maxBytes, QFile *f)
{
    const QFileInfo info(path);
    if (info.isDir())
        return loadFailure(LoadError::IsFolder, qt_error_string(EISDIR));
    // Opening a pipe waits for a writer, and a device may never end.
    if (info.exists() && !info.isFile())
        return loadFailure(LoadError::NotAFile, QString());
    f->setFileName(path);
    if (!f->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const LoadError kind = QFileInfo::exists(path) ? LoadError::Unreadable : LoadError::Missing;
        return loadFailure(kind, f->errorString());
    }
    if (f->size() > maxBytes)
        return loadFailure(LoadError::TooLarge, qt_error_string(EFBIG));
    return {};
}

// Reads until n bytes are in or the file ends: how many were read, or -1 when reading failed.
qint64 readUpTo(QFile &f, char *into, qint64 n)
{
    qint64 got = 0;
    while (got < n) {
        const qint64 r = f.read(into + got, n - got);
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += r;
    }
    return got;
}

LoadResult readFailure(const QFile &f)
{
    return loadFailure(LoadError::Unreadable, f.errorString());
}

LoadResult tooLarge()
{
    return loadFailure(LoadError::TooLarge, qt_error_string(EFBIG));
}

// The whole file, or a failure. A file that reports no size (a pseudo-file under /proc) is read to
// its end; one that grows while it is read gets its tail appended.
LoadResult readFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    QFile f;
    LoadResult r = openForReading(path, maxBytes, &f);
    if (!r.ok())
        return r;
    const qint64 size = f.size();
    *bytes = QByteArray(size, Qt::Uninitialized);
    prefaultForWriting(bytes->data(), size);
    const qint64 got = readUpTo(f, bytes->data(), size);
    if (got < 0)
        return readFailure(f);
    bytes->truncate(got);
    while (true) {
        char chunk[65536];
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0)
            return readFailure(f);
        if (n == 0)
            break;
        if (bytes->size() + n > maxBytes)
            return tooLarge();
        bytes->append(chunk, n);
    }
    return r;
}

// The first line end of a text seen in pieces: a CR that ends one piece and an LF that starts the
// next are one CR LF.
class LineEndScanner {
public:
    void feed(const char *s, qsizetype n)
    {
        if (m_decided || n == 0)
            return;
        if (m_crAtEnd) {
            decide(s[0] == '\n' ? LineEnd::CrLf : LineEnd::Cr);
            return;
        }
        const auto *lf = static_cast<const char *>(memchr(s, '\n', size_t(n)));
        const qsizetype lfAt = lf ? lf - s : n;
        if (const auto *cr = static_cast<const char *>(memchr(s, '\r', size_t(lfAt)))) {
            if (cr - s + 1 < n)
                decide(cr - s + 1 == lfAt ? LineEnd::CrLf : LineEnd::Cr);
            else
                m_crAtEnd = true;
        } else if (lf) {
            decide(LineEnd::Lf);
        }
    }

    // CR LF when the text has no line end.
    LineEnd result() const
    {
        if (m_decided)
            return m_lineEnd;
        return m_crAtEnd ? LineEnd::Cr : LineEnd::CrLf;
    }

private:
    void decide(LineEnd lineEnd)
    {
        m_lineEnd = lineEnd;
        m_decided = true;
    }

    LineEnd m_lineEnd = LineEnd::CrLf;
    bool m_decided = false;
    bool m_crAtEnd = false;
};

// The bytes at the end of a piece that start a UTF-8 sequence the piece does not finish; they are
// kept for the next piece. Bytes that cannot start a sequence are left for the check to refuse.
qsizetype unfinishedSequence(const char *s, qsizetype n)
{
    for (qsizetype k = 1; k <= 3 && k <= n; ++k) {
        const auto c = static_cast<unsigned char>(s[n - k]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > k ? k : 0;
    }
    return 0;
}

// The state of one streamDocument call: the file, the sink, the reused buffer and what the raw bytes
// have shown so far.
class DocumentStream {
public:
    DocumentStream(QFile &file, const TextSink &sink, qint64 maxUtf8Bytes, qsizetype chunkBytes)
        : m_file(file), m_sink(sink), m_maxUtf8Bytes(maxUtf8Bytes), m_chunkBytes(std::max(chunkBytes, qsizetype(4)))
        // Room ahead of each piece for the unfinished sequence of the one before.
        , m_buffer(kCarry + m_chunkBytes, Qt::Uninitialized)
    {
    }

    enum class Outcome { Done, NotUtf8, Failed };

    // Passes the file on as UTF-8, after the byte-order mark when there is one, which makes the file
    // UTF-8 whatever follows. Without a mark, stops at the first piece that is not UTF-8.
    Outcome streamUtf8(LoadResult *r)
    {
        qsizetype carry = 0;
        bool first = true;
        while (true) {
            const qint64 n = readPiece(carry);
            if (n < 0) {
                *r = readFailure(m_file);
                return Outcome::Failed;
            }
            const bool atEnd = n < m_chunkBytes;
            const qsizetype have = carry + n;
            const char *data = m_buffer.constData();
            qsizetype start = 0;
            if (first) {
                // The first piece holds at least 4 bytes unless the file is shorter.
                first = false;
                r->text.format.bom = have >= kUtf8Bom.size() && memcmp(data, kUtf8Bom.constData(), size_t(kUtf8Bom.size())) == 0;
                if (r->text.format.bom)
                    start = kUtf8Bom.size();
            }
            qsizetype end = have;
            if (!r->text.format.bom) {
                if (!atEnd)
                    end -= unfinishedSequence(data, have);
                if (!isValidUtf8(QByteArray::fromRawData(data + start, end - start)))
                    return Outcome::NotUtf8;
            }
            if (!begun())
                begin(std::max<qint64>(0, m_file.size() - start));
            if (!pass(data + start, end - start)) {
                *r = tooLarge();
                return Outcome::Failed;
            }
            carry = have - end;
            memmove(m_buffer.data(), data + end, size_t(carry));
            if (atEnd)
                return Outcome::Done;
        }
    }

    // Passes the file on converted from a single-byte code page, from its start.
    bool streamConverted(int codePage, LoadResult *r)
    {
        // Counting first gives the editor its whole buffer at once, and refuses a text that is too
        // long before any of it is passed on.
        if (!rewind()) {
            *r = readFailure(m_file);
            return false;
        }
        qint64 total = 0;
        while (true) {
            const qint64 n = readUpTo(m_file, m_buffer.data(), m_chunkBytes);
            if (n < 0) {
                *r = readFailure(m_file);
                return false;
            }
            total += utf8Size(QByteArray::fromRawData(m_buffer.constData(), n), codePage);
            if (total > m_maxUtf8Bytes) {
                *r = tooLarge();
                return false;
            }
            if (n < m_chunkBytes)
                break;
        }
        if (!rewind()) {
            *r = readFailure(m_file);
            return false;
        }
        begin(total);
        while (true) {
            m_buffer.resize(m_chunkBytes);
            const qint64 n = readPiece(0);
            if (n < 0) {
                *r = readFailure(m_file);
                return false;
            }
            // Converted in place: the buffer grows to the largest converted piece once and stays.
            m_buffer.resize(n);
            m_buffer = toUtf8(std::move(m_buffer), codePage);
            if (!pass(m_buffer.constData(), m_buffer.size())) {
                *r = tooLarge();
                return false;
            }
            if (n < m_chunkBytes)
                return true;
        }
    }

    LineEnd lineEnd() const { return m_lineEnds.result(); }
    bool binary() const { return m_binary; }

private:
    static constexpr qsizetype kCarry = 3;

    bool begun() const { return m_passed >= 0; }

    void begin(qint64 expected)
    {
        m_sink.begin(expected);
        m_passed = 0;
    }

    // Hands text to the sink; false when the text grows past the limit.
    bool pass(const char *utf8, qsizetype n)
    {
        m_passed += n;
        if (m_passed > m_maxUtf8Bytes)
            return false;
        if (n > 0)
            m_sink.append(utf8, n);
        return true;
    }

    // Reads the next piece into the buffer at offset and looks at its raw bytes; -1 on failure.
    qint64 readPiece(qsizetype offset)
    {
        const qint64 n = readUpTo(m_file, m_buffer.data() + offset, m_chunkBytes);
        if (n > 0) {
            const char *piece = m_buffer.constData() + offset;
            m_lineEnds.feed(piece, n);
            m_binary = m_binary || memchr(piece, 0, size_t(n)) != nullptr;
        }
        return n;
    }

    bool rewind()
    {
        m_lineEnds = {};
        m_binary = false;
        return m_file.seek(0);
    }

    QFile &m_file;
    const TextSink &m_sink;
    const qint64 m_maxUtf8Bytes;
    const qsizetype m_chunkBytes;
    QByteArray m_buffer;
    LineEndScanner m_lineEnds;
    bool m_binary = false;
    qint64 m_passed = -1; // bytes passed to the sink since begin; -1 before the first begin
};

int lineOfOffset(const QByteArray &text, qsizetype offset)
{
    int line = 1;
    const char *s = text.constData();
    for (qsizetype i = 0; i < offset; ++i) {
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 >= text.size() || s[i + 1] != '\n')))
            ++line;
    }
    return line;
}

} // namespace

LineEnd detectLineEnd(const QByteArray &bytes)
{
    LineEndScanner scanner;
    scanner.feed(bytes.constData(), bytes.size());
    return scanner.result();
}

LoadedText decodeDocument(QByteArray bytes, int fallbackCodePage)
{
    LoadedText t;
    t.format.lineEnd = detectLineEnd(bytes);
    t.binary = memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
    if (bytes.startsWith(kUtf8Bom)) {
        t.format.codePage = kUtf8CodePage;
        t.format.bom = true;
        bytes.remove(0, kUtf8Bom.size()); // moves the start of the buffer, no copy
        t.utf8 = std::move(bytes);
    } else if (isValidUtf8(bytes)) {
        t.format.codePage = kUtf8CodePage;
        t.utf8 = std::move(bytes);
    } else {
        t.format.codePage = fallbackCodePage;
        t.utf8 = toUtf8(std::move(bytes), fallbackCodePage);
    }
    return t;
}

LoadResult loadDocument(const QString &path, int fallbackCodePage, qint64 maxUtf8Bytes)
{
    try {
        QByteArray bytes;
        LoadResult r = readFile(path, maxUtf8Bytes, &bytes);
        if (!r.ok())
            return r;
        r.text = decodeDocument(std::move(bytes), fallbackCodePage);
        if (r.text.utf8.size() > maxUtf8Bytes)
            return tooLarge();
        return r;
    } catch (const std::bad_alloc &) {
        return loadFailure(LoadError::TooLarge, qt_error_string(ENOMEM));
    }
}

LoadResult streamDocument(const QString &path, int fallbackCodePage, const TextSink &sink, qint64 maxUtf8Bytes,
                          qsizetype chunkBytes)
{
    try {
        QFile f;
        LoadResult r = openForReading(path, maxUtf8Bytes, &f);
        if (!r.ok())
            return r;
        DocumentStream stream(f, sink, maxUtf8Bytes, chunkBytes);
        switch (stream.streamUtf8(&r)) {
        case DocumentStream::Outcome::Failed:
            return r;
        case DocumentStream::Outcome::Done:
            r.text.format.codePage = kUtf8CodePage;
            break;
        case DocumentStream::Outcome::NotUtf8:
            if (!stream.streamConverted(fallbackCodePage, &r))
                return r;
            r.text.format.codePage = fallbackCodePage;
            break;
        }
        r.text.format.lineEnd = stream.lineEnd();
        r.text.binary = stream.binary();
        return r;
    } catch (const std::bad_alloc &) {
        return loadFailure(LoadError::TooLarge, qt_error_string(ENOMEM));
    }
}

void LongestLine::feed(const char *data, qsizetype size)
{
    const char *p = data;
    const char *end = data + size;
    while (p < end) {
        // Find the next CR or LF quickly: LF with memchr, then a CR before it.
        const char *lf = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
        const char *stop = lf ? lf : end;
        const char *cr = static_cast<const char *>(memchr(p, '\r', size_t(stop - p)));
        const char *brk = cr ? cr : lf;
        if (!brk) {
            m_run += end - p;
            return;
        }
        m_run += brk - p;
        m_longest = qMax(m_longest, m_run);
        m_run = 0;
        p = brk + 1;
    }
}

QByteArray breakLongLines(const QByteArray &text, qsizetype pieceBytes, const QByteArray &lineEnd)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / qMax<qsizetype>(pieceBytes, 1) * lineEnd.size());
    const char *p = text.constData();
    const char *end = p + text.size();
    while (p < end) {
        const char *eol = p;
        while (eol < end && *eol != '\n' && *eol != '\r')
            ++eol;
        // The line [p, eol) goes out in pieces; a piece ends before the next character starts.
        while (eol - p > pieceBytes) {
            const char *cut = p + pieceBytes;
            while (cut < eol && (uchar(*cut) & 0xC0) == 0x80)
                ++cut;
            if (cut >= eol)
                break;
            out.append(p, cut - p);
            out.append(lineEnd);
            p = cut;
        }
        const char *next = eol;
        if (next < end && *next == '\r')
            ++next;
        if (next < end && *next == '\n' && (next == eol || next[-1] == '\r'))
            ++next;
        out.append(p, next - p);
        p = next;
    }
    return out;
}

QByteArray lineBreak(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::Lf:
        return QByteArrayLiteral("\n");
    case LineEnd::Cr:
        return QByteArrayLiteral("\r");
    case LineEnd::CrLf:
        break;
    }
    return QByteArrayLiteral("\r\n");
}

QByteArray normaliseLineEnds(QByteArray text, LineEnd lineEnd)
{
    const QByteArray br = lineBreak(lineEnd);
    const char *s = text.constData();
    const qsizetype n = text.size();
    QByteArray out;
    out.reserve(n + n / 16);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (s[i] != '\r' && s[i] != '\n')
            continue;
        out.append(s + runStart, i - runStart);
        out.append(br);
        if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n')
            ++i;
        runStart = i + 1;
    }
    if (runStart == 0)
        return text;
    out.append(s + runStart, n - runStart);
    return out;
}

UnmappableChar findUnmappable(const QByteArray &utf8, int codePage)
{
    UnmappableChar u;
    const qsizetype at = firstUnmappable(utf8, codePage);
    if (at < 0)
        return u;
    u.offset = at;
    // A sequence that is not UTF-8 decodes to U+FFFD, which is what the user is shown for it.
    const QList<uint> ucs4 = QString::fromUtf8(utf8.mid(at, 4)).toUcs4();
    u.character = ucs4.isEmpty() ? 0xFFFD : char32_t(ucs4.front());
    u.line = lineOfOffset(utf8, at);
    return u;
}

SaveResult saveDocument(const QString &path, const QByteArray &utf8, const TextFormat &format, SaveOptions options)
{
    QByteArray bytes;
    if (format.codePage == kUtf8CodePage) {
        // The editor's bytes go out as they are, including any that are not UTF-8 (they came from the file).
        bytes = format.bom ? kUtf8Bom + utf8 : utf8;
    } else {
        bool lossless = true;
        bytes = fromUtf8(utf8, format.codePage, &lossless);
        if (!lossless && !options.replaceUnmappable) {
            SaveResult r;
            r.error = SaveError::Unmappable;
            r.unmappable = findUnmappable(utf8, format.codePage);
            return r;
        }
    }

    const QByteArray native = QFile::encodeName(path);
    struct stat before;
    const bool existed = ::stat(native.constData(), &before) == 0;
    // Replacing goes through a rename, which the folder allows even when the file itself is
    // read-only; the file's own protection must still hold.
    if (existed && S_ISREG(before.st_mode) && ::access(native.constData(), W_OK) != 0)
        return writeFailure(qt_error_string(errno));

    errno = 0;
    QString error;
    if (!app::writeFileAtomically(path, bytes, &error)) {
        // A short write (a full disk, a size limit) leaves QSaveFile without a reason of its own;
        // errno still holds the system's.
        const int systemError = errno;
        if ((error.isEmpty() || error == QIODevice::tr("Unknown error")) && systemError != 0)
            error = qt_error_string(systemError);
        return writeFailure(error);
    }

    // The rename put a new file in place, owned by whoever saved it: give it back to its owner.
    struct stat after;
    if (existed && ::stat(native.constData(), &after) == 0
        && (after.st_uid != before.st_uid || after.st_gid != before.st_gid)) {
        if (::chown(native.constData(), before.st_uid, before.st_gid) != 0) {
            // Only a privileged user can give a file away; anyone else's save leaves it theirs.
        }
    }
    return {};
}

QString previewCopyName(const QString &documentPath, const QString &tabCaption, const QString &extension)
{
    if (!documentPath.isEmpty())
        return QLatin1Char('~') + documentPath.mid(documentPath.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the caption's last character is used, so NoName12 shares its copy with NoName2.
    return QStringLiteral("~NoName") + tabCaption.right(1) + QLatin1Char('.') + extension;
}

PreviewCopy previewCopyPath(const app::AppFolders &folders, const QString &documentPath,
                            const QString &tabCaption, const QString &extension)
{
    const QString name = previewCopyName(documentPath, tabCaption, extension);
    if (!documentPath.isEmpty())
        return {documentPath.left(documentPath.lastIndexOf(QLatin1Char('/')) + 1) + name, true};
    return {folders.temp() + name, false};
}

} // namespace qm::documents

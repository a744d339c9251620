#include "documents/documentfile.h"

#include "app/datafile.h"
#include "documents/prefault.h"

#include <QFile>
#include <QFileInfo>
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

// The whole file, or a failure. A file that reports no size (a pseudo-file under /proc) is read to
// its end; one that grows while it is read gets its tail appended.
LoadResult readFile(const QString &path, qint64 maxBytes, QByteArray *bytes)
{
    const QFileInfo info(path);
    if (info.isDir())
        return loadFailure(LoadError::IsFolder, qt_error_string(EISDIR));
    // Opening a pipe waits for a writer, and a device may never end.
    if (info.exists() && !info.isFile())
        return loadFailure(LoadError::NotAFile, QString());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const LoadError kind = QFileInfo::exists(path) ? LoadError::Unreadable : LoadError::Missing;
        return loadFailure(kind, f.errorString());
    }
    const qint64 size = f.size();
    if (size > maxBytes)
        return loadFailure(LoadError::TooLarge, qt_error_string(EFBIG));
    *bytes = QByteArray(size, Qt::Uninitialized);
    prefaultForWriting(bytes->data(), size);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = f.read(bytes->data() + got, size - got);
        if (n < 0)
            return loadFailure(LoadError::Unreadable, f.errorString());
        if (n == 0)
            break;
        got += n;
    }
    bytes->truncate(got);
    while (true) {
        char chunk[65536];
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0)
            return loadFailure(LoadError::Unreadable, f.errorString());
        if (n == 0)
            break;
        if (bytes->size() + n > maxBytes)
            return loadFailure(LoadError::TooLarge, qt_error_string(EFBIG));
        bytes->append(chunk, n);
    }
    return {};
}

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
    const char *s = bytes.constData();
    const qsizetype n = bytes.size();
    const auto *lf = static_cast<const char *>(memchr(s, '\n', size_t(n)));
    const qsizetype lfAt = lf ? lf - s : n;
    if (const auto *cr = static_cast<const char *>(memchr(s, '\r', size_t(lfAt))))
        return lf && cr - s + 1 == lfAt ? LineEnd::CrLf : LineEnd::Cr;
    return lf ? LineEnd::Lf : LineEnd::CrLf;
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
            return loadFailure(LoadError::TooLarge, qt_error_string(EFBIG));
        return r;
    } catch (const std::bad_alloc &) {
        return loadFailure(LoadError::TooLarge, qt_error_string(ENOMEM));
    }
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

PreviewCopy previewCopyPath(const app::AppFolders &folders, const QString &documentPath,
                            const QString &tabCaption, const QString &extension)
{
    if (!documentPath.isEmpty()) {
        const qsizetype slash = documentPath.lastIndexOf(QLatin1Char('/'));
        return {documentPath.left(slash + 1) + QLatin1Char('~') + documentPath.mid(slash + 1), true};
    }
    // Only the caption's last character is used, so NoName12 shares its copy with NoName2.
    return {folders.temp() + QStringLiteral("~NoName") + tabCaption.right(1) + QLatin1Char('.') + extension, false};
}

} // namespace qm::documents

#include "app/datafile.h"

#include "documents/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qm::app {

namespace {

// UTF-16 code units after the byte-order mark. Surrogates must come in high-low pairs and the byte
// count must be even; a damaged unit is kept as it is (so reading shows something) but makes the text
// inexact.
QString decodeUtf16(const QByteArray &bytes, bool bigEndian, bool *exact)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype units = (bytes.size() - 2) / 2;
    QString out(units, Qt::Uninitialized);
    QChar *o = out.data();
    bool clean = bytes.size() % 2 == 0;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char first = b[2 + 2 * i], second = b[3 + 2 * i];
        o[i] = QChar(char16_t(bigEndian ? first << 8 | second : second << 8 | first));
    }
    for (qsizetype i = 0; i < units; ++i) {
        if (o[i].isHighSurrogate() && i + 1 < units && o[i + 1].isLowSurrogate())
            ++i;
        else if (o[i].isSurrogate())
            clean = false;
    }
    if (exact)
        *exact = clean;
    return out;
}

} // namespace

QString decodeDataText(const QByteArray &bytes, int fallbackCodePage, bool *exact)
{
    if (exact)
        *exact = true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes, false, exact);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes, true, exact);
    if (documents::isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return documents::decode(bytes, fallbackCodePage);
}

DataFile readDataFile(const QString &path, int fallbackCodePage)
{
    DataFile out;
    const QFileInfo info(path);
    if (!info.exists())
        return out;
    out.state = DataFile::State::Unreadable;
    QFile f(path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return out;
    out.state = DataFile::State::Read;
    out.text = decodeDataText(bytes, fallbackCodePage, &out.exact);
    return out;
}

std::optional<QString> readDataText(const QString &path, int fallbackCodePage)
{
    DataFile f = readDataFile(path, fallbackCodePage);
    if (f.state != DataFile::State::Read)
        return std::nullopt;
    return std::move(f.text);
}

bool writeBrowserPage(const QString &path, const QString &markup, QString *error)
{
    return writeFileAtomically(path, QByteArrayLiteral("\xEF\xBB\xBF") + markup.toUtf8(), error);
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile f(path);
    // Never fall back to writing in place: a half-written settings file is worse than a refused write.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // A short write (full disk, file-size limit) is retried for the rest, so the system's reason
    // for the failure is the one reported.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            if (error)
                *error = f.errorString();
            f.cancelWriting();
            return false;
        }
        written += n;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace qm::app

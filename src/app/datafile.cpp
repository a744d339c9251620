#include "app/datafile.h"

#include "documents/codepage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qm::app {

QString decodeDataText(const QByteArray &bytes, int fallbackCodePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (documents::isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return documents::decode(bytes, fallbackCodePage);
}

std::optional<QString> readDataText(const QString &path, int fallbackCodePage)
{
    QFile f(path);
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeDataText(f.readAll(), fallbackCodePage);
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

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
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

} // namespace qm::app

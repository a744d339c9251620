/*
 * Deletes working files and the contents of temporary folders. TempFileList keeps each path once;
 * deleteAll removes those still present and keeps only the failures for a later retry. emptyFolder
 * recurses depth-first, giving the owner rights to an entry before removing it.
 */
#include "app/tempfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm::app {

void TempFileList::add(const QString &path)
{
    if (!m_paths.contains(path))
        m_paths << path;
}

bool TempFileList::deleteAll()
{
    bool ok = true;
    QStringList left;
    for (const QString &p : std::as_const(m_paths)) {
        // isSymLink comes first because exists follows links: a link to a missing file reads as
        // absent yet must still be removed.
        if (QFileInfo(p).isSymLink() || QFileInfo::exists(p)) {
            if (!QFile::remove(p)) {
                ok = false;
                left << p;
            }
        }
    }
    m_paths = left;
    return ok;
}

bool emptyFolder(const QString &path)
{
    if (path.isEmpty())
        return true;
    QDir dir(path);
    if (!dir.exists())
        return true;
    bool ok = true;
    const auto entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &fi : entries) {
        if (fi.isDir() && !fi.isSymLink()) {
            QFile::setPermissions(fi.filePath(), QFile::permissions(fi.filePath()) | QFile::WriteOwner
                                                     | QFile::ReadOwner | QFile::ExeOwner);
            // The call stands before && ok so an earlier failure never skips emptying or removing
            // the entries after it.
            ok = emptyFolder(fi.filePath()) && ok;
            ok = dir.rmdir(fi.fileName()) && ok;
        } else {
            if (!fi.isSymLink())
                QFile::setPermissions(fi.filePath(), QFile::permissions(fi.filePath()) | QFile::WriteOwner);
            ok = QFile::remove(fi.filePath()) && ok;
        }
    }
    return ok;
}

} // namespace qm::app

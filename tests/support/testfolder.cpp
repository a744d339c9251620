/*
 * Wraps a QTemporaryDir that serves as the program folder. The constructor either copies the data
 * tree fixed at build time into it or creates only an empty bin folder, and throws if either step
 * fails. folders() points the program folder at the temporary copy while the shipped folder stays
 * at the build-time data tree. write() and read() address files relative to the temporary folder.
 */
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace qm::test {

TestFolder::TestFolder(bool withData)
{
    // Throwing here keeps a test from running against a folder that does not exist.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    if (withData) {
        if (!app::copyTreeMissing(QStringLiteral(QM_TEST_DATA_DIR), m_dir.path()))
            throw std::runtime_error("could not copy the data tree");
    } else {
        QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
    }
}

app::AppFolders TestFolder::folders() const
{
    app::AppFolders f;
    // An absolute path with a trailing slash, in the same form as the shipped path below.
    f.program = QDir(m_dir.path()).absolutePath() + QLatin1Char('/');
    f.shipped = QStringLiteral(QM_TEST_DATA_DIR "/");
    return f;
}

QString TestFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = m_dir.filePath(relative);
    // The file's parent folders are created first, so a relative path such as "a/b/c.txt" works in
    // an empty folder.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    // A short write also throws, so a test never goes on with a partly written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("could not write a test file");
    return p;
}

QByteArray TestFolder::read(const QString &relative) const
{
    QFile f(m_dir.filePath(relative));
    // A missing or unreadable file gives an empty array rather than an exception.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace qm::test

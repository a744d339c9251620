// A temporary program folder over a copy of the shipped data tree, removed when the test ends.
#pragma once

#include "app/appfolders.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace qm::test {

class TestFolder {
public:
    // withData: copy the shipped data tree; otherwise an empty folder with an empty "bin".
    explicit TestFolder(bool withData = true);
    QString path() const { return m_dir.path(); }
    app::AppFolders folders() const;
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    // Writes bytes to a file below the folder (creating its folders) and returns its path.
    QString write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;

private:
    QTemporaryDir m_dir;
};

} // namespace qm::test

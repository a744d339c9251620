// Working files: the process-wide list of temporary files written beside documents (deleted at exit)
// and emptying of the temporary folders (at start and at exit).
#pragma once

#include <QString>
#include <QStringList>

namespace qm::app {

class TempFileList {
public:
    void add(const QString &path);
    const QStringList &paths() const { return m_paths; }
    // Deletes every listed file that still exists; false when one could not be deleted.
    bool deleteAll();

private:
    QStringList m_paths;
};

// Deletes everything inside a folder, recursively, making each entry writable first; the folder
// itself stays. An empty path or a missing folder does nothing. False when something was left.
// Symbolic links are removed, never followed.
bool emptyFolder(const QString &path);

} // namespace qm::app

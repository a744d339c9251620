// The site manager's view of one project: the project file's entries sorted and reduced by their
// common root folder, the folder being shown, and the rows of that folder (folders first, in order of
// first appearance, then files). Pure: the file system is not touched. Entries are full paths with "/"
// as separator; a key ending in "/" stands for a folder that belongs to the project without files.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qm::site {

struct ProjectRow {
    enum class Kind { Folder, File, Parent, Drive };
    Kind kind = Kind::File;
    QString name;
    bool operator==(const ProjectRow &o) const { return kind == o.kind && name == o.name; }
};

class ProjectTree {
public:
    static constexpr QChar kSeparator = QLatin1Char('/');

    // Takes the project file's keys: empty ones are dropped, the rest sorted without regard to letter
    // case, followed by unsortedTail as it is (files the user kept although they are missing), and
    // all reduced by the common root. The current folder goes back to the top.
    void setEntries(const QStringList &keys, const QStringList &unsortedTail = {});

    QString root() const { return m_root; }                   // ends with "/" unless empty
    QString currentFolder() const { return m_current; }       // relative to the root, no "/" at the end
    const QStringList &entries() const { return m_entries; }  // relative to the root
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The rows of the current folder: ".." first inside a folder, then the folders, then the files.
    QList<ProjectRow> rows() const;
    // Into a folder or drive row of the current folder; up one level.
    void enter(const QString &name);
    void up();
    // Shows that folder again after a reload (the top when the project no longer has it).
    void setCurrentFolder(const QString &folder);

    // root + name at the top, root + current + "/" + name inside a folder.
    QString fullName(const QString &name) const;
    // The keys a row stands for: a file its full name; a folder (or drive) every key below it,
    // its own folder key included.
    QStringList keysOf(const ProjectRow &row) const;
    // The key that keeps the current folder in the project once it holds no entry (root + current + "/").
    QString currentFolderKey() const;

private:
    bool holdsAnything(const QString &folder) const;

    QString m_root;
    QString m_current;
    QStringList m_entries;
};

// The status bar's size text: bytes, then "Kb" and "Mb" while the number is at least 1024 (two steps
// at most), with at most two digits after the decimal separator, cut rather than rounded:
// 512 → "512 b", 1536 → "1,5 Kb" with "," as separator.
QString projectSizeText(qint64 bytes, QChar decimalSeparator);

} // namespace qm::site

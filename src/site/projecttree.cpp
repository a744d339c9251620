/*
 * Holds one project's keys as paths relative to a common root and answers what the site manager
 * shows of the folder being browsed. setEntries rebuilds the entries and root and must come first;
 * it resets the current folder, which enter, up and setCurrentFolder then move. rows, fullName,
 * keysOf and currentFolderKey read the same three fields; since entries are relative, each rejoins
 * m_root (and m_current) to give back project-file keys. projectSizeText stands apart and formats
 * a byte count.
 */
#include "site/projecttree.h"

#include <algorithm>

namespace qm::site {

void ProjectTree::setEntries(const QStringList &keys, const QStringList &unsortedTail)
{
    m_entries.clear();
    for (const QString &k : keys)
        if (!k.isEmpty())
            m_entries.append(k);
    // A stable sort, so keys equal but for letter case keep their file order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &k : unsortedTail)
        if (!k.isEmpty())
            m_entries.append(k);
    m_root.clear();
    m_current.clear();
    // Move the leading folder every entry shares into the root, one level at a time.
    for (;;) {
        const auto first = std::find_if(m_entries.begin(), m_entries.end(), [](const QString &e) { return !e.isEmpty(); });
        if (first == m_entries.end())
            break;
        const qsizetype cut = first->indexOf(kSeparator);
        if (cut < 0)
            break;
        // Keys "C:/a/x" and "C:/a/y" give "C:/" then "a/" as the root, leaving "x" and "y"; the
        // next turn finds no separator and stops.
        const QString part = first->left(cut + 1);
        const bool shared = std::all_of(m_entries.begin(), m_entries.end(),
                                        [&](const QString &e) { return e.isEmpty() || e.startsWith(part); });
        if (!shared)
            break;
        m_root += part;
        for (QString &e : m_entries)
            if (!e.isEmpty())
                e.remove(0, part.size());
    }
}

QList<ProjectRow> ProjectTree::rows() const
{
    QList<ProjectRow> out;
    int folderRows = 0;
    if (!m_current.isEmpty()) {
        out.append({ProjectRow::Kind::Parent, QStringLiteral("..")});
        folderRows = 1;
    }
    const QString prefix = m_current.isEmpty() ? QString() : m_current + kSeparator;
    QStringList folders;
    QStringList files;
    for (const QString &e : m_entries) {
        if (!e.startsWith(prefix))
            continue;
        const QString rest = e.mid(prefix.size());
        // The current folder's own folder key, which gives no row.
        if (rest.isEmpty())
            continue;
        const qsizetype cut = rest.indexOf(kSeparator);
        if (cut >= 0) {
            const QString name = rest.left(cut);
            // A "//" in a path gives an empty folder name, which is skipped.
            if (!name.isEmpty() && !folders.contains(name)) {
                folders.append(name);
                // Only at the top of a project with no common root are the first components
                // drives.
                const auto kind = m_current.isEmpty() && m_root.isEmpty() ? ProjectRow::Kind::Drive : ProjectRow::Kind::Folder;
                // Inserted after the earlier folders and before any file, keeping the order in
                // which folders first appear.
                out.insert(folderRows++, {kind, name});
            }
        } else if (!files.contains(rest)) {
            files.append(rest);
            out.append({ProjectRow::Kind::File, rest});
        }
    }
    return out;
}

void ProjectTree::enter(const QString &name)
{
    m_current = m_current.isEmpty() ? name : m_current + kSeparator + name;
}

void ProjectTree::up()
{
    const qsizetype cut = m_current.lastIndexOf(kSeparator);
    // "a/b" goes to "a", and "a" to the top.
    m_current = cut < 0 ? QString() : m_current.left(cut);
}

bool ProjectTree::holdsAnything(const QString &folder) const
{
    const QString prefix = folder + kSeparator;
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const QString &e) { return e.startsWith(prefix); });
}

void ProjectTree::setCurrentFolder(const QString &folder)
{
    // A folder no entry lies under falls back to the top, so the view never shows a folder that
    // has vanished.
    m_current = folder.isEmpty() || holdsAnything(folder) ? folder : QString();
}

QString ProjectTree::fullName(const QString &name) const
{
    return m_current.isEmpty() ? m_root + name : m_root + m_current + kSeparator + name;
}

QStringList ProjectTree::keysOf(const ProjectRow &row) const
{
    if (row.kind == ProjectRow::Kind::Parent)
        return {};
    if (row.kind == ProjectRow::Kind::File)
        return {fullName(row.name)};
    const QString prefix = fullName(row.name) + kSeparator;
    QStringList keys;
    for (const QString &e : m_entries) {
        // Entries are relative, so the root is joined back before comparing with the full prefix;
        // this also catches the folder's own key.
        const QString key = m_root + e;
        if (key.startsWith(prefix))
            keys.append(key);
    }
    return keys;
}

QString ProjectTree::currentFolderKey() const
{
    return m_root + m_current + kSeparator;
}

QString projectSizeText(qint64 bytes, QChar decimalSeparator)
{
    static const char *const kUnits[] = {"b", "Kb", "Mb"};
    int unit = 0;
    qint64 divisor = 1;
    // Stops at Mb whatever the size, so large values show as many Mb.
    while (unit < 2 && bytes / divisor >= 1024) {
        divisor *= 1024;
        ++unit;
    }
    // Hundredths, cut: integer arithmetic, so 1023.999 never shows as 1024.
    const qint64 hundredths = qint64((__int128(bytes) * 100) / divisor);
    QString text = QString::number(hundredths / 100);
    const int fraction = int(hundredths % 100);
    if (fraction != 0) {
        text += decimalSeparator;
        // A fraction of 50 shows as "5" and one of 7 as "07": 1100 bytes give 107 hundredths of a
        // Kb, "1,07 Kb".
        text += fraction % 10 == 0 ? QString::number(fraction / 10) : QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    }
    return text + QLatin1Char(' ') + QLatin1String(kUnits[unit]);
}

} // namespace qm::site

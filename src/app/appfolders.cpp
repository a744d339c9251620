/*
 * Decides at start-up which folder holds the program's data, and fills it when needed.
 * locateProgramFolder tries an explicit folder, then a portable folder beside the executable, then
 * the per-user folder. It seeds the chosen folder from the installed tree through copyTreeMissing,
 * which adds only files the target lacks. Every stored folder is normalised by withSlash, so it
 * ends in one slash.
 */
#include "app/appfolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qm::app {
namespace {

// Relative paths resolve against the current directory, so "a/../b" becomes "<cwd>/b/"; "/" keeps
// its single slash.
QString withSlash(const QString &path)
{
    QString p = QDir::cleanPath(QDir(path).absolutePath());
    if (!p.endsWith(QLatin1Char('/')))
        p += QLatin1Char('/');
    return p;
}

bool holdsWritableTree(const QString &folder)
{
    const QFileInfo bin(folder + QStringLiteral("/bin"));
    return bin.isDir() && bin.isWritable() && QFileInfo(folder).isWritable();
}

} // namespace

bool copyTreeMissing(const QString &from, const QString &to)
{
    QDir src(from);
    if (!src.exists() || !QDir().mkpath(to))
        return false;
    bool ok = true;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(fi.filePath());
        if (fi.isDir()) {
            // The call comes before && ok, so every entry is still tried after an earlier failure;
            // ok only records that something failed.
            ok = QDir().mkpath(target) && ok;
        } else if (!QFileInfo::exists(target)) {
            ok = QFile::copy(fi.filePath(), target) && ok;
            // Installed data is read-only; the user's copy must be writable.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
        }
    }
    return ok;
}

FolderChoice locateProgramFolder(const FolderCandidates &c)
{
    FolderChoice r;
    // A seedFrom without a bin folder leaves shipped empty, so any later seeding reports an error
    // instead of copying.
    if (!c.seedFrom.isEmpty() && QFileInfo(c.seedFrom + QStringLiteral("/bin")).isDir())
        r.folders.shipped = withSlash(c.seedFrom);
    // Needs r.folders.program set before it runs; on failure it fills r.error and returns false.
    const auto seed = [&r] {
        if (r.folders.shipped.isEmpty())
            r.error = QStringLiteral("The installed data folder was not found; cannot set up %1.").arg(r.folders.program);
        else if (!copyTreeMissing(r.folders.shipped, r.folders.program))
            r.error = QStringLiteral("Could not copy the program's data into %1.").arg(r.folders.program);
        return r.error.isEmpty();
    };
    if (!c.explicitFolder.isEmpty()) {
        r.folders.program = withSlash(c.explicitFolder);
        if (!QFileInfo(r.folders.data()).isDir()) {
            // A new or empty folder is set up like the per-user one; a folder holding other things
            // is not filled with the program's data.
            const QDir dir(r.folders.program);
            if (dir.exists() && !dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
                r.error = QStringLiteral("The program folder %1 has no \"bin\" data folder.").arg(r.folders.program);
                return r;
            }
            if (!seed())
                return r;
        }
    } else if (!c.executableFolder.isEmpty() && holdsWritableTree(c.executableFolder)) {
        r.folders.program = withSlash(c.executableFolder);
        // The portable folder is used as it is: nothing is seeded, and the working folders are not
        // created.
        return r;
    } else {
        if (c.userFolder.isEmpty()) {
            r.error = QStringLiteral("No folder for the program's data could be found.");
            return r;
        }
        r.folders.program = withSlash(c.userFolder);
        // An existing settings file marks the per-user folder as already set up, so later runs do
        // not copy again.
        if (!QFileInfo::exists(r.folders.settingsFile()) && !seed())
            return r;
    }
    // Working folders may be missing from a tree copied by hand; they are recreated, never required.
    QDir().mkpath(r.folders.temp());
    QDir().mkpath(r.folders.scriptsTemp());
    return r;
}

} // namespace qm::app

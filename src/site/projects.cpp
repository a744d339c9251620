/*
 * Reads and writes the project registry and the project files. Each change goes through
 * app::MainIni::update, which hands the whole document to a lambda; changes to the "files" section
 * rebuild the section's entry list and write it back in one piece, keeping order. The registry
 * numbers its entries 1 … count, so add() appends after the count and remove() rewrites every
 * slot. createProject and importProject fill the project file first and register it afterwards.
 * scanFolder gathers the candidate files, and checkProjectName vets the wizard's name against
 * list().
 */
#include "site/projects.h"

#include "app/appfolders.h"
#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"
#include "site/localname.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace qm::site {

namespace {
const QString kListSection = QStringLiteral("list");
const QString kCountKey = QStringLiteral("count");
const QString kFilesSection = QStringLiteral("files");

int readCount(const app::IniDocument &doc, int defaultCount)
{
    // A missing key gives defaultCount; a present but unparsable one gives 0, an empty list.
    const auto text = doc.value(kListSection, kCountKey);
    int count = defaultCount;
    if (text && !app::ini::parseInteger(*text, &count))
        count = 0;
    return count;
}

void scanInto(const QString &folder, bool withSubfolders, QSet<QString> &visited, QStringList &out)
{
    // Empty for a path that does not exist; comparing canonical paths stops a link loop from
    // recursing forever.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);
    // Without QDir::Hidden and QDir::System, hidden entries, special files and broken links are left out.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Paths are built from the folder as given, not its canonical form, so the list keeps the
    // user's spelling.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (withSubfolders)
                scanInto(prefix + entry.fileName(), true, visited, out);
        } else {
            out.append(prefix + entry.fileName());
        }
    }
}
} // namespace

QString projectsFolder(const app::AppFolders &folders)
{
    return folders.data() + QStringLiteral("projects/");
}

QString projectFilePath(const app::AppFolders &folders, const QString &name)
{
    return projectsFolder(folders) + name + QStringLiteral(".qmp");
}

ProjectRegistry::ProjectRegistry(QString path)
    : m_path(std::move(path))
{
}

QString ProjectRegistry::defaultPath(const app::AppFolders &folders)
{
    return projectsFolder(folders) + QStringLiteral("main.ini");
}

QList<ProjectEntry> ProjectRegistry::list(int defaultCount) const
{
    const app::IniDocument doc = app::MainIni(m_path).readDocument();
    const int keys = int(doc.keys(kFilesSection).size());
    // Example: count 5, four keys, default 1 gives min(5, max(4, 1)) = 4 entries.
    const int count = std::min(readCount(doc, defaultCount), std::max(keys, defaultCount));
    QList<ProjectEntry> out;
    for (int i = 1; i <= count; ++i) {
        const QString n = QString::number(i);
        out.append({doc.value(kFilesSection, QStringLiteral("name") + n).value_or(QString()),
                    doc.value(kFilesSection, QStringLiteral("path") + n).value_or(QString())});
    }
    return out;
}

void ProjectRegistry::add(const QString &name, const QString &projectFile, int defaultCount)
{
    // The projects folder may not exist yet on first use.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    app::MainIni(m_path).update([&](app::IniDocument &doc) {
        // Count 3 gives "4": name4 and path4 are written and count becomes 4; a negative count is
        // raised to 0 first, so numbering restarts at 1.
        const QString next = QString::number(std::max(readCount(doc, defaultCount), 0) + 1);
        doc.setValue(kFilesSection, QStringLiteral("name") + next, name);
        doc.setValue(kFilesSection, QStringLiteral("path") + next, projectFile);
        doc.setValue(kListSection, kCountKey, next);
    });
}

QString ProjectRegistry::addOpened(const QString &projectFile)
{
    // "site.v2.qmp" gives "site.v2": only the last suffix is dropped.
    const QString name = QFileInfo(projectFile).completeBaseName();
    const QList<ProjectEntry> entries = list(1);
    // An exact string match: the same file under another spelling is registered again.
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&](const ProjectEntry &e) { return e.path == projectFile; });
    if (!known)
        add(name, projectFile, 1);
    return name;
}

void ProjectRegistry::remove(int index)
{
    QList<ProjectEntry> entries = list(1);
    if (index < 0 || index >= entries.size())
        return;
    const int oldCount = int(entries.size());
    entries.removeAt(index);
    app::MainIni(m_path).update([&](app::IniDocument &doc) {
        // Every old slot is rewritten so the last one is blanked: with three entries, dropping
        // index 0 moves 2 and 3 up to 1 and 2, empties name3 and path3, and sets count 2.
        for (int i = 0; i < oldCount; ++i) {
            const QString n = QString::number(i + 1);
            const ProjectEntry e = i < entries.size() ? entries[i] : ProjectEntry{};
            doc.setValue(kFilesSection, QStringLiteral("name") + n, e.name);
            doc.setValue(kFilesSection, QStringLiteral("path") + n, e.path);
        }
        doc.setValue(kListSection, kCountKey, QString::number(entries.size()));
    });
}

QStringList readProjectFile(const QString &path)
{
    return app::MainIni(path).readDocument().keys(kFilesSection);
}

bool isListablePath(const QString &path)
{
    // Comparing with the trimmed form rejects paths that start or end with blanks, which the file
    // could not keep.
    return !path.trimmed().isEmpty() && path.trimmed() == path && app::ini::isWritableKey(path);
}

QStringList addToProjectFile(const QString &projectFile, const QStringList &files)
{
    QStringList leftOut;
    QDir().mkpath(QFileInfo(projectFile).absolutePath());
    app::MainIni(projectFile).update([&](app::IniDocument &doc) {
        QList<QPair<QString, QString>> entries = doc.entries(kFilesSection);
        // Filled from the existing keys and grown as files are added, so a path repeated within
        // files is added only once.
        QSet<QString> listed;
        for (const auto &e : entries)
            listed.insert(e.first);
        for (const QString &file : files) {
            if (!isListablePath(file)) {
                leftOut.append(file);
            } else if (!listed.contains(file)) {
                listed.insert(file);
                // The value stays empty, as in every project file this code writes.
                entries.append({file, QString()});
            }
        }
        doc.replaceSection(kFilesSection, entries);
    });
    return leftOut;
}

void removeFromProjectFile(const QString &projectFile, const QStringList &keys)
{
    const QSet<QString> gone(keys.begin(), keys.end());
    app::MainIni(projectFile).update([&](app::IniDocument &doc) {
        QList<QPair<QString, QString>> entries = doc.entries(kFilesSection);
        // Keys that are not in the section are ignored.
        entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const auto &e) { return gone.contains(e.first); }),
                      entries.end());
        doc.replaceSection(kFilesSection, entries);
    });
}

void renameInProjectFile(const QString &projectFile, const QString &oldPath, const QString &newPath)
{
    app::MainIni(projectFile).update([&](app::IniDocument &doc) {
        QList<QPair<QString, QString>> entries = doc.entries(kFilesSection);
        for (auto &e : entries)
            if (e.first == oldPath)
                e.first = newPath;
        doc.replaceSection(kFilesSection, entries);
    });
}

QStringList scanFolder(const QString &folder, bool withSubfolders)
{
    // A fresh set per call, so each scan sees every folder once.
    QSet<QString> visited;
    QStringList out;
    scanInto(folder, withSubfolders, visited, out);
    return out;
}

ProjectNameProblem checkProjectName(const QString &name, const QList<ProjectEntry> &registered)
{
    // Trimmed before each check: "  Site " against a registered "site" gives Taken.
    const QString t = name.trimmed();
    if (t.isEmpty())
        return ProjectNameProblem::Empty;
    if (!isSafeLocalName(t))
        return ProjectNameProblem::Unusable;
    const bool taken = std::any_of(registered.begin(), registered.end(), [&](const ProjectEntry &e) {
        return e.name.compare(t, Qt::CaseInsensitive) == 0;
    });
    return taken ? ProjectNameProblem::Taken : ProjectNameProblem::None;
}

CreatedProject createProject(const app::AppFolders &folders, const QString &name, const QStringList &files)
{
    CreatedProject created;
    created.projectFile = projectFilePath(folders, name.trimmed());
    created.leftOut = addToProjectFile(created.projectFile, files);
    // Default 0 so that a registry without a count starts at entry 1.
    ProjectRegistry(ProjectRegistry::defaultPath(folders)).add(name.trimmed(), created.projectFile, 0);
    return created;
}

ImportedProject importProject(const app::AppFolders &folders, const QString &file)
{
    ImportedProject result;
    const QFileInfo info(file);
    // Lowercased, so ".PROJ" and ".Prj" are recognised too.
    const QString suffix = info.suffix().toLower();
    QString section;
    if (suffix == QLatin1String("proj"))
        section = QStringLiteral("FileList");
    else if (suffix == QLatin1String("prj"))
        section = QStringLiteral("Files");
    else
        return result;
    // Code page 1251 is passed for reading these files.
    const app::DataFile data = app::readDataFile(file, 1251);
    if (data.state != app::DataFile::State::Read) {
        result.outcome = ImportedProject::Outcome::Unreadable;
        return result;
    }
    const app::IniDocument doc = app::IniDocument::fromText(data.text);
    if (!doc.hasSection(section)) {
        result.outcome = ImportedProject::Outcome::NoFileList;
        return result;
    }
    QStringList paths;
    for (const auto &entry : doc.entries(section)) {
        // A ".proj" lists paths as key names, a ".prj" as values; empty ones are skipped.
        const QString path = suffix == QLatin1String("proj") ? entry.first : entry.second;
        if (!path.isEmpty())
            paths.append(path);
    }
    result.name = info.completeBaseName();
    result.projectFile = projectFilePath(folders, result.name);
    result.leftOut = addToProjectFile(result.projectFile, paths);
    // Default 1, unlike createProject: a registry without a count is read as already holding one
    // entry.
    ProjectRegistry(ProjectRegistry::defaultPath(folders)).add(result.name, result.projectFile, 1);
    result.outcome = ImportedProject::Outcome::Imported;
    return result;
}

} // namespace qm::site

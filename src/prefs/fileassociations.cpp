/*
 * Turns a list of extensions into MIME types and writes four files under the user's XDG folders in
 * turn: a desktop entry listing the types, a MIME package with a glob for each invented type, the
 * program as each type's default in mimeapps.list, and a private record. The next apply reads the
 * record back. It keeps, for each type taken, the default that was replaced, and each invented
 * type with its extension, so a type that is dropped later gets its old default back. Files are
 * parsed as IniDocument text, and a missing file reads as empty.
 */
#include "prefs/fileassociations.h"

#include "app/datafile.h"
#include "app/inidocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QMap>

namespace qm::prefs {

namespace {

const QString kDefaults = QStringLiteral("Default Applications");
// Each entry of this record section is a type taken by the program with the default it replaced;
// the value is empty when there was no default or it was already the program.
const QString kRecordDefaults = QStringLiteral("defaults");     // type = the default it replaced
const QString kRecordCustom = QStringLiteral("own types");      // type = its extension
// mimeTypeFor uses this prefix to tell invented types from the types the database already knew.
const QString kOwnTypePrefix = QStringLiteral("application/x-quillmere-");

// An empty variable counts as unset.
QString envOr(const char *name, const QString &fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

QString readText(const QString &path)
{
    // A file that cannot be read gives an empty string, so apply starts from an empty document.
    return app::readDataText(path, 65001).value_or(QString());
}

bool writeText(const QString &path, const QString &text, QString *error)
{
    // The folder is created first. When that fails, the error names only the folder; otherwise it
    // is the file followed by the reason.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        return false;
    }
    QString why;
    if (app::writeFileAtomically(path, text.toUtf8(), &why))
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}

bool removeFile(const QString &path, QString *error)
{
    // A file that is not there counts as removed.
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    if (error)
        *error = QDir::toNativeSeparators(path);
    return false;
}

// A program path as one argument of a desktop entry's Exec line.
QString quoteExec(const QString &path)
{
    QString s = path;
    // Backslashes are doubled before the other escapes, so the backslashes those escapes add stay
    // single; for example, C:\x$y becomes "C:\\x\$y".
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    for (const char c : {'"', '`', '$'})
        s.replace(QLatin1Char(c), QStringLiteral("\\") + QLatin1Char(c));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Removes one key of a section, keeping the other lines.
void removeKey(app::IniDocument &doc, const QString &section, const QString &key)
{
    QList<QPair<QString, QString>> kept;
    bool found = false;
    for (const auto &e : doc.entries(section)) {
        // Keys are matched trimmed and without regard to case, and every matching line is dropped;
        // the section is rewritten only when a match was found.
        if (e.first.trimmed().compare(key, Qt::CaseInsensitive) == 0)
            found = true;
        else
            kept << e;
    }
    if (found)
        doc.replaceSection(section, kept);
}

QString ownType(const QString &extension)
{
    QString s;
    for (const QChar c : extension.mid(1).toLower())
        s += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('-');
    return kOwnTypePrefix + s;
}

void refreshMimeDatabase(const QString &mimeFolder)
{
    // The user's own MIME database: without it the new types are not seen until the desktop rebuilds
    // it. Not having the tool is no failure.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // Runs only when the packages folder exists; QProcess::execute waits for the tool to end.
    if (!tool.isEmpty() && QFileInfo::exists(mimeFolder + QStringLiteral("/packages")))
        QProcess::execute(tool, {mimeFolder});
}

} // namespace

XdgFolders XdgFolders::fromEnvironment()
{
    const QString home = QDir::homePath();
    return {envOr("XDG_DATA_HOME", home + QStringLiteral("/.local/share")),
            envOr("XDG_CONFIG_HOME", home + QStringLiteral("/.config"))};
}

FileAssociations::FileAssociations(XdgFolders folders, QString programPath)
    : m_folders(std::move(folders))
    , m_program(std::move(programPath))
{
}

QString FileAssociations::desktopFile() const
{
    return m_folders.dataHome + QStringLiteral("/applications/") + QLatin1String(kDesktopId);
}

QString FileAssociations::mimePackage() const
{
    return m_folders.dataHome + QStringLiteral("/mime/packages/quillmere.xml");
}

QString FileAssociations::mimeAppsList() const
{
    return m_folders.configHome + QStringLiteral("/mimeapps.list");
}

QString FileAssociations::recordFile() const
{
    return m_folders.dataHome + QStringLiteral("/quillmere/associations.ini");
}

QString FileAssociations::mimeTypeFor(const QString &extension) const
{
    const QMimeType t = QMimeDatabase().mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
    // Unknown extensions (which get the default type) and types from our own package both go to
    // ownType, so the answer does not change once the package is installed.
    if (!t.isValid() || t.isDefault() || t.name().startsWith(kOwnTypePrefix))
        return ownType(extension);
    return t.name();
}

bool FileAssociations::apply(const QStringList &extensions, QString *error)
{
    app::IniDocument record = app::IniDocument::fromText(readText(recordFile()));
    app::IniDocument apps = app::IniDocument::fromText(readText(mimeAppsList()));
    const QString id = QLatin1String(kDesktopId);

    // The types wanted now, and our own types among them (type -> extension).
    QStringList types;
    QMap<QString, QString> own;
    for (const QString &ext : extensions) {
        // Entries without a leading dot, or that are just ".", are skipped; extensions that share
        // one type add it only once.
        if (!ext.startsWith(QLatin1Char('.')) || ext.size() < 2)
            continue;
        const QString type = mimeTypeFor(ext);
        if (!types.contains(type))
            types << type;
        if (type.startsWith(kOwnTypePrefix))
            own.insert(type, ext);
    }

    // Take back the defaults set earlier for types no longer wanted.
    for (const auto &[type, previous] : record.entries(kRecordDefaults)) {
        if (types.contains(type.trimmed()))
            continue;
        const QString current = apps.value(kDefaults, type.trimmed()).value_or(QString());
        // If the user has picked another program since, that choice stays; in either case the type
        // leaves the record.
        if (current == id) {
            if (previous.isEmpty())
                removeKey(apps, kDefaults, type.trimmed());
            else
                apps.setValue(kDefaults, type.trimmed(), previous);
        }
        removeKey(record, kRecordDefaults, type.trimmed());
    }
    // Set the program as the default of the wanted types, remembering what it replaces.
    for (const QString &type : types) {
        const QString current = apps.value(kDefaults, type).value_or(QString());
        // The previous default is kept only the first time a type is taken, so later calls do not
        // record the program as its own predecessor.
        if (!record.value(kRecordDefaults, type))
            record.setValue(kRecordDefaults, type, current == id ? QString() : current);
        apps.setValue(kDefaults, type, id);
    }
    QList<QPair<QString, QString>> ownEntries;
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        ownEntries.append({it.key(), it.value()});
    // The invented-types section is rewritten whole on each call.
    record.replaceSection(kRecordCustom, ownEntries);

    QString why;
    bool ok = true;
    // The desktop entry lists every type; with no type left it goes.
    if (types.isEmpty()) {
        ok = removeFile(desktopFile(), &why);
    } else {
        // NoDisplay keeps the entry out of application menus; %f passes one file, and the type
        // list ends with a semicolon.
        const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=Quillmere\nExec=%1 %f\n"
                                             "Terminal=false\nNoDisplay=true\nMimeType=%2;\n")
                                  .arg(quoteExec(m_program), types.join(QLatin1Char(';')));
        ok = writeText(desktopFile(), entry, &why);
    }
    // Our own types: one package with a glob per extension; none left, no package.
    const bool hadPackage = QFileInfo::exists(mimePackage());
    // Each later file is written only while the earlier ones succeeded, in the order desktop
    // entry, package, mimeapps.list, record; why holds the first failure.
    if (ok) {
        if (own.isEmpty()) {
            ok = removeFile(mimePackage(), &why);
        } else {
            QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
            for (auto it = own.cbegin(); it != own.cend(); ++it)
                xml += QStringLiteral("  <mime-type type=\"%1\">\n    <comment>%2 file</comment>\n"
                                      "    <glob pattern=\"*%2\"/>\n  </mime-type>\n")
                           .arg(it.key(), it.value().toHtmlEscaped());
            xml += QStringLiteral("</mime-info>\n");
            ok = writeText(mimePackage(), xml, &why);
        }
    }
    if (ok)
        ok = writeText(mimeAppsList(), apps.toText(), &why);
    if (ok)
        ok = writeText(recordFile(), record.toText(), &why);
    // The database is refreshed even after a failed write, whenever a package existed before or
    // invented types are wanted.
    if (hadPackage || !own.isEmpty())
        refreshMimeDatabase(m_folders.dataHome + QStringLiteral("/mime"));
    if (!ok && error)
        *error = why;
    return ok;
}

} // namespace qm::prefs

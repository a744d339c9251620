// Starter files, the template catalogue and the safe copy of a template site.
#include "documents/newdocument.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/mainini.h"
#include "prefs/langtexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm::documents {

namespace {

// Catalogue counts beyond this are a damaged file, not a catalogue; they would only add empty nodes.
constexpr int kMaxCatalogueCount = 10000;

// Appends "/" only to a non-empty folder, so an empty folder stays empty and paths built on it
// stay relative.
QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// A name that can be one part of a path below a folder and stays there.
bool isPlainName(const QString &name)
{
    // Rejects the empty name, "." and "..", either separator and NUL, so a name joined after a
    // folder can neither climb out of it nor add a level.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

int count(const app::IniDocument &ini, const QString &section)
{
    int n = 0;
    // A missing or unparsable "numb" key counts as no entries.
    if (const auto v = ini.value(section, QStringLiteral("numb")); !v || !app::ini::parseInteger(*v, &n))
        return 0;
    // Negative counts become 0.
    return std::clamp(n, 0, kMaxCatalogueCount);
}

bool isTrue(const std::optional<QString> &v)
{
    int n = 0;
    if (!v)
        return false;
    // Any integer other than 0 is true; otherwise only the word "true" counts, in any case and
    // with surrounding spaces trimmed.
    if (app::ini::parseInteger(*v, &n))
        return n != 0;
    return v->trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void scanSource(const QString &source, const QString &relative, SiteCopyPlan &plan)
{
    // Hidden and system entries are listed too, so nothing in the site escapes the checks; sorting
    // by name keeps the plan's order stable.
    const QFileInfoList entries = QDir(source + relative).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &e : entries) {
        const QString rel = relative + e.fileName();
        // Links are blocked rather than followed, so the copy cannot reach outside the source
        // folder.
        if (!isPlainName(e.fileName()) || e.isSymLink()) {
            plan.blocked << rel;
        } else if (e.isDir()) {
            // A folder is added before its contents are scanned, which gives the parents-first
            // order that copySite needs when making folders.
            plan.folders << rel;
            scanSource(source, rel + QLatin1Char('/'), plan);
        } else if (e.isFile()) {
            plan.files << rel;
        } else {
            plan.blocked << rel; // a device, pipe or socket
        }
    }
}

} // namespace

const std::vector<StarterKind> &webKinds()
{
    // Built once, at the first call; the first caption stands for a language text, which
    // webKindExtension takes as its webPageCaption argument.
    static const std::vector<StarterKind> kinds = {
        {"Web-документ", txt::WebPageKind, "htm"}, {"CSS", -1, "css"}, {"Java", -1, "java"},
        {"JavaScript", -1, "js"}, {"Perl", -1, "pl"}, {"PHP", -1, "php"}, {"Python", -1, "py"},
        {"SQL", -1, "sql"}, {"VBScript", -1, "vbs"}, {"XML", -1, "xml"},
    };
    return kinds;
}

const std::vector<StarterKind> &otherKinds()
{
    static const std::vector<StarterKind> kinds = {
        {"Assembler", -1, "asm"}, {"Batch", -1, "bat"}, {"C++", -1, "cpp"},
        {"Ini", -1, "ini"}, {"Pascal", -1, "pas"}, {"Текст", 441, "unknown"},
    };
    return kinds;
}

QString webKindExtension(const QString &caption, const QString &webPageCaption)
{
    for (const StarterKind &k : webKinds()) {
        const QString name = k.captionText == txt::WebPageKind ? webPageCaption : QString::fromUtf8(k.caption);
        if (caption.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.extension);
    }
    return QString();
}

QString otherKindExtension(int position)
{
    const auto &kinds = otherKinds();
    if (position < 0 || position >= int(kinds.size()))
        return QString();
    return QString::fromLatin1(kinds[std::size_t(position)].extension);
}

QString starterFileName(const QString &extension)
{
    return QStringLiteral("file.") + extension;
}

QString starterFilePath(const app::AppFolders &folders, const QString &extension)
{
    const QString relative = QStringLiteral("others/file_templates/") + starterFileName(extension);
    const QString own = folders.data() + relative;
    // The shipped copy is used only when the own file is missing and the shipped copy exists;
    // otherwise the own path is returned, even when it does not exist.
    if (!QFileInfo::exists(own) && !folders.shipped.isEmpty()) {
        const QString shipped = folders.shipped + QStringLiteral("bin/") + relative;
        if (QFileInfo::exists(shipped))
            return shipped;
    }
    return own;
}

QString starterText(const app::AppFolders &folders, const QString &extension)
{
    return app::readDataText(starterFilePath(folders, extension), 1251).value_or(QString());
}

QString TemplateCatalogue::folderFor(const app::AppFolders &folders, const QString &language)
{
    const QString relative = QStringLiteral("templates/") + language + QLatin1Char('/');
    const QString own = folders.data() + relative;
    // Decided by the catalogue file rather than by the folder, so a folder without templates.ini
    // falls back to the shipped one.
    if (!QFileInfo::exists(own + QStringLiteral("templates.ini")) && !folders.shipped.isEmpty()) {
        const QString shipped = folders.shipped + QStringLiteral("bin/") + relative;
        if (QFileInfo::exists(shipped + QStringLiteral("templates.ini")))
            return shipped;
    }
    return own;
}

TemplateCatalogue TemplateCatalogue::load(const QString &folder)
{
    TemplateCatalogue c;
    // The slash lets resolve append a relative path directly.
    c.m_folder = withSlash(folder);
    const auto text = app::readDataText(c.m_folder + QStringLiteral("templates.ini"), 1251);
    if (!text)
        return c;
    const app::IniDocument ini = app::IniDocument::fromText(*text);
    const QString categories = QStringLiteral("categories");
    // Categories are numbered from 1 under keys "1", "2", …; the templates of each category live
    // in section "subcat" + i, with their own "numb".
    const int n = count(ini, categories);
    for (int i = 1; i <= n; ++i) {
        TemplateCategory cat;
        cat.name = ini.value(categories, QString::number(i)).value_or(QString());
        cat.key = QStringLiteral("subcat") + QString::number(i);
        const int m = count(ini, cat.key);
        for (int j = 1; j <= m; ++j) {
            const QString jj = QString::number(j);
            TemplateEntry t;
            t.number = j;
            t.name = ini.value(cat.key, jj).value_or(QString());
            t.path = ini.value(cat.key, jj + QStringLiteral("path")).value_or(QString());
            t.description = ini.value(cat.key, jj + QStringLiteral("descr")).value_or(QString());
            // A missing "type" key means a single page.
            t.site = isTrue(ini.value(cat.key, jj + QStringLiteral("type")));
            cat.templates.push_back(std::move(t));
        }
        c.m_categories.push_back(std::move(cat));
    }
    return c;
}

const TemplateEntry *TemplateCatalogue::find(const QString &categoryKey, int number) const
{
    // Load gives each category a distinct key, so at most one category matches.
    for (const TemplateCategory &cat : m_categories) {
        if (cat.key != categoryKey)
            continue;
        for (const TemplateEntry &t : cat.templates)
            if (t.number == number)
                return &t;
    }
    return nullptr;
}

std::optional<QString> cleanTemplatePath(const QString &path)
{
    QString p = path;
    // Backslashes count as separators too, so "a\..\b" is checked part by part, just like
    // "a/../b".
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.contains(QLatin1Char(':')))
        return std::nullopt; // a drive or a scheme
    const QStringList parts = p.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (!isPlainName(part))
            return std::nullopt; // also empty, absolute ("/x") and doubled separators
    // The result uses "/" only: "sites\blue" becomes "sites/blue".
    return parts.join(QLatin1Char('/'));
}

std::optional<QString> TemplateCatalogue::resolve(const QString &path, const QString &suffix) const
{
    const auto clean = cleanTemplatePath(path);
    if (!clean)
        return std::nullopt;
    // With folder "T/" and path "sites/blue", siteFolder gives "T/sites/blue/" and pageFile gives
    // "T/sites/blue.htm".
    return m_folder + *clean + suffix;
}

std::optional<QString> TemplateCatalogue::previewFile(const TemplateEntry &t) const
{
    return resolve(t.path, QStringLiteral(".jpg"));
}

std::optional<QString> TemplateCatalogue::pageFile(const TemplateEntry &t) const
{
    return resolve(t.path, QStringLiteral(".htm"));
}

std::optional<QString> TemplateCatalogue::siteFolder(const TemplateEntry &t) const
{
    return resolve(t.path, QStringLiteral("/"));
}

SiteCopyPlan planSiteCopy(const QString &sourceFolder, const QString &targetFolder)
{
    SiteCopyPlan plan;
    const QString source = withSlash(sourceFolder);
    const QString target = withSlash(targetFolder);
    const QFileInfo root(source);
    // The link check runs on the path without its trailing slash, which cleanPath removes; a
    // linked root counts as not found.
    plan.sourceFound = root.isDir() && !QFileInfo(QDir::cleanPath(source)).isSymLink();
    if (!plan.sourceFound)
        return plan;
    scanSource(source, QString(), plan);
    // Target paths are checked only after the whole source is scanned, and blocked targets are
    // added to the entries the scan already blocked.
    for (const QString &rel : std::as_const(plan.folders)) {
        const QFileInfo t(target + rel);
        if (t.isSymLink() || (t.exists() && !t.isDir()))
            plan.blocked << rel;
    }
    for (const QString &rel : std::as_const(plan.files)) {
        const QFileInfo t(target + rel);
        // A link, or a folder where a file must go, blocks the copy; an existing regular file is
        // only noted, and replaceExisting decides what happens to it.
        if (t.isSymLink() || (t.exists() && !t.isFile()))
            plan.blocked << rel;
        else if (t.exists())
            plan.existing << rel;
    }
    return plan;
}

bool copySite(const SiteCopyPlan &plan, const QString &sourceFolder, const QString &targetFolder,
              bool replaceExisting, QString *failed)
{
    auto fail = [failed](const QString &what) {
        if (failed)
            *failed = what;
        return false;
    };
    // Nothing is written when the plan cannot be copied, so a blocked plan leaves the target
    // untouched.
    if (!plan.sourceFound)
        return fail(sourceFolder);
    if (!plan.blocked.isEmpty())
        return fail(plan.blocked.first());
    const QString source = withSlash(sourceFolder);
    const QString target = withSlash(targetFolder);
    // The target root is made first, then the folders in plan order, parents before children.
    if (!QDir().mkpath(target))
        return fail(targetFolder);
    for (const QString &rel : plan.folders)
        if (!QDir().mkpath(target + rel))
            return fail(rel);
    for (const QString &rel : plan.files) {
        // Existing files are skipped only when not replacing; files not listed in existing are
        // written in either case.
        if (!replaceExisting && plan.existing.contains(rel))
            continue;
        QFile in(source + rel);
        // The first failing file stops the copy and is reported by its relative path.
        if (!in.open(QIODevice::ReadOnly))
            return fail(rel);
        const QByteArray bytes = in.readAll();
        // A read error after opening also counts as a failure, so a partial read is never written.
        if (in.error() != QFileDevice::NoError || !app::writeFileAtomically(target + rel, bytes))
            return fail(rel);
    }
    return true;
}

QString siteStartPage(const QString &targetFolder)
{
    return withSlash(targetFolder) + QStringLiteral("index.htm");
}

} // namespace qm::documents

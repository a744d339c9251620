// What a new document starts from: the kinds of the new-document window with their starter files
// ("others/file_templates/file.<extension>"), and the catalogue of designed templates for an interface
// language ("templates/<language>/templates.ini"): single pages, and whole sites copied into a folder
// the user chooses. Core only.
#pragma once

#include "app/appfolders.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qm::documents {

// A kind of new document: its caption (a language text when captionText >= 0) and extension.
struct StarterKind {
    const char *caption;
    int captionText; // -1: the caption is fixed
    const char *extension;
};

// The items of the "Web" page and of the "Другое" page, in display order.
const std::vector<StarterKind> &webKinds();
const std::vector<StarterKind> &otherKinds();

// The extension of a "Web" item found by its caption (without regard to case); the first item's
// caption is the web-page text of the language now loaded. Empty when no kind has that caption.
QString webKindExtension(const QString &caption, const QString &webPageCaption);
// The extension of a "Другое" item found by its position; empty outside the list.
QString otherKindExtension(int position);

// "file." + extension: the name that chooses the new document's file type.
QString starterFileName(const QString &extension);
// The starter file of a kind: in the program folder's data, else in the installed data tree.
QString starterFilePath(const app::AppFolders &folders, const QString &extension);
// The starter text; empty when the file is missing or cannot be read (the document then starts empty).
QString starterText(const app::AppFolders &folders, const QString &extension);

// One template of the catalogue.
struct TemplateEntry {
    int number = 0;        // j within its category: the key of its tree node
    QString name;
    QString path;          // within the template folder, without extension; as written
    QString description;
    bool site = false;     // a folder of files rather than a single page
};

struct TemplateCategory {
    QString name;
    QString key; // "subcat" + i
    std::vector<TemplateEntry> templates;
};

class TemplateCatalogue {
public:
    // The template folder of an interface language (ends with "/"): in the program folder's data
    // when its catalogue is there, else in the installed data tree, else the program folder's one.
    static QString folderFor(const app::AppFolders &folders, const QString &language);
    // Reads "templates.ini" of a template folder; a missing or unreadable catalogue is empty.
    static TemplateCatalogue load(const QString &folder);

    const QString &folder() const { return m_folder; }
    const std::vector<TemplateCategory> &categories() const { return m_categories; }
    // The template with that key in the category with that key; nullptr when there is none.
    const TemplateEntry *find(const QString &categoryKey, int number) const;

    // The files of a template. Each is nullopt when the template's path is not a plain relative path
    // inside the template folder (empty, absolute, with a drive, "." or ".." parts): such a path could
    // reach files elsewhere on the disk.
    std::optional<QString> previewFile(const TemplateEntry &t) const; // P + ".jpg"
    std::optional<QString> pageFile(const TemplateEntry &t) const;    // P + ".htm"
    std::optional<QString> siteFolder(const TemplateEntry &t) const;  // P + "/"

private:
    std::optional<QString> resolve(const QString &path, const QString &suffix) const;

    QString m_folder;
    std::vector<TemplateCategory> m_categories;
};

// A template path as separated by "/" when every part is a plain name; nullopt otherwise.
std::optional<QString> cleanTemplatePath(const QString &path);

// What copying a site's folder into a target folder would do. Every entry is a path relative to both
// folders, parts separated by "/".
struct SiteCopyPlan {
    QStringList folders;  // sub-folders to make, parents first
    QStringList files;    // files to copy
    QStringList existing; // of those, files the target already holds (replaced only when asked)
    // Entries that cannot be copied safely: a name that is not a plain name, a link in the template,
    // or in the target a link, or a file where a folder must go (or the reverse). With any of them
    // nothing is copied.
    QStringList blocked;
    bool sourceFound = false;
};

// Looks at the site folder (links are not followed) and at the target folder.
SiteCopyPlan planSiteCopy(const QString &sourceFolder, const QString &targetFolder);

// Copies as planned. Files already in the target are replaced when replaceExisting is true and kept
// otherwise. False (with *failed naming the entry, when given) when the plan is blocked, the site was
// not found or a folder or file could not be written; what was written before stays.
bool copySite(const SiteCopyPlan &plan, const QString &sourceFolder, const QString &targetFolder,
              bool replaceExisting, QString *failed = nullptr);

// The start page of a copied site: "index.htm" in the folder (a separator added when missing).
QString siteStartPage(const QString &targetFolder);

} // namespace qm::documents

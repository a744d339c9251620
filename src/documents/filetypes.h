// File types from "extensions.ini": description, extensions and colouring scheme of each numbered
// type, the choice of a document's type by number or by file name, and the file dialogs' filter.
// The file is read afresh by every operation, so edits to it take effect at the next use.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents {

inline constexpr char kUnknownType[] = "unknown";

// The schemes of the file-type menu in the order of their type numbers (1 to 18); the menu item of a
// scheme is its name + "1", and "unknown1" (number 0) stands for no colouring.
inline constexpr const char *kFileTypeSchemes[] = {"asma", "bat", "c", "idl", "css", "web", "ini", "java", "js",
                                                   "pas", "perl", "php", "python", "sql", "tcl", "unix", "vbs", "xml"};
// The type number of a file-type menu item ("web1" is 6); 0 for "unknown1", −1 for other names.
int fileTypeMenuNumber(const QString &menuItem);

struct FileType {
    int number = 0;           // from 1
    QString description;      // as stored, placeholders not yet replaced
    QStringList extensions;   // lower case, without dots
    QString defaultExtension; // the text before the first "*" of the stored list
    QString scheme;           // also the type's name
};

class FileTypes {
public:
    static FileTypes load(const QString &extensionsIni);
    const QList<FileType> &types() const { return m_types; }
    const FileType *byNumber(int n) const;
    // The first type whose extension list holds ext (without regard to case).
    const FileType *byExtension(const QString &ext) const;

private:
    QList<FileType> m_types;
};

// Splits a stored extension list at every "*."; empty pieces are dropped.
QStringList splitExtensions(const QString &value);

// Replaces every "{%lang" N "%}" by language text N. A "{%lang" without a closing "%}" or without a
// number between them is left as it stands, and so is everything after it.
QString replaceLanguagePlaceholders(QString text, const prefs::LanguageTable &lang);

// What a document's type is after choosing it by number or by file name.
struct TypeChoice {
    QString extension;  // the current extension ("unknown" after choosing no colouring by number)
    QString type;       // the type's name, "unknown" for none
    QString scheme;     // the colouring scheme; empty for none
    QString panelText;  // status bar panel 3
    QString menuItem;   // the file-type menu item to check ("unknown1" for none)
    bool storeExtension = true; // whether the tab's stored extension changes
};

TypeChoice chooseTypeByNumber(const FileTypes &types, int n, const prefs::LanguageTable &lang);
TypeChoice chooseTypeByName(const FileTypes &types, const QString &fileName, const prefs::LanguageTable &lang);
// A click on the file-type menu item `item` while `checkedItem` (the menuItem of the document's last
// choice) is checked: the choice by the item's number, or none when the click changes nothing. A
// click on the checked item keeps it checked and leaves the type, the scheme and the tab's stored
// extension as they are (a .php page coloured as a web document stays so); a name that is no
// file-type item changes nothing either.
std::optional<TypeChoice> chooseTypeByMenuItem(const FileTypes &types, const QString &item, const QString &checkedItem,
                                               const prefs::LanguageTable &lang);

// The dialogs' filter list: language text 446, then "description|*.ext;*.ext" per type, joined by "|".
QString dialogFilter(const FileTypes &types, const prefs::LanguageTable &lang);
// The same list as Qt file dialogs take it ("description (*.a *.b)" entries joined by ";;").
QStringList qtFilters(const QString &filter);

} // namespace qm::documents

// Completion lists: the pair of files behind each list under the data folder's "complete/", loaded as
// entries that keep each display line with the insert line of the same number, and the list items
// as the editor shows them, filtered by the word typed so far.
//
// A display line is "word", or "word", a tab and a short description. Display files of tags,
// attributes and objects may hold "{%lang N%}" (language text N); the insert lists of tags and
// attributes are upper-cased when "UpperCaseTags" is on. Core only.
#pragma once

#include "documents/completion/completion.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents::completion {

struct ListFiles {
    QString display;
    QString insert;
    bool placeholders = false; // "{%lang N%}" in the display file is replaced
    bool upperCase = false;    // the insert list follows "UpperCaseTags"
};

// The files of a list under dataFolder (ending in "/"): "complete/tagsd.txt" and "complete/tags.txt",
// "complete/tags/<tag>d.txt" and ".txt", "complete/<object>d.txt" and ".txt", "complete/css/cssd.txt"
// and "css.txt". ListKind::None gives empty paths.
ListFiles listFiles(const QString &dataFolder, const ListChoice &choice);

struct ListEntry {
    QString display; // the display line, placeholders replaced
    QString insert;  // empty when the insert file has no line for it
    QString word() const;        // the display line up to its first tab
    QString description() const; // after the first tab, or empty
};

struct CompletionList {
    std::vector<ListEntry> entries;
};

struct LoadOptions {
    const prefs::LanguageTable *lang = nullptr; // null: placeholders are left as they stand
    bool upperCaseTags = false;
    int fallbackCodePage = 1251;                // for data files that are not UTF-8
};

// Reads a list. Nullopt when either file cannot be read (*missing then names it). Line i of the
// display file pairs with line i of the insert file; a display line without an insert line inserts
// nothing, insert lines past the display file's end are dropped. An empty display file gives an empty
// list.
std::optional<CompletionList> loadList(const ListFiles &files, const LoadOptions &options,
                                       QString *missing = nullptr);
// The same from the texts of the two files (only the flags of `files` count).
CompletionList listFromTexts(const ListFiles &files, const QString &displayText, const QString &insertText,
                             const LoadOptions &options);

// The indexes of the entries whose word starts with `typed` (without regard to case), in list order;
// entries with an empty word are never shown.
std::vector<int> matchingEntries(const CompletionList &list, const QString &typed);

// The text of a list item: the word padded to `wordWidth` characters, then the description. Tabs,
// the item separator and control characters in it become blanks.
QString itemText(const ListEntry &entry, int wordWidth);
// The column width for a set of entries: the longest word plus 2, at most 28.
int wordColumnWidth(const CompletionList &list, const std::vector<int> &shown);

} // namespace qm::documents::completion

/*
 * Turns a ListChoice into the pair of data files behind it, reads both with the fallback code
 * page, and pairs their lines into entries. Display lines may have language placeholders replaced,
 * and insert lines may be upper-cased, each according to the flags listFiles sets for the list's
 * kind. matchingEntries filters entries by the typed prefix. wordColumnWidth and itemText then lay
 * out the shown items in two columns.
 */
#include "documents/completion/completionlist.h"

#include "app/datafile.h"
#include "documents/filetypes.h"
#include "prefs/languagetable.h"

#include <QRegularExpression>
#include <algorithm>

namespace qm::documents::completion {

namespace {

// The lines of a data file's text; a final line break ends the last line rather than starting an
// empty one.
QStringList textLines(const QString &text)
{
    // Splitting an empty string yields one empty line, which this check keeps from becoming an
    // entry.
    if (text.isEmpty())
        return QStringList();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // Only one trailing empty piece is dropped: "a\r\nb\n" gives ["a","b"], while "a\n\n" gives
    // ["a",""].
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

ListFiles listFiles(const QString &dataFolder, const ListChoice &choice)
{
    // The folder is joined directly, so it must already end in "/".
    const QString complete = dataFolder + QStringLiteral("complete/");
    switch (choice.kind) {
    case ListKind::Tags:
        // Tags and attributes set both flags, objects only placeholders, and style properties
        // neither.
        return {complete + QStringLiteral("tagsd.txt"), complete + QStringLiteral("tags.txt"), true, true};
    case ListKind::Attributes:
        return {complete + QStringLiteral("tags/") + choice.name + QStringLiteral("d.txt"),
                complete + QStringLiteral("tags/") + choice.name + QStringLiteral(".txt"), true, true};
    case ListKind::ObjectMembers: {
        // The object name is lower-cased so that the file names are lower case whatever case the
        // choice carries.
        const QString object = choice.name.toLower();
        return {complete + object + QStringLiteral("d.txt"), complete + object + QStringLiteral(".txt"), true, false};
    }
    case ListKind::CssProperties:
        return {complete + QStringLiteral("css/cssd.txt"), complete + QStringLiteral("css/css.txt"), false, false};
    case ListKind::None:
        break;
    }
    // Empty paths make loadList return nullopt straight away.
    return {};
}

QString ListEntry::word() const
{
    // Only the first tab splits: "a\tb\tc" gives the word "a" and the description "b\tc".
    const qsizetype tab = display.indexOf(QLatin1Char('\t'));
    return tab < 0 ? display : display.left(tab);
}

QString ListEntry::description() const
{
    const qsizetype tab = display.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : display.mid(tab + 1);
}

std::optional<CompletionList> loadList(const ListFiles &files, const LoadOptions &options, QString *missing)
{
    if (files.display.isEmpty() || files.insert.isEmpty())
        return std::nullopt;
    // The display file is read first; when it fails, the insert file is never tried and *missing
    // names the display file.
    const auto display = app::readDataText(files.display, options.fallbackCodePage);
    if (!display) {
        if (missing)
            *missing = files.display;
        return std::nullopt;
    }
    const auto insert = app::readDataText(files.insert, options.fallbackCodePage);
    if (!insert) {
        if (missing)
            *missing = files.insert;
        return std::nullopt;
    }
    return listFromTexts(files, *display, *insert, options);
}

CompletionList listFromTexts(const ListFiles &files, const QString &displayText, const QString &insertText,
                             const LoadOptions &options)
{
    const QStringList display = textLines(displayText);
    const QStringList insert = textLines(insertText);
    CompletionList list;
    list.entries.reserve(std::size_t(display.size()));
    for (qsizetype i = 0; i < display.size(); ++i) {
        ListEntry e;
        // Placeholders are replaced only when the list allows them and a language table was given.
        e.display = files.placeholders && options.lang ? replaceLanguagePlaceholders(display.at(i), *options.lang)
                                                       : display.at(i);
        if (i < insert.size())
            e.insert = files.upperCase && options.upperCaseTags ? insert.at(i).toUpper() : insert.at(i);
        list.entries.push_back(std::move(e));
    }
    return list;
}

std::vector<int> matchingEntries(const CompletionList &list, const QString &typed)
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const QString w = list.entries[i].word();
        // An empty typed prefix matches every entry whose word is not empty.
        if (!w.isEmpty() && w.startsWith(typed, Qt::CaseInsensitive))
            shown.push_back(int(i));
    }
    return shown;
}

QString itemText(const ListEntry &entry, int wordWidth)
{
    const QString description = entry.description();
    QString s = entry.word();
    if (!description.isEmpty())
        s = s.leftJustified(std::max(wordWidth, int(s.size()) + 1), QLatin1Char(' ')) + description;
    // This also turns a tab inside the description into a blank, so every item stays on one line.
    for (QChar &c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return s;
}

int wordColumnWidth(const CompletionList &list, const std::vector<int> &shown)
{
    int width = 0;
    // Each index in shown must be a valid entry index; none is checked.
    for (int i : shown)
        width = std::max(width, int(list.entries[std::size_t(i)].word().size()));
    // With nothing shown the width is 2; a longest word of 30 characters gives 28.
    return std::min(width + 2, 28);
}

} // namespace qm::documents::completion

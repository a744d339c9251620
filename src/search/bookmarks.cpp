/*
 * Converts between menu-item names and bookmark items through one table of four families, each a
 * block of ten numbers from its first; a name is "N" plus four digits.
 */
#include "search/bookmarks.h"

namespace qm::search {

namespace {

// The first number of each family of ten items: set and go to, main menu and editor menu.
struct Family {
    int first;
    BookmarkItem::Action action;
    bool editorMenu;
};

constexpr Family kFamilies[] = {
    {1110, BookmarkItem::Action::Set, false},
    {1120, BookmarkItem::Action::GoTo, false},
    {1130, BookmarkItem::Action::Set, true},
    {1140, BookmarkItem::Action::GoTo, true},
};

} // namespace

std::optional<BookmarkItem> bookmarkItem(QStringView name)
{
    // Example: "N1135" reads as 1135, which falls in the family from 1130, giving digit 5, Set,
    // editor menu.
    if (name.size() != 5 || name[0] != QLatin1Char('N'))
        return std::nullopt;
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    for (const Family &f : kFamilies)
        if (n >= f.first && n < f.first + kBookmarkCount)
            return BookmarkItem{n - f.first, f.action, f.editorMenu};
    return std::nullopt;
}

QString bookmarkItemName(const BookmarkItem &item)
{
    for (const Family &f : kFamilies)
        if (f.action == item.action && f.editorMenu == item.editorMenu)
            return QStringLiteral("N%1").arg(f.first + item.digit);
    return {};
}

std::array<bool, kBookmarkCount> bookmarkChecks(const std::vector<int> &heldDigits)
{
    std::array<bool, kBookmarkCount> checks{};
    for (int d : heldDigits)
        if (d >= 0 && d < kBookmarkCount)
            checks[std::size_t(d)] = true;
    return checks;
}

} // namespace qm::search

// The bookmark menu items of the main window: ten "set bookmark" and ten "go to bookmark" items in the
// "Поиск" menu (N1110-N1119, N1120-N1129) and the same in the editor's context menu (N1130-N1139,
// N1140-N1149), and which of the set items carry a check mark. The bookmarks themselves are the
// editor's. Core only.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace qm::search {

inline constexpr int kBookmarkCount = 10; // bookmarks 0 to 9

struct BookmarkItem {
    enum class Action { Set, GoTo };
    int digit = 0;
    Action action = Action::Set;
    bool editorMenu = false; // the editor's context menu, not the main menu

    bool operator==(const BookmarkItem &o) const
    {
        return digit == o.digit && action == o.action && editorMenu == o.editorMenu;
    }
};

// The item a menu-item name stands for, or none.
std::optional<BookmarkItem> bookmarkItem(QStringView name);
QString bookmarkItemName(const BookmarkItem &item);

// The check marks of the ten set items of one menu: item d is checked exactly when the editor holds
// bookmark d (heldDigits may come in any order; numbers outside 0-9 are ignored).
std::array<bool, kBookmarkCount> bookmarkChecks(const std::vector<int> &heldDigits);

} // namespace qm::search

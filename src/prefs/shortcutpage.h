// The keyboard-shortcut page without its widgets: the command tree taken from the main menu bar,
// the three parallel lists (names, the codes shown, the codes the page started with), the clash
// check, clearing, undoing all changes, restoring the defaults and what saving writes.
#pragma once

#include "prefs/shortcutfile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace qm::prefs {

// A menu item as the page sees it now.
struct ShortcutMenuItem {
    QString name;
    QString caption;        // as shown, with its accelerator marks
    bool separator = false;
    bool visible = true;
    ShortcutCode code = 0;
    std::vector<ShortcutMenuItem> children;
};

// The menu bar's items from the command table, in menu order, each item's caption, visibility and
// shortcut given by `state` (the live menu's). Items made at run time are not in the table.
struct MenuItemState {
    QString caption;
    bool visible = true;
    ShortcutCode code = 0;
};
std::vector<ShortcutMenuItem> menuBarItems(const std::function<MenuItemState(const QString &name)> &state);

// Whether the field takes a code at all: no key, Ctrl or Alt alone, and Ctrl with Alt are not taken.
bool acceptableShortcut(ShortcutCode code);

class ShortcutPage {
public:
    struct Node {
        QString name;
        QString text;    // the caption without "&"
        int parent = -1; // index of the parent node, -1 at the top
        bool hasChildren = false;
        ShortcutCode current = 0;
        ShortcutCode initial = 0;
    };

    // Rebuilds the tree, leaving out the items the user cannot give a shortcut to.
    void build(const std::vector<ShortcutMenuItem> &menuBar);
    const std::vector<Node> &nodes() const { return m_nodes; }
    int indexOf(const QString &name) const;

    // The node's ancestors' texts from the top down and its own, joined by "->".
    QString path(int index) const;

    struct Change {
        enum class Result { Ignored, Clash, Stored };
        Result result = Result::Ignored;
        QString clashPath;      // Clash: the command that already has the code
    };
    // The user pressed `code` in the field with node `index` selected. A code taken by exactly one
    // other command is refused (the node keeps its code); otherwise it is stored.
    Change change(int index, ShortcutCode code);
    void clear(int index);
    // Every node back to the code it had when the page was built.
    void undoAll();
    // Every node to its code in the defaults (0 for a name they lack). A default that is not a
    // number is refused: nothing changes and the bad lines are returned.
    QStringList restoreDefaults(const ShortcutFile &defaults);

    // Every node in order, parents and nodes without a shortcut included.
    QList<ShortcutEntry> entries() const;

private:
    void add(const ShortcutMenuItem &item, int parent);

    std::vector<Node> m_nodes;
};

// Writes the entries into section "shortcuts" of the file (other lines of the file stay). Throws
// app::IniWriteError when the file cannot be written.
void writeShortcuts(const QString &path, const QList<ShortcutEntry> &entries);

} // namespace qm::prefs

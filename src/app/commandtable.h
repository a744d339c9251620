// The main window's command table: every menu item, tool button and tag tool-bar page of the main
// window as plain data. The menu bar, the editor's context menu, the tray menu, the tool bars and the
// shortcut page are all built from these rows, so they cannot drift apart. Core only: no widgets here.
#pragma once

#include <QStringView>
#include <vector>

namespace qm::app {

enum class ItemKind {
    Submenu,   // opens a menu of the items whose parent is this item
    Command,   // plain command
    Check,     // check-mark item (a view switch)
    Radio,     // radio item of radioGroup
    Separator, // a line between groups (name may be empty)
};

// The roots that items hang from when they are not inside another item.
inline constexpr const char *kMenuBar = "MainMenu1";     // the main menu bar
inline constexpr const char *kEditorMenu = "PopupMenu1"; // the editor's context menu
inline constexpr const char *kTrayMenu = "TrayMenu";     // the tray icon's menu
inline constexpr const char *kTabMenu = "TabMenu";       // the context menu of the document tabs
inline constexpr const char *kPreviewModeMenu = "PreviewMenu"; // normal view / view under server (radio group 4)

struct MenuItemDef {
    const char *name;       // component name ("Save1"); never changes once shipped: shortcuts.ini stores it
    const char *parent;     // name of the parent item, or one of the roots above
    int text;               // language text number of the caption; -1 when the caption is fixed
    const char *caption;    // default (Russian) caption, shown until a language is loaded
    ItemKind kind = ItemKind::Command;
    int radioGroup = 0;     // for ItemKind::Radio
    bool visible = true;    // false for items that start hidden (the external browsers ff1..ff5)
};

// Tool buttons of the main tool bar, the left tool panel and the tag tool-bar pages.
struct ToolButtonDef {
    const char *name;       // component name ("ToolButton2", "p1", "square")
    const char *bar;        // "ToolBar1" (main tool bar), "Panel5" (left tool panel) or a tag page ("TabSheet5" …)
    int hintText;           // language text number of the hint; -1 when the hint is fixed
    const char *hint;       // default hint
    int labelText;          // language text number of the label; -1 when the label is the same in every
                            // language (a tag, a symbol)
    const char *label;      // default short text of the button ("b", "<hr>"); a button that shows a
                            // picture shows only the picture and keeps the text for accessibility
    const char *command;    // menu item whose action the button triggers, or "" when it has its own handler
    bool latching = false;  // a latching (check) button that mirrors a view switch
};

// Pages of the tag tool bar (PageControl2), in page order.
struct TagPageDef {
    const char *name;       // "TabSheet5"
    int text;               // language text number of the caption
    const char *caption;    // default caption
};

const std::vector<MenuItemDef> &mainMenuItems();
// The menu item of a name given in any case (names in the settings and shortcut files match without
// regard to case; the table's spelling is the canonical one), or nullptr; separators have no name.
const MenuItemDef *findMenuItem(QStringView name);
const std::vector<ToolButtonDef> &mainToolButtons();
const std::vector<TagPageDef> &tagPages();

} // namespace qm::app

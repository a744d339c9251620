/*
 * Builds the shortcut page's model from the menu bar and edits it. menuBarItems turns the static
 * menu table into a tree, asking a callback for each item's caption, visibility and code. build
 * flattens that tree depth-first into m_nodes, each node holding its parent's index. change,
 * clear, undoAll and restoreDefaults edit only the current codes, and entries feeds
 * writeShortcuts.
 */
#include "prefs/shortcutpage.h"

#include "app/commandtable.h"
#include "app/inidocument.h"
#include "app/mainini.h"

#include <QHash>

namespace qm::prefs {

namespace {

// Commands whose keys belong to the editor itself (zoom, undo, the clipboard): not offered.
bool excluded(const QString &name)
{
    static const QStringList names = {QStringLiteral("N34"),   QStringLiteral("N35"),    QStringLiteral("Undo1"),
                                      QStringLiteral("Redo1"), QStringLiteral("Cut1"),   QStringLiteral("Copy1"),
                                      QStringLiteral("Paste1"), QStringLiteral("Selectall1")};
    return names.contains(name);
}

} // namespace

std::vector<ShortcutMenuItem> menuBarItems(const std::function<MenuItemState(const QString &name)> &state)
{
    // Build each menu's children in table order, then hang them under their parents.
    QHash<QString, std::vector<const app::MenuItemDef *>> children;
    // Children are grouped by parent name in table order, so each menu keeps its order.
    for (const app::MenuItemDef &d : app::mainMenuItems())
        children[QString::fromLatin1(d.parent)].push_back(&d);
    const std::function<std::vector<ShortcutMenuItem>(const QString &)> under = [&](const QString &parent) {
        std::vector<ShortcutMenuItem> out;
        for (const app::MenuItemDef *d : children.value(parent)) {
            ShortcutMenuItem item;
            item.name = QString::fromLatin1(d->name);
            item.separator = d->kind == app::ItemKind::Separator;
            // Separators get no state call. A submenu's name is the parent key of its own items.
            if (!item.separator) {
                const MenuItemState s = state(item.name);
                item.caption = s.caption;
                item.visible = s.visible;
                item.code = s.code;
                if (d->kind == app::ItemKind::Submenu)
                    item.children = under(item.name);
            }
            out.push_back(std::move(item));
        }
        return out;
    };
    return under(QString::fromLatin1(app::kMenuBar));
}

bool acceptableShortcut(ShortcutCode code)
{
    // Rejects no key, Ctrl or Alt alone, and any code with both Ctrl and Alt, such as 16384 +
    // 32768 + 65.
    if (code == 0 || code == kCtrl || code == kAlt)
        return false;
    return !((code & kCtrl) && (code & kAlt));
}

void ShortcutPage::build(const std::vector<ShortcutMenuItem> &menuBar)
{
    m_nodes.clear();
    for (const ShortcutMenuItem &item : menuBar)
        add(item, -1);
}

void ShortcutPage::add(const ShortcutMenuItem &item, int parent)
{
    // When an item is skipped, its children are skipped with it.
    if (item.name.isEmpty() || item.separator || item.caption.isEmpty() || !item.visible || excluded(item.name))
        return;
    Node node;
    node.name = item.name;
    node.text = QString(item.caption).remove(QLatin1Char('&'));
    node.parent = parent;
    node.current = node.initial = item.code;
    m_nodes.push_back(node);
    // Nodes are stored in pre-order, so a node's parent always has a smaller index.
    const int self = int(m_nodes.size()) - 1;
    for (const ShortcutMenuItem &child : item.children) {
        const std::size_t before = m_nodes.size();
        add(child, self);
        // A submenu counts as a parent only when a child node was added, so one whose items were
        // all skipped can take a shortcut.
        if (m_nodes.size() > before)
            m_nodes[self].hasChildren = true;
    }
}

int ShortcutPage::indexOf(const QString &name) const
{
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i].name == name)
            return int(i);
    return -1;
}

QString ShortcutPage::path(int index) const
{
    QStringList parts;
    // Walks parent indexes up to -1 and joins the captions top down, as "Top->Sub->Item".
    for (int i = index; i >= 0; i = m_nodes[i].parent)
        parts.prepend(m_nodes[i].text);
    return parts.join(QStringLiteral("->"));
}

ShortcutPage::Change ShortcutPage::change(int index, ShortcutCode code)
{
    Change out;
    // A bad index, a parent node or an unacceptable code returns out unchanged and stores nothing.
    if (index < 0 || index >= int(m_nodes.size()) || m_nodes[index].hasChildren || !acceptableShortcut(code))
        return out;
    QList<int> others;
    // Only current codes are compared, so cleared nodes (0) never clash.
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        if (int(i) != index && m_nodes[i].current != 0 && m_nodes[i].current == code)
            others << int(i);
    // With exactly one holder, the change is refused and that holder's path is reported.
    if (others.size() == 1) {
        out.result = Change::Result::Clash;
        out.clashPath = path(others.first());
        return out;
    }
    m_nodes[index].current = code;
    out.result = Change::Result::Stored;
    return out;
}

void ShortcutPage::clear(int index)
{
    if (index >= 0 && index < int(m_nodes.size()))
        m_nodes[index].current = 0;
}

void ShortcutPage::undoAll()
{
    for (Node &n : m_nodes)
        n.current = n.initial;
}

QStringList ShortcutPage::restoreDefaults(const ShortcutFile &defaults)
{
    QHash<QString, ShortcutCode> byName;
    for (const ShortcutEntry &e : defaults.entries)
        byName.insert(e.name.toLower(), e.code);
    QStringList bad;
    // Names are compared case-insensitively, using the part before the first "=". Bad lines for
    // commands not on the page are ignored.
    for (const QString &line : defaults.badLines) {
        const QString name = line.section(QLatin1Char('='), 0, 0).trimmed().toLower();
        for (const Node &n : m_nodes)
            if (n.name.toLower() == name)
                bad << line;
    }
    // Any bad line for a shown command stops the restore before anything changes.
    if (!bad.isEmpty())
        return bad;
    // A command missing from the defaults gets 0. With duplicate names, the last one wins, since
    // insert overwrites.
    for (Node &n : m_nodes)
        n.current = byName.value(n.name.toLower(), 0);
    return {};
}

QList<ShortcutEntry> ShortcutPage::entries() const
{
    QList<ShortcutEntry> out;
    // Every node is listed in page order, parents included.
    for (const Node &n : m_nodes)
        out.append({n.name, n.current});
    return out;
}

void writeShortcuts(const QString &path, const QList<ShortcutEntry> &entries)
{
    app::MainIni(path).update([&](app::IniDocument &doc) {
        // Each code is written in decimal under its command name in section "shortcuts".
        for (const ShortcutEntry &e : entries)
            doc.setValue(QStringLiteral("shortcuts"), e.name, QString::number(e.code));
    });
}

} // namespace qm::prefs

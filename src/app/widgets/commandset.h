// The main window's commands as Qt objects: one QAction per menu item of the command table (named
// after it), the menus, tool buttons and tag tool-bar pages, captions from the language table,
// shortcuts from the shortcut files, and the handlers that commands run. A command without a handler
// is shown disabled.
#pragma once

#include "prefs/shortcutcode.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QTabWidget;
class QToolBar;
class QWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::app {

class CommandSet : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit CommandSet(QWidget *owner);

    // Builds every menu, tool bar and tag page; call once.
    void build(QMenuBar *menuBar, QToolBar *mainToolBar, QWidget *toolPanel, QTabWidget *tagTabs);

    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QToolButton *button(const QString &name) const { return m_buttons.value(name); }
    const QHash<QString, QAction *> &actions() const { return m_actions; }
    QStringList buttonNames() const { return m_buttons.keys(); }

    // Attaches the code a command runs; commands with a handler are enabled.
    void setHandler(const QString &name, Handler handler);
    bool hasHandler(const QString &name) const { return m_handlers.contains(name); }

    // Captions and hints from the table; returns the numbers the table lacked (their captions stay).
    QList<int> applyCaptions(const prefs::LanguageTable &lang);

    // Sets a command's shortcut from its code (0 clears it); the name matches without regard to case.
    // False when no command has that name.
    bool setShortcut(const QString &name, prefs::ShortcutCode code);
    prefs::ShortcutCode shortcut(const QString &name) const;
    // Gives each context-menu twin the shortcut of its menu-bar command.
    void mirrorShortcuts();

signals:
    // A handler threw; the text is for the user.
    void commandFailed(const QString &message);

private:
    void run(const QString &name);

    QWidget *m_owner;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QToolButton *> m_buttons;
    QHash<QString, QWidget *> m_pages;
    QTabWidget *m_tagTabs = nullptr;
    QHash<QString, Handler> m_handlers;
};

} // namespace qm::app

/*
 * Turns the command tables into the main window's menus, actions, tool buttons and tag pages,
 * indexed by name. build runs first and leaves each action disabled and wired to run, which looks
 * up the handler that setHandler later stores and enables. A button bound to a command mirrors
 * that action's state and triggers it; other buttons run a handler under their own name. Captions
 * and shortcuts are then applied to the objects build made.
 */
#include "app/widgets/commandset.h"

#include "app/commandtable.h"
#include "ui/commandicons.h"
#include "prefs/languagetable.h"
#include "prefs/shortcutfile.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <exception>

namespace qm::app {

namespace {
// Returns the digit of a five-character name whose first four characters are a family prefix, e.g.
// "N1123" gives "3"; any other name gives an empty string, which applyCaptions reads as not a
// bookmark.
QString bookmarkDigit(const QString &name)
{
    // N1110..N1149: the bookmark families, captioned "Bookmark d".
    static const QStringList families = {QStringLiteral("N111"), QStringLiteral("N112"), QStringLiteral("N113"),
                                         QStringLiteral("N114")};
    if (name.size() == 5 && families.contains(name.left(4)) && name[4].isDigit())
        return name.right(1);
    return {};
}

// A hint shows as the tool tip and, while the mouse is over the control, in the status bar.
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}
} // namespace

CommandSet::CommandSet(QWidget *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void CommandSet::build(QMenuBar *menuBar, QToolBar *mainToolBar, QWidget *toolPanel, QTabWidget *tagTabs)
{
    QHash<int, QActionGroup *> groups;
    for (const MenuItemDef &def : mainMenuItems()) {
        const QString name = QString::fromLatin1(def.name);
        const QString parent = QString::fromLatin1(def.parent);
        // A submenu must be listed before its items: otherwise the first item creates a free
        // pop-up of that name, and the later Submenu entry replaces it in m_menus.
        QMenu *parentMenu = m_menus.value(parent);
        if (!parentMenu) {
            // A root: the menu bar, or a pop-up menu created on first mention.
            if (parent != QLatin1String(kMenuBar)) {
                parentMenu = new QMenu(m_owner);
                parentMenu->setObjectName(parent);
                m_menus.insert(parent, parentMenu);
            }
        }
        // Separators never enter m_actions, so no handler, caption or shortcut reaches them; one
        // directly under the menu bar is dropped.
        if (def.kind == ItemKind::Separator) {
            // A named separator can be found in its menu by that name (it is no command).
            if (parentMenu)
                parentMenu->addSeparator()->setObjectName(name);
            continue;
        }
        QAction *a = nullptr;
        if (def.kind == ItemKind::Submenu) {
            auto *m = new QMenu(QString::fromUtf8(def.caption), m_owner);
            m->setObjectName(name);
            m_menus.insert(name, m);
            // The submenu's menuAction stands in as its action, so it is named and found like a
            // command, but it is not disabled and gets no triggered connection.
            a = m->menuAction();
            if (parentMenu)
                parentMenu->addMenu(m);
            else
                menuBar->addMenu(m);
        } else {
            a = new QAction(QString::fromUtf8(def.caption), m_owner);
            if (parentMenu)
                parentMenu->addAction(a);
            else
                menuBar->addAction(a);
            if (def.kind == ItemKind::Check || def.kind == ItemKind::Radio)
                a->setCheckable(true);
            if (def.kind == ItemKind::Radio) {
                QActionGroup *&g = groups[def.radioGroup];
                if (!g)
                    g = new QActionGroup(this);
                g->addAction(a);
            }
            a->setEnabled(false); // until a handler is attached
            // The lambda captures the name, not a handler, so the handler found at click time is
            // the one setHandler stored last.
            connect(a, &QAction::triggered, this, [this, name] { run(name); });
        }
        a->setObjectName(name);
        a->setStatusTip(prefs::LanguageTable::removeAccel(a->text()));
        a->setVisible(def.visible);
        a->setShortcutContext(Qt::WindowShortcut);
        m_actions.insert(name, a);
    }

    m_tagTabs = tagTabs;
    QHash<QString, QToolBar *> pageBars;
    for (const TagPageDef &p : tagPages()) {
        // Each tag page is a margin-free row holding one tool bar; the bar is indexed by the
        // page's name, which buttons give as def.bar.
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(p.name));
        auto *layout = new QHBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *bar = new QToolBar(page);
        bar->setIconSize(QSize(16, 16));
        layout->addWidget(bar);
        tagTabs->addTab(page, QString::fromUtf8(p.caption));
        pageBars.insert(page->objectName(), bar);
        m_pages.insert(page->objectName(), page);
    }

    for (const ToolButtonDef &def : mainToolButtons()) {
        const QString bar = QString::fromLatin1(def.bar);
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(def.name));
        // Labels are plain text: an "&" in one ("&nbsp;") is shown, not taken as a shortcut mark.
        const QString label = QString::fromUtf8(def.label);
        b->setText(QString(label).replace(QLatin1Char('&'), QLatin1String("&&")));
        setHint(b, QString::fromUtf8(def.hint));
        // Every button has a picture and shows only that; its hint names it.
        if (const QIcon icon = ui::buttonIcon(b->objectName(), label); !icon.isNull()) {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        b->setAutoRaise(true);
        b->setCheckable(def.latching);
        // Disabled until something enables it: a bound button through sync below, an unbound one
        // through setHandler under its own name.
        b->setEnabled(false);
        const QString command = QString::fromLatin1(def.command);
        const QString own = b->objectName();
        if (!command.isEmpty()) {
            if (QAction *a = m_actions.value(command)) {
                // The button follows its command's state; a click runs the command.
                auto sync = [a, b] {
                    b->setEnabled(a->isEnabled());
                    if (b->isCheckable())
                        b->setChecked(a->isChecked());
                };
                connect(a, &QAction::changed, b, sync);
                // changed fires only on later changes, so sync runs once now to copy the action's
                // current state.
                sync();
                // The click copies the button's check state into the action and emits triggered
                // directly, since trigger would toggle a checkable action a second time.
                connect(b, &QToolButton::clicked, a, [a, b] {
                    if (a->isCheckable())
                        a->setChecked(b->isChecked());
                    a->triggered(a->isChecked());
                });
            }
        } else {
            connect(b, &QToolButton::clicked, this, [this, own] { run(own); });
        }
        // A page whose name equals def.bar wins, then the main tool bar for ToolBar1, then the
        // tool panel's layout when it has one.
        if (QToolBar *tb = pageBars.value(bar))
            tb->addWidget(b);
        else if (bar == QLatin1String("ToolBar1"))
            mainToolBar->addWidget(b);
        else if (toolPanel && toolPanel->layout())
            toolPanel->layout()->addWidget(b);
        m_buttons.insert(own, b);
    }
}

void CommandSet::setHandler(const QString &name, Handler handler)
{
    // A second call for the same name replaces the handler; enabling the action emits changed,
    // which also enables buttons bound to it.
    m_handlers.insert(name, std::move(handler));
    if (QAction *a = m_actions.value(name))
        a->setEnabled(true);
    if (QToolButton *b = m_buttons.value(name))
        b->setEnabled(true);
}

void CommandSet::run(const QString &name)
{
    // A name with no handler does nothing, so a click on an unhandled button has no effect.
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd())
        return;
    // A command that fails (a refused settings write, a file error) stops there and says why.
    try {
        (*it)();
    } catch (const std::exception &e) {
        emit commandFailed(QString::fromUtf8(e.what()));
    }
}

QList<int> CommandSet::applyCaptions(const prefs::LanguageTable &lang)
{
    QList<int> missing;
    // A line the file lacks takes the fallback text; lines of a complete file that are missing are
    // reported, the program's later texts are not.
    auto text = [&](int n, QString *out) {
        if (!lang.has(n) && n < prefs::kCompleteFileTexts && !missing.contains(n))
            missing << n;
        // t is written only when the text exists, so each caller tests the result before using t;
        // otherwise t keeps an older value.
        if (const auto t = lang.find(n)) {
            *out = *t;
            return true;
        }
        return false;
    };
    QString t;
    for (const MenuItemDef &def : mainMenuItems()) {
        QAction *a = m_actions.value(QString::fromLatin1(def.name));
        if (!a)
            continue;
        // Bookmark items all take text 250 plus their digit: a text T with digit 3 gives "T 3".
        // Others use def.text; a negative or absent one keeps the current caption.
        const QString digit = bookmarkDigit(a->objectName());
        if (!digit.isEmpty()) {
            if (text(250, &t))
                a->setText(t + QLatin1Char(' ') + digit);
        } else if (def.text >= 0 && text(def.text, &t)) {
            a->setText(t);
        }
        a->setStatusTip(prefs::LanguageTable::removeAccel(a->text()));
    }
    for (const ToolButtonDef &def : mainToolButtons()) {
        QToolButton *b = m_buttons.value(QString::fromLatin1(def.name));
        if (!b)
            continue;
        if (def.hintText >= 0 && text(def.hintText, &t))
            setHint(b, t);
        // A menu caption taken as a label loses its accelerator mark.
        if (def.labelText >= 0 && text(def.labelText, &t))
            b->setText(prefs::LanguageTable::removeAccel(t));
    }
    for (const TagPageDef &p : tagPages()) {
        QWidget *page = m_pages.value(QString::fromLatin1(p.name));
        if (page && m_tagTabs && text(p.text, &t))
            m_tagTabs->setTabText(m_tagTabs->indexOf(page), t);
    }
    return missing;
}

bool CommandSet::setShortcut(const QString &name, prefs::ShortcutCode code)
{
    const MenuItemDef *item = findMenuItem(name);
    // The action is looked up by the table's spelling of the item name, not the caller's, so
    // findMenuItem's matching decides.
    QAction *a = item ? m_actions.value(QString::fromLatin1(item->name)) : nullptr;
    if (!a)
        return false;
    const int key = prefs::shortcutToQtKey(code);
    a->setShortcut(key ? QKeySequence(key) : QKeySequence());
    return true;
}

prefs::ShortcutCode CommandSet::shortcut(const QString &name) const
{
    QAction *a = m_actions.value(name);
    // 0 stands both for an unknown name and for an action without a shortcut; only the first key
    // of a multi-key sequence is converted.
    if (!a || a->shortcut().isEmpty())
        return 0;
    return prefs::qtKeyToShortcut(a->shortcut()[0].toCombined());
}

void CommandSet::mirrorShortcuts()
{
    // Each target copies the source's shortcut as it is now, so this must run after the sources
    // are set; a pair with a missing action is skipped.
    for (const auto &m : prefs::shortcutMirrors()) {
        QAction *from = m_actions.value(m.source);
        QAction *to = m_actions.value(m.target);
        if (from && to)
            to->setShortcut(from->shortcut());
    }
}

} // namespace qm::app

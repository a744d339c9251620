/*
 * Sets and reads back the text of the controls that caption-table entries name. applyCaptionTable
 * finds the window's entries by its object name, locates each control with findOwn, asks
 * prefs::captionText for the language's text and dispatches on the entry's target to a setter.
 * Each setter tries one Qt control type after another. shownCaption walks the same targets with
 * getters that mirror the setters type by type, so a read-back looks at the same property a write
 * changed. Controls the window lacks are collected and returned; an entry with no text for the
 * language leaves its control unchanged.
 */
#include "ui/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace qm::ui {

using prefs::CaptionAssignment;
using prefs::CaptionTarget;

namespace {

// The tab widget a page sits in (a page's parent is the tab widget's stack).
QTabWidget *tabOf(QWidget *page)
{
    // QTabWidget keeps its pages in an internal QStackedWidget, so a page's parent is that stack
    // and the stack's parent is the tab widget; any other widget yields nullptr.
    QWidget *stack = page->parentWidget();
    if (!qobject_cast<QStackedWidget *>(stack))
        return nullptr;
    return qobject_cast<QTabWidget *>(stack->parentWidget());
}

// The entry may name the button itself or a container holding one; for a container, findChild
// searches all descendants and returns the first button it meets.
QAbstractButton *frameButtonOf(QObject *frame)
{
    if (auto *b = qobject_cast<QAbstractButton *>(frame))
        return b;
    return frame->findChild<QAbstractButton *>();
}

// QAction and QMenu are tried before the generic QWidget case, and the tab-page case comes last,
// so a widget that is none of the listed kinds but sits as a tab page gets its tab's text. Returns
// false for any other object; callers ignore the result.
bool setCaption(QObject *o, const QString &t)
{
    if (auto *a = qobject_cast<QAction *>(o)) {
        a->setText(t);
        return true;
    }
    if (auto *m = qobject_cast<QMenu *>(o)) {
        m->setTitle(t);
        return true;
    }
    if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(t);
        return true;
    }
    if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(t);
        return true;
    }
    if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(t);
        return true;
    }
    if (auto *e = qobject_cast<QLineEdit *>(o)) {
        e->setText(t);
        return true;
    }
    if (auto *e = qobject_cast<QPlainTextEdit *>(o)) {
        e->setPlainText(t);
        return true;
    }
    if (auto *e = qobject_cast<QTextEdit *>(o)) {
        e->setPlainText(t);
        return true;
    }
    if (auto *w = qobject_cast<QWidget *>(o)) {
        if (QTabWidget *tabs = tabOf(w)) {
            tabs->setTabText(tabs->indexOf(w), t);
            return true;
        }
    }
    return false;
}

// Mirrors setCaption branch by branch; nullopt for an object setCaption would refuse.
std::optional<QString> caption(QObject *o)
{
    if (auto *a = qobject_cast<QAction *>(o))
        return a->text();
    if (auto *m = qobject_cast<QMenu *>(o))
        return m->title();
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(o))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *e = qobject_cast<QPlainTextEdit *>(o))
        return e->toPlainText();
    if (auto *e = qobject_cast<QTextEdit *>(o))
        return e->toPlainText();
    if (auto *w = qobject_cast<QWidget *>(o))
        if (QTabWidget *tabs = tabOf(w))
            return tabs->tabText(tabs->indexOf(w));
    return std::nullopt;
}

// An index at or past the count returns false and changes nothing. Item views other than combo and
// list widgets get the text in column 0 through their model, which may refuse it (setData returns
// false).
bool setItem(QObject *o, int k, const QString &t)
{
    if (auto *c = qobject_cast<QComboBox *>(o)) {
        if (k >= c->count())
            return false;
        c->setItemText(k, t);
        return true;
    }
    if (auto *l = qobject_cast<QListWidget *>(o)) {
        if (k >= l->count())
            return false;
        l->item(k)->setText(t);
        return true;
    }
    if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
        QAbstractItemModel *m = v->model();
        return m && k < m->rowCount() && m->setData(m->index(k, 0), t);
    }
    return false;
}

// A QListWidget needs no branch of its own here: it is an item view, and its model yields the item
// text in column 0.
std::optional<QString> item(QObject *o, int k)
{
    if (auto *c = qobject_cast<QComboBox *>(o))
        return k < c->count() ? std::optional(c->itemText(k)) : std::nullopt;
    if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
        QAbstractItemModel *m = v->model();
        if (m && k < m->rowCount())
            return m->index(k, 0).data().toString();
    }
    return std::nullopt;
}

// A QTableWidget may have no header item yet for a column; one is created first, since
// horizontalHeaderItem would otherwise return null.
bool setColumn(QObject *o, int k, const QString &t)
{
    if (auto *tree = qobject_cast<QTreeWidget *>(o)) {
        if (k >= tree->columnCount())
            return false;
        tree->headerItem()->setText(k, t);
        return true;
    }
    if (auto *table = qobject_cast<QTableWidget *>(o)) {
        if (k >= table->columnCount())
            return false;
        if (!table->horizontalHeaderItem(k))
            table->setHorizontalHeaderItem(k, new QTableWidgetItem);
        table->horizontalHeaderItem(k)->setText(t);
        return true;
    }
    if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
        QAbstractItemModel *m = v->model();
        return m && k < m->columnCount() && m->setHeaderData(k, Qt::Horizontal, t);
    }
    return false;
}

// Reads the header through the model for every view kind, including tree and table widgets, whose
// header items feed their models' headerData.
std::optional<QString> column(QObject *o, int k)
{
    if (auto *v = qobject_cast<QAbstractItemView *>(o)) {
        QAbstractItemModel *m = v->model();
        if (m && k < m->columnCount())
            return m->headerData(k, Qt::Horizontal).toString();
    }
    return std::nullopt;
}

} // namespace

namespace {
// The first object of that name among the window's own controls: the search does not go into other
// windows the window owns (its dialogs have controls of the same names), but it does go into menus.
QObject *findOwn(QObject *parent, const QString &name)
{
    // Depth-first over the children in their order; a match must be a widget or an action. Windows
    // are not entered, except menus, which are windows but belong to this window. Example: a main
    // window owning a dialog with its own "Button1" finds only its own "Button1".
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (o->objectName() == name && (w || qobject_cast<QAction *>(o)))
            return o;
        if (w && w->isWindow() && !qobject_cast<QMenu *>(w))
            continue;
        if (QObject *found = findOwn(o, name))
            return found;
    }
    return nullptr;
}
} // namespace

// A Window entry needs no search; others look up the control name, read as Latin-1.
QObject *captionControl(QWidget *window, const CaptionAssignment &a)
{
    if (a.target == CaptionTarget::Window)
        return window;
    return findOwn(window, QString::fromLatin1(a.control));
}

// A null control gives nullopt, so a missing control and an out-of-range entry look the same to a
// check. Column and ColumnTitle both read the header.
std::optional<QString> shownCaption(QObject *o, const CaptionAssignment &a)
{
    if (!o)
        return std::nullopt;
    switch (a.target) {
    case CaptionTarget::Window:
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->windowTitle();
        return std::nullopt;
    case CaptionTarget::Caption:
        return caption(o);
    case CaptionTarget::Hint:
        if (auto *act = qobject_cast<QAction *>(o))
            return act->toolTip();
        if (auto *w = qobject_cast<QWidget *>(o))
            return w->toolTip();
        return std::nullopt;
    case CaptionTarget::Item:
        return item(o, a.index);
    case CaptionTarget::Column:
    case CaptionTarget::ColumnTitle:
        return column(o, a.index);
    case CaptionTarget::FrameButton:
        if (QAbstractButton *b = frameButtonOf(o))
            return b->text();
        return std::nullopt;
    }
    return std::nullopt;
}

// A window with no entries returns an empty list and is left untouched. A missing control's name
// is listed once, however many entries name it.
QStringList applyCaptionTable(QWidget *window, const prefs::LanguageTable &lang)
{
    QStringList missing;
    const prefs::CaptionWindow *table = prefs::findCaptionWindow(window->objectName());
    if (!table)
        return missing;
    for (const CaptionAssignment &a : table->assignments) {
        QObject *o = captionControl(window, a);
        if (!o) {
            if (!missing.contains(QLatin1String(a.control)))
                missing << QString::fromLatin1(a.control);
            continue;
        }
        // No text for this entry in this language: the next entry is processed.
        const std::optional<QString> t = prefs::captionText(a.value, lang);
        if (!t)
            continue; // the control keeps what it shows
        switch (a.target) {
        case CaptionTarget::Window:
            window->setWindowTitle(*t);
            break;
        case CaptionTarget::Caption:
            setCaption(o, *t);
            break;
        case CaptionTarget::Hint:
            // QAction is not a QWidget, so it is tried first. Tooltip and status tip both get the
            // same text.
            if (auto *act = qobject_cast<QAction *>(o)) {
                act->setToolTip(*t);
                act->setStatusTip(*t);
            } else if (auto *w = qobject_cast<QWidget *>(o)) {
                w->setToolTip(*t);
                w->setStatusTip(*t);
            }
            break;
        case CaptionTarget::Item:
            setItem(o, a.index, *t);
            break;
        case CaptionTarget::Column:
        case CaptionTarget::ColumnTitle:
            setColumn(o, a.index, *t);
            break;
        case CaptionTarget::FrameButton:
            if (QAbstractButton *b = frameButtonOf(o))
                b->setText(*t);
            break;
        }
    }
    return missing;
}

void applyCaptionTableToAll(const prefs::LanguageTable &lang, const QWidget *except)
{
    // QApplication::allWidgets includes hidden windows and ones never shown. The list of missing
    // controls each call returns is discarded here; except is left as it is.
    for (QWidget *w : QApplication::allWidgets())
        if (w != except && prefs::findCaptionWindow(w->objectName()))
            applyCaptionTable(w, lang);
}

} // namespace qm::ui

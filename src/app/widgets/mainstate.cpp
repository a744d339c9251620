// The main window's state (status bar, captions, view switches, menu enabling when menus open) and
// the mouse on the status bar and the left strip.
#include "app/widgets/mainform.h"

#include "app/commandtable.h"
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "check/widgets/checkcontroller.h"
#include "documents/fileproperties.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "preview/widgets/previewcontroller.h"
#include "site/widgets/ftpclientwindow.h"
#include "site/widgets/sitemanager.h"
#include "ui/editorlines.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace qm::app {

namespace {
// Applies an editor view switch to the current editor.
void onEditor(MainForm &f, void (ui::EditorView::*fn)(bool), bool on)
{
    // With no current editor the switch only changes its stored and shown state.
    if (ui::EditorView *e = f.currentEditor())
        (e->*fn)(on);
}
} // namespace

// A view switch: its settings key, its menu item and latching button, and what it changes.
struct MainForm::ViewSwitch {
    // Looked up by name in the command set; the name also identifies the switch in
    // refreshViewSwitches and eventFilter.
    const char *menu;   // menu item, or nullptr
    const char *button; // latching button, or nullptr
    // Written whenever the user toggles the switch.
    SwitchKey key;
    // Read only when the state is restored (applyViewSwitches, refreshViewSwitches). Only the
    // gutter row has a different key here: it is restored from GutterMenuMark but stored under
    // Gutter.
    SwitchKey startKey; // the key as read at start-up (its default may differ for the check mark)
    // Called last by setViewSwitch, after the menu item and button already show the new state.
    void (*apply)(MainForm &, bool);
};

const std::vector<MainForm::ViewSwitch> &MainForm::viewSwitches()
{
    // Built once, on the first call, and never changed, so the element addresses that the signal
    // handlers capture stay valid for the whole run.
    static const std::vector<ViewSwitch> table = {
        {"N31", "SpeedButton2", keys::WordWrap, keys::WordWrap,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setWordWrap, on); }},
        {"N61", "SpeedButton4", keys::LineNumbers, keys::LineNumbers,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setLineNumbersVisible, on); }},
        {"N60", "SpeedButton3", keys::SpecialChars, keys::SpecialChars,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setSpecialCharsVisible, on); }},
        {"gutter1", "SpeedButton5", keys::Gutter, keys::GutterMenuMark,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setGutterVisible, on); }},
        {"SmartTab1", "SpeedButton7", keys::SmartTab, keys::SmartTab,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setSmartTab, on); }},
        {"N89", "SpeedButton9", keys::Brackets, keys::Brackets,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setBracketHighlight, on); }},
        {nullptr, "SpeedButton10", keys::AutoCorrect, keys::AutoCorrect,
         [](MainForm &f, bool) { f.m_docs->reloadCompletionSettings(); }},
        {"N62", nullptr, keys::OnTop, keys::OnTop,
         [](MainForm &f, bool on) {
             // Changing a window flag hides a top-level window in Qt, so the window is shown again
             // only if it was visible before.
             const bool visible = f.isVisible();
             f.setWindowFlag(Qt::WindowStaysOnTopHint, on);
             if (visible)
                 f.show();
         }},
        {"N68", nullptr, keys::TagPages, keys::TagPages, [](MainForm &f, bool on) { f.m_tagPages->setVisible(on); }},
        {"N59", nullptr, keys::ToolPanel, keys::ToolPanel,
         [](MainForm &f, bool on) {
             f.m_toolPanel->setVisible(on);
             // Exactly one of the strip's two labels is shown: "Hide" while the tool panel is
             // open, "Show" while it is closed.
             f.m_leftStrip->findChild<QLabel *>(QStringLiteral("Hide"))->setVisible(on);
             f.m_leftStrip->findChild<QLabel *>(QStringLiteral("Show"))->setVisible(!on);
         }},
        {"FollowTyping1", nullptr, keys::PreviewFollowsTyping, keys::PreviewFollowsTyping,
         [](MainForm &f, bool on) { f.m_preview->setFollowTyping(on); }},
        {"N40", nullptr, keys::LogPanel, keys::LogPanel, [](MainForm &f, bool on) { f.m_check->setLogVisible(on); }},
        {"N15", nullptr, keys::ProjectInspector, keys::ProjectInspector,
         [](MainForm &f, bool on) { f.showSiteManager(on); }},
    };
    return table;
}

void MainForm::registerViewSwitchHandlers()
{
    // The log switch is looked up by its menu name so that both signal handlers below share the
    // same table entry.
    CommandSet &c = *m_commands;
    // The log panel also closes by its own link and opens when a check fills it.
    const ViewSwitch *log = nullptr;
    for (const ViewSwitch &v : viewSwitches())
        if (v.menu && QLatin1String(v.menu) == QLatin1String("N40"))
            log = &v;
    // A log closed by its own link stores "off", just as the menu item would.
    connect(m_check, &check::CheckController::logClosed, this, [this, log] { setViewSwitch(*log, false, true); });
    connect(m_check, &check::CheckController::logShown, this, [this, log] {
        if (QAction *a = m_commands->action(QStringLiteral("N40"))) {
            // With signals blocked, the check mark is set without running the switch's handler, so
            // nothing is stored or applied again.
            const QSignalBlocker block(a);
            a->setChecked(true);
        }
    });
    // Closing the site manager takes off its check mark and stores that, with its opacity.
    for (const ViewSwitch &v : viewSwitches()) {
        if (v.menu && QLatin1String(v.menu) == QLatin1String("N15")) {
            const ViewSwitch *inspector = &v;
            // Errors are reported here and not passed on, because this runs from a signal.
            connect(m_siteManager, &site::SiteManager::closedByUser, this, [this, inspector] {
                try {
                    setViewSwitch(*inspector, false, true);
                    // The opacity from 0.0 to 1.0 is stored on a 0 to 255 scale; for example 0.8
                    // becomes 204.
                    m_ctx.ini->write(keys::InspectorOpacity, qRound(m_siteManager->windowOpacity() * 255));
                } catch (const std::exception &e) {
                    reportError(QString::fromUtf8(e.what()));
                }
            });
        }
    }
    for (const ViewSwitch &v : viewSwitches()) {
        const ViewSwitch *vs = &v;
        // The new state is read from the menu item when there is one, else from the button. The
        // auto-correction switch has no menu item, so its button alone decides.
        auto handler = [this, vs] {
            QAction *a = vs->menu ? m_commands->action(QString::fromLatin1(vs->menu)) : nullptr;
            QToolButton *b = vs->button ? m_commands->button(QString::fromLatin1(vs->button)) : nullptr;
            const bool on = a ? a->isChecked() : (b && b->isChecked());
            try {
                setViewSwitch(*vs, on, true);
            } catch (...) {
                // If storing or applying fails, the opposite state is shown again without storing
                // it, and the error still goes to the caller.
                setViewSwitch(*vs, !on, false); // not stored: show the state that still holds
                throw;
            }
        };
        // The menu item always gets this handler. A button keeps any handler it was given before
        // this loop runs.
        if (vs->menu)
            c.setHandler(QString::fromLatin1(vs->menu), handler);
        if (vs->button && !c.hasHandler(QString::fromLatin1(vs->button)))
            c.setHandler(QString::fromLatin1(vs->button), handler);
    }
}

void MainForm::showSiteManager(bool on)
{
    // Hiding keeps the window's position for the next time it is shown.
    if (!on) {
        m_siteManager->hide();
        return;
    }
    // Placed only when it becomes visible. A window that is already open stays where the user
    // moved it.
    if (!m_siteManager->isVisible()) {
        // 20 pixels inside the main window's bottom-right corner. At start-up the main window is not
        // shown yet and is about to be maximised, so the corner is the screen's.
        const QRect frame = !isVisible() && screen() ? screen()->availableGeometry() : frameGeometry();
        // For example, with the frame's right edge at 1919 and a width of 300, the left edge goes
        // to 1599.
        m_siteManager->move(frame.right() - 20 - m_siteManager->width(), frame.bottom() - 20 - m_siteManager->height());
    }
    m_siteManager->show();
    m_siteManager->raise();
}

// Created on first use as a child of this window and kept afterwards; later calls only bring it to
// the front.
void MainForm::showFtpClient()
{
    // Not modal: it stays above the main window, which goes on working.
    if (!m_ftpClient)
        m_ftpClient = new site::FtpClientWindow(m_ctx.folders, m_ctx.ini, *m_ctx.lang, this);
    m_ftpClient->show();
    m_ftpClient->raise();
    m_ftpClient->activateWindow();
}

void MainForm::setViewSwitch(const ViewSwitch &vs, bool on, bool store)
{
    // The key is written first, so a failed write leaves the menu, the button and the editor
    // unchanged.
    if (store)
        m_ctx.ini->write(vs.key, on);
    if (vs.menu)
        if (QAction *a = m_commands->action(QString::fromLatin1(vs.menu))) {
            // The blockers stop setChecked from running the switch's handler again, which would
            // store the state a second time and apply it twice.
            const QSignalBlocker block(a);
            a->setChecked(on);
        }
    if (vs.button)
        if (QToolButton *b = m_commands->button(QString::fromLatin1(vs.button))) {
            const QSignalBlocker block(b);
            b->setChecked(on);
        }
    vs.apply(*this, on);
}

void MainForm::refreshViewSwitches(std::initializer_list<const char *> names)
{
    // A name may match either a menu item or a button. Matching switches take their start-up key
    // again, without storing it.
    for (const ViewSwitch &vs : viewSwitches())
        for (const char *n : names)
            if ((vs.menu && qstrcmp(vs.menu, n) == 0) || (vs.button && qstrcmp(vs.button, n) == 0))
                setViewSwitch(vs, m_ctx.ini->read(vs.startKey), false);
}

void MainForm::applyViewSwitches()
{
    // Every switch is set from its start-up key without writing it back.
    for (const ViewSwitch &vs : viewSwitches())
        setViewSwitch(vs, m_ctx.ini->read(vs.startKey), false);
    // The gutter itself follows its key with the editor's default (shown when the key is missing).
    if (ui::EditorView *e = currentEditor())
        e->setGutterVisible(m_ctx.ini->read(keys::Gutter));
}

void MainForm::updateCaptions()
{
    const int i = m_docs->currentIndex();
    // With no open tab, the title stays as it is.
    if (i < 0)
        return;
    // For example, a tab named "index.html" gives "index.html - " followed by the product name.
    setWindowTitle(m_docs->tabText(i) + QStringLiteral(" - ") + QLatin1String(ui::kProductName));
}

void MainForm::updateStatus()
{
    ui::EditorView *e = currentEditor();
    if (!e)
        return;
    int line = 0, col = 0;
    e->getCursorPosition(&line, &col);
    m_panels[1]->setText(QStringLiteral("%1 : %2").arg(line + 1).arg(col + 1));
    m_panels[3]->setText(e->overwriteMode() ? QStringLiteral("OVR") : QStringLiteral("INS"));
    m_panels[4]->setText(e->isModified() ? text(txt::Modified) : QString());
    m_encodings->updatePanel();
    // Save, Undo, Redo, Cut and Copy go through enableCommand, so they stay disabled if they have
    // no handler.
    enableCommand("Save1", e->isModified());
    const bool selection = e->hasSelectedText();
    enableCommand("Undo1", e->isUndoAvailable());
    enableCommand("Redo1", e->isRedoAvailable());
    enableCommand("Cut1", selection);
    enableCommand("Copy1", selection);
    // The tag context follows the caret in web documents.
    if (m_docs->currentType() == QLatin1String("web") && e->length() > 0) {
        const ui::EditorLines lines(*e);
        m_tagMaster.ParseAtCaret(lines, lines.caret());
    }
    updateCaptions();
}

void MainForm::onFileTypeChanged(const documents::TypeChoice &choice)
{
    m_panels[2]->setText(choice.panelText);
    if (QAction *item = m_commands->action(choice.menuItem))
        item->setChecked(true);
    // Bracket highlighting and smart tab are hidden, both as menu items and as buttons, for a
    // document of unknown type.
    const bool typed = choice.type != QLatin1String(documents::kUnknownType);
    if (QAction *brackets = m_commands->action(QStringLiteral("N89")))
        brackets->setVisible(typed);
    if (QToolButton *b = m_commands->button(QStringLiteral("SpeedButton9")))
        b->setVisible(typed);
    if (QAction *smartTab = m_commands->action(QStringLiteral("SmartTab1")))
        smartTab->setVisible(typed);
    if (QToolButton *b = m_commands->button(QStringLiteral("SpeedButton7")))
        b->setVisible(typed);
}

// A command is enabled only when it was asked for and it also has a handler. A name with no action
// is ignored.
void MainForm::enableCommand(const char *name, bool on)
{
    const QString n = QString::fromLatin1(name);
    if (QAction *a = m_commands->action(n))
        a->setEnabled(on && m_commands->hasHandler(n));
}

void MainForm::registerMenuOpening()
{
    // The slot is connected only if a menu with that name exists.
    auto onOpen = [this](const char *menu, auto fn) {
        if (QMenu *m = m_commands->menu(QString::fromLatin1(menu)))
            connect(m, &QMenu::aboutToShow, this, fn);
    };
    auto editState = [this] {
        ui::EditorView *e = currentEditor();
        const bool selection = e && e->hasSelectedText();
        // Paste is offered whenever the clipboard holds text.
        const QString clip = QApplication::clipboard()->text();
        for (const char *n : {"Undo1", "Undo2"})
            enableCommand(n, e && e->isUndoAvailable());
        for (const char *n : {"Redo1", "Redo2"})
            enableCommand(n, e && e->isRedoAvailable());
        for (const char *n : {"Paste1", "Paste2"})
            enableCommand(n, !clip.isEmpty());
        for (const char *n : {"N34", "N35", "N92", "Cut1", "Cut2", "Copy1", "Copy2"})
            enableCommand(n, selection);
        // These two are enabled directly, without the handler check that enableCommand makes.
        for (const char *n : {"Changecase1", "Case1"})
            if (QAction *a = m_commands->action(QString::fromLatin1(n)))
                a->setEnabled(selection);
    };
    onOpen("Edit1", editState);
    // The editor's menu also refreshes the bookmark check marks and shows or hides the
    // colour-editing item.
    onOpen(kEditorMenu, [this, editState] {
        editState();
        updateBookmarkChecks(true);
        offerColourEditing();
    });
    if (QMenu *m = m_commands->menu(QString::fromLatin1(kEditorMenu)))
        connect(m, &QMenu::aboutToHide, this, [this] {
            // The chosen item runs first; afterwards the code found under the pointer is forgotten.
            QTimer::singleShot(0, this, [this] { m_menuColourCode = -1; });
        });
    onOpen("N80", [this] { updateBookmarkChecks(false); });
    // The search commands are offered for a document with text. When the menu closes they are all
    // enabled again, so that their shortcuts keep working once the document has text.
    static const char *const searchItems[] = {"Find1", "Findnext1", "Findprevious1", "N25", "Gotoline1"};
    // The commands are disabled when there is no editor or the document is empty.
    onOpen("Search1", [this] {
        ui::EditorView *e = currentEditor();
        const bool hasText = e && e->length() > 0;
        for (const char *n : searchItems)
            enableCommand(n, hasText);
    });
    if (QMenu *m = m_commands->menu(QStringLiteral("Search1")))
        connect(m, &QMenu::aboutToHide, this, [this] {
            for (const char *n : searchItems)
                enableCommand(n, true);
        });
    onOpen("Insert1", [this] {
        // These two items need a document that has a path.
        for (const char *n : {"N66", "N67"})
            enableCommand(n, !currentPath().isEmpty());
    });
    onOpen("Tools1", [this] {
        static const QStringList checked = {QStringLiteral("php"), QStringLiteral("xml"), QStringLiteral("web"),
                                            QStringLiteral("css"), QStringLiteral("js")};
        // Optimising is offered only for the five document types listed.
        enableCommand("Optimizehtml1", checked.contains(m_docs->currentType()));
    });
    onOpen("File1", [this] {
        ui::EditorView *e = currentEditor();
        enableCommand("Save1", e && e->isModified());
        enableCommand("Properties1", !currentPath().isEmpty());
        enableCommand("Gthtpfuhepbnmafqk1", !currentPath().isEmpty());
        const QStringList history = m_ctx.ini->ReadSection(QLatin1String(keys::History));
        // Up to ten slots, named hist1 to hist10, show the history in order. With three entries,
        // slots 1 to 3 read "1 <path>" to "3 <path>" and the other seven are hidden; entries past
        // ten are not shown.
        for (int i = 0; i < 10; ++i) {
            if (QAction *slot = m_commands->action(QStringLiteral("hist%1").arg(i + 1))) {
                slot->setVisible(i < history.size());
                if (i < history.size())
                    slot->setText(QStringLiteral("%1 %2").arg(i + 1).arg(history[i]));
            }
        }
        // The recent-files sub-menu is disabled when the history is empty.
        if (QMenu *recent = m_commands->menu(QStringLiteral("Lastopened1")))
            recent->setEnabled(!history.isEmpty());
    });
    onOpen("N112", [this] {
        // A sub-menu with nothing in it is not offered.
        if (QMenu *favourites = m_commands->menu(QStringLiteral("N120")))
            favourites->setEnabled(!favourites->actions().isEmpty());
    });
    onOpen("Options1", [this] {
        // "Подсветка синтаксиса" is a copy of the file-type menu.
        QMenu *copy = m_commands->menu(QStringLiteral("N44"));
        QMenu *types = m_commands->menu(QStringLiteral("Filetype"));
        if (!copy || !types)
            return;
        // The copy is rebuilt each time the Options menu opens, so its check marks match the
        // file-type menu at that moment.
        copy->clear();
        for (QAction *source : types->actions()) {
            if (source->isSeparator()) {
                copy->addSeparator();
                continue;
            }
            QAction *a = copy->addAction(source->text());
            a->setCheckable(true);
            a->setChecked(source->isChecked());
            // Each copied item triggers its source action, so choosing it runs the same file-type
            // handler.
            connect(a, &QAction::triggered, source, &QAction::trigger);
        }
    });
}

void MainForm::panelPressed(int panel, Qt::MouseButton button, const QPoint &globalPos)
{
    // Panel numbers start at 1: panel 2 shows the caret position and goes to a line, panel 3 shows
    // the file type, and panel 4 shows INS/OVR.
    if (panel == 2 && button == Qt::LeftButton) {
        // Go to line runs only while its command is enabled.
        if (QAction *go = m_commands->action(QStringLiteral("Gotoline1")); go && go->isEnabled())
            go->trigger();
    } else if (panel == 3 && button == Qt::RightButton) {
        if (QMenu *m = m_commands->menu(QStringLiteral("Filetype")))
            m->popup(globalPos);
    } else if (panel == 4) {
        if (ui::EditorView *e = currentEditor()) {
            e->setOverwriteMode(!e->overwriteMode());
            // Refreshes the INS/OVR text at once.
            updateStatus();
        }
    } else if (panel == 6) {
        // The document's encoding: a press offers to read the text again in another one.
        m_encodings->offerReread(globalPos);
    }
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leftStrip) {
        // The strip turns light grey while the pointer is over it and takes the button colour
        // again when the pointer leaves. The event still goes on to the base class.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QPalette p = m_leftStrip->palette();
            p.setColor(QPalette::Window, event->type() == QEvent::Enter ? QColor(0xC0, 0xC0, 0xC0)
                                                                         : palette().color(QPalette::Button));
            m_leftStrip->setPalette(p);
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && (watched->objectName() == QLatin1String("Hide") || watched->objectName() == QLatin1String("Show"))) {
        // Releasing the mouse on "Show" opens the tool panel and on "Hide" closes it, and the
        // state is stored. The event is consumed.
        const bool show = watched->objectName() == QLatin1String("Show");
        for (const ViewSwitch &vs : viewSwitches())
            if (vs.menu && QLatin1String(vs.menu) == QLatin1String("N59"))
                setViewSwitch(vs, show, true);
        return true;
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        // A press on one of the six status panels is passed on with the panel's number counted
        // from 1; the event is not consumed.
        for (int i = 0; i < 6; ++i)
            if (watched == m_panels[i])
                panelPressed(i + 1, me->button(), me->globalPosition().toPoint());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::showFileProperties()
{
    const QFileInfo fi(currentPath());
    // A document with no file on disk shows nothing.
    if (!fi.exists())
        return;
    const ui::EditorView *e = currentEditor();
    // The interface language's locale formats the values, such as dates and sizes.
    const QLocale locale(prefs::languageLocale(m_ctx.folders.language(m_languageName)));
    QStringList lines;
    for (const documents::PropertyRow &row : documents::fileProperties(
             fi, e->format(), documents::lineEndKinds(e->documentBytes()), *m_ctx.lang, locale))
        lines << row.label + QStringLiteral(": ") + row.value;
    // One "label: value" line per property, joined with newlines into a single message.
    ui::showInfo(this, lines.join(QLatin1Char('\n')));
}

} // namespace qm::app

/*
 * Ties a MacroRecorder to the main window: the macro menu's actions, the favourites submenu, the
 * status panel and the Ctrl+Shift+R and Ctrl+Shift+P keys in editors. Enabled states come from
 * macroMenuState, recomputed on each recorder signal and whenever the macro menu is about to show.
 * The recorder works on the EditorMacros of the current editor, and each one is watched so the
 * recorder forgets it once destroyed. Keys arrive through an event filter on each editor that has
 * been current: ShortcutOverride claims the key and KeyPress acts on it. File choice and the name
 * prompt go through m_chooseFiles and m_askName.
 */
#include "macros/widgets/macrocontroller.h"

#include "documents/widgets/documenttabs.h"
#include "macros/favourites.h"
#include "macros/macrofile.h"
#include "macros/macromessages.h"
#include "macros/widgets/macroprompt.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/editormacros.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace qm::macros {

namespace {

QStringList macroFilters()
{
    return {QStringLiteral("Quillmere Macro (*.qmm)")};
}

std::optional<QString> askWithInputBox(QWidget *parent, const QString &title, const QString &prompt, const QString &preset)
{
    bool ok = false;
    const QString name = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
    // Cancel gives nullopt; an accepted empty name is passed on as an empty string for the
    // caller's name check.
    return ok ? std::optional<QString>(name) : std::nullopt;
}

// The pictures of the status panel, 12 by 12: a red disc while recording, two bars while paused.
void drawStatePicture(QPainter &p, const QPoint &at, RecorderState state)
{
    // The painter is saved and restored so the pen and brush set here don't carry over to the text
    // drawn afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (state == RecorderState::Recording) {
        p.setBrush(QColor(0xD0, 0x10, 0x10));
        p.drawEllipse(QRect(at, QSize(12, 12)));
    } else {
        p.setBrush(QColor(0x20, 0x40, 0x90));
        // Two bars 3 pixels wide at x 2 and x 7 leave 2 pixels on each side and between them
        // within the 12.
        p.drawRect(QRect(at + QPoint(2, 0), QSize(3, 12)));
        p.drawRect(QRect(at + QPoint(7, 0), QSize(3, 12)));
    }
    p.restore();
}

} // namespace

MacroController::MacroController(QWidget *mainWindow, documents::DocumentTabs *tabs, prefs::LanguageTable *lang,
                                 app::AppFolders folders, MacroControls controls)
    : QObject(mainWindow)
    , m_window(mainWindow)
    , m_tabs(tabs)
    , m_lang(lang)
    , m_folder(macros::favouritesFolder(folders))
    , m_c(std::move(controls))
    , m_recorder(new MacroRecorder(this))
    , m_chooseFiles(ui::chooseWithDialog)
    , m_askName(askWithInputBox)
{
    connect(m_recorder, &MacroRecorder::stateChanged, this, &MacroController::onStateChanged);
    connect(m_recorder, &MacroRecorder::macroChanged, this, &MacroController::updateMenu);
    if (m_c.macroMenu)
        connect(m_c.macroMenu, &QMenu::aboutToShow, this, [this] {
            updateMenu();
            rebuildFavouritesMenu();
        });
    if (m_c.statusPanel)
        m_c.statusPanel->installEventFilter(this);
    // Tabs are added and switched with the strip's signals blocked; the status signal follows both.
    connect(m_tabs, &documents::DocumentTabs::statusChanged, this, &MacroController::attachKeys);
    // The editor that is current at construction gets the keys without waiting for a status
    // change.
    attachKeys();
    updateMenu();
}

MacroController::~MacroController()
{
    // The editors may go first; the recorder must not reach for them then.
    m_recorder->disconnect(this);
}

QString MacroController::text(int n) const
{
    return m_lang->text(n);
}

void MacroController::attachKeys()
{
    // The recorder's keys go with whichever editor is current (every editor keeps them once it had them).
    ui::EditorView *e = m_tabs->currentEditor();
    // The filter is installed only on a switch to a different editor.
    if (!e || e == m_keysOn)
        return;
    m_keysOn = e;
    e->installEventFilter(this);
}

MacroTarget *MacroController::currentTarget()
{
    ui::EditorView *e = m_tabs->currentEditor();
    if (!e)
        return nullptr;
    ui::EditorMacros *target = ui::EditorMacros::of(e);
    // When the editor goes, so does its target: the recorder forgets it first.
    if (!m_watched.contains(target)) {
        m_watched.insert(target);
        // The MacroTarget pointer is taken now, while the object is whole, because the lambda runs
        // during its destruction.
        connect(target, &QObject::destroyed, this, [this, target, t = static_cast<MacroTarget *>(target)] {
            m_watched.remove(target);
            m_recorder->forgetTarget(t);
        });
    }
    return target;
}

void MacroController::startRecording()
{
    if (m_recorder->state() != RecorderState::Stopped)
        return;
    if (MacroTarget *t = currentTarget())
        m_recorder->record(*t);
}

void MacroController::pauseOrResume()
{
    if (m_recorder->state() == RecorderState::Recording)
        m_recorder->pause();
    else if (m_recorder->state() == RecorderState::Paused)
        m_recorder->resume();
}

void MacroController::stopRecording()
{
    // stop fails unless the recorder is recording or paused, and in that case no question is
    // asked.
    if (!m_recorder->stop())
        return;
    // With nothing recorded there is nothing to decide.
    if (m_recorder->isEmpty() || !m_askAfterRecording)
        return;
    MacroPromptForm prompt(*m_lang, m_window);
    const int choice = prompt.exec();
    // The choice to stop asking holds whichever button closed the form.
    if (prompt.dontAskAgain())
        m_askAfterRecording = false;
    if (choice == MacroPromptForm::Run)
        run();
    else if (choice == MacroPromptForm::AddToFavourites)
        addToFavourites();
}

void MacroController::run()
{
    if (m_recorder->isEmpty() || m_recorder->state() != RecorderState::Stopped)
        return;
    if (MacroTarget *t = currentTarget())
        m_recorder->play(*t);
}

void MacroController::saveToFile()
{
    // The menu's own rule also guards this call, because the call can come from a shortcut while
    // the item is disabled. The favourites flag doesn't affect save, so false is passed.
    if (!macroMenuState(m_recorder->state(), m_recorder->isEmpty(), false).save)
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = macroFilters();
    // If the favourites folder does not exist yet, the directory is left empty for the dialog to
    // choose.
    request.directory = QFileInfo::exists(m_folder) ? m_folder : QString();
    request.defaultSuffix = QStringLiteral("qmm");
    const QStringList chosen = m_chooseFiles(m_window, request);
    if (chosen.isEmpty())
        return;
    QString error;
    if (!writeMacroFile(chosen.first(), m_recorder->macro(), &error))
        ui::showError(m_window, saveFailureMessage(*m_lang, chosen.first(), error));
}

void MacroController::loadFromFile()
{
    if (!macroMenuState(m_recorder->state(), m_recorder->isEmpty(), false).load)
        return;
    ui::FileRequest request;
    request.filters = macroFilters();
    request.directory = QFileInfo::exists(m_folder) ? m_folder : QString();
    const QStringList chosen = m_chooseFiles(m_window, request);
    if (!chosen.isEmpty())
        loadFile(chosen.first());
}

bool MacroController::loadFile(const QString &path)
{
    // m_codePage is the value last set by applyLanguage.
    MacroReadResult r = readMacroFile(path, m_codePage);
    if (!r.ok()) {
        // The macro in memory stays as it was.
        ui::showError(m_window, loadFailureMessage(*m_lang, path, r.error));
        return false;
    }
    m_recorder->setMacro(std::move(r.macro));
    return true;
}

void MacroController::addToFavourites()
{
    if (!macroMenuState(m_recorder->state(), m_recorder->isEmpty(), false).addFavourite)
        return;
    const std::optional<QString> name =
        m_askName(m_window, QString::fromLatin1(ui::kProductName), text(txt::MacroNamePrompt), QString());
    if (!name)
        return;
    if (const NameProblem problem = checkFavouriteName(*name); problem != NameProblem::None) {
        ui::showError(m_window, nameProblemMessage(*m_lang, problem));
        return;
    }
    const QString path = favouritePath(m_folder, *name);
    // mkpath creates the favourites folder on first use; when it fails, error is still empty and
    // the message carries no reason line.
    QString error;
    // A favourite of that name is replaced without a question.
    if (!QDir().mkpath(m_folder) || !writeMacroFile(path, m_recorder->macro(), &error))
        ui::showError(m_window, saveFailureMessage(*m_lang, path, error));
    // The menu is refreshed because a first favourite enables the favourites submenu.
    updateMenu();
}

void MacroController::showManager()
{
    MacroManagerForm manager(m_folder, *m_lang, m_askName, m_window);
    manager.exec();
    updateMenu();
}

void MacroController::playFavourite(const QString &name)
{
    // hasFavourites is passed as true because the name was picked from the list.
    if (!macroMenuState(m_recorder->state(), m_recorder->isEmpty(), true).favourites)
        return;
    // setMacro stops a paused recording first, so run then finds the Stopped state it requires.
    if (loadFile(favouritePath(m_folder, name)))
        run();
}

void MacroController::updateMenu()
{
    const QStringList favourites = favouriteNames(m_folder);
    // The favourites folder is listed again on every update.
    const MacroMenuState m = macroMenuState(m_recorder->state(), m_recorder->isEmpty(), !favourites.isEmpty());
    // The favourites submenu is not one of these actions; its menuAction is set below.
    const std::pair<QAction *, bool> items[] = {
        {m_c.startRecording, m.startRecording}, {m_c.pauseResume, m.pauseResume}, {m_c.stopRecording, m.stopRecording},
        {m_c.run, m.run}, {m_c.addFavourite, m.addFavourite}, {m_c.load, m.load},
        {m_c.save, m.save}, {m_c.manager, m.manager},
    };
    for (const auto &[action, on] : items)
        if (action)
            action->setEnabled(on);
    if (m_c.pauseResume) {
        m_c.pauseResume->setText(text(m.pauseCaption));
        // The status tip is the caption without its accelerator mark.
        m_c.pauseResume->setStatusTip(prefs::LanguageTable::removeAccel(m_c.pauseResume->text()));
    }
    if (m_c.favouritesMenu)
        m_c.favouritesMenu->menuAction()->setEnabled(m.favourites);
}

void MacroController::rebuildFavouritesMenu()
{
    QMenu *menu = m_c.favouritesMenu;
    if (!menu)
        return;
    menu->clear();
    for (const QString &name : favouriteNames(m_folder)) {
        QString caption = name + QLatin1String(kMacroExtension);
        // Doubling & shows it literally instead of marking an accelerator: "A&B" becomes "A&&B".
        QAction *a = menu->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setData(name);
        connect(a, &QAction::triggered, this, [this, name] { playFavourite(name); });
    }
}

void MacroController::applyLanguage(int codePage)
{
    // The new code page takes effect at the next file read, and the repaint picks up the new
    // language's panel text.
    m_codePage = codePage;
    updateMenu();
    if (m_c.statusPanel)
        m_c.statusPanel->update();
}

void MacroController::onStateChanged()
{
    updateMenu();
    if (QLabel *panel = m_c.statusPanel) {
        // The drawn panel's text, for assistive technology, which does not see the drawing.
        const RecorderState s = m_recorder->state();
        // Outside Recording and Paused the panel draws nothing of its own, so its accessible name
        // is cleared.
        const bool drawn = s == RecorderState::Recording || s == RecorderState::Paused;
        panel->setAccessibleName(drawn ? text(s == RecorderState::Recording ? txt::MacroRecording : txt::MacroPaused)
                                       : QString());
        panel->update();
    }
}

void MacroController::paintStatusPanel()
{
    QLabel *panel = m_c.statusPanel;
    const RecorderState s = m_recorder->state();
    QPainter p(panel);
    // The filter swallows the Paint event, so the label's own painting is skipped and the
    // background is filled here.
    p.fillRect(panel->rect(), panel->palette().window());
    drawStatePicture(p, QPoint(2, 4), s);
    p.setPen(panel->palette().windowText().color());
    // The text starts at x 20, past the picture drawn from x 2 to x 14.
    p.drawText(QRect(20, 5, panel->width() - 20, panel->height() - 5), Qt::AlignLeft | Qt::AlignTop,
               text(s == RecorderState::Recording ? txt::MacroRecording : txt::MacroPaused));
}

char MacroController::recorderKey(const QKeyEvent *event) const
{
    // Other modifiers, such as keypad, are masked off; the four that remain must be exactly Ctrl
    // and Shift.
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != (Qt::ControlModifier | Qt::ShiftModifier))
        return 0;
    char key = event->key() == Qt::Key_R ? 'R' : event->key() == Qt::Key_P ? 'P' : 0;
    // With another keyboard layout (Cyrillic) the keys are told by their place: the scan codes of
    // R and P (X11 and Wayland: 27 and 33).
    if (!key && (event->key() < Qt::Key_A || event->key() > Qt::Key_Z))
        key = event->nativeScanCode() == 27 ? 'R' : event->nativeScanCode() == 33 ? 'P' : 0;
    if (!key)
        return 0;
    const RecorderState s = m_recorder->state();
    // While recording or paused, the recorder always takes the key, so a recording can be ended
    // even if a menu holds the same shortcut.
    if (s == RecorderState::Recording || s == RecorderState::Paused)
        return key;
    // When stopped, a menu shortcut on the same combination wins, and the key is left to it.
    if (m_c.menuHasShortcut && m_c.menuHasShortcut(QKeyCombination(mods, key == 'R' ? Qt::Key_R : Qt::Key_P)))
        return 0;
    return key;
}

void MacroController::recorderKeyPressed(char key)
{
    // The keys act on the recorder only: no question after stopping.
    const RecorderState s = m_recorder->state();
    if (key == 'R') {
        if (s == RecorderState::Stopped)
            startRecording();
        else
            m_recorder->stop();
    } else if (s == RecorderState::Stopped) {
        // When stopped, P runs the macro; in any other state it goes to pauseOrResume, which does
        // nothing while playing.
        run();
    } else {
        pauseOrResume();
    }
}

bool MacroController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_c.statusPanel) {
        const RecorderState s = m_recorder->state();
        // In other states the label paints itself.
        if (event->type() == QEvent::Paint && (s == RecorderState::Recording || s == RecorderState::Paused)) {
            paintStatusPanel();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (!qobject_cast<ui::EditorView *>(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const char k = recorderKey(key);
    if (!k)
        return false;
    if (event->type() == QEvent::ShortcutOverride)
        key->accept(); // the key comes to the editor instead of a menu shortcut
    else
        recorderKeyPressed(k);
    return true;
}

} // namespace qm::macros

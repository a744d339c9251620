// The main window's side of the preferences window: what its pages change in the running program
// (the editor, the view switches, the encoding menu, colours, auto-correction, shortcuts).
#include "app/widgets/mainform.h"

#include "app/widgets/commandset.h"
#include "documents/colouring/scheme.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "prefs/widgets/settingsform.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

namespace qm::app {

// Builds the settings window on the first call and returns the same one afterwards. Each callback
// in the context captures this window, so the preferences pages act through the document tabs, the
// command set, the encoding menu and the colour schemes rather than holding them.
prefs::SettingsForm *MainForm::settingsForm()
{
    if (m_settings)
        return m_settings;
    prefs::SettingsContext s;
    s.folders = m_ctx.folders;
    s.ini = m_ctx.ini;
    s.lang = m_ctx.lang;
    s.languageName = [this] { return m_languageName; };
    s.applyEditorSettings = [this] {
        m_docs->applyEditorSettings();
        // After the editor settings are reapplied, these three switches take their state again
        // from the start-up keys, without storing it.
        refreshViewSwitches({"N60", "N61", "SmartTab1"});
    };
    s.rebuildEncodingMenu = [this] { m_encodings->buildMenu(); };
    s.corrections = &m_corrections;
    s.applyAutoCorrect = [this] { refreshViewSwitches({"SpeedButton10"}); };
    s.reloadColours = [this](const QString &scheme) { recolour(scheme); };
    s.menuState = [this](const QString &name) {
        const QAction *a = m_commands->action(name);
        // A name with no action gives empty text and "not visible", but the shortcut is still
        // asked of the command set.
        return prefs::MenuItemState{a ? a->text() : QString(), a && a->isVisible(), m_commands->shortcut(name)};
    };
    s.setShortcut = [this](const QString &name, prefs::ShortcutCode code) { m_commands->setShortcut(name, code); };
    s.mirrorShortcuts = [this] { m_commands->mirrorShortcuts(); };
    s.programPath = QCoreApplication::applicationFilePath();
    m_settings = new prefs::SettingsForm(std::move(s), this);
    return m_settings;
}

void MainForm::openSettings(const QString &markedLabel)
{
    prefs::SettingsForm *form = settingsForm();
    // Only a null label skips openAtBrowsers; an empty but non-null label is still passed to it.
    if (!markedLabel.isNull())
        form->openAtBrowsers(markedLabel);
    form->exec();
}

void MainForm::recolour(const QString &scheme)
{
    const auto id = documents::colouring::schemeFromName(scheme);
    // An unknown scheme name changes nothing: the editors keep the colours they have.
    if (!id)
        return;
    m_colours.load(*id, m_ctx.folders.data());
    for (int i = 0; i < m_docs->count(); ++i) {
        ui::EditorView *e = m_docs->editorAt(i);
        // Editors without a scheme lexer are skipped; the others take the new colours and restyle
        // all their text at once.
        if (e && e->schemeLexer()) {
            e->schemeLexer()->setColourSchemes(m_colours);
            e->schemeLexer()->restyleAll();
        }
    }
}

} // namespace qm::app

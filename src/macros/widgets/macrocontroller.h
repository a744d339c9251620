// The macro commands as the main window uses them: the recorder (one macro in memory), recording in
// the current document's editor, the question after a recording, playing, files and favourites, the
// macro manager, the drawn status-bar panel while recording or paused, and the recorder's own keys in
// the editor.
//
// Wiring in the main window (after the command set and the document tabs exist):
//   m_macros = new macros::MacroController(this, m_docs, m_ctx.lang, m_ctx.folders, controls);
//   setHandler("N113", [this] { m_macros->startRecording(); }) and so on for N126 N114 N118 N117 N116
//   N121 N51; applyLanguage(codePage) after each language load.
//
// The recorder's keys: Ctrl+Shift+R starts recording, and stops it (without the question);
// Ctrl+Shift+P plays, pauses and resumes. While a recording runs or is paused they always reach the
// recorder; otherwise a menu command that has the same shortcut and is enabled takes the key.
#pragma once

#include "app/appfolders.h"
#include "macros/macromenu.h"
#include "macros/recorder.h"
#include "macros/widgets/macromanager.h"
#include "ui/filechooser.h"

#include <QKeyCombination>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace qm::documents {
class DocumentTabs;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::ui {
class EditorView;
}

namespace qm::macros {

// The main window's objects the macro commands drive.
struct MacroControls {
    QMenu *macroMenu = nullptr;       // N112
    QMenu *favouritesMenu = nullptr;  // N120
    QAction *startRecording = nullptr; // N113
    QAction *pauseResume = nullptr;   // N126
    QAction *stopRecording = nullptr; // N114
    QAction *run = nullptr;           // N118
    QAction *addFavourite = nullptr;  // N121
    QAction *load = nullptr;          // N116
    QAction *save = nullptr;          // N117
    QAction *manager = nullptr;       // N51
    QLabel *statusPanel = nullptr;    // the first panel of the status bar
    // Whether an enabled menu command has this shortcut (it then takes the recorder's key while
    // nothing is being recorded).
    std::function<bool(QKeyCombination)> menuHasShortcut;
};

class MacroController : public QObject {
    Q_OBJECT
public:
    MacroController(QWidget *mainWindow, documents::DocumentTabs *tabs, prefs::LanguageTable *lang,
                    app::AppFolders folders, MacroControls controls);
    ~MacroController() override;

    MacroRecorder &recorder() { return *m_recorder; }

    void startRecording();   // N113
    void pauseOrResume();    // N126
    void stopRecording();    // N114: then the question, unless nothing was recorded
    void run();              // N118
    void saveToFile();       // N117
    void loadFromFile();     // N116
    void addToFavourites();  // N121
    void showManager();      // N51
    // Loads a favourite and plays it into the current editor.
    void playFavourite(const QString &name);
    // Enabling of the menu items and the pause item's caption (also kept up to date as the state changes).
    void updateMenu();
    // The favourites sub-menu, one entry per favourite; rebuilt as the macro menu opens.
    void rebuildFavouritesMenu();
    // Captions in the current language; codePage reads macro files that are not UTF-8.
    void applyLanguage(int codePage);

    // The file dialogs and the one-line input box (tests answer for the user this way).
    void setFileChooser(ui::FileChooser chooser) { m_chooseFiles = std::move(chooser); }
    void setNameAsker(MacroManagerForm::AskName ask) { m_askName = std::move(ask); }
    QString favouritesFolder() const { return m_folder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onStateChanged();
    MacroTarget *currentTarget();
    bool loadFile(const QString &path);
    void attachKeys();
    // The recorder's key of a key event: 'R', 'P', or 0 when the event is neither (or the key is left
    // to a menu command).
    char recorderKey(const QKeyEvent *event) const;
    void recorderKeyPressed(char key);
    void paintStatusPanel();
    QString text(int n) const;

    QWidget *m_window;
    documents::DocumentTabs *m_tabs;
    prefs::LanguageTable *m_lang;
    QString m_folder; // of the favourites
    MacroControls m_c;
    MacroRecorder *m_recorder;
    int m_codePage = 1251;
    bool m_askAfterRecording = true;
    ui::FileChooser m_chooseFiles;
    MacroManagerForm::AskName m_askName;
    QSet<const QObject *> m_watched; // editors' targets whose end the recorder hears of
    QPointer<ui::EditorView> m_keysOn; // the editor the recorder's keys were last attached to
};

} // namespace qm::macros

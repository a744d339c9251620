// Completion and auto-correction on one editor, attached from outside (an event filter and the
// editor's notifications): QScintilla's list window after a trigger character and a short pause or on
// Ctrl+Space, filtered as the user types; Enter, Tab or a double click insert the chosen entry's insert
// line, an ending character inserts it and is then typed (right after the trigger it only closes the
// list); Escape or a caret move sideways closes it. Auto-correction runs when a typed character ends a
// word. The decisions are the documents core's (documents/completion/).
//
// Wiring, one per editor (for example where DocumentTabs creates a tab's editor):
//   ui::CompletionSetup setup{folders.data(), ini, lang, &tagMaster, &corrections};
//   auto *completion = new ui::CompletionController(editor, setup); // a child of the editor
//   connect(completion, &ui::CompletionController::listFileMissing, this, &DocumentTabs::report);
//   // after the auto-correct button or the preferences changed "correct" or "corr.ini":
//   editor->findChild<ui::CompletionController *>()->reloadSettings();
#pragma once

#include "documents/completion/completionlist.h"
#include "macros/macro.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <vector>

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::authoring {
class TagMaster;
}
namespace qm::documents::completion {
class AutoCorrectList;
}

namespace qm::ui {

class EditorView;

// What every editor's controller shares; the pointers must outlive the controllers.
struct CompletionSetup {
    QString dataFolder;                         // AppFolders::data(), ends with "/"
    app::MainIni *ini = nullptr;                // "UpperCaseTags", "correct"/"enabled", "correct"/"case"
    const prefs::LanguageTable *lang = nullptr; // the texts of "{%lang N%}"
    authoring::TagMaster *tagMaster = nullptr;  // the program's tag context parser; required
    const documents::completion::AutoCorrectList *corrections = nullptr; // "corr.ini", reloaded by its owner
    int fallbackCodePage = 1251;                // for data files that are not UTF-8
};

class CompletionController : public QObject {
    Q_OBJECT
public:
    // Becomes a child of the editor and follows it until it is destroyed.
    CompletionController(EditorView *editor, const CompletionSetup &setup);

    // Re-reads "correct"/"enabled" and "correct"/"case" (read once here, not at every keystroke).
    void reloadSettings();
    void setAutoCorrectEnabled(bool on) { m_correct = on; }
    bool autoCorrectEnabled() const { return m_correct; }
    // The pause between a trigger character and the list (300 ms by default).
    void setPause(int ms) { m_pause.setInterval(ms); }

    // Opens the list that fits the place before the word at the caret, filtered by that word (Ctrl+Space).
    bool openList();
    bool isListOpen() const;
    void closeList();

signals:
    // A completion file could not be read; no list opened.
    void listFileMissing(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The events a macro replays a replacement of [from, to) by: the range selected, the text typed.
    std::vector<macros::MacroEvent> replacementEvents(long from, long to, const QString &text) const;
    long caret() const;
    long lineStartOf(long pos) const;
    QByteArray bytes(long from, long to) const;
    bool openAt(long anchor);
    bool showMatches();
    void onCharAdded(int ch);
    void onPauseOver();
    // Inserts the chosen entry in place of the typed word and closes the list; returns what it inserted.
    QString completeChosen();
    void correctWordBeforeCaret();

    EditorView *m_editor;
    CompletionSetup m_setup;
    QTimer m_pause;
    long m_triggerEnd = -1; // just after the last trigger character typed
    std::optional<documents::completion::CompletionList> m_list;
    std::vector<int> m_shown; // the entries in the open list, by item number
    long m_anchor = -1;       // where the typed word of the open list begins
    bool m_open = false;
    bool m_correct = false;
    bool m_correctIgnoreCase = false;
};

} // namespace qm::ui

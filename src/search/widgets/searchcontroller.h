// Find, replace and go to as the main window uses them: owns the search window, the replace
// confirmation window and the go-to window (made once, kept for the whole run), the program-wide
// search state (search::SearchSession) and the marks of the visible matches; runs them on the editor
// of the current document and tells the user what came of it.
//
// Wiring in the main window (after the document tabs exist):
//   m_search = new search::SearchController(this, m_docs, m_ctx.lang);
//   handlers: Find1 -> find(), N25 -> replace(), Findnext1 -> findNext(),
//             Findprevious1 -> findPrevious(), Gotoline1 -> goToPosition();
//   applyLanguage() after each language load.
#pragma once

#include "search/searchsession.h"

#include <QObject>
#include <QPointer>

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

namespace qm::search {

class GoToForm;
class MatchHighlighter;
class ReplaceDialogForm;
class SearchForm;

class SearchController : public QObject {
    Q_OBJECT
public:
    SearchController(QWidget *mainWindow, documents::DocumentTabs *tabs, const prefs::LanguageTable *lang);

    void applyLanguage();

    // The menu commands.
    void find();         // open the search window in find mode
    void replace();      // open it in replace mode
    void findNext();     // the search step forward, also while the window is hidden
    void findPrevious(); // backward
    void goToPosition(); // the go-to window (modal)

    SearchForm *searchForm() const { return m_form; }
    ReplaceDialogForm *confirmation() const { return m_confirm; }
    GoToForm *goToForm() const { return m_goTo; }
    MatchHighlighter *highlighter() const { return m_highlighter; }
    const SearchSession &session() const { return m_session; }
    // Bounds of the regular-expression engine (tests use small ones).
    void setLimits(const Limits &limits) { m_session.setLimits(limits); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ui::EditorView *editor() const;
    QString *textStore();
    void open(Mode mode);
    void activated();
    void runStep(bool backward, bool actionButton);
    void confirmReplace();
    void confirmSkip();
    void confirmReplaceAll();
    // What came of a search: a message for failures (not found only when silent is false).
    void report(const Outcome &outcome, bool silentNotFound = false);
    void inform(const QString &text);
    // A window of ours closed: the main window and its editor take the keys again.
    void returnToEditor();
    QString text(int n) const;

    QWidget *m_window;
    documents::DocumentTabs *m_tabs;
    const prefs::LanguageTable *m_lang;
    SearchSession m_session;
    SearchForm *m_form = nullptr;
    ReplaceDialogForm *m_confirm = nullptr;
    GoToForm *m_goTo = nullptr;
    MatchHighlighter *m_highlighter = nullptr;
    // The document's text as the searches read it, kept while a search window is open so that the
    // searches of one session reuse its memory (large documents).
    QString m_textStore;
};

} // namespace qm::search

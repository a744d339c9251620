// The HTML check as the main window uses it: owns the options dialog and the log panel, runs the
// check on the current document in the helper program (so that a failing Tidy costs no document),
// opens the cleaned text in a new tab and fills the log.
//
// Wiring in the main window (after the document tabs exist):
//   m_check = new check::CheckController(this, m_docs, m_ctx.ini, m_ctx.lang, m_ctx.folders, m_ctx.tempFiles);
//   split->addWidget(m_check->logPanel()); m_check->attachSplitter(split); // in place of the placeholder
//   m_commands->setHandler("Optimizehtml1", [this] { m_check->runCheck(); });  // N40's switch: setLogVisible(on)
//   connect(m_check, &check::CheckController::logClosed, ...);  // uncheck N40, store keys::LogPanel = false
//   connect(m_check, &check::CheckController::logShown, ...);   // check N40, store nothing; applyLanguage() after each language load
#pragma once

#include "app/appfolders.h"
#include "check/tidycheck.h"
#include "check/tidymessagetexts.h"
#include "check/tidyprocess.h"
#include "check/widgets/tidylogpanel.h"
#include "ui/filechooser.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class QSplitter;
class QWidget;

namespace qm::app {
class MainIni;
class TempFileList;
}
namespace qm::documents {
class DocumentTabs;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::check {

class TidyForm;
class TidyLogPanel;

class CheckController : public QObject {
    Q_OBJECT
public:
    CheckController(QWidget *mainWindow, documents::DocumentTabs *tabs, app::MainIni *ini, prefs::LanguageTable *lang,
                    app::AppFolders folders, app::TempFileList *tempFiles);
    ~CheckController() override;

    QWidget *logPanel() const;
    TidyLogPanel *log() const { return m_log; }
    TidyForm *form() const { return m_form; }

    // The "HTML tidy" command: shows the options dialog modally; its Start button runs start().
    void runCheck();
    // Checks the current document with the dialog's options: on success the cleaned text opens in
    // a new tab "tidy_" + caption with the checked document's file type, the checked tab becomes
    // current again, and when Tidy reported something the log fills and shows. False when the check
    // could not run, failed or was cancelled (the user has been told why; no document changed).
    // Returns once Tidy has finished; meanwhile the windows repaint, and after a moment a progress
    // window with a Cancel button takes the input.
    bool start();
    // Shows or hides the log panel (and with it the divider above it).
    void setLogVisible(bool on);
    void attachSplitter(QSplitter *splitter);
    // Captions in the current language and the language's tidy.txt; lines of it that cannot be used
    // are reported once.
    void applyLanguage();
    // The file dialog of "save messages" (tests answer for the user this way).
    void setFileChooser(ui::FileChooser chooser);
    // Moves the caret of the current document to a line and column (from 1; 0 means the first).
    void jumpTo(int line, int column);
    // The program Tidy runs in, in place of the helper found beside the executable (tests give
    // stand-ins); arguments are passed to it as they are.
    void setTidyHelper(const QString &program, const QStringList &arguments = {});

signals:
    // The user closed the log with its "Close log" link.
    void logClosed();
    // A check filled the log and showed it.
    void logShown();

private:
    void openResult(const CheckResult &r, const QString &extension);
    TidyProcess::Result runInHelper(const CheckResult &prepared);
    void reportFailure(const TidyProcess::Result &run);
    void reportUnusable(const QList<int> &lines, bool fileRead);
    QWidget *messageParent() const;
    QString text(int n) const;

    QWidget *m_mainWindow;
    documents::DocumentTabs *m_tabs;
    app::MainIni *m_ini;
    prefs::LanguageTable *m_lang;
    app::AppFolders m_folders;
    app::TempFileList *m_tempFiles;
    TidyForm *m_form = nullptr;
    QPointer<TidyLogPanel> m_log;
    TidyMessageTexts m_texts;
    QString m_textsPath;
    QString m_helperProgram; // empty: the one tidyHelperProgram() finds
    QStringList m_helperArguments;
    bool m_running = false;
};

} // namespace qm::check

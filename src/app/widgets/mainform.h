// The main window: wiring of the command table, the document tabs, the status bar and panels, the
// start-up sequence, the close query, the hand-off from a second copy and the tray. Logic lives in
// the core modules it calls; this class only connects them to widgets.
#pragma once

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "app/tempfiles.h"
#include "authoring/taglist.h"
#include "prefs/languagetable.h"

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <vector>

class QLabel;
class QTabWidget;
class QToolBar;
class QActionGroup;

namespace qm::ui {
class EditorView;
}

namespace qm::app {

class CommandSet;
class MainIni;

// What the main window needs from the rest of the program, passed in rather than reached for.
struct AppContext {
    AppFolders folders;
    MainIni *ini = nullptr;
    prefs::LanguageTable *lang = nullptr;
    TempFileList *tempFiles = nullptr;
};

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(const AppContext &ctx, QWidget *parent = nullptr);
    ~MainForm() override;

    // The start-up sequence; commandLineFile may be empty.
    void formCreate(const QString &commandLineFile);

    CommandSet &commands() const { return *m_commands; }
    QString languageName() const { return m_languageName; }
    ui::EditorView *currentEditor() const;
    QString currentPath() const;
    int tabCount() const;
    QLabel *statusPanel(int n) const; // 1..6
    bool isInTray() const { return m_tray != nullptr; }

    // A record from a second copy of the program.
    void receiveHandoff(const QByteArray &record);
    void bringToForeground();

    void switchLanguage(const QString &name);
    void minimiseToTray();
    void restoreFromTray();

    // Opens a file into the current tab, or a new tab when the current one is in use.
    void openFile(const QString &path);
    void newTab();

signals:
    void fileOpened(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ViewSwitch;
    static const std::vector<ViewSwitch> &viewSwitches();

    void buildWidgets();
    void registerHandlers();
    void loadLanguage();
    void buildLanguageMenu();
    void applyViewSwitches();
    void setViewSwitch(const ViewSwitch &vs, bool on, bool store);
    void applyEditorSettings(ui::EditorView *editor);
    void applyShortcuts();
    void updateStatus();
    void updateCaptions();
    bool closeQuery();
    bool closeAllDocuments();
    bool saveDocument(int index);
    ui::EditorView *editorAt(int index) const;
    bool tabInUse() const;
    void reportError(const QString &text);
    QString text(int n) const;

    AppContext m_ctx;
    CommandSet *m_commands = nullptr;
    authoring::TagList m_tagList;
    QString m_languageName;
    QActionGroup *m_languageGroup = nullptr;
    QTabWidget *m_tabs = nullptr;      // PageControl3: the document tabs
    QTabWidget *m_tagPages = nullptr;  // PageControl2
    QToolBar *m_toolBar = nullptr;
    QWidget *m_toolPanel = nullptr;    // Panel5
    QWidget *m_leftStrip = nullptr;    // LeftPanel with the Hide/Show pictures
    QWidget *m_logPanel = nullptr;
    QLabel *m_panels[6] = {};
    QPointer<QSystemTrayIcon> m_tray;
    struct TabDoc {
        QString path;
        int codePage = 0;     // the code page the file was read in
        bool bom = false;     // a UTF-8 byte-order mark to write back
    };
    QList<TabDoc> m_docs;     // per tab, in tab order
};

} // namespace qm::app

// The main window: wiring of the command table, the document tabs, the status bar and panels, the
// start-up sequence, the close query, the hand-off from a second copy and the tray. Logic lives in
// the core modules and in the document tabs; this class only connects them.
#pragma once

#include "app/appfolders.h"
#include "app/settingskeys.h"
#include "app/tempfiles.h"
#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/tagcommands.h"
#include "authoring/tagmaster.h"
#include "documents/completion/autocorrect.h"
#include "authoring/taglist.h"
#include "documents/colouring/colourfile.h"
#include "documents/filetypes.h"
#include "prefs/languagetable.h"

#include <QMainWindow>
#include <QHash>
#include <QPointer>
#include <QSystemTrayIcon>
#include <initializer_list>
#include <vector>

class QActionGroup;
class QTranslator;
class QLabel;
class QTabWidget;
class QToolBar;

namespace qm::ui {
class EditorView;
}
namespace qm::documents {
class DocumentTabs;
class NewDocDialog;
class EncodingController;
class TextToolCommands;
}
namespace qm::check {
class CheckController;
}
namespace qm::preview {
class PreviewController;
}
namespace qm::site {
class FtpClientWindow;
class SiteManager;
}
namespace qm::macros {
class MacroController;
}
namespace qm::search {
class SearchController;
}
namespace qm::help {
class HelpController;
}
namespace qm::snippets {
class SnippetController;
}
namespace qm::prefs {
class SettingsForm;
}
namespace qm::print {
class PrintController;
}
namespace qm::authoring {
class HtmlWizard;
class TagDialog;
class TableGridPopup;
struct TagDialogContext;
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
    documents::DocumentTabs &documents() const { return *m_docs; }
    preview::PreviewController &preview() const { return *m_preview; }
    documents::EncodingController &encodings() const { return *m_encodings; }
    macros::MacroController &macros() const { return *m_macros; }
    search::SearchController &search() const { return *m_search; }
    help::HelpController &help() const { return *m_help; }
    snippets::SnippetController &snippets() const { return *m_snippets; }
    print::PrintController &printing() const { return *m_print; }
    QString languageName() const { return m_languageName; }
    ui::EditorView *currentEditor() const;
    QString currentPath() const;
    int tabCount() const;
    QLabel *statusPanel(int n) const; // 1..6
    bool isInTray() const { return m_tray != nullptr; }

    const authoring::TagMaster &tagMaster() const { return m_tagMaster; }

    // A record from a second copy of the program.
    void receiveHandoff(const QByteArray &record);
    void bringToForeground();

    void switchLanguage(const QString &name);
    // The preferences window, made on first use; at the browsers page with a label marked when
    // markedLabel is given.
    prefs::SettingsForm *settingsForm();
    void openSettings(const QString &markedLabel = QString());
    void minimiseToTray();
    void restoreFromTray();
    void reportError(const QString &message);
    // The tip of the day, when the settings ask for it; main() calls it once the window is shown.
    void showStartupTip();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct ViewSwitch;
    static const std::vector<ViewSwitch> &viewSwitches();

    void buildWidgets();
    void registerHandlers();
    void registerDocumentHandlers();
    void registerViewSwitchHandlers();
    void registerTagHandlers();
    void registerPreviewHandlers();
    void registerTextToolHandlers();
    void registerMacroHandlers();
    void registerSearchHandlers();
    void registerHelpHandlers();
    void registerPrintHandlers();
    // The check marks of the main menu's or the editor menu's set-bookmark items from the editor's
    // bookmarks.
    void updateBookmarkChecks(bool editorMenu);
    authoring::TagDialogContext tagDialogContext();
    void openTagDialog(authoring::TagDialogKind kind);
    void openNewDocumentDialog();
    void openHeadWizard();
    // The tag dialog of a kind, made on first use; nullptr for a kind without one.
    authoring::TagDialog *tagDialog(authoring::TagDialogKind kind);
    // "Редактировать цвет": the colour dialog replacing the "#rrggbb" code under the menu's pointer.
    void editColourCode();
    // Shows "Редактировать цвет" in the editor's menu only over a colour code.
    void offerColourEditing();
    void registerMenuOpening();
    void loadLanguage();
    void loadToolkitTexts(const QString &languageFolder);
    void buildLanguageMenu();
    void applyViewSwitches();
    // The view switches with these menu items or buttons, as the store now says.
    void refreshViewSwitches(std::initializer_list<const char *> names);
    void recolour(const QString &scheme);
    void showSiteManager(bool on);
    void showFtpClient();
    void setViewSwitch(const ViewSwitch &vs, bool on, bool store);
    void applyShortcuts();
    void updateStatus();
    void updateCaptions();
    void onFileTypeChanged(const documents::TypeChoice &choice);
    void panelPressed(int panel, Qt::MouseButton button, const QPoint &globalPos);
    void showFileProperties();
    bool closeQuery();
    void enableCommand(const char *name, bool on);
    QString text(int n) const;

    AppContext m_ctx;
    documents::colouring::ColourSchemes m_colours;
    CommandSet *m_commands = nullptr;
    documents::DocumentTabs *m_docs = nullptr; // PageControl3
    authoring::TagList m_tagList;
    authoring::TagMaster m_tagMaster{m_tagList};       // the tag around the caret, for the status and completion
    documents::completion::AutoCorrectList m_corrections; // "corr.ini"
    QString m_languageName;
    QActionGroup *m_languageGroup = nullptr;
    QTranslator *m_toolkitTexts = nullptr; // the toolkit's own texts in the interface language
    QTabWidget *m_tagPages = nullptr;  // PageControl2
    QToolBar *m_toolBar = nullptr;
    QWidget *m_toolPanel = nullptr;    // Panel5
    QWidget *m_leftStrip = nullptr;    // LeftPanel with the Hide/Show pictures
    check::CheckController *m_check = nullptr; // the HTML check and its log panel
    preview::PreviewController *m_preview = nullptr;
    macros::MacroController *m_macros = nullptr;
    site::SiteManager *m_siteManager = nullptr; // the project inspector, a tool window
    documents::EncodingController *m_encodings = nullptr; // the "Кодировка" menu, conversions, status panel 6
    documents::TextToolCommands *m_textTools = nullptr;   // the line and text tools
    site::FtpClientWindow *m_ftpClient = nullptr; // made when first shown
    search::SearchController *m_search = nullptr; // find, replace, go to
    help::HelpController *m_help = nullptr;       // manual, reference, update page, About, tips
    snippets::SnippetController *m_snippets = nullptr; // symbols, date and time, script library
    print::PrintController *m_print = nullptr;    // print preview, printing, export
    QLabel *m_panels[6] = {};
    QPointer<QSystemTrayIcon> m_tray;
    authoring::ColorFieldShared m_tagColours;          // colour names and the last colour of the tag dialogs
    QHash<int, authoring::TagDialog *> m_tagDialogs;   // by TagDialogKind, created on first use
    authoring::TableGridPopup *m_tableGrid = nullptr;
    documents::NewDocDialog *m_newDoc = nullptr;       // created on first use
    authoring::HtmlWizard *m_headWizard = nullptr;     // created on first use
    QPoint m_editorMenuPoint;      // where the editor's context menu was asked for (global)
    long m_menuColourCode = -1;    // the "#" of the colour code under it, or -1
    prefs::SettingsForm *m_settings = nullptr; // made on first use
};

} // namespace qm::app

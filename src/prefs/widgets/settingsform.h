// The preferences window (TSettingsForm): a tree of pages on the left (from the language's page tree
// file), one page on the right with its own save button. The pages move values between their controls
// and the page structs of prefs/settingspages.h; what reaches the rest of the program (the editor,
// menus, colours, the auto-correction list) goes through the callbacks of SettingsContext.
#pragma once

#include "app/appfolders.h"
#include "documents/colouring/colourfile.h"
#include "prefs/settingspages.h"
#include "prefs/shortcutpage.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm::documents::completion {
class AutoCorrectList;
}

namespace qm::ui {
class EditorView;
}

namespace qm::prefs {

class LanguageTable;
class ColourButton;
class FontSample;
class ShortcutField;

struct SettingsContext {
    app::AppFolders folders;
    app::MainIni *ini = nullptr;
    const LanguageTable *lang = nullptr;
    std::function<QString()> languageName;
    // The stored editor and gutter settings to the current editor, with the view switches' marks.
    std::function<void()> applyEditorSettings;
    std::function<void()> rebuildEncodingMenu;
    // The live auto-correction list; applyAutoCorrect switches it as the store says.
    documents::completion::AutoCorrectList *corrections = nullptr;
    std::function<void()> applyAutoCorrect;
    // Re-reads a colour file (by its scheme's name) and recolours the open documents.
    std::function<void(const QString &scheme)> reloadColours;
    // The menu bar's items as they are now, and setting a shortcut on them.
    std::function<MenuItemState(const QString &name)> menuState;
    std::function<void(const QString &name, ShortcutCode code)> setShortcut;
    std::function<void()> mirrorShortcuts;
    QString programPath; // registered for the associated extensions
};

class SettingsForm : public QDialog {
    Q_OBJECT
public:
    SettingsForm(SettingsContext ctx, QWidget *parent = nullptr);

    void applyCaptions(const LanguageTable &lang);

    // Shows the window at the browsers page with one of its labels ("LLocalhost", "LServer") in red.
    void openAtBrowsers(const QString &markedLabel = QString());

    // An input box; tests answer it. Returns nullopt when cancelled.
    using AskText = std::function<std::optional<QString>(QWidget *parent, const QString &title, const QString &prompt,
                                                         const QString &value)>;
    void setAskText(AskText ask) { m_askText = std::move(ask); }

    QTreeWidget *pageTree() const { return m_tree; }
    SettingsPage currentPage() const { return m_page; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildGeneral();
    QWidget *buildEditor();
    QWidget *buildGutter();
    QWidget *buildBrowsers();
    QWidget *buildAutoCorrect();
    QWidget *buildShortcuts();
    QWidget *buildAssociations();
    QWidget *buildColours();

    void loadTree();
    void selectNode(QTreeWidgetItem *item);
    void loadGeneral();
    void loadEditor();
    void loadGutter();
    void loadBrowsers();
    void loadAutoCorrect();
    void loadShortcuts();
    void loadAssociations();
    void loadColours(const QString &nodeText);
    void saveGeneral();
    void saveEditor();
    void saveGutter();
    void saveBrowsers();
    void saveAutoCorrect();
    void saveShortcuts();
    void saveAssociations();

    void showShortcutNode();
    void shortcutPressed(ShortcutCode code);
    void redrawShortcutTree();
    void loadColourClass();
    void writeColourClass();
    // The class of the token at the sample editor's caret becomes the chosen class.
    void selectClassAtCaret();
    // The sample takes the colours of the page's colour file as it is now.
    void reloadSampleColours();

    void addCorrection();
    void deleteCorrection();
    void report(const QString &message);
    // Runs a save; a refused write is reported and ends it.
    void guarded(const std::function<void()> &save);
    QString languageFolder() const;
    int languageCodePage() const;

    SettingsContext m_ctx;
    AskText m_askText;
    SettingsPage m_page = SettingsPage::Empty;
    QTreeWidget *m_tree = nullptr;       // TreeView1
    QStackedWidget *m_pages = nullptr;
    QHash<int, QWidget *> m_pageWidgets; // by SettingsPage
    QPushButton *m_close = nullptr;      // Button5

    // general
    QCheckBox *m_detailedUndo = nullptr, *m_hideTips = nullptr, *m_upperTags = nullptr, *m_detectCyr = nullptr,
              *m_neverAsk = nullptr, *m_computeRelative = nullptr;
    QComboBox *m_encoding = nullptr;
    // editor
    QCheckBox *m_arrows = nullptr, *m_special = nullptr, *m_smartTab = nullptr;
    QLineEdit *m_tabSpaces = nullptr, *m_edgePos = nullptr;
    ColourButton *m_editorColour = nullptr, *m_edgeColour = nullptr, *m_activeLine = nullptr;
    FontSample *m_textFont = nullptr;
    // gutter
    QCheckBox *m_numbers = nullptr, *m_fromZero = nullptr, *m_leadZeros = nullptr, *m_gradient = nullptr;
    ColourButton *m_gutterColour = nullptr, *m_gradStart = nullptr, *m_gradEnd = nullptr;
    QToolButton *m_swapGradient = nullptr;
    FontSample *m_gutterFont = nullptr;
    // browsers
    QLineEdit *m_run[7] = {};
    QLabel *m_localhost = nullptr, *m_server = nullptr;
    // auto-correction
    QCheckBox *m_correctOn = nullptr, *m_correctCase = nullptr;
    QListWidget *m_words = nullptr, *m_replacements = nullptr;
    // shortcuts
    ShortcutPage m_shortcuts;
    QTreeWidget *m_commandTree = nullptr; // TreeView2
    ShortcutField *m_hotKey = nullptr;    // HotKey1
    QPushButton *m_clearKey = nullptr;    // Button7
    // associations
    QListWidget *m_extensions = nullptr;
    // colour scheme
    QString m_colourFile;
    QString m_schemeName;
    QListWidget *m_classes = nullptr;     // LBKeyWords
    ui::EditorView *m_sample = nullptr;   // the scheme's sample text, read-only
    documents::colouring::ColourSchemes m_sampleColours;
    long m_sampleCaret = 0; // the caret position whose class was last chosen
    ColourButton *m_background = nullptr, *m_foreground = nullptr;
    QCheckBox *m_bold = nullptr, *m_italic = nullptr, *m_underline = nullptr, *m_strike = nullptr;
    bool m_loadingClass = false;
};

} // namespace qm::prefs

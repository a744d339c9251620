// The preview as the main window uses it: the preview page of each tab (browser and navigation bar,
// made when the page is first shown), the fast-preview pane under the editor, the preview mode,
// the default and external browsers and the preview under a local web server.
//
// Wiring in the main window (after the document tabs and the commands exist):
//   m_preview = new preview::PreviewController(this, m_docs, m_ctx.ini, m_ctx.lang, controls);
//   handlers: SpeedButton6 → toggleFastPreview(), SpeedButton8 → refreshFastPreview(),
//   N77/N78 → setMode(), Run2/Run3 → openInDefaultBrowser(), ff1..ff5 → openInBrowser(n),
//   Ghjcvjnhgjl1 → openUnderServer(); "Просмотр" opening → updatePreviewMenu();
//   applyLanguage() after each language load.
#pragma once

#include "preview/previewrules.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QSplitter;
class QToolButton;
class QWidget;

namespace qm::app {
class MainIni;
}
namespace qm::documents {
class DocumentTabs;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::ui {
class BrowserView;
}

namespace qm::preview {

// The main window's controls that the preview drives.
struct PreviewControls {
    QToolButton *fastToggle = nullptr;  // fast preview on/off, latching
    QToolButton *fastRefresh = nullptr; // reloads the fast-preview pane
    QMenu *modeMenu = nullptr;          // "Обычный просмотр" / "Просмотр под сервером"
    QAction *normalMode = nullptr;
    QAction *serverMode = nullptr;
    QAction *defaultBrowser = nullptr;  // "Просмотр в браузере"
    QAction *editorPreview = nullptr;   // the editor menu's "Просмотр"
    QAction *browsers[5] = {};          // external browsers 1-5
    QAction *underServer = nullptr;     // "Просмотр под сервером"
};

class PreviewController : public QObject {
    Q_OBJECT
public:
    // Opens an address or file with the desktop's default handler; false when nothing could.
    using UrlOpener = std::function<bool(const QUrl &)>;
    // Shows the browser settings with the label of the setting at fault in red.
    using SettingsOpener = std::function<void(const QString &labelName)>;

    PreviewController(QWidget *mainWindow, documents::DocumentTabs *tabs, app::MainIni *ini,
                      prefs::LanguageTable *lang, const PreviewControls &controls);

    PreviewMode mode() const { return m_mode; }
    // Switches the mode and loads the visible preview again; choosing the current mode does nothing.
    void setMode(PreviewMode mode);

    // Adjusts the fast-preview button and the preview page to the current document's type; fast
    // preview of a type that has none is turned off.
    void setFastPreview(const QString &type);
    // Follows the fast-preview button: on puts a browser pane under the editor in place of the
    // preview page, off brings the page back.
    void toggleFastPreview();
    void refreshFastPreview();
    bool fastPreviewOn() const;

    // Shows the external browsers that have a program and enables the items for the document type.
    void updatePreviewMenu();
    void openInDefaultBrowser();
    void openInBrowser(int n); // 1-5
    void openUnderServer();

    // The browser of the current tab's preview page (nullptr before it was first shown), and the
    // current tab's fast-preview pane (nullptr while fast preview is off).
    ui::BrowserView *currentBrowser() const;
    ui::BrowserView *fastPreviewBrowser() const;

    // Hints in the current language.
    void applyLanguage();

    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    void setSettingsOpener(SettingsOpener opener) { m_openSettings = std::move(opener); }

private:
    void previewPageShown(int index);
    void buildPreviewPage(QWidget *page, int n);
    ui::BrowserView *makeBrowser(QWidget *parent);
    void fastPreviewOnAction();
    void fastPreviewOffAction();
    void load(ui::BrowserView *browser);
    QUrl serverAddress();
    QString writeLocalCopy();
    void notForThisType();
    void enableForType(const QString &type);
    int tabNumber() const;
    QWidget *previewPage() const;
    QSplitter *fastPreviewSplitter() const; // "Splitter1" on the current editor page, while fast preview is on
    QString text(int n) const;

    QWidget *m_window;
    documents::DocumentTabs *m_tabs;
    app::MainIni *m_ini;
    prefs::LanguageTable *m_lang;
    PreviewControls m_controls;
    PreviewMode m_mode = PreviewMode::Normal;
    UrlOpener m_openUrl;
    SettingsOpener m_openSettings;
    bool m_moduleReported = false;
};

} // namespace qm::preview

// The preview as the main window uses it: the preview page of each tab (browser and navigation bar,
// made when the page is first shown), the fast-preview pane under the editor, the preview mode,
// the default and external browsers and the preview under a local web server. While following is on,
// the visible preview loads the page again a moment after each edit, keeping its scroll position.
//
// Wiring in the main window (after the document tabs and the commands exist):
//   m_preview = new preview::PreviewController(this, m_docs, m_ctx.ini, m_ctx.lang, controls);
//   handlers: SpeedButton6 → toggleFastPreview(), SpeedButton8 → refreshFastPreview(),
//   N77/N78 → setMode(), Run2/Run3 → openInDefaultBrowser(), ff1..ff5 → openInBrowser(n),
//   Ghjcvjnhgjl1 → openUnderServer(); "Просмотр" opening → updatePreviewMenu();
//   applyLanguage() after each language load.
#pragma once

#include "preview/followschedule.h"
#include "preview/previewrules.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>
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

    // Whether the visible preview (the preview page while it shows, or the fast-preview pane) loads the
    // page again after each edit. Off, previews load only when asked.
    void setFollowTyping(bool on);
    bool followTyping() const { return m_follow; }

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
    // ask: a missing folder or address asks the user; without it nothing is asked (following).
    QUrl serverAddress(bool ask = true);
    ui::BrowserView *visibleBrowser() const;
    void textEdited();
    void followTick();
    void armFollowTimer();
    void loadFinished(ui::BrowserView *browser);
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

    bool m_follow = false;
    FollowSchedule m_schedule;
    QTimer m_followTimer;
    QElapsedTimer m_clock;
    QPointer<ui::BrowserView> m_followBrowser; // the browser the pending edits are for
    QPointer<ui::BrowserView> m_restoreIn;     // a following load is under way there; scroll back after it
    QPoint m_scroll;
    // A following load could not write its copy (and said so once): no more until a load is asked for.
    bool m_followHalted = false;
};

} // namespace qm::preview

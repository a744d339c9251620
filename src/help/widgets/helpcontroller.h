// The help menu's commands: the user manual, the HTML reference window, the update page, the About
// window, and the tip of the day at start-up. Owns those windows (made when first needed) and gives
// them the language's captions on every switch.
#pragma once

#include "app/appfolders.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QWidget;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::help {

class AboutForm;
class TipsForm;
class TutorialForm;

struct HelpContext {
    app::AppFolders folders;
    app::MainIni *ini = nullptr;
    const prefs::LanguageTable *lang = nullptr;
    std::function<QString()> languageName;
    // Opens a file or an address with the desktop's handler; false when nothing could.
    std::function<bool(const QUrl &)> openUrl;
};

// Opens with QDesktopServices.
bool openWithDesktop(const QUrl &url);

class HelpController : public QObject {
    Q_OBJECT
public:
    HelpController(QWidget *window, HelpContext ctx);
    ~HelpController() override;

    void openManual();     // N18
    void showAbout();      // N19 (modal)
    void showReference();  // N46 (not modal)
    void openUpdatePage(); // N53
    // Shows the tip window (modally) when the "tips" setting asks for it.
    void showStartupTip();
    void applyLanguage();

    // The windows made so far (nullptr before their first use).
    TipsForm *tipsForm() const;
    TutorialForm *referenceForm() const;
    AboutForm *aboutForm() const;
    // Made on first use, with the language's captions.
    TipsForm *ensureTipsForm();
    AboutForm *ensureAboutForm();

private:
    void open(const QUrl &url);

    QWidget *m_window;
    HelpContext m_ctx;
    QPointer<TipsForm> m_tips;
    QPointer<TutorialForm> m_reference;
    QPointer<AboutForm> m_about;
};

} // namespace qm::help

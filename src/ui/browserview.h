// The embedded browser: a widget the preview drives through BrowserHost, and the one small browser
// the dialogs that preview markup (text, marquee, script library, reference) use.
//
// The browser engine lives in a module of its own ("qm_browser"), loaded the first time a browser
// is made: starting the program neither loads nor starts the engine. The class is abstract and
// defined wholly in this header, so the module needs nothing from the program but Qt.
#pragma once

#include "preview/browserhost.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace qm::ui {

class BrowserView : public QWidget, public preview::BrowserHost {
public:
    using QWidget::QWidget;
    ~BrowserView() override = default;

    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void stop() = 0;
    // The title of the page shown.
    virtual QString pageTitle() const = 0;
    // Shows markup built in memory; relative links resolve against baseUrl (a folder's file URL).
    virtual void showHtml(const QString &html, const QUrl &baseUrl) = 0;
    // Runs a script in the page and hands its result to done (in the event loop).
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) = 0;
    // Called after every page load with whether it succeeded.
    virtual void setLoadFinished(std::function<void(bool)> done) = 0;
    // What a page's scripts write to the console, uncaught errors included.
    enum class ConsoleLevel { Info, Warning, Error };
    using ConsoleReport = std::function<void(ConsoleLevel level, const QString &message, int line, const QString &source)>;
    // Called with every console message of the pages shown from now on; an empty function stops it.
    virtual void setConsoleMessages(ConsoleReport report) = 0;
};

// Makes a browser, loading the engine's module on first use. nullptr when the module cannot be
// loaded; *error then says why.
BrowserView *createBrowserView(QWidget *parent, QString *error);

} // namespace qm::ui

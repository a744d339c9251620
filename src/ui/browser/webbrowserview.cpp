// The browser engine's side of ui::BrowserView: a QWebEngineView filling the widget. Built as the
// module "qm_browser" and loaded on first use, so that the program starts without the engine.
#include "ui/browserview.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A page that hands its console messages to the view's report.
class ReportingPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    // Where console messages go; while it is empty, messages are dropped.
    qm::ui::BrowserView::ConsoleReport report;

protected:
    // Error and warning levels keep their kind; every other level becomes Info. The empty check
    // matters because calling an empty std::function throws.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        using L = qm::ui::BrowserView::ConsoleLevel;
        if (report)
            report(level == ErrorMessageLevel ? L::Error : level == WarningMessageLevel ? L::Warning : L::Info,
                   message, line, source);
    }
};

// Serves each BrowserView call by forwarding it to the one QWebEngineView it owns.
class WebBrowserView final : public qm::ui::BrowserView {
public:
    explicit WebBrowserView(QWidget *parent)
        : BrowserView(parent)
        , m_view(new QWebEngineView(this))
        , m_page(new ReportingPage(m_view))
    {
        // The page has the view as Qt parent and is deleted with it; setPage replaces the default
        // page so the console override takes effect.
        m_view->setPage(m_page);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
        // Connected once here; setLoadFinished only swaps the stored function, so a new callback
        // needs no reconnecting. With the view as context, the connection ends when the view is
        // destroyed.
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [this](bool ok) {
            if (m_loadFinished)
                m_loadFinished(ok);
        });
    }

    QUrl currentUrl() const override { return m_view->url(); }
    void navigate(const QUrl &url) override { m_view->load(url); }
    void reload() override { m_view->reload(); }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void stop() override { m_view->stop(); }
    QString pageTitle() const override { return m_view->title(); }
    void showHtml(const QString &html, const QUrl &baseUrl) override { m_view->setHtml(html, baseUrl); }
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) override
    {
        // done is moved into the engine's callback and is called later from the event loop, not
        // before this returns.
        m_view->page()->runJavaScript(script, [done = std::move(done)](const QVariant &v) { done(v); });
    }
    void setLoadFinished(std::function<void(bool)> done) override { m_loadFinished = std::move(done); }
    void setConsoleMessages(ConsoleReport report) override { m_page->report = std::move(report); }

private:
    QWebEngineView *m_view;
    ReportingPage *m_page;
    std::function<void(bool)> m_loadFinished;
};

} // namespace

// extern "C" keeps the name unmangled, so the program can find it by that string through
// QLibrary::resolve. The new widget is parented to parent.
extern "C" Q_DECL_EXPORT qm::ui::BrowserView *qm_create_browser_view(QWidget *parent)
{
    return new WebBrowserView(parent);
}

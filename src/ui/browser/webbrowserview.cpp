// The browser engine's side of ui::BrowserView: a QWebEngineView filling the widget. Built as the
// module "qm_browser" and loaded on first use, so that the program starts without the engine.
#include "ui/browserview.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

class WebBrowserView final : public qm::ui::BrowserView {
public:
    explicit WebBrowserView(QWidget *parent)
        : BrowserView(parent)
        , m_view(new QWebEngineView(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_view);
        setFocusProxy(m_view);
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
        m_view->page()->runJavaScript(script, [done = std::move(done)](const QVariant &v) { done(v); });
    }
    void setLoadFinished(std::function<void(bool)> done) override { m_loadFinished = std::move(done); }

private:
    QWebEngineView *m_view;
    std::function<void(bool)> m_loadFinished;
};

} // namespace

extern "C" Q_DECL_EXPORT qm::ui::BrowserView *qm_create_browser_view(QWidget *parent)
{
    return new WebBrowserView(parent);
}

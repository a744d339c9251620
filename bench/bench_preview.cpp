// Preview speed with the real browser engine: the first preview of a tab (the engine loads and
// starts with it), the first preview of a second tab, and later refreshes of a preview page, on a
// 200 KB page. "Appears" is the browser's load-finished signal. Prints each time and its ratio to
// the target (first preview 1.5 s, refresh 0.3 s); the exit code is non-zero when one is missed.
#include "documents/widgets/documenttabs.h"
#include "previewbench.h"
#include "samplepage.h"
#include "ui/browserview.h"
#include "ui/editorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qm;

namespace {

constexpr double kFirstTarget = 1.5;
constexpr double kRefreshTarget = 0.3;
constexpr int kRefreshes = 15;

struct Bench : bench::PreviewBench {
    // Seconds from turning the current tab to its preview page until the page has loaded.
    double showPreview()
    {
        QElapsedTimer t;
        t.start();
        bool loaded = false;
        QTabWidget *inner = tabs.innerPages(tabs.currentIndex());
        inner->setCurrentIndex(0);
        if (ui::BrowserView *b = preview.currentBrowser())
            b->setLoadFinished([&](bool) { loaded = true; });
        t.restart();
        inner->setCurrentIndex(1);
        ui::BrowserView *b = preview.currentBrowser();
        if (!b)
            return 1e9;
        b->setLoadFinished([&](bool) { loaded = true; });
        while (!loaded && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return t.nsecsElapsed() / 1e9;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    bench::prepareBrowserEngine();
    QApplication app(argc, argv);
    Bench b;
    const QByteArray html = bench::samplePage(200 * 1024);

    b.tabs.newTab();
    b.tabs.setFileTypeByNumber(6);
    b.tabs.currentEditor()->setDocumentBytes(html);
    const double first = b.showPreview();

    b.tabs.newTab();
    b.tabs.setFileTypeByNumber(6);
    b.tabs.currentEditor()->setDocumentBytes(html);
    const double second = b.showPreview();

    std::vector<double> refreshes;
    for (int i = 0; i < kRefreshes; ++i)
        refreshes.push_back(b.showPreview());
    std::sort(refreshes.begin(), refreshes.end());
    const double median = refreshes[refreshes.size() / 2];
    const double worst = refreshes.back();

    std::printf("page: %lld KB\n", static_cast<long long>(html.size() / 1024));
    std::printf("first preview (engine loads and starts): %.3f s, ratio to %.1f s: %.2f\n", first, kFirstTarget,
                first / kFirstTarget);
    std::printf("first preview of a second tab:           %.3f s, ratio to %.1f s: %.2f\n", second, kFirstTarget,
                second / kFirstTarget);
    std::printf("refresh: median %.3f s, slowest %.3f s over %d, ratio (median) to %.1f s: %.2f\n", median, worst,
                kRefreshes, kRefreshTarget, median / kRefreshTarget);
    return first <= kFirstTarget && second <= kFirstTarget && median <= kRefreshTarget ? 0 : 1;
}

// A preview that follows typing, with the real browser engine: the time from an edit of a page of
// 20 KB (a typical hand-written page; another size in KB may be given as the argument) to the new
// page painted in the visible preview, median of 20, beside the same figure for a manual refresh
// (following off). "Painted" is the page's own mark: the page sets its title two animation frames
// after it loads, so the title changes only once a frame of it was drawn. Prints both, and the ratio
// of the followed figure to the 300 ms the user may wait; the exit code is non-zero when it is missed.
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
#include <cstdlib>
#include <vector>

using namespace qm;

namespace {

constexpr double kTarget = 0.3;
constexpr int kRounds = 20;

QByteArray pageWithMark(const QByteArray &body, int mark)
{
    return "<html><head><title>loading</title></head><body>\r\n" + body
        + "<script>requestAnimationFrame(() => requestAnimationFrame(() => { document.title = 'painted-"
        + QByteArray::number(mark) + "'; }));</script>\r\n</body></html>\r\n";
}

struct Bench : bench::PreviewBench {
    QByteArray body = bench::samplePage(20 * 1024);

    Bench()
    {
        tabs.newTab();
        tabs.setFileTypeByNumber(6);
    }

    // Waits until the browser shows the page with the mark; seconds from start, or a huge value.
    static double waitForMark(ui::BrowserView *browser, int mark, const QElapsedTimer &since)
    {
        const QString title = QStringLiteral("painted-%1").arg(mark);
        while (browser->pageTitle() != title && since.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 2);
        return browser->pageTitle() == title ? since.nsecsElapsed() / 1e9 : 1e9;
    }

    // Loads the page with its first mark into the editor.
    void load(int mark)
    {
        const QByteArray page = pageWithMark(body, mark);
        markAt = page.indexOf("painted-") + 8;
        markLength = int(QByteArray::number(mark).size());
        tabs.currentEditor()->setDocumentBytes(page);
    }
    // One edit, as typing makes it: the mark's digits replaced by the next mark.
    void edit(int mark)
    {
        const QByteArray digits = QByteArray::number(mark);
        ui::EditorView *e = tabs.currentEditor();
        e->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, markAt, markAt + markLength);
        e->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, digits.size(), digits.constData());
        markLength = int(digits.size());
    }
    long markAt = 0;
    int markLength = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    bench::prepareBrowserEngine();
    QApplication app(argc, argv);
    Bench b;
    if (argc > 1 && std::atoi(argv[1]) > 0)
        b.body = bench::samplePage(std::atoi(argv[1]) * 1024);
    int mark = 0;
    b.load(++mark);
    QTabWidget *inner = b.tabs.innerPages(b.tabs.currentIndex());
    inner->setCurrentIndex(1); // the preview page shows: the visible preview
    ui::BrowserView *browser = b.preview.currentBrowser();
    if (!browser) {
        std::fprintf(stderr, "no browser engine\n");
        return 2;
    }
    QElapsedTimer t;
    t.start();
    if (Bench::waitForMark(browser, mark, t) > 60) {
        std::fprintf(stderr, "the first preview never appeared (title \"%s\", address %s)\n",
                     qPrintable(browser->pageTitle()), qPrintable(browser->currentUrl().toString()));
        return 2;
    }

    std::vector<double> followed;
    b.preview.setFollowTyping(true);
    for (int i = 0; i < kRounds; ++i) {
        b.edit(++mark);
        t.restart();
        followed.push_back(Bench::waitForMark(browser, mark, t));
    }

    std::vector<double> refreshed;
    b.preview.setFollowTyping(false);
    for (int i = 0; i < kRounds; ++i) {
        b.edit(++mark);
        t.restart();
        inner->setCurrentIndex(0); // turning to the preview page loads it, as a refresh does
        inner->setCurrentIndex(1);
        refreshed.push_back(Bench::waitForMark(browser, mark, t));
    }

    const double follow = median(followed);
    const double manual = median(refreshed);
    std::printf("page: %lld KB\n", static_cast<long long>(b.body.size() / 1024));
    std::printf("edit to new page painted, following: median %.3f s over %d, ratio to %.1f s: %.2f\n", follow,
                kRounds, kTarget, follow / kTarget);
    std::printf("manual refresh to new page painted:  median %.3f s over %d (following adds %.3f s of quiet)\n",
                manual, kRounds, preview::kFollowQuietMs / 1000.0);
    return follow <= kTarget ? 0 : 1;
}

// Export speed: a 20 MB Russian web page read from a file and exported to HTML and to RTF files,
// against reading and colouring the same page. Prints "export ratio html/colouring: X" and the same
// for RTF (target: at most 2 each); the exit code is non-zero when a target is missed.
#include "documents/colouring/colouredtext.h"
#include "print/exporters.h"
#include "samplepage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace qm;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype kPageSize = 20 * 1024 * 1024;
constexpr int kRuns = 5; // the fastest run counts: other work on the machine only adds time

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

template <typename Fn>
double bestSeconds(Fn &&fn)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        const auto t0 = Clock::now();
        if (!fn(run))
            return -1;
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
}

} // namespace

int main()
{
    // In memory when the system has a RAM file system: the disk's write-back of hundreds of MB would
    // time the disk, not the exporter.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm + QStringLiteral("/qm-bench-XXXXXX")
                                                                            : QString());
    const QString page = dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(page);
        if (!f.open(QIODevice::WriteOnly) || f.write(bench::samplePage(kPageSize)) < kPageSize)
            return 2;
    }
    using documents::colouring::SchemeId;

    // The anchor: the page read and coloured by the colouring core, every byte's token code made.
    const double colouring = bestSeconds([&](int) {
        documents::colouring::ColouredText doc(SchemeId::Web, readAll(page));
        return doc.codes().size() >= kPageSize;
    });

    int missed = 0;
    const print::ExportFormat formats[] = {print::ExportFormat::Html, print::ExportFormat::Rtf};
    for (const print::ExportFormat format : formats) {
        qint64 outSize = 0;
        const double exporting = bestSeconds([&](int run) {
            // A new file each run: truncating the last run's file is the file system's work, not ours.
            const QString out = dir.filePath(QStringLiteral("out%1.").arg(run) + print::exportExtension(format));
            print::ExportRequest r;
            r.format = format;
            r.title = print::exportTitle(format);
            r.scheme = SchemeId::Web;
            QFile f(out);
            if (!f.open(QIODevice::WriteOnly) || !print::exportDocument(readAll(page), r, &f))
                return false;
            outSize = f.size();
            f.remove();
            return true;
        });
        if (exporting < 0 || colouring <= 0) {
            std::printf("the export failed\n");
            return 2;
        }
        const double ratio = exporting / colouring;
        std::printf("export %s: %.3f s for %.1f MB out; reading and colouring: %.3f s\n",
                    qPrintable(print::exportExtension(format)), exporting, double(outSize) / 1048576.0, colouring);
        std::printf("export ratio %s/colouring: %.2f (target: at most 2)\n", qPrintable(print::exportExtension(format)),
                    ratio);
        missed += ratio > 2 ? 1 : 0;
    }
    return missed ? 1 : 0;
}

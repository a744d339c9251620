// Opening a 50 MB HTML document against its floor, side by side on the same generated files: the
// floor reads the bytes into one buffer (mapped in one call, as the loader does) and turns them into
// the editor's UTF-8 (for a UTF-8 file: reads and validates them); the open is loadDocument. Run once for a UTF-8 file and once for its
// Windows-1251 copy, and print "open/floor ratio" for each. iconv's conversion is shown beside the
// floor to keep the floor honest.
#include "documents/codepage.h"
#include "documents/documentfile.h"
#include "documents/prefault.h"
#include "samplepage.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <iomanip>
#include <iconv.h>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

using namespace qm::documents;

namespace {

constexpr qsizetype kFileSize = 50 * 1024 * 1024;
// Each benchmark runs this many times; the fastest run counts, since other work on the machine only
// ever adds time.
constexpr int kRuns = 5;


struct Files {
    QTemporaryDir dir;
    QString utf8;
    QString cp1251;
    qint64 utf8Size = 0;
    qint64 cp1251Size = 0;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the benchmark file");
}

// Written once per run: the UTF-8 page, and the same page in Windows-1251.
const Files &files()
{
    static Files *files = [] {
        auto *f = new Files;
        QByteArray html = "<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html\">"
                          "<title>Прайс-лист</title></head>\r\n<body>\r\n";
        html.reserve(kFileSize + 8192);
        for (int n = 0; html.size() < kFileSize; ++n)
            html += qm::bench::htmlBlock(n);
        html += "</body>\r\n</html>\r\n";
        bool lossless = false;
        const QByteArray cp1251 = fromUtf8(html, 1251, &lossless);
        if (!lossless)
            throw std::runtime_error("the generated page does not fit Windows-1251");
        f->utf8 = f->dir.filePath(QStringLiteral("page-utf8.htm"));
        f->cp1251 = f->dir.filePath(QStringLiteral("page-1251.htm"));
        writeFile(f->utf8, html);
        writeFile(f->cp1251, cp1251);
        f->utf8Size = html.size();
        f->cp1251Size = cp1251.size();
        return f;
    }();
    return *files;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw std::runtime_error("cannot read the benchmark file");
    QByteArray bytes(f.size(), Qt::Uninitialized);
    prefaultForWriting(bytes.data(), bytes.size());
    if (f.read(bytes.data(), bytes.size()) != bytes.size())
        throw std::runtime_error("short read");
    return bytes;
}

void setBytes(benchmark::State &state, qint64 fileSize)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * fileSize);
}

void floorUtf8(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        const QByteArray bytes = readBytes(f.utf8);
        bool valid = isValidUtf8(bytes);
        benchmark::DoNotOptimize(valid);
    }
    setBytes(state, f.utf8Size);
}

void openUtf8(benchmark::State &state)
{
    const Files &f = files();
    qint64 held = 0;
    for (auto _ : state) {
        const LoadResult r = loadDocument(f.utf8, 1251);
        if (!r.ok() || r.text.format.codePage != kUtf8CodePage)
            state.SkipWithError("the UTF-8 page did not open as UTF-8");
        held = r.text.utf8.size();
        benchmark::DoNotOptimize(r.text.utf8.constData());
    }
    setBytes(state, f.utf8Size);
    state.counters["text/file"] = double(held) / double(f.utf8Size);
}

void floor1251(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        const QByteArray utf8 = toUtf8(readBytes(f.cp1251), 1251);
        benchmark::DoNotOptimize(utf8.constData());
    }
    setBytes(state, f.cp1251Size);
}

void iconv1251(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        QByteArray in = readBytes(f.cp1251);
        QByteArray out(in.size() * 3, Qt::Uninitialized);
        iconv_t cd = iconv_open("UTF-8", "CP1251");
        char *pin = in.data();
        char *pout = out.data();
        size_t inLeft = size_t(in.size()), outLeft = size_t(out.size());
        iconv(cd, &pin, &inLeft, &pout, &outLeft);
        iconv_close(cd);
        out.truncate(pout - out.data());
        benchmark::DoNotOptimize(out.constData());
    }
    setBytes(state, f.cp1251Size);
}

void open1251(benchmark::State &state)
{
    const Files &f = files();
    qint64 held = 0;
    for (auto _ : state) {
        const LoadResult r = loadDocument(f.cp1251, 1251);
        if (!r.ok() || r.text.format.codePage != 1251)
            state.SkipWithError("the Windows-1251 page did not open as Windows-1251");
        held = r.text.utf8.size();
        benchmark::DoNotOptimize(r.text.utf8.constData());
    }
    setBytes(state, f.cp1251Size);
    state.counters["text/file"] = double(held) / double(f.cp1251Size);
}

double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

void configure(benchmark::internal::Benchmark *b)
{
    b->Iterations(1)->Repetitions(kRuns)->ComputeStatistics("min", fastest)->DisplayAggregatesOnly(true);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(floorUtf8)->Apply(configure);
BENCHMARK(openUtf8)->Apply(configure);
BENCHMARK(floor1251)->Apply(configure);
BENCHMARK(iconv1251)->Apply(configure);
BENCHMARK(open1251)->Apply(configure);

// Prints as usual and keeps each benchmark's fastest real time, by function name, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (!run.error_occurred && run.aggregate_name == "min")
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const Files &f = files();
    // The console reporter writes to std::cout, so the summary lines go there too, in order.
    std::cout << std::fixed << std::setprecision(1) << "files: UTF-8 " << double(f.utf8Size) / 1e6
              << " MB, Windows-1251 " << double(f.cp1251Size) / 1e6 << " MB" << std::endl;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct {
        const char *encoding;
        const char *open;
        const char *floor;
    } pairs[] = {
        {"UTF-8", "openUtf8", "floorUtf8"},
        {"Windows-1251", "open1251", "floor1251"},
    };
    for (const auto &p : pairs) {
        const auto open = reporter.milliseconds.find(p.open);
        const auto floor = reporter.milliseconds.find(p.floor);
        if (open == reporter.milliseconds.end() || floor == reporter.milliseconds.end())
            continue;
        std::cout << std::setprecision(2) << "open/floor ratio: " << open->second / floor->second << "  "
                  << p.encoding << std::setprecision(1) << " (open " << open->second << " ms, floor " << floor->second
                  << " ms, fastest of " << kRuns << ")" << std::endl;
    }
    return 0;
}

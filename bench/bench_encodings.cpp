// Detecting the Cyrillic code page of a 50 MB Russian text and converting it: the detection the editor
// runs on opening and on "Автоопределение кодировки" (UTF-8 check, then the scores), conversion of
// the file's bytes to UTF-8 and between two 8-bit pages, and re-reading the whole text held in UTF-8
// as another page (the "Кодировка" menu). Fastest of several runs each, in this thread's CPU time
// (which a machine busy with other work does not inflate), wall time shown beside it. Freed buffers stay
// in the process's heap between runs, as in a running editor, so that a run measures the work and not
// the system mapping fresh pages (which in a virtual machine can cost more than the conversion).
// Prints each speed and "slowest/target ratio" (target: at least 200 MB/s, so a ratio of at least 1).
#include "documents/codepage.h"
#include "documents/encodings.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <random>
#include <time.h>

using namespace qm::documents;

namespace {

constexpr qsizetype kTextSize = 50 * 1024 * 1024;
constexpr double kTargetMBps = 200;
constexpr int kRuns = 5;

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Timing {
    double cpuMs;
    double wallMs;
};

template<typename Fn>
Timing fastest(Fn fn)
{
    Timing best{1e100, 1e100};
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = threadCpuMs();
        fn();
        best.cpuMs = std::min(best.cpuMs, threadCpuMs() - cpu);
        best.wallMs = std::min(best.wallMs, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Russian prose with some markup and Latin words, as a page of the time held it.
QString russianText(qsizetype characters)
{
    static const char *const words[] = {
        "привет", "мир", "электрификация", "губерний", "съешь", "ещё", "этих", "мягких", "французских", "булок",
        "выпей", "чаю", "<p>", "</p>", "<b>", "</b>", "href", "Москва", "Россия", "2024", "—", "«цитата»", "и", "в",
    };
    std::mt19937 random(5);
    QString s;
    s.reserve(characters + 32);
    while (s.size() < characters) {
        s += QString::fromUtf8(words[random() % std::size(words)]);
        s += random() % 12 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    s.truncate(characters);
    return s;
}

double mbps(qsizetype bytes, double ms)
{
    return bytes / 1048576.0 / (ms / 1000.0);
}

void show(const char *what, qsizetype bytes, const Timing &t, double *speed)
{
    *speed = mbps(bytes, t.cpuMs);
    std::printf("%s: %.1f ms (wall %.1f ms), %.0f MB/s\n", what, t.cpuMs, t.wallMs, *speed);
}

} // namespace

int main()
{
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const QString text = russianText(kTextSize);
    const QByteArray cp1251 = encode(text, 1251);
    const QByteArray utf8 = text.toUtf8();
    std::printf("text: %.1f MB in Windows-1251, %.1f MB in UTF-8\n", cp1251.size() / 1048576.0, utf8.size() / 1048576.0);

    int detected = 0;
    const Timing detect = fastest([&] {
        detected = DetectCyrillicCodePage(cp1251, kUtf8CodePage, [](const CyrillicCandidate &) { return true; });
    });
    TextBytes kind = TextBytes::Ascii;
    const Timing detectUtf8 = fastest([&] { kind = classifyTextBytes(utf8); });
    QByteArray converted;
    const Timing toUtf8Time = fastest([&] { converted = ConvertCodePage(cp1251, 1251, kUtf8CodePage); });
    const bool sameUtf8 = converted == utf8;
    const Timing toKoi = fastest([&] { converted = ConvertCodePage(cp1251, 1251, 20866); });
    const bool sameKoi = converted == encode(text, 20866);
    QByteArray reread;
    // The editor's UTF-8 text read in Windows-1252 (a Russian file opened with an English fallback), read
    // again as Windows-1251.
    const QByteArray garbled = toUtf8(cp1251, 1252);
    const Timing rereadTime = fastest([&] { rereadText(garbled, 1252, 1251, &reread); });
    const bool sameReread = reread == utf8;

    double speeds[5];
    show("detection of Windows-1251", cp1251.size(), detect, &speeds[0]);
    show("detection of UTF-8", utf8.size(), detectUtf8, &speeds[1]);
    show("conversion 1251 -> UTF-8", cp1251.size(), toUtf8Time, &speeds[2]);
    show("conversion 1251 -> KOI8-R", cp1251.size(), toKoi, &speeds[3]);
    show("re-reading the editor's text as another page", garbled.size(), rereadTime, &speeds[4]);
    const bool right = detected == 1251 && kind == TextBytes::Utf8 && sameUtf8 && sameKoi && sameReread;
    std::printf("results right: %s\n", right ? "yes" : "no");
    std::printf("slowest/target ratio: %.2f (target: at least 1, %.0f MB/s)\n",
                *std::min_element(std::begin(speeds), std::end(speeds)) / kTargetMBps, kTargetMBps);
    return right ? 0 : 1;
}

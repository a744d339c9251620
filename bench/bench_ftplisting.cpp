// The FTP listing line reader on a realistic mix of generated lines (mostly UNIX, with IIS, EPLF and
// VMS lines, some of them refused header and summary lines), fastest of several runs. Prints lines
// per second and "listing lines/target ratio" against 5,000,000 lines per second (target: at least 1).
#include "site/ftplisting.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace qm::site;

namespace {

constexpr int kLines = 200000;
constexpr int kPasses = 25; // each run reads the lines this many times
constexpr int kRuns = 5;
constexpr double kTargetLinesPerSecond = 5e6;
constexpr std::int64_t kNow = 1718452800; // 2024-06-15 12:00 UTC

const char *const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const kNames[] = {"index.html", "style.css", "logo.png", "Site Map.htm", "archive-2004.tar.gz", "cgi-bin",
                              "images", "README", ".htaccess", "Прайс-лист.htm"};

// A deterministic stream of small numbers, so every run reads the same lines.
struct Numbers {
    unsigned state = 12345;
    unsigned next(unsigned limit)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % limit;
    }
};

std::string line(int n, Numbers &r)
{
    char buf[256];
    const char *name = kNames[r.next(std::size(kNames))];
    const char *month = kMonths[r.next(12)];
    const unsigned day = 1 + r.next(28);
    const unsigned size = r.next(10000000);
    const unsigned kind = r.next(100);
    if (kind < 70) { // UNIX: time or year, files, folders and links, with and without a group
        const bool recent = r.next(2);
        char when[8];
        if (recent)
            std::snprintf(when, sizeof when, "%02u:%02u", r.next(24), r.next(60));
        else
            std::snprintf(when, sizeof when, " %u", 1995 + r.next(30));
        const char type = "-d-l-"[r.next(5)];
        std::snprintf(buf, sizeof buf, "%crw-r--r--   1 %-8s %-8s %9u %s %2u %s %s%s", type, "webuser",
                      r.next(4) ? "www-data" : "", size, month, day, when, name, type == 'l' ? " -> ../shared" : "");
    } else if (kind < 85) { // IIS
        if (r.next(3) == 0)
            std::snprintf(buf, sizeof buf, "%02u-%02u-%02u  %02u:%02u%s       <DIR>          %s", 1 + r.next(12), day,
                          r.next(100), 1 + r.next(12), r.next(60), r.next(2) ? "AM" : "PM", name);
        else
            std::snprintf(buf, sizeof buf, "%02u-%02u-%02u  %02u:%02u%s %20u %s", 1 + r.next(12), day, r.next(100),
                          1 + r.next(12), r.next(60), r.next(2) ? "AM" : "PM", size, name);
    } else if (kind < 92) { // EPLF
        std::snprintf(buf, sizeof buf, "+i8388621.%u,m%u,%s,s%u,\t%s", 40000 + n % 10000, 800000000 + size,
                      r.next(3) ? "r" : "/", size, name);
    } else if (kind < 98) { // VMS
        std::snprintf(buf, sizeof buf, "%s;%u  %u/%u  %2u-%s-%u %02u:%02u:%02u  [GROUP,OWNER]    (RWED,RWED,RE,)",
                      r.next(4) ? "INDEX.HTM" : "IMAGES.DIR", 1 + r.next(9), 1 + size % 500, 1 + size % 600, day, month,
                      1990 + r.next(30), r.next(24), r.next(60), r.next(60));
    } else { // header and summary lines the reader refuses
        std::snprintf(buf, sizeof buf, r.next(2) ? "total %u" : "Directory ANONYMOUS_ROOT:[%u]", size);
    }
    return buf;
}

} // namespace

int main()
{
    Numbers r;
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (int n = 0; n < kLines; ++n) {
        const std::string l = line(n, r);
        ranges.emplace_back(text.size(), l.size());
        text += l;
        text += '\n';
    }
    std::vector<std::string_view> lines;
    for (const auto &[offset, length] : ranges)
        lines.emplace_back(text.data() + offset, length);

    long recognised = 0;
    std::int64_t checksum = 0; // keeps the work from being optimised away
    double bestSeconds = 1e100;
    for (int run = 0; run < kRuns; ++run) {
        recognised = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < kPasses; ++pass) {
            for (std::string_view l : lines) {
                ListingEntry e;
                if (parseListingLine(l, kNow, &e)) {
                    ++recognised;
                    checksum += std::int64_t(e.nameLength) + e.size + e.time;
                }
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        bestSeconds = std::min(bestSeconds, took.count());
    }
    const double total = double(kLines) * kPasses;
    const double perSecond = total / bestSeconds;
    std::printf("lines: %d (%.1f MB), read %d times per run; recognised per run: %ld (%.1f%%)\n", kLines,
                text.size() / 1048576.0, kPasses, recognised, 100.0 * recognised / total);
    std::printf("fastest run: %.1f ms, %.2f million lines per second (checksum %lld)\n", bestSeconds * 1000,
                perSecond / 1e6, static_cast<long long>(checksum));
    std::printf("listing lines/target ratio: %.2f (target: at least 1, i.e. %.0f lines per second)\n",
                perSecond / kTargetLinesPerSecond, kTargetLinesPerSecond);
    return 0;
}

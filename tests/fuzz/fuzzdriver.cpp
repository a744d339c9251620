// A small stand-in for libFuzzer, linked into a fuzz target where the compiler has none (gcc). It runs
// every input of the corpus folders and files it is given, then mutates them for a bounded time from
// a fixed, printed seed. An input that crashes, aborts, trips a sanitizer or runs too long is written
// to a file and the driver exits non-zero. It takes libFuzzer's spelling of the options it knows:
//   -max_total_time=S  mutate for S seconds after the corpus (0: only run the corpus)
//   -runs=N            stop mutating after N runs          -seed=N     the mutation seed (default 1)
//   -max_len=N         longest mutated input (4096)        -timeout=S  one input's limit (10 s)
//   -dict=FILE         tokens to insert (libFuzzer's dictionary format: one "token" a line)
//   -artifact_prefix=P where the failing input goes (P + "crash-<hash>")
// Plain C++ and POSIX only: it knows nothing of the targets.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define QM_FUZZ_SANITIZED 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

#if defined(QM_FUZZ_SANITIZED)
// A sanitizer's finding ends in abort(), so the signal handler below saves the input that caused it.
extern "C" const char *__asan_default_options() { return "abort_on_error=1:halt_on_error=1"; }
extern "C" const char *__ubsan_default_options() { return "abort_on_error=1:halt_on_error=1:print_stacktrace=1"; }
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    double maxTotalTime = 0;
    long long runs = -1;
    std::uint64_t seed = 1;
    std::size_t maxLen = 4096;
    int timeout = 10;
    std::string artifactPrefix = "./";
    std::string dict;
    std::vector<std::string> inputs; // folders and files
};

// What the signal handlers need: the input being run and where to write it. Set before a run.
const std::uint8_t *g_data = nullptr;
std::size_t g_size = 0;
char g_artifactPath[4096];
std::atomic<long long> g_runCount{0};
std::atomic<bool> g_running{false};
volatile sig_atomic_t g_saved = 0;
int g_timeout = 10;

std::uint64_t fnv1a(const std::uint8_t *data, std::size_t size)
{
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

// Async-signal-safe output.
void say(const char *s) { [[maybe_unused]] ssize_t n = write(2, s, std::strlen(s)); }

// Writes the current input as prefix + kind + "-" + its hash; async-signal-safe.
void saveInput(const char *kind)
{
    if (g_saved || !g_data)
        return;
    g_saved = 1;
    char path[sizeof g_artifactPath + 64];
    std::uint64_t h = fnv1a(g_data, g_size);
    char hex[17];
    for (int i = 15; i >= 0; --i, h >>= 4)
        hex[i] = "0123456789abcdef"[h & 15];
    hex[16] = 0;
    std::size_t n = 0;
    for (const char *part : {static_cast<const char *>(g_artifactPath), kind, "-", static_cast<const char *>(hex)})
        for (; *part && n + 1 < sizeof path; ++part)
            path[n++] = *part;
    path[n] = 0;
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        std::size_t done = 0;
        while (done < g_size) {
            const ssize_t w = write(fd, g_data + done, g_size - done);
            if (w <= 0)
                break;
            done += std::size_t(w);
        }
        close(fd);
        say("fuzzdriver: the failing input is in ");
    } else {
        say("fuzzdriver: could not write the failing input to ");
    }
    say(path);
    say("\n");
}

void onFatalSignal(int sig)
{
    say(sig == SIGABRT ? "fuzzdriver: the target aborted\n" : "fuzzdriver: the target crashed\n");
    saveInput("crash");
    _exit(1);
}

// Once a second: an input still running after the time limit is a hang.
void onAlarm(int)
{
    static long long lastRun = -1;
    static int seconds = 0;
    const long long run = g_runCount.load();
    if (!g_running.load() || run != lastRun) {
        lastRun = run;
        seconds = 0;
        return;
    }
    if (++seconds >= g_timeout) {
        say("fuzzdriver: one input ran longer than the time limit\n");
        saveInput("timeout");
        _exit(1);
    }
}

#if defined(QM_FUZZ_SANITIZED)
void onSanitizerDeath() { saveInput("crash"); }
#endif

void installHandlers()
{
    struct sigaction sa {};
    sa.sa_handler = onFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
#if defined(QM_FUZZ_SANITIZED)
    // The sanitizer reports faults itself and then aborts.
    for (int sig : {SIGABRT})
#else
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
#endif
        sigaction(sig, &sa, nullptr);
    struct sigaction alarm {};
    alarm.sa_handler = onAlarm;
    sigemptyset(&alarm.sa_mask);
    alarm.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &alarm, nullptr);
    itimerval tick{{1, 0}, {1, 0}};
    setitimer(ITIMER_REAL, &tick, nullptr);
#if defined(QM_FUZZ_SANITIZED)
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
}

void runOne(const Bytes &input)
{
    // The target gets its own copy, so a read past the end is a read past a heap block.
    const auto copy = std::make_unique<std::uint8_t[]>(input.size() ? input.size() : 1);
    std::copy(input.begin(), input.end(), copy.get());
    g_data = copy.get();
    g_size = input.size();
    g_running = true;
    LLVMFuzzerTestOneInput(copy.get(), input.size());
    g_running = false;
    ++g_runCount;
    g_data = nullptr;
}

bool readFile(const std::string &path, Bytes *out)
{
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    out->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// The files of a folder in name order, or the path itself when it is a file.
std::vector<std::string> inputFiles(const std::string &path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return {};
    if (!S_ISDIR(st.st_mode))
        return {path};
    std::vector<std::string> files;
    if (DIR *d = opendir(path.c_str())) {
        while (const dirent *e = readdir(d)) {
            const std::string full = path + "/" + e->d_name;
            if (e->d_name[0] != '.' && stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                files.push_back(full);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// libFuzzer's dictionary format: lines [name=]"text" with \\, \" and \xNN escapes; # starts a comment.
bool readDictionary(const std::string &path, std::vector<Bytes> *tokens)
{
    std::ifstream f(path);
    if (!f)
        return false;
    std::string line;
    while (std::getline(f, line)) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open)
            continue;
        Bytes token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close && line[i + 1] == 'x' && i + 3 < close) {
                token.push_back(std::uint8_t(std::stoi(line.substr(i + 2, 2), nullptr, 16)));
                i += 3;
            } else if (line[i] == '\\' && i + 1 < close) {
                token.push_back(std::uint8_t(line[++i]));
            } else {
                token.push_back(std::uint8_t(line[i]));
            }
        }
        if (!token.empty())
            tokens->push_back(std::move(token));
    }
    return true;
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t maxLen, const std::vector<Bytes> &corpus, std::vector<Bytes> dict)
        : m_rng(seed)
        , m_maxLen(maxLen)
        , m_corpus(corpus)
        , m_dict(std::move(dict))
    {
    }

    // A corpus input (or a recent mutant, so changes pile up) with one to eight changes.
    Bytes next()
    {
        Bytes b = !m_recent.empty() && below(3) == 0 ? m_recent[below(m_recent.size())]
                  : m_corpus.empty()                  ? Bytes()
                                                      : m_corpus[below(m_corpus.size())];
        const std::size_t changes = 1 + below(8);
        for (std::size_t i = 0; i < changes; ++i)
            mutate(b);
        if (b.size() > m_maxLen)
            b.resize(m_maxLen);
        if (m_recent.size() < 64)
            m_recent.push_back(b);
        else
            m_recent[below(m_recent.size())] = b;
        return b;
    }

private:
    std::size_t below(std::size_t n) { return n ? std::size_t(m_rng() % n) : 0; }
    std::size_t position(const Bytes &b) { return below(b.size() + 1); }

    void insert(Bytes &b, const Bytes &what)
    {
        b.insert(b.begin() + std::ptrdiff_t(position(b)), what.begin(), what.end());
    }

    void mutate(Bytes &b)
    {
        static const std::uint8_t kInteresting[] = {0, 0xFF, '\r', '\n', '%', '[', ']', '=', '"', '\'', ' ', '\t',
                                                    '<', '>', '/', '\\', '{', '}', '#', ';', 0x7F, 0x80, 0xC0, 0xD0,
                                                    0xEF, 0xBB, 0xBF, 0xF5, '0', '9', '-', '$', 'x', '*', '&'};
        static const std::uint32_t kNumbers[] = {0, 1, 2, 7, 8, 12, 0x7F, 0x80, 0xFF, 0x100, 0x7FFF, 0x8000, 0xFFFF,
                                                 0x10000, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
        switch (below(12)) {
        case 0: // flip a bit
            if (!b.empty())
                b[below(b.size())] ^= std::uint8_t(1u << below(8));
            break;
        case 1: // set a byte
            if (!b.empty())
                b[below(b.size())] = std::uint8_t(m_rng());
            break;
        case 2: // set an interesting byte
            if (!b.empty())
                b[below(b.size())] = kInteresting[below(sizeof kInteresting)];
            break;
        case 3: // insert interesting bytes
            insert(b, Bytes(1 + below(3), kInteresting[below(sizeof kInteresting)]));
            break;
        case 4: // insert a random byte
            insert(b, Bytes(1, std::uint8_t(m_rng())));
            break;
        case 5: { // delete a range
            if (b.empty())
                break;
            const std::size_t at = below(b.size());
            const std::size_t n = 1 + below(std::min<std::size_t>(b.size() - at, 16));
            b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
            break;
        }
        case 6: // truncate
            b.resize(below(b.size() + 1));
            break;
        case 7: { // copy a range of itself elsewhere
            if (b.empty())
                break;
            const std::size_t at = below(b.size());
            const Bytes chunk(b.begin() + std::ptrdiff_t(at),
                              b.begin() + std::ptrdiff_t(at + 1 + below(std::min<std::size_t>(b.size() - at, 64))));
            insert(b, chunk);
            break;
        }
        case 8: { // splice: this input's head with another's tail, or a piece of another inside
            if (m_corpus.empty())
                break;
            const Bytes &other = m_corpus[below(m_corpus.size())];
            const std::size_t from = below(other.size() + 1);
            if (below(2)) {
                b.resize(below(b.size() + 1));
                b.insert(b.end(), other.begin() + std::ptrdiff_t(from), other.end());
            } else {
                const std::size_t n = below(std::min<std::size_t>(other.size() - from, 64) + 1);
                insert(b, Bytes(other.begin() + std::ptrdiff_t(from), other.begin() + std::ptrdiff_t(from + n)));
            }
            break;
        }
        case 9: { // overwrite with an interesting 8-, 16- or 32-bit number, either byte order
            const std::uint32_t v = kNumbers[below(std::size(kNumbers))];
            const std::size_t width = std::size_t(1) << below(3);
            if (b.size() < width)
                break;
            const std::size_t at = below(b.size() - width + 1);
            const bool bigEndian = below(2);
            for (std::size_t i = 0; i < width; ++i)
                b[at + i] = std::uint8_t(v >> (8 * (bigEndian ? width - 1 - i : i)));
            break;
        }
        case 10: { // insert a decimal number, sometimes a very long one
            const std::uint64_t v = below(4) == 0 ? m_rng() : below(4) == 0 ? m_rng() % 100000 : below(300);
            std::string s = std::to_string(v);
            if (below(8) == 0)
                s = "-" + s;
            insert(b, Bytes(s.begin(), s.end()));
            break;
        }
        case 11: // insert a dictionary token
            if (!m_dict.empty())
                insert(b, m_dict[below(m_dict.size())]);
            else
                insert(b, Bytes(1, kInteresting[below(sizeof kInteresting)]));
            break;
        }
    }

    std::mt19937_64 m_rng;
    std::size_t m_maxLen;
    const std::vector<Bytes> &m_corpus;
    std::vector<Bytes> m_dict;
    std::vector<Bytes> m_recent;
};

bool parseOptions(int argc, char **argv, Options *o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.size() < 2 || a[0] != '-') {
            o->inputs.push_back(a);
            continue;
        }
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(1, eq == std::string::npos ? std::string::npos : eq - 1);
        const std::string value = eq == std::string::npos ? std::string() : a.substr(eq + 1);
        try {
            if (name == "max_total_time")
                o->maxTotalTime = std::stod(value);
            else if (name == "runs")
                o->runs = std::stoll(value);
            else if (name == "seed")
                o->seed = std::stoull(value);
            else if (name == "max_len")
                o->maxLen = std::size_t(std::stoull(value));
            else if (name == "timeout")
                o->timeout = std::max(1, std::stoi(value));
            else if (name == "artifact_prefix")
                o->artifactPrefix = value;
            else if (name == "dict")
                o->dict = value;
            else
                std::fprintf(stderr, "fuzzdriver: option %s is not known here; ignored\n", a.c_str());
        } catch (const std::exception &) {
            std::fprintf(stderr, "fuzzdriver: option %s needs a number\n", a.c_str());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Options opt;
    if (!parseOptions(argc, argv, &opt))
        return 2;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::snprintf(g_artifactPath, sizeof g_artifactPath, "%s", opt.artifactPrefix.c_str());
    g_timeout = opt.timeout;

    std::vector<Bytes> dict;
    if (!opt.dict.empty() && !readDictionary(opt.dict, &dict)) {
        std::fprintf(stderr, "fuzzdriver: cannot read the dictionary %s\n", opt.dict.c_str());
        return 2;
    }
    std::vector<Bytes> corpus;
    for (const std::string &in : opt.inputs) {
        const std::vector<std::string> files = inputFiles(in);
        if (files.empty() && access(in.c_str(), F_OK) != 0) {
            std::fprintf(stderr, "fuzzdriver: %s does not exist\n", in.c_str());
            return 2;
        }
        for (const std::string &f : files) {
            Bytes b;
            if (!readFile(f, &b)) {
                std::fprintf(stderr, "fuzzdriver: cannot read %s\n", f.c_str());
                return 2;
            }
            corpus.push_back(std::move(b));
        }
    }
    std::fprintf(stderr, "fuzzdriver: seed %" PRIu64 ", %zu corpus inputs", opt.seed, corpus.size());
    if (opt.maxTotalTime > 0)
        std::fprintf(stderr, ", mutating for %g s", opt.maxTotalTime);
    if (opt.runs >= 0)
        std::fprintf(stderr, ", at most %lld mutated runs", opt.runs);
    std::fprintf(stderr, ", inputs up to %zu bytes\n", opt.maxLen);

    installHandlers();
    const auto start = std::chrono::steady_clock::now();
    runOne(Bytes());
    for (const Bytes &b : corpus)
        runOne(b);
    long long mutated = 0;
    if (opt.maxTotalTime > 0 || opt.runs > 0) {
        Mutator mutator(opt.seed, opt.maxLen, corpus, std::move(dict));
        const auto limit = std::chrono::duration<double>(opt.maxTotalTime);
        while (opt.runs < 0 || mutated < opt.runs) {
            if (opt.maxTotalTime > 0 && std::chrono::steady_clock::now() - start >= limit)
                break;
            runOne(mutator.next());
            ++mutated;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "fuzzdriver: done, %lld runs (%lld mutated) in %.1f s, seed %" PRIu64 ", nothing failed\n",
                 g_runCount.load(), mutated, seconds, opt.seed);
    return 0;
}

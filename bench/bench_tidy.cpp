// Checking a 5 MB web page, side by side with the tidy command on the same page and options: the check
// is the whole of it as the editor runs it (input file written, Tidy run with our message texts in
// the helper program, the result sent back and decoded for the editor); the command reads the file
// and writes its output and its messages to files (written to a pipe, its messages go out one
// character per system call, which would flatter the check). The same check with Tidy in this
// process is shown for comparison. Fastest of several runs each.
// Prints "check/tidy command ratio" (target: at most 1.2). Needs the tidy command (Debian package tidy).
#include "check/tidycheck.h"
#include "check/tidyprocess.h"
#include "samplepage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

using namespace qm;

namespace {

constexpr qsizetype kPageSize = 5 * 1024 * 1024;
constexpr int kRuns = 5;

template<typename Fn>
double fastestMs(Fn fn)
{
    double best = 1e100;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) {
        std::fprintf(stderr, "the tidy command is missing (Debian package tidy)\n");
        return 1;
    }
    QTemporaryDir dir;
    app::AppFolders folders;
    folders.program = dir.path() + QLatin1Char('/');
    const QByteArray page = bench::samplePage(kPageSize);
    const QString document = dir.filePath(QStringLiteral("page.html"));
    QFile f(document);
    if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size())
        return 1;
    f.close();

    check::TidyMessageTexts texts = check::TidyMessageTexts::load(
        QStringLiteral(QM_SOURCE_DATA_DIR "/bin/lang/Русский/tidy.txt"), 1251);
    app::TempFileList tempFiles;
    check::CheckResult result;
    const double inProcessMs = fastestMs([&] {
        result = check::checkDocument({page, {}, document, QStringLiteral("html")}, {}, folders, tempFiles, texts);
    });
    const QByteArray inProcessOutput = result.output;
    const double checkMs = fastestMs([&] {
        result = check::prepareCheck({page, {}, document, QStringLiteral("html")}, {}, folders, tempFiles);
        check::TidyProcess helper;
        helper.start(check::TidyRequest::make(result.inputFile, result.settings, texts));
        helper.waitForFinished(-1);
        if (helper.result().failure != check::TidyProcess::Failure::None) {
            result.status = check::CheckResult::Status::TidyFailed;
            result.problem = QStringLiteral("the helper program failed: ") + helper.result().detail;
            return;
        }
        check::completeCheck(result, helper.result().outcome, texts);
    });
    if (result.status != check::CheckResult::Status::Done) {
        std::fprintf(stderr, "the check failed: %s\n", qPrintable(result.problem));
        return 1;
    }

    // The same options as the check gave Tidy (output forced as the check forces it on errors).
    QStringList args{QStringLiteral("-q"), QStringLiteral("--force-output"), QStringLiteral("yes")};
    for (const check::TidySetting &s : result.settings)
        if (s.name != "write-back")
            args << QStringLiteral("--") + QString::fromUtf8(s.name) << QString::fromUtf8(s.value);
    const QString out = dir.filePath(QStringLiteral("out.html"));
    args << QStringLiteral("-f") << dir.filePath(QStringLiteral("messages.txt"));
    args << QStringLiteral("-o") << out << result.inputFile;
    const double commandMs = fastestMs([&] {
        QProcess p;
        p.start(tidy, args);
        p.waitForFinished(-1);
    });
    QFile written(out);
    const bool same = written.open(QIODevice::ReadOnly) && written.readAll() == result.output
                      && inProcessOutput == result.output;

    std::printf("page: %.1f MB, %lld messages\n", page.size() / 1048576.0, qlonglong(result.log.rows.size()));
    std::printf("tidy command: %.1f ms\n", commandMs);
    std::printf("check with Tidy in this process: %.1f ms\n", inProcessMs);
    std::printf("check: %.1f ms\n", checkMs);
    std::printf("same output: %s\n", same ? "yes" : "no");
    std::printf("check/tidy command ratio: %.2f (target: at most 1.2)\n", checkMs / commandMs);
    return same ? 0 : 1;
}

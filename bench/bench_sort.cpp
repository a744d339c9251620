// Sorting a file of 1 million lines ascending, as "По возрастанию" does (without regard to case, by the
// locale's collation), side by side with GNU sort -f on the same file and locale: both read the file,
// sort and write the result to a file. The locale is QM_SORT_LOCALE, else the first of ru_RU.UTF-8,
// en_US.UTF-8 and C.UTF-8 the system has. Fastest of several runs each.
// Prints "sort/GNU sort ratio" (target: at most 2).
#include "documents/texttools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>

using namespace qm::documents;

namespace {

constexpr int kLines = 1000000;
constexpr int kRuns = 3;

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

// Lines of one to six words, Russian and English, some capitalised.
QByteArray sampleLines()
{
    static const char *const words[] = {"привет", "Мир", "ёлка", "Ёж", "яблоко", "Арбуз", "банан", "hello", "World",
                                        "apple", "Zebra", "éclair", "über", "42", "_x", "data-1", "Москва", "съезд"};
    std::mt19937 random(11);
    QByteArray out;
    out.reserve(kLines * 40);
    for (int i = 0; i < kLines; ++i) {
        const int n = 1 + int(random() % 6);
        for (int w = 0; w < n; ++w) {
            if (w)
                out += ' ';
            out += words[random() % std::size(words)];
        }
        out += QByteArray::number(int(random() % 100000));
        out += '\n';
    }
    return out;
}

QString chooseLocale()
{
    const QByteArray chosen = qgetenv("QM_SORT_LOCALE");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    QProcess p;
    p.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    p.waitForFinished(-1);
    const QString all = QString::fromLocal8Bit(p.readAllStandardOutput()).toLower();
    for (const char *name : {"ru_RU.UTF-8", "en_US.UTF-8"})
        if (all.contains(QString::fromLatin1(name).toLower().replace(QStringLiteral("utf-8"), QStringLiteral("utf8"))))
            return QString::fromLatin1(name);
    return QStringLiteral("C.UTF-8");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString gnuSort = QStandardPaths::findExecutable(QStringLiteral("sort"));
    if (gnuSort.isEmpty()) {
        std::fprintf(stderr, "the sort command is missing\n");
        return 1;
    }
    const QString localeName = chooseLocale();
    // The C locales collate by character code: the editor's C locale does the same.
    const QLocale locale = localeName.startsWith(QLatin1Char('C')) ? QLocale::c() : QLocale(localeName.section(QLatin1Char('.'), 0, 0));
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("lines.txt"));
    const QString ours = dir.filePath(QStringLiteral("ours.txt"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.txt"));
    {
        QFile f(input);
        const QByteArray lines = sampleLines();
        if (!f.open(QIODevice::WriteOnly) || f.write(lines) != lines.size())
            return 1;
    }

    qsizetype sortedLines = 0;
    const double oursMs = fastestMs([&] {
        QFile in(input);
        if (!in.open(QIODevice::ReadOnly))
            return;
        const QByteArray doc = in.readAll();
        const TextEdit e = sortEdit(doc, 0, 0, LineEnd::Lf, {SortOrder::Ascending, locale, nullptr});
        QFile out(ours);
        if (out.open(QIODevice::WriteOnly))
            out.write(e.text);
        sortedLines = e.text.count('\n');
    });

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), localeName);
    const double theirsMs = fastestMs([&] {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(gnuSort, {QStringLiteral("-f"), QStringLiteral("-o"), theirs, input});
        p.waitForFinished(-1);
    });
    QFile t(theirs);
    const qsizetype theirLines = t.open(QIODevice::ReadOnly) ? t.readAll().count('\n') : -1;

    std::printf("lines: %d, locale: %s\n", kLines, qPrintable(localeName));
    std::printf("GNU sort -f: %.1f ms\n", theirsMs);
    std::printf("sort: %.1f ms\n", oursMs);
    std::printf("same number of lines: %s\n", sortedLines == theirLines ? "yes" : "no");
    std::printf("sort/GNU sort ratio: %.2f (target: at most 2)\n", oursMs / theirsMs);
    return sortedLines == theirLines ? 0 : 1;
}

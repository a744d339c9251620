// Opening a 50 MB web page into a document tab's editor, against the floor of reading and decoding
// the same bytes: time (fastest of several runs) and the memory the editor keeps for the text.
// Prints "editor open/floor ratio" (target: at most 2) and "editor memory/file size" (target: at
// most 3). Run with QT_QPA_PLATFORM=offscreen.
#include "documents/codepage.h"
#include "documents/documentfile.h"
#include "samplepage.h"
#include "ui/editorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

using namespace qm;

namespace {

constexpr qsizetype kFileSize = 50 * 1024 * 1024;
constexpr int kRuns = 5;

// Resident memory of this process in bytes.
qint64 residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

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
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.html"));
    {
        QFile f(path);
        const QByteArray page = bench::samplePage(kFileSize);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size())
            return 1;
    }
    const qint64 fileSize = QFileInfo(path).size();

    const double floorMs = fastestMs([&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        volatile bool ok = documents::isValidUtf8(bytes);
        (void)ok;
    });

    // The file goes into the editor piece by piece, never whole in a buffer of its own.
    const auto openInto = [&](ui::EditorView &editor) {
        const documents::LoadResult r = documents::streamDocument(path, 1251, editor.textSink());
        editor.finishLoad();
        editor.setFormat(r.text.format);
    };

    ui::EditorView editor;
    const double openMs = fastestMs([&] { openInto(editor); });

    // Memory the editor keeps: a fresh editor, measured before and after the open.
    editor.setDocumentBytes(QByteArray());
    ui::EditorView fresh;
    malloc_trim(0);
    const qint64 before = residentBytes();
    openInto(fresh);
    malloc_trim(0);
    const qint64 kept = residentBytes() - before;

    std::printf("file: %.1f MB\n", fileSize / 1048576.0);
    std::printf("floor (read + validate): %.1f ms\n", floorMs);
    std::printf("open into the editor: %.1f ms\n", openMs);
    std::printf("editor open/floor ratio: %.2f\n", openMs / floorMs);
    std::printf("editor memory/file size: %.2f\n", double(kept) / double(fileSize));
    return 0;
}

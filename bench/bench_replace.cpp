// Replace all of a common word in a 50 MB web page, as the replace confirmation's "Replace all" does
// it in an editor (the text read from the editor, every match found in one pass, the changes handed
// to the editor as one undo step), against `sed` making the same replacement in the same file in the
// same run. Prints the milliseconds of each and "replace-all/sed ratio" (target: at most 3).
// As in the program, the searches of one session (the find that opens the confirmation, then Replace
// all) read the text into the same store. Run with QT_QPA_PLATFORM=offscreen.
#include "documents/colouring/colourfile.h"
#include "samplepage.h"
#include "search/searchsession.h"
#include "ui/editorsearchbuffer.h"
#include "ui/editorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace qm;

namespace {

constexpr qsizetype kPageSize = 50 * 1024 * 1024;
constexpr int kRuns = 3; // the fastest run counts: other work on the machine only ever adds time
const char *const kWord = "price";
const char *const kReplacement = "cost";

// sed's replacement of the word in the file, written to another file; milliseconds.
double sedMilliseconds(const QString &in, const QString &out)
{
    QProcess sed;
    sed.setStandardOutputFile(out);
    QElapsedTimer t;
    t.start();
    sed.start(QStringLiteral("sed"), {QStringLiteral("-e"), QStringLiteral("s/%1/%2/g").arg(QLatin1String(kWord), QLatin1String(kReplacement)), in});
    if (!sed.waitForFinished(600'000) || sed.exitCode() != 0) {
        std::fprintf(stderr, "sed failed\n");
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray page = bench::samplePage(kPageSize);
    const QString in = dir.filePath(QStringLiteral("page.htm"));
    const QString out = dir.filePath(QStringLiteral("sed.htm"));
    {
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(page) != page.size()) {
            std::fprintf(stderr, "cannot write the page\n");
            return 2;
        }
    }

    documents::colouring::ColourSchemes colours;
    colours.loadAll(QStringLiteral(QM_SOURCE_DATA_DIR "/bin/"));
    ui::EditorView editor;
    editor.resize(1000, 700);
    editor.setScheme(QStringLiteral("web"), colours);

    QString textStore; // the search session's, kept while its windows are open
    double sedBest = 1e18, oursBest = 1e18;
    qsizetype replaced = 0;
    QByteArray sedResult;
    for (int run = 0; run < kRuns; ++run) {
        const double sedMs = sedMilliseconds(in, out);
        if (sedMs < 0)
            return 2;
        sedBest = std::min(sedBest, sedMs);

        editor.setDocumentBytes(page);
        search::SearchSession session;
        session.setMode(search::Mode::Replace);
        search::SearchFields fields;
        fields.text = QString::fromLatin1(kWord);
        fields.replacement = QString::fromLatin1(kReplacement);
        fields.matchCase = true; // as sed matches
        QElapsedTimer t;
        t.start();
        search::Outcome outcome;
        {
            ui::EditorSearchBuffer buffer(editor, &textStore);
            outcome = session.replaceAll(buffer, fields);
        }
        oursBest = std::min(oursBest, double(t.nsecsElapsed()) / 1e6);
        replaced = outcome.count;
        if (run == 0) {
            QFile f(out);
            f.open(QIODevice::ReadOnly);
            sedResult = f.readAll();
        }
    }
    if (editor.documentBytes() != sedResult) {
        std::fprintf(stderr, "the editor's text differs from sed's\n");
        return 2;
    }
    editor.undo();
    if (editor.documentBytes() != page) {
        std::fprintf(stderr, "one undo did not bring the page back\n");
        return 2;
    }
    const double ratio = oursBest / sedBest;
    std::printf("replace all of \"%s\" (%lld matches) in a %lld MB page: editor %.0f ms, sed %.0f ms\n", kWord,
                static_cast<long long>(replaced), static_cast<long long>(page.size() / (1024 * 1024)), oursBest, sedBest);
    std::printf("replace-all/sed ratio: %.2f (target: at most 3)\n", ratio);
    return ratio <= 3.0 ? 0 : 1;
}

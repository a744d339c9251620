// The tag context parser's cost against the document's size: ParseAtCaret with the caret inside a tag
// in the middle of a 20 MB page and of a 10 KB page made of the same blocks. Prints
// "tagmaster ratio 20MB/10KB: X" (target: at most 2) and the cost of one run over the editor's own
// buffer holding the 20 MB page (target: well under 1 ms, the whole status refresh's budget). The exit
// code is non-zero when a target is missed.
#include "authoring/taglist.h"
#include "authoring/tagmaster.h"
#include "samplepage.h"
#include "ui/editorlines.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace qm;
using Clock = std::chrono::steady_clock;

namespace {

constexpr qsizetype kLarge = 20 * 1024 * 1024;
constexpr qsizetype kSmall = 10 * 1024;
constexpr int kRuns = 7;        // the fastest run counts: other work on the machine only adds time
constexpr int kCalls = 200000;  // calls per run on the in-memory documents
constexpr int kEditorCalls = 20000;

// The caret just after "cellpad" of the table in the middle of the text.
std::size_t caretInTheMiddle(const QByteArray &text)
{
    const qsizetype at = text.indexOf("cellpadding", text.size() / 2);
    return std::size_t(at + 7);
}

double nanosecondsPerCall(authoring::TagMaster &parser, const authoring::TextLines &lines,
                          authoring::TextPoint caret, int calls)
{
    double best = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        long sink = 0;
        const auto t0 = Clock::now();
        for (int i = 0; i < calls; ++i)
            sink += parser.ParseAtCaret(lines, caret) + parser.Context();
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / calls;
        if (sink == 42)
            std::printf(" ");
        best = std::min(best, ns);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString tagFile = dir.filePath(QStringLiteral("taglist.ini"));
    {
        QFile f(tagFile);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write("a\nb\np\nh2\ntable\ntr\ntd\nth\nstyle\nscript\nhtml\nhead\ntitle\nbody\n");
    }
    authoring::TagList tags;
    tags.load(tagFile);
    authoring::TagMaster parser(tags);

    const authoring::ByteLines small(bench::samplePage(kSmall));
    const authoring::ByteLines large(bench::samplePage(kLarge));
    const authoring::TextPoint smallCaret = small.pointAt(caretInTheMiddle(small.text()));
    const authoring::TextPoint largeCaret = large.pointAt(caretInTheMiddle(large.text()));
    if (parser.ParseAtCaret(large, largeCaret) != authoring::TagMaster::ClosedTag ||
        parser.TagName() != QLatin1String("table") || parser.Context() != authoring::TagMaster::InAttributeName) {
        std::printf("the caret is not where the benchmark means it to be\n");
        return 2;
    }

    const double smallNs = nanosecondsPerCall(parser, small, smallCaret, kCalls);
    const double largeNs = nanosecondsPerCall(parser, large, largeCaret, kCalls);
    const double ratio = largeNs / smallNs;
    std::printf("documents: %.1f KB and %.1f MB\n", double(small.text().size()) / 1024.0,
                double(large.text().size()) / (1024.0 * 1024.0));
    std::printf("ParseAtCaret in memory: %.0f ns on 10 KB, %.0f ns on 20 MB\n", smallNs, largeNs);
    std::printf("tagmaster ratio 20MB/10KB: %.3f (target: at most 2)\n", ratio);

    // The same run over the editor's buffer, as the status refresh makes it.
    QsciScintilla editor;
    editor.setUtf8(true);
    editor.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, large.text().constData());
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(caretInTheMiddle(large.text())));
    const ui::EditorLines lines(editor);
    const double editorNs = nanosecondsPerCall(parser, lines, lines.caret(), kEditorCalls);
    std::printf("ParseAtCaret over the editor holding 20 MB: %.2f us (target: under 1000 us)\n", editorNs / 1000.0);

    int failures = 0;
    failures += ratio > 2.0;
    failures += editorNs >= 1e6;
    return failures == 0 ? 0 : 1;
}

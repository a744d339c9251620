// Typing deep inside a large page: the cost of one keystroke in a document tab (key press handled
// with completion and auto-correct listening, the changed line coloured and drawn) near the end of
// a 50 MB web page against the same near the end of a 1 MB page. Prints "typing ratio 50MB/1MB" (target: at most 2, i.e. no work proportional to the
// document) and the milliseconds per keystroke. Run with QT_QPA_PLATFORM=offscreen.
#include "app/appfolders.h"
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "authoring/taglist.h"
#include "authoring/tagmaster.h"
#include "documents/colouring/colourfile.h"
#include "documents/completion/autocorrect.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/languagetable.h"
#include "samplepage.h"
#include "ui/editorview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qm;

namespace {

constexpr int kKeys = 200;

// Median milliseconds per keystroke, typing a word and deleting it again near the document's end.
double msPerKey(ui::EditorView &e)
{
    const int line = e.lines() - 3;
    e.setCursorPosition(line, 0);
    e.ensureLineVisible(line);
    e.repaint();
    const long lineStart = long(e.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    std::vector<double> times;
    for (int i = 0; i < kKeys; ++i) {
        const bool erase = (i / 5) % 2 == 1;
        const int key = erase ? Qt::Key_Backspace : Qt::Key_A + i % 5;
        const QString text = erase ? QString() : QString(QChar('a' + i % 5));
        QElapsedTimer t;
        t.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&e, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(&e, &release);
        e.SendScintilla(QsciScintillaBase::SCI_COLOURISE, lineStart, -1L); // what the next paint asks for
        e.repaint();
        times.push_back(t.nsecsElapsed() / 1e6);

    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The shipped data (completion lists, tag list, colours, settings) in a scratch program folder.
    QTemporaryDir dir;
    const app::AppFolders folders{dir.path() + QLatin1Char('/'), QString()};
    QDir().mkpath(folders.data());
    for (const QString &f : {QStringLiteral("settings.ini"), QStringLiteral("taglist.ini"), QStringLiteral("corr.ini")})
        QFile::copy(QStringLiteral(QM_SOURCE_DATA_DIR "/bin/") + f, folders.data() + f);
    app::MainIni ini(folders.settingsFile());
    prefs::LanguageTable lang;
    lang.setLines(QStringList(1000, QStringLiteral("x")));
    app::TempFileList tempFiles;
    documents::colouring::ColourSchemes colours;
    colours.loadAll(QStringLiteral(QM_SOURCE_DATA_DIR "/bin/"));
    authoring::TagList tagList;
    tagList.load(folders.data() + QStringLiteral("taglist.ini"));
    authoring::TagMaster tagMaster(tagList);
    documents::completion::AutoCorrectList corrections;
    corrections.load(folders.data() + QStringLiteral("corr.ini"));
    auto measure = [&](qsizetype size) {
        documents::DocumentTabs tabs(
            {folders, &ini, &lang, &tempFiles, &colours, &tagMaster, &corrections});
        tabs.resize(1000, 700);
        tabs.show();
        tabs.newTab();
        tabs.setFileTypeByNumber(6);
        ui::EditorView &e = *tabs.currentEditor();
        e.setDocumentBytes(bench::samplePage(size));
        e.setFocus();
        return msPerKey(e);
    };
    const double small = measure(1024 * 1024);
    const double large = measure(50 * 1024 * 1024);
    const double ratio = large / small;
    std::printf("keystroke near the end: 1 MB %.3f ms, 50 MB %.3f ms\n", small, large);
    std::printf("typing ratio 50MB/1MB: %.2f (target: at most 2)\n", ratio);
    return ratio <= 2.0 ? 0 : 1;
}

// What the preview benchmarks share: a document tab strip with a preview controller over a temporary
// program folder, shown, and the browser engine's start-up settings.
#pragma once

#include "app/appfolders.h"
#include "app/mainini.h"
#include "app/tempfiles.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/languagetable.h"
#include "preview/widgets/previewcontroller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace qm::bench {

struct PreviewBench {
    QTemporaryDir dir;
    app::AppFolders folders{dir.path() + QLatin1Char('/'), QString()};
    app::MainIni ini{folders.settingsFile()};
    prefs::LanguageTable lang;
    app::TempFileList tempFiles;
    documents::DocumentTabs tabs{documents::DocumentsContext{folders, &ini, &lang, &tempFiles}};
    preview::PreviewController preview{&tabs, &tabs, &ini, &lang, preview::PreviewControls{}};

    PreviewBench()
    {
        QDir().mkpath(folders.data());
        QDir().mkpath(folders.temp());
        // The file types, so that a web document's preview copy is an .htm page.
        QFile::copy(QStringLiteral(QM_SOURCE_DATA_DIR "/bin/extensions.ini"), folders.data() + QStringLiteral("extensions.ini"));
        lang.setLines(QStringList(1100, QStringLiteral("x")));
        tabs.resize(1000, 700);
        tabs.show();
    }
};

// Before the application exists: the engine shares its GL contexts only when told before, and as
// root it runs only without its sandbox.
inline void prepareBrowserEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace qm::bench

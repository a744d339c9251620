// A main window over its own temporary program folder, built as main() builds it, for widget tests.
#pragma once

#include "app/mainini.h"
#include "app/tempfiles.h"
#include "app/widgets/mainform.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QToolButton;

namespace qm::test {

struct MainWindowHarness {
    TestFolder dir;
    app::MainIni ini{dir.folders().settingsFile()};
    prefs::LanguageTable lang;
    app::TempFileList tempFiles;
    std::unique_ptr<app::MainForm> form;

    // Builds the window, opens file when one is given, and shows it.
    void start(const QString &file = QString());
    QAction *action(const char *name) const;
    QToolButton *button(const char *name) const;
    // The lines of a shipped language file in the program folder, and one of them.
    QStringList shippedLines(const char *language) const;
    QString text(const char *language, int n) const;
};

} // namespace qm::test

/*
 * Builds the application's main form over the harness's own folder, settings, language table and
 * temp-file list, then lets widget tests reach its actions and tool buttons by object name and
 * read any shipped language file line by line.
 */
#include "support/mainwindowharness.h"

#include "app/widgets/commandset.h"

namespace qm::test {

void MainWindowHarness::start(const QString &file)
{
    // The form is handed pointers to ini, lang and tempFiles. Because form is declared last in the
    // struct, it is destroyed before the objects those pointers refer to.
    form = std::make_unique<app::MainForm>(app::AppContext{dir.folders(), &ini, &lang, &tempFiles});
    form->formCreate(file);
    form->show();
}

QAction *MainWindowHarness::action(const char *name) const
{
    return form->commands().action(QString::fromLatin1(name));
}

QToolButton *MainWindowHarness::button(const char *name) const
{
    return form->commands().button(QString::fromLatin1(name));
}

QStringList MainWindowHarness::shippedLines(const char *language) const
{
    prefs::LanguageTable t;
    // Each call loads a fresh table from the program folder, independent of the language the form
    // is currently showing.
    t.load(dir.folders().languageFile(QString::fromUtf8(language)), 1251);
    return t.lines();
}

QString MainWindowHarness::text(const char *language, int n) const
{
    // QStringList::value returns an empty string for an out-of-range n instead of asserting.
    return shippedLines(language).value(n);
}

} // namespace qm::test

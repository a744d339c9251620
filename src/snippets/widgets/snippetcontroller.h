// The snippet commands of the "Вставка" menu: the HTML symbol picker, the date and time, the script
// library. Owns those windows (made when first opened) and gives them the language's captions.
#pragma once

#include "app/appfolders.h"
#include "authoring/widgets/tagdialog.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qm::app {
class TempFileList;
}
namespace qm::documents::colouring {
class ColourSchemes;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::snippets {

class DateForm;
class ScriptForm;
class SymbolForm;

struct SnippetContext {
    app::AppFolders folders;
    const prefs::LanguageTable *lang = nullptr;
    std::function<QString()> languageName;
    authoring::BufferAccess withBuffer;
    app::TempFileList *tempFiles = nullptr;
    const documents::colouring::ColourSchemes *colours = nullptr;
    std::function<QDateTime()> now; // the current moment; the clock when not set
};

class SnippetController : public QObject {
    Q_OBJECT
public:
    SnippetController(QWidget *window, SnippetContext ctx);

    void showSymbols(); // N12
    void showDate();    // Dateandtime1
    void showScripts(); // N13
    void applyLanguage();

    // Made on first use, with the language's captions.
    SymbolForm *symbolForm();
    DateForm *dateForm();
    ScriptForm *scriptForm();

private:
    QWidget *m_window;
    SnippetContext m_ctx;
    QPointer<SymbolForm> m_symbols;
    QPointer<DateForm> m_date;
    QPointer<ScriptForm> m_scripts;
};

} // namespace qm::snippets

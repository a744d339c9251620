// The values of the preferences window's pages and what saving each page writes: the settings store,
// the language folder's "Encodings.txt" and "LangSettings.ini", and the auto-correction file. Each page
// is a plain struct loaded from and saved to its files; the window only moves values between its
// controls and these structs. Core only: no widgets.
#pragma once

#include "app/colorvalue.h"
#include "app/mainini.h"
#include "documents/completion/autocorrect.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qm::prefs {

class LanguageTable;

// ---- the page tree ----------------------------------------------------------------------------------

// A line of the page tree file (language folder + language name + ".txt"): its depth is the number of
// leading tabs or blanks, the rest is the node's text. Blank lines are no nodes.
struct PageTreeNode {
    int depth = 0;
    QString text;
};
QList<PageTreeNode> parsePageTree(const QString &text);

enum class SettingsPage { Empty, General, Editor, Gutter, Browsers, AutoCorrect, Shortcuts, Associations, ColourScheme };
// The page a node selects: top-level nodes by their text (the pages' group captions), every node
// below the top level a colour scheme (the colour file node text + ".ini"), anything else none.
SettingsPage pageOfNode(const PageTreeNode &node, const LanguageTable &lang);

// ---- general ---------------------------------------------------------------------------------------

struct GeneralPage {
    bool detailedUndo = true;        // GroupUndo false
    bool hideTips = true;            // tips false
    bool upperCaseTags = false;
    QStringList encodings;           // names of the lines of "Encodings.txt", in file order
    int defaultEncoding = 0;         // the chosen entry; the first line when the page is loaded
    bool detectCyrillic = false;     // "EnableCyrDetection" of "LangSettings.ini"
    bool neverAskRelativePath = false; // "CalcRelativePath" bit 2
    bool computeRelativePath = false;  // "CalcRelativePath" bit 1; offered only with the bit above
};

// languageFolder ends in "/"; codePage decodes its files when they are not UTF-8.
GeneralPage loadGeneralPage(const app::MainIni &ini, const QString &languageFolder, int codePage = 1251);
// "CalcRelativePath" as the two boxes give it: 2 for never asking plus 1 for computing.
int relativePathSetting(const GeneralPage &page);
struct GeneralPageSave {
    bool encodingsRewritten = true; // false: "Encodings.txt" could not be read or rewritten
    QString encodingsPath;
    QString reason;                 // the system's words, when it gave any
};
// Writes the page; an encoding list that cannot be rewritten is reported in the result and the
// other settings are written all the same. Throws app::IniWriteError when a settings file cannot be
// written (what was written before stays written).
GeneralPageSave saveGeneralPage(const GeneralPage &page, app::MainIni &ini, const QString &languageFolder,
                                int codePage = 1251);

// Rewrites the encoding list so that its entry `index` (counted over the lines that are not blank)
// becomes the first line and the former first line takes its place. False when the file cannot be
// read or written or has no such entry (*reason: the system's words, when it gave any); the file is
// then unchanged.
bool swapDefaultEncoding(const QString &path, int index, int codePage, QString *reason = nullptr);

// ---- editor -----------------------------------------------------------------------------------------

struct EditorPage {
    bool scrollArrows = true;
    bool specialChars = false;
    bool smartTab = false;
    QString tabSpaces;   // digits as typed
    app::Color editorColor = 0;
    app::Color edgeColor = 0;
    QString edgePos;     // digits as typed
    app::Color activeLine = 0;
    app::FontDef textFont;
};

EditorPage loadEditorPage(const app::MainIni &ini);

struct EditorPageSave {
    enum class Stop { None, TabSpacesNotNumber, EdgePosNotNumber };
    Stop stop = Stop::None;   // where the save stopped; nothing after it was written
    bool tabSpacesWritten = false; // false also for a width above 100, which is not written
};
// Writes the page in order: the tab width (only a number up to 100), then arrows, smart tab, special
// characters, margin colour, background colour, margin column, the text font, the active-line colour.
// A tab width or margin column that is not a number stops there.
EditorPageSave saveEditorPage(const EditorPage &page, app::MainIni &ini);

// ---- gutter -----------------------------------------------------------------------------------------

struct GutterPage {
    bool lineNumbers = true;
    bool fromZero = false;
    bool leadingZeros = false;
    app::Color color = 0;
    bool gradient = false;
    app::Color gradientStart = 0;
    app::Color gradientEnd = 0;
    app::FontDef font;
};

GutterPage loadGutterPage(const app::MainIni &ini);
void saveGutterPage(const GutterPage &page, app::MainIni &ini);

// ---- browsers ---------------------------------------------------------------------------------------

struct BrowsersPage {
    QString run[7]; // browsers 1-5, the local server's root folder, its address
};

BrowsersPage loadBrowsersPage(const app::MainIni &ini);
void saveBrowsersPage(const BrowsersPage &page, app::MainIni &ini);

// ---- auto-correction ---------------------------------------------------------------------------------

struct AutoCorrectPage {
    bool enabled = false;
    bool ignoreCase = false;
};

AutoCorrectPage loadAutoCorrectPage(const app::MainIni &ini);
// Writes the two switches and the pairs to the correction file (section "list": Count, then
// Original<i> and Correction<i>). Throws app::IniWriteError when a file cannot be written.
void saveAutoCorrectPage(const AutoCorrectPage &page, app::MainIni &ini, const QString &correctionFile,
                         const std::vector<documents::completion::CorrectionPair> &pairs);
// A row of the page's lists: an entry split at its first comma into word and replacement.
struct CorrectionRow {
    QString word;
    QString replacement;
};
CorrectionRow splitCorrectionEntry(const QString &entry);

// ---- file associations ---------------------------------------------------------------------------------

// The stored list ("|"-separated, empty parts skipped) and back ("|" between entries).
QStringList splitAssocList(const QString &value);
QString joinAssocList(const QStringList &extensions);
// Appends an extension unless the list already holds it; true when appended.
bool addAssociation(QStringList *extensions, const QString &extension);

} // namespace qm::prefs

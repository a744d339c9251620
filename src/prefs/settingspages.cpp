/*
 * Moves each preferences page's settings between plain structs and their files. Loaders read the
 * main store and the language folder's "Encodings.txt" and "LangSettings.ini", and savers write
 * the same keys back. Saving the general page may also reorder "Encodings.txt" through
 * swapDefaultEncoding. The page tree helpers turn the tree file into depth-tagged nodes and match
 * top-level captions against the language table.
 */
#include "prefs/settingspages.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/settingskeys.h"
#include "documents/encodings.h"
#include "prefs/languagetable.h"

#include <QRegularExpression>

namespace qm::prefs {

namespace {

// Only one or more ASCII digits pass, so "", "-1" and "+5" all fail, and that failure stops
// saveEditorPage.
bool isNumber(const QString &digits)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(digits).hasMatch();
}

// Slots 0-4 index the Browsers keys, 5 is the server root and any higher index the server address,
// so the loops over 7 slots reach each key once.
const app::StringKey &runKey(int i)
{
    return i < 5 ? app::keys::Browsers[i] : i == 5 ? app::keys::ServerRoot : app::keys::ServerAddress;
}

QString langSettingsPath(const QString &languageFolder)
{
    return languageFolder + QStringLiteral("LangSettings.ini");
}

QString encodingsPath(const QString &languageFolder)
{
    return languageFolder + QStringLiteral("Encodings.txt");
}

} // namespace

// ---- the page tree ----------------------------------------------------------------------------------

QList<PageTreeNode> parsePageTree(const QString &text)
{
    QList<PageTreeNode> out;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        // Each leading tab or blank counts one level: a tab and then a blank before "Dark" give
        // depth 2 and text "Dark".
        int depth = 0;
        while (depth < line.size() && (line[depth] == QLatin1Char('\t') || line[depth] == QLatin1Char(' ')))
            ++depth;
        // A line of only tabs and blanks, or an empty one, gives no node.
        if (depth < line.size())
            out.append({depth, line.mid(depth)});
    }
    return out;
}

SettingsPage pageOfNode(const PageTreeNode &node, const LanguageTable &lang)
{
    if (node.depth > 0)
        return SettingsPage::ColourScheme;
    // Top-level captions are given by their number in the language table. A node's text must equal
    // text(n) exactly, with accelerator marks and case included, and the first match wins.
    const std::pair<int, SettingsPage> pages[] = {
        {304, SettingsPage::General},     {229, SettingsPage::Editor},      {252, SettingsPage::Gutter},
        {227, SettingsPage::Browsers},    {62, SettingsPage::AutoCorrect},  {61, SettingsPage::Shortcuts},
        {777, SettingsPage::Associations},
    };
    for (const auto &[n, page] : pages)
        if (node.text == lang.text(n))
            return page;
    return SettingsPage::Empty;
}

// ---- general ---------------------------------------------------------------------------------------

GeneralPage loadGeneralPage(const app::MainIni &ini, const QString &languageFolder, int codePage)
{
    using namespace app::keys;
    GeneralPage p;
    // The store keeps the inverse switches: GroupUndo on means detailed undo off, and tips at
    // startup on means tips are shown.
    p.detailedUndo = !ini.read(GroupUndo);
    p.hideTips = !ini.read(TipsAtStartup);
    p.upperCaseTags = ini.read(UpperCaseTags);
    const documents::EncodingListRead list = documents::readEncodingList(encodingsPath(languageFolder), codePage);
    for (const documents::EncodingEntry &e : list.list.entries)
        p.encodings << e.name;
    p.defaultEncoding = 0;
    // Read from the language folder's own settings file in the same code page; unset gives 0,
    // which turns detection off.
    p.detectCyrillic = app::MainIni(langSettingsPath(languageFolder), codePage)
                           .ReadInteger(QStringLiteral("LangSettings"), QStringLiteral("EnableCyrDetection"), 0)
                       != 0;
    // Kept as one integer: any value above 1 means never ask, and exactly 3 also means compute. A
    // stored 1 loads as both boxes off.
    const int relative = ini.ReadInteger(QLatin1String(CalcRelativePath.section),
                                         QLatin1String(CalcRelativePath.key), CalcRelativePath.def);
    p.neverAskRelativePath = relative > 1;
    p.computeRelativePath = relative == 3;
    return p;
}

int relativePathSetting(const GeneralPage &page)
{
    // Both boxes ticked give 2 + 1 = 3; never asking alone gives 2.
    return (page.neverAskRelativePath ? 2 : 0) + (page.computeRelativePath ? 1 : 0);
}

GeneralPageSave saveGeneralPage(const GeneralPage &page, app::MainIni &ini, const QString &languageFolder,
                                int codePage)
{
    using namespace app::keys;
    GeneralPageSave out;
    ini.write(GroupUndo, !page.detailedUndo);
    ini.write(TipsAtStartup, !page.hideTips);
    ini.write(UpperCaseTags, page.upperCaseTags);
    out.encodingsPath = encodingsPath(languageFolder);
    // Entry 0 is already first, so the list is only rewritten for another choice. Otherwise
    // encodingsRewritten keeps its true, and a failed swap stops none of the writes below.
    if (page.defaultEncoding > 0)
        out.encodingsRewritten = swapDefaultEncoding(out.encodingsPath, page.defaultEncoding, codePage, &out.reason);
    app::MainIni(langSettingsPath(languageFolder), codePage)
        .WriteInteger(QStringLiteral("LangSettings"), QStringLiteral("EnableCyrDetection"), page.detectCyrillic ? 1 : 0);
    ini.write(CalcRelativePath, relativePathSetting(page));
    return out;
}

bool swapDefaultEncoding(const QString &path, int index, int codePage, QString *reason)
{
    const app::DataFile file = app::readDataFile(path, codePage);
    // A file that could not be read, or one not flagged exact, is left alone and reported as
    // false.
    if (file.state != app::DataFile::State::Read || !file.exact)
        return false;
    // One ending is used for the whole file: CRLF if it appears anywhere, else LF. Other line
    // endings become it on joining.
    const QString eol = file.text.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = file.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Entries are the lines that are not blank, as the list reads them.
    QList<int> entryLines;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            entryLines << i;
    if (index < 0 || index >= entryLines.size())
        return false;
    if (index == 0)
        return true;
    lines.swapItemsAt(entryLines[0], entryLines[index]);
    // Written back as UTF-8, whatever code page the file was read in.
    return app::writeFileAtomically(path, lines.join(eol).toUtf8(), reason);
}

// ---- editor -----------------------------------------------------------------------------------------

EditorPage loadEditorPage(const app::MainIni &ini)
{
    using namespace app::keys;
    EditorPage p;
    p.scrollArrows = ini.read(ScrollArrows);
    p.specialChars = ini.read(SpecialChars);
    p.smartTab = ini.read(SmartTab);
    p.tabSpaces = ini.ReadString(QLatin1String(TabSpaces.section), QLatin1String(TabSpaces.key),
                                 QString::number(TabSpaces.def));
    p.editorColor = ini.read(EditorColor);
    p.edgeColor = ini.read(EdgeColor);
    p.edgePos = ini.ReadString(QLatin1String(EdgePos.section), QLatin1String(EdgePos.key), QString::number(EdgePos.def));
    p.activeLine = ini.read(ActiveLine);
    p.textFont = ini.ReadFont(QLatin1String(TextFont));
    return p;
}

EditorPageSave saveEditorPage(const EditorPage &page, app::MainIni &ini)
{
    using namespace app::keys;
    EditorPageSave out;
    // Checked before any write, so a tab width that is not a number leaves the store untouched.
    if (!isNumber(page.tabSpaces)) {
        out.stop = EditorPageSave::Stop::TabSpacesNotNumber;
        return out;
    }
    // A width above 100 is skipped while the rest still saves; tabSpacesWritten tells the caller.
    if (page.tabSpaces.toInt() <= 100) {
        ini.WriteString(QLatin1String(TabSpaces.section), QLatin1String(TabSpaces.key), page.tabSpaces);
        out.tabSpacesWritten = true;
    }
    ini.write(ScrollArrows, page.scrollArrows);
    ini.write(SmartTab, page.smartTab);
    ini.write(SpecialChars, page.specialChars);
    ini.write(EdgeColor, page.edgeColor);
    ini.write(EditorColor, page.editorColor);
    // Checked only after the writes above, so those stay written when this stops the save. The
    // margin column, font and active-line colour then keep their stored values.
    if (!isNumber(page.edgePos)) {
        out.stop = EditorPageSave::Stop::EdgePosNotNumber;
        return out;
    }
    ini.WriteString(QLatin1String(EdgePos.section), QLatin1String(EdgePos.key), page.edgePos);
    ini.WriteFont(QLatin1String(TextFont), page.textFont);
    ini.write(ActiveLine, page.activeLine);
    return out;
}

// ---- gutter -----------------------------------------------------------------------------------------

GutterPage loadGutterPage(const app::MainIni &ini)
{
    using namespace app::keys;
    GutterPage p;
    p.lineNumbers = ini.read(LineNumbers);
    p.fromZero = ini.read(LinesFromZero);
    p.leadingZeros = ini.read(LeadingZeros);
    p.color = ini.read(GutterColor);
    p.gradient = ini.read(GutterGradient);
    p.gradientStart = ini.read(GradientStart);
    p.gradientEnd = ini.read(GradientEnd);
    p.font = ini.ReadFont(QLatin1String(GutterFont));
    return p;
}

void saveGutterPage(const GutterPage &page, app::MainIni &ini)
{
    using namespace app::keys;
    ini.write(LinesFromZero, page.fromZero);
    ini.write(LineNumbers, page.lineNumbers);
    ini.write(LeadingZeros, page.leadingZeros);
    ini.write(GutterColor, page.color);
    ini.WriteFont(QLatin1String(GutterFont), page.font);
    ini.write(GradientStart, page.gradientStart);
    ini.write(GradientEnd, page.gradientEnd);
    ini.write(GutterGradient, page.gradient);
}

// ---- browsers ---------------------------------------------------------------------------------------

BrowsersPage loadBrowsersPage(const app::MainIni &ini)
{
    BrowsersPage p;
    for (int i = 0; i < 7; ++i)
        p.run[i] = ini.read(runKey(i));
    return p;
}

void saveBrowsersPage(const BrowsersPage &page, app::MainIni &ini)
{
    for (int i = 0; i < 7; ++i)
        ini.write(runKey(i), page.run[i]);
}

// ---- auto-correction ---------------------------------------------------------------------------------

AutoCorrectPage loadAutoCorrectPage(const app::MainIni &ini)
{
    return {ini.read(app::keys::AutoCorrect), ini.read(app::keys::AutoCorrectCase)};
}

void saveAutoCorrectPage(const AutoCorrectPage &page, app::MainIni &ini, const QString &correctionFile,
                         const std::vector<documents::completion::CorrectionPair> &pairs)
{
    ini.write(app::keys::AutoCorrectCase, page.ignoreCase);
    ini.write(app::keys::AutoCorrect, page.enabled);
    QList<QPair<QString, QString>> entries;
    // Two pairs give Count=2, then Original0, Correction0, Original1, Correction1, numbered from
    // 0, all written as the "list" section.
    entries.append({QStringLiteral("Count"), QString::number(pairs.size())});
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        entries.append({QStringLiteral("Original%1").arg(i), pairs[i].original});
        entries.append({QStringLiteral("Correction%1").arg(i), pairs[i].correction});
    }
    app::MainIni(correctionFile).update([&](app::IniDocument &doc) {
        doc.replaceSection(QStringLiteral("list"), entries);
    });
}

CorrectionRow splitCorrectionEntry(const QString &entry)
{
    // Without a comma, the whole entry is the word and the replacement is empty.
    const int comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {entry, QString()};
    // Only the first comma splits: "a,b,c" gives word "a" and replacement "b,c".
    return {entry.left(comma), entry.mid(comma + 1)};
}

// ---- file associations ---------------------------------------------------------------------------------

QStringList splitAssocList(const QString &value)
{
    return value.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QString joinAssocList(const QStringList &extensions)
{
    return extensions.join(QLatin1Char('|'));
}

bool addAssociation(QStringList *extensions, const QString &extension)
{
    // An empty extension is refused. The duplicate test is case-sensitive, so "HTM" and "htm" can
    // both be listed.
    if (extension.isEmpty() || extensions->contains(extension))
        return false;
    extensions->append(extension);
    return true;
}

} // namespace qm::prefs

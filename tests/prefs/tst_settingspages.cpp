// The preferences pages: what each page's save writes (and nothing more), the default-encoding swap,
// the relative-path bits, the editor page's stops, the association list and the correction file.
#include "app/inidocument.h"
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "prefs/languagetable.h"
#include "prefs/settingspages.h"
#include "support/testfolder.h"

#include <QSet>
#include <gtest/gtest.h>
#include <functional>

using namespace qm::prefs;
using qm::app::IniDocument;
using qm::app::MainIni;
using qm::test::TestFolder;

namespace {

// "section/key" of every line of an INI file, sections in lower case.
QSet<QString> keysOf(const QString &path)
{
    QFile f(path);
    QSet<QString> out;
    // A missing file gives an empty set, so a page that wrote nothing would compare equal to an
    // empty expectation.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const IniDocument doc = IniDocument::fromText(QString::fromUtf8(f.readAll()));
    for (const QString &section : doc.sections())
        for (const QString &key : doc.keys(section))
            out << section.toLower() + QLatin1Char('/') + key;
    return out;
}

QSet<QString> set(std::initializer_list<const char *> names)
{
    QSet<QString> out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

// Relative to the test folder, with a trailing slash so file names can be appended directly.
const char *kLanguage = "bin/lang/English/";

// A program folder with only the language folder's two files the general page reads.
struct Folder : TestFolder {
    Folder()
        : TestFolder(false)
    {
        // The general page reads these two files; after its save the LangSettings file must hold
        // exactly CodePage and EnableCyrDetection.
        write(QString::fromLatin1(kLanguage) + QStringLiteral("LangSettings.ini"), "[LangSettings]\nCodePage=1252\n");
        write(QString::fromLatin1(kLanguage) + QStringLiteral("Encodings.txt"), "65001=UTF-8\n1251=Windows-1251\n");
    }
};

} // namespace

TEST(SettingsPages, EachPageWritesExactlyItsKeys)
{
    struct PageCase {
        const char *page;
        // Each save runs against a fresh settings file and folder, passed in by the loop below.
        std::function<void(MainIni &, const Folder &)> save;
        QSet<QString> settingsKeys;
        QSet<QString> languageKeys; // "LangSettings.ini"
    };
    // Key names every font section holds; the loop adds them under text for the editor page and
    // under gutter for the gutter page.
    const QStringList fonts = {QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("color"),
                               QStringLiteral("bold"), QStringLiteral("ital"), QStringLiteral("str"),
                               QStringLiteral("under")};
    const PageCase cases[] = {
        {.page = "general",
         .save = [](MainIni &ini, const Folder &t) {
             saveGeneralPage(GeneralPage(), ini, t.file(QString::fromLatin1(kLanguage)));
         },
         .settingsKeys = set({"general/GroupUndo", "tips/tips", "general/UpperCaseTags", "common/CalcRelativePath"}),
         .languageKeys = set({"langsettings/EnableCyrDetection", "langsettings/CodePage"})},
        {.page = "editor",
         .save = [](MainIni &ini, const Folder &) {
             EditorPage p;
             // Both numbers are set because an empty field stops the editor save early, which
             // would leave keys out of the expected set.
             p.tabSpaces = QStringLiteral("4");
             p.edgePos = QStringLiteral("72");
             saveEditorPage(p, ini);
         },
         .settingsKeys = set({"editor/tabspaces", "editor/arrows", "editor/SmartTab", "editor/symb", "editor/edge",
                              "editor/ecolor", "editor/edgepos", "editor/activeline"})},
        {.page = "gutter",
         .save = [](MainIni &ini, const Folder &) { saveGutterPage(GutterPage(), ini); },
         .settingsKeys = set({"editor/fzero", "editor/numbers", "editor/leadzero", "editor/gcolor", "editor/startc",
                              "editor/endc", "editor/grad"})},
        {.page = "browsers",
         .save = [](MainIni &ini, const Folder &) { saveBrowsersPage(BrowsersPage(), ini); },
         .settingsKeys = set({"run/1", "run/2", "run/3", "run/4", "run/5", "run/6", "run/7"})},
        {.page = "auto-correction",
         .save = [](MainIni &ini, const Folder &t) {
             // An empty pair list; only the settings file's keys are compared for this page.
             saveAutoCorrectPage(AutoCorrectPage(), ini, t.file(QStringLiteral("bin/corr.ini")), {});
         },
         .settingsKeys = set({"correct/enabled", "correct/case"})},
    };
    for (const PageCase &c : cases) {
        // A new folder per case keeps one page's keys out of the next page's comparison.
        Folder t;
        // This file does not exist beforehand, so every key found afterwards was written by the
        // save.
        const QString settings = t.file(QStringLiteral("bin/empty.ini"));
        MainIni ini(settings);
        c.save(ini, t);
        QSet<QString> expected = c.settingsKeys;
        // The fonts are sections of their own.
        if (QLatin1String(c.page) == QLatin1String("editor") || QLatin1String(c.page) == QLatin1String("gutter"))
            for (const QString &k : fonts)
                expected << (QLatin1String(c.page) == QLatin1String("editor") ? QStringLiteral("text/")
                                                                             : QStringLiteral("gutter/"))
                                + k;
        // Exact equality: a page that writes any key beyond its own fails as surely as one that
        // misses a key.
        EXPECT_EQ(keysOf(settings), expected) << c.page;
        // Only the general page has language keys to check.
        if (!c.languageKeys.isEmpty())
            EXPECT_EQ(keysOf(t.file(QString::fromLatin1(kLanguage) + QStringLiteral("LangSettings.ini"))),
                      c.languageKeys)
                << c.page;
    }
}

TEST(SettingsPages, DefaultEncodingSwapsWithTheFirstLine)
{
    Folder t;
    const QString folder = t.file(QString::fromLatin1(kLanguage));
    const QString path = folder + QStringLiteral("Encodings.txt");
    // CRLF line ends and one blank line, both of which the rewrite must keep.
    t.write(QString::fromLatin1(kLanguage) + QStringLiteral("Encodings.txt"),
            "65001=UTF-8\r\n1251=Windows-1251\r\n866=DOS 866\r\n\r\n20866=KOI8-R\r\n");
    MainIni ini(t.file(QStringLiteral("bin/settings.ini")));
    GeneralPage page = loadGeneralPage(ini, folder);
    // The blank line yields no entry, so five lines give four encodings.
    EXPECT_EQ(page.encodings, (QStringList{QStringLiteral("UTF-8"), QStringLiteral("Windows-1251"),
                                           QStringLiteral("DOS 866"), QStringLiteral("KOI8-R")}));
    // Index 0 is the file's first line, the one that counts as the default.
    EXPECT_EQ(page.defaultEncoding, 0);
    // Choosing index 2 swaps the lines of entries 0 and 2 in the file.
    page.defaultEncoding = 2;
    saveGeneralPage(page, ini, folder);
    // The third entry leads; the former first takes its place; the blank line and line ends stay.
    EXPECT_EQ(t.read(QString::fromLatin1(kLanguage) + QStringLiteral("Encodings.txt")),
              QByteArray("866=DOS 866\r\n1251=Windows-1251\r\n65001=UTF-8\r\n\r\n20866=KOI8-R\r\n"));
    // An entry past the end is refused and leaves the file.
    EXPECT_FALSE(swapDefaultEncoding(path, 4, 1251));
    // A list that cannot be read is reported and the other settings are still written.
    page.defaultEncoding = 1;
    page.upperCaseTags = true;
    // With the list gone, the save reports that it did not rewrite it but still stores the other
    // settings, as the check on UpperCaseTags shows.
    QFile::remove(path);
    EXPECT_FALSE(saveGeneralPage(page, ini, folder).encodingsRewritten);
    EXPECT_TRUE(ini.read(qm::app::keys::UpperCaseTags));
    // Writing a new list shows that the page reads the file afresh on each load.
    t.write(QString::fromLatin1(kLanguage) + QStringLiteral("Encodings.txt"), "866=DOS 866\r\n1251=Windows-1251\r\n");
    EXPECT_EQ(loadGeneralPage(ini, folder).encodings.first(), QStringLiteral("DOS 866"));
}

TEST(SettingsPages, RelativePathBitsBothWays)
{
    struct Case {
        bool neverAsk;
        bool compute;
        int stored;
        bool computeShown; // what the page shows when loaded from `stored`
    };
    // The stored value packs never-ask as 2 and compute as 1: never-ask on with compute off stores
    // 2; compute shows as checked on load only when both are set, stored 3.
    const Case cases[] = {
        {.neverAsk = false, .compute = false, .stored = 0, .computeShown = false},
        {.neverAsk = false, .compute = true, .stored = 1, .computeShown = false},
        {.neverAsk = true, .compute = false, .stored = 2, .computeShown = false},
        {.neverAsk = true, .compute = true, .stored = 3, .computeShown = true},
    };
    for (const Case &c : cases) {
        Folder t;
        MainIni ini(t.file(QStringLiteral("bin/settings.ini")));
        GeneralPage page;
        page.neverAskRelativePath = c.neverAsk;
        page.computeRelativePath = c.compute;
        saveGeneralPage(page, ini, t.file(QString::fromLatin1(kLanguage)));
        // A default of -1 matches no expected value, so a missing key fails every case.
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("common"), QStringLiteral("CalcRelativePath"), -1), c.stored);
        const GeneralPage back = loadGeneralPage(ini, t.file(QString::fromLatin1(kLanguage)));
        EXPECT_EQ(back.neverAskRelativePath, c.neverAsk) << c.stored;
        EXPECT_EQ(back.computeRelativePath, c.computeShown) << c.stored;
    }
}

TEST(SettingsPages, GeneralSwitchesAreStoredInverted)
{
    Folder t;
    MainIni ini(t.file(QStringLiteral("bin/settings.ini")));
    const QString folder = t.file(QString::fromLatin1(kLanguage));
    GeneralPage page = loadGeneralPage(ini, folder);
    // Missing keys: both inverted boxes checked.
    EXPECT_TRUE(page.detailedUndo);
    EXPECT_TRUE(page.hideTips);
    // Unchecking detailed undo stores GroupUndo as true and checking hide tips stores tips as
    // false, the inverse of each box.
    page.detailedUndo = false;
    page.hideTips = true;
    // Cyrillic detection is kept in the language folder's LangSettings file and comes back from
    // there on load.
    page.detectCyrillic = true;
    saveGeneralPage(page, ini, folder);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("general"), QStringLiteral("GroupUndo"), false));
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("tips"), QStringLiteral("tips"), true));
    EXPECT_TRUE(loadGeneralPage(ini, folder).detectCyrillic);
}

TEST(SettingsPages, EditorSaveStopsWhereANumberIsMissing)
{
    struct Case {
        const char *name;
        const char *tabSpaces;
        const char *edgePos;
        EditorPageSave::Stop stop;
        const char *tabSpacesAfter; // "" when not written
        bool edgeColourWritten;
        const char *edgePosAfter;
    };
    // Widths above 100 are skipped without stopping the save and 100 itself is written; an empty
    // width stops before any key, an empty column stops after the edge colour.
    const Case cases[] = {
        {"all numbers", "4", "72", EditorPageSave::Stop::None, "4", true, "72"},
        {"width above 100 is skipped", "101", "72", EditorPageSave::Stop::None, "", true, "72"},
        {"width 100 is written", "100", "72", EditorPageSave::Stop::None, "100", true, "72"},
        {"empty width stops at once", "", "72", EditorPageSave::Stop::TabSpacesNotNumber, "", false, ""},
        {"empty column stops after the colours", "4", "", EditorPageSave::Stop::EdgePosNotNumber, "4", true, ""},
    };
    for (const Case &c : cases) {
        Folder t;
        MainIni ini(t.file(QStringLiteral("bin/empty.ini")));
        EditorPage p;
        p.tabSpaces = QString::fromLatin1(c.tabSpaces);
        p.edgePos = QString::fromLatin1(c.edgePos);
        // A colour is set so the edge key is written whenever the save gets as far as the colours.
        p.edgeColor = 255;
        EXPECT_EQ(saveEditorPage(p, ini).stop, c.stop) << c.name;
        const auto doc = ini.readDocument();
        EXPECT_EQ(doc.value(QStringLiteral("editor"), QStringLiteral("tabspaces")).value_or(QString()),
                  QString::fromLatin1(c.tabSpacesAfter))
            << c.name;
        EXPECT_EQ(doc.value(QStringLiteral("editor"), QStringLiteral("edge")).has_value(), c.edgeColourWritten) << c.name;
        EXPECT_EQ(doc.value(QStringLiteral("editor"), QStringLiteral("edgepos")).value_or(QString()),
                  QString::fromLatin1(c.edgePosAfter))
            << c.name;
        // The font and active line come after the column.
        EXPECT_EQ(doc.hasSection(QStringLiteral("text")), c.stop == EditorPageSave::Stop::None) << c.name;
    }
}

TEST(SettingsPages, WidthAbove100KeepsThePreviousValue)
{
    Folder t;
    MainIni ini(t.file(QStringLiteral("bin/empty.ini")));
    // A previous width of 6 is stored first; 101 is refused, so loading again still gives 6.
    ini.WriteString(QStringLiteral("editor"), QStringLiteral("tabspaces"), QStringLiteral("6"));
    EditorPage p = loadEditorPage(ini);
    p.tabSpaces = QStringLiteral("101");
    EXPECT_FALSE(saveEditorPage(p, ini).tabSpacesWritten);
    EXPECT_EQ(loadEditorPage(ini).tabSpaces, QStringLiteral("6"));
}

TEST(SettingsPages, CorrectionPairsRoundTripThroughTheFile)
{
    Folder t;
    MainIni ini(t.file(QStringLiteral("bin/settings.ini")));
    const QString file = t.file(QStringLiteral("bin/corr.ini"));
    const std::vector<qm::documents::completion::CorrectionPair> pairs = {
        {QStringLiteral("teh"), QStringLiteral("the")}, {QStringLiteral("a,b"), QStringLiteral("c")}};
    saveAutoCorrectPage({.enabled = true, .ignoreCase = true}, ini, file, pairs);
    qm::documents::completion::AutoCorrectList list;
    list.load(file);
    EXPECT_EQ(list.pairs(), pairs);
    EXPECT_TRUE(loadAutoCorrectPage(ini).enabled);
    EXPECT_TRUE(loadAutoCorrectPage(ini).ignoreCase);
    // An entry splits at its first comma.
    EXPECT_EQ(splitCorrectionEntry(QStringLiteral("a,b,c")).word, QStringLiteral("a"));
    EXPECT_EQ(splitCorrectionEntry(QStringLiteral("a,b,c")).replacement, QStringLiteral("b,c"));
}

TEST(SettingsPages, AssociationListJoinsWithoutTrailingBar)
{
    QStringList list;
    EXPECT_TRUE(addAssociation(&list, QStringLiteral(".htm")));
    // Adding an extension already in the list returns false and leaves the list unchanged, as the
    // joined result shows.
    EXPECT_FALSE(addAssociation(&list, QStringLiteral(".htm")));
    EXPECT_TRUE(addAssociation(&list, QStringLiteral(".php")));
    EXPECT_EQ(joinAssocList(list), QStringLiteral(".htm|.php"));
    // Empty pieces from leading, doubled and trailing bars are dropped.
    EXPECT_EQ(splitAssocList(QStringLiteral("|.htm||.php|")), (QStringList{QStringLiteral(".htm"), QStringLiteral(".php")}));
}

TEST(SettingsPages, PageTreeNodesSelectTheirPages)
{
    LanguageTable lang;
    QStringList lines;
    // Texts t0 to t799 let node texts such as t304 be found in the table by index.
    for (int i = 0; i < 800; ++i)
        lines << QStringLiteral("t%1").arg(i);
    lang.setLines(lines);
    const QList<PageTreeNode> nodes =
        parsePageTree(QStringLiteral("t304\r\n  t229\n\nt61\nother\n\tHtml\n \t CSS\nt777"));
    ASSERT_EQ(nodes.size(), 7);
    EXPECT_EQ(nodes[1].depth, 2);
    EXPECT_EQ(nodes[5].depth, 3);
    EXPECT_EQ(nodes[5].text, QStringLiteral("CSS"));
    // Nodes are matched by the language table text they carry: t304, t229, t61 and t777 pick their
    // pages, the top-level other gives the empty page, and the indented Html and CSS give colour
    // schemes.
    const SettingsPage expected[] = {SettingsPage::General, SettingsPage::ColourScheme, SettingsPage::Shortcuts,
                                     SettingsPage::Empty,   SettingsPage::ColourScheme, SettingsPage::ColourScheme,
                                     SettingsPage::Associations};
    for (int i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(pageOfNode(nodes[i], lang), expected[i]) << i;
}

TEST(SettingsPages, ShippedPageTreesReachEveryPageAndColourFile)
{
    for (const char *language : {"English", "Русский"}) {
        const QString name = QString::fromUtf8(language);
        // QM_TEST_DATA_DIR is a string literal, joined to the path by adjacent literal
        // concatenation.
        const QString folder = QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/") + name + QLatin1Char('/');
        LanguageTable lang;
        ASSERT_TRUE(lang.load(folder + name + QStringLiteral(".lng"), 1251));
        QFile f(folder + name + QStringLiteral(".txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << language;
        QSet<int> pages;
        for (const PageTreeNode &n : parsePageTree(QString::fromUtf8(f.readAll()))) {
            const SettingsPage page = pageOfNode(n, lang);
            pages << int(page);
            // A colour-scheme node's text names an ini file in the shipped bin folder.
            if (page == SettingsPage::ColourScheme)
                EXPECT_TRUE(QFile::exists(QStringLiteral(QM_TEST_DATA_DIR "/bin/") + n.text + QStringLiteral(".ini")))
                    << qPrintable(n.text);
        }
        // Every page but the empty one; the top node of the schemes is a group of its own.
        EXPECT_EQ(pages.size(), 9) << language;
    }
}

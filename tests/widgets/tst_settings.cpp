// The preferences window driven as a user drives it, in Russian and English: the page tree, each
// page's save, the encoding swap, the relative-path boxes, the editor page's filter and limits, the
// browsers page the preview opens, auto-correction pairs, the shortcut page's keys and clashes, the
// colour page's immediate writes and the file associations.
#include "app/inidocument.h"
#include "app/settingskeys.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "prefs/fileassociations.h"
#include "prefs/langtexts.h"
#include "prefs/widgets/settingscontrols.h"
#include "prefs/widgets/settingsform.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>

using namespace qm;
using qm::test::ModalCloser;

namespace {

// A check box is clicked on its box: a wide one does not take a click beyond its text.
void tick(QAbstractButton *b)
{
    // Six pixels in from the left edge and half the height down lands inside the indicator
    // whatever the box's width, so a long caption cannot push the click past the text.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Holds the main window harness plus the open settings window, and replaces its input box with a
// hook that records each prompt's title and hands out the queued answers in order.
struct Harness : test::MainWindowHarness {
    prefs::SettingsForm *settings = nullptr;
    QStringList asked; // titles of the input boxes
    // Consumed front to back, one per prompt; once empty, every further prompt returns no value,
    // which the settings window treats as a cancel.
    QStringList answers;

    void start(const char *language)
    {
        // Written before the base harness starts so the language is already stored when the main
        // window and its settings window are built.
        ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QString::fromUtf8(language));
        MainWindowHarness::start();
        settings = form->settingsForm();
        // The hook ignores the parent, the prompt and the default text; only the title is kept, so
        // tests can check which boxes were asked for and in what order.
        settings->setAskText([this](QWidget *, const QString &title, const QString &, const QString &) {
            asked << title;
            return answers.isEmpty() ? std::nullopt : std::optional<QString>(answers.takeFirst());
        });
        settings->show();
        // A failed check here only returns from start; the test is marked failed but the caller
        // carries on.
        QVERIFY(QTest::qWaitForWindowExposed(settings));
    }
    template <typename W = QWidget>
    W *child(const char *name) const
    {
        // Searches every descendant of the settings window by object name; a missing control
        // yields a warning and nullptr rather than a failed check.
        auto *w = settings->findChild<W *>(QLatin1String(name));
        if (!w)
            qWarning("no control %s", name);
        return w;
    }
    // Clicks the tree node with this text (a page's caption text or a colour file's name).
    void clickNode(QTreeWidget *tree, const QString &text) const
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // Matches the exact caption or the caption followed by four spaces; for example "CSS"
            // matches a node reading "CSS" or "CSS    " plus more text. The first match in the
            // iterator's depth-first order wins.
            if ((*it)->text(0) == text || (*it)->text(0).startsWith(text + QStringLiteral("    "))) {
                // Scrolled first because visualItemRect of an item outside the visible area gives
                // a point the click cannot reach.
                tree->scrollToItem(*it);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
                return;
            }
        }
        qWarning("no node %s", qPrintable(text));
    }
    // Turns a text id into its caption in the current language, so one table of ids drives the
    // test in both languages.
    void page(int text) const { clickNode(settings->pageTree(), lang.text(text)); }
    QString visiblePage() const
    {
        // A stacked widget shows only one page at a time, so the first visible group box whose
        // direct parent is the stack is the current page; group boxes nested deeper inside a page
        // have other parents and are skipped.
        for (QGroupBox *g : settings->findChildren<QGroupBox *>())
            if (g->isVisible() && g->parentWidget() && qobject_cast<QStackedWidget *>(g->parentWidget()))
                return g->objectName();
        return QString();
    }
    void click(const char *name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
    QString setting(const char *section, const char *key) const
    {
        // The placeholder default tells an absent key apart from a key stored with an empty value.
        return ini.ReadString(QLatin1String(section), QLatin1String(key), QStringLiteral("<missing>"));
    }
};

} // namespace

// Qt Test runs each private slot as a test in declaration order, and each _data slot supplies the
// rows for the slot of the same name.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void treeSelectsEachPage_data();
    void treeSelectsEachPage();
    void preferencesCommandOpensTheWindowModally();
    void generalPageSwapsTheEncodingAndStoresTheBits();
    void editorPageTakesDigitsAndKeepsAWidthAbove100();
    void browsersPageOpensFromThePreviewWithTheLabelMarked();
    void correctionPairsChangeTheLiveListAtOnce();
    void shortcutPageRefusesClashesAndSavesWithTheTwins();
    void colourChangesAreWrittenAtOnce();
    void theSampleTextPicksTheClassAtTheCaret_data();
    void theSampleTextPicksTheClassAtTheCaret();
    void detailedUndoReachesTheEditor();
    void associationsRegisterAndUnregister();
};

void TestSettings::treeSelectsEachPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QStringLiteral("Русский");
    QTest::newRow("English") << QStringLiteral("English");
}

void TestSettings::treeSelectsEachPage()
{
    QFETCH(QString, language);
    Harness h;
    h.start(language.toUtf8().constData());
    // The first node is selected when the window opens.
    QCOMPARE(h.visiblePage(), QStringLiteral("GroupBox9"));
    // Each entry pairs a caption's text id with the group box it must show and that page's save
    // button; the last entry brings the tree back to the page shown at start.
    const struct {
        int text;
        const char *group;
        const char *save;
    } pages[] = {{229, "GroupBox4", "Button4"}, {252, "GroupBox5", "Button9"}, {227, "GroupBox2", "Button1"},
                 {62, "GroupBox6", "Button8"},  {61, "GroupBox3", "Button2"},  {777, "GroupBox8", "Button10"},
                 {304, "GroupBox9", "Button12"}};
    // For every page the group box title must equal the node's caption, and the save button must
    // be visible and carry the same text on every page.
    for (const auto &p : pages) {
        h.page(p.text);
        QCOMPARE(h.visiblePage(), QLatin1String(p.group));
        auto *g = h.child<QGroupBox>(p.group);
        QCOMPARE(g->title(), h.lang.text(p.text));
        QVERIFY(h.child<QPushButton>(p.save)->isVisible());
        QCOMPARE(h.child<QPushButton>(p.save)->text(), h.lang.text(236));
    }
    // A node below the top level is a colour scheme.
    h.clickNode(h.settings->pageTree(), QStringLiteral("CSS"));
    QCOMPARE(h.visiblePage(), QStringLiteral("GroupBox1"));
    QVERIFY(h.child<QListWidget>("LBKeyWords")->count() > 1);
    // Esc closes the window.
    QTest::keyClick(h.settings, Qt::Key_Escape);
    QVERIFY(!h.settings->isVisible());
    // Hiding leaves the title in place, so it can still be compared after the window has closed.
    QCOMPARE(h.settings->windowTitle(), h.lang.text(60));
}

void TestSettings::preferencesCommandOpensTheWindowModally()
{
    Harness h;
    h.start("English");
    h.settings->hide();
    bool wasModal = false;
    // Fires only once the event loop runs; if trigger returns without entering a modal loop, the
    // check below runs first and wasModal is still false.
    QTimer::singleShot(50, [&] {
        wasModal = QApplication::activeModalWidget() == h.settings;
        h.settings->reject();
    });
    QAction *a = h.action("Preferences1");
    QVERIFY(a->isEnabled());
    // Blocks until the timer's reject ends the modal loop.
    a->trigger();
    QVERIFY(wasModal);
}

void TestSettings::generalPageSwapsTheEncodingAndStoresTheBits()
{
    Harness h;
    h.start("Русский");
    const QString encodings = QStringLiteral("bin/lang/Русский/Encodings.txt");
    // The language's encoding list is read before any change so line positions can be compared
    // after the save.
    const QList<QByteArray> before = h.dir.read(encodings).split('\n');
    auto *combo = h.child<QComboBox>("ComboBox1");
    QCOMPARE(combo->currentIndex(), 0);
    combo->setCurrentIndex(2);
    auto *neverAsk = h.child<QCheckBox>("CheckBox4");
    auto *compute = h.child<QCheckBox>("CheckBox15");
    // The compute box is only enabled while never-ask is ticked.
    QVERIFY(!compute->isEnabled());
    tick(neverAsk);
    QVERIFY(compute->isEnabled());
    tick(compute);
    auto *detailed = h.child<QCheckBox>("CheckBox10");
    tick(detailed);
    // Read after the tick, so the expected GroupUndo value does not depend on the shipped state:
    // an unticked detailed box is stored as "1", a ticked one as "0".
    const bool grouped = !detailed->isChecked();
    h.click("Button12");
    const QList<QByteArray> after = h.dir.read(encodings).split('\n');
    QCOMPARE(after[0], before[2]);
    QCOMPARE(after[2], before[0]);
    QCOMPARE(after[1], before[1]);
    // With both never-ask and compute ticked the stored value is 3.
    QCOMPARE(h.setting("common", "CalcRelativePath"), QStringLiteral("3"));
    QCOMPARE(h.setting("general", "GroupUndo"), grouped ? QStringLiteral("1") : QStringLiteral("0"));
    // The encoding menu converts to the new default now.
    QMenu *menu = h.form->commands().menu(QStringLiteral("Encoding"));
    bool seen = false;
    // For a line of the form key=name this keeps the trimmed part after the first '='; an encoding
    // menu entry must end in " -> " followed by that name.
    const QString target = QString::fromUtf8(before[2]).section(QLatin1Char('='), 1).trimmed();
    for (QAction *a : menu->actions())
        seen = seen || a->text().endsWith(QStringLiteral(" -> ") + target);
    QVERIFY(seen);
    // Unticking never-ask disables compute; saved as 1 at most.
    tick(neverAsk);
    QVERIFY(!compute->isEnabled());
    h.click("Button12");
    // With never-ask unticked the save stores 1, whatever state the disabled compute box is left
    // in.
    QCOMPARE(h.setting("common", "CalcRelativePath"), QStringLiteral("1"));
}

void TestSettings::editorPageTakesDigitsAndKeepsAWidthAbove100()
{
    Harness h;
    h.start("English");
    h.page(229);
    // Changed behind the page's back while it is shown; leaving the page and coming back reloads
    // it, and the later save writing "6" shows the reload picked the value up.
    h.ini.WriteString(QStringLiteral("editor"), QStringLiteral("tabspaces"), QStringLiteral("6"));
    h.page(252);
    h.page(229); // reloads the page
    auto *smart = h.child<QCheckBox>("CheckBox2");
    auto *width = h.child<QLineEdit>("Edit10");
    // Smart tabs disable the width box, so they are switched off first when shipped on.
    if (smart->isChecked())
        tick(smart);
    QVERIFY(width->isEnabled());
    width->selectAll();
    // Letters and punctuation are dropped as typed: "1x0!1" leaves "101", a value above 100 that
    // is kept as it is.
    QTest::keyClicks(width, QStringLiteral("1x0!1"));
    QCOMPARE(width->text(), QStringLiteral("101"));
    auto *margin = h.child<QLineEdit>("Edit8");
    margin->selectAll();
    QTest::keyClicks(margin, QStringLiteral("9a0"));
    QCOMPARE(margin->text(), QStringLiteral("90"));
    tick(h.child<QCheckBox>("CheckBox3"));
    // Read after the tick so the expectation holds whether the switch was shipped on or off.
    const bool special = h.child<QCheckBox>("CheckBox3")->isChecked();
    h.click("Button4");
    QCOMPARE(h.setting("editor", "tabspaces"), QStringLiteral("6"));
    QCOMPARE(h.setting("editor", "edgepos"), QStringLiteral("90"));
    // The menu's mark follows the saved switch.
    QCOMPARE(h.action("N60")->isChecked(), special);
    // Smart tabs disable the width.
    tick(smart);
    // Ticking smart tabs again disables the width box at once, before any save.
    QVERIFY(!width->isEnabled());
    // An empty width stops the save with a message.
    tick(smart);
    width->clear();
    // Collects the text of each modal box shown while it exists, so the save's message does not
    // block the test.
    ModalCloser closer;
    h.click("Button4");
    // Exactly one message is expected for the empty width.
    QCOMPARE(closer.texts.size(), 1);
}

void TestSettings::browsersPageOpensFromThePreviewWithTheLabelMarked()
{
    Harness h;
    h.start("English");
    h.settings->hide();
    // Written while the window is hidden so the browsers page reads it when it opens.
    h.ini.write(app::keys::Browsers[1], QStringLiteral("/usr/bin/old"));
    QString page;
    bool marked = false;
    // openSettings runs modally, so this timer fires inside it; a failed check in the lambda only
    // returns from the lambda, and the Esc below is what ends the modal loop.
    QTimer::singleShot(50, [&] {
        page = h.visiblePage();
        marked = h.child<QLabel>("LServer")->styleSheet().contains(QLatin1String("red"));
        QCOMPARE(h.child<QLineEdit>("Edit2")->text(), QStringLiteral("/usr/bin/old"));
        auto *address = h.child<QLineEdit>("Edit7");
        address->clear();
        QTest::keyClicks(address, QStringLiteral("http://localhost/"));
        // Saves the browsers page before Esc closes the window, so only the address typed here
        // changes; the browser path must come back unchanged.
        h.click("Button1");
        QTest::keyClick(h.settings, Qt::Key_Escape);
    });
    // Naming the label opens the browsers page with that label shown in red.
    h.form->openSettings(QStringLiteral("LServer"));
    QCOMPARE(page, QStringLiteral("GroupBox2"));
    QVERIFY(marked);
    QCOMPARE(h.ini.read(app::keys::ServerAddress), QStringLiteral("http://localhost/"));
    QCOMPARE(h.ini.read(app::keys::Browsers[1]), QStringLiteral("/usr/bin/old"));
    // Closing gives the label its normal colour again.
    QVERIFY(h.child<QLabel>("LServer")->styleSheet().isEmpty());
}

void TestSettings::correctionPairsChangeTheLiveListAtOnce()
{
    Harness h;
    h.start("Русский");
    h.page(62);
    auto *words = h.child<QListWidget>("ListBox1");
    auto *replacements = h.child<QListWidget>("ListBox2");
    const int rows = words->count();
    QVERIFY(rows > 0);
    // The first answer is taken as the word and the second as its replacement.
    h.answers = {QStringLiteral("qq"), QStringLiteral("quick")};
    h.click("SpeedButton9");
    // The word's box is asked for before the replacement's.
    QCOMPARE(h.asked, (QStringList{h.lang.text(txt::AutoCorrectWordTitle), h.lang.text(txt::AutoCorrectReplacementTitle)}));
    QCOMPARE(words->count(), rows + 1);
    QCOMPARE(replacements->item(rows)->text(), QStringLiteral("quick"));
    // A row chosen in one list is chosen in the other; Delete removes the pair.
    QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, words->visualItemRect(words->item(0)).center());
    // Clicking a word selects the same row in the replacement list.
    QCOMPARE(replacements->currentRow(), 0);
    const QString firstWord = words->item(0)->text();
    // Delete in either list removes the whole pair, so the count falls back to the starting
    // number.
    QTest::keyClick(replacements, Qt::Key_Delete);
    QCOMPARE(words->count(), rows);
    // A cancelled word adds nothing.
    h.click("SpeedButton9");
    // The queue is now empty, so the word prompt is cancelled and no row is added.
    QCOMPARE(words->count(), rows);
    // Saving writes the live list, with the new pair and without the deleted one.
    auto *enabled = h.child<QCheckBox>("CheckBox14");
    // Ticked only when off, so the save always stores 1 whatever the shipped state.
    if (!enabled->isChecked())
        tick(enabled);
    QVERIFY(enabled->isChecked());
    h.click("Button8");
    // The list is written to its own file; one pair added and one deleted leaves Count equal to
    // the starting row count.
    const auto doc = app::IniDocument::fromText(QString::fromUtf8(h.dir.read(QStringLiteral("bin/corr.ini"))));
    QCOMPARE(doc.value(QStringLiteral("list"), QStringLiteral("Count")), QString::number(rows));
    QString all;
    for (const auto &e : doc.entries(QStringLiteral("list")))
        all += e.second + QLatin1Char('|');
    // Values are joined with '|' in entry order, so "qq|quick|" shows the word stored directly
    // before its replacement.
    QVERIFY(all.contains(QStringLiteral("qq|quick|")));
    QVERIFY(!all.startsWith(firstWord + QLatin1Char('|')));
    QCOMPARE(h.setting("correct", "enabled"), QStringLiteral("1"));
    // Saving also updates the main window's button for the same switch.
    QVERIFY(h.button("SpeedButton10")->isChecked());
}

void TestSettings::shortcutPageRefusesClashesAndSavesWithTheTwins()
{
    Harness h;
    h.start("English");
    h.page(61);
    auto *tree = h.child<QTreeWidget>("TreeView2");
    // Shows and edits the code of the node chosen in the tree.
    auto *field = h.child<prefs::ShortcutField>("HotKey1");
    // A parent menu takes no shortcut.
    h.clickNode(tree, h.lang.textWithoutAccel(1));
    // A node that opens a menu takes no shortcut: both the field and the clear button are
    // disabled.
    QVERIFY(!field->isEnabled());
    QVERIFY(!h.child<QPushButton>("Button7")->isEnabled());
    h.clickNode(tree, h.lang.textWithoutAccel(38)); // go to
    QVERIFY(field->isEnabled());
    // The shipped code, kept so the refused and ignored keys below can be checked against it.
    const prefs::ShortcutCode goTo = field->code();
    QCOMPARE(goTo, prefs::ShortcutCode(16455));
    field->setFocus();
    {
        ModalCloser closer;
        // Ctrl+F already belongs to another command, so the field refuses it and shows one message
        // naming the owner's menu path joined by "->" and ending in " !".
        QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::ShortcutClash) + QLatin1Char(' ')
                                           + h.lang.textWithoutAccel(34) + QStringLiteral("->")
                                           + h.lang.textWithoutAccel(35) + QStringLiteral(" !")});
    }
    QCOMPARE(field->code(), goTo);
    // Ctrl alone, Alt alone and Ctrl+Alt change nothing.
    QTest::keyClick(field, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Alt, Qt::AltModifier);
    // Keys with only Ctrl or Alt, or with Ctrl and Alt together, leave the code untouched.
    QTest::keyClick(field, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(field->code(), goTo);
    // A new key for upper case reaches the editor menu's twin on saving.
    h.clickNode(tree, h.lang.textWithoutAccel(31));
    QTest::keyClick(field, Qt::Key_F11, Qt::ShiftModifier);
    // Shift and the key's code are combined with a bitwise or into the value stored for the
    // command.
    QCOMPARE(field->code(), prefs::ShortcutCode(prefs::kShift | 0x7A));
    h.clickNode(tree, h.lang.textWithoutAccel(38));
    h.click("Button7"); // clear go to
    h.click("Button2");
    const auto doc = app::IniDocument::fromText(QString::fromUtf8(h.dir.read(QStringLiteral("bin/shortcuts.ini"))));
    // Only Uppercase1 is written to the file, yet after the save both twin actions carry the new
    // shortcut.
    QCOMPARE(doc.value(QStringLiteral("shortcuts"), QStringLiteral("Uppercase1")), QString::number(prefs::kShift | 0x7A));
    QCOMPARE(doc.value(QStringLiteral("shortcuts"), QStringLiteral("Gotoline1")), QStringLiteral("0"));
    // A menu node is stored as 0 even though it never had a key.
    QCOMPARE(doc.value(QStringLiteral("shortcuts"), QStringLiteral("File1")), QStringLiteral("0"));
    QCOMPARE(h.action("Uppercase2")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    QCOMPARE(h.action("Uppercase1")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    QVERIFY(h.action("Gotoline1")->shortcut().isEmpty());
    // Undo all goes back to what the page showed when it was built; defaults to the shipped ones.
    h.clickNode(tree, h.lang.textWithoutAccel(35));
    // A new key is given first so the undo button has something to take back.
    QTest::keyClick(field, Qt::Key_F12);
    h.click("Button6");
    QCOMPARE(field->code(), prefs::ShortcutCode(16454));
    // Defaults bring back go to's shipped code even though it was cleared and saved as 0 above.
    h.click("Button3");
    h.clickNode(tree, h.lang.textWithoutAccel(38));
    QCOMPARE(field->code(), goTo);
}

void TestSettings::colourChangesAreWrittenAtOnce()
{
    Harness h;
    h.start("English");
    h.clickNode(h.settings->pageTree(), QStringLiteral("Html"));
    auto *classes = h.child<QListWidget>("LBKeyWords");
    QVERIFY(classes->count() > 2);
    // The third class is chosen because the first is selected when the page opens, so the click
    // really changes the selection.
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, classes->visualItemRect(classes->item(2)).center());
    const QString cls = classes->item(2)->text();
    auto *strike = h.child<QCheckBox>("str");
    const bool was = strike->isChecked();
    tick(strike);
    // Esc closes without any save button; the scheme file must already hold the change.
    QTest::keyClick(h.settings, Qt::Key_Escape);
    const auto doc = app::IniDocument::fromText(QString::fromUtf8(h.dir.read(QStringLiteral("bin/Html.ini"))));
    int style = 0;
    // Fails when the class has no Style value or the value is not an integer.
    QVERIFY(app::ini::parseInteger(doc.value(cls, QStringLiteral("Style")).value_or(QString()), &style));
    // The bit tested with 8 follows the strike box, so toggling it from unset sets the bit and
    // from set clears it.
    QCOMPARE(bool(style & 8), !was);
}

// Each row names a language, a scheme node, text to click in the sample and the class it must
// select.
void TestSettings::theSampleTextPicksTheClassAtTheCaret_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("clickedText"); // the click lands on its first character
    QTest::addColumn<QString>("expectedClass");
    QTest::newRow("HTML attribute") << "English" << "Html" << "class=" << "Attribute";
    QTest::newRow("HTML entity") << "Русский" << "Html" << "&amp;" << "Entity";
    QTest::newRow("HTML comment") << "English" << "Html" << "A comment" << "Comment";
    QTest::newRow("CSS property") << "Русский" << "CSS" << "color:" << "Property";
    QTest::newRow("CSS pseudo-class") << "English" << "CSS" << ":hover" << "Keyword2";
    QTest::newRow("JavaScript regular expression") << "English" << "JavaScript" << "/^[a-z]" << "Regex";
}

void TestSettings::theSampleTextPicksTheClassAtTheCaret()
{
    QFETCH(QString, language);
    QFETCH(QString, node);
    QFETCH(QString, clickedText);
    QFETCH(QString, expectedClass);
    Harness h;
    h.start(language.toUtf8().constData());
    h.clickNode(h.settings->pageTree(), node);
    auto *classes = h.child<QListWidget>("LBKeyWords");
    auto *sample = h.child<ui::EditorView>("SampleEditor");
    QVERIFY(sample->isVisible());
    QVERIFY(sample->isReadOnly());
    QCOMPARE(classes->currentRow(), 0);

    // Scintilla positions are byte offsets, so the first occurrence is searched for in the UTF-8
    // bytes rather than in characters.
    const long pos = long(sample->documentBytes().indexOf(clickedText.toUtf8()));
    QVERIFY(pos >= 0);
    // The offsets of 2 and 4 pixels push the click inside the character's cell so the caret lands
    // on it and not before it.
    const auto pointOf = [&](long p) {
        return QPoint(int(sample->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0ul, p)) + 2,
                      int(sample->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0ul, p)) + 4);
    };
    // Only the first occurrence of the text is clicked.
    QTest::mouseClick(sample->viewport(), Qt::LeftButton, {}, pointOf(pos));
    // The caret's move is announced when the editor next paints.
    QTRY_COMPARE(classes->currentItem()->text(), expectedClass);

    // The class's look changed on the page shows in the sample at once, and the text stays as shipped.
    const QByteArray before = sample->documentBytes();
    auto *bold = h.child<QCheckBox>("bold");
    const bool wasBold = bold->isChecked();
    // The sample restyles at once, so no save is needed for the change to show.
    tick(bold);
    // A weight of 600 or more after taking the absolute value counts as bold.
    const auto boldAt = [&](long p) {
        const long style = sample->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, p);
        // The toolkit passes its font weight negated.
        return std::abs(sample->SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, style)) >= 600;
    };
    QTRY_COMPARE(boldAt(pos), !wasBold);
    // The sample is read-only, so typing leaves its bytes as they were.
    QTest::keyClicks(sample, QStringLiteral("xyz"));
    QCOMPARE(sample->documentBytes(), before);
    // Esc in the sample closes the window, as it does anywhere else in it.
    QTest::keyClick(sample, Qt::Key_Escape);
    // Esc typed in the sample reaches the window and closes it.
    QVERIFY(!h.settings->isVisible());
}

void TestSettings::detailedUndoReachesTheEditor()
{
    Harness h;
    h.start("English");
    ui::EditorView *editor = h.form->currentEditor();
    QVERIFY(editor);
    auto *detailed = h.child<QCheckBox>("CheckBox10");
    QVERIFY(detailed->isChecked()); // the shipped setting: detailed undo
    // Runs with grouped undo on, then off, saving the general page each time.
    for (const bool grouped : {true, false}) {
        h.page(304);
        // The box must end up unticked for grouped undo and ticked for detailed, so it is toggled
        // only when it does not match yet.
        if (detailed->isChecked() == grouped)
            tick(detailed);
        h.click("Button12");
        QCOMPARE(h.setting("general", "GroupUndo"), grouped ? QStringLiteral("1") : QStringLiteral("0"));
        // The document is emptied each round so one undo acts only on the two keys typed here.
        editor->setDocumentBytes("");
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("ab"));
        editor->undo();
        // Grouped undo takes back "ab" in one step, leaving empty text; detailed undo takes back
        // only "b", leaving "a".
        QCOMPARE(editor->text(), grouped ? QString() : QStringLiteral("a"));
    }
}

void TestSettings::associationsRegisterAndUnregister()
{
    QTemporaryDir xdg;
    // Both variables are set before the harness exists, and the temporary folder removes
    // everything when the test ends.
    qputenv("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")).toUtf8());
    Harness h;
    h.start("Русский");
    h.page(777);
    auto *list = h.child<QListWidget>("ListBox3");
    // The duplicate ".htm" is dropped, so three prompts leave two rows.
    h.answers = {QStringLiteral(".htm"), QStringLiteral(".htm"), QStringLiteral(".php")};
    for (int i = 0; i < 3; ++i)
        h.click("Button11");
    QCOMPARE(h.asked.value(0), h.lang.text(txt::NewExtensionTitle));
    QCOMPARE(list->count(), 2);
    h.click("Button10");
    // Saved extensions are joined with '|' in list order.
    QCOMPARE(h.setting("editor", "assoclist"), QStringLiteral(".htm|.php"));
    // Built from the same environment so its desktop file path matches the one the save wrote
    // under the temporary folder.
    const prefs::FileAssociations assoc(prefs::XdgFolders::fromEnvironment(), QString());
    QVERIFY(assoc.desktopFile().startsWith(xdg.path()));
    QVERIFY(QFile::exists(assoc.desktopFile()));
    // Removing both and saving takes the registration back.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is chosen each time because each removal shifts the remaining row up.
        list->setCurrentRow(0);
        h.click("Button14");
    }
    h.click("Button10");
    QCOMPARE(h.setting("editor", "assoclist"), QString());
    // Saving an empty list stores an empty value and deletes the desktop file.
    QVERIFY(!QFile::exists(assoc.desktopFile()));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

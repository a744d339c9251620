// The new-project wizard and the site manager's settings dialog, driven with keys and the mouse on a
// temporary program folder: messages, steps, the file list, what Finish writes, opacity as it is dragged.
#include "app/mainini.h"
#include "app/settingskeys.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/projects.h"
#include "site/widgets/sitemanagersettings.h"
#include "site/widgets/newprojectwizard.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

using namespace qm;

namespace {
// Reads the named language's file from the test folder's program folders with code page 1251 and
// returns the table by value, so it can be used directly in a member initializer or a const local.
prefs::LanguageTable loaded(const test::TestFolder &dir, const QString &language)
{
    prefs::LanguageTable lang;
    lang.load(dir.folders().languageFile(language), 1251);
    return lang;
}

// Types text the way a keyboard layout does, one key event per character (Cyrillic included).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
} // namespace

class TestSiteWizard : public QObject {
    Q_OBJECT

    struct Harness {
        // Members are built in declaration order, so dir must stay above lang and wizard: both
        // initializers call into dir, and moving it lower would hand them an unconstructed folder.
        test::TestFolder dir;
        prefs::LanguageTable lang;
        site::NewProjectWizard wizard;
        // What the stubbed file and folder choosers hand back; a test sets these before clicking
        // the add buttons, and no real dialog ever opens.
        QStringList chosenFiles;
        QString chosenFolder;

        explicit Harness(const QString &language = QStringLiteral("English"))
            : lang(loaded(dir, language))
            , wizard(dir.folders(), lang)
        {
            // The lambdas capture this and read the fields at call time, so changing chosenFiles
            // after construction still reaches the wizard.
            wizard.setFileChooser([this](QWidget *, const ui::FileRequest &) { return chosenFiles; });
            wizard.setFolderChooser([this](QWidget *) { return chosenFolder; });
        }
        template <typename T>
        T *child(const char *name) { return wizard.findChild<T *>(QString::fromLatin1(name)); }
        // Waits for activation so that checks on focus, such as Edit1 having it right after
        // opening, are reliable.
        void open()
        {
            wizard.show();
            QVERIFY(QTest::qWaitForWindowActive(&wizard));
        }
    };

private slots:
    // QTest runs each private slot as its own case; every case builds a fresh Harness and folder,
    // so no case sees another's projects.
    void nameStepRefusesEmptyAndTakenNames();
    void filesAreCollectedAndFinishWritesTheProject();
    void escapeCreatesNothingAndReopeningStartsOver();
    void opacityFollowsTheBarAndIsStored();
};

void TestSiteWizard::nameStepRefusesEmptyAndTakenNames()
{
    Harness h;
    // Registers a project called "Site" before the wizard opens; the later "sITE" differs only in
    // case and is still refused, so the name check ignores case.
    site::ProjectRegistry(site::ProjectRegistry::defaultPath(h.dir.folders())).add(QStringLiteral("Site"), QStringLiteral("/p/Site.qmp"), 0);
    h.open();
    auto *name = h.child<QLineEdit>("Edit1");
    QVERIFY(name->hasFocus());
    QCOMPARE(h.wizard.windowTitle(), h.lang.text(txt::SiteWizardCaption));
    // On step 1 BitBtn3 and Label2 are disabled and Label4 is enabled; step 2 swaps the first two,
    // as checked after Enter below.
    QVERIFY(!h.child<QPushButton>("BitBtn3")->isEnabled());
    QVERIFY(h.child<QLabel>("Label4")->isEnabled());
    QVERIFY(!h.child<QLabel>("Label2")->isEnabled());

    // Closes each message box as it appears and records its text, in order; without it the modal
    // box would block the key click.
    test::ModalCloser closer;
    QTest::keyClick(name, Qt::Key_Return);
    // QTRY_COMPARE polls because the box is shown and closed from the event loop, not during
    // keyClick itself.
    QTRY_COMPARE(closer.texts.size(), 1);
    QCOMPARE(closer.texts[0], h.lang.text(txt::SiteNameMissing));
    QCOMPARE(h.wizard.step(), 1);

    QTest::keyClicks(name, QStringLiteral("sITE"));
    QTest::mouseClick(h.child<QPushButton>("NextButton"), Qt::LeftButton);
    QTRY_COMPARE(closer.texts.size(), 2);
    QCOMPARE(closer.texts[1], h.lang.text(txt::NameAlreadyExists));
    QCOMPARE(h.wizard.step(), 1);
    // After a refused name the whole text is left selected rather than cleared.
    QCOMPARE(name->selectedText(), QStringLiteral("sITE"));

    // Typing replaces the selected name; Enter goes on.
    QTest::keyClicks(name, QStringLiteral("new site"));
    QTest::keyClick(name, Qt::Key_Return);
    // A name that is neither empty nor taken moves on with no message.
    QCOMPARE(h.wizard.step(), 2);
    QVERIFY(h.child<QPushButton>("BitBtn3")->isEnabled());
    QVERIFY(!h.child<QLabel>("Label4")->isEnabled());
    // On the last step the forward button reads as Finish, compared with the accelerator-free text
    // from the language table.
    QCOMPARE(h.child<QPushButton>("NextButton")->text(), h.lang.textWithoutAccel(txt::WizardFinish));
    // Going back keeps what was typed; the name is not reset between steps.
    QTest::mouseClick(h.child<QPushButton>("BitBtn3"), Qt::LeftButton);
    QCOMPARE(h.wizard.step(), 1);
    QCOMPARE(name->text(), QStringLiteral("new site"));
}

void TestSiteWizard::filesAreCollectedAndFinishWritesTheProject()
{
    Harness h;
    // Two files in w/ are picked directly; tree/ holds a.html, a hidden file and sub/b.html for
    // the folder import.
    const QString one = h.dir.write(QStringLiteral("w/one.html"), "1");
    const QString two = h.dir.write(QStringLiteral("w/two.css"), "2");
    h.dir.write(QStringLiteral("tree/a.html"), "a");
    h.dir.write(QStringLiteral("tree/.hidden"), "h");
    h.dir.write(QStringLiteral("tree/sub/b.html"), "b");
    // Set before opening, since the choosers only read these fields when the buttons are clicked.
    h.chosenFiles = {one, two};
    h.chosenFolder = h.dir.file(QStringLiteral("tree"));
    h.open();
    QTest::keyClicks(h.child<QLineEdit>("Edit1"), QStringLiteral("mysite"));
    QTest::keyClick(h.child<QLineEdit>("Edit1"), Qt::Key_Return);
    QCOMPARE(h.wizard.step(), 2);

    QTest::mouseClick(h.child<QToolButton>("SpeedButton1"), Qt::LeftButton);
    QTest::mouseClick(h.child<QToolButton>("SpeedButton1"), Qt::LeftButton); // duplicates are kept until Finish
    {
        // Answers the subfolder question with No, and the recorded texts prove exactly one
        // question is asked.
        test::ModalCloser closer(QMessageBox::No); // without subfolders
        QTest::mouseClick(h.child<QToolButton>("SpeedButton2"), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::IncludeSubfoldersPrompt)});
    }
    const QString a = h.dir.file(QStringLiteral("tree/a.html"));
    // Traced: two adds give one,two,one,two; the folder without subfolders adds only a.html, and
    // the hidden file is skipped.
    QCOMPARE(h.wizard.files(), (QStringList{one, two, one, two, a}));

    // Select the second "one" and the folder's file with the mouse, then remove them.
    auto *list = h.child<QListWidget>("ListBox1");
    // A plain click selects row 2, the second "one", then Ctrl+click adds row 4, "a"; SpeedButton3
    // removes both, leaving one,two,two.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(4)).center());
    QTest::mouseClick(h.child<QToolButton>("SpeedButton3"), Qt::LeftButton);
    QCOMPARE(h.wizard.files(), (QStringList{one, two, two}));
    {
        // With Yes, the folder adds a.html and sub/b.html after the entries already listed; the
        // hidden file is again left out.
        test::ModalCloser closer(QMessageBox::Yes); // with subfolders
        QTest::mouseClick(h.child<QToolButton>("SpeedButton2"), Qt::LeftButton);
    }
    QCOMPARE(h.wizard.files(), (QStringList{one, two, two, a, h.dir.file(QStringLiteral("tree/sub/b.html"))}));

    QTest::mouseClick(h.child<QPushButton>("NextButton"), Qt::LeftButton);
    QCOMPARE(h.wizard.result(), int(QDialog::Accepted));
    // The project lands in the data folder as projects/<name>.qmp.
    const QString project = h.dir.folders().data() + QStringLiteral("projects/mysite.qmp");
    QCOMPARE(h.wizard.createdFile(), project);
    // Finish drops duplicates, keeping the first occurrence: one,two,two,a,b is written as
    // one,two,a,b.
    QCOMPARE(site::readProjectFile(project), (QStringList{one, two, a, h.dir.file(QStringLiteral("tree/sub/b.html"))}));
    // Exactly one registry entry, with the typed name and the full project path.
    const auto registered = site::ProjectRegistry(site::ProjectRegistry::defaultPath(h.dir.folders())).list(0);
    QCOMPARE(registered.size(), 1);
    QCOMPARE(registered[0].name, QStringLiteral("mysite"));
    QCOMPARE(registered[0].path, project);
}

void TestSiteWizard::escapeCreatesNothingAndReopeningStartsOver()
{
    Harness h(QStringLiteral("Русский"));
    // The registry file's bytes before the wizard runs, compared after Escape to show it is left
    // byte-for-byte unchanged.
    const QByteArray registryBefore = h.dir.read(QStringLiteral("bin/projects/main.ini"));
    h.open();
    QCOMPARE(h.child<QPushButton>("NextButton")->text(), QStringLiteral("Вперёд"));
    // Cyrillic goes through typeText, one key event per character; the Latin names elsewhere use
    // keyClicks.
    typeText(h.child<QLineEdit>("Edit1"), QStringLiteral("сайт"));
    QTest::keyClick(h.child<QLineEdit>("Edit1"), Qt::Key_Return);
    QCOMPARE(h.child<QPushButton>("NextButton")->text(), QStringLiteral("Готово"));
    // Escape on step 2 rejects the dialog without writing the project file or touching the
    // registry.
    QTest::keyClick(&h.wizard, Qt::Key_Escape);
    QVERIFY(!h.wizard.isVisible());
    QCOMPARE(h.wizard.result(), int(QDialog::Rejected));
    QCOMPARE(h.dir.read(QStringLiteral("bin/projects/main.ini")), registryBefore);
    QVERIFY(!QFile::exists(h.dir.folders().data() + QStringLiteral("projects/сайт.qmp")));

    // The same wizard object shown again starts over at step 1 with an empty, focused name.
    h.open();
    QCOMPARE(h.wizard.step(), 1);
    QVERIFY(h.child<QLineEdit>("Edit1")->text().isEmpty());
    QVERIFY(h.child<QLineEdit>("Edit1")->hasFocus());
    // A name that cannot be a file name is refused before any file is written.
    test::ModalCloser closer;
    QTest::keyClicks(h.child<QLineEdit>("Edit1"), QStringLiteral("../main"));
    QTest::keyClick(h.child<QLineEdit>("Edit1"), Qt::Key_Return);
    QTRY_COMPARE(closer.texts.size(), 1);
    // This refusal has its own message, different from the ones for an empty or taken name.
    QCOMPARE(closer.texts[0], h.lang.text(txt::ProjectNameUnusable));
    QCOMPARE(h.wizard.step(), 1);
}

void TestSiteWizard::opacityFollowsTheBarAndIsStored()
{
    test::TestFolder dir;
    const prefs::LanguageTable lang = loaded(dir, QStringLiteral("English"));
    // The stored opacity is 100 before the dialog opens, and the bar and Label2 take their start
    // value from it.
    app::MainIni ini(dir.folders().settingsFile());
    ini.write(app::keys::InspectorOpacity, 100);
    // The dialog's parent is this widget; its window opacity is what the bar is expected to
    // change.
    QWidget manager;
    manager.show();
    site::SiteManagerSettingsDialog dialog(&ini, lang, &manager);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *bar = dialog.findChild<QScrollBar *>(QStringLiteral("ScrollBar1"));
    QCOMPARE(bar->value(), 100);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("100"));
    QCOMPARE(dialog.windowTitle(), lang.textWithoutAccel(txt::SettingsCaption));

    // Each step is written to the ini straight away, not when the dialog closes: Right goes 100 to
    // 101, End gives 255, Home gives 30, so the bar runs from 30 to 255.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(ini.read(app::keys::InspectorOpacity), 101);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("101"));
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(ini.read(app::keys::InspectorOpacity), 255);
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(ini.read(app::keys::InspectorOpacity), 30);
    // windowOpacity is a fraction, here 30/255, about 0.118; times 255 and rounded, it gives 30
    // again.
    QCOMPARE(qRound(manager.windowOpacity() * 255), 30);
    // Escape leaves the last value in place; nothing is rolled back on cancel.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ini.read(app::keys::InspectorOpacity), 30);
}

QTEST_MAIN(TestSiteWizard)
#include "tst_sitewizard.moc"

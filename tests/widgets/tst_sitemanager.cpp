// The site manager as the user meets it: shown from the main window's check item, a project chosen,
// folders entered with the keyboard and mouse, files opened into editor tabs, the file list kept with
// the tool bars, menus and in-place rename, projects created, opened, imported and deleted.
#include "app/settingskeys.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "site/projects.h"
#include "site/widgets/sitemanager.h"
#include "support/mainwindowharness.h"
#include "support/modalcloser.h"
#include "ui/editorview.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace qm;

class TestSiteManager : public QObject {
    Q_OBJECT

    struct Harness : test::MainWindowHarness {
        site::SiteManager *manager = nullptr;
        QString site;     // the site's folder
        QString project;  // its project file
        QStringList chosen;
        std::optional<QString> typedName;

        // A site of three files in two folders, registered as project "site"; the main window shows
        // the site manager through its menu item.
        void startWithSite(const char *language = "English")
        {
            site = dir.file(QStringLiteral("www"));
            for (const char *f : {"www/index.htm", "www/css/a.css", "www/img/b.png", "www/img/c.png"})
                dir.write(QString::fromLatin1(f), QByteArray("<p>") + f + "</p>");
            project = dir.folders().data() + QStringLiteral("projects/site.qmp");
            site::addToProjectFile(project, {site + "/index.htm", site + "/css/a.css", site + "/img/b.png", site + "/img/c.png"});
            site::ProjectRegistry(site::ProjectRegistry::defaultPath(dir.folders())).add(QStringLiteral("site"), project, 0);
            ini.WriteString(QStringLiteral("lang"), QStringLiteral("lang"), QString::fromUtf8(language));
            start();
            manager = form->findChild<site::SiteManager *>(QStringLiteral("TSiteManager"));
            QVERIFY(manager);
            QVERIFY(!manager->isVisible());
            action("N15")->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(manager));
            manager->setFileChooser([this](QWidget *, const ui::FileRequest &) { return chosen; });
            manager->setNamePrompt([this](QWidget *, const QString &, const QString &, const QString &) { return typedName; });
        }
        QListWidget *list() const { return manager->findChild<QListWidget *>(QStringLiteral("FileList")); }
        QStringList rows() const
        {
            QStringList out;
            for (int i = 0; i < list()->count(); ++i)
                out << list()->item(i)->text();
            return out;
        }
        QListWidgetItem *row(const QString &name) const
        {
            const auto found = list()->findItems(name, Qt::MatchExactly);
            return found.isEmpty() ? nullptr : found.first();
        }
        void clickRow(const QString &name, Qt::KeyboardModifiers mods = {})
        {
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, mods, list()->visualItemRect(row(name)).center());
        }
        void doubleClickRow(const QString &name)
        {
            const QPoint at = list()->visualItemRect(row(name)).center();
            QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
        }
        void chooseProject(int index)
        {
            auto *combo = manager->findChild<QComboBox *>(QStringLiteral("ProjectList"));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            // Keys change the current entry; the choice is made when the list is used.
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
        }
        QStringList projectKeys() const { return site::readProjectFile(project); }
    };

private slots:
    void browseAndOpenFiles();
    void keepTheFileList();
    void deleteFromDiskUsesTheTrashAndKeepsEmptyFolders();
    void projectsAreOpenedImportedAndDeleted();
    void closingUnchecksTheMenuItem();
};

void TestSiteManager::browseAndOpenFiles()
{
    Harness h;
    h.startWithSite();
    QVERIFY(h.rows().isEmpty());
    QVERIFY(!h.manager->action(QStringLiteral("ToolButton7"))->isEnabled());
    QVERIFY(!h.manager->action(QStringLiteral("Publish"))->isEnabled());
    h.chooseProject(0);
    QVERIFY(h.manager->action(QStringLiteral("Publish"))->isEnabled());
    QCOMPARE(h.manager->tree().root(), h.site + QLatin1Char('/'));
    QCOMPARE(h.rows(), (QStringList{"css", "img", "index.htm"}));
    QVERIFY(h.manager->action(QStringLiteral("ToolButton7"))->isEnabled());

    // The status bar shows a file's size and date.
    h.clickRow(QStringLiteral("index.htm"));
    QVERIFY(h.manager->statusBar()->currentMessage().startsWith(QStringLiteral("20 b  ")));
    h.clickRow(QStringLiteral("img"));
    QVERIFY(h.manager->statusBar()->currentMessage().isEmpty());

    // Into a folder with a double click, back with Enter on "..".
    h.doubleClickRow(QStringLiteral("img"));
    QCOMPARE(h.rows(), (QStringList{"..", "b.png", "c.png"}));
    QVERIFY(!(h.row(QStringLiteral(".."))->flags() & Qt::ItemIsUserCheckable));
    h.list()->setCurrentRow(0);
    QTest::keyClick(h.list(), Qt::Key_Return);
    QCOMPARE(h.rows(), (QStringList{"css", "img", "index.htm"}));

    // Rows drag out as file addresses (the editor opens dropped files); folders do not.
    {
        const QModelIndex file = h.list()->model()->index(2, 0);
        const QModelIndex folder = h.list()->model()->index(0, 0);
        std::unique_ptr<QMimeData> dragged(h.list()->model()->mimeData({file, folder}));
        QVERIFY(dragged);
        QCOMPARE(dragged->urls(), QList<QUrl>{QUrl::fromLocalFile(h.site + QStringLiteral("/index.htm"))});
    }

    // A double click on a file opens it; the untouched first tab takes it, the next file gets a tab.
    h.doubleClickRow(QStringLiteral("index.htm"));
    auto *docs = h.form->findChild<documents::DocumentTabs *>();
    QCOMPARE(docs->count(), 1);
    QCOMPARE(docs->currentPath(), h.site + QStringLiteral("/index.htm"));
    h.doubleClickRow(QStringLiteral("css"));
    h.doubleClickRow(QStringLiteral("a.css"));
    QCOMPARE(docs->count(), 2);
    QCOMPARE(docs->currentPath(), h.site + QStringLiteral("/css/a.css"));
    // Switch back with the keyboard and close the tab: the manager is not disturbed.
    QTest::keyClick(h.form.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(docs->currentPath(), h.site + QStringLiteral("/index.htm"));
    QCOMPARE(h.rows(), (QStringList{"..", "a.css"}));

    // Open several checked files at once.
    h.doubleClickRow(QStringLiteral(".."));
    h.doubleClickRow(QStringLiteral("img"));
    h.row(QStringLiteral("b.png"))->setCheckState(Qt::Checked);
    h.row(QStringLiteral("c.png"))->setCheckState(Qt::Checked);
    auto *filesMenu = h.manager->findChild<QMenu *>(QStringLiteral("N2"));
    emit filesMenu->aboutToShow();
    QVERIFY(h.manager->action(QStringLiteral("N9"))->isVisible());
    QVERIFY(!h.manager->action(QStringLiteral("N7"))->isVisible());
    h.manager->action(QStringLiteral("N9"))->trigger();
    QCOMPARE(docs->count(), 4);
}

void TestSiteManager::keepTheFileList()
{
    Harness h;
    h.startWithSite();
    h.chooseProject(0);
    test::ModalCloser closer(QMessageBox::Yes);

    // A new folder at the top stays visible although it holds no file.
    h.typedName = QStringLiteral("new");
    h.manager->action(QStringLiteral("N16"))->trigger();
    QVERIFY(QFileInfo(h.site + QStringLiteral("/new")).isDir());
    QVERIFY(h.projectKeys().contains(h.site + QStringLiteral("/new/")));
    QCOMPARE(h.rows(), (QStringList{"css", "img", "new", "index.htm"}));

    // A new file inside it, then a name that cannot be a file name.
    h.doubleClickRow(QStringLiteral("new"));
    h.typedName = QStringLiteral("page.htm");
    h.manager->action(QStringLiteral("N8"))->trigger();
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/new/page.htm")));
    QCOMPARE(h.rows(), (QStringList{"..", "page.htm"}));
    h.typedName = QStringLiteral("../evil.htm");
    h.manager->action(QStringLiteral("N8"))->trigger();
    QTRY_VERIFY(closer.texts.contains(h.lang.text(txt::NameUnusable)));
    QVERIFY(!QFileInfo::exists(h.site + QStringLiteral("/evil.htm")));

    // Rename in place: F2, type, Enter. The file is renamed on disk and in the project.
    h.clickRow(QStringLiteral("page.htm"));
    QTest::keyClick(h.list(), Qt::Key_F2);
    auto *editor = h.list()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("renamed.htm"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(h.rows(), (QStringList{"..", "renamed.htm"}));
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/new/renamed.htm")));
    QVERIFY(h.projectKeys().contains(h.site + QStringLiteral("/new/renamed.htm")));
    QVERIFY(!h.projectKeys().contains(h.site + QStringLiteral("/new/page.htm")));

    // Removing the last file of a folder keeps the folder in the project.
    h.clickRow(QStringLiteral("renamed.htm"));
    QTest::mouseClick(h.manager->findChild<QToolBar *>(QStringLiteral("LeftTools"))
                          ->widgetForAction(h.manager->action(QStringLiteral("ToolButton6"))),
                      Qt::LeftButton);
    QCOMPARE(h.rows(), QStringList{".."});
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/new/renamed.htm"))); // only left the project
    QVERIFY(h.projectKeys().contains(h.site + QStringLiteral("/new/")));

    // Removing the folder img from the project does not touch a folder img2.
    h.dir.write(QStringLiteral("www/img2/d.png"), "d");
    h.chosen = {h.site + QStringLiteral("/img2/d.png")};
    h.doubleClickRow(QStringLiteral(".."));
    h.manager->action(QStringLiteral("ToolButton7"))->trigger();
    QCOMPARE(h.rows(), (QStringList{"css", "img", "img2", "new", "index.htm"}));
    h.clickRow(QStringLiteral("img"));
    const int questions = int(closer.texts.size());
    h.manager->action(QStringLiteral("N28"))->trigger();
    QCOMPARE(closer.texts.size(), questions + 1);
    QCOMPARE(closer.texts.last(), h.lang.text(txt::RemoveFolderFromProjectPrompt));
    QCOMPARE(h.rows(), (QStringList{"css", "img2", "new", "index.htm"}));
    QVERIFY(h.projectKeys().contains(h.site + QStringLiteral("/img2/d.png")));
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/img/b.png")));
}

void TestSiteManager::deleteFromDiskUsesTheTrashAndKeepsEmptyFolders()
{
    Harness h;
    qputenv("XDG_DATA_HOME", h.dir.file(QStringLiteral("xdg-data")).toUtf8());
    h.startWithSite();
    h.chooseProject(0);
    h.doubleClickRow(QStringLiteral("css"));
    h.clickRow(QStringLiteral("a.css"));
    {
        test::ModalCloser closer(QMessageBox::No);
        h.manager->action(QStringLiteral("N43"))->trigger();
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::DeleteFileFromDiskPrompt)});
    }
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/css/a.css")));
    {
        test::ModalCloser closer(QMessageBox::Yes);
        h.manager->action(QStringLiteral("N43"))->trigger();
    }
    QVERIFY(!QFileInfo::exists(h.site + QStringLiteral("/css/a.css")));
    // In the trash, with the record a file manager needs to put it back.
    QVERIFY(QFileInfo::exists(h.dir.file(QStringLiteral("xdg-data/Trash/files/a.css"))));
    QVERIFY(QFileInfo::exists(h.dir.file(QStringLiteral("xdg-data/Trash/info/a.css.trashinfo"))));
    QCOMPARE(h.rows(), QStringList{".."});
    QVERIFY(h.projectKeys().contains(h.site + QStringLiteral("/css/")));

    // Checked rows: both image files go.
    h.doubleClickRow(QStringLiteral(".."));
    h.doubleClickRow(QStringLiteral("img"));
    h.manager->action(QStringLiteral("N12"))->trigger();
    QVERIFY(h.row(QStringLiteral(".."))->checkState() != Qt::Checked);
    {
        test::ModalCloser closer(QMessageBox::Yes);
        h.manager->action(QStringLiteral("N51"))->trigger();
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::DeleteCheckedFromDiskPrompt)});
    }
    QVERIFY(!QFileInfo::exists(h.site + QStringLiteral("/img/b.png")));
    QVERIFY(!QFileInfo::exists(h.site + QStringLiteral("/img/c.png")));
    QCOMPARE(h.rows(), QStringList{".."});
}

void TestSiteManager::projectsAreOpenedImportedAndDeleted()
{
    Harness h;
    h.startWithSite("Русский");
    QCOMPARE(h.manager->windowTitle(), QStringLiteral("Инспектор проектов"));
    // Open a project file from elsewhere: registered once, chosen and opened.
    const QString other = h.dir.write(QStringLiteral("elsewhere/other.qmp"), QByteArray("[files]\n") + h.site.toUtf8() + "/index.htm=\n");
    h.chosen = {other};
    h.manager->action(QStringLiteral("N4"))->trigger();
    h.manager->action(QStringLiteral("N4"))->trigger();
    QCOMPARE(h.manager->projects().size(), 2);
    QCOMPARE(h.manager->projectFile(), other);
    QCOMPARE(h.rows(), QStringList{"index.htm"});

    // A project with missing files asks; No keeps them listed after the others.
    const QString gappy = h.dir.write(QStringLiteral("elsewhere/gappy.qmp"),
                                      QByteArray("[files]\n") + h.site.toUtf8() + "/gone1.htm=\n" + h.site.toUtf8()
                                          + "/gone2.htm=\n" + h.site.toUtf8() + "/index.htm=\n");
    h.chosen = {gappy};
    {
        test::ModalCloser closer(QMessageBox::No);
        h.manager->action(QStringLiteral("N4"))->trigger();
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::MissingProjectFilesPrompt)});
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Отсутствующие файлы")});
    }
    QCOMPARE(h.rows(), (QStringList{"index.htm", "gone1.htm", "gone2.htm"}));
    {
        test::ModalCloser closer(QMessageBox::Yes);
        h.manager->chooseProject(2);
    }
    QCOMPARE(h.rows(), QStringList{"index.htm"});
    QCOMPARE(site::readProjectFile(gappy).size(), 1);

    // Import, then a ".proj" of another shape, which says so and registers nothing.
    h.chosen = {h.dir.write(QStringLiteral("import/old.prj"), QByteArray("[Files]\n1=") + h.site.toUtf8() + "/css/a.css\n")};
    h.manager->action(QStringLiteral("N15"))->trigger();
    QCOMPARE(h.manager->projects().size(), 4);
    QCOMPARE(h.manager->projects().last().name, QStringLiteral("old"));
    QCOMPARE(h.rows(), QStringList{"a.css"});
    h.chosen = {h.dir.write(QStringLiteral("import/odd.proj"), "[Other]\nx=1\n")};
    {
        test::ModalCloser closer;
        h.manager->action(QStringLiteral("N15"))->trigger();
        QCOMPARE(closer.texts.size(), 1);
        QVERIFY(closer.texts[0].contains(QStringLiteral("odd.proj")));
    }
    QCOMPARE(h.manager->projects().size(), 4);

    // Delete the project "other": only its project file goes, the site stays.
    h.chooseProject(1);
    {
        test::ModalCloser closer(QMessageBox::Yes);
        h.manager->action(QStringLiteral("N14"))->trigger();
    }
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(QFileInfo::exists(h.site + QStringLiteral("/index.htm")));
    QCOMPARE(h.manager->projects().size(), 3);
    QCOMPARE(h.manager->projects()[1].path, gappy);
    QVERIFY(h.rows().isEmpty());

    // A project whose file is gone: message 136, nothing listed.
    QFile::remove(gappy);
    {
        test::ModalCloser closer;
        h.manager->chooseProject(1);
        QCOMPARE(closer.texts, QStringList{h.lang.text(txt::ProjectFileMissing)});
    }
    QVERIFY(h.rows().isEmpty());
    QVERIFY(!h.manager->action(QStringLiteral("ToolButton7"))->isEnabled());
}

void TestSiteManager::closingUnchecksTheMenuItem()
{
    Harness h;
    h.startWithSite();
    QVERIFY(h.action("N15")->isChecked());
    QVERIFY(h.ini.read(app::keys::ProjectInspector));
    h.manager->setWindowOpacity(200 / 255.0);
    // The window's close button.
    QVERIFY(h.manager->close());
    QVERIFY(!h.manager->isVisible());
    QVERIFY(!h.action("N15")->isChecked());
    QVERIFY(!h.ini.read(app::keys::ProjectInspector));
    QCOMPARE(h.ini.read(app::keys::InspectorOpacity), 200);
    // The menu item shows it again.
    h.action("N15")->trigger();
    QVERIFY(h.manager->isVisible());
    QVERIFY(h.ini.read(app::keys::ProjectInspector));
}

QTEST_MAIN(TestSiteManager)
#include "tst_sitemanager.moc"

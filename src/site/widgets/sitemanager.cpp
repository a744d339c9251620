/*
 * Provides the site manager's tool window, which lists the registered projects in a combo box and
 * the files of the open project as a folder tree in a checkable list. Opening a project reads its
 * project file into m_tree, and display() rebuilds the list from m_tree's rows. Every command that
 * changes the project first writes the project file, then calls reload() to reread it, keeping the
 * folder the user was in. The commands reached from menus and tool bars run through guarded(), so
 * an exception ends that command with an error message. The file dialogs, the name prompt and the
 * new-project wizard are held as replaceable callables.
 */
#include "site/widgets/sitemanager.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "documents/filetypes.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/localname.h"
#include "site/ftpaccounts.h"
#include "site/widgets/sitemanagersettings.h"
#include "site/widgets/publishdialog.h"
#include "site/widgets/newprojectwizard.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace qm::site {

namespace {
// Item data roles for each list row: its kind, its bare name, and its full path from m_tree. They
// start above Qt::UserRole, which is left unused.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kPathRole = Qt::UserRole + 3;

// The file list: rows drag out as file addresses, which the editor opens when they are dropped on it.
class ProjectFileList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Rows drag out only as a list of file URLs.
    QStringList mimeTypes() const override { return {QStringLiteral("text/uri-list")}; }
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        QList<QUrl> urls;
        for (const QListWidgetItem *item : items)
            if (ProjectRow::Kind(item->data(kKindRole).toInt()) == ProjectRow::Kind::File)
                urls.append(QUrl::fromLocalFile(item->data(kPathRole).toString()));
        // When no file row is among the dragged ones, no data is produced and no drag starts, so
        // folder and drive rows cannot be dragged out.
        if (urls.isEmpty())
            return nullptr;
        auto *data = new QMimeData;
        data->setUrls(urls);
        return data;
    }
};

// Deleting from disk moves to the desktop's trash, so a mistaken delete can be undone; where there is
// no trash the item is deleted.
void deleteFromDiskPath(const QString &path, bool folder)
{
    // The toolkit puts the trash's folders into the working folder when the user's data folder does
    // not exist yet, so it is made first.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash"));
    // When moving to the trash fails, the item is deleted permanently: a folder with all of its
    // contents, a file on its own.
    if (QFile::moveToTrash(path))
        return;
    if (folder)
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}
} // namespace

SiteManager::SiteManager(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent)
    : QMainWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_folders(std::move(folders))
    , m_ini(ini)
    , m_lang(lang)
    , m_chooseFiles(ui::chooseWithDialog)
    , m_chooseFolder([this](QWidget *parent) {
        return QFileDialog::getExistingDirectory(parent, text(txt::ChooseFolderTitle));
    })
    , m_askName([](QWidget *parent, const QString &title, const QString &prompt, const QString &initial) {
        bool ok = false;
        const QString name = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, initial, &ok);
        return ok ? std::optional<QString>(name) : std::nullopt;
    })
    , m_runWizard([this](QWidget *parent) {
        NewProjectWizard wizard(m_folders, m_lang, parent);
        return wizard.exec() == QDialog::Accepted ? wizard.createdFile() : QString();
    })
{
    setObjectName(QStringLiteral("TSiteManager"));
    // With delete-on-close off, closing only hides the window, and the object with its open
    // project stays for the next showing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    // The actions and menus take their captions from the caption table, by their names.
    auto makeAction = [this](const char *name, std::function<void()> work) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, work = std::move(work)] { guarded(work); });
        return a;
    };
    // Turns a member function into a callable that makeAction can store.
    auto run = [this](void (SiteManager::*work)()) { return [this, work] { (this->*work)(); }; };
    QAction *openProjectFile = makeAction("N4", run(&SiteManager::openProjectFile));
    QAction *newProject = makeAction("N5", run(&SiteManager::newProject));
    QAction *deleteProject = makeAction("N14", run(&SiteManager::deleteProject));
    QAction *importProject = makeAction("N15", run(&SiteManager::importProject));
    QAction *publishSettings = makeAction("PublishSettings", run(&SiteManager::publishSettings));
    QAction *publish = makeAction("Publish", run(&SiteManager::publish));
    QAction *openChecked = makeAction("N9", run(&SiteManager::openChecked));
    QAction *openFile = makeAction("N7", run(&SiteManager::openSelected));
    QAction *newFile = makeAction("N8", run(&SiteManager::newFile));
    QAction *newFolder = makeAction("N16", run(&SiteManager::newFolder));
    QAction *removeChecked = makeAction("N13", run(&SiteManager::removeChecked));
    QAction *removeRow = makeAction("N28", [this] {
        if (const auto row = selectedRow())
            removeFromProject(*row, true);
    });
    QAction *deleteChecked = makeAction("N51", run(&SiteManager::deleteChecked));
    QAction *deleteRow = makeAction("N43", [this] {
        if (const auto row = selectedRow())
            deleteFromDisk(*row);
    });
    QAction *renameRow = makeAction("N44", run(&SiteManager::renameSelected));
    // setChecks takes 0 to uncheck all rows, 1 to check all and 2 to invert.
    QAction *uncheckAll = makeAction("N10", [this] { setChecks(0); });
    QAction *checkAll = makeAction("N12", [this] { setChecks(1); });
    QAction *invert = makeAction("N11", [this] { setChecks(2); });
    QAction *settings = makeAction("Yfcnhjqrb1", run(&SiteManager::settings));

    // The menus.
    QMenu *projectMenu = menuBar()->addMenu(QString());
    projectMenu->setObjectName(QStringLiteral("N1"));
    projectMenu->addActions({openProjectFile, newProject, deleteProject, importProject});
    projectMenu->addSeparator();
    projectMenu->addActions({publishSettings, publish});
    m_filesMenu = menuBar()->addMenu(QString());
    m_filesMenu->setObjectName(QStringLiteral("N2"));
    m_filesMenu->addActions({openChecked, openFile, newFile, newFolder, removeChecked, removeRow, deleteChecked,
                             deleteRow, renameRow});
    QMenu *checks = m_filesMenu->addMenu(QString());
    checks->setObjectName(QStringLiteral("N6"));
    checks->addActions({uncheckAll, checkAll, invert});
    // The Files menu sets its items' visibility and enabled state each time just before it opens.
    connect(m_filesMenu, &QMenu::aboutToShow, this, &SiteManager::updateFilesMenu);
    QMenu *functions = menuBar()->addMenu(QString());
    functions->setObjectName(QStringLiteral("N3"));
    functions->addAction(settings);

    // The top tool bar: the project commands; the left one: the file-list commands.
    QStyle *st = style();
    auto *top = addToolBar(QStringLiteral("Projects"));
    top->setObjectName(QStringLiteral("TopTools"));
    top->setMovable(false);
    openProjectFile->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    newProject->setIcon(st->standardIcon(QStyle::SP_FileDialogNewFolder));
    deleteProject->setIcon(st->standardIcon(QStyle::SP_TrashIcon));
    settings->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    top->addActions({openProjectFile, newProject, deleteProject, settings});
    // The buttons carry the names the caption table gives their hints under.
    const std::pair<QAction *, const char *> topButtons[] = {
        {openProjectFile, "ToolButton1"}, {newProject, "ToolButton2"}, {deleteProject, "ToolButton5"},
        {settings, "ToolButton3"}};
    // The tool buttons for these actions exist only after addActions, so they are named
    // afterwards. The caption table then reaches their hints by those names.
    for (const auto &[a, name] : topButtons)
        top->widgetForAction(a)->setObjectName(QLatin1String(name));

    auto *left = new QToolBar(QStringLiteral("Files"));
    left->setObjectName(QStringLiteral("LeftTools"));
    left->setMovable(false);
    left->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, left);
    auto *removeTool = makeAction("ToolButton6", run(&SiteManager::removeButton));
    auto *addFilesTool = makeAction("ToolButton7", run(&SiteManager::addFiles));
    auto *addFolderTool = makeAction("ToolButton8", run(&SiteManager::addFolder));
    removeTool->setIcon(st->standardIcon(QStyle::SP_DialogDiscardButton));
    addFilesTool->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    addFolderTool->setIcon(st->standardIcon(QStyle::SP_DirIcon));
    // The left tool bar's actions are kept so that setProjectOpen can enable them only while a
    // project is open.
    m_leftTools = {removeTool, addFilesTool, addFolderTool};
    left->addActions(m_leftTools);

    // The project list over the file list.
    auto *centre = new QWidget;
    auto *layout = new QVBoxLayout(centre);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *projectRow = new QHBoxLayout;
    auto *projectsLabel = new QLabel;
    projectsLabel->setObjectName(QStringLiteral("Label1"));
    m_projectList = new QComboBox;
    m_projectList->setObjectName(QStringLiteral("ProjectList"));
    projectsLabel->setBuddy(m_projectList);
    projectRow->addWidget(projectsLabel);
    projectRow->addWidget(m_projectList, 1);
    layout->addLayout(projectRow);
    m_files = new ProjectFileList;
    m_files->setObjectName(QStringLiteral("FileList"));
    m_files->setSelectionMode(QAbstractItemView::SingleSelection);
    m_files->setDragEnabled(true);
    m_files->setDragDropMode(QAbstractItemView::DragOnly);
    // A row is renamed in place by the edit key or by a click on a row that is already selected.
    // The change arrives in rowEdited.
    m_files->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    m_files->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_files, 1);
    setCentralWidget(centre);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    connect(m_projectList, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { guarded([&] { chooseProject(index); }); });
    // A double click or Enter on a row.
    connect(m_files, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { guarded([&] { rowActivated(item); }); });
    // Following the current item as well as clicks keeps the status bar in step when the selection
    // moves by keyboard.
    connect(m_files, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) { rowClicked(item); });
    connect(m_files, &QListWidget::itemClicked, this, &SiteManager::rowClicked);
    connect(m_files, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) { guarded([&] { rowEdited(item); }); });
    connect(m_files, &QListWidget::customContextMenuRequested, this, &SiteManager::showContextMenu);

    resize(300, 420);
    setProjectOpen(false);
    applyLanguage();
}

void SiteManager::applyLanguage()
{
    ui::applyCaptionTable(this, m_lang);
    // The tool bars show pictures; an action's hint is its whole caption, an ellipsis included (the
    // toolkit's own hint leaves it out). Only those hints are set: a tool button takes its action's
    // hints again whenever they change, which would undo the hints the table gives the button.
    for (QAction *a : findChildren<QAction *>(Qt::FindDirectChildrenOnly))
        if (a->toolTip() != a->text())
            a->setToolTip(a->text());
}

void SiteManager::guarded(const std::function<void()> &work)
{
    // A command that fails (a refused write of a project or registry file) stops there and says why.
    try {
        work();
    } catch (const std::exception &e) {
        ui::showError(this, QString::fromUtf8(e.what()));
    }
}

QString SiteManager::text(int n) const
{
    return m_lang.textWithoutAccel(n);
}

QAction *SiteManager::action(const QString &name) const
{
    return findChild<QAction *>(name);
}

void SiteManager::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The opacity is read from the settings at each showing, so a change made in the settings
    // dialog takes effect here.
    SiteManagerSettingsDialog::applyOpacity(this, m_ini->read(app::keys::InspectorOpacity));
    // The project list is reread only when the window is shown by the program, not when the window
    // system re-shows it. A restore from minimised therefore keeps the open project and folder.
    if (!event->spontaneous())
        reloadProjects();
}

void SiteManager::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // Closing along with the program is not the user's choice to close it.
    if (event->isAccepted() && (!parentWidget() || parentWidget()->isVisible()))
        emit closedByUser();
}

void SiteManager::setProjectOpen(bool open)
{
    for (QAction *a : m_leftTools)
        a->setEnabled(open);
    // Publishing needs an open project, so these two actions follow the same state as the left
    // tool bar.
    for (const char *name : {"Publish", "PublishSettings"})
        action(QString::fromLatin1(name))->setEnabled(open);
}

void SiteManager::reloadProjects()
{
    m_projects = ProjectRegistry(ProjectRegistry::defaultPath(m_folders)).list(1);
    {
        // Signals are blocked while the combo box is rebuilt, so filling it does not open a
        // project.
        const QSignalBlocker quiet(m_projectList);
        m_projectList->clear();
        for (const ProjectEntry &e : m_projects)
            m_projectList->addItem(e.name);
        // Index -1 leaves no project chosen. The file list, status bar and project-only actions
        // are cleared to match.
        m_projectList->setCurrentIndex(-1);
    }
    m_projectFile.clear();
    m_tree.setEntries({});
    display();
    statusBar()->clearMessage();
    setProjectOpen(false);
}

void SiteManager::chooseProject(int index)
{
    // An index outside the list read by reloadProjects is ignored.
    if (index < 0 || index >= m_projects.size())
        return;
    // When called from code and not by a user click, the combo box is moved to the project without
    // emitting another activation.
    if (m_projectList->currentIndex() != index) {
        const QSignalBlocker quiet(m_projectList);
        m_projectList->setCurrentIndex(index);
    }
    openProject(m_projects[index].path);
}

void SiteManager::openProject(const QString &path)
{
    m_projectFile = path;
    // The old project's rows are cleared before the checks, so a project that fails to open leaves
    // an empty list and a closed state.
    m_tree.setEntries({});
    display();
    setProjectOpen(false);
    // When the file is missing, a warning is shown and m_projectFile is left empty, so the
    // project-only commands return at once.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::showWarning(this, m_lang.text(txt::ProjectFileMissing));
        m_projectFile.clear();
        return;
    }
    QStringList present;
    QStringList missing;
    // Each non-empty key is sorted by whether it still exists on disk. Blank lines in the project
    // file are skipped.
    for (const QString &key : readProjectFile(path)) {
        if (key.isEmpty())
            continue;
        (QFileInfo::exists(key) ? present : missing).append(key);
    }
    if (!missing.isEmpty()) {
        // When the user agrees, the missing entries are removed from the project file and dropped
        // from the view. Otherwise they are passed to the tree separately from the present ones.
        if (ui::askQuestion(this, m_lang.text(txt::MissingProjectFilesPrompt), text(txt::MissingFilesTitle))
            == QMessageBox::Yes) {
            removeFromProjectFile(path, missing);
            missing.clear();
        }
    }
    m_tree.setEntries(present, missing);
    display();
    // An empty project is open too: its files are added with the left tool bar.
    setProjectOpen(true);
}

void SiteManager::display()
{
    // The scroll position is saved and put back after the refill, so rebuilding after a change
    // does not jump to the top of the list.
    const int scroll = m_files->verticalScrollBar() ? m_files->verticalScrollBar()->value() : 0;
    // While m_filling is set, the itemChanged signals raised by adding items and setting their
    // check states are ignored by rowEdited.
    m_filling = true;
    m_files->clear();
    QStyle *st = style();
    for (const ProjectRow &row : m_tree.rows()) {
        auto *item = new QListWidgetItem(row.name);
        QStyle::StandardPixmap icon = QStyle::SP_FileIcon;
        switch (row.kind) {
        case ProjectRow::Kind::Folder:
            icon = QStyle::SP_DirIcon;
            break;
        case ProjectRow::Kind::Parent:
            icon = QStyle::SP_FileDialogToParent;
            break;
        case ProjectRow::Kind::Drive:
            icon = QStyle::SP_DriveHDIcon;
            break;
        case ProjectRow::Kind::File:
            break;
        }
        item->setIcon(st->standardIcon(icon));
        item->setData(kKindRole, int(row.kind));
        item->setData(kNameRole, row.name);
        // The full path is stored with the row so that a dragged row gives its file's location
        // without asking m_tree.
        item->setData(kPathRole, m_tree.fullName(row.name));
        if (row.kind == ProjectRow::Kind::Parent) {
            // ".." can be neither checked nor renamed.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEditable
                           | Qt::ItemIsDragEnabled);
            // Setting an explicit unchecked state is what makes the check box appear. All check
            // marks are lost on every rebuild.
            item->setCheckState(Qt::Unchecked);
        }
        m_files->addItem(item);
    }
    m_filling = false;
    m_files->verticalScrollBar()->setValue(scroll);
}

void SiteManager::reload()
{
    // openProject resets m_tree to the top, so the folder is saved first and entered again after a
    // successful reopen.
    const QString folder = m_tree.currentFolder();
    const QString path = m_projectFile;
    openProject(path);
    // When reopening fails, m_projectFile becomes empty and the folder is not restored.
    if (!folder.isEmpty() && !m_projectFile.isEmpty()) {
        m_tree.setCurrentFolder(folder);
        display();
    }
}

std::optional<ProjectRow> SiteManager::rowOf(const QListWidgetItem *item) const
{
    if (!item)
        return std::nullopt;
    // A row is rebuilt from the kind and name stored on the item, not from m_tree. It is therefore
    // valid only until the next display().
    return ProjectRow{ProjectRow::Kind(item->data(kKindRole).toInt()), item->data(kNameRole).toString()};
}

std::optional<ProjectRow> SiteManager::selectedRow() const
{
    const QList<QListWidgetItem *> selected = m_files->selectedItems();
    // The list allows single selection only, so the first selected item is the selected row.
    return selected.isEmpty() ? std::nullopt : rowOf(selected.first());
}

QList<ProjectRow> SiteManager::checkedRows() const
{
    QList<ProjectRow> rows;
    for (int i = 0; i < m_files->count(); ++i)
        if (m_files->item(i)->checkState() == Qt::Checked)
            rows.append(*rowOf(m_files->item(i)));
    return rows;
}

void SiteManager::rowActivated(QListWidgetItem *item)
{
    const auto row = rowOf(item);
    if (!row)
        return;
    switch (row->kind) {
    case ProjectRow::Kind::Folder:
    case ProjectRow::Kind::Drive:
        // Folders and drives are entered and ".." goes up one level. Each move rebuilds the list
        // from the new folder's rows.
        m_tree.enter(row->name);
        display();
        break;
    case ProjectRow::Kind::Parent:
        m_tree.up();
        display();
        break;
    case ProjectRow::Kind::File:
        // A file is opened only when the owner has set a handler; without one, activating a file
        // does nothing.
        if (m_openFiles)
            m_openFiles({m_tree.fullName(row->name)});
        break;
    }
}

void SiteManager::rowClicked(QListWidgetItem *item)
{
    const auto row = rowOf(item);
    if (!row || row->kind != ProjectRow::Kind::File) {
        statusBar()->clearMessage();
        return;
    }
    const QFileInfo info(m_tree.fullName(row->name));
    // Shows the size, then the modification time with day, month and two-digit year. Hours and
    // minutes have no leading zero, so 9:05:03 shows as 9:5:03.
    statusBar()->showMessage(projectSizeText(info.size(), QLocale().decimalPoint().front()) + QStringLiteral("  ")
                             + info.lastModified().toString(QStringLiteral("dd.MM.yy H:m:ss")));
}

void SiteManager::rowEdited(QListWidgetItem *item)
{
    if (m_filling)
        return;
    const auto row = rowOf(item);
    // itemChanged fires for check marks too. The stored name tells a rename apart from a change of
    // check state.
    if (!row || item->text() == row->name)
        return; // a check mark changed, not the name
    const QString newName = item->text();
    {
        // Until the rename is done the row shows its old name (a refused name stays as it was).
        m_filling = true;
        item->setText(row->name);
        m_filling = false;
    }
    // rename reloads the list when it succeeds or when it finds the target taken. Other refusals
    // leave the old name put back above.
    rename(*row, newName);
}

void SiteManager::setChecks(int how)
{
    for (int i = 0; i < m_files->count(); ++i) {
        QListWidgetItem *item = m_files->item(i);
        if (!(item->flags() & Qt::ItemIsUserCheckable))
            continue;
        // Example for how = 2: a checked row becomes unchecked and an unchecked row becomes
        // checked. Rows that are not checkable, such as "..", are skipped.
        const bool on = how == 1 || (how == 2 && item->checkState() != Qt::Checked);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

void SiteManager::updateFilesMenu()
{
    // With two or more checked rows, the menu shows the commands that act on checked rows.
    // Otherwise it shows the commands that act on the selected row.
    const bool many = checkedRows().size() >= 2;
    const auto row = selectedRow();
    const bool project = !m_projectFile.isEmpty();
    for (const char *name : {"N9", "N13", "N51"})
        action(QString::fromLatin1(name))->setVisible(many);
    for (const char *name : {"N7", "N28", "N43", "N44"}) {
        QAction *a = action(QString::fromLatin1(name));
        a->setVisible(!many);
        // The single-row commands are enabled only for a selected row other than "..". The open
        // command is narrowed further to files on the next line.
        a->setEnabled(row && row->kind != ProjectRow::Kind::Parent);
    }
    action(QStringLiteral("N7"))->setEnabled(row && row->kind == ProjectRow::Kind::File);
    for (const char *name : {"N8", "N16"})
        action(QString::fromLatin1(name))->setEnabled(project);
    findChild<QMenu *>(QStringLiteral("N6"))->setEnabled(project);
}

void SiteManager::showContextMenu(const QPoint &pos)
{
    // Without an open project there is no context menu.
    if (m_projectFile.isEmpty())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ContextMenu"));
    QListWidgetItem *item = m_files->itemAt(pos);
    const auto row = rowOf(item);
    // There are three cases: two or more checked rows, a right click on a real row, and a right
    // click on empty space. A right click on ".." while fewer than two rows are checked shows
    // nothing.
    if (checkedRows().size() >= 2) {
        menu.addActions({action(QStringLiteral("N9")), action(QStringLiteral("N8")),
                         action(QStringLiteral("N16"))});
        QMenu *checks = menu.addMenu(text(txt::CheckMarksMenu));
        checks->addActions({action(QStringLiteral("N12")), action(QStringLiteral("N10")),
                            action(QStringLiteral("N11"))});
        menu.addActions({action(QStringLiteral("N13")), action(QStringLiteral("N51"))});
    } else if (row && row->kind != ProjectRow::Kind::Parent) {
        // The clicked row is made current so that the single-row actions act on it and not on an
        // earlier selection.
        m_files->setCurrentItem(item);
        if (row->kind == ProjectRow::Kind::File)
            menu.addAction(action(QStringLiteral("N7")));
        menu.addActions({action(QStringLiteral("N8")), action(QStringLiteral("N16")),
                         action(QStringLiteral("N28")), action(QStringLiteral("N43")),
                         action(QStringLiteral("N44"))});
        QMenu *checks = menu.addMenu(text(txt::CheckMarksMenu));
        checks->addAction(action(QStringLiteral("N12")));
    } else if (!item) {
        menu.addActions({action(QStringLiteral("N8")), action(QStringLiteral("N16")),
                         action(QStringLiteral("N12")), action(QStringLiteral("N10")),
                         action(QStringLiteral("N11"))});
    } else {
        return;
    }
    // The actions may have been hidden or disabled by the last opening of the "Files" menu.
    for (QAction *a : menu.actions())
        a->setVisible(true), a->setEnabled(true);
    menu.exec(m_files->viewport()->mapToGlobal(pos));
}

bool SiteManager::confirm(int textNumber)
{
    return ui::askQuestion(this, m_lang.text(textNumber), text(txt::ConfirmTitle)) == QMessageBox::Yes;
}

bool SiteManager::usableName(const QString &name)
{
    // A name that isNafeLocalName refuses is reported to the user and the caller stops.
    if (isSafeLocalName(name))
        return true;
    ui::showInfo(this, m_lang.text(txt::NameUnusable));
    return false;
}

void SiteManager::openChecked()
{
    QStringList paths;
    // Only checked files are opened; checked folders and drives are skipped.
    for (const ProjectRow &row : checkedRows())
        if (row.kind == ProjectRow::Kind::File)
            paths.append(m_tree.fullName(row.name));
    if (m_openFiles && !paths.isEmpty())
        m_openFiles(paths);
}

void SiteManager::openSelected()
{
    const auto row = selectedRow();
    if (row && row->kind == ProjectRow::Kind::File && m_openFiles)
        m_openFiles({m_tree.fullName(row->name)});
}

void SiteManager::newFile()
{
    if (m_projectFile.isEmpty())
        return;
    const auto name = m_askName(this, text(txt::NewFileName), text(txt::NewFilePrompt), QString());
    if (!name || !usableName(*name))
        return;
    const QString path = m_tree.fullName(*name);
    // An existing file of that name is added to the project unchanged. A new one is created empty.
    // If it cannot be created, nothing is added.
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
    addPaths({path});
}

void SiteManager::newFolder()
{
    if (m_projectFile.isEmpty())
        return;
    const auto name = m_askName(this, text(txt::NewFolderName), text(txt::NewFolderPrompt), QString());
    if (!name || !usableName(*name))
        return;
    const QString path = m_tree.fullName(*name);
    QDir().mkpath(path);
    // The key gets the tree's separator appended, which marks it as a folder entry and not a file.
    addPaths({path + ProjectTree::kSeparator});
}

void SiteManager::addFiles()
{
    if (m_projectFile.isEmpty())
        return;
    ui::FileRequest request;
    request.filters = documents::qtFilters(m_lang.text(txt::AllFilesFilter));
    const QStringList files = m_chooseFiles(this, request);
    // A cancelled file dialog returns an empty list, so the project is not written or reloaded.
    if (!files.isEmpty())
        addPaths(files);
}

void SiteManager::addFolder()
{
    if (m_projectFile.isEmpty())
        return;
    const QString folder = m_chooseFolder(this);
    if (folder.isEmpty())
        return;
    const bool deep = ui::askQuestion(this, m_lang.text(txt::IncludeSubfoldersPrompt), text(txt::IncludeSubfoldersTitle))
                      == QMessageBox::Yes;
    addPaths(scanFolder(folder, deep));
}

void SiteManager::addPaths(const QStringList &paths)
{
    // Entries the project file would not take come back, are listed in a warning, and do not stop
    // the others from being added.
    const QStringList leftOut = addToProjectFile(m_projectFile, paths);
    reload();
    if (!leftOut.isEmpty())
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::ProjectFilesLeftOut), leftOut.join(u'\n')));
}

void SiteManager::dropRows(const QList<ProjectRow> &rows)
{
    QStringList keys;
    // A folder or drive row expands to every key below it, so removing a folder takes all of its
    // entries out.
    for (const ProjectRow &row : rows)
        keys += m_tree.keysOf(row);
    QStringList remaining;
    for (const QString &e : m_tree.entries())
        if (!keys.contains(m_tree.root() + e))
            remaining.append(m_tree.root() + e);
    removeFromProjectFile(m_projectFile, keys);
    // A folder whose last entry goes keeps its place in the project.
    if (!m_tree.currentFolder().isEmpty()) {
        const QString folderKey = m_tree.currentFolderKey();
        // Example: keys "/site/img/a.png" and "/site/img/b.png" are both removed while inside
        // "/site/img/". No remaining key starts with the folder key, so the folder key itself is
        // added back and the folder stays in the project.
        const bool stillThere = std::any_of(remaining.begin(), remaining.end(),
                                            [&](const QString &k) { return k.startsWith(folderKey); });
        if (!stillThere)
            addToProjectFile(m_projectFile, {folderKey});
    }
    reload();
}

void SiteManager::removeFromProject(const ProjectRow &row, bool ask)
{
    if (row.kind == ProjectRow::Kind::Parent)
        return;
    // Removing a single file asks no question. A folder or drive asks first when ask is set,
    // because it takes everything below it.
    if (ask && row.kind != ProjectRow::Kind::File && !confirm(txt::RemoveFolderFromProjectPrompt))
        return;
    dropRows({row});
}

void SiteManager::removeChecked()
{
    const QList<ProjectRow> rows = checkedRows();
    if (rows.isEmpty() || !confirm(txt::RemoveCheckedFromProjectPrompt))
        return;
    dropRows(rows);
}

void SiteManager::removeButton()
{
    // The remove button acts on the checked rows when there are two or more. Otherwise it acts on
    // the selected row.
    if (checkedRows().size() >= 2)
        removeChecked();
    else if (const auto row = selectedRow())
        removeFromProject(*row, true);
}

void SiteManager::deleteFromDisk(const ProjectRow &row)
{
    if (row.kind == ProjectRow::Kind::Parent)
        return;
    const bool file = row.kind == ProjectRow::Kind::File;
    // Files and folders get different prompts. A drive row gets the folder prompt.
    if (!confirm(file ? txt::DeleteFileFromDiskPrompt : txt::DeleteFolderFromDiskPrompt))
        return;
    // A drive row stands for a whole disk's worth of folders: it only leaves the project.
    if (row.kind != ProjectRow::Kind::Drive)
        deleteFromDiskPath(m_tree.fullName(row.name), !file);
    dropRows({row});
}

void SiteManager::deleteChecked()
{
    const QList<ProjectRow> rows = checkedRows();
    if (rows.isEmpty() || !confirm(txt::DeleteCheckedFromDiskPrompt))
        return;
    for (const ProjectRow &row : rows)
        if (row.kind != ProjectRow::Kind::Drive)
            deleteFromDiskPath(m_tree.fullName(row.name), row.kind == ProjectRow::Kind::Folder);
    dropRows(rows);
}

void SiteManager::renameSelected()
{
    const auto row = selectedRow();
    if (!row || row->kind == ProjectRow::Kind::Parent)
        return;
    // The prompt starts with the current name so that it can be edited and not retyped.
    const auto name = m_askName(this, text(txt::RenameTitle), text(txt::RenamePrompt), row->name);
    if (name)
        rename(*row, *name);
}

void SiteManager::rename(const ProjectRow &row, const QString &newName)
{
    // ".." and drive rows are never renamed. An unchanged or unusable name returns without
    // reloading.
    if (newName == row.name || row.kind == ProjectRow::Kind::Parent || row.kind == ProjectRow::Kind::Drive
        || !usableName(newName))
        return;
    const QString from = m_tree.fullName(row.name);
    const QString to = m_tree.fullName(newName);
    // When the target already exists or the rename fails on disk, reload() rebuilds the list so
    // the row shows its name on disk again.
    if (QFileInfo::exists(to) || !QDir().rename(from, to))
        return reload();
    if (row.kind == ProjectRow::Kind::File) {
        renameInProjectFile(m_projectFile, from, to);
    } else {
        // The entries inside a renamed folder follow it.
        for (const QString &key : m_tree.keysOf(row))
            renameInProjectFile(m_projectFile, key, to + key.mid(from.size()));
    }
    reload();
}

void SiteManager::selectProjectByPath(const QString &path)
{
    // The registry is reread first so that a project just added is found.
    reloadProjects();
    // The search runs from the end, so when a path appears more than once the last entry is
    // chosen.
    for (int i = int(m_projects.size()) - 1; i >= 0; --i) {
        if (m_projects[i].path == path) {
            chooseProject(i);
            return;
        }
    }
}

void SiteManager::openProjectFile()
{
    ui::FileRequest request;
    request.filters = documents::qtFilters(m_lang.text(txt::ProjectFileFilter));
    request.directory = projectsFolder(m_folders);
    const QStringList chosen = m_chooseFiles(this, request);
    if (chosen.isEmpty())
        return;
    // The chosen file is registered before it is selected; selectProjectByPath rereads the
    // registry and finds it.
    ProjectRegistry(ProjectRegistry::defaultPath(m_folders)).addOpened(chosen.first());
    selectProjectByPath(chosen.first());
}

void SiteManager::newProject()
{
    const QString created = m_runWizard(this);
    // An empty result means the wizard was cancelled or finished without a project file.
    if (!created.isEmpty())
        selectProjectByPath(created);
}

void SiteManager::importProject()
{
    ui::FileRequest request;
    request.filters = documents::qtFilters(m_lang.text(txt::ImportProjectFilter));
    const QStringList chosen = m_chooseFiles(this, request);
    if (chosen.isEmpty())
        return;
    const ImportedProject imported = site::importProject(m_folders, chosen.first());
    switch (imported.outcome) {
    // A file that is not a project is dropped without a message. Unreadable files and files
    // without a file list are reported.
    case ImportedProject::Outcome::NotAProject:
        return;
    case ImportedProject::Outcome::Unreadable:
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::FileUnreadable), chosen.first()));
        return;
    case ImportedProject::Outcome::NoFileList:
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::ProjectNoFileList), chosen.first()));
        return;
    case ImportedProject::Outcome::Imported:
        break;
    }
    selectProjectByPath(imported.projectFile);
    // The imported project is opened even when some of its files were left out. Those files are
    // listed afterwards.
    if (!imported.leftOut.isEmpty())
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::ProjectFilesLeftOut), imported.leftOut.join(u'\n')));
}

void SiteManager::deleteProject()
{
    const int index = m_projectList->currentIndex();
    if (index < 0 || index >= m_projects.size() || !confirm(txt::DeleteProjectPrompt))
        return;
    // The project file is deleted from disk and its registry entry is removed by the combo box's
    // index, after which the list is reread.
    QFile::remove(m_projects[index].path);
    ProjectRegistry(ProjectRegistry::defaultPath(m_folders)).remove(index);
    reloadProjects();
}

bool SiteManager::editPublishSettings(PublishSettings *settings)
{
    const QStringList accounts =
        FtpAccounts(FtpAccounts::defaultPath(m_folders), FtpAccounts::keyFromSettings(*m_ini)).names();
    // With no local folder saved, the dialog proposes the tree's root with trailing slashes
    // removed, keeping a lone "/".
    if (settings->localFolder.isEmpty()) {
        QString root = m_tree.root();
        while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
            root.chop(1);
        settings->localFolder = root;
    }
    PublishSettingsDialog dialog(accounts, *settings, m_lang, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *settings = dialog.settings();
    // The settings are saved only when the dialog is accepted. A cancel leaves the project file
    // untouched and returns false.
    writePublishSettings(m_projectFile, *settings);
    return true;
}

void SiteManager::publishSettings()
{
    if (m_projectFile.isEmpty())
        return;
    PublishSettings settings = readPublishSettings(m_projectFile);
    editPublishSettings(&settings);
}

void SiteManager::publish()
{
    if (m_projectFile.isEmpty())
        return;
    PublishSettings settings = readPublishSettings(m_projectFile);
    // A project without an account goes to the settings first. Cancelling them ends the publish
    // without contacting any server.
    if (settings.account.isEmpty()) {
        ui::showInfo(this, m_lang.text(txt::PublishNotSetUp));
        if (!editPublishSettings(&settings))
            return;
    }
    PublishDialog dialog(m_folders, m_ini, m_lang, this);
    // The dialog is shown before prepare so that its checking status is visible while the server
    // is asked.
    dialog.show();
    // When prepare fails or has nothing to offer, the dialog is closed as it goes out of scope and
    // never enters exec.
    if (dialog.prepare(m_projectFile, readProjectFile(m_projectFile), settings))
        dialog.exec();
}

void SiteManager::settings()
{
    SiteManagerSettingsDialog dialog(m_ini, m_lang, this, this);
    dialog.exec();
}

} // namespace qm::site

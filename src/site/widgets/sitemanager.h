// The site manager (TSiteManager, the project inspector): a floating tool window that shows one site
// project as a folder tree of its files, opens them in the editor and keeps the project's file list.
// It only moves values between its controls and site/projects.h and site/projecttree.h.
#pragma once

#include "app/appfolders.h"
#include "site/projects.h"
#include "site/publish.h"
#include "site/projecttree.h"
#include "ui/filechooser.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class SiteManager : public QMainWindow {
    Q_OBJECT
public:
    SiteManager(app::AppFolders folders, app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *parent = nullptr);

    // Opens files in the editor (each in a new tab when the current one is in use).
    void setOpenFiles(std::function<void(const QStringList &)> open) { m_openFiles = std::move(open); }
    // What the user would answer in the file, folder and name dialogs; tests answer here.
    void setFileChooser(ui::FileChooser chooser) { m_chooseFiles = std::move(chooser); }
    void setFolderChooser(std::function<QString(QWidget *)> chooser) { m_chooseFolder = std::move(chooser); }
    using NamePrompt = std::function<std::optional<QString>(QWidget *, const QString &title, const QString &prompt,
                                                            const QString &initial)>;
    void setNamePrompt(NamePrompt prompt) { m_askName = std::move(prompt); }
    // The wizard runs through this (tests drive their own wizard); it returns the new project file.
    void setWizardRunner(std::function<QString(QWidget *)> run) { m_runWizard = std::move(run); }

    // The registry's projects as the list shows them, the open project file and its view.
    const QList<ProjectEntry> &projects() const { return m_projects; }
    QString projectFile() const { return m_projectFile; }
    const ProjectTree &tree() const { return m_tree; }
    QAction *action(const QString &name) const;
    // Sets every caption from the language table (again after the interface language changes).
    void applyLanguage();

    // Reads the project list again; no project is selected afterwards.
    void reloadProjects();
    // Chooses entry index of the project list and opens its project file.
    void chooseProject(int index);
    void openProject(const QString &path);

signals:
    // The window was closed by the user (its menu check mark goes off).
    void closedByUser();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Rows and the view.
    void display();
    void reload();
    std::optional<ProjectRow> rowOf(const QListWidgetItem *item) const;
    QList<ProjectRow> checkedRows() const;
    std::optional<ProjectRow> selectedRow() const;
    void rowActivated(QListWidgetItem *item);
    void rowClicked(QListWidgetItem *item);
    void rowEdited(QListWidgetItem *item);
    void showContextMenu(const QPoint &pos);
    void updateFilesMenu();
    void setProjectOpen(bool open);

    // Commands.
    void setChecks(int how); // 0 none, 1 all, 2 invert
    void openChecked();
    void openSelected();
    void newFile();
    void newFolder();
    void addFiles();
    void addFolder();
    void removeFromProject(const ProjectRow &row, bool ask);
    void removeChecked();
    void removeButton();
    void deleteFromDisk(const ProjectRow &row);
    void deleteChecked();
    void rename(const ProjectRow &row, const QString &newName);
    void renameSelected();
    void openProjectFile();
    void newProject();
    void importProject();
    void deleteProject();
    void settings();
    void publishSettings();
    void publish();
    // Asks for the publishing settings (prefilled); false when the user cancelled.
    bool editPublishSettings(PublishSettings *settings);

    // Drops the keys of these rows from the project, keeping an emptied folder, and reloads.
    void dropRows(const QList<ProjectRow> &rows);
    void addPaths(const QStringList &paths);
    bool confirm(int text);
    bool usableName(const QString &name);
    void selectProjectByPath(const QString &path);
    QString text(int n) const;
    void guarded(const std::function<void()> &work);

    app::AppFolders m_folders;
    app::MainIni *m_ini;
    const prefs::LanguageTable &m_lang;
    std::function<void(const QStringList &)> m_openFiles;
    ui::FileChooser m_chooseFiles;
    std::function<QString(QWidget *)> m_chooseFolder;
    NamePrompt m_askName;
    std::function<QString(QWidget *)> m_runWizard;

    QList<ProjectEntry> m_projects;
    QString m_projectFile;
    ProjectTree m_tree;
    bool m_filling = false; // the list is being refilled: edits and check changes are not the user's

    QComboBox *m_projectList = nullptr;
    QListWidget *m_files = nullptr;
    QMenu *m_filesMenu = nullptr;
    QList<QAction *> m_leftTools;
};

} // namespace qm::site

// The new-project wizard (TSManWizard): step 1 asks for the project's name, step 2 collects its
// files; Finish writes the project file and registers it (site::createProject). A thin window over
// site/projects.h.
#pragma once

#include "app/appfolders.h"
#include "site/projects.h"
#include "ui/filechooser.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class NewProjectWizard : public QDialog {
    Q_OBJECT
public:
    NewProjectWizard(app::AppFolders folders, const prefs::LanguageTable &lang, QWidget *parent = nullptr);

    // The file dialogs of "add files" and "add a folder"; tests answer for the user here.
    void setFileChooser(ui::FileChooser chooser) { m_chooseFiles = std::move(chooser); }
    void setFolderChooser(std::function<QString(QWidget *)> chooser) { m_chooseFolder = std::move(chooser); }

    int step() const;
    QStringList files() const;
    // The project made by the last Finish (empty until then).
    QString createdName() const { return m_createdName; }
    QString createdFile() const { return m_createdFile; }

    // The step-2 buttons' work, also reached from their buttons.
    void addFiles();
    void addFolder();
    void removeSelected();
    void clearFiles();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void goForward();
    void goBack();
    void showStep(int step);
    void finish();

    app::AppFolders m_folders;
    const prefs::LanguageTable &m_lang;
    ui::FileChooser m_chooseFiles;
    std::function<QString(QWidget *)> m_chooseFolder;
    QList<ProjectEntry> m_registered; // the registered projects, read when the wizard is shown
    QString m_createdName;
    QString m_createdFile;

    QLabel *m_stepMarks[2] = {};
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_name = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_forward = nullptr;
};

} // namespace qm::site

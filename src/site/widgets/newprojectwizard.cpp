/*
 * Runs a two-step modal dialog that creates a new project. Step 1 checks the typed name against
 * the projects registered when the dialog was shown. Step 2 builds a file list from file dialogs
 * and folder scans. Finish hands the name and list to createProject. The chosen name and the new
 * project file are kept for the caller only when the dialog is accepted. Each non-spontaneous
 * showing resets the dialog to step 1 with an empty name, and the file list is kept from the last
 * showing.
 */
#include "site/widgets/newprojectwizard.h"

#include "documents/filetypes.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::site {

// The two chooser members start with the real file and folder dialogs; setFileChooser and
// setFolderChooser can replace them before the buttons are used.
NewProjectWizard::NewProjectWizard(app::AppFolders folders, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
    , m_folders(std::move(folders))
    , m_lang(lang)
    , m_chooseFiles(ui::chooseWithDialog)
    , m_chooseFolder([this](QWidget *parent) {
        return QFileDialog::getExistingDirectory(parent, m_lang.textWithoutAccel(txt::ChooseFolderTitle));
    })
{
    // The object names set throughout are the names ui::applyCaptionTable looks widgets up by, so
    // the labels and buttons created here without text get their captions there.
    setObjectName(QStringLiteral("TSManWizard"));
    setModal(true);

    auto *marks = new QVBoxLayout;
    const char *stepMarkNames[] = {"Label4", "Label2"};
    // Two step marks, one per page. showStep enables only the mark of the current page, so the
    // other one appears greyed out.
    for (int i = 0; i < 2; ++i) {
        m_stepMarks[i] = new QLabel;
        m_stepMarks[i]->setObjectName(QLatin1String(stepMarkNames[i]));
        QFont bold = m_stepMarks[i]->font();
        bold.setBold(true);
        m_stepMarks[i]->setFont(bold);
        marks->addWidget(m_stepMarks[i]);
    }
    marks->addStretch();

    // Step 1: the name.
    auto *namePage = new QWidget;
    auto *nameLayout = new QVBoxLayout(namePage);
    auto *nameLabel = new QLabel;
    nameLabel->setObjectName(QStringLiteral("Label1"));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("Edit1"));
    nameLabel->setBuddy(m_name);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(m_name);
    nameLayout->addStretch();
    // Enter in the name field works like the forward button, so the name check runs from the
    // keyboard too.
    connect(m_name, &QLineEdit::returnPressed, this, &NewProjectWizard::goForward);

    // Step 2: the files.
    auto *filesPage = new QWidget;
    auto *filesLayout = new QVBoxLayout(filesPage);
    auto *filesLabel = new QLabel;
    filesLabel->setObjectName(QStringLiteral("Label5"));
    filesLayout->addWidget(filesLabel);
    auto *filesRow = new QHBoxLayout;
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("ListBox1"));
    // Extended selection lets removeSelected drop several files at once.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    filesRow->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    QList<QToolButton *> symbolButtons;
    // Each step-2 button is a tool button showing a symbol and calling one member. The buttons are
    // collected so their accessible names can be set once the caption table has supplied their
    // tooltips.
    auto addButton = [&](const char *name, const QString &symbol, void (NewProjectWizard::*work)()) {
        auto *b = new QToolButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setText(symbol);
        connect(b, &QToolButton::clicked, this, work);
        buttons->addWidget(b);
        symbolButtons << b;
    };
    addButton("SpeedButton1", QStringLiteral("+"), &NewProjectWizard::addFiles);
    addButton("SpeedButton2", QStringLiteral("+…"), &NewProjectWizard::addFolder);
    addButton("SpeedButton3", QStringLiteral("−"), &NewProjectWizard::removeSelected);
    addButton("SpeedButton4", QStringLiteral("×"), &NewProjectWizard::clearFiles);
    buttons->addStretch();
    filesRow->addLayout(buttons);
    filesLayout->addLayout(filesRow, 1);

    m_pages = new QStackedWidget;
    m_pages->addWidget(namePage);
    m_pages->addWidget(filesPage);

    auto *body = new QHBoxLayout;
    body->addLayout(marks);
    body->addWidget(m_pages, 1);

    m_back = new QPushButton;
    m_back->setObjectName(QStringLiteral("BitBtn3"));
    // With auto-default off, Enter in the name field is not also taken as a click on Back or
    // Forward; its only path is the returnPressed connection.
    m_back->setAutoDefault(false);
    m_forward = new QPushButton;
    m_forward->setObjectName(QStringLiteral("NextButton"));
    m_forward->setAutoDefault(false);
    connect(m_back, &QPushButton::clicked, this, &NewProjectWizard::goBack);
    connect(m_forward, &QPushButton::clicked, this, &NewProjectWizard::goForward);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_back);
    bottom->addWidget(m_forward);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(560, 360);
    ui::applyCaptionTable(this, lang);
    // The buttons show symbols; what they do is read out by their hints.
    for (QToolButton *b : std::as_const(symbolButtons))
        b->setAccessibleName(b->toolTip());
    // Starts on the name page; showEvent repeats this each time the dialog is opened.
    showStep(1);
}

int NewProjectWizard::step() const
{
    // The page index is zero-based and steps are numbered from 1, so the name page is step 1 and
    // the files page is step 2.
    return m_pages->currentIndex() + 1;
}

QStringList NewProjectWizard::files() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

void NewProjectWizard::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example when the dialog is restored
    // after being minimised. It must not wipe what the user has typed.
    if (event->spontaneous())
        return;
    // Every showing starts over at step 1 with an empty name; the file list is kept.
    m_registered = ProjectRegistry(ProjectRegistry::defaultPath(m_folders)).list(0);
    m_createdName.clear();
    m_createdFile.clear();
    m_name->clear();
    showStep(1);
    m_name->setFocus();
}

void NewProjectWizard::showStep(int step)
{
    m_pages->setCurrentIndex(step - 1);
    m_stepMarks[0]->setEnabled(step == 1);
    m_stepMarks[1]->setEnabled(step == 2);
    // Back is useful only on the files page; Forward becomes Finish there.
    m_back->setEnabled(step == 2);
    m_forward->setText(m_lang.textWithoutAccel(step == 1 ? txt::WizardForward : txt::WizardFinish));
}

void NewProjectWizard::goForward()
{
    // On step 2 the forward button reads as Finish, so a press there creates the project instead
    // of changing page.
    if (step() == 2) {
        finish();
        return;
    }
    // Each failed check keeps the user on step 1. For a taken or unusable name the text is also
    // selected, so typing replaces it.
    switch (checkProjectName(m_name->text(), m_registered)) {
    case ProjectNameProblem::Empty:
        ui::showInfo(this, m_lang.text(txt::SiteNameMissing));
        m_name->setFocus();
        return;
    case ProjectNameProblem::Taken:
        ui::showInfo(this, m_lang.text(txt::NameAlreadyExists));
        m_name->selectAll();
        m_name->setFocus();
        return;
    case ProjectNameProblem::Unusable:
        ui::showInfo(this, m_lang.text(txt::ProjectNameUnusable));
        m_name->selectAll();
        m_name->setFocus();
        return;
    case ProjectNameProblem::None:
        break;
    }
    showStep(2);
    m_list->setFocus();
}

void NewProjectWizard::goBack()
{
    showStep(1);
    m_name->setFocus();
}

void NewProjectWizard::addFiles()
{
    ui::FileRequest request;
    request.filters = documents::qtFilters(m_lang.text(txt::AllFilesFilter));
    // Whatever the chooser returns is appended as is. An empty answer adds nothing, and the same
    // file chosen twice shows up twice.
    m_list->addItems(m_chooseFiles(this, request));
}

void NewProjectWizard::addFolder()
{
    const QString folder = m_chooseFolder(this);
    // An empty result means the folder dialog was cancelled, so the subfolder question is not
    // asked.
    if (folder.isEmpty())
        return;
    const bool withSubfolders = ui::askQuestion(this, m_lang.text(txt::IncludeSubfoldersPrompt),
                                                  m_lang.textWithoutAccel(txt::IncludeSubfoldersTitle)) == QMessageBox::Yes;
    m_list->addItems(scanFolder(folder, withSubfolders));
}

void NewProjectWizard::removeSelected()
{
    // Deleting a QListWidgetItem takes it out of its list, so deleting the selected items is
    // enough to remove them.
    qDeleteAll(m_list->selectedItems());
}

void NewProjectWizard::clearFiles()
{
    m_list->clear();
}

void NewProjectWizard::finish()
{
    // The name is trimmed before use, matching the check done in goForward. createdName therefore
    // holds the trimmed form.
    const QString name = m_name->text().trimmed();
    CreatedProject created;
    try {
        created = createProject(m_folders, name, files());
    } catch (const std::exception &e) {
        // Nothing is registered; the wizard stays open with its name and files.
        ui::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    // Files createProject could not take are listed one per line in a warning; the project is
    // still created and the dialog is still accepted.
    if (!created.leftOut.isEmpty())
        ui::showWarning(this, prefs::formatMessage(m_lang.text(txt::ProjectFilesLeftOut), created.leftOut.join(u'\n')));
    m_createdName = name;
    m_createdFile = created.projectFile;
    // Accepting makes exec() return Accepted. Only then does the caller read createdFile; after a
    // failure it stays empty.
    accept();
}

} // namespace qm::site

/*
 * A dialog that lists the favourite macros of one folder, with buttons to delete or rename the
 * selected one and a button to close. The list is refilled from the folder each time the program
 * shows the dialog. Deleting and renaming act on the file first and change the list entry only
 * when that succeeded, so the list keeps matching the folder. Captions come from the language
 * table by object name.
 */
#include "macros/widgets/macromanager.h"

#include "macros/favourites.h"
#include "macros/macromessages.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace qm::macros {

MacroManagerForm::MacroManagerForm(const QString &folder, const prefs::LanguageTable &lang, AskName askName,
                                   QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_lang(lang)
    , m_askName(std::move(askName))
{
    setObjectName(QStringLiteral("TMacroManagerForm"));
    auto *row = new QHBoxLayout(this);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("LBMacro"));
    row->addWidget(m_list, 1);
    auto *buttons = new QVBoxLayout;
    const struct {
        const char *name;
        void (MacroManagerForm::*action)();
    } rows[] = {{"BtnDelete", &MacroManagerForm::deleteSelected},
                {"BtnRename", &MacroManagerForm::renameSelected},
                {"BtnClose", nullptr}};
    for (const auto &r : rows) {
        auto *b = new QPushButton;
        b->setObjectName(QString::fromLatin1(r.name));
        // With auto-default off, focus does not make Delete or Rename the button that Enter
        // presses.
        b->setAutoDefault(false);
        // Delete and Rename call their member function; the close button has no action and accepts
        // the dialog.
        if (r.action)
            connect(b, &QPushButton::clicked, this, r.action);
        else
            connect(b, &QPushButton::clicked, this, &QDialog::accept);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    ui::applyCaptionTable(this, lang);
}

void MacroManagerForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for refills the list; a spontaneous show from the window system
    // keeps the list as it is.
    if (!event->spontaneous())
        fill();
}

void MacroManagerForm::fill()
{
    m_list->clear();
    m_list->addItems(favouriteNames(m_folder));
}

void MacroManagerForm::deleteSelected()
{
    QListWidgetItem *item = m_list->currentItem();
    // An item can be current without being selected, so both checks are needed before anything is
    // deleted.
    if (!item || !item->isSelected())
        return;
    if (!deleteFavourite(m_folder, item->text())) {
        // The entry stays: the file is still there.
        ui::showError(this, prefs::formatMessage(m_lang.text(txt::MacroDeleteFailed), item->text()));
        return;
    }
    delete item;
}

void MacroManagerForm::renameSelected()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || !item->isSelected())
        return;
    const std::optional<QString> name =
        m_askName(this, m_lang.textWithoutAccel(txt::ChangeTitle), m_lang.text(txt::MacroNamePrompt), item->text());
    if (!name)
        return;
    // No length limit here, but a name must still make a file in the folder that is listed.
    if (const NameProblem problem = checkRenamedFavourite(*name); problem != NameProblem::None) {
        ui::showError(this, nameProblemMessage(m_lang, problem));
        return;
    }
    if (!renameFavourite(m_folder, item->text(), *name)) {
        ui::showWarning(this, m_lang.text(txt::MacroRenameFailed));
        return;
    }
    // The entry takes the new name only after the file was renamed.
    item->setText(*name);
}

} // namespace qm::macros

/*
 * Builds the re-encode dialog and fills its two lists from the owner's readList callback every
 * time it is shown, so the rows match the file as it was last read. A press on the convert button
 * reads the list again, maps the chosen rows to code pages by position, and hands them to the
 * convert callback without closing the dialog. A missing target goes to the report callback
 * instead. Between showing and pressing, the dialog keeps no list of its own, only the rows in its
 * widgets.
 */
#include "documents/widgets/encodingform.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qm::documents {

EncodingForm::EncodingForm(Callbacks callbacks, const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
    , m_callbacks(std::move(callbacks))
{
    setObjectName(QStringLiteral("TEncodingForm"));
    m_fromLabel = new QLabel;
    m_toLabel = new QLabel;
    m_from = new QListWidget;
    m_from->setObjectName(QStringLiteral("ListBox1"));
    m_to = new QListWidget;
    m_to->setObjectName(QStringLiteral("ListBox2"));
    m_fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    m_selectedOnly = new QCheckBox;
    m_selectedOnly->setObjectName(QStringLiteral("CheckBox1"));
    m_convert = new QPushButton;
    m_convert->setObjectName(QStringLiteral("Button1"));
    // Auto-default is off on both buttons, so a button that takes the focus does not become the
    // default and catch Enter.
    m_convert->setAutoDefault(false);
    m_close = new QPushButton;
    m_close->setObjectName(QStringLiteral("Button2"));
    m_close->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(m_fromLabel, 0, 0);
    grid->addWidget(m_toLabel, 0, 1);
    grid->addWidget(m_from, 1, 0);
    grid->addWidget(m_to, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectedOnly);
    buttons->addStretch();
    buttons->addWidget(m_convert);
    buttons->addWidget(m_close);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);

    connect(m_convert, &QPushButton::clicked, this, &EncodingForm::convertClicked);
    // The close button and Esc (the dialog's own reject) close the dialog.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    applyCaptions(lang);
}

void EncodingForm::applyCaptions(const prefs::LanguageTable &lang)
{
    // The title is the caption after removeAccel with any "..." removed and the ends trimmed, so a
    // caption ending in " ..." loses both the dots and the space.
    setWindowTitle(prefs::LanguageTable::removeAccel(lang.text(txt::ConvertTextCaption)).remove(QStringLiteral("...")).trimmed());
    m_fromLabel->setText(lang.text(txt::FromEncodingLabel));
    m_toLabel->setText(lang.text(txt::ToEncodingLabel));
    m_selectedOnly->setText(lang.text(txt::SelectedTextOnly));
    m_convert->setText(lang.text(txt::ConvertButton));
    m_close->setText(lang.text(txt::CloseButton));
    // Kept as text so that convertClicked can report it without a language table.
    m_chooseTarget = lang.text(txt::ChooseTargetEncoding);
}

void EncodingForm::showEvent(QShowEvent *event)
{
    // Both lists show every line of the file, the target line too; the first source is chosen.
    m_from->clear();
    m_to->clear();
    for (const EncodingEntry &e : m_callbacks.readList().entries) {
        m_from->addItem(e.name);
        m_to->addItem(e.name);
    }
    if (m_from->count() > 0)
        m_from->setCurrentRow(0);
    // The target starts with no current row and nothing selected, so the user has to pick one
    // before converting.
    m_to->setCurrentRow(-1);
    m_to->clearSelection();
    m_selectedOnly->setChecked(false);
    m_from->setFocus();
    QDialog::showEvent(event);
}

void EncodingForm::convertClicked()
{
    // The file may have changed since the dialog was shown: its lines are read again, by position.
    const EncodingList list = m_callbacks.readList();
    const int from = m_from->currentRow();
    // A current row with nothing selected counts as no target; showEvent leaves the list in that
    // state until the user clicks a row.
    const int to = m_to->selectedItems().isEmpty() ? -1 : m_to->currentRow();
    // A row can be out of range when the file shrank after the dialog was shown; with 5 rows shown
    // and 3 read now, row 4 is refused here.
    if (to < 0 || to >= list.entries.size()) {
        m_callbacks.report(m_chooseTarget);
        return;
    }
    // A missing source is ignored silently, unlike a missing target.
    if (from < 0 || from >= list.entries.size())
        return;
    m_callbacks.convert(list.entries[from].codePage, list.entries[to].codePage, m_selectedOnly->isChecked());
}

} // namespace qm::documents

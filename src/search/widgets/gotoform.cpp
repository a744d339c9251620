/*
 * Builds the go-to window, where two radio buttons switch between a line-and-column pair of fields
 * and an absolute position field, all three taking digits only. start() fills the fields and
 * always returns to line mode. go() hands the fields to goToTarget and either puts the focus on
 * the field the target names, keeping the window open, or accepts it. A caller reads target() only
 * after exec() has returned Accepted.
 */
#include "search/widgets/gotoform.h"

#include "authoring/widgets/tagdialog.h"
#include "ui/captions.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::search {

GoToForm::GoToForm(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("TGoToForm"));
    setWindowTitle(QStringLiteral("Перейти"));
    setModal(true);
    // Each widget gets a fixed object name and the dialog as its parent, so the dialog owns it and
    // deletes it, even before the layouts take it.
    auto named = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setParent(this);
        return w;
    };
    m_byLine = named(new QRadioButton, "RadioButton1");
    m_byPosition = named(new QRadioButton, "RadioButton2");
    auto *lineLabel = named(new QLabel(QStringLiteral("Строка")), "Label1");
    auto *columnLabel = named(new QLabel(QStringLiteral("Колонка")), "Label2");
    auto *positionLabel = named(new QLabel(QStringLiteral("Абсолютная позиция")), "Label3");
    m_line = named(new QLineEdit, "Edit1");
    m_column = named(new QLineEdit, "Edit2");
    m_position = named(new QLineEdit, "Edit3");
    m_go = named(new QPushButton(QStringLiteral("Перейти")), "Button2");
    auto *cancel = named(new QPushButton(QStringLiteral("Отмена")), "Button1");
    lineLabel->setBuddy(m_line);
    columnLabel->setBuddy(m_column);
    positionLabel->setBuddy(m_position);
    for (QLineEdit *e : {m_line, m_column, m_position})
        authoring::installDigitFilter(e);
    // Enter in a field (or anywhere) is the go button.
    m_go->setDefault(true);
    // An auto-default button becomes the default while it has the focus, so this keeps Enter on
    // the go button even when Cancel is focused.
    cancel->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(m_byLine, 0, 0);
    grid->addWidget(lineLabel, 0, 1);
    grid->addWidget(m_line, 0, 2);
    grid->addWidget(columnLabel, 1, 1);
    grid->addWidget(m_column, 1, 2);
    grid->addWidget(m_byPosition, 2, 0);
    grid->addWidget(positionLabel, 2, 1);
    grid->addWidget(m_position, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_go);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // clicked fires only on the user's click, and chooseByLine then sets both buttons and the
    // enabled state of the fields itself.
    connect(m_byLine, &QRadioButton::clicked, this, [this] { chooseByLine(true); });
    connect(m_byPosition, &QRadioButton::clicked, this, [this] { chooseByLine(false); });
    connect(m_go, &QPushButton::clicked, this, &GoToForm::go);
    connect(cancel, &QPushButton::clicked, this, &GoToForm::reject);
    chooseByLine(true);
}

void GoToForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

// Only the fields of the chosen way can be edited: the line and column fields in line mode, the
// position field otherwise.
void GoToForm::chooseByLine(bool byLine)
{
    m_byLine->setChecked(byLine);
    m_byPosition->setChecked(!byLine);
    m_line->setEnabled(byLine);
    m_column->setEnabled(byLine);
    m_position->setEnabled(!byLine);
}

// Line mode is chosen whatever the incoming by-line flag says. The line field's text is selected
// so that typing replaces it.
void GoToForm::start(const GoToFields &fields)
{
    m_line->setText(fields.line);
    m_column->setText(fields.column);
    m_position->setText(fields.position);
    chooseByLine(true);
    m_line->setFocus();
    m_line->selectAll();
}

GoToFields GoToForm::fields() const
{
    return {m_byLine->isChecked(), m_line->text(), m_column->text(), m_position->text()};
}

void GoToForm::go()
{
    // The target is stored before the switch, so target() holds the last attempt even when the
    // window stays open.
    m_target = goToTarget(fields());
    switch (m_target.kind) {
    case GoToTarget::Kind::FocusLine: m_line->setFocus(); return;
    case GoToTarget::Kind::FocusColumn: m_column->setFocus(); return;
    case GoToTarget::Kind::FocusPosition: m_position->setFocus(); return;
    case GoToTarget::Kind::LineColumn:
    case GoToTarget::Kind::Position: accept(); return;
    }
}

} // namespace qm::search

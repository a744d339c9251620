/*
 * Builds the non-modal replace confirmation, with an information icon, a question and four
 * buttons. Three of the buttons re-emit as the class's signals and Cancel rejects the dialog.
 * setReplacing turns the replacing buttons on or off and moves the default, so that Enter always
 * lands on a button that is enabled.
 */
#include "search/widgets/replacedialogform.h"

#include "ui/captions.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::search {

ReplaceDialogForm::ReplaceDialogForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TReplaceDialogForm"));
    setWindowTitle(QStringLiteral("Заменить"));
    setModal(false);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    auto *question = new QLabel(QStringLiteral("Заменить это вхождение?"));
    question->setObjectName(QStringLiteral("Label1"));
    // Each button gets the dialog as its parent and a fixed object name, whatever its caption
    // later becomes.
    auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_replace = button("Button1", "Заменить");
    m_skip = button("Button2", "Пропустить");
    auto *cancel = button("Button3", "Отмена");
    m_replaceAll = button("Button4", "Заменить всё");
    // Enter replaces until setReplacing moves the default elsewhere.
    m_replace->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(question, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_replace, m_skip, cancel, m_replaceAll})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_replace, &QPushButton::clicked, this, &ReplaceDialogForm::replaceClicked);
    connect(m_skip, &QPushButton::clicked, this, &ReplaceDialogForm::skipClicked);
    // reject() hides the window and emits rejected, which is the only way Cancel ends a run.
    connect(cancel, &QPushButton::clicked, this, &ReplaceDialogForm::reject);
    connect(m_replaceAll, &QPushButton::clicked, this, &ReplaceDialogForm::replaceAllClicked);
}

void ReplaceDialogForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

void ReplaceDialogForm::setReplacing(bool allowed)
{
    // With replacing off, Skip becomes the default so that Enter still moves on to the next match.
    m_replace->setEnabled(allowed);
    m_replaceAll->setEnabled(allowed);
    (allowed ? m_replace : m_skip)->setDefault(true);
}

} // namespace qm::search

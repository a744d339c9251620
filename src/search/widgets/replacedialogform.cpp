#include "search/widgets/replacedialogform.h"

#include "authoring/widgets/tagdialog.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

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
    m_question = new QLabel(QStringLiteral("Заменить это вхождение?"));
    m_question->setObjectName(QStringLiteral("Label1"));
    auto button = [this](const char *name, const char *caption) {
        auto *b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_replace = button("Button1", "Заменить");
    m_skip = button("Button2", "Пропустить");
    m_cancel = button("Button3", "Отмена");
    m_replaceAll = button("Button4", "Заменить всё");
    m_replace->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(m_question, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_replace, m_skip, m_cancel, m_replaceAll})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    connect(m_replace, &QPushButton::clicked, this, &ReplaceDialogForm::replaceClicked);
    connect(m_skip, &QPushButton::clicked, this, &ReplaceDialogForm::skipClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ReplaceDialogForm::reject);
    connect(m_replaceAll, &QPushButton::clicked, this, &ReplaceDialogForm::replaceAllClicked);
}

void ReplaceDialogForm::applyCaptions(const prefs::LanguageTable &lang)
{
    using authoring::setCaption;
    authoring::setWindowCaption(this, lang, 461);
    setCaption(m_question, lang, 278);
    setCaption(m_replace, lang, txt::ReplaceAction);
    setCaption(m_skip, lang, 279);
    setCaption(m_cancel, lang, txt::Cancel);
    setCaption(m_replaceAll, lang, 464);
}

void ReplaceDialogForm::setReplacing(bool allowed)
{
    m_replace->setEnabled(allowed);
    m_replaceAll->setEnabled(allowed);
    (allowed ? m_replace : m_skip)->setDefault(true);
}

} // namespace qm::search

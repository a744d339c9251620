/*
 * A modal question with an information icon, the wrapped question text, three buttons and a check
 * box. Each button ends exec() with its Choice, and the caller reads dontAskAgain() after exec()
 * returns.
 */
#include "macros/widgets/macroprompt.h"

#include "ui/captions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace qm::macros {

MacroPromptForm::MacroPromptForm(const prefs::LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TMacroPromptForm"));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel;
    // The icon is sized by the style's message-box metric, so it matches the standard message
    // boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    auto *question = new QLabel;
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    top->addWidget(picture);
    top->addWidget(question, 1);
    outer->addLayout(top);

    auto *buttons = new QHBoxLayout;
    const struct {
        const char *name;
        Choice choice;
    } rows[] = {{"Button1", Run}, {"Button2", AddToFavourites}, {"Button3", Later}};
    for (const auto &r : rows) {
        auto *b = new QPushButton;
        b->setObjectName(QString::fromLatin1(r.name));
        b->setAutoDefault(false);
        // done(choice) makes exec() return 1 for Run, 2 for AddToFavourites and 0 for Later; Esc
        // rejects with 0, which also reads as Later.
        connect(b, &QPushButton::clicked, this, [this, choice = r.choice] { done(choice); });
        buttons->addWidget(b);
        // Run is the only default button and starts with focus, so Enter runs the macro.
        if (r.choice == Run) {
            b->setDefault(true);
            b->setFocus();
        }
    }
    outer->addLayout(buttons);
    m_dontAsk = new QCheckBox;
    m_dontAsk->setObjectName(QStringLiteral("CheckBox1"));
    outer->addWidget(m_dontAsk);
    ui::applyCaptionTable(this, lang);
}

bool MacroPromptForm::dontAskAgain() const
{
    return m_dontAsk->isChecked();
}

} // namespace qm::macros

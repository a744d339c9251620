#include "macros/widgets/macroprompt.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/messages.h"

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
    setWindowTitle(QString::fromLatin1(ui::kProductName));
    auto *outer = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *picture = new QLabel;
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    auto *question = new QLabel(lang.text(txt::MacroPromptQuestion));
    question->setObjectName(QStringLiteral("Label1"));
    question->setWordWrap(true);
    top->addWidget(picture);
    top->addWidget(question, 1);
    outer->addLayout(top);

    auto *buttons = new QHBoxLayout;
    const struct {
        const char *name;
        int text;
        Choice choice;
    } rows[] = {{"Button1", txt::RunMacro, Run},
                {"Button2", txt::AddMacroToFavourites, AddToFavourites},
                {"Button3", txt::DecideLater, Later}};
    for (const auto &r : rows) {
        auto *b = new QPushButton(lang.text(r.text));
        b->setObjectName(QString::fromLatin1(r.name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, choice = r.choice] { done(choice); });
        buttons->addWidget(b);
        if (r.choice == Run) {
            b->setDefault(true);
            b->setFocus();
        }
    }
    outer->addLayout(buttons);
    m_dontAsk = new QCheckBox(lang.text(txt::DontAskAgain));
    m_dontAsk->setObjectName(QStringLiteral("CheckBox1"));
    outer->addWidget(m_dontAsk);
}

bool MacroPromptForm::dontAskAgain() const
{
    return m_dontAsk->isChecked();
}

} // namespace qm::macros

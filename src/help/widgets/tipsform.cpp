/*
 * Builds the modal tip window and fills it from the language's tips file each time it is shown,
 * starting at a random tip. The previous and next links step the TipList and redraw the window.
 * Each link is active only while a move that way exists. Closing the window in any way writes the
 * checkbox back to the tips setting as its inverse.
 */
#include "help/widgets/tipsform.h"

#include "app/datafile.h"
#include "app/mainini.h"
#include "authoring/widgets/tagdialog.h"
#include "help/widgets/linklabel.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/messages.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cstdlib>
#include <exception>

namespace qm::help {

TipsForm::TipsForm(const app::AppFolders &folders, app::MainIni *ini, const prefs::LanguageTable *lang,
                   std::function<QString()> languageName, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
    , m_ini(ini)
    , m_lang(lang)
    , m_languageName(std::move(languageName))
{
    setObjectName(QStringLiteral("TTipsForm"));
    setWindowTitle(QStringLiteral("Совет дня"));
    setModal(true);
    auto named = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setParent(this);
        return w;
    };
    auto *picture = named(new QLabel, "Image1");
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_title = named(new QLabel, "Label2");
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_text = named(new QLabel, "Label1");
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setMinimumSize(360, 90);
    m_position = named(new QLabel, "Label5");
    m_previous = named(new LinkLabel(QStringLiteral("<< Предыдущий")), "Label4");
    m_next = named(new LinkLabel(QStringLiteral("Следующий >>")), "Label3");
    m_dontShow = named(new QCheckBox(QStringLiteral("Не показывать Совет дня при старте")), "CheckBox1");
    m_close = named(new QPushButton(QStringLiteral("Закрыть")), "Button1");
    m_close->setDefault(true);

    auto *head = new QHBoxLayout;
    head->addWidget(picture);
    head->addWidget(m_title, 1);
    auto *moves = new QHBoxLayout;
    moves->addWidget(m_previous);
    moves->addStretch();
    moves->addWidget(m_position);
    moves->addStretch();
    moves->addWidget(m_next);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_dontShow, 1);
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(m_text, 1);
    layout->addLayout(moves);
    layout->addLayout(bottom);

    connect(m_next, &LinkLabel::clicked, this, [this] {
        // Redraws only when the list moved; a click at either end does nothing.
        if (m_tips.next())
            showTip();
    });
    connect(m_previous, &LinkLabel::clicked, this, [this] {
        if (m_tips.previous())
            showTip();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

void TipsForm::applyCaptions(const prefs::LanguageTable &lang)
{
    using authoring::setCaption;
    authoring::setWindowCaption(this, lang, 307);
    setCaption(m_previous, lang, 310);
    setCaption(m_next, lang, 311);
    setCaption(m_dontShow, lang, 312);
    setCaption(m_close, lang, txt::CloseButton);
}

void TipsForm::showEvent(QShowEvent *event)
{
    // The window may be shown before the main window's captions are applied: it takes its own.
    applyCaptions(*m_lang);
    // The file is read again on each showing, so a language switch since the last showing picks up
    // that language's tips.
    const QString path = tipsFile(m_folders, m_languageName());
    // The file is read with the code page of the language's folder. A read that yields no text
    // gives no tips, shown as empty text and "1 / 0".
    m_tips = TipList::fromText(app::readDataText(path, prefs::languageCodePage(m_folders.language(m_languageName())))
                                   .value_or(QString()));
    // std::rand supplies the seed, and start takes it modulo the number of tips.
    m_tips.start(unsigned(std::rand()));
    showTip();
    // The box means "don't show", so it is the inverse of the ShowTips setting.
    m_dontShow->setChecked(!m_ini->read(app::keys::ShowTips));
    QDialog::showEvent(event);
}

void TipsForm::showTip()
{
    const Tip t = m_tips.tip();
    m_title->setText(t.title);
    m_text->setText(t.text);
    m_position->setText(m_tips.position());
    // Each link is active only when a tip lies that way: at the first of 3 tips, only next is
    // active.
    m_previous->setActive(m_tips.hasPrevious());
    m_next->setActive(m_tips.hasNext());
}

void TipsForm::done(int result)
{
    try {
        // done runs on every close, whether by the button, Escape or the title bar, so the setting
        // is saved each time.
        m_ini->write(app::keys::ShowTips, !m_dontShow->isChecked());
    } catch (const std::exception &e) {
        // A failed write is reported, and the dialog still closes.
        ui::showError(this, QString::fromUtf8(e.what()));
    }
    QDialog::done(result);
}

} // namespace qm::help

/*
 * Builds the About dialog in code. The top row holds an icon and a bold heading with the product
 * and version. Below it come a grid of author, site and e-mail rows, a label with no text, and a
 * Close button. The site and e-mail labels are LinkLabels whose clicks go to the openUrl callback
 * passed in. Captions come later, through applyCaptions.
 */
#include "help/widgets/aboutform.h"

#include "help/widgets/linklabel.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace qm::help {

AboutForm::AboutForm(std::function<bool(const QUrl &)> openUrl, QWidget *parent)
    : QDialog(parent)
    , m_openUrl(std::move(openUrl))
{
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(QString::fromLatin1(ui::kProductName));
    setModal(true);
    setWindowOpacity(200.0 / 255.0);
    // Gives each child its object name and makes this dialog its parent, so the child is deleted
    // with the dialog.
    auto named = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setParent(this);
        return w;
    };
    auto *icon = named(new QLabel, "Image1");
    // When the application has no window icon, the style's desktop icon is used, so the image slot
    // is still filled.
    const QIcon programIcon = QApplication::windowIcon().isNull()
                                  ? style()->standardIcon(QStyle::SP_DesktopIcon)
                                  : QApplication::windowIcon();
    icon->setPixmap(programIcon.pixmap(48, 48));
    auto *heading = named(new QLabel(QStringLiteral("%1 %2").arg(QString::fromLatin1(ui::kProductName),
                                                                   QStringLiteral(QM_VERSION))),
                          "Label1");
    QFont big = heading->font();
    big.setBold(true);
    // One and a half times the font's size: a 9-point font becomes 13.5 points.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    heading->setFont(big);
    auto *author = named(new QLabel(QStringLiteral("Автор")), "LAuthor");
    auto *authorName = named(new QLabel(QStringLiteral("Команда Quillmere")), "LAuthorName");
    auto *siteLabel = named(new QLabel(QStringLiteral("Официальный сайт")), "LSite");
    m_site = named(new LinkLabel(QString::fromLatin1(kMakerSite)), "LSiteName");
    auto *emailLabel = named(new QLabel(QStringLiteral("E-mail")), "Label2");
    m_email = named(new LinkLabel(QString::fromLatin1(kMakerEmail)), "LEMail");
    auto *maker = named(new QLabel, "Label3");
    auto *closeButton = named(new QPushButton(QStringLiteral("Закрыть")), "BtnClose");
    // Default button, so Enter closes the dialog.
    closeButton->setDefault(true);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(heading, 1);
    auto *grid = new QGridLayout;
    grid->addWidget(author, 0, 0);
    grid->addWidget(authorName, 0, 1);
    grid->addWidget(siteLabel, 1, 0);
    grid->addWidget(m_site, 1, 1);
    grid->addWidget(emailLabel, 2, 0);
    grid->addWidget(m_email, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addWidget(maker);
    layout->addLayout(buttons);

    // The site label's own text is the address opened.
    connect(m_site, &LinkLabel::clicked, this, [this] { m_openUrl(QUrl(m_site->text())); });
    // The e-mail label holds the bare address; the "mailto:" scheme is added so the desktop's mail
    // handler receives it.
    connect(m_email, &LinkLabel::clicked, this, [this] { m_openUrl(QUrl(QStringLiteral("mailto:") + m_email->text())); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

} // namespace qm::help

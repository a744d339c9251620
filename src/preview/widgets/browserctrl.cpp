/*
 * Builds the navigation toolbar of a preview page. Four actions come from a table, each with a
 * standard style icon and a hint with its accelerator stripped, and each re-emits its own signal.
 * A separator and a text-only drop-down holding the given mode menu follow.
 */
#include "preview/widgets/browserctrl.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

namespace qm::preview {

BrowserCtrl::BrowserCtrl(QMenu *modeMenu, const prefs::LanguageTable &lang, QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    // Each row pairs an object name, a standard icon, a text number and the signal its action's
    // triggered emits, so adding a row adds a button.
    const struct {
        const char *name;
        QStyle::StandardPixmap icon;
        int hint;
        void (BrowserCtrl::*signal)();
    } buttons[] = {
        {"Back", QStyle::SP_ArrowBack, txt::WizardBack, &BrowserCtrl::backClicked},
        {"Forward", QStyle::SP_ArrowForward, txt::WizardForward, &BrowserCtrl::forwardClicked},
        {"Refresh", QStyle::SP_BrowserReload, txt::Refresh, &BrowserCtrl::refreshClicked},
        {"Stop", QStyle::SP_BrowserStop, txt::BrowserStop, &BrowserCtrl::stopClicked},
    };
    for (const auto &b : buttons) {
        QAction *a = addAction(style()->standardIcon(b.icon), lang.textWithoutAccel(b.hint));
        a->setObjectName(QString::fromLatin1(b.name));
        connect(a, &QAction::triggered, this, b.signal);
    }
    addSeparator();
    auto *mode = new QToolButton;
    mode->setObjectName(QStringLiteral("Mode"));
    mode->setMenu(modeMenu);
    // InstantPopup opens the menu on any click, since the button has no action of its own.
    mode->setPopupMode(QToolButton::InstantPopup);
    mode->setText(lang.textWithoutAccel(txt::PreviewPage));
    mode->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addWidget(mode);
}

} // namespace qm::preview

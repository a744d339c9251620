/*
 * Carries out the help menu's commands through a HelpContext of folders, settings, language table
 * and URL opener. The About and tips windows are children of the main window. The reference window
 * has no parent and is deleted by this controller. All three are held in QPointers, so a window
 * destroyed elsewhere reads as not made. Failures to open a file or address are reported in the
 * language's message.
 */
#include "help/widgets/helpcontroller.h"

#include "app/mainini.h"
#include "help/helplinks.h"
#include "help/widgets/aboutform.h"
#include "help/widgets/tipsform.h"
#include "help/widgets/tutorialform.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace qm::help {

bool openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

HelpController::HelpController(QWidget *window, HelpContext ctx)
    : QObject(window)
    , m_window(window)
    , m_ctx(std::move(ctx))
{
    // Without a callback, every open goes to QDesktopServices.
    if (!m_ctx.openUrl)
        m_ctx.openUrl = openWithDesktop;
}

HelpController::~HelpController()
{
    delete m_reference;
}

TipsForm *HelpController::tipsForm() const
{
    return m_tips;
}

TutorialForm *HelpController::referenceForm() const
{
    return m_reference;
}

AboutForm *HelpController::aboutForm() const
{
    return m_about;
}

void HelpController::open(const QUrl &url)
{
    if (!m_ctx.openUrl(url))
        ui::showError(m_window, prefs::formatMessage(m_ctx.lang->text(txt::AddressNotOpened),
                                                     url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                                                       : url.toString()));
}

void HelpController::openManual()
{
    const QString path = manualPath(m_ctx.folders, m_ctx.languageName());
    // manualPath returns the language's own path when no manual exists, so this message names that
    // path.
    if (!QFileInfo(path).isFile()) {
        ui::showError(m_window, prefs::formatMessage(m_ctx.lang->text(txt::ManualNotFound), QDir::toNativeSeparators(path)));
        return;
    }
    open(QUrl::fromLocalFile(path));
}

void HelpController::openUpdatePage()
{
    QString version = m_ctx.ini->read(app::keys::Version);
    // An empty version setting falls back to the build's version.
    if (version.isEmpty())
        version = QStringLiteral(QM_VERSION);
    open(updateAddress(m_ctx.ini->read(app::keys::UpdateSite), version));
}

AboutForm *HelpController::ensureAboutForm()
{
    if (!m_about) {
        m_about = new AboutForm(m_ctx.openUrl, m_window);
        // Captions are applied here only at creation; applyLanguage brings them up to date after a
        // language switch.
        m_about->applyCaptions(*m_ctx.lang);
    }
    return m_about;
}

void HelpController::showAbout()
{
    ensureAboutForm()->exec();
}

void HelpController::showReference()
{
    if (!m_reference) {
        // A window of its own (no parent), so that it has its own task-bar button; it goes with
        // this controller.
        m_reference = new TutorialForm(m_ctx.folders, m_ctx.lang, m_ctx.languageName, nullptr);
        // Not counted as a main window, so it does not keep the application running once the other
        // windows close.
        m_reference->setAttribute(Qt::WA_QuitOnClose, false);
        m_reference->applyCaptions(*m_ctx.lang);
    }
    // Shown again when open: the tree is rebuilt only on a fresh showing.
    if (m_reference->isVisible()) {
        m_reference->showNormal();
        m_reference->raise();
        m_reference->activateWindow();
        return;
    }
    m_reference->show();
}

TipsForm *HelpController::ensureTipsForm()
{
    // No captions are applied here: the tips window applies its own each time it is shown.
    if (!m_tips)
        m_tips = new TipsForm(m_ctx.folders, m_ctx.ini, m_ctx.lang, m_ctx.languageName, m_window);
    return m_tips;
}

void HelpController::showStartupTip()
{
    if (m_ctx.ini->read(app::keys::ShowTips))
        ensureTipsForm()->exec();
}

void HelpController::applyLanguage()
{
    if (m_tips)
        m_tips->applyCaptions(*m_ctx.lang);
    if (m_reference)
        m_reference->applyCaptions(*m_ctx.lang);
    if (m_about)
        m_about->applyCaptions(*m_ctx.lang);
}

} // namespace qm::help

/*
 * Drives the preview from the document tabs' signals. Each tab's preview page gets its browser and
 * navigation bar when first shown, then loads a copy of the document, written locally or into the
 * server folder depending on the mode. Fast preview swaps that page for a splitter under the
 * editor that holds a second browser, and swaps it back. With following on, each edit feeds the
 * follow schedule; the single-shot timer fires followTick, which reads the scroll position and
 * reloads, and loadFinished scrolls back and rearms the timer. Pages, panes and splitters are
 * found from the current tab by object name each time, not kept.
 */
#include "preview/widgets/previewcontroller.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "preview/widgets/browserctrl.h"
#include "ui/browserview.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::preview {

namespace {
// Object name of the fast-preview splitter; its presence on the editor page is what marks fast
// preview as on.
constexpr char kSplitterName[] = "Splitter1";

// The browser among a widget's children. BrowserView has no meta-object of its own (the engine's
// module implements it), so Qt's typed child search cannot tell it from any other widget.
ui::BrowserView *browserIn(const QWidget *parent)
{
    // A null parent gives null, so callers pass previewPage() or the splitter unchecked; only
    // direct children are searched and the first browser found wins.
    if (parent)
        for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (auto *browser = dynamic_cast<ui::BrowserView *>(child))
                return browser;
    return nullptr;
}

// The toggle's hint shows as its tool tip and in the status bar while the mouse is over it.
void setHint(QWidget *w, const QString &hint)
{
    w->setToolTip(hint);
    w->setStatusTip(hint);
}
} // namespace

// The URL opener defaults to the desktop's handler until setUrlOpener replaces it; the main window
// is the QObject parent.
PreviewController::PreviewController(QWidget *mainWindow, documents::DocumentTabs *tabs, app::MainIni *ini,
                                     prefs::LanguageTable *lang, const PreviewControls &controls)
    : QObject(mainWindow)
    , m_window(mainWindow)
    , m_tabs(tabs)
    , m_ini(ini)
    , m_lang(lang)
    , m_controls(controls)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    connect(m_tabs, &documents::DocumentTabs::previewPageShown, this, &PreviewController::previewPageShown);
    connect(m_tabs, &documents::DocumentTabs::currentTextEdited, this, &PreviewController::textEdited);
    // Single-shot: each tick rearms the timer itself with the wait the schedule gives, and start()
    // restarts a pending one.
    m_followTimer.setSingleShot(true);
    connect(&m_followTimer, &QTimer::timeout, this, &PreviewController::followTick);
    // The clock supplies the millisecond times the schedule works with, so it must be running
    // before the first edit arrives.
    m_clock.start();
    connect(m_tabs, &documents::DocumentTabs::fileTypeChanged, this,
            [this](const documents::TypeChoice &choice) { setFastPreview(choice.type); });
    // Normal is the starting mode, so its item starts checked.
    if (m_controls.normalMode)
        m_controls.normalMode->setChecked(true);
    // Both fast-preview buttons stay hidden until setFastPreview meets a type that offers a
    // preview page.
    for (QToolButton *b : {m_controls.fastToggle, m_controls.fastRefresh})
        if (b)
            b->setVisible(false);
    if (QToolButton *toggle = m_controls.fastToggle) {
        // The toggle's context menu is the preview-mode menu.
        toggle->setContextMenuPolicy(Qt::CustomContextMenu);
        // The click point is in toggle coordinates, hence the mapping to global ones for the
        // popup.
        connect(toggle, &QWidget::customContextMenuRequested, this, [this, toggle](const QPoint &p) {
            m_controls.modeMenu->popup(toggle->mapToGlobal(p));
        });
    }
}

QString PreviewController::text(int n) const
{
    return m_lang->text(n);
}

int PreviewController::tabNumber() const
{
    const QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    // Drops the first five characters of the inner tab widget's name and reads the rest as the tab
    // number; no inner widget, or no number, gives 0.
    return inner ? inner->objectName().mid(5).toInt() : 0;
}

QWidget *PreviewController::previewPage() const
{
    QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    // The preview page is the inner tab widget's child whose name ends in the tab number; with no
    // current tab it is null.
    return inner ? inner->findChild<QWidget *>(QStringLiteral("ShetP%1").arg(tabNumber())) : nullptr;
}

ui::BrowserView *PreviewController::currentBrowser() const
{
    return browserIn(previewPage());
}

QSplitter *PreviewController::fastPreviewSplitter() const
{
    QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    // Only page 0, the editor page, is searched, and the splitter exists there only while fast
    // preview is on.
    return inner ? inner->widget(0)->findChild<QSplitter *>(QLatin1String(kSplitterName)) : nullptr;
}

bool PreviewController::fastPreviewOn() const
{
    return fastPreviewSplitter() != nullptr;
}

ui::BrowserView *PreviewController::fastPreviewBrowser() const
{
    return browserIn(fastPreviewSplitter());
}

void PreviewController::buildPreviewPage(QWidget *page, int n)
{
    // No margins or spacing, so the browser fills the page and the bar sits flush below it.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Without a browser engine the page still gets its navigation bar, pushed to the bottom by the
    // stretch.
    if (ui::BrowserView *browser = makeBrowser(page)) {
        browser->setObjectName(QStringLiteral("WebBrowser%1").arg(n));
        layout->addWidget(browser, 1);
    } else {
        layout->addStretch(1);
    }
    auto *bar = new BrowserCtrl(m_controls.modeMenu, *m_lang, page);
    bar->setObjectName(QStringLiteral("BrCtrl%1").arg(n));
    layout->addWidget(bar);
    // The buttons act on the browser of the current tab's preview page.
    auto onBrowser = [this](void (ui::BrowserView::*action)()) {
        return [this, action] {
            if (ui::BrowserView *b = currentBrowser())
                (b->*action)();
        };
    };
    connect(bar, &BrowserCtrl::backClicked, this, onBrowser(&ui::BrowserView::back));
    connect(bar, &BrowserCtrl::forwardClicked, this, onBrowser(&ui::BrowserView::forward));
    connect(bar, &BrowserCtrl::refreshClicked, this, onBrowser(&ui::BrowserView::reload));
    connect(bar, &BrowserCtrl::stopClicked, this, onBrowser(&ui::BrowserView::stop));
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page, &QWidget::customContextMenuRequested, this,
            [this, page](const QPoint &p) { m_controls.modeMenu->popup(page->mapToGlobal(p)); });
}

ui::BrowserView *PreviewController::makeBrowser(QWidget *parent)
{
    QString error;
    ui::BrowserView *browser = ui::createBrowserView(parent, &error);
    if (browser)
        browser->setLoadFinished([this, browser](bool) { loadFinished(browser); });
    // A missing engine is reported once per controller; later calls return null without a message.
    if (!browser && !m_moduleReported) {
        m_moduleReported = true; // said once; the editor works on without a preview
        ui::showError(m_window, prefs::formatMessage(text(txt::BrowserModuleMissing), error));
    }
    return browser;
}

void PreviewController::previewPageShown(int index)
{
    // Pages shown in background tabs are ignored; only the current tab's page is built and loaded.
    if (index != m_tabs->currentIndex())
        return;
    QWidget *page = previewPage();
    if (!page)
        return;
    // The bar marks a built page: an unbuilt one is filled here once, and each later showing only
    // reloads.
    if (!page->findChild<BrowserCtrl *>())
        buildPreviewPage(page, tabNumber()); // the browser engine starts with the first preview shown
    load(currentBrowser());
}

QString PreviewController::writeLocalCopy()
{
    return m_tabs->writePreviewCopy(m_tabs->currentIndex());
}

QUrl PreviewController::serverAddress(bool ask)
{
    // With a server problem, following (ask false) gets an empty URL without a word, while a
    // request from the user asks whether to open the settings at the label of the missing folder
    // or address.
    const ServerPlace place = prepareServer(*m_ini);
    if (place.problem != ServerPlace::Problem::None) {
        if (!ask)
            return {};
        const bool folder = place.problem == ServerPlace::Problem::FolderMissing;
        const QString question =
            prefs::formatMessage(text(folder ? txt::LocalhostFolderMissing : txt::LocalhostAddressMissing));
        if (ui::askQuestion(m_window, question) == QMessageBox::Yes)
            if (m_openSettings)
                m_openSettings(folder ? QStringLiteral("LLocalhost") : QStringLiteral("LServer"));
        return {};
    }
    // The copy goes into the server folder, and the URL is the server address plus the copy's file
    // name.
    const QString copy = m_tabs->writePreviewCopy(m_tabs->currentIndex(), place.folder);
    if (copy.isEmpty())
        return {};
    return serverUrl(place.address, QFileInfo(copy).fileName());
}

void PreviewController::load(ui::BrowserView *browser)
{
    if (!browser)
        return;
    // Any load that is asked for lifts a halt left by a failed following load.
    m_followHalted = false;
    const QUrl url = m_mode == PreviewMode::Normal ? QUrl::fromLocalFile(writeLocalCopy()) : serverAddress();
    if (!url.isEmpty())
        loadInto(*browser, url, m_mode);
}

ui::BrowserView *PreviewController::visibleBrowser() const
{
    // With fast preview on, the pane is the visible browser; otherwise the page's browser counts
    // only while its tab is the inner widget's current page.
    if (fastPreviewOn())
        return fastPreviewBrowser();
    const QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    return inner && inner->currentWidget() == previewPage() ? currentBrowser() : nullptr;
}

void PreviewController::setFollowTyping(bool on)
{
    // Turning off drops the pending tick, the schedule and both browser pointers, so a later
    // loadFinished neither scrolls back nor rearms.
    m_follow = on;
    if (!on) {
        m_followTimer.stop();
        m_schedule.reset();
        m_followBrowser = nullptr;
        m_restoreIn = nullptr;
    }
}

void PreviewController::textEdited()
{
    // With following off, or no visible browser, edits are ignored.
    ui::BrowserView *browser = m_follow ? visibleBrowser() : nullptr;
    if (!browser)
        return;
    // Another browser starts fresh and loses the halt, since the halt concerned the previous one.
    if (browser != m_followBrowser) {
        m_schedule.reset(); // a load in another browser says nothing about this one
        m_followBrowser = browser;
        m_followHalted = false;
    }
    if (m_followHalted)
        return;
    // Records the edit's time; the timer is then armed with whatever wait the schedule now gives.
    m_schedule.edited(m_clock.elapsed());
    armFollowTimer();
}

void PreviewController::armFollowTimer()
{
    // A negative wait means no tick is due now; loadFinished rearms once a load in flight ends.
    const qint64 wait = m_schedule.wait(m_clock.elapsed());
    if (wait >= 0)
        m_followTimer.start(int(wait));
}

// Reads where the page is scrolled, then writes the copy and loads it; the answer comes from the
// page's own process, so the editor never waits for the browser.
void PreviewController::followTick()
{
    ui::BrowserView *browser = visibleBrowser();
    // Following turned off, no visible browser, or a different browser since the edit abandons the
    // pending edits.
    if (!m_follow || !browser || browser != m_followBrowser) {
        m_schedule.reset();
        return;
    }
    const qint64 wait = m_schedule.wait(m_clock.elapsed());
    // Zero means the load is due now; a positive wait asks for more quiet, so the timer is rearmed
    // and nothing loads.
    if (wait != 0) {
        if (wait > 0)
            m_followTimer.start(int(wait));
        return;
    }
    // Marks a load as started before the asynchronous scroll query, and each path below, or
    // loadFinished, marks it finished.
    m_schedule.started(m_clock.elapsed());
    // Held as a QPointer because the answer may arrive after the browser is deleted.
    const QPointer<ui::BrowserView> target(browser);
    browser->runJavaScript(QStringLiteral("[window.scrollX, window.scrollY]"), [this, target](const QVariant &v) {
        // By the time the answer arrives the browser may be gone, hidden or no longer followed;
        // then the started load is called off.
        if (!target || target != visibleBrowser() || !m_follow) {
            m_schedule.finished();
            return;
        }
        const QVariantList xy = v.toList();
        // A malformed answer leaves a null point, which loadFinished takes as nothing to restore.
        m_scroll = xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
        QUrl url;
        if (m_mode == PreviewMode::Server)
            url = serverAddress(false);
        else if (const QString copy = writeLocalCopy(); !copy.isEmpty())
            url = QUrl::fromLocalFile(copy);
        if (url.isEmpty()) {
            // The copy could not be written and the user was told: not again at every pause in typing.
            m_followHalted = m_mode == PreviewMode::Normal;
            m_schedule.finished();
            return;
        }
        // The next load to finish in this browser scrolls back to the position just read.
        m_restoreIn = target;
        if (target->currentUrl() == url)
            target->reload();
        else
            target->navigate(url);
    });
}

void PreviewController::loadFinished(ui::BrowserView *browser)
{
    // A finished load in the marked browser restores the scroll read before it; a load elsewhere
    // leaves the mark in place.
    if (browser == m_restoreIn) {
        m_restoreIn = nullptr;
        if (!m_scroll.isNull())
            browser->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(m_scroll.x()).arg(m_scroll.y()),
                                   [](const QVariant &) {});
    }
    // Finishing a follow load releases the schedule and arms the timer again for whatever wait it
    // now gives.
    if (browser == m_followBrowser && m_schedule.inFlight()) {
        m_schedule.finished();
        armFollowTimer();
    }
}

void PreviewController::setMode(PreviewMode mode)
{
    QAction *item = mode == PreviewMode::Normal ? m_controls.normalMode : m_controls.serverMode;
    if (item)
        item->setChecked(true); // choosing the selected mode again keeps it selected
    // Only a real change reloads the preview.
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Only what is visible reloads: the pane, or the page while its tab shows; a hidden page loads
    // at its next showing.
    if (fastPreviewOn()) {
        load(fastPreviewBrowser());
    } else if (QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
               inner && inner->currentWidget() == previewPage()) {
        load(currentBrowser());
    }
}

void PreviewController::setFastPreview(const QString &type)
{
    // No document tab, nothing to adjust.
    if (m_tabs->currentIndex() < 0)
        return;
    // A type without a preview page also loses fast preview, which is turned off before the
    // buttons are set.
    const bool ok = offersPreviewPage(type);
    if (!ok && fastPreviewOn())
        fastPreviewOffAction();
    const bool on = fastPreviewOn();
    if (QToolButton *toggle = m_controls.fastToggle) {
        toggle->setChecked(on);
        setHint(toggle, text(on ? txt::FastPreviewOnHint : txt::FastPreviewOffHint));
        toggle->setVisible(ok);
    }
    if (m_controls.fastRefresh)
        m_controls.fastRefresh->setVisible(ok && on);
    // For such a type the page's tab is hidden, not removed, so it comes back for a type that has
    // one.
    if (QWidget *page = previewPage()) {
        QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
        inner->setTabVisible(inner->indexOf(page), ok);
    }
    enableForType(type);
}

void PreviewController::toggleFastPreview()
{
    if (!m_controls.fastToggle || m_tabs->currentIndex() < 0)
        return;
    // The toggle's checked state is the wanted one; acting only when it differs from the
    // splitter's presence makes repeated toggles harmless.
    const bool on = m_controls.fastToggle->isChecked();
    if (on != fastPreviewOn()) {
        if (on)
            fastPreviewOnAction();
        else
            fastPreviewOffAction();
    }
    if (m_controls.fastRefresh)
        m_controls.fastRefresh->setVisible(on);
}

void PreviewController::fastPreviewOnAction()
{
    const int n = tabNumber();
    QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    ui::EditorView *editor = m_tabs->currentEditor();
    if (!inner || !editor)
        return;
    if (m_controls.fastToggle)
        setHint(m_controls.fastToggle, text(txt::FastPreviewOnHint));
    // The preview page goes, with its browser; fastPreviewOffAction later makes a fresh empty one.
    if (QWidget *page = previewPage()) {
        inner->removeTab(inner->indexOf(page));
        delete page;
    }
    // The pane takes the lower half of the editor page, below a splitter in the button-shadow colour.
    QWidget *editorPage = inner->widget(0);
    // Read before the editor moves. For example, 601 px gives sizes 301 and 300, the editor taking
    // the odd pixel.
    const int height = editorPage->height();
    auto *split = new QSplitter(Qt::Vertical, editorPage);
    split->setObjectName(QLatin1String(kSplitterName));
    split->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: palette(dark); }"));
    split->setChildrenCollapsible(false);
    // The splitter must take the editor's place in the layout before the editor is moved into it;
    // the returned layout item is deleted, not the editor.
    delete editorPage->layout()->replaceWidget(editor, split);
    split->addWidget(editor);
    // Without a browser engine the splitter holds the editor alone.
    if (ui::BrowserView *pane = makeBrowser(split)) {
        pane->setObjectName(QStringLiteral("FastPreview%1").arg(n));
        split->addWidget(pane);
    }
    split->setSizes({height - height / 2, height / 2});
    editor->setFocus();
    // The new pane loads at once.
    refreshFastPreview();
}

void PreviewController::fastPreviewOffAction()
{
    const int n = tabNumber();
    QTabWidget *inner = m_tabs->innerPages(m_tabs->currentIndex());
    ui::EditorView *editor = m_tabs->currentEditor();
    if (!inner || !editor)
        return;
    if (m_controls.fastToggle) {
        // Unchecked here as well because setFastPreview also calls this when the type loses its
        // preview, not only the toggle.
        m_controls.fastToggle->setChecked(false);
        setHint(m_controls.fastToggle, text(txt::FastPreviewOffHint));
    }
    QWidget *editorPage = inner->widget(0);
    if (QSplitter *split = fastPreviewSplitter()) {
        // The editor returns to its place before the splitter is deleted, since deleting the
        // splitter deletes its children.
        delete editorPage->layout()->replaceWidget(split, editor);
        delete split; // and the pane with it
        editor->show();
    }
    // A new, empty page with no bar, so previewPageShown builds it when it is first shown.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("ShetP%1").arg(n));
    inner->addTab(page, text(txt::PreviewPage));
}

void PreviewController::refreshFastPreview()
{
    if (m_controls.fastRefresh)
        m_controls.fastRefresh->setDown(false);
    load(fastPreviewBrowser());
}

void PreviewController::enableForType(const QString &type)
{
    // The default-browser, editor-preview and all five external-browser items follow one rule; the
    // server item follows its own.
    const bool browsers = offersBrowsers(type);
    for (QAction *a : {m_controls.defaultBrowser, m_controls.editorPreview})
        if (a)
            a->setEnabled(browsers);
    for (QAction *a : m_controls.browsers)
        if (a)
            a->setEnabled(browsers);
    if (m_controls.underServer)
        m_controls.underServer->setEnabled(offersServer(type));
}

void PreviewController::updatePreviewMenu()
{
    // Five slots match the five browser keys and actions; an empty path leaves its item as it was.
    for (int n = 1; n <= 5; ++n) {
        const QString path = m_ini->read(app::keys::Browsers[n - 1]);
        QAction *item = m_controls.browsers[n - 1];
        if (item && !path.isEmpty()) {
            item->setText(browserItemCaption(n, path));
            item->setVisible(true); // stays visible until the program ends
        }
    }
    enableForType(m_tabs->currentType());
}

void PreviewController::notForThisType()
{
    // The warning names the document's type after the message.
    ui::showWarning(m_window, text(txt::NotForThisType) + QStringLiteral(" - ") + m_tabs->currentType());
}

void PreviewController::openInDefaultBrowser()
{
    // An empty path means no copy was written, and nothing else happens.
    const QString file = writeLocalCopy();
    if (file.isEmpty())
        return;
    if (!offersBrowsers(m_tabs->currentType()))
        notForThisType();
    else if (!m_openUrl(QUrl::fromLocalFile(file)))
        ui::showWarning(m_window, text(txt::BrowserNotFound));
}

void PreviewController::openInBrowser(int n)
{
    // Numbers outside 1-5 are ignored, which also keeps the index into the five-entry key table
    // and action array in range.
    if (n < 1 || n > 5)
        return;
    const QString program = m_ini->read(app::keys::Browsers[n - 1]);
    const QString file = writeLocalCopy();
    if (file.isEmpty())
        return;
    if (!startBrowser(browserLaunch(program, file)))
        ui::showWarning(m_window, text(txt::BrowserNotFound));
}

void PreviewController::openUnderServer()
{
    // The address is prepared first, so a missing folder or address asks the user even for a type
    // that cannot be served.
    const QUrl url = serverAddress();
    if (url.isEmpty())
        return;
    if (!offersServer(m_tabs->currentType()))
        notForThisType();
    else if (!m_openUrl(url))
        ui::showWarning(m_window, text(txt::BrowserNotFound));
}

void PreviewController::applyLanguage()
{
    // The hint matches the splitter's presence, in the language just loaded.
    if (QToolButton *toggle = m_controls.fastToggle)
        setHint(toggle, text(fastPreviewOn() ? txt::FastPreviewOnHint : txt::FastPreviewOffHint));
}

} // namespace qm::preview

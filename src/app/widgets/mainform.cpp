#include "app/widgets/mainform.h"

#include "app/commandtable.h"
#include "app/handoff.h"
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "authoring/widgets/htmlwizard.h"
#include "authoring/widgets/tabledialog.h"
#include "authoring/widgets/tagdialog.h"
#include "check/widgets/checkcontroller.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "documents/widgets/newdocdialog.h"
#include "documents/widgets/texttoolcommands.h"
#include "help/widgets/helpcontroller.h"
#include "macros/widgets/macrocontroller.h"
#include "prefs/langtexts.h"
#include "prefs/shortcutfile.h"
#include "preview/widgets/previewcontroller.h"
#include "print/widgets/printcontroller.h"
#include "site/widgets/ftpclientwindow.h"
#include "site/widgets/sitemanager.h"
#include "search/widgets/searchcontroller.h"
#include "snippets/widgets/snippetcontroller.h"
#include "ui/captions.h"
#include "ui/editorbuffer.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <utility>

namespace qm::app {

MainForm::MainForm(const AppContext &ctx, QWidget *parent)
    : QMainWindow(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QString::fromLatin1(ui::kProductName));
    buildWidgets();
    registerHandlers();
}

MainForm::~MainForm()
{
    // FormDestroy: the tray icon goes with the window.
    delete m_tray;
}

QString MainForm::text(int n) const
{
    return m_ctx.lang->text(n);
}

void MainForm::buildWidgets()
{
    m_toolBar = addToolBar(QStringLiteral("ToolBar1"));
    m_toolBar->setObjectName(QStringLiteral("ToolBar1"));
    m_toolBar->setMovable(false);

    auto *central = new QWidget;
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_tagPages = new QTabWidget;
    m_tagPages->setObjectName(QStringLiteral("PageControl2"));
    m_tagPages->setDocumentMode(true);
    m_tagPages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(m_tagPages);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    outer->addLayout(row, 1);

    // The left strip: a thin bar with the "Hide" and "Show" pictures of the tool panel.
    m_leftStrip = new QWidget;
    m_leftStrip->setObjectName(QStringLiteral("LeftPanel"));
    m_leftStrip->setFixedWidth(7);
    m_leftStrip->setAutoFillBackground(true);
    m_leftStrip->installEventFilter(this);
    auto *stripLayout = new QVBoxLayout(m_leftStrip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, glyph] : {std::pair{"Hide", "‹"}, std::pair{"Show", "›"}}) {
        auto *pic = new QLabel(QString::fromUtf8(glyph));
        pic->setObjectName(QString::fromLatin1(name));
        pic->setAlignment(Qt::AlignCenter);
        pic->setCursor(Qt::PointingHandCursor);
        pic->installEventFilter(this);
        stripLayout->addWidget(pic);
    }
    stripLayout->addStretch();
    row->addWidget(m_leftStrip);

    m_toolPanel = new QWidget;
    m_toolPanel->setObjectName(QStringLiteral("Panel5"));
    auto *panelLayout = new QVBoxLayout(m_toolPanel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->setSpacing(1);
    row->addWidget(m_toolPanel);

    auto *split = new QSplitter(Qt::Vertical);
    m_docs = new documents::DocumentTabs(
        {m_ctx.folders, m_ctx.ini, m_ctx.lang, m_ctx.tempFiles, &m_colours, &m_tagMaster, &m_corrections});
    m_docs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    split->addWidget(m_docs);
    // The log panel of the HTML check, below the documents.
    m_check = new check::CheckController(this, m_docs, m_ctx.ini, m_ctx.lang, m_ctx.folders, m_ctx.tempFiles);
    split->addWidget(m_check->logPanel());
    m_check->attachSplitter(split);
    row->addWidget(split, 1);
    setCentralWidget(central);

    // The site manager lives as long as the main window and is only shown and hidden.
    m_siteManager = new site::SiteManager(m_ctx.folders, m_ctx.ini, *m_ctx.lang, this);
    m_siteManager->setOpenFiles([this](const QStringList &paths) { m_docs->openFiles(paths); });

    // Status bar panels 1-6; panel 1 carries the hints of the control under the mouse.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    static const int widths[6] = {200, 50, 150, 50, 100, 50};
    static const Qt::Alignment aligns[6] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignCenter,
                                            Qt::AlignCenter, Qt::AlignCenter, Qt::AlignLeft};
    for (int i = 0; i < 6; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setAlignment(aligns[i] | Qt::AlignVCenter);
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_panels[i]->installEventFilter(this);
        statusBar()->addWidget(m_panels[i], i == 5 ? 1 : 0);
    }

    m_commands = new CommandSet(this);
    m_commands->build(menuBar(), m_toolBar, m_toolPanel, m_tagPages);
    // The tool panel keeps one width whatever buttons the file type shows, so the editor beside it
    // never moves sideways.
    int panelWidth = 0;
    for (QWidget *b : m_toolPanel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        panelWidth = std::max(panelWidth, b->sizeHint().width());
    const QMargins margins = panelLayout->contentsMargins();
    m_toolPanel->setFixedWidth(panelWidth + margins.left() + margins.right());
    panelLayout->addStretch(); // the buttons stack from the top
    connect(m_commands, &CommandSet::commandFailed, this, &MainForm::reportError);
    preview::PreviewControls previewControls;
    previewControls.fastToggle = m_commands->button(QStringLiteral("SpeedButton6"));
    previewControls.fastRefresh = m_commands->button(QStringLiteral("SpeedButton8"));
    previewControls.modeMenu = m_commands->menu(QString::fromLatin1(kPreviewModeMenu));
    previewControls.normalMode = m_commands->action(QStringLiteral("N77"));
    previewControls.serverMode = m_commands->action(QStringLiteral("N78"));
    previewControls.defaultBrowser = m_commands->action(QStringLiteral("Run2"));
    previewControls.editorPreview = m_commands->action(QStringLiteral("Run3"));
    for (int n = 1; n <= 5; ++n)
        previewControls.browsers[n - 1] = m_commands->action(QStringLiteral("ff%1").arg(n));
    previewControls.underServer = m_commands->action(QStringLiteral("Ghjcvjnhgjl1"));
    m_preview = new preview::PreviewController(this, m_docs, m_ctx.ini, m_ctx.lang, previewControls);
    m_encodings = new documents::EncodingController(this, m_docs, m_ctx.folders, m_ctx.ini, m_ctx.lang,
                                                    m_commands->menu(QStringLiteral("Encoding")), m_panels[5]);
    m_textTools = new documents::TextToolCommands(this, m_docs, m_ctx.ini, m_ctx.lang);
    macros::MacroControls macroControls;
    macroControls.macroMenu = m_commands->menu(QStringLiteral("N112"));
    macroControls.favouritesMenu = m_commands->menu(QStringLiteral("N120"));
    macroControls.startRecording = m_commands->action(QStringLiteral("N113"));
    macroControls.pauseResume = m_commands->action(QStringLiteral("N126"));
    macroControls.stopRecording = m_commands->action(QStringLiteral("N114"));
    macroControls.run = m_commands->action(QStringLiteral("N118"));
    macroControls.addFavourite = m_commands->action(QStringLiteral("N121"));
    macroControls.load = m_commands->action(QStringLiteral("N116"));
    macroControls.save = m_commands->action(QStringLiteral("N117"));
    macroControls.manager = m_commands->action(QStringLiteral("N51"));
    macroControls.statusPanel = m_panels[0];
    macroControls.menuHasShortcut = [this](QKeyCombination key) {
        for (const QAction *a : m_commands->actions())
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut()[0] == key)
                return true;
        return false;
    };
    m_macros = new macros::MacroController(this, m_docs, m_ctx.lang, m_ctx.folders, std::move(macroControls));
    m_search = new search::SearchController(this, m_docs, m_ctx.lang);
    auto languageName = [this] { return m_languageName; };
    m_help = new help::HelpController(this, {m_ctx.folders, m_ctx.ini, m_ctx.lang, languageName, {}});
    snippets::SnippetContext snippetContext;
    snippetContext.folders = m_ctx.folders;
    snippetContext.lang = m_ctx.lang;
    snippetContext.languageName = languageName;
    snippetContext.withBuffer = [this](const std::function<void(authoring::TextBuffer &)> &use) {
        if (ui::EditorView *e = currentEditor()) {
            ui::EditorBuffer buffer(*e);
            use(buffer);
        }
    };
    snippetContext.tempFiles = m_ctx.tempFiles;
    snippetContext.colours = &m_colours;
    m_snippets = new snippets::SnippetController(this, std::move(snippetContext));
    print::PrintContext printContext;
    printContext.window = this;
    printContext.lang = m_ctx.lang;
    printContext.colours = &m_colours;
    printContext.currentEditor = [this] { return currentEditor(); };
    printContext.chooseFiles = [this](const ui::FileRequest &request) { return m_docs->chooseFiles(request); };
    printContext.fileTypes = [this] { return m_docs->fileTypes(); };
    m_print = new print::PrintController(printContext, this);
    connect(m_docs, &documents::DocumentTabs::statusChanged, this, &MainForm::updateStatus);
    connect(m_docs, &documents::DocumentTabs::fileTypeChanged, this, &MainForm::onFileTypeChanged);
    connect(m_docs, &documents::DocumentTabs::editorMenuRequested, this, [this](const QPoint &global) {
        m_editorMenuPoint = global;
        if (QMenu *m = m_commands->menu(QString::fromLatin1(kEditorMenu)))
            m->popup(global);
    });
    connect(m_docs->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (QMenu *m = m_commands->menu(QString::fromLatin1(kTabMenu)))
            m->popup(m_docs->tabBar()->mapToGlobal(p));
    });
}

void MainForm::formCreate(const QString &commandLineFile)
{
    // 1. Seed the random numbers (random insertions and the random sort).
    std::srand(unsigned(std::time(nullptr)));
    // 2. The folders come with the context. 3. The tag list.
    m_tagList.load(m_ctx.folders.data() + QStringLiteral("taglist.ini"));
    // 4. The first tab, in its initial form.
    m_docs->newTab(true);
    // 5-7. The language, its captions and the language menu.
    m_languageName = m_ctx.ini->read(keys::Language);
    loadLanguage();
    buildLanguageMenu();
    // 8. Empty the working folders.
    emptyFolder(m_ctx.folders.temp());
    emptyFolder(m_ctx.folders.scriptsTemp());
    // 9. The colouring schemes' colour files.
    m_colours.loadAll(m_ctx.folders.data());
    // 10. Activate the current tab as a tab switch does.
    m_docs->tabSwitch();
    // 11-12. View switches and the auto-correct button.
    applyViewSwitches();
    // 13. First tag page.
    m_tagPages->setCurrentIndex(0);
    // 14. The auto-correct list.
    m_corrections.load(m_ctx.folders.data() + QStringLiteral("corr.ini"));
    // 15-16. Shortcuts and their context-menu twins.
    applyShortcuts();
    // 18. The window caption.
    updateCaptions();
    // 19. The file named on the command line, or no colouring. This runs before the event loop, where
    // nothing else would catch a failure (a refused settings write of the recent-files list).
    try {
        if (!commandLineFile.isEmpty())
            m_docs->openByPath(commandLineFile);
        else
            m_docs->setFileTypeByNumber(0);
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainForm::reportError(const QString &message)
{
    ui::showError(isVisible() ? this : nullptr, message);
}

void MainForm::showStartupTip()
{
    m_help->showStartupTip();
}

void MainForm::loadLanguage()
{
    const QString folder = m_ctx.folders.language(m_languageName);
    const QString file = m_ctx.folders.languageFile(m_languageName);
    m_ctx.lang->setFallback(prefs::shippedTexts(m_ctx.folders, m_languageName));
    if (!m_ctx.lang->load(file, prefs::languageCodePage(folder))) {
        // The message is given in both shipped languages: which one the user reads is unknown. The
        // windows keep their captions and the table what it had; the shipped texts stand in for
        // every message it lacks.
        reportError(QStringLiteral("Не удалось прочитать языковой файл\nThe language file could not be read:\n%1")
                        .arg(QDir::toNativeSeparators(file)));
        return;
    }
    loadToolkitTexts(folder);
    const QList<int> missing = m_commands->applyCaptions(*m_ctx.lang);
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        reportError(QStringLiteral("В языковом файле нет строк\nThe language file has no lines:\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(file), numbers.join(QStringLiteral(", "))));
    }
    // The main window's controls that are not commands (tag pages, the log panel's link, the tool
    // panel's pictures) take their captions from the caption table.
    ui::applyCaptionTable(this, *m_ctx.lang);
    // The code-page items of "Кодировка" come from the language's "Encodings.txt"; the checker's
    // message texts from its "tidy.txt".
    m_encodings->buildMenu();
    m_check->applyLanguage();
    // Every other window made so far, then what windows set by their state.
    ui::applyCaptionTableToAll(*m_ctx.lang, this);
    m_preview->applyLanguage();
    m_macros->applyLanguage(prefs::languageCodePage(folder));
    m_siteManager->applyLanguage();
    m_encodings->applyLanguage();
    if (m_ftpClient)
        m_ftpClient->applyLanguage();
    m_search->applyLanguage();
    m_help->applyLanguage();
    m_snippets->applyLanguage();
    m_print->applyCaptions(*m_ctx.lang);
    for (authoring::TagDialog *dialog : std::as_const(m_tagDialogs))
        dialog->applyCaptions(*m_ctx.lang);
    if (m_tableGrid)
        m_tableGrid->applyCaptions(*m_ctx.lang);
    if (m_newDoc)
        m_newDoc->applyCaptions(*m_ctx.lang);
    if (m_headWizard)
        m_headWizard->applyCaptions(*m_ctx.lang);
    // A visible site manager is shown again so that its menu is drawn with the new texts.
    if (m_siteManager->isVisible()) {
        m_siteManager->hide();
        m_siteManager->show();
    }
    updateStatus();
}

void MainForm::loadToolkitTexts(const QString &languageFolder)
{
    // The file dialogs and the Yes/No/Cancel buttons come from the toolkit's own translations.
    if (m_toolkitTexts) {
        QCoreApplication::removeTranslator(m_toolkitTexts);
        delete m_toolkitTexts;
        m_toolkitTexts = nullptr;
    }
    const QString locale = prefs::languageLocale(languageFolder);
    if (locale.isEmpty())
        return;
    auto *t = new QTranslator(this);
    if (t->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t);
        m_toolkitTexts = t;
    } else {
        delete t;
    }
}

void MainForm::buildLanguageMenu()
{
    QMenu *menu = m_commands->menu(QStringLiteral("N28"));
    if (!menu)
        return;
    delete m_languageGroup;
    m_languageGroup = new QActionGroup(this);
    // Every entry of the folder, in listing order; hidden ones are skipped.
    const QStringList entries =
        QDir(m_ctx.folders.langRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        QString caption = entry;
        QAction *a = menu->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setData(entry);
        a->setCheckable(true);
        a->setChecked(entry == m_languageName);
        m_languageGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, entry] { switchLanguage(entry); });
    }
}

void MainForm::switchLanguage(const QString &name)
{
    m_ctx.ini->write(keys::Language, name);
    if (name == m_languageName)
        return;
    m_languageName = name;
    if (m_languageGroup)
        for (QAction *a : m_languageGroup->actions())
            a->setChecked(a->data().toString() == name);
    loadLanguage();
    // Captions that depend on the file type come from the new table.
    m_docs->tabSwitch();
}

void MainForm::applyShortcuts()
{
    const QString path = m_ctx.folders.data() + QStringLiteral("shortcuts.ini");
    const prefs::ShortcutFile file = prefs::readShortcutFile(path);
    for (const prefs::ShortcutEntry &e : file.entries)
        m_commands->setShortcut(e.name, e.code); // names of no command are ignored
    m_commands->mirrorShortcuts();
    if (!file.badLines.isEmpty())
        reportError(prefs::formatMessage(text(txt::BadShortcutLines), QDir::toNativeSeparators(path))
                    + QLatin1Char('\n') + file.badLines.join(QLatin1Char('\n')));
}

ui::EditorView *MainForm::currentEditor() const
{
    return m_docs->currentEditor();
}

QString MainForm::currentPath() const
{
    return m_docs->currentPath();
}

int MainForm::tabCount() const
{
    return m_docs->count();
}

QLabel *MainForm::statusPanel(int n) const
{
    return n >= 1 && n <= 6 ? m_panels[n - 1] : nullptr;
}

bool MainForm::closeQuery()
{
    if (!m_docs->closeAll())
        return false;
    const bool emptied = emptyFolder(m_ctx.folders.temp()) & emptyFolder(m_ctx.folders.scriptsTemp());
    const bool deleted = m_ctx.tempFiles->deleteAll();
    if (emptied && deleted)
        return true;
    // Something could not be removed: say what, and let the user decide instead of trapping them.
    QStringList left = m_ctx.tempFiles->paths();
    if (!emptied)
        left << QDir::toNativeSeparators(m_ctx.folders.temp()) << QDir::toNativeSeparators(m_ctx.folders.scriptsTemp());
    return ui::askQuestion(this, text(txt::TempCleanupFailed) + QStringLiteral("\n\n") + left.join(QLatin1Char('\n')))
           == QMessageBox::Yes;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (closeQuery()) {
        delete m_tray;
        event->accept();
        // The program ends with its main window, also when the window was hidden in the tray (the
        // toolkit ends a program only when its last visible window closes).
        QCoreApplication::exit(0);
    } else {
        event->ignore();
    }
}

void MainForm::receiveHandoff(const QByteArray &record)
{
    const QString path = parseHandoffRecord(record);
    if (path.isEmpty()) {
        m_docs->newTab();
        return;
    }
    if (m_docs->canAddNewTab())
        m_docs->newTab();
    m_docs->openByPath(path);
}

void MainForm::bringToForeground()
{
    // A window in the tray stays there: only restore brings it back.
    if (m_tray)
        return;
    raise();
    activateWindow();
}

void MainForm::minimiseToTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Without a notification area there would be no way back: minimise instead.
        showMinimized();
        return;
    }
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setToolTip(QString::fromLatin1(ui::kProductName));
        m_tray->setContextMenu(m_commands->menu(QString::fromLatin1(kTrayMenu)));
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick)
                restoreFromTray();
        });
    }
    hide();
    m_tray->show();
}

void MainForm::restoreFromTray()
{
    show();
    raise();
    activateWindow();
    delete m_tray;
}

bool MainForm::event(QEvent *event)
{
    // Hints of the control under the mouse go to status panel 1.
    if (event->type() == QEvent::StatusTip) {
        m_panels[0]->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace qm::app

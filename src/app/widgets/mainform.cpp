#include "app/widgets/mainform.h"

#include "app/commandtable.h"
#include "app/datafile.h"
#include "app/handoff.h"
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "documents/codepage.h"
#include "prefs/langtexts.h"
#include "prefs/shortcutfile.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <ctime>

namespace qm::app {

namespace {
constexpr char kNoName[] = "NoName";

// Applies an editor view switch to the current editor.
void onEditor(MainForm &f, void (ui::EditorView::*fn)(bool), bool on)
{
    if (ui::EditorView *e = f.currentEditor())
        (e->*fn)(on);
}
} // namespace

// A view switch: its settings key, its menu item and latching button, and what it changes.
struct MainForm::ViewSwitch {
    const char *menu;   // menu item, or nullptr
    const char *button; // latching button, or nullptr
    SwitchKey key;
    SwitchKey startKey; // the key as read at start-up (its default may differ for the check mark)
    void (*apply)(MainForm &, bool);
};

const std::vector<MainForm::ViewSwitch> &MainForm::viewSwitches()
{
    static const std::vector<ViewSwitch> table = {
        {"N31", "SpeedButton2", keys::WordWrap, keys::WordWrap,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setWordWrap, on); }},
        {"N61", "SpeedButton4", keys::LineNumbers, keys::LineNumbers,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setLineNumbersVisible, on); }},
        {"N60", "SpeedButton3", keys::SpecialChars, keys::SpecialChars,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setSpecialCharsVisible, on); }},
        {"gutter1", "SpeedButton5", keys::Gutter, keys::GutterMenuMark,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setGutterVisible, on); }},
        {"SmartTab1", "SpeedButton7", keys::SmartTab, keys::SmartTab,
         [](MainForm &f, bool on) { onEditor(f, &ui::EditorView::setSmartTab, on); }},
        // Drawn by the bracket matcher of the colouring core; the switch only records the choice.
        {"N89", "SpeedButton9", keys::Brackets, keys::Brackets, [](MainForm &, bool) {}},
        {nullptr, "SpeedButton10", keys::AutoCorrect, keys::AutoCorrect, [](MainForm &, bool) {}},
        {"N62", nullptr, keys::OnTop, keys::OnTop,
         [](MainForm &f, bool on) {
             const bool visible = f.isVisible();
             f.setWindowFlag(Qt::WindowStaysOnTopHint, on);
             if (visible)
                 f.show();
         }},
        {"N68", nullptr, keys::TagPages, keys::TagPages, [](MainForm &f, bool on) { f.m_tagPages->setVisible(on); }},
        {"N59", nullptr, keys::ToolPanel, keys::ToolPanel,
         [](MainForm &f, bool on) {
             f.m_toolPanel->setVisible(on);
             f.m_leftStrip->findChild<QLabel *>(QStringLiteral("Hide"))->setVisible(on);
             f.m_leftStrip->findChild<QLabel *>(QStringLiteral("Show"))->setVisible(!on);
         }},
        {"N40", nullptr, keys::LogPanel, keys::LogPanel, [](MainForm &f, bool on) { f.m_logPanel->setVisible(on); }},
        // The project inspector arrives with the site manager; the switch records the choice.
        {"N15", nullptr, keys::ProjectInspector, keys::ProjectInspector, [](MainForm &, bool) {}},
    };
    return table;
}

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
    for (const char *name : {"Hide", "Show"}) {
        auto *pic = new QLabel(QString::fromLatin1(name) == QLatin1String("Hide") ? QStringLiteral("‹") : QStringLiteral("›"));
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
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("PageControl3"));
    m_tabs->setMovable(false);
    m_tabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    split->addWidget(m_tabs);
    // The log panel of the HTML check; its list arrives with the checker.
    m_logPanel = new QWidget;
    m_logPanel->setObjectName(QStringLiteral("LogPanel"));
    auto *logLayout = new QVBoxLayout(m_logPanel);
    auto *closeLog = new QLabel(QStringLiteral("Close log"));
    closeLog->setObjectName(QStringLiteral("Label2"));
    logLayout->addWidget(closeLog, 0, Qt::AlignRight | Qt::AlignTop);
    split->addWidget(m_logPanel);
    m_logPanel->hide();
    row->addWidget(split, 1);
    setCentralWidget(central);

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
        statusBar()->addWidget(m_panels[i], i == 5 ? 1 : 0);
    }

    m_commands = new CommandSet(this);
    m_commands->build(menuBar(), m_toolBar, m_toolPanel, m_tagPages);
    connect(m_commands, &CommandSet::commandFailed, this, &MainForm::reportError);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { updateStatus(); });
    connect(m_tabs->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (QMenu *m = m_commands->menu(QString::fromLatin1(kTabMenu)))
            m->popup(m_tabs->tabBar()->mapToGlobal(p));
    });
}

void MainForm::registerHandlers()
{
    CommandSet &c = *m_commands;
    auto editorCommand = [this](void (QsciScintilla::*fn)()) {
        return [this, fn] {
            if (ui::EditorView *e = currentEditor())
                (e->*fn)();
        };
    };
    for (const char *n : {"Undo1", "Undo2"})
        c.setHandler(QString::fromLatin1(n), editorCommand(&QsciScintilla::undo));
    for (const char *n : {"Redo1", "Redo2"})
        c.setHandler(QString::fromLatin1(n), editorCommand(&QsciScintilla::redo));
    for (const char *n : {"Cut1", "Cut2"})
        c.setHandler(QString::fromLatin1(n), editorCommand(&QsciScintilla::cut));
    for (const char *n : {"Copy1", "Copy2"})
        c.setHandler(QString::fromLatin1(n), editorCommand(&QsciScintilla::copy));
    for (const char *n : {"Paste1", "Paste2"})
        c.setHandler(QString::fromLatin1(n), editorCommand(&QsciScintilla::paste));
    for (const char *n : {"Selectall1", "Selectall2"})
        c.setHandler(QString::fromLatin1(n), [this] {
            if (ui::EditorView *e = currentEditor())
                e->selectAll(true);
        });
    c.setHandler(QStringLiteral("N34"), [this] {
        if (ui::EditorView *e = currentEditor()) {
            e->setFocus();
            e->blockIndent();
        }
    });
    c.setHandler(QStringLiteral("N35"), [this] {
        if (ui::EditorView *e = currentEditor()) {
            e->setFocus();
            e->blockUnindent();
        }
    });
    c.setHandler(QStringLiteral("N41"), [this] {
        if (ui::EditorView *e = currentEditor()) {
            e->scrollCaretToTop();
            e->setFocus();
        }
    });
    const struct {
        const char *name;
        ui::EditorView::SelectionMode mode;
    } modes[] = {{"N37", ui::EditorView::SelectionMode::Normal},
                 {"N38", ui::EditorView::SelectionMode::Column},
                 {"N39", ui::EditorView::SelectionMode::Line}};
    for (const auto &m : modes)
        c.setHandler(QString::fromLatin1(m.name), [this, mode = m.mode] {
            if (ui::EditorView *e = currentEditor())
                e->setSelectionMode(mode);
        });
    if (QAction *normal = c.action(QStringLiteral("N37")))
        normal->setChecked(true);

    c.setHandler(QStringLiteral("N24"), [this] { newTab(); });
    c.setHandler(QStringLiteral("N93"), [this] { newTab(); });
    c.setHandler(QStringLiteral("Close1"), [this] { close(); });
    c.setHandler(QStringLiteral("N107"), [this] { minimiseToTray(); });
    c.setHandler(QStringLiteral("restore1"), [this] { restoreFromTray(); });
    c.setHandler(QStringLiteral("N109"), [this] { close(); });

    for (const ViewSwitch &v : viewSwitches()) {
        const ViewSwitch *vs = &v;
        auto handler = [this, vs] {
            QAction *a = vs->menu ? m_commands->action(QString::fromLatin1(vs->menu)) : nullptr;
            QToolButton *b = vs->button ? m_commands->button(QString::fromLatin1(vs->button)) : nullptr;
            const bool on = a ? a->isChecked() : (b && b->isChecked());
            try {
                setViewSwitch(*vs, on, true);
            } catch (...) {
                setViewSwitch(*vs, !on, false); // not stored: show the state that still holds
                throw;
            }
        };
        if (vs->menu)
            c.setHandler(QString::fromLatin1(vs->menu), handler);
        if (vs->button && !c.hasHandler(QString::fromLatin1(vs->button)))
            c.setHandler(QString::fromLatin1(vs->button), handler);
    }
}

void MainForm::setViewSwitch(const ViewSwitch &vs, bool on, bool store)
{
    if (store)
        m_ctx.ini->write(vs.key, on);
    if (vs.menu)
        if (QAction *a = m_commands->action(QString::fromLatin1(vs.menu))) {
            const QSignalBlocker block(a);
            a->setChecked(on);
        }
    if (vs.button)
        if (QToolButton *b = m_commands->button(QString::fromLatin1(vs.button))) {
            const QSignalBlocker block(b);
            b->setChecked(on);
        }
    vs.apply(*this, on);
}

void MainForm::applyViewSwitches()
{
    for (const ViewSwitch &vs : viewSwitches())
        setViewSwitch(vs, m_ctx.ini->read(vs.startKey), false);
    // The gutter itself follows its key with the editor's default (shown when the key is missing).
    if (ui::EditorView *e = currentEditor())
        e->setGutterVisible(m_ctx.ini->read(keys::Gutter));
}

void MainForm::applyEditorSettings(ui::EditorView *e)
{
    const MainIni &ini = *m_ctx.ini;
    e->setWordWrap(ini.read(keys::WordWrap));
    e->setLineNumbersVisible(ini.read(keys::LineNumbers));
    e->setSpecialCharsVisible(ini.read(keys::SpecialChars));
    e->setGutterVisible(ini.read(keys::Gutter));
    e->setSmartTab(ini.read(keys::SmartTab));
    const int tab = ini.read(keys::TabSpaces);
    if (tab > 0 && tab <= 100)
        e->setTabWidth(tab);
    e->setEdgeMode(QsciScintilla::EdgeLine);
    e->setEdgeColumn(ini.read(keys::EdgePos));
    for (const auto *a : m_commands->actions())
        if (a->isChecked() && a->objectName() == QLatin1String("N38"))
            e->setSelectionMode(ui::EditorView::SelectionMode::Column);
        else if (a->isChecked() && a->objectName() == QLatin1String("N39"))
            e->setSelectionMode(ui::EditorView::SelectionMode::Line);
}

void MainForm::formCreate(const QString &commandLineFile)
{
    // 1. Seed the random numbers (random insertions and the random sort).
    std::srand(unsigned(std::time(nullptr)));
    // 2. The folders come with the context. 3. The tag list.
    m_tagList.load(m_ctx.folders.data() + QStringLiteral("taglist.ini"));
    // 4. The first tab, in its initial form.
    newTab();
    // 5-7. The language, its captions and the language menu.
    m_languageName = m_ctx.ini->read(keys::Language);
    loadLanguage();
    buildLanguageMenu();
    // 8. Empty the working folders.
    emptyFolder(m_ctx.folders.temp());
    emptyFolder(m_ctx.folders.scriptsTemp());
    // 9. The colouring schemes are loaded by the colouring core when it is present.
    // 10. Activate the current tab as a tab switch does.
    if (ui::EditorView *e = currentEditor())
        applyEditorSettings(e);
    updateStatus();
    // 11-12. View switches and the auto-correct button.
    applyViewSwitches();
    // 13. First tag page.
    m_tagPages->setCurrentIndex(0);
    // 15-16. Shortcuts and their context-menu twins.
    applyShortcuts();
    // 18. The application title follows the window caption.
    updateCaptions();
    // 19. The file named on the command line.
    if (!commandLineFile.isEmpty())
        openFile(commandLineFile);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MainForm::reportError(const QString &message)
{
    ui::showError(isVisible() ? this : nullptr, message);
}

void MainForm::loadLanguage()
{
    const QString folder = m_ctx.folders.language(m_languageName);
    const QString file = m_ctx.folders.languageFile(m_languageName);
    QString error;
    if (!m_ctx.lang->load(file, prefs::languageCodePage(folder), &error)) {
        // There is no table to take the message from: it is given in both shipped languages.
        reportError(QStringLiteral("Не удалось прочитать языковой файл\nThe language file could not be read:\n%1")
                        .arg(QDir::toNativeSeparators(file)));
        return;
    }
    const QList<int> missing = m_commands->applyCaptions(*m_ctx.lang);
    if (!missing.isEmpty()) {
        QStringList numbers;
        for (int n : missing)
            numbers << QString::number(n);
        reportError(QStringLiteral("В языковом файле нет строк\nThe language file has no lines:\n%1\n\n%2")
                        .arg(QDir::toNativeSeparators(file), numbers.join(QStringLiteral(", "))));
    }
    if (QLabel *closeLog = findChild<QLabel *>(QStringLiteral("Label2")))
        closeLog->setText(text(txt::CloseLog));
    m_toolPanel->setToolTip(text(107));
    if (QLabel *hide = m_leftStrip->findChild<QLabel *>(QStringLiteral("Hide")))
        hide->setToolTip(text(462));
    if (QLabel *show = m_leftStrip->findChild<QLabel *>(QStringLiteral("Show")))
        show->setToolTip(text(463));
    updateStatus();
}

void MainForm::buildLanguageMenu()
{
    QMenu *menu = m_commands->menu(QStringLiteral("N28"));
    if (!menu)
        return;
    delete m_languageGroup;
    m_languageGroup = new QActionGroup(this);
    QDir root(m_ctx.folders.langRoot());
    // Every entry of the folder, in listing order; hidden ones are skipped.
    const QStringList entries = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        QString caption = entry;
        auto *a = menu->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setData(entry);
        a->setCheckable(true);
        a->setChecked(entry == m_languageName);
        m_languageGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, entry] { switchLanguage(entry); });
    }
    menu->menuAction()->setEnabled(true);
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
}

void MainForm::applyShortcuts()
{
    const prefs::ShortcutFile file = prefs::readShortcutFile(m_ctx.folders.data() + QStringLiteral("shortcuts.ini"));
    for (const prefs::ShortcutEntry &e : file.entries)
        m_commands->setShortcut(e.name, e.code); // names of no command are ignored
    m_commands->mirrorShortcuts();
    if (!file.badLines.isEmpty())
        reportError(prefs::formatMessage(text(txt::BadShortcutLines),
                                         QDir::toNativeSeparators(m_ctx.folders.data() + QStringLiteral("shortcuts.ini")))
                    + QStringLiteral("\n") + file.badLines.join(QLatin1Char('\n')));
}

ui::EditorView *MainForm::editorAt(int index) const
{
    QWidget *page = m_tabs->widget(index);
    return page ? page->findChild<ui::EditorView *>() : nullptr;
}

ui::EditorView *MainForm::currentEditor() const
{
    return editorAt(m_tabs->currentIndex());
}

QString MainForm::currentPath() const
{
    const int i = m_tabs->currentIndex();
    return i >= 0 && i < m_docs.size() ? m_docs[i].path : QString();
}

int MainForm::tabCount() const
{
    return m_tabs->count();
}

QLabel *MainForm::statusPanel(int n) const
{
    return n >= 1 && n <= 6 ? m_panels[n - 1] : nullptr;
}

bool MainForm::tabInUse() const
{
    const ui::EditorView *e = currentEditor();
    return !e || e->isModified() || !currentPath().isEmpty();
}

void MainForm::newTab()
{
    // "NoName" + k: one more than the number of the last unnamed tab.
    int k = 1;
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        QString caption = m_tabs->tabText(i);
        if (caption.startsWith(QLatin1Char('*')))
            caption.remove(0, 1);
        if (caption.startsWith(QLatin1String(kNoName)) && m_docs[i].path.isEmpty()) {
            k = caption.mid(int(strlen(kNoName))).toInt() + 1;
            break;
        }
    }
    const int n = m_tabs->count() + 1;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Sheet%1").arg(n));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *editor = new ui::EditorView(page);
    editor->setObjectName(QStringLiteral("SEdit%1").arg(n));
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint &p) {
        if (QMenu *m = m_commands->menu(QString::fromLatin1(kEditorMenu)))
            m->popup(editor->mapToGlobal(p));
    });
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this] { updateStatus(); });
    connect(editor, &QsciScintilla::modificationChanged, this, [this] { updateStatus(); });
    layout->addWidget(editor);
    m_docs.append(TabDoc{QString(), 0, false});
    const int index = m_tabs->addTab(page, QStringLiteral("%1%2").arg(QLatin1String(kNoName)).arg(k));
    m_tabs->setCurrentIndex(index);
    if (m_ctx.lang->isLoaded())
        applyEditorSettings(editor);
    editor->setFocus();
}

void MainForm::openFile(const QString &path)
{
    const QFileInfo fi(path);
    QFile f(path);
    if (!fi.exists() || fi.isDir()) {
        reportError(prefs::formatMessage(text(txt::FileNotFound), path) + QStringLiteral("\n")
                    + QDir::toNativeSeparators(path));
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        reportError(QDir::toNativeSeparators(path) + QStringLiteral("\n") + f.errorString());
        return;
    }
    if (tabInUse())
        newTab();
    const QByteArray bytes = f.readAll();
    TabDoc doc;
    doc.path = fi.absoluteFilePath();
    doc.bom = bytes.startsWith("\xEF\xBB\xBF");
    doc.codePage = doc.bom || documents::isValidUtf8(bytes)
                       ? documents::kUtf8CodePage
                       : prefs::languageCodePage(m_ctx.folders.language(m_languageName));
    ui::EditorView *e = currentEditor();
    e->setText(documents::decode(doc.bom ? bytes.mid(3) : bytes, doc.codePage));
    e->setModified(false);
    const int i = m_tabs->currentIndex();
    m_docs[i] = doc;
    m_tabs->setTabText(i, fi.fileName());
    updateStatus();
    emit fileOpened(doc.path);
}

bool MainForm::saveDocument(int index)
{
    TabDoc &doc = m_docs[index];
    if (doc.path.isEmpty()) {
        const QString path = QFileDialog::getSaveFileName(this);
        if (path.isEmpty())
            return false;
        doc.path = path;
        doc.codePage = documents::kUtf8CodePage;
    }
    QByteArray bytes = doc.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes += documents::encode(editorAt(index)->text(), doc.codePage ? doc.codePage : documents::kUtf8CodePage);
    QString error;
    if (!writeFileAtomically(doc.path, bytes, &error)) {
        reportError(QDir::toNativeSeparators(doc.path) + QStringLiteral("\n") + error);
        return false;
    }
    editorAt(index)->setModified(false);
    m_tabs->setTabText(index, QFileInfo(doc.path).fileName());
    return true;
}

bool MainForm::closeAllDocuments()
{
    for (int i = m_tabs->count() - 1; i >= 0; --i) {
        ui::EditorView *e = editorAt(i);
        if (e && e->isModified()) {
            m_tabs->setCurrentIndex(i);
            QMessageBox box(QMessageBox::Question, text(txt::SaveChangesTitle) + QStringLiteral(" - ") + m_tabs->tabText(i),
                            text(txt::SaveChangesPrompt), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
            const int answer = box.exec();
            if (answer == QMessageBox::Cancel || (answer == QMessageBox::Yes && !saveDocument(i)))
                return false;
        }
        QWidget *page = m_tabs->widget(i);
        m_tabs->removeTab(i);
        m_docs.removeAt(i);
        delete page;
    }
    newTab();
    return true;
}

bool MainForm::closeQuery()
{
    if (!closeAllDocuments())
        return false;
    const bool emptied = emptyFolder(m_ctx.folders.temp()) & emptyFolder(m_ctx.folders.scriptsTemp());
    const bool deleted = m_ctx.tempFiles->deleteAll();
    if (emptied && deleted)
        return true;
    // Something could not be removed: say what, and let the user decide instead of trapping them.
    QStringList left = m_ctx.tempFiles->paths();
    if (!emptied)
        left << QDir::toNativeSeparators(m_ctx.folders.temp()) << QDir::toNativeSeparators(m_ctx.folders.scriptsTemp());
    return ui::askQuestion(this, QStringLiteral("%1\n\n%2").arg(text(txt::TempCleanupFailed), left.join(QLatin1Char('\n'))))
           == QMessageBox::Yes;
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (closeQuery()) {
        delete m_tray;
        event->accept();
    } else {
        event->ignore();
    }
}

void MainForm::updateCaptions()
{
    const int i = m_tabs->currentIndex();
    ui::EditorView *e = currentEditor();
    if (i < 0 || !e)
        return;
    QString caption = m_tabs->tabText(i);
    if (caption.startsWith(QLatin1Char('*')))
        caption.remove(0, 1);
    if (e->isModified())
        caption.prepend(QLatin1Char('*'));
    m_tabs->setTabText(i, caption);
    setWindowTitle(caption + QStringLiteral(" - ") + QLatin1String(ui::kProductName));
    QApplication::setApplicationDisplayName(QString());
}

void MainForm::updateStatus()
{
    ui::EditorView *e = currentEditor();
    if (!e)
        return;
    int line = 0, col = 0;
    e->getCursorPosition(&line, &col);
    m_panels[1]->setText(QStringLiteral("%1 : %2").arg(line + 1).arg(col + 1));
    m_panels[3]->setText(e->overwriteMode() ? QStringLiteral("OVR") : QStringLiteral("INS"));
    m_panels[4]->setText(e->isModified() ? text(txt::Modified) : QString());
    updateCaptions();
}

void MainForm::receiveHandoff(const QByteArray &record)
{
    const QString path = parseHandoffRecord(record);
    if (path.isEmpty()) {
        newTab();
        return;
    }
    openFile(path);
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

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_leftStrip) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QPalette p = m_leftStrip->palette();
            p.setColor(QPalette::Window, event->type() == QEvent::Enter ? QColor(0xC0, 0xC0, 0xC0)
                                                                         : palette().color(QPalette::Button));
            m_leftStrip->setPalette(p);
        }
    } else if (event->type() == QEvent::MouseButtonRelease
               && (watched->objectName() == QLatin1String("Hide") || watched->objectName() == QLatin1String("Show"))) {
        const bool show = watched->objectName() == QLatin1String("Show");
        for (const ViewSwitch &vs : viewSwitches())
            if (vs.menu && QLatin1String(vs.menu) == QLatin1String("N59"))
                setViewSwitch(vs, show, true);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qm::app

/*
 * Keeps a strip of document tabs in step with a parallel list of per-document values (m_vars), one
 * entry per tab at the same index. newTab builds each tab's widgets under names carrying a tab
 * number, and editorAt and innerPages find them again by those names. Switching, closing and
 * file-type changes go through tabSwitch, removeTab and applyTypeChoice, which update the current
 * entry, the editor settings and the status signals together. Closing asks to save modified
 * documents first, and the strip is never left empty.
 */
#include "documents/widgets/documenttabs.h"

#include "app/mainini.h"
#include "documents/editorsettings.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/completioncontroller.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QMouseEvent>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

namespace qm::documents {

namespace {
// The number n of a tab's components ("Sheet" + n).
int tabNumber(const QWidget *sheet)
{
    // mid(5) drops the five-letter prefix: "Sheet12" gives 12, while a name with no number after
    // the prefix, or a null sheet, gives 0.
    return sheet ? sheet->objectName().mid(5).toInt() : 0;
}
} // namespace

DocumentTabs::DocumentTabs(const DocumentsContext &ctx, QWidget *parent)
    : QTabWidget(parent)
    , m_ctx(ctx)
{
    setObjectName(QStringLiteral("PageControl3"));
    tabBar()->installEventFilter(this);
    // The bounds check stops tabSwitch from running for a tab whose m_vars entry does not exist.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < m_vars.count())
            tabSwitch();
    });
    // The next and the previous document from the keyboard, as in other editors (wrapping round).
    const auto step = [this](int by) {
        // With one tab or none there is nothing to step to. Adding count() before the modulo keeps
        // the result from going negative: with 3 tabs, going back from 0 gives (0 - 1 + 3) % 3 =
        // 2.
        if (count() > 1)
            setCurrentIndex((currentIndex() + by + count()) % count());
    };
    for (const QKeySequence &k : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [step] { step(1); });
    for (const QKeySequence &k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [step] { step(-1); });
}

QString DocumentTabs::text(int n) const
{
    return m_ctx.lang->text(n);
}

void DocumentTabs::report(const QString &message)
{
    ui::showError(window(), message);
}

ui::EditorView *DocumentTabs::editorAt(int index) const
{
    QWidget *sheet = widget(index);
    // The editor is looked up by "SEdit" plus the tab's own number, the same name newTab gave it,
    // so it is found wherever the tab has moved.
    return sheet ? sheet->findChild<ui::EditorView *>(QStringLiteral("SEdit%1").arg(tabNumber(sheet))) : nullptr;
}

QTabWidget *DocumentTabs::innerPages(int index) const
{
    QWidget *sheet = widget(index);
    // The name really is "Sheat" plus the number, matching what newTab sets on the inner page
    // control.
    return sheet ? sheet->findChild<QTabWidget *>(QStringLiteral("Sheat%1").arg(tabNumber(sheet))) : nullptr;
}

QString DocumentTabs::currentPath() const
{
    // With no current entry (-1, as closeAll leaves it), the path is empty.
    return m_vars.current() >= 0 ? m_vars.currentDocument().path : QString();
}

QString DocumentTabs::currentType() const
{
    return m_currentType;
}

QString DocumentTabs::baseCaption(int index) const
{
    QString c = tabText(index);
    // Only one leading '*' is removed, the mark refreshCaption adds to a modified document.
    if (c.startsWith(QLatin1Char('*')))
        c.remove(0, 1);
    return c;
}

bool DocumentTabs::canAddNewTab() const
{
    const ui::EditorView *e = currentEditor();
    if (!e || m_vars.current() < 0)
        return false;
    // The copy gets the type currently shown, which may differ from what is stored in m_vars,
    // before tabInUse decides.
    DocumentVars d = m_vars.currentDocument();
    d.type = m_currentType;
    return tabInUse(d, e->isModified());
}

int DocumentTabs::newTab(bool initialForm)
{
    setUpdatesEnabled(false);
    std::vector<TabName> names;
    std::vector<int> numbers;
    // The captions, paths and numbers of the existing tabs are collected so the new tab gets a
    // number and a caption no other tab has.
    for (int i = 0; i < count(); ++i) {
        names.push_back({tabText(i), m_vars.at(i).path});
        numbers.push_back(tabNumber(widget(i)));
    }
    const int n = nextTabNumber(numbers);
    const QString caption = newDocumentCaption(names);

    // All names below end in n, so editorAt and innerPages can find these widgets again; the
    // editor page is inner tab 0 and the preview page inner tab 1.
    auto *sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("Sheet%1").arg(n));
    auto *sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QTabWidget(sheet);
    inner->setObjectName(QStringLiteral("Sheat%1").arg(n));
    inner->setTabPosition(QTabWidget::South);
    sheetLayout->addWidget(inner);
    auto *editorPage = new QWidget;
    editorPage->setObjectName(QStringLiteral("ShetE%1").arg(n));
    auto *previewPage = new QWidget;
    previewPage->setObjectName(QStringLiteral("ShetP%1").arg(n));
    inner->addTab(editorPage, QString());
    inner->addTab(previewPage, QString());
    connect(inner, &QTabWidget::currentChanged, this, [this, sheet, inner](int page) {
        // Page 0 is the editor page; the name check tells the preview page apart. indexOf(sheet)
        // is computed when the signal fires, because the tab's position changes as others close.
        if (page > 0 && inner->widget(page)->objectName().startsWith(QLatin1String("ShetP")))
            emit previewPageShown(indexOf(sheet));
    });
    auto *editorLayout = new QVBoxLayout(editorPage);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    auto *editor = new ui::EditorView(editorPage);
    editor->setObjectName(QStringLiteral("SEdit%1").arg(n));
    editorLayout->addWidget(editor);
    editor->setFormat(newDocumentFormat(kUtf8CodePage));
    // Every tab's editor stays connected, but only the current one drives the status signals.
    connect(editor, &QsciScintilla::cursorPositionChanged, this, [this, editor] {
        if (editor == currentEditor())
            emit statusChanged();
    });
    connect(editor, &QsciScintilla::selectionChanged, this, [this, editor] {
        if (editor == currentEditor())
            emit statusChanged();
    });
    connect(editor, &QsciScintilla::modificationChanged, this, [this, editor] {
        // The tab's index is searched for each time, because it shifts when tabs before it are
        // closed.
        for (int i = 0; i < count(); ++i)
            if (editorAt(i) == editor)
                refreshCaption(i);
        if (editor == currentEditor())
            emit statusChanged();
    });
    connect(editor, &ui::EditorView::textEditing, this, [this, editor] {
        if (editor == currentEditor())
            emit currentTextEdited();
    });
    connect(editor, &ui::EditorView::filesDropped, this, &DocumentTabs::dropFiles);
    connect(editor, &ui::EditorView::formatChanged, this, [this, editor] {
        if (editor == currentEditor())
            emit statusChanged();
    });
    // Completion is set up only when a tag master is available.
    if (m_ctx.tagMaster) {
        const ui::CompletionSetup setup{m_ctx.folders.data(), m_ctx.ini, m_ctx.lang, m_ctx.tagMaster,
                                        m_ctx.corrections};
        auto *completion = new ui::CompletionController(editor, setup);
        // A missing list file is said once per run, not at every keystroke that would open it.
        connect(completion, &ui::CompletionController::listFileMissing, this, [this](const QString &path) {
            if (!m_reportedMissing.contains(path)) {
                m_reportedMissing.insert(path);
                report(text(txt::FileNotFound) + QLatin1Char('\n') + QDir::toNativeSeparators(path));
            }
        });
    }
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint &p) {
                // A scroll area reports the point in its viewport.
                emit editorMenuRequested(editor->viewport()->mapToGlobal(p));
            });

    // The new entry becomes current and the type state is reset before the tab exists, so the tab
    // and its entry share the same index.
    const int index = m_vars.add();
    m_vars.setCurrent(index);
    m_currentExtension.clear();
    m_currentType = QString::fromLatin1(kUnknownType);
    m_checkedTypeItem.clear();
    {
        // The switch to the new tab is completed below, not by the strip's signal.
        const QSignalBlocker block(this);
        // Without the blocker, currentChanged would start tabSwitch here, before the new tab's
        // editor settings and file type are applied.
        addTab(sheet, caption);
        setCurrentIndex(index);
    }
    // In the initial form the inner tab captions, settings, file type and focus are left unset.
    if (!initialForm) {
        inner->setTabText(0, text(txt::EditorPage));
        inner->setTabText(1, text(txt::PreviewPage));
        applyEditorSettings();
        setFileTypeByNumber(0);
        editor->setFocus();
    }
    setUpdatesEnabled(true);
    emit statusChanged();
    return index;
}

void DocumentTabs::newTabFromClipboard()
{
    // The paste goes into the editor of the tab just created, which newTab made current.
    newTab();
    if (ui::EditorView *e = currentEditor())
        e->paste();
}

void DocumentTabs::tabSwitch()
{
    const int index = currentIndex();
    if (index < 0)
        return;
    setUpdatesEnabled(false);
    // The entry is made current first, because the extension and settings read below come from it.
    m_vars.setCurrent(index);
    if (QTabWidget *inner = innerPages(index)) {
        // Every switch shows the editor page, and the inner captions are set again in the current
        // language.
        inner->setCurrentIndex(0);
        inner->setTabText(0, text(txt::EditorPage));
        inner->setTabText(1, text(txt::PreviewPage));
    }
    m_currentExtension = m_vars.currentDocument().extension;
    applyEditorSettings();
    // Typing goes to the current document: in a window not yet active, the editor gets the focus
    // when the window becomes active.
    currentEditor()->setFocus();
    // The type is found from the stored extension, so "html" is looked up as "file.html", and an
    // empty one as "file.".
    setFileTypeByName(QStringLiteral("file.") + m_currentExtension);
    setUpdatesEnabled(true);
    emit statusChanged();
}

void DocumentTabs::applyEditorSettings()
{
    if (ui::EditorView *e = currentEditor()) {
        // Settings are read from the ini each time and only the current editor receives them, so
        // other tabs pick them up when they are switched to.
        e->applySettings(readEditorSettings(*m_ctx.ini));
        e->setSelectionMode(m_selectionMode);
    }
}

void DocumentTabs::setSelectionMode(ui::EditorView::SelectionMode mode)
{
    // The mode is stored so that applyEditorSettings gives it to editors that become current
    // later.
    m_selectionMode = mode;
    if (ui::EditorView *e = currentEditor())
        e->setSelectionMode(mode);
}

void DocumentTabs::switchToEdit()
{
    if (currentIndex() < 0)
        return;
    if (QTabWidget *inner = innerPages(currentIndex()))
        inner->setCurrentIndex(0);
    if (ui::EditorView *e = currentEditor())
        e->setFocus();
}

void DocumentTabs::refreshCaption(int index)
{
    const ui::EditorView *e = editorAt(index);
    if (!e)
        return;
    const QString base = baseCaption(index);
    // With a document saved again, "*a.txt" turns back into "a.txt".
    setTabText(index, e->isModified() ? QLatin1Char('*') + base : base);
}

DocumentTabs::Prompt DocumentTabs::savePrompt(int index)
{
    ui::EditorView *e = editorAt(index);
    // An editor that is missing or unmodified needs no question.
    if (!e || !e->isModified())
        return Prompt::Proceed;
    // The tab is made current so the user sees which document is being asked about; save() is
    // called only after that.
    if (currentIndex() != index)
        setCurrentIndex(index);
    QApplication::beep();
    QMessageBox box(QMessageBox::Question, text(txt::SaveChangesTitle) + QStringLiteral(" - ") + baseCaption(index),
                    text(txt::SaveChangesPrompt), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window());
    switch (box.exec()) {
    case QMessageBox::Yes:
        // A save that fails counts as Cancel, so the tab stays open.
        return save() ? Prompt::Proceed : Prompt::Cancel;
    case QMessageBox::No:
        return Prompt::Proceed;
    // Closing the dialog without an answer also cancels.
    default:
        return Prompt::Cancel;
    }
}

void DocumentTabs::removeTab(int index)
{
    // The page is taken before the removal, because QTabWidget::removeTab does not delete it.
    QWidget *sheet = widget(index);
    {
        // Signals are blocked so that tabSwitch cannot run while the strip and m_vars disagree;
        // both are shortened at the same index.
        const QSignalBlocker block(this);
        QTabWidget::removeTab(index);
        m_vars.remove(index);
    }
    delete sheet;
}

bool DocumentTabs::closeTab(int index)
{
    if (index < 0 || index >= count())
        return false;
    // The active index is saved before savePrompt, which may make the closed tab current.
    int active = currentIndex();
    if (savePrompt(index) == Prompt::Cancel)
        return false;
    setUpdatesEnabled(false);
    removeTab(index);
    if (count() == 0) {
        newTab();
    } else {
        // Keep the tab that was active; when the closed one was active, its left neighbour.
        if (active > index || (active == index && active > 0))
            --active;
        setCurrentIndex(qBound(0, active, count() - 1));
        // The index may already be the current one, in which case setCurrentIndex emits nothing,
        // so the switch is done explicitly.
        tabSwitch();
    }
    setUpdatesEnabled(true);
    return true;
}

bool DocumentTabs::closeCurrent()
{
    return closeTab(currentIndex());
}

bool DocumentTabs::closeAll()
{
    // Closing from the end keeps lower indices valid. A Cancel stops at once, leaving the tabs
    // after it already closed.
    for (int i = count() - 1; i >= 0; --i) {
        if (savePrompt(i) == Prompt::Cancel)
            return false;
        removeTab(i);
    }
    // No entry is current until newTab adds the fresh one.
    m_vars.setCurrent(-1);
    newTab();
    return true;
}

bool DocumentTabs::closeAllButCurrent()
{
    QWidget *keep = currentWidget();
    // The kept tab is tracked by its widget, because its index falls as the tabs before it close;
    // on Cancel some tabs may already be closed.
    for (int i = count() - 1; i >= 0; --i) {
        if (widget(i) == keep)
            continue;
        if (savePrompt(i) == Prompt::Cancel)
            return false;
        removeTab(i);
    }
    setCurrentWidget(keep);
    tabSwitch();
    return true;
}

bool DocumentTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar() && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        const int index = tabBar()->tabAt(me->position().toPoint());
        if (me->button() == Qt::RightButton) {
            // A right press records its tab, or -1 when it lands off the tabs, for menuTab.
            m_menuTab = index;
        } else if (me->button() == Qt::MiddleButton && index >= 0) {
            m_menuTab = index;
            closeTab(index);
            // The press is consumed so the tab bar does not also select the tab just closed.
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void DocumentTabs::reloadCompletionSettings()
{
    for (int i = 0; i < count(); ++i)
        if (ui::EditorView *e = editorAt(i))
            if (auto *completion = e->findChild<ui::CompletionController *>())
                completion->reloadSettings();
}

FileTypes DocumentTabs::fileTypes() const
{
    // The types are read from the file again on each call.
    return FileTypes::load(m_ctx.folders.data() + QStringLiteral("extensions.ini"));
}

void DocumentTabs::applyTypeChoice(const TypeChoice &choice)
{
    m_currentExtension = choice.extension;
    m_currentType = choice.type;
    m_checkedTypeItem = choice.menuItem;
    if (m_vars.current() >= 0) {
        // The extension goes into the document's entry only when the choice asks for that; the
        // type is always stored.
        if (choice.storeExtension)
            m_vars.currentDocument().extension = choice.extension;
        m_vars.currentDocument().type = choice.type;
    }
    // The colour scheme is applied only when the current editor and the loaded schemes both exist.
    if (ui::EditorView *e = currentEditor(); e && m_ctx.colours)
        e->setScheme(choice.scheme, *m_ctx.colours);
    emit fileTypeChanged(choice);
}

void DocumentTabs::setFileTypeByNumber(int n)
{
    applyTypeChoice(chooseTypeByNumber(fileTypes(), n, *m_ctx.lang));
}

void DocumentTabs::setFileTypeByName(const QString &fileName)
{
    applyTypeChoice(chooseTypeByName(fileTypes(), fileName, *m_ctx.lang));
}

void DocumentTabs::chooseFileTypeItem(const QString &item)
{
    // An empty result, such as for the item already checked, changes nothing.
    if (const auto choice = chooseTypeByMenuItem(fileTypes(), item, m_checkedTypeItem, *m_ctx.lang))
        applyTypeChoice(*choice);
}

} // namespace qm::documents

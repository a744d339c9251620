// The handlers of the main window's commands, attached by command name.
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "check/widgets/checkcontroller.h"
#include "documents/recentfiles.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "documents/widgets/texttoolcommands.h"
#include "help/widgets/helpcontroller.h"
#include "macros/widgets/macrocontroller.h"
#include "preview/widgets/previewcontroller.h"
#include "print/widgets/printcontroller.h"
#include "search/bookmarks.h"
#include "search/widgets/searchcontroller.h"
#include "snippets/widgets/snippetcontroller.h"
#include "ui/editorview.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace qm::app {

// Attaches the handlers of all main-window commands; the CommandSet must be built and the
// controllers created first, because setHandler finds each action by name and enables it.
void MainForm::registerHandlers()
{
    CommandSet &c = *m_commands;
    // onEditor turns an editor operation into a handler that runs it on the current editor and
    // does nothing when no editor is current.
    auto onEditor = [this](auto fn) {
        return [this, fn] {
            if (ui::EditorView *e = currentEditor())
                fn(*e);
        };
    };
    // Each editing command exists under two names, e.g. Undo1 and Undo2, and both get the same
    // handler.
    for (const char *n : {"Undo1", "Undo2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.undo(); }));
    for (const char *n : {"Redo1", "Redo2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.redo(); }));
    for (const char *n : {"Cut1", "Cut2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.cut(); }));
    for (const char *n : {"Copy1", "Copy2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.copy(); }));
    for (const char *n : {"Paste1", "Paste2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.paste(); }));
    for (const char *n : {"Selectall1", "Selectall2"})
        c.setHandler(QString::fromLatin1(n), onEditor([](ui::EditorView &e) { e.selectAll(true); }));
    // switchToEdit runs before currentEditor is asked for, so the indent acts on the editor shown
    // after the switch.
    c.setHandler(QStringLiteral("N34"), [this] {
        m_docs->switchToEdit();
        if (ui::EditorView *e = currentEditor())
            e->blockIndent();
    });
    c.setHandler(QStringLiteral("N35"), [this] {
        m_docs->switchToEdit();
        if (ui::EditorView *e = currentEditor())
            e->blockUnindent();
    });
    // Here the order is reversed: the caret is scrolled first and the edit page shown afterwards.
    c.setHandler(QStringLiteral("N41"), [this] {
        if (ui::EditorView *e = currentEditor())
            e->scrollCaretToTop();
        m_docs->switchToEdit();
    });
    const struct {
        const char *name;
        ui::EditorView::SelectionMode mode;
    } modes[] = {{"N37", ui::EditorView::SelectionMode::Normal},
                 {"N38", ui::EditorView::SelectionMode::Column},
                 {"N39", ui::EditorView::SelectionMode::Line}};
    // Each selection-mode command passes its own mode, copied into the handler by the
    // init-capture.
    for (const auto &m : modes)
        c.setHandler(QString::fromLatin1(m.name), [this, mode = m.mode] { m_docs->setSelectionMode(mode); });
    // setChecked emits no triggered signal, so marking N37 only sets the menu's check mark and
    // leaves the documents' selection mode untouched.
    if (QAction *normal = c.action(QStringLiteral("N37")))
        normal->setChecked(true);

    // Close1 and N109 run the same close; N107 and restore1 move the window to and from the tray.
    c.setHandler(QStringLiteral("Close1"), [this] { close(); });
    c.setHandler(QStringLiteral("N107"), [this] { minimiseToTray(); });
    c.setHandler(QStringLiteral("restore1"), [this] { restoreFromTray(); });
    c.setHandler(QStringLiteral("N109"), [this] { close(); });
    c.setHandler(QStringLiteral("FTP1"), [this] { showFtpClient(); });
    c.setHandler(QStringLiteral("Preferences1"), [this] { openSettings(); });

    // Each group below adds handlers to the same CommandSet; a name set twice keeps the later
    // handler.
    registerViewSwitchHandlers();
    registerDocumentHandlers();
    registerTagHandlers();
    registerPreviewHandlers();
    registerTextToolHandlers();
    registerMacroHandlers();
    registerSearchHandlers();
    registerHelpHandlers();
    registerPrintHandlers();
    registerMenuOpening();
}

void MainForm::registerMacroHandlers()
{
    CommandSet &c = *m_commands;
    macros::MacroController *m = m_macros;
    // Each command name is paired with a no-argument MacroController member, called on m through a
    // member pointer.
    const std::pair<const char *, void (macros::MacroController::*)()> commands[] = {
        {"N113", &macros::MacroController::startRecording}, {"N126", &macros::MacroController::pauseOrResume},
        {"N114", &macros::MacroController::stopRecording},  {"N118", &macros::MacroController::run},
        {"N117", &macros::MacroController::saveToFile},     {"N116", &macros::MacroController::loadFromFile},
        {"N121", &macros::MacroController::addToFavourites}, {"N51", &macros::MacroController::showManager},
    };
    for (const auto &[name, fn] : commands)
        c.setHandler(QString::fromLatin1(name), [m, fn = fn] { (m->*fn)(); });
    // Handlers enable their commands; the macro rules decide.
    m->updateMenu();
}

void MainForm::registerDocumentHandlers()
{
    CommandSet &c = *m_commands;
    documents::DocumentTabs *d = m_docs;
    // N24 and N93 both open a new tab; each pair of names in this function shares one handler.
    for (const char *n : {"N24", "N93"})
        c.setHandler(QString::fromLatin1(n), [d] { d->newTab(); });
    for (const char *n : {"N29", "N95"})
        c.setHandler(QString::fromLatin1(n), [d] { d->newTabFromClipboard(); });
    // Closes the tab the context menu was opened on when menuTab is not negative, else the current
    // tab.
    c.setHandler(QStringLiteral("N69"), [d] { d->closeTab(d->menuTab() >= 0 ? d->menuTab() : d->currentIndex()); });
    c.setHandler(QStringLiteral("N72"), [d] { d->closeCurrent(); });
    for (const char *n : {"N70", "N11"})
        c.setHandler(QString::fromLatin1(n), [d] { d->closeAll(); });
    for (const char *n : {"N71", "N21"})
        c.setHandler(QString::fromLatin1(n), [d] { d->closeAllButCurrent(); });
    c.setHandler(QStringLiteral("Open1"), [d] { d->openDialog(); });
    c.setHandler(QStringLiteral("N22"), [this] { openNewDocumentDialog(); });
    c.setHandler(QStringLiteral("html2"), [this] { openHeadWizard(); });
    c.setHandler(QStringLiteral("Save1"), [d] { d->save(); });
    c.setHandler(QStringLiteral("Saveas1"), [d] { d->saveAs(); });
    c.setHandler(QStringLiteral("Savecopy1"), [d] { d->saveCopy(); });
    for (const char *n : {"N79", "N110"})
        c.setHandler(QString::fromLatin1(n), [d] { d->saveAll(); });
    c.setHandler(QStringLiteral("Gthtpfuhepbnmafqk1"), [d] { d->reload(); });
    c.setHandler(QStringLiteral("Properties1"), [this] { showFileProperties(); });
    c.setHandler(QStringLiteral("Optimizehtml1"), [this] { m_check->runCheck(); });
    // One handler per history slot, named from 1 but opening entries from 0: hist1 opens entry 0,
    // hist2 entry 1.
    for (int i = 0; i < documents::kHistorySlots; ++i)
        c.setHandler(QStringLiteral("hist%1").arg(i + 1), [d, i] { d->openHistoryEntry(i); });
    // The history is cleared in the main settings file, not through the tab set.
    c.setHandler(QStringLiteral("N48"), [this] { documents::clearHistory(*m_ctx.ini); });

    // The file-type menu: each item sets the type of its number; a click on the checked item keeps it.
    for (const char *scheme : documents::kFileTypeSchemes) {
        // The item name is the scheme name followed by 1, e.g. a scheme X gives X1; the handler
        // keeps that name to pass it back.
        const QString item = QLatin1String(scheme) + QLatin1Char('1');
        c.setHandler(item, [d, item] { d->chooseFileTypeItem(item); });
    }
    // unknown1 gets the same kind of handler outside the scheme list.
    c.setHandler(QStringLiteral("unknown1"), [d] { d->chooseFileTypeItem(QStringLiteral("unknown1")); });
    // Each change of current tab refreshes the status bar.
    connect(d, &documents::DocumentTabs::currentChanged, this, [this] { updateStatus(); });
}

void MainForm::registerPreviewHandlers()
{
    CommandSet &c = *m_commands;
    preview::PreviewController *p = m_preview;
    c.setHandler(QStringLiteral("SpeedButton6"), [p] { p->toggleFastPreview(); });
    c.setHandler(QStringLiteral("SpeedButton8"), [p] { p->refreshFastPreview(); });
    c.setHandler(QStringLiteral("N77"), [p] { p->setMode(preview::PreviewMode::Normal); });
    c.setHandler(QStringLiteral("N78"), [p] { p->setMode(preview::PreviewMode::Server); });
    for (const char *n : {"Run2", "Run3"})
        c.setHandler(QString::fromLatin1(n), [p] { p->openInDefaultBrowser(); });
    // ff1 to ff5 pass their number n, from 1 to 5, to openInBrowser.
    for (int n = 1; n <= 5; ++n)
        c.setHandler(QStringLiteral("ff%1").arg(n), [p, n] { p->openInBrowser(n); });
    c.setHandler(QStringLiteral("Ghjcvjnhgjl1"), [p] { p->openUnderServer(); });
    // The server settings are asked for on the preferences window's browsers page.
    p->setSettingsOpener([this](const QString &label) { openSettings(label); });
    // The preview menu is refreshed each time Run1 is about to open; with no menu of that name
    // nothing is connected.
    if (QMenu *run = c.menu(QStringLiteral("Run1")))
        connect(run, &QMenu::aboutToShow, p, &preview::PreviewController::updatePreviewMenu);
}

void MainForm::registerTextToolHandlers()
{
    CommandSet &c = *m_commands;
    documents::TextToolCommands *t = m_textTools;
    using documents::LayoutRepair;
    using documents::SortOrder;
    // Each runs on the current document and gives the keyboard back to its editor.
    auto tool = [this](auto fn) {
        return [this, fn] {
            fn();
            m_docs->switchToEdit();
        };
    };
    c.setHandler(QStringLiteral("N104"), tool([t] { t->removeEmptyLines(); }));
    c.setHandler(QStringLiteral("N111"), tool([t] { t->trimLines(); }));
    c.setHandler(QStringLiteral("N122"), tool([t] { t->numberLines(); }));
    c.setHandler(QStringLiteral("N74"), tool([t] { t->sortLines(SortOrder::Ascending); }));
    c.setHandler(QStringLiteral("N88"), tool([t] { t->sortLines(SortOrder::Descending); }));
    c.setHandler(QStringLiteral("N90"), tool([t] { t->sortLines(SortOrder::Random); }));
    for (const char *n : {"Uppercase1", "Uppercase2"})
        c.setHandler(QString::fromLatin1(n), tool([t] { t->upperCase(); }));
    for (const char *n : {"Lowercase1", "Lowercase2"})
        c.setHandler(QString::fromLatin1(n), tool([t] { t->lowerCase(); }));
    for (const char *n : {"N10", "N16"})
        c.setHandler(QString::fromLatin1(n), tool([t] { t->invertCase(); }));
    c.setHandler(QStringLiteral("N99"), tool([t] { t->repairLayout(LayoutRepair::CyrillicToLatin); }));
    c.setHandler(QStringLiteral("N100"), tool([t] { t->repairLayout(LayoutRepair::LatinToCyrillic); }));
    c.setHandler(QStringLiteral("Setcomment1"), tool([t] { t->commentOut(); }));
    c.setHandler(QStringLiteral("N49"), tool([t] { t->duplicateLine(); }));
    c.setHandler(QStringLiteral("N75"), tool([t] { t->insertLineNumber(); }));
    c.setHandler(QStringLiteral("N66"), tool([t] { t->insertFileName(false); }));
    c.setHandler(QStringLiteral("N67"), tool([t] { t->insertFileName(true); }));
    c.setHandler(QStringLiteral("N010"), tool([t] { t->insertRandomNumber(11); }));
    c.setHandler(QStringLiteral("N0100"), tool([t] { t->insertRandomNumber(101); }));
    c.setHandler(QStringLiteral("N91"), tool([t] { t->loadFromFile(); }));
    c.setHandler(QStringLiteral("N92"), tool([t] { t->saveToFile(); }));
    // Wordcount1 is not wrapped in tool, so showing the statistics leaves the keyboard where it
    // was.
    c.setHandler(QStringLiteral("Wordcount1"), [t] { t->showStatistics(); });

    documents::EncodingController *enc = m_encodings;
    // The encoding commands are wrapped too, so the editor gets the keyboard back after detection
    // or the form.
    c.setHandler(QStringLiteral("N125"), tool([enc] { enc->detect(); }));
    c.setHandler(QStringLiteral("N123"), tool([enc] { enc->showForm(); }));
}

void MainForm::registerSearchHandlers()
{
    CommandSet &c = *m_commands;
    search::SearchController *s = m_search;
    c.setHandler(QStringLiteral("Find1"), [s] { s->find(); });
    c.setHandler(QStringLiteral("N25"), [s] { s->replace(); });
    c.setHandler(QStringLiteral("Findnext1"), [s] { s->findNext(); });
    c.setHandler(QStringLiteral("Findprevious1"), [s] { s->findPrevious(); });
    c.setHandler(QStringLiteral("Gotoline1"), [s] { s->goToPosition(); });

    // Bookmarks: set d and go to d, in the menu bar and the editor's context menu. They run the
    // editor's own commands behind Ctrl+Shift+d and Ctrl+d, on the edit page.
    for (int d = 0; d < search::kBookmarkCount; ++d) {
        for (const bool editorMenu : {false, true}) {
            for (const auto action : {search::BookmarkItem::Action::Set, search::BookmarkItem::Action::GoTo}) {
                const QString name = search::bookmarkItemName({d, action, editorMenu});
                // d, action and editorMenu are copied into each handler, so every name keeps its
                // own digit, action and menu.
                c.setHandler(name, [this, d, action, editorMenu] {
                    ui::EditorView *e = currentEditor();
                    if (!e)
                        return;
                    if (!e->hasFocus())
                        m_docs->switchToEdit();
                    if (action == search::BookmarkItem::Action::Set)
                        e->setBookmark(d);
                    else
                        e->gotoBookmark(d);
                    // A click toggles the item's own check mark; the editor's bookmarks decide.
                    updateBookmarkChecks(editorMenu);
                });
            }
        }
    }
}

void MainForm::registerHelpHandlers()
{
    CommandSet &c = *m_commands;
    help::HelpController *h = m_help;
    c.setHandler(QStringLiteral("N18"), [h] { h->openManual(); });
    c.setHandler(QStringLiteral("N19"), [h] { h->showAbout(); });
    c.setHandler(QStringLiteral("N46"), [h] { h->showReference(); });
    c.setHandler(QStringLiteral("N53"), [h] { h->openUpdatePage(); });
    // The snippet windows insert into the current document and give the keyboard back to it.
    snippets::SnippetController *s = m_snippets;
    // Same wrapper as tool: the snippet command runs, then switchToEdit gives the keyboard back to
    // the document.
    auto snippet = [this](auto fn) {
        return [this, fn] {
            fn();
            m_docs->switchToEdit();
        };
    };
    c.setHandler(QStringLiteral("N12"), snippet([s] { s->showSymbols(); }));
    c.setHandler(QStringLiteral("Dateandtime1"), snippet([s] { s->showDate(); }));
    c.setHandler(QStringLiteral("N13"), snippet([s] { s->showScripts(); }));
}

void MainForm::registerPrintHandlers()
{
    CommandSet &c = *m_commands;
    print::PrintController *p = m_print;
    c.setHandler(QStringLiteral("Print1"), [p] { p->showPreview(); });
    c.setHandler(QStringLiteral("Printersetup1"), [p] { p->printerSetup(); });
    c.setHandler(QStringLiteral("PDF1"), [p] { p->exportToPdf(); });
    using print::ExportFormat;
    // The same three formats appear twice: these names write to a file, the next table's names
    // copy to the clipboard.
    const std::pair<const char *, ExportFormat> toFile[] = {
        {"HTML5", ExportFormat::Html}, {"N42", ExportFormat::Rtf}, {"TeX2", ExportFormat::Tex}};
    for (const auto &[name, format] : toFile)
        c.setHandler(QString::fromLatin1(name), [p, format = format] { p->exportToFile(format); });
    const std::pair<const char *, ExportFormat> toClipboard[] = {
        {"HTML6", ExportFormat::Html}, {"RTF1", ExportFormat::Rtf}, {"TeX3", ExportFormat::Tex}};
    for (const auto &[name, format] : toClipboard)
        c.setHandler(QString::fromLatin1(name), [p, format = format] { p->exportToClipboard(format); });
}

// Sets the check marks of one menu's Set items from the bookmarks the current editor holds, so
// they follow the editor rather than each click.
void MainForm::updateBookmarkChecks(bool editorMenu)
{
    ui::EditorView *e = currentEditor();
    // With no current editor the loop stops at once and held stays empty, so the marks come from
    // bookmarkChecks of an empty list.
    std::vector<int> held;
    for (int d = 0; e && d < search::kBookmarkCount; ++d)
        if (e->hasBookmark(d))
            held.push_back(d);
    // checks is indexed by digit; only Set items get a mark, GoTo items keep theirs, and a digit
    // whose item is missing is skipped.
    const auto checks = search::bookmarkChecks(held);
    for (int d = 0; d < search::kBookmarkCount; ++d)
        if (QAction *a = m_commands->action(search::bookmarkItemName({d, search::BookmarkItem::Action::Set, editorMenu})))
            a->setChecked(checks[std::size_t(d)]);
}

} // namespace qm::app

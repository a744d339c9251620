// The handlers of the main window's commands, attached by command name.
#include "app/mainini.h"
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "check/widgets/checkcontroller.h"
#include "documents/recentfiles.h"
#include "documents/widgets/documenttabs.h"
#include "documents/widgets/encodingcontroller.h"
#include "documents/widgets/texttoolcommands.h"
#include "macros/widgets/macrocontroller.h"
#include "preview/widgets/previewcontroller.h"
#include "ui/editorview.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace qm::app {

void MainForm::registerHandlers()
{
    CommandSet &c = *m_commands;
    auto onEditor = [this](auto fn) {
        return [this, fn] {
            if (ui::EditorView *e = currentEditor())
                fn(*e);
        };
    };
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
    for (const auto &m : modes)
        c.setHandler(QString::fromLatin1(m.name), [this, mode = m.mode] { m_docs->setSelectionMode(mode); });
    if (QAction *normal = c.action(QStringLiteral("N37")))
        normal->setChecked(true);

    // Bookmarks: set d and go to d, in the menu bar and the editor's context menu.
    for (int d = 0; d < 10; ++d) {
        for (const char *family : {"N111", "N113"})
            c.setHandler(QStringLiteral("%1%2").arg(QLatin1String(family)).arg(d), onEditor([d](ui::EditorView &e) {
                             e.setBookmark(d);
                         }));
        for (const char *family : {"N112", "N114"})
            c.setHandler(QStringLiteral("%1%2").arg(QLatin1String(family)).arg(d), onEditor([d](ui::EditorView &e) {
                             e.gotoBookmark(d);
                         }));
    }

    c.setHandler(QStringLiteral("Close1"), [this] { close(); });
    c.setHandler(QStringLiteral("N107"), [this] { minimiseToTray(); });
    c.setHandler(QStringLiteral("restore1"), [this] { restoreFromTray(); });
    c.setHandler(QStringLiteral("N109"), [this] { close(); });
    c.setHandler(QStringLiteral("FTP1"), [this] { showFtpClient(); });

    registerViewSwitchHandlers();
    registerDocumentHandlers();
    registerTagHandlers();
    registerPreviewHandlers();
    registerTextToolHandlers();
    registerMacroHandlers();
    registerMenuOpening();
}

void MainForm::registerMacroHandlers()
{
    CommandSet &c = *m_commands;
    macros::MacroController *m = m_macros;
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
    for (const char *n : {"N24", "N93"})
        c.setHandler(QString::fromLatin1(n), [d] { d->newTab(); });
    for (const char *n : {"N29", "N95"})
        c.setHandler(QString::fromLatin1(n), [d] { d->newTabFromClipboard(); });
    c.setHandler(QStringLiteral("N69"), [d] { d->closeTab(d->menuTab() >= 0 ? d->menuTab() : d->currentIndex()); });
    c.setHandler(QStringLiteral("N72"), [d] { d->closeCurrent(); });
    for (const char *n : {"N70", "N11"})
        c.setHandler(QString::fromLatin1(n), [d] { d->closeAll(); });
    for (const char *n : {"N71", "N21"})
        c.setHandler(QString::fromLatin1(n), [d] { d->closeAllButCurrent(); });
    c.setHandler(QStringLiteral("Open1"), [d] { d->openDialog(); });
    c.setHandler(QStringLiteral("Save1"), [d] { d->save(); });
    c.setHandler(QStringLiteral("Saveas1"), [d] { d->saveAs(); });
    c.setHandler(QStringLiteral("Savecopy1"), [d] { d->saveCopy(); });
    for (const char *n : {"N79", "N110"})
        c.setHandler(QString::fromLatin1(n), [d] { d->saveAll(); });
    c.setHandler(QStringLiteral("Gthtpfuhepbnmafqk1"), [d] { d->reload(); });
    c.setHandler(QStringLiteral("Properties1"), [this] { showFileProperties(); });
    c.setHandler(QStringLiteral("Optimizehtml1"), [this] { m_check->runCheck(); });
    for (int i = 0; i < documents::kHistorySlots; ++i)
        c.setHandler(QStringLiteral("hist%1").arg(i + 1), [d, i] { d->openHistoryEntry(i); });
    c.setHandler(QStringLiteral("N48"), [this] { documents::clearHistory(*m_ctx.ini); });

    // The file-type menu: each item sets the type of its number; a click on the checked item keeps it.
    for (const char *scheme : documents::kFileTypeSchemes) {
        const QString item = QLatin1String(scheme) + QLatin1Char('1');
        c.setHandler(item, [d, item] { d->chooseFileTypeItem(item); });
    }
    c.setHandler(QStringLiteral("unknown1"), [d] { d->chooseFileTypeItem(QStringLiteral("unknown1")); });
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
    for (int n = 1; n <= 5; ++n)
        c.setHandler(QStringLiteral("ff%1").arg(n), [p, n] { p->openInBrowser(n); });
    c.setHandler(QStringLiteral("Ghjcvjnhgjl1"), [p] { p->openUnderServer(); });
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
    c.setHandler(QStringLiteral("Wordcount1"), [t] { t->showStatistics(); });

    documents::EncodingController *enc = m_encodings;
    c.setHandler(QStringLiteral("N125"), tool([enc] { enc->detect(); }));
    c.setHandler(QStringLiteral("N123"), tool([enc] { enc->showForm(); }));
}

} // namespace qm::app

// The document tab strip: each tab owns an editor page and a preview page; beside the tabs the
// per-document values (REVars). Creating, switching and closing tabs with save prompts, opening by
// path, saving, the recent-files list, dropped files, preview copies and the file type of a tab.
// The main window connects the commands; the decisions live in the documents core.
#pragma once

#include "app/appfolders.h"
#include "app/tempfiles.h"
#include "documents/filetypes.h"
#include "documents/tabnames.h"
#include "ui/editorview.h"
#include "ui/filechooser.h"

#include <QSet>
#include <functional>
#include <QTabWidget>

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::documents::colouring {
class ColourSchemes;
}
namespace qm::documents::completion {
class AutoCorrectList;
}
namespace qm::authoring {
class TagMaster;
}

namespace qm::documents {

struct DocumentsContext {
    app::AppFolders folders;
    app::MainIni *ini = nullptr;
    prefs::LanguageTable *lang = nullptr;
    app::TempFileList *tempFiles = nullptr;
    const colouring::ColourSchemes *colours = nullptr; // read at start-up, kept for the whole run
    authoring::TagMaster *tagMaster = nullptr;          // completion decides by the tag around the caret
    const completion::AutoCorrectList *corrections = nullptr;
};

class DocumentTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit DocumentTabs(const DocumentsContext &ctx, QWidget *parent = nullptr);

    // Tabs.
    int newTab(bool initialForm = false);
    void newTabFromClipboard();
    bool canAddNewTab() const;
    void tabSwitch();
    void applyEditorSettings();
    void setSelectionMode(ui::EditorView::SelectionMode mode);
    void switchToEdit();
    bool closeTab(int index);
    bool closeCurrent();
    bool closeAll();
    bool closeAllButCurrent();
    // The tab under the mouse of the last right or middle press on the strip (−1: none).
    int menuTab() const { return m_menuTab; }

    ui::EditorView *currentEditor() const { return editorAt(currentIndex()); }
    // A tab's inner page control ("Sheat" + n): the editor page first, then the preview page
    // unless fast preview has taken its place.
    QTabWidget *innerPages(int index) const;
    ui::EditorView *editorAt(int index) const;
    const REVars &vars() const { return m_vars; }
    QString currentPath() const;
    QString currentType() const;
    QString currentExtension() const { return m_currentExtension; }
    QString baseCaption(int index) const;

    // Files.
    bool openByPath(const QString &path);
    void openFiles(const QStringList &paths);
    void openDialog();
    bool save();
    bool saveAs();
    void saveCopy();
    bool saveAll();
    void reload();
    void openHistoryEntry(int slot);
    void dropFiles(const QStringList &paths);
    // Writes the preview copy of a tab's document and returns its path (empty on failure, which has
    // been reported). With a folder (ending in "/") the copy goes there instead.
    QString writePreviewCopy(int index, const QString &folder = QString());

    // File types.
    void setFileTypeByNumber(int n);
    void setFileTypeByName(const QString &fileName);
    // A click on a file-type menu item ("web1", "unknown1" …); the item already checked changes nothing.
    void chooseFileTypeItem(const QString &item);
    FileTypes fileTypes() const;
    // Completion and auto-correct re-read their switches (after the auto-correct button changed them).
    void reloadCompletionSettings();
    // Replaces the file dialogs (tests answer for the user this way).
    void setFileChooser(ui::FileChooser chooser) { m_chooseFiles = std::move(chooser); }
    // The file dialog of the documents, for the commands that read or write other files.
    QStringList chooseFiles(const ui::FileRequest &request) { return m_chooseFiles(window(), request); }

    // Decides the code page of a file that is not UTF-8 from its bytes: a code page to read it in, or 0
    // for the language's fallback. Without one (or when it answers 0) files are read in the fallback.
    using CodePageChooser = std::function<int(const QByteArray &bytes, int fallbackCodePage)>;
    void setCodePageChooser(CodePageChooser chooser) { m_chooseCodePage = std::move(chooser); }
    // The language's code page for files that are not UTF-8.
    int fallbackCodePage() const;
    // The code page to read 8-bit bytes in: what the chooser decides, else the fallback.
    int codePageFor(const QByteArray &bytes) const;

signals:
    // Caret, selection, modified flag or insert mode of the current editor changed, or a tab switch.
    void statusChanged();
    void fileTypeChanged(const qm::documents::TypeChoice &choice);
    // The user asked for the context menu of the current editor at a screen position.
    void editorMenuRequested(const QPoint &globalPos);
    // The preview page of a tab became its active page.
    void previewPageShown(int index);
    // The current editor's text is being edited (the change is in it once back in the event loop).
    void currentTextEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Prompt { Proceed, Cancel };
    Prompt savePrompt(int index);
    void removeTab(int index);
    bool writeDocument(ui::EditorView *editor, const QString &path, bool keepName);
    void refreshCaption(int index);
    void report(const QString &message);
    // The bar above an editor that says why its text is shown read-only with broken lines; an empty
    // message takes it away.
    void showLongLineBar(ui::EditorView *editor, const QString &message);
    QString text(int n) const;
    void applyTypeChoice(const TypeChoice &choice);

    DocumentsContext m_ctx;
    REVars m_vars;
    QString m_currentExtension;
    QString m_currentType = QString::fromLatin1(kUnknownType);
    QString m_checkedTypeItem; // the file-type menu item the current document's type checked
    ui::EditorView::SelectionMode m_selectionMode = ui::EditorView::SelectionMode::Normal;
    int m_menuTab = -1;
    ui::FileChooser m_chooseFiles = ui::chooseWithDialog;
    CodePageChooser m_chooseCodePage;
    QSet<QString> m_reportedMissing; // completion list files already reported missing
};

} // namespace qm::documents

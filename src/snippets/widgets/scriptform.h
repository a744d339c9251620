// The script library window (TScriptForm), modal: the catalogue's tree, the chosen script's
// parameters in a two-column list (free text or a drop-down of choices), the browsers it works in,
// the filled-in snippet on the code page (editable) and its preview in the embedded browser.
// "Insert" puts the code page's text into the document; the window stays open.
#pragma once

#include "app/appfolders.h"
#include "authoring/widgets/tagdialog.h"
#include "snippets/scriptlibrary.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qm::app {
class TempFileList;
}
namespace qm::documents::colouring {
class ColourSchemes;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::ui {
class BrowserView;
class EditorView;
}

namespace qm::snippets {

struct ScriptFormContext {
    app::AppFolders folders;
    const prefs::LanguageTable *lang = nullptr;
    std::function<QString()> languageName;
    authoring::BufferAccess withBuffer;
    app::TempFileList *tempFiles = nullptr;              // the preview page's file is removed at exit
    const documents::colouring::ColourSchemes *colours = nullptr; // the code page's colouring
};

class ScriptForm : public QDialog {
    Q_OBJECT
public:
    explicit ScriptForm(ScriptFormContext ctx, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    ui::EditorView *codeEditor() const { return m_code; }
    ui::BrowserView *previewBrowser() const { return m_browser; }
    QString previewFile() const;
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildTree();
    void nodeChosen(QTreeWidgetItem *item);
    void clearComponents();
    void fillRows();
    void rowEdited(int row);
    void regenerate();
    void pageChanged(int page);
    void refreshPreview();
    void insert();
    QStringList languageLines() const;

    ScriptFormContext m_ctx;
    std::optional<ScriptFile> m_script; // the script chosen, as read when it was chosen
    QList<ParameterRow> m_rows;
    bool m_filling = false;
    QTreeWidget *m_tree = nullptr;       // TreeView1; each script node's data is its file
    QTabWidget *m_pages = nullptr;       // PageControl1
    QTableWidget *m_values = nullptr;    // ValueListEditor1
    std::array<QToolButton *, 5> m_marks{};
    ui::EditorView *m_code = nullptr;    // the code page's editor
    QVBoxLayout *m_previewBox = nullptr;
    ui::BrowserView *m_browser = nullptr;
    QLabel *m_noBrowser = nullptr;
};

} // namespace qm::snippets

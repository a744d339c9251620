// The HTML reference window (TTutorialForm), not modal: the tree of categories, tags and their
// attributes and events on the left (a tag's names are read when its node is first expanded), the
// heading, the page in the embedded browser and the related entries below it, whose double click
// follows the entry. The tree is built again each time the window is shown; Esc closes it.
#pragma once

#include "app/appfolders.h"
#include "help/reference.h"

#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace qm::prefs {
class LanguageTable;
}
namespace qm::ui {
class BrowserView;
}

namespace qm::help {

class TutorialForm : public QWidget {
    Q_OBJECT
public:
    TutorialForm(const app::AppFolders &folders, const prefs::LanguageTable *lang,
                 std::function<QString()> languageName, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // The page asked for last (also when the browser could not be made).
    QUrl shownPage() const { return m_shown; }
    ui::BrowserView *browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildTree();
    void fillNames(QTreeWidgetItem *kindNode);
    void nodeChosen(QTreeWidgetItem *item);
    void followRelatedEntry(const QString &address, const QString &text);
    void fillRelated(ReferenceKind kind, const QString &name);
    void showPage(const QUrl &url);
    QString readText(const QString &path) const;

    app::AppFolders m_folders;
    const prefs::LanguageTable *m_lang;
    std::function<QString()> m_languageName;
    QString m_folder; // the reference folder while the window is open
    QUrl m_shown;
    QTreeWidget *m_tree = nullptr;      // TreeView1
    QLabel *m_heading = nullptr;        // Label1
    QVBoxLayout *m_pageBox = nullptr;   // where the browser goes once made
    ui::BrowserView *m_browser = nullptr; // Viewer
    QLabel *m_noBrowser = nullptr;
    QListWidget *m_related = nullptr;   // ListBox1; each entry's address is its hidden data
};

} // namespace qm::help

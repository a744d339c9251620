// The new-document window (TNewDoc): a document of a kind from the "Web" and "Другое" pages (double
// click or Enter) starts from that kind's starter file with its file type; the "Шаблоны" page shows
// the template catalogue of the interface language with each template's description and picture,
// and "Создать" opens a single page or copies a whole site into a chosen folder and opens its start
// page. The decisions and the copy live in documents/newdocument.h.
#pragma once

#include "app/appfolders.h"
#include "documents/newdocument.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents {

class DocumentTabs;

class NewDocDialog : public QDialog {
    Q_OBJECT
public:
    // languageName: the interface language now chosen, whose template catalogue is shown.
    NewDocDialog(const app::AppFolders &folders, const prefs::LanguageTable &lang, DocumentTabs &docs,
                 std::function<QString()> languageName, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // Replaces the folder chooser (tests answer for the user this way); empty result: cancelled.
    using FolderChooser = std::function<QString(QWidget *parent, const QString &title)>;
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createFromWebItem(QListWidgetItem *item);
    void createFromOtherItem(QListWidgetItem *item);
    void createDocument(const QString &extension);
    // Opens a new tab when the current one is in use (or there is none).
    void makeRoomForDocument();
    void fillTemplateTree();
    void showTemplateChoice();
    const TemplateEntry *chosenTemplate() const;
    void createFromTemplate();
    void createSite(const TemplateEntry &t);
    QString text(int n) const;

    app::AppFolders m_folders;
    const prefs::LanguageTable *m_lang;
    DocumentTabs &m_docs;
    std::function<QString()> m_languageName;
    FolderChooser m_chooseFolder;
    TemplateCatalogue m_catalogue;
    QString m_webPageCaption; // the first "Web" item's caption, by which it is found

    QTabWidget *m_pages = nullptr;
    QListWidget *m_web = nullptr;
    QListWidget *m_other = nullptr;
    QTreeWidget *m_tree = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_description = nullptr;
};

} // namespace qm::documents

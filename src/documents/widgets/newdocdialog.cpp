// The new-document window: kinds, the template tree and the copy of a template site.
#include "documents/widgets/newdocdialog.h"

#include "app/datafile.h"
#include "documents/widgets/documenttabs.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::documents {

namespace {

// Index of the "Шаблоны" tab: the two kind pages are added first, at 0 and 1, so the template page
// comes third.
constexpr int kTemplatesPage = 2;
// Tree items keep a category's key, or a template's number as text, under this role;
// chosenTemplate reads both back.
constexpr int kKeyRole = Qt::UserRole;
// Names of files already in a chosen folder listed in the question; the rest are counted.
constexpr int kListedNames = 8;

// Builds an icon-view list with one item per kind, in the order of the vector, all with the same
// standard file icon; createFromOtherItem relies on that order when it turns a row into an
// extension.
QListWidget *kindList(QWidget *parent, const char *name, const std::vector<StarterKind> &kinds)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(32, 32));
    list->setGridSize(QSize(96, 64));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWordWrap(true);
    const QIcon icon = parent->style()->standardIcon(QStyle::SP_FileIcon);
    for (const StarterKind &k : kinds)
        list->addItem(new QListWidgetItem(icon, QString::fromUtf8(k.caption)));
    return list;
}

// Joins at most kListedNames names with commas; with 11 names the first 8 are shown, followed by
// "… (11)", the count being the full total and not the remainder.
QString listedNames(const QStringList &names)
{
    QStringList shown = names.mid(0, kListedNames);
    if (names.size() > kListedNames)
        shown << QStringLiteral("… (%1)").arg(names.size());
    return shown.join(QStringLiteral(", "));
}

} // namespace

// The catalogue is not loaded here but at each showing, and the template tree is filled only when
// its tab is opened. The default folder chooser is the standard directory dialog, which
// setFolderChooser replaces. The first web kind's caption is taken before any caption table is
// applied.
NewDocDialog::NewDocDialog(const app::AppFolders &folders, const prefs::LanguageTable &lang, DocumentTabs &docs,
                           std::function<QString()> languageName, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
    , m_lang(&lang)
    , m_docs(docs)
    , m_languageName(std::move(languageName))
    , m_chooseFolder([](QWidget *p, const QString &title) { return QFileDialog::getExistingDirectory(p, title); })
    , m_webPageCaption(QString::fromUtf8(webKinds().front().caption))
{
    setObjectName(QStringLiteral("TNewDoc"));
    setWindowTitle(QStringLiteral("Новый документ"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Each kind list fills a page of its own, named as the caption table names the pages.
    auto kindPage = [this](const char *pageName, const char *listName, const std::vector<StarterKind> &kinds,
                           const QString &caption) {
        auto *page = new QWidget(m_pages);
        page->setObjectName(QLatin1String(pageName));
        QListWidget *list = kindList(page, listName, kinds);
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
        m_pages->addTab(page, caption);
        return list;
    };
    m_web = kindPage("TabSheet1", "ListView1", webKinds(), QStringLiteral("Web"));
    m_other = kindPage("TabSheet2", "ListView2", otherKinds(), QStringLiteral("Другое"));

    auto *templates = new QWidget(m_pages);
    templates->setObjectName(QStringLiteral("TabSheet3"));
    m_tree = new QTreeWidget(templates);
    m_tree->setObjectName(QStringLiteral("TplTreeView"));
    m_tree->setHeaderHidden(true);
    m_picture = new QLabel(templates);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setFixedSize(320, 240);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    m_description = new QLabel(templates);
    m_description->setObjectName(QStringLiteral("Description"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setFixedWidth(320);
    auto *side = new QVBoxLayout;
    side->addWidget(m_picture);
    side->addWidget(m_description, 1);
    auto *templatesRow = new QHBoxLayout(templates);
    templatesRow->addWidget(m_tree, 1);
    templatesRow->addLayout(side);
    m_pages->addTab(templates, QStringLiteral("Шаблоны"));

    auto *createButton = new QPushButton(QStringLiteral("Создать"), this);
    createButton->setObjectName(QStringLiteral("Button1"));
    auto *cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("Button2"));
    // Neither button is a default, so Enter never presses "Создать" or "Отмена" by itself.
    for (QPushButton *b : {createButton, cancelButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    resize(720, 420);

    connect(m_web, &QListWidget::itemDoubleClicked, this, &NewDocDialog::createFromWebItem);
    connect(m_other, &QListWidget::itemDoubleClicked, this, &NewDocDialog::createFromOtherItem);
    // The filters give Enter on a kind list the same effect as a double click; see eventFilter.
    m_web->installEventFilter(this);
    m_other->installEventFilter(this);
    // The tree is rebuilt each time its tab is opened, from the catalogue loaded at the last
    // showing.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kTemplatesPage)
            fillTemplateTree();
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &NewDocDialog::showTemplateChoice);
    connect(createButton, &QPushButton::clicked, this, &NewDocDialog::createFromTemplate);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void NewDocDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    m_lang = &lang;
    ui::applyCaptionTable(this, lang);
    // The caption table may have renamed the items, so the first web item's text is read back;
    // webKindExtension needs it to recognise that item.
    m_webPageCaption = m_web->item(0)->text();
}

QString NewDocDialog::text(int n) const
{
    return m_lang->text(n);
}

void NewDocDialog::showEvent(QShowEvent *event)
{
    // Only a show that the program requests reloads the catalogue for the language chosen now and
    // returns to the first page; a spontaneous show from the window system keeps the state.
    if (!event->spontaneous()) {
        m_catalogue = TemplateCatalogue::load(TemplateCatalogue::folderFor(m_folders, m_languageName()));
        m_pages->setCurrentIndex(0);
        m_web->setFocus();
    }
    QDialog::showEvent(event);
}

void NewDocDialog::done(int result)
{
    // Every way of closing drops the catalogue and the tree, so nothing stale is seen at the next
    // showing.
    m_catalogue = TemplateCatalogue();
    m_tree->clear();
    QDialog::done(result);
}

bool NewDocDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_web || watched == m_other)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *list = static_cast<QListWidget *>(watched);
            QListWidgetItem *item = list->currentItem();
            // A current item that is not selected counts as no choice, so Enter then creates
            // nothing.
            if (item && !item->isSelected())
                item = nullptr; // a current item the user has not chosen
            if (list == m_web)
                createFromWebItem(item);
            else
                createFromOtherItem(item);
            // The key is consumed in every case, so the dialog does not handle Enter a second
            // time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewDocDialog::createFromWebItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // Web kinds are told apart by caption, with the first item's caption given for comparison; an
    // empty extension creates nothing.
    const QString extension = webKindExtension(item->text(), m_webPageCaption);
    if (!extension.isEmpty())
        createDocument(extension);
}

void NewDocDialog::createFromOtherItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // Other kinds are told apart by their row in the list.
    const QString extension = otherKindExtension(m_other->row(item));
    if (!extension.isEmpty())
        createDocument(extension);
}

void NewDocDialog::makeRoomForDocument()
{
    // A new tab is opened when there is no editor or when DocumentTabs allows another tab;
    // otherwise the current tab is used.
    if (!m_docs.currentEditor() || m_docs.canAddNewTab())
        m_docs.newTab();
}

void NewDocDialog::createDocument(const QString &extension)
{
    makeRoomForDocument();
    // The file type is set from a starter file name with the kind's extension, before the text is
    // put in.
    m_docs.setFileTypeByName(starterFileName(extension));
    if (ui::EditorView *e = m_docs.currentEditor()) {
        const QString starter = starterText(m_folders, extension);
        // An empty starter leaves the editor's text untouched; the modified flag is cleared in
        // either case.
        if (!starter.isEmpty())
            e->setDocumentBytes(starter.toUtf8()); // clears the modified flag too
        e->setModified(false);
        e->setFocus();
    }
    accept();
}

void NewDocDialog::fillTemplateTree()
{
    m_tree->clear();
    m_description->clear();
    m_picture->clear();
    for (const TemplateCategory &cat : m_catalogue.categories()) {
        auto *node = new QTreeWidgetItem(m_tree, {cat.name});
        node->setData(0, kKeyRole, cat.key);
        for (const TemplateEntry &t : cat.templates) {
            auto *leaf = new QTreeWidgetItem(node, {t.name});
            leaf->setData(0, kKeyRole, QString::number(t.number));
        }
    }
    m_tree->expandAll();
}

const TemplateEntry *NewDocDialog::chosenTemplate() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    // Only a leaf under a category is a template; a category node, or a top-level item without
    // children, gives nullptr.
    if (!item || item->childCount() > 0 || !item->parent())
        return nullptr;
    // The parent's key and the leaf's number, which fillTemplateTree stored as text, find the
    // entry; find may still give nullptr.
    return m_catalogue.find(item->parent()->data(0, kKeyRole).toString(), item->data(0, kKeyRole).toString().toInt());
}

void NewDocDialog::showTemplateChoice()
{
    const TemplateEntry *t = chosenTemplate();
    m_description->setText(t ? t->description : QString());
    m_picture->clear();
    if (!t)
        return;
    // A missing preview file, or one that does not load as a picture, leaves the picture box
    // empty.
    if (const auto file = m_catalogue.previewFile(*t)) {
        const QPixmap picture(*file);
        if (!picture.isNull())
            m_picture->setPixmap(picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void NewDocDialog::createFromTemplate()
{
    const TemplateEntry *t = chosenTemplate();
    if (!t)
        return;
    if (t->site) {
        createSite(*t);
        return;
    }
    const auto page = m_catalogue.pageFile(*t);
    // A missing or unreadable page gives an empty document rather than an error message.
    const QString html = page ? app::readDataText(*page, 1251).value_or(QString()) : QString();
    // The dialog is accepted before the tab is prepared, while createDocument accepts only at the
    // end.
    accept();
    makeRoomForDocument();
    if (ui::EditorView *e = m_docs.currentEditor()) {
        e->setDocumentBytes(html.toUtf8());
        // The text goes in first, and then the file type, taken from a name with the "htm"
        // extension.
        m_docs.setFileTypeByName(starterFileName(QStringLiteral("htm")));
        e->setFocus();
    }
}

void NewDocDialog::createSite(const TemplateEntry &t)
{
    // An empty folder name means that the chooser was cancelled.
    const QString folder = m_chooseFolder(this, text(txt::SiteFolderChooserTitle));
    if (folder.isEmpty())
        return;
    if (ui::askQuestion(this, prefs::formatMessage(text(txt::CopySiteTemplatePrompt), folder), true) != QMessageBox::Yes)
        return;
    const auto source = m_catalogue.siteFolder(t);
    // Without a source folder the plan stays empty, and the copy below is reported as failed.
    const SiteCopyPlan plan = source ? planSiteCopy(*source, folder) : SiteCopyPlan();
    bool replace = false;
    // Files already in the folder are asked about only when nothing blocks the copy; a blocked
    // plan is passed to copySite without a question.
    if (plan.blocked.isEmpty() && !plan.existing.isEmpty()) {
        const QString question = prefs::formatMessage(text(txt::TemplateReplaceFiles), {folder, listedNames(plan.existing)});
        if (ui::askQuestion(this, question) != QMessageBox::Yes)
            return;
        replace = true;
    }
    QString failed;
    // failed may name what could not be copied; it is added on its own line under the warning.
    if (!source || !copySite(plan, *source, folder, replace, &failed)) {
        QString message = text(txt::SiteTemplateCopyFailed);
        if (!failed.isEmpty())
            message += QLatin1Char('\n') + failed;
        ui::showWarning(this, message);
        return;
    }
    ui::showInfo(this, text(txt::SiteTemplateCopied));
    accept();
    // After a successful copy the dialog closes and the site's start page opens in a new tab or in
    // the current one.
    makeRoomForDocument();
    m_docs.openByPath(siteStartPage(folder));
}

} // namespace qm::documents

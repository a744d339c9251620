/*
 * Builds and drives the HTML reference window: the tree of the reference on the left, and the
 * heading, the page and the related entries on the right. Each time the window is shown, the tree
 * is rebuilt from the reference folder's html.ini. Names under a tag's Attributes and Events nodes
 * are read from the tag's own file only when the node is first expanded. Choosing a tag or a name
 * sets the heading and loads its page through showPage, and a double-clicked related entry is
 * followed on a queued call. m_shown keeps the last page asked for or loaded from a local file,
 * and related addresses are passed to followRelated together with it.
 */
#include "help/widgets/tutorialform.h"

#include "app/datafile.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/browserview.h"
#include "ui/captions.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>

namespace qm::help {

namespace {
// What a node of the tree is; kept in its data.
enum NodeRole { KindRole = Qt::UserRole, TagRole, ReferenceKindRole };
// The kind of each tree item, kept as an int under KindRole; KindNode is a tag's Attributes or
// Events node, and Filler is the placeholder child that node has until its names are read.
enum class Node { Root, Category, Tag, KindNode, Name, Nothing, Filler };

// Reads back the kind set by makeNode; an item with no KindRole data converts to 0 and so reads as
// Root.
Node nodeKind(const QTreeWidgetItem *item)
{
    return Node(item->data(0, KindRole).toInt());
}

// All tree items in this window are made here, so each one carries a kind; the caller hands
// ownership to the tree by adding the item to it or to a parent.
QTreeWidgetItem *makeNode(Node kind, const QString &text, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, KindRole, int(kind));
    item->setIcon(0, icon);
    return item;
}
} // namespace

// Lays out the tree and the right-hand column in a splitter and connects the signals; the browser
// is not made here but on the first show, so until then m_pageBox holds only the hidden no-browser
// label.
TutorialForm::TutorialForm(const app::AppFolders &folders, const prefs::LanguageTable *lang,
                           std::function<QString()> languageName, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_folders(folders)
    , m_lang(lang)
    , m_languageName(std::move(languageName))
{
    setObjectName(QStringLiteral("TTutorialForm"));
    setWindowTitle(QStringLiteral("Справочники"));
    resize(860, 560);
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_heading = new QLabel(QStringLiteral("Справочник HTML"));
    m_heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_heading->setFont(bold);
    QPalette green = m_heading->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    m_heading->setPalette(green);
    m_heading->setTextFormat(Qt::PlainText);
    m_noBrowser = new QLabel;
    m_noBrowser->setObjectName(QStringLiteral("NoBrowser"));
    m_noBrowser->setWordWrap(true);
    m_noBrowser->hide();
    auto *seeAlso = new QLabel(QStringLiteral("Смотрите также:"));
    seeAlso->setObjectName(QStringLiteral("Label3"));
    m_related = new QListWidget;
    m_related->setObjectName(QStringLiteral("ListBox1"));
    m_related->setMaximumHeight(110);

    auto *right = new QWidget;
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(m_heading);
    m_pageBox = new QVBoxLayout;
    m_pageBox->addWidget(m_noBrowser);
    rightLayout->addLayout(m_pageBox, 1);
    rightLayout->addWidget(seeAlso);
    rightLayout->addWidget(m_related);
    auto *split = new QSplitter;
    split->addWidget(m_tree);
    split->addWidget(right);
    split->setStretchFactor(1, 1);
    // The two starting widths add up to the 860 given to resize, and the stretch factor gives any
    // extra width to the right side.
    split->setSizes({240, 620});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);

    // Names are read lazily: only expanding a kind node fills it, and fillNames returns at once if
    // the node was filled before.
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) {
        if (nodeKind(item) == Node::KindNode)
            fillNames(item);
    });
    // A null current item is ignored, so no page or heading changes for it.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            nodeChosen(item);
    });
    // A double click on an entry; the list is filled again, so the entry is read first and the list
    // changed once the view is done with it.
    connect(m_related, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!item)
            return;
        const QString address = item->data(Qt::UserRole).toString();
        const QString text = item->text();
        QMetaObject::invokeMethod(this, [this, address, text] { followRelatedEntry(address, text); }, Qt::QueuedConnection);
    });
}

void TutorialForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

// The code page comes from the current language, which is looked up again on every read; a file
// that cannot be read gives an empty string rather than an error.
QString TutorialForm::readText(const QString &path) const
{
    return app::readDataText(path, prefs::languageCodePage(m_folders.language(m_languageName()))).value_or(QString());
}

void TutorialForm::showEvent(QShowEvent *event)
{
    // The browser is tried only once: after a failure m_noBrowser holds a non-empty message and is
    // shown, so later shows skip this block. On success m_shown follows every page the browser
    // finishes loading from a local file, so navigation inside the page also updates it.
    if (!m_browser && m_noBrowser->isHidden() && m_noBrowser->text().isEmpty()) {
        QString error;
        m_browser = ui::createBrowserView(nullptr, &error);
        if (m_browser) {
            m_browser->setObjectName(QStringLiteral("Viewer"));
            m_pageBox->addWidget(m_browser, 1);
            m_browser->setLoadFinished([this](bool ok) {
                if (ok && m_browser->currentUrl().isLocalFile())
                    m_shown = m_browser->currentUrl();
            });
        } else {
            m_noBrowser->setText(prefs::formatMessage(m_lang->text(txt::BrowserModuleMissing), error));
            m_noBrowser->show();
        }
    }
    // Rebuilding on every show means a language changed between shows selects the other reference
    // folder and the other captions.
    buildTree();
    QWidget::showEvent(event);
}

void TutorialForm::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Esc closes the window; Esc with a modifier, and all other keys, go to the base
    // handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// m_shown is set before navigating, so it holds the request even when there is no browser; a
// successful local load later replaces it with the page the browser reached.
void TutorialForm::showPage(const QUrl &url)
{
    m_shown = url;
    if (m_browser)
        m_browser->navigate(url);
}

// Clearing the heading and the related list and blanking the page first leaves nothing from the
// last showing. For example, 3 categories of 10 tags each give 1 root, 3 category nodes, 30 tag
// nodes and 60 kind nodes, each kind node with one filler.
void TutorialForm::buildTree()
{
    m_tree->clear();
    m_related->clear();
    m_heading->clear();
    showPage(QUrl(QStringLiteral("about:blank")));
    m_folder = referenceFolder(m_folders, m_languageName());
    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon tagIcon = style()->standardIcon(QStyle::SP_FileIcon);
    const QIcon kindIcon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    auto *root = makeNode(Node::Root, QStringLiteral("HTML"), folderIcon);
    m_tree->addTopLevelItem(root);
    for (const ReferenceCategory &c : readCategories(readText(m_folder + QStringLiteral("html.ini")))) {
        auto *category = makeNode(Node::Category, c.name, folderIcon);
        root->addChild(category);
        for (const QString &tag : c.tags) {
            auto *t = makeNode(Node::Tag, tag, tagIcon);
            // The tag node and everything below it carry the tag under TagRole; nodeChosen and
            // fillNames read the tag from there, not from the item text.
            t->setData(0, TagRole, tag);
            category->addChild(t);
            for (const ReferenceKind kind : {ReferenceKind::Attributes, ReferenceKind::Events}) {
                auto *k = makeNode(Node::KindNode,
                                   m_lang->text(kind == ReferenceKind::Attributes ? txt::ReferenceAttributes
                                                                                   : txt::ReferenceEvents),
                                   kindIcon);
                k->setData(0, TagRole, tag);
                k->setData(0, ReferenceKindRole, int(kind));
                // One empty child, so that the node can be expanded before its names are read.
                k->addChild(makeNode(Node::Filler, QString(), QIcon()));
                t->addChild(k);
            }
        }
    }
    // Only the root is expanded, so no kind node is open yet and no tag file is read while the
    // tree is built.
    root->setExpanded(true);
}

void TutorialForm::fillNames(QTreeWidgetItem *kindNode)
{
    // A kind node whose only child is its filler is unfilled; any other content, including the
    // Nothing entry added below, means the node was filled and is left as it is.
    if (kindNode->childCount() != 1 || nodeKind(kindNode->child(0)) != Node::Filler)
        return; // filled before
    // takeChild detaches the filler, so the tree no longer owns it, and delete frees it.
    delete kindNode->takeChild(0);
    const QString tag = kindNode->data(0, TagRole).toString();
    const auto kind = ReferenceKind(kindNode->data(0, ReferenceKindRole).toInt());
    const QStringList names = parseTagEntry(readText(tagIniPath(m_folder, tag))).names(kind);
    for (const QString &name : names) {
        auto *n = makeNode(Node::Name, name, QIcon());
        n->setData(0, TagRole, tag);
        n->setData(0, ReferenceKindRole, int(kind));
        kindNode->addChild(n);
    }
    // An empty kind still gets one child, the Nothing entry, so the node stays expandable and the
    // check at the top keeps it from being filled again.
    if (names.isEmpty())
        kindNode->addChild(makeNode(Node::Nothing, m_lang->text(txt::NoWord),
                                    style()->standardIcon(QStyle::SP_MessageBoxInformation)));
}

// Only Tag and Name nodes show anything; the tag is read from TagRole, which the root and category
// items do not have.
void TutorialForm::nodeChosen(QTreeWidgetItem *item)
{
    const QString tag = item->data(0, TagRole).toString();
    switch (nodeKind(item)) {
    case Node::Tag: {
        const TagEntry t = parseTagEntry(readText(tagIniPath(m_folder, tag)));
        // The tag's file is parsed here only for its single flag, which tagHeading uses; the
        // related list is cleared because a tag has no list of its own.
        m_heading->setText(tagHeading(tag, t.single));
        m_related->clear();
        showPage(QUrl::fromLocalFile(tagPagePath(m_folder, tag)));
        break;
    }
    case Node::Name: {
        const QString name = item->text(0);
        const auto kind = ReferenceKind(item->data(0, ReferenceKindRole).toInt());
        // custom is looked up in the tag's own file and decides both the page path and whether
        // related entries are listed.
        const bool custom = parseTagEntry(readText(tagIniPath(m_folder, tag))).isCustom(kind, name);
        m_heading->setText(name);
        showPage(QUrl::fromLocalFile(itemPagePath(m_folder, kind, name, tag, custom)));
        // A tag's own name has no related entries; the list of another name would mislead.
        if (custom)
            m_related->clear();
        else
            fillRelated(kind, name);
        break;
    }
    default:
        break; // the root, categories, the two nodes of a tag and "nothing" show nothing
    }
}

void TutorialForm::fillRelated(ReferenceKind kind, const QString &name)
{
    m_related->clear();
    // Related entries come from the kind's own file in the reference folder, named by kindName
    // plus ".ini".
    const QString ini = readText(m_folder + kindName(kind) + QStringLiteral(".ini"));
    for (const RelatedEntry &e : readRelated(ini, kind, name)) {
        auto *item = new QListWidgetItem(e.text, m_related);
        // Each entry keeps its address under Qt::UserRole, where the double-click handler reads it
        // back.
        item->setData(Qt::UserRole, e.address);
    }
}

void TutorialForm::followRelatedEntry(const QString &address, const QString &text)
{
    // followRelated must see the page shown before this jump, so it runs before showPage
    // overwrites m_shown.
    const RelatedJump jump = followRelated(m_shown, address);
    m_heading->setText(text);
    showPage(jump.url);
    // The related list is refilled for the kind and name that followRelated found, not for the
    // entry that was clicked.
    fillRelated(jump.kind, jump.name);
}

} // namespace qm::help

/*
 * TidyLogPanel shows the check's messages under the documents in a splitter. A four-column list
 * (level, line, column, text) mirrors the LogRow copies in m_rows in the same order, so a selected
 * item maps to its row by index. A context menu copies or saves the rows, and a "Close log" label
 * is placed by hand over the top right of the tab strip. attachSplitter and eventFilter together
 * keep the panel's height where logHeightAllowed accepts it: a drag outside that range snaps back
 * to the last accepted sizes. m_openHeight remembers the height the panel takes when it is shown
 * again.
 */
#include "check/widgets/tidylogpanel.h"

#include "app/datafile.h"
#include "check/tidycaptions.h"
#include "documents/tabnames.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::check {

namespace {
// The level column is at least this wide, and wider when a level word needs it.
constexpr int kLevelColumnWidth = 100;

// These captions only size the level column; "Info" stays in English, as setRows shows it.
QStringList levelCaptions(const prefs::LanguageTable &lang)
{
    return {lang.text(txt::TidyWarning), lang.text(txt::TidyError), QStringLiteral("Info")};
}
} // namespace

TidyLogPanel::TidyLogPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LogPanel"));
    // The divider decides the height (between 50 and 130), not the list's own minimum.
    setMinimumHeight(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl4"));
    layout->addWidget(pages);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("LBTidyMes"));
    m_list->setColumnCount(4);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setColumnWidth(0, kLevelColumnWidth);
    // The text column starts at 500 pixels wide.
    m_list->setColumnWidth(3, 500);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    pages->addTab(m_list, QStringLiteral("Html tidy"));

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("TidyPopup"));
    QAction *copyOne = m_menu->addAction(QStringLiteral("Скопировать сообщение в буфер"));
    copyOne->setObjectName(QStringLiteral("N63"));
    connect(copyOne, &QAction::triggered, this, [this] { copySelected(); });
    QAction *copyEvery = m_menu->addAction(QStringLiteral("Скопировать все сообщения"));
    copyEvery->setObjectName(QStringLiteral("N81"));
    connect(copyEvery, &QAction::triggered, this, [this] { copyAll(); });
    QAction *save = m_menu->addAction(QStringLiteral("Сохранить сообщения"));
    save->setObjectName(QStringLiteral("N84"));
    connect(save, &QAction::triggered, this, &TidyLogPanel::saveAll);
    connect(m_menu, &QMenu::aboutToShow, this, &TidyLogPanel::updateMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(m_list->viewport()->mapToGlobal(p)); });
    // The row's line and column are emitted as Tidy gave them; CheckController::jumpTo clamps them
    // to the document.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (const LogRow *row = selectedRow())
            emit jumpRequested(row->line, row->column);
    });

    // The label is a child of the panel but not in its layout, so placeCloseLink can float it over
    // the tab strip.
    m_close = new QLabel(QStringLiteral("Close log"), this);
    m_close->setObjectName(QStringLiteral("Label2"));
    m_close->setStyleSheet(QStringLiteral("color: blue"));
    m_close->setCursor(Qt::PointingHandCursor);
    // The filter underlines the link on hover and turns a left-button release into closeRequested.
    m_close->installEventFilter(this);
    placeCloseLink();
}

void TidyLogPanel::setRows(const QList<LogRow> &rows, const prefs::LanguageTable &lang)
{
    // m_rows is replaced before the items, so that item i always matches m_rows[i]; the items are
    // then added in one batch.
    m_rows = rows;
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const LogRow &row : rows) {
        QString caption;
        QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
        switch (row.kind) {
        case LogKind::Warning:
            caption = lang.text(txt::TidyWarning);
            icon = QStyle::SP_MessageBoxWarning;
            break;
        case LogKind::Error:
            caption = lang.text(txt::TidyError);
            icon = QStyle::SP_MessageBoxCritical;
            break;
        case LogKind::Info:
            caption = QStringLiteral("Info");
            break;
        }
        auto *item = new QTreeWidgetItem(
            QStringList{caption, QString::number(row.line), QString::number(row.column), row.text});
        item->setIcon(0, style()->standardIcon(icon));
        items << item;
    }
    m_list->addTopLevelItems(items);
    // Translated level words can be longer than the last ones, so the column is measured again.
    fitLevelColumn(levelCaptions(lang));
}

void TidyLogPanel::fitLevelColumn(const QStringList &captions)
{
    // Measured as the list draws a cell: icon, gap, text and the style's margins.
    QStyleOptionViewItem option;
    option.initFrom(m_list);
    option.font = m_list->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    // With no icon size set, a square of the style's small-icon metric is used; a metric of 16
    // gives 16×16.
    option.decorationSize = m_list->iconSize().isValid()
                                ? m_list->iconSize()
                                : QSize(1, 1) * m_list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_list);
    option.icon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.textElideMode = Qt::ElideNone;
    // The column never becomes narrower than kLevelColumnWidth, even when every caption is
    // shorter.
    int width = kLevelColumnWidth;
    for (const QString &caption : captions) {
        option.text = caption;
        width = std::max(width,
                         m_list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_list).width());
    }
    m_list->setColumnWidth(0, width);
}

void TidyLogPanel::applyLanguage(const prefs::LanguageTable &lang)
{
    // A text missing from the language keeps the caption already shown.
    if (const auto text = lang.find(kCloseLogText))
        m_close->setText(*text);
    for (const CaptionAssignment &c : kLogMenuCaptions)
        if (const auto text = lang.find(c.text))
            if (QAction *a = m_menu->findChild<QAction *>(QString::fromLatin1(c.control)))
                a->setText(*text);
    // The link is placed again because its size hint, and with it its height, can change with the
    // new text.
    placeCloseLink();
    fitLevelColumn(levelCaptions(lang));
}

const LogRow *TidyLogPanel::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int i = m_list->indexOfTopLevelItem(selected.first());
    // The bounds check returns null for an item that has no matching row.
    return i >= 0 && i < m_rows.size() ? &m_rows[i] : nullptr;
}

void TidyLogPanel::copySelected() const
{
    if (const LogRow *row = selectedRow())
        QApplication::clipboard()->setText(rowForCopy(*row));
}

void TidyLogPanel::copyAll() const
{
    if (!m_rows.isEmpty())
        QApplication::clipboard()->setText(rowsForList(m_rows).join(QStringLiteral("\r\n")));
}

void TidyLogPanel::saveAll()
{
    if (m_rows.isEmpty())
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = {QStringLiteral("*.txt")};
    request.defaultSuffix = QStringLiteral("txt");
    // The chooser is the one set by setFileChooser; an empty list means the user cancelled.
    const QStringList chosen = m_chooseFiles(window(), request);
    if (chosen.isEmpty())
        return;
    const QString path = documents::withDefaultExtension(chosen.first(), QStringLiteral("txt"));
    QByteArray bytes;
    for (const QString &line : rowsForList(m_rows))
        bytes += line.toUtf8() + "\r\n";
    QString error;
    // The message carries the native path on its first line and the error on the second;
    // CheckController shows it.
    if (!app::writeFileAtomically(path, bytes, &error))
        emit saveFailed(QDir::toNativeSeparators(path) + QLatin1Char('\n') + error);
}

// This relies on the order the constructor adds the actions: copy one, copy all, save. Inserting a
// new action before them shifts these indexes.
void TidyLogPanel::updateMenu()
{
    const QList<QAction *> actions = m_menu->actions();
    actions[0]->setEnabled(selectedRow() != nullptr);
    actions[1]->setEnabled(!m_rows.isEmpty());
    actions[2]->setEnabled(!m_rows.isEmpty());
}

void TidyLogPanel::attachSplitter(QSplitter *splitter)
{
    // Reattaching first drops the old splitter's connections and removes the filter from every one
    // of its handles.
    if (m_splitter) {
        disconnect(m_splitter, nullptr, this, nullptr);
        for (int i = 0; i < m_splitter->count(); ++i)
            m_splitter->handle(i)->removeEventFilter(this);
    }
    m_splitter = splitter;
    const int index = splitter->indexOf(this);
    // At index 0, or when the panel is not in the splitter (-1), there is no divider above it, so
    // nothing is hooked up; m_splitter is set all the same.
    if (index <= 0)
        return;
    splitter->handle(index)->installEventFilter(this);
    for (int i = 0; i < splitter->count(); ++i)
        splitter->setStretchFactor(i, i == index ? 0 : 1);
    m_acceptedSizes = splitter->sizes();
    // The current height becomes the open height only if the panel is visible and its height is
    // allowed.
    if (isVisible() && logHeightAllowed(m_acceptedSizes[index], true))
        m_openHeight = m_acceptedSizes[index];
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_splitter->sizes();
        const int index = m_splitter->indexOf(this);
        if (index < 0)
            return;
        // An allowed height is accepted and remembered; a disallowed one restores the last
        // accepted sizes, but only when they have as many parts as the splitter has now.
        if (logHeightAllowed(sizes[index], isVisible())) {
            m_acceptedSizes = sizes;
            m_openHeight = sizes[index];
        } else if (m_acceptedSizes.size() == sizes.size())
            m_splitter->setSizes(m_acceptedSizes);
    });
}

// The height comes from m_openHeight and the width from QWidget.
QSize TidyLogPanel::sizeHint() const
{
    // A splitter laying out the window for the first time gives the panel this height.
    return {QWidget::sizeHint().width(), m_openHeight};
}

void TidyLogPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        takeOpenHeight();
}

// A panel shown in a splitter that is already laid out would get whatever share the splitter hands a
// newly shown part (often half of it); it takes its open height instead, from the documents above.
void TidyLogPanel::takeOpenHeight()
{
    if (!m_splitter)
        return;
    const int index = m_splitter->indexOf(this);
    QList<int> sizes = m_splitter->sizes();
    if (index <= 0 || index >= sizes.size())
        return;
    // The part above gives (or takes back) the difference.
    const int above = sizes[index - 1] + sizes[index] - m_openHeight;
    if (above <= 0)
        return; // not laid out yet: the size hint decides
    sizes[index - 1] = above;
    sizes[index] = m_openHeight;
    m_splitter->setSizes(sizes);
    m_acceptedSizes = m_splitter->sizes();
}

void TidyLogPanel::placeCloseLink()
{
    // The link is 95 pixels wide, starts 100 pixels from the right edge (leaving a 5-pixel margin)
    // and sits 2 pixels from the top.
    m_close->setGeometry(width() - 100, 2, 95, m_close->sizeHint().height());
    m_close->raise();
}

// Each resize moves the link so it stays at the right edge.
void TidyLogPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCloseLink();
}

// A left-button release on the link is consumed after emitting closeRequested. A press on the
// splitter handle records the sizes that a disallowed drag will return to.
bool TidyLogPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_close) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont f = m_close->font();
            f.setUnderline(event->type() == QEvent::Enter);
            m_close->setFont(f);
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            emit closeRequested();
            return true;
        }
    } else if (m_splitter && event->type() == QEvent::MouseButtonPress) {
        m_acceptedSizes = m_splitter->sizes(); // a drag starts from where the divider is now
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::check

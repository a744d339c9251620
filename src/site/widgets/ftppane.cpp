// One pane of the FTP client window; see ftppane.h.
#include "site/widgets/ftppane.h"

#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace qm::site {

namespace {
// Each item keeps the index of its PaneRow in m_rows under this role; refill assigns the indexes
// after sorting, so items map back to rows.
constexpr int kIndexRole = Qt::UserRole + 1;
// A drag starts once the pointer moved this far with the left button down.
constexpr int kDragDistance = 5;
} // namespace

FtpPane::FtpPane(Side side, QWidget *parent)
    : QTreeWidget(parent)
    , m_side(side)
{
    setObjectName(side == Side::Local ? QStringLiteral("FileView") : QStringLiteral("FTPView"));
    // The local pane has name, size and date columns; the remote pane adds a fourth, filled with
    // the row's attributes in refill.
    const int columns = side == Side::Local ? 3 : 4;
    setColumnCount(columns);
    // One empty caption per column until takeHeaderCaptions reads the header texts.
    m_captions = QStringList(columns);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Qt's own sorting stays off; the order comes from sortPaneRows on m_rows, so the row indexes
    // stored in the items stay valid.
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Dragging is enabled so that a press on a selected row keeps the selection for the drag.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(false);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
    // A header click changes the sort state, redraws the captions with it, sorts m_rows and
    // rebuilds every item.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_sort.click(column);
        updateCaptions();
        sortPaneRows(m_rows, m_sort, m_side == Side::Remote);
        refill();
    });
    connect(this, &QTreeWidget::itemChanged, this, &FtpPane::itemEdited);
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        const QVariant i = index.siblingAtColumn(0).data(kIndexRole);
        // The row index is read from column 0 whichever column was activated; an item without one,
        // or one past the end of m_rows, emits nothing.
        if (i.isValid() && i.toInt() < m_rows.size())
            emit rowActivated(m_rows[i.toInt()]);
    });
}

void FtpPane::takeHeaderCaptions()
{
    for (int i = 0; i < columnCount(); ++i) {
        const QString shown = headerItem()->text(i);
        // A header that still shows the sort-decorated form of the stored caption is left alone;
        // any other text becomes the new plain caption.
        if (shown != m_sort.caption(i, m_captions[i]))
            m_captions[i] = shown;
    }
    updateCaptions();
    header()->resizeSection(0, 190);
}

void FtpPane::updateCaptions()
{
    QStringList shown;
    for (int i = 0; i < m_captions.size(); ++i)
        shown << m_sort.caption(i, m_captions[i]);
    setHeaderLabels(shown);
}

void FtpPane::showRows(QList<PaneRow> rows, QChar dateSeparator, const IconFor &icon, bool keepTop)
{
    m_rows = std::move(rows);
    m_dateSeparator = dateSeparator;
    m_icon = icon;
    sortPaneRows(m_rows, m_sort, m_side == Side::Remote);
    refill(keepTop);
}

void FtpPane::clearRows()
{
    m_rows.clear();
    refill();
}

void FtpPane::refill(bool keepTop)
{
    // The item at the viewport's top-left corner is read before clear() discards it, so the scroll
    // position can be restored by row number.
    const QModelIndex topIndex = indexAt(QPoint(1, 1));
    const int top = keepTop && topIndex.isValid() ? topIndex.row() : 0;
    // While m_filling is set, itemEdited ignores the itemChanged signals caused by the rebuild.
    m_filling = true;
    clear();
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < m_rows.size(); ++i) {
        const PaneRow &r = m_rows[i];
        auto *item = new QTreeWidgetItem;
        item->setText(0, r.name);
        item->setData(0, kIndexRole, i);
        // The size column is filled only for files with a known size (zero or more); folders and
        // unknown sizes leave it blank.
        if (r.group == PaneRow::Group::File && r.size >= 0)
            item->setText(1, paneSizeText(r.size));
        item->setText(2, paneDateText(r.modified, m_dateSeparator));
        if (columnCount() > 3)
            item->setText(3, r.attributes);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        if (m_icon)
            item->setIcon(0, m_icon(r));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The parent row and places can be neither renamed nor dragged.
        if (!r.isParent() && !r.place)
            flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
        item->setFlags(flags);
        items.append(item);
    }
    addTopLevelItems(items);
    m_filling = false;
    // The old top row is restored only if the new listing still reaches it: a top of 40 with 30
    // new rows scrolls to the top instead.
    if (top > 0 && top < topLevelItemCount())
        scrollToItem(topLevelItem(top), QAbstractItemView::PositionAtTop);
    else
        scrollToTop();
}

std::optional<PaneRow> FtpPane::focusedRow() const
{
    const QTreeWidgetItem *item = currentItem();
    if (!item)
        return std::nullopt;
    const int i = item->data(0, kIndexRole).toInt();
    // Returns a copy of the row, or nothing when there is no current item or its index falls
    // outside m_rows.
    return i >= 0 && i < m_rows.size() ? std::optional<PaneRow>(m_rows[i]) : std::nullopt;
}

QList<PaneRow> FtpPane::selectedRows() const
{
    QList<PaneRow> out;
    for (int n = 0; n < topLevelItemCount(); ++n) {
        const QTreeWidgetItem *item = topLevelItem(n);
        if (!item->isSelected())
            continue;
        const int i = item->data(0, kIndexRole).toInt();
        // Rows are collected in display order, and the parent row is never part of a selection
        // handed out.
        if (i >= 0 && i < m_rows.size() && !m_rows[i].isParent())
            out.append(m_rows[i]);
    }
    return out;
}

bool FtpPane::hasRow(const QString &name) const
{
    return itemFor(name) != nullptr;
}

QTreeWidgetItem *FtpPane::itemFor(const QString &name) const
{
    for (int n = 0; n < topLevelItemCount(); ++n) {
        QTreeWidgetItem *item = topLevelItem(n);
        const int i = item->data(0, kIndexRole).toInt();
        // Names compare exactly; with duplicate names the first item in display order is the one
        // found.
        if (i >= 0 && i < m_rows.size() && m_rows[i].name == name)
            return item;
    }
    return nullptr;
}

void FtpPane::renameRow(const QString &from, const QString &to)
{
    QTreeWidgetItem *item = itemFor(from);
    if (!item)
        return;
    // The row keeps its place: there is no re-sort, so the list may stand out of order until the
    // next refill.
    m_rows[item->data(0, kIndexRole).toInt()].name = to;
    m_filling = true;
    item->setText(0, to);
    m_filling = false;
}

void FtpPane::itemEdited(QTreeWidgetItem *item, int column)
{
    // Edits to other columns and signals raised while filling are ignored.
    if (m_filling || column != 0)
        return;
    const int i = item->data(0, kIndexRole).toInt();
    if (i < 0 || i >= m_rows.size())
        return;
    const PaneRow row = m_rows[i];
    const QString newName = item->text(0);
    if (newName == row.name)
        return;
    // The row shows its old name until the window has done the rename.
    m_filling = true;
    item->setText(0, row.name);
    m_filling = false;
    // The signal carries a copy of the row made before the name was put back, with the name as the
    // user typed it.
    emit renamedInPlace(row, newName);
}

bool FtpPane::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only the name is edited, whichever column was clicked.
    return QTreeWidget::edit(index.isValid() ? index.siblingAtColumn(0) : index, trigger, event);
}

void FtpPane::keyPressEvent(QKeyEvent *event)
{
    // Delete with no modifier asks the window to delete, except while a name is being edited, when
    // the key goes on to the editor.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && state() != EditingState) {
        emit deletePressed();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void FtpPane::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Only a left-button press on an item can begin a drag.
    m_pressedOnRow = event->button() == Qt::LeftButton && itemAt(pos) != nullptr;
    m_pressPos = pos;
    QTreeWidget::mousePressEvent(event);
}

void FtpPane::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressedOnRow && (event->buttons() & Qt::LeftButton) && state() != EditingState
        && (event->position().toPoint() - m_pressPos).manhattanLength() >= kDragDistance) {
        m_pressedOnRow = false;
        startDrag(Qt::CopyAction);
        // The view is returned to NoState after the drag, and the move is not passed on, so the
        // view's own press handling does not take up the released drag.
        setState(NoState);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

QMimeData *FtpPane::selectionMimeData() const
{
    auto *data = new QMimeData;
    // The only payload is this pane's address as decimal text; the receiving side reads the rows
    // from the source pane's selection, not from the data.
    data->setData(QString::fromLatin1(kMimeType), QByteArray::number(quintptr(this)));
    return data;
}

quintptr FtpPane::sourceOf(const QMimeData *data)
{
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType)))
        return 0;
    bool ok = false;
    const quintptr source = data->data(QString::fromLatin1(kMimeType)).toULongLong(&ok);
    // Missing data, another format or text that does not parse all give 0, which takesDrop
    // refuses.
    return ok ? source : 0;
}

void FtpPane::startDrag(Qt::DropActions)
{
    // The requested actions are ignored; only a copy is offered, and nothing starts for an empty
    // selection.
    if (selectedRows().isEmpty())
        return;
    for (const PaneRow &r : selectedRows())
        if (r.place)
            return; // places are where to look, not what to copy
    auto *drag = new QDrag(this);
    drag->setMimeData(selectionMimeData());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

bool FtpPane::takesDrop(const QMimeData *data) const
{
    const quintptr source = sourceOf(data);
    // A drop is taken only from another pane, and only if a drop check is set and approves that
    // source.
    return source != 0 && source != quintptr(this) && m_dropCheck && m_dropCheck(source);
}

void FtpPane::dragEnterEvent(QDragEnterEvent *event)
{
    if (takesDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void FtpPane::dragMoveEvent(QDragMoveEvent *event)
{
    if (takesDrop(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void FtpPane::dropEvent(QDropEvent *event)
{
    if (!takesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    // The source is read from the mime data now, before the event ends, and carried into the
    // queued call by value.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Acted on once the drag has ended.
    QMetaObject::invokeMethod(this, [this, source = sourceOf(event->mimeData())] { emit rowsDropped(source); },
                              Qt::QueuedConnection);
}

} // namespace qm::site

// One pane of the FTP client window: the rows of a local folder or of the remote folder in columns,
// sorted by a header click, renamed in place, dragged out by a left-button drag of 5 pixels, and
// accepting drops the window allows. It shows rows and tells what the user did; the window acts.
#pragma once

#include "site/ftppanerows.h"

#include <QTreeWidget>
#include <functional>
#include <optional>

class QMimeData;

namespace qm::site {

class FtpPane : public QTreeWidget {
    Q_OBJECT
public:
    enum class Side { Local, Remote };
    // The type of the drag data: the address of the pane the rows come from.
    static constexpr const char *kMimeType = "application/x-quillmere-ftp-rows";

    FtpPane(Side side, QWidget *parent = nullptr);
    Side side() const { return m_side; }

    // The column titles the header shows now (three for the local pane, four for the remote one, set
    // by the caption table) become the column captions; the sorted column gets its sort mark back.
    // A title left as it was (the table had no text for it) keeps its caption.
    void takeHeaderCaptions();
    const PaneSort &sortOrder() const { return m_sort; }
    // Shows these rows in the pane's order. keepTop (the same folder again): the top row stays
    // where it was; otherwise the list starts at its top.
    using IconFor = std::function<QIcon(const PaneRow &)>;
    void showRows(QList<PaneRow> rows, QChar dateSeparator, const IconFor &icon, bool keepTop);
    void clearRows();
    // The rows in display order.
    const QList<PaneRow> &rows() const { return m_rows; }
    std::optional<PaneRow> focusedRow() const;
    // The selected rows in display order, ".." left out.
    QList<PaneRow> selectedRows() const;
    bool hasRow(const QString &name) const;
    QTreeWidgetItem *itemFor(const QString &name) const;
    // A row renamed in place keeps its place under the new name.
    void renameRow(const QString &from, const QString &to);

    // The drag data of the selected rows; a drop elsewhere reads the source from it.
    QMimeData *selectionMimeData() const;
    // The pane a drag came from, by its drag data (nullptr when it is not a pane's).
    static quintptr sourceOf(const QMimeData *data);
    // Whether a drop from that source is taken now.
    void setDropCheck(std::function<bool(quintptr source)> check) { m_dropCheck = std::move(check); }

signals:
    void rowActivated(const qm::site::PaneRow &row); // double click or Enter
    void renamedInPlace(const qm::site::PaneRow &row, const QString &newName);
    void deletePressed();
    void rowsDropped(quintptr source);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refill(bool keepTop = true);
    void updateCaptions();
    void itemEdited(QTreeWidgetItem *item, int column);
    bool takesDrop(const QMimeData *data) const;

    Side m_side;
    QStringList m_captions;
    PaneSort m_sort;
    QList<PaneRow> m_rows;
    QChar m_dateSeparator = QLatin1Char('/');
    IconFor m_icon;
    bool m_filling = false;
    std::function<bool(quintptr)> m_dropCheck;
    QPoint m_pressPos;
    bool m_pressedOnRow = false;
};

} // namespace qm::site

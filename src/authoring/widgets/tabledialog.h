// The table dialog and the table size grid: controls to TableFields and tableMarkup, and the grid's
// drawing around TableGrid.
#pragma once

#include "authoring/tablemarkup.h"
#include "authoring/widgets/tagdialog.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qm::authoring {

class ColorField;
class FileField;

class TableDialog : public TagDialog {
    Q_OBJECT
public:
    explicit TableDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    TableFields fields() const;

protected:
    void reset() override;
    void onInsert() override;

private:
    QLineEdit *m_rows, *m_columns, *m_height, *m_width, *m_border, *m_padding, *m_spacing, *m_caption;
    QComboBox *m_heightUnit, *m_widthUnit, *m_captionAlign, *m_align;
    ColorField *m_bgColor, *m_borderColor, *m_borderDark, *m_borderLight;
    FileField *m_background;
};

// The borderless pop-up grid: sweeping selects a size, a click inserts a bare table of that size.
// It closes on a click of its label, on Esc, and as soon as another window is activated.
class TableGridPopup : public QWidget {
    Q_OBJECT
public:
    explicit TableGridPopup(Inserter insert, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang);
    // Shows the grid with its top-left corner at a screen position, 6 by 6 cells and nothing selected.
    void popUp(const QPoint &screenPos);
    const TableGrid &grid() const { return m_grid; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSize();
    void resizeToGrid();

    Inserter m_insert;
    TableGrid m_grid;
    QLabel *m_label;
    QString m_cancelText = QStringLiteral("Отмена");
    QString m_columnsSuffix = QStringLiteral(" x ");
    QString m_rowsSuffix;
};

} // namespace qm::authoring

/*
 * Builds the table dialog and the pop-up size grid. The dialog lays out four groups of controls
 * and gathers their raw text through fields() into TableFields. On insert it passes these, with
 * its path resolver, to tableMarkup. A failed build shows its message and keeps the dialog open; a
 * good one is inserted and the dialog closes. The popup wraps a TableGrid: mouse moves sweep it
 * and may grow it, which resizes the window. The bottom label shows the size, or the cancel text
 * while hovered. A release over the cells builds a bare table with gridTableMarkup and hands it to
 * the inserter given at construction.
 */
#include "authoring/widgets/tabledialog.h"

#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/filefieldwidget.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

} // namespace

TableDialog::TableDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TTableTag", parent)
{
    setWindowTitle(QStringLiteral("Вставить новую таблицу"));
    // Each unit list starts with an empty entry, so index 0, which reset restores, means that no
    // unit is chosen.
    const QStringList units = {QString(), QStringLiteral("px"), QStringLiteral("%")};

    auto *sizesGroup = namedGroup(this, "GroupBox1", QStringLiteral("Размеры"));
    m_rows = digitEdit("Edit1");
    m_columns = digitEdit("Edit2");
    m_height = digitEdit("Edit3");
    m_width = digitEdit("Edit4");
    m_heightUnit = namedList(this, "ComboBox1", units);
    m_widthUnit = namedList(this, "ComboBox2", units);
    auto *rowsLabel = namedLabel(this, "Label1", QStringLiteral("Строк"));
    auto *columnsLabel = namedLabel(this, "Label2", QStringLiteral("Столбцов"));
    auto *heightLabel = namedLabel(this, "Label3", QStringLiteral("Высота"));
    auto *widthLabel = namedLabel(this, "Label4", QStringLiteral("Ширина"));
    auto *sizes = new QGridLayout(sizesGroup);
    sizes->addWidget(rowsLabel, 0, 0);
    sizes->addWidget(m_rows, 0, 1);
    sizes->addWidget(columnsLabel, 1, 0);
    sizes->addWidget(m_columns, 1, 1);
    sizes->addWidget(heightLabel, 2, 0);
    sizes->addWidget(m_height, 2, 1);
    sizes->addWidget(m_heightUnit, 2, 2);
    sizes->addWidget(widthLabel, 3, 0);
    sizes->addWidget(m_width, 3, 1);
    sizes->addWidget(m_widthUnit, 3, 2);

    auto *propertiesGroup = namedGroup(this, "GroupBox2", QStringLiteral("Свойства"));
    m_border = digitEdit("Edit5");
    m_padding = digitEdit("Edit6");
    m_spacing = digitEdit("Edit7");
    m_caption = textEdit("Edit8");
    // The alignment lists also start with an empty entry, so leaving them untouched passes an
    // empty alignment to tableMarkup.
    m_align = namedList(this, "ComboBox4",
                        {QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center")});
    m_captionAlign = namedList(this, "ComboBox3",
                               {QString(), QStringLiteral("bottom"), QStringLiteral("left"), QStringLiteral("right"),
                                QStringLiteral("top")});
    auto *borderLabel = namedLabel(this, "Label5", QStringLiteral("Толщина (px)"));
    auto *paddingLabel = namedLabel(this, "Label6", QStringLiteral("Отступ от ячейки (px)"));
    auto *spacingLabel = namedLabel(this, "Label7", QStringLiteral("Пропуск между ячейками (px)"));
    auto *alignLabel = namedLabel(this, "Label10", QStringLiteral("Выравнивание"));
    auto *captionLabel = namedLabel(this, "Label9", QStringLiteral("Заголовок"));
    auto *props = new QGridLayout(propertiesGroup);
    props->addWidget(borderLabel, 0, 0);
    props->addWidget(m_border, 0, 1);
    props->addWidget(paddingLabel, 1, 0);
    props->addWidget(m_padding, 1, 1);
    props->addWidget(spacingLabel, 2, 0);
    props->addWidget(m_spacing, 2, 1);
    props->addWidget(alignLabel, 3, 0);
    props->addWidget(m_align, 3, 1);
    props->addWidget(captionLabel, 4, 0);
    props->addWidget(m_caption, 4, 1);
    props->addWidget(m_captionAlign, 4, 2);

    auto *fillGroup = namedGroup(this, "GroupBox4", QStringLiteral("Заливка"));
    // The colour fields are built on the context's colour store. m_ctx.colors is dereferenced
    // here, so the context must carry one.
    m_bgColor = new ColorField(*m_ctx.colors, "ColorFrame4", this);
    m_background = new FileField(m_ctx, true, "FileNameFrame1", this);
    auto *fillColorLabel = namedLabel(this, "RadioButton5", QStringLiteral("Цвет"));
    auto *pictureLabel = namedLabel(this, "RadioButton6", QStringLiteral("Картинка"));
    auto *fill = new QGridLayout(fillGroup);
    fill->addWidget(fillColorLabel, 0, 0);
    fill->addWidget(m_bgColor, 0, 1);
    fill->addWidget(pictureLabel, 1, 0);
    fill->addWidget(m_background, 1, 1);

    auto *bordersGroup = namedGroup(this, "GroupBox5", QStringLiteral("Границы"));
    m_borderColor = new ColorField(*m_ctx.colors, "ColorFrame1", this);
    m_borderDark = new ColorField(*m_ctx.colors, "ColorFrame2", this);
    m_borderLight = new ColorField(*m_ctx.colors, "ColorFrame3", this);
    auto *borderColorLabel = namedLabel(this, "Label8", QStringLiteral("Цвет"));
    auto *darkLabel = namedLabel(this, "Label11", QStringLiteral("Цвет затемнённой части границы"));
    auto *lightLabel = namedLabel(this, "Label12", QStringLiteral("Цвет светлой части границы"));
    auto *borders = new QGridLayout(bordersGroup);
    borders->addWidget(borderColorLabel, 0, 0);
    borders->addWidget(m_borderColor, 0, 1);
    borders->addWidget(darkLabel, 1, 0);
    borders->addWidget(m_borderDark, 1, 1);
    borders->addWidget(lightLabel, 2, 0);
    borders->addWidget(m_borderLight, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sizesGroup);
    layout->addWidget(propertiesGroup);
    layout->addWidget(fillGroup);
    layout->addWidget(bordersGroup);
    layout->addLayout(insertCloseRow());
}

TableFields TableDialog::fields() const
{
    // Every value is the raw text of its control, empty when untouched. tableMarkup decides what
    // it accepts, and onInsert shows its message when it refuses.
    return {.rows = m_rows->text(),
            .columns = m_columns->text(),
            .height = m_height->text(),
            .heightUnit = m_heightUnit->currentText(),
            .width = m_width->text(),
            .widthUnit = m_widthUnit->currentText(),
            .border = m_border->text(),
            .cellPadding = m_padding->text(),
            .cellSpacing = m_spacing->text(),
            .align = m_align->currentText(),
            .caption = m_caption->text(),
            .captionAlign = m_captionAlign->currentText(),
            .bgColor = m_bgColor->text(),
            .background = m_background->text(),
            .borderColor = m_borderColor->text(),
            .borderColorDark = m_borderDark->text(),
            .borderColorLight = m_borderLight->text()};
}

void TableDialog::reset()
{
    // Runs on each non-spontaneous show, so every opening begins with empty fields, empty colours
    // and the first, empty entry of each list.
    for (QLineEdit *e : {m_rows, m_columns, m_height, m_width, m_border, m_padding, m_spacing, m_caption})
        e->clear();
    m_background->clear();
    for (ColorField *c : {m_bgColor, m_borderColor, m_borderDark, m_borderLight})
        c->clear();
    for (QComboBox *c : {m_heightUnit, m_widthUnit, m_captionAlign, m_align})
        c->setCurrentIndex(0);
}

void TableDialog::onInsert()
{
    // The path resolver lets tableMarkup turn the background file field into a path for the
    // document, which may ask the relative-path question.
    const BuildResult r = tableMarkup(fields(), pathResolver());
    if (!r.ok()) {
        showMessage(r.message);
        return;
    }
    insert(r.insertion);
    accept();
}

// ---- The size grid -----------------------------------------------------------------------------

TableGridPopup::TableGridPopup(Inserter insert, QWidget *parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_insert(std::move(insert)), m_label(new QLabel(this))
{
    // Being a Qt::Popup it is a window of its own. Mouse tracking delivers moves without a button
    // held, which is what lets hovering sweep the grid.
    setObjectName(QStringLiteral("TFTableForm"));
    setMouseTracking(true);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    // The label is watched for enter, leave and release, which turn it into the cancel control
    // (see eventFilter).
    m_label->installEventFilter(this);
    // Sized and labelled here for the default grid; popUp repeats both steps for each showing.
    resizeToGrid();
    showSize();
}

void TableGridPopup::applyCaptions(const prefs::LanguageTable &lang)
{
    // Each caption keeps its current text when the language table has no entry for it. The size
    // label is then redrawn at once with the new suffixes.
    m_cancelText = lang.find(txt::Cancel).value_or(m_cancelText);
    m_columnsSuffix = lang.find(txt::GridColumnsSuffix).value_or(m_columnsSuffix);
    m_rowsSuffix = lang.find(txt::GridRowsSuffix).value_or(m_rowsSuffix);
    showSize();
}

void TableGridPopup::popUp(const QPoint &screenPos)
{
    // A fresh TableGrid forgets the previous sweep and any growth, so each showing starts from the
    // default size with nothing selected.
    m_grid = TableGrid();
    resizeToGrid();
    showSize();
    move(screenPos);
    show();
}

void TableGridPopup::resizeToGrid()
{
    // The window is exactly the grid's client size, and the label fills its bottom kLabelHeight
    // pixels across the full width. The move and release handlers treat anything at or below
    // visibleRows × kCell as outside the cells.
    setFixedSize(m_grid.clientWidth(), m_grid.clientHeight());
    m_label->setGeometry(0, m_grid.clientHeight() - TableGrid::kLabelHeight, m_grid.clientWidth(),
                         TableGrid::kLabelHeight);
}

void TableGridPopup::showSize()
{
    // Clears the underline that the hover state sets, so the size text is always drawn plain.
    QFont f = m_label->font();
    f.setUnderline(false);
    m_label->setFont(f);
    m_label->setText(m_grid.label(m_columnsSuffix, m_rowsSuffix));
}

void TableGridPopup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Only the visible cells are painted: a white field first, then the selected block in light
    // grey from the top-left corner, then grey lines every kCell pixels. The loops run up to w and
    // h inclusive so the right and bottom edges also get a line. For example, 4 visible columns
    // draw vertical lines at 0, kCell, 2·kCell, 3·kCell and 4·kCell.
    const int w = m_grid.visibleColumns() * TableGrid::kCell;
    const int h = m_grid.visibleRows() * TableGrid::kCell;
    p.fillRect(0, 0, w, h, Qt::white);
    const QColor grey(128, 128, 128);
    p.fillRect(0, 0, m_grid.selectedColumns() * TableGrid::kCell, m_grid.selectedRows() * TableGrid::kCell,
               QColor(192, 192, 192));
    p.setPen(grey);
    for (int x = 0; x <= w; x += TableGrid::kCell)
        p.drawLine(x, 0, x, h);
    for (int y = 0; y <= h; y += TableGrid::kCell)
        p.drawLine(0, y, w, y);
}

void TableGridPopup::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Moves over the label are ignored, so reaching for Cancel does not change the selection.
    if (pos.y() >= m_grid.visibleRows() * TableGrid::kCell)
        return; // over the label
    // The visible size is recorded before sweeping, because sweep may grow the grid and the window
    // then has to be resized to match.
    const int columns = m_grid.visibleColumns();
    const int rows = m_grid.visibleRows();
    // When sweep returns false the label and the painting are left as they are.
    if (!m_grid.sweep(pos.x(), pos.y()))
        return;
    if (columns != m_grid.visibleColumns() || rows != m_grid.visibleRows())
        resizeToGrid();
    showSize();
    update();
}

void TableGridPopup::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the window, or at or below the cells' bottom edge, inserts nothing.
    if (!rect().contains(event->position().toPoint()) || event->position().y() >= m_grid.visibleRows() * TableGrid::kCell)
        return;
    // The table is built from the current selection first and the popup closes next. Only then is
    // the inserter called, so the insertion happens with the popup already hidden.
    const Insertion table = gridTableMarkup(m_grid.selectedColumns(), m_grid.selectedRows());
    close();
    if (m_insert)
        m_insert(table);
}

void TableGridPopup::keyPressEvent(QKeyEvent *event)
{
    // Esc closes without inserting; every other key goes to QWidget's default handling.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool TableGridPopup::event(QEvent *event)
{
    // Losing activation to another window closes the popup. The event is still passed on to
    // QWidget.
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return QWidget::event(event);
}

bool TableGridPopup::eventFilter(QObject *watched, QEvent *event)
{
    // Hovering the label swaps the size for the underlined cancel text, and leaving brings the
    // size back. Releasing on the label closes the popup and returns true, so that release never
    // reaches the insert path.
    if (watched == m_label) {
        if (event->type() == QEvent::Enter) {
            QFont f = m_label->font();
            f.setUnderline(true);
            m_label->setFont(f);
            m_label->setText(m_cancelText);
        } else if (event->type() == QEvent::Leave) {
            showSize();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::authoring

/*
 * Builds the table row and cell insertion dialogs on top of TagDialog, following the same pattern
 * as the other tag dialogs: the constructor creates named widgets and lays them out above the
 * insert/close row, fields() copies their values into a struct, reset() blanks them, and onInsert
 * builds and inserts the markup. The colour fields dereference m_ctx.colors, so the context must
 * carry a colour list. The row dialog alone checks its build result and shows a message on
 * failure. It also filters key releases in the cell-count box so that box never stays empty.
 */
#include "authoring/widgets/rowcelldialogs.h"

#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/filefieldwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// Sets the object name and returns the same label, so a label can be created and named in one
// expression.
QLabel *named(QLabel *l, const char *name)
{
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// ---- Row ----------------------------------------------------------------------------------------

RowDialog::RowDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TTrTag", parent)
{
    setWindowTitle(QStringLiteral("Вставить строку"));
    // The colour list is dereferenced here, so a null m_ctx.colors fails at construction.
    m_bgColor = new ColorField(*m_ctx.colors, "ColorFrame1", this);
    m_borderColor = new ColorField(*m_ctx.colors, "ColorFrame2", this);
    m_borderDark = new ColorField(*m_ctx.colors, "ColorFrame3", this);
    m_borderLight = new ColorField(*m_ctx.colors, "ColorFrame4", this);
    // The row and cell dialogs list the alignments in different orders. fields() reads the visible
    // text, so the order changes only what the user sees, not the markup values.
    m_align = namedList(this, "ComboBox1", {QString(), QStringLiteral("center"), QStringLiteral("justify"),
                                       QStringLiteral("left"), QStringLiteral("right")});
    m_valign = namedList(this, "ComboBox2", {QString(), QStringLiteral("baseline"), QStringLiteral("bottom"),
                                        QStringLiteral("middle"), QStringLiteral("top")});
    m_cells = digitEdit("Edit1");
    // The dialog watches this box's events itself; see eventFilter below.
    m_cells->installEventFilter(this);
    auto *fillLabel = named(new QLabel(QStringLiteral("Заливка"), this), "Label37");
    auto *fillColorLabel = named(new QLabel(QStringLiteral("Цвет"), this), "RadioButton9");
    auto *borderColorLabel = named(new QLabel(QStringLiteral("Цвет"), this), "Label8");
    auto *darkLabel = named(new QLabel(QStringLiteral("Цвет затемнённой части границы"), this), "Label11");
    auto *lightLabel = named(new QLabel(QStringLiteral("Цвет светлой части границы"), this), "Label12");
    auto *cellsLabel = named(new QLabel(QStringLiteral("Количество ячеек"), this), "Label3");
    auto *alignLabel = named(new QLabel(QStringLiteral("Горизонтальное"), this), "Label1");
    auto *valignLabel = named(new QLabel(QStringLiteral("Вертикальное"), this), "Label2");
    auto *alignGroup = namedGroup(this, "GroupBox1", QStringLiteral("Выравнивание"));
    auto *bordersGroup = namedGroup(this, "GroupBox2", QStringLiteral("Границы"));
    auto *cellsGroup = namedGroup(this, "GroupBox3", QStringLiteral("Ячейки"));

    // The fill heading spans both columns above the colour row. This grid is added to the dialog
    // directly, not placed in a group box.
    auto *fill = new QGridLayout;
    fill->addWidget(fillLabel, 0, 0, 1, 2);
    fill->addWidget(fillColorLabel, 1, 0);
    fill->addWidget(m_bgColor, 1, 1);
    auto *align = new QGridLayout(alignGroup);
    align->addWidget(alignLabel, 0, 0);
    align->addWidget(m_align, 0, 1);
    align->addWidget(valignLabel, 1, 0);
    align->addWidget(m_valign, 1, 1);
    auto *borders = new QGridLayout(bordersGroup);
    borders->addWidget(borderColorLabel, 0, 0);
    borders->addWidget(m_borderColor, 0, 1);
    borders->addWidget(darkLabel, 1, 0);
    borders->addWidget(m_borderDark, 1, 1);
    borders->addWidget(lightLabel, 2, 0);
    borders->addWidget(m_borderLight, 2, 1);
    auto *cells = new QGridLayout(cellsGroup);
    cells->addWidget(cellsLabel, 0, 0);
    cells->addWidget(m_cells, 0, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fill);
    layout->addWidget(alignGroup);
    layout->addWidget(bordersGroup);
    layout->addWidget(cellsGroup);
    layout->addLayout(insertCloseRow());
}

RowFields RowDialog::fields() const
{
    // The designated initializers follow RowFields' declaration order. The cell count is passed on
    // as text, unparsed.
    return {.bgColor = m_bgColor->text(), .align = m_align->currentText(), .valign = m_valign->currentText(),
            .borderColor = m_borderColor->text(), .borderColorDark = m_borderDark->text(),
            .borderColorLight = m_borderLight->text(), .cells = m_cells->text()};
}

void RowDialog::reset()
{
    m_cells->clear();
    m_align->setCurrentIndex(0);
    m_valign->setCurrentIndex(0);
    for (ColorField *c : {m_bgColor, m_borderColor, m_borderDark, m_borderLight})
        c->clear();
}

void RowDialog::onInsert()
{
    // When rowMarkup reports a failure, its message is shown and the dialog stays open with every
    // field kept, so the user can correct the input and try again.
    const BuildResult r = rowMarkup(fields());
    if (!r.ok()) {
        showMessage(r.message);
        return;
    }
    insert(r.insertion);
    accept();
}

// After any key release in the cell-count box, an empty box is set to "0". Deleting the "5" with
// Backspace leaves "0" once the key comes up. The event is then passed on to the base filter, and
// its result is returned, so nothing is consumed here.
bool RowDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The cell count never stays empty once a key was released in it.
    if (watched == m_cells && event->type() == QEvent::KeyRelease && m_cells->text().isEmpty())
        m_cells->setText(QStringLiteral("0"));
    return TagDialog::eventFilter(watched, event);
}

// ---- Cell ---------------------------------------------------------------------------------------

CellDialog::CellDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TTdTag", parent)
{
    setWindowTitle(QStringLiteral("Вставить ячейку"));
    m_header = new QCheckBox(QStringLiteral("Заголовок (th)"), this);
    m_header->setObjectName(QStringLiteral("CheckBox12"));
    m_noWrap = new QCheckBox(QStringLiteral("Не переносить текст внутри ячейки"), this);
    m_noWrap->setObjectName(QStringLiteral("CheckBox1"));
    m_width = digitEdit("Edit22");
    m_height = digitEdit("Edit23");
    m_colSpan = digitEdit("Edit24");
    m_rowSpan = digitEdit("Edit25");
    m_bgColor = new ColorField(*m_ctx.colors, "ColorFrame4", this);
    // The background picture uses a file field with true as its second argument, the same as the
    // image dialog's path field.
    m_background = new FileField(m_ctx, true, "FileNameFrame1", this);
    m_borderColor = new ColorField(*m_ctx.colors, "ColorFrame1", this);
    m_borderDark = new ColorField(*m_ctx.colors, "ColorFrame2", this);
    m_borderLight = new ColorField(*m_ctx.colors, "ColorFrame3", this);
    m_align = namedList(this, "ComboBox1", {QString(), QStringLiteral("left"), QStringLiteral("center"),
                                       QStringLiteral("right"), QStringLiteral("justify")});
    m_valign = namedList(this, "ComboBox2", {QString(), QStringLiteral("top"), QStringLiteral("middle"),
                                        QStringLiteral("bottom"), QStringLiteral("baseline")});
    auto *widthLabel = named(new QLabel(QStringLiteral("Ширина"), this), "Label33");
    auto *heightLabel = named(new QLabel(QStringLiteral("Высота"), this), "Label34");
    auto *colSpanLabel = named(new QLabel(QStringLiteral("Число объединённых столбцов"), this), "Label35");
    auto *rowSpanLabel = named(new QLabel(QStringLiteral("Число объединённых строк"), this), "Label36");
    auto *fillLabel = named(new QLabel(QStringLiteral("Заливка"), this), "Label37");
    auto *fillColorLabel = named(new QLabel(QStringLiteral("Цвет"), this), "RadioButton9");
    auto *pictureLabel = named(new QLabel(QStringLiteral("Картинка"), this), "RadioButton10");
    auto *borderColorLabel = named(new QLabel(QStringLiteral("Цвет"), this), "Label8");
    auto *darkLabel = named(new QLabel(QStringLiteral("Цвет затемнённой части границы"), this), "Label11");
    auto *lightLabel = named(new QLabel(QStringLiteral("Цвет светлой части границы"), this), "Label12");
    auto *alignLabel = named(new QLabel(QStringLiteral("Горизонтальное"), this), "Label1");
    auto *valignLabel = named(new QLabel(QStringLiteral("Вертикальное"), this), "Label2");
    auto *attributes = namedGroup(this, "GroupBox11", QStringLiteral("Атрибуты"));
    auto *alignGroup = namedGroup(this, "GroupBox1", QStringLiteral("Выравнивание"));
    auto *bordersGroup = namedGroup(this, "GroupBox2", QStringLiteral("Границы"));

    // The attributes grid has rows 0 to 8: header check box, width, height, column span, row span,
    // fill heading, fill colour, picture, and the no-wrap check box. The two check boxes and the
    // heading span both columns.
    auto *attrs = new QGridLayout(attributes);
    attrs->addWidget(m_header, 0, 0, 1, 2);
    attrs->addWidget(widthLabel, 1, 0);
    attrs->addWidget(m_width, 1, 1);
    attrs->addWidget(heightLabel, 2, 0);
    attrs->addWidget(m_height, 2, 1);
    attrs->addWidget(colSpanLabel, 3, 0);
    attrs->addWidget(m_colSpan, 3, 1);
    attrs->addWidget(rowSpanLabel, 4, 0);
    attrs->addWidget(m_rowSpan, 4, 1);
    attrs->addWidget(fillLabel, 5, 0, 1, 2);
    attrs->addWidget(fillColorLabel, 6, 0);
    attrs->addWidget(m_bgColor, 6, 1);
    attrs->addWidget(pictureLabel, 7, 0);
    attrs->addWidget(m_background, 7, 1);
    attrs->addWidget(m_noWrap, 8, 0, 1, 2);
    auto *align = new QGridLayout(alignGroup);
    align->addWidget(alignLabel, 0, 0);
    align->addWidget(m_align, 0, 1);
    align->addWidget(valignLabel, 1, 0);
    align->addWidget(m_valign, 1, 1);
    auto *borders = new QGridLayout(bordersGroup);
    borders->addWidget(borderColorLabel, 0, 0);
    borders->addWidget(m_borderColor, 0, 1);
    borders->addWidget(darkLabel, 1, 0);
    borders->addWidget(m_borderDark, 1, 1);
    borders->addWidget(lightLabel, 2, 0);
    borders->addWidget(m_borderLight, 2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(attributes);
    layout->addWidget(alignGroup);
    layout->addWidget(bordersGroup);
    layout->addLayout(insertCloseRow());
}

CellFields CellDialog::fields() const
{
    // The check boxes are passed on as booleans and all other fields as text, in CellFields'
    // declaration order.
    return {.header = m_header->isChecked(),
            .width = m_width->text(),
            .height = m_height->text(),
            .colSpan = m_colSpan->text(),
            .rowSpan = m_rowSpan->text(),
            .bgColor = m_bgColor->text(),
            .background = m_background->text(),
            .align = m_align->currentText(),
            .valign = m_valign->currentText(),
            .borderColor = m_borderColor->text(),
            .borderColorDark = m_borderDark->text(),
            .borderColorLight = m_borderLight->text(),
            .noWrap = m_noWrap->isChecked()};
}

// Unlike the link dialog, the cell dialog fills nothing from the selection: every field, check box
// and list goes back to empty or unchecked.
void CellDialog::reset()
{
    for (QLineEdit *e : {m_width, m_height, m_colSpan, m_rowSpan})
        e->clear();
    m_header->setChecked(false);
    m_noWrap->setChecked(false);
    m_align->setCurrentIndex(0);
    m_valign->setCurrentIndex(0);
    m_background->clear();
    for (ColorField *c : {m_bgColor, m_borderColor, m_borderDark, m_borderLight})
        c->clear();
}

void CellDialog::onInsert()
{
    // cellMarkup takes pathResolver() as the image and link builders do, and its result is
    // inserted without the failure check the row dialog makes.
    insert(cellMarkup(fields(), pathResolver()));
    accept();
}

} // namespace qm::authoring

/*
 * Builds the image and link insertion dialogs on top of TagDialog. Each constructor creates its
 * named fields, lays them out above the shared insert/close row, and connects the file field's
 * browsed signal to a handler that fills in related fields. fields() copies the widgets' current
 * texts into a plain struct. onInsert hands that struct and pathResolver() to the markup builder,
 * inserts the result and closes the dialog with accept(). reset() blanks every widget, except that
 * the link dialog takes the editor's current selection as its text.
 */
#include "authoring/widgets/imagelinkdialogs.h"

#include "authoring/picturesize.h"
#include "authoring/widgets/filefieldwidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

} // namespace

// ---- Image --------------------------------------------------------------------------------------

ImageDialog::ImageDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TImageTag", parent)
{
    setWindowTitle(QStringLiteral("Изображение"));
    // The image dialog passes true as the second argument and the link dialog passes false; the
    // third argument is the field's object name.
    m_src = new FileField(m_ctx, true, "FileNameFrame1", this);
    m_name = textEdit("Edit6");
    m_alt = textEdit("Edit8");
    m_height = digitEdit("Edit2");
    m_width = digitEdit("Edit3");
    m_border = digitEdit("Edit7");
    m_vspace = digitEdit("Edit4");
    m_hspace = digitEdit("Edit5");
    // The empty first entry is the "no alignment" choice. reset() selects index 0, so fields()
    // then reads an empty align text.
    m_align = namedList(this, "ComboBox3",
                   {QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                    QStringLiteral("bottom"), QStringLiteral("top"), QStringLiteral("middle"),
                    QStringLiteral("texttop"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
                    QStringLiteral("absbottom")});
    auto *pathLabel = namedLabel(this, "Label1", QStringLiteral("Путь"));
    auto *heightLabel = namedLabel(this, "Label2", QStringLiteral("Высота"));
    auto *widthLabel = namedLabel(this, "Label3", QStringLiteral("Ширина"));
    auto *vspaceLabel = namedLabel(this, "Label4", QStringLiteral("Верт. отступ"));
    auto *hspaceLabel = namedLabel(this, "Label5", QStringLiteral("Гориз. отступ"));
    auto *alignLabel = namedLabel(this, "Label6", QStringLiteral("Выравнивание"));
    auto *nameLabel = namedLabel(this, "Label7", QStringLiteral("Имя"));
    auto *borderLabel = namedLabel(this, "Label8", QStringLiteral("Границы"));
    auto *altLabel = namedLabel(this, "Label9", QStringLiteral("Альтер. текст"));
    auto *sizesGroup = new QGroupBox(QStringLiteral("Размеры"), this);
    sizesGroup->setObjectName(QStringLiteral("GroupBox1"));

    // Path, name and alternative text go in one grid with labels in column 0. The sizes group
    // holds two label/field pairs per row, so its grid uses columns 0 to 3.
    auto *top = new QGridLayout;
    top->addWidget(pathLabel, 0, 0);
    top->addWidget(m_src, 0, 1);
    top->addWidget(nameLabel, 1, 0);
    top->addWidget(m_name, 1, 1);
    top->addWidget(altLabel, 2, 0);
    top->addWidget(m_alt, 2, 1);
    auto *sizes = new QGridLayout(sizesGroup);
    sizes->addWidget(heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(widthLabel, 0, 2);
    sizes->addWidget(m_width, 0, 3);
    sizes->addWidget(vspaceLabel, 1, 0);
    sizes->addWidget(m_vspace, 1, 1);
    sizes->addWidget(hspaceLabel, 1, 2);
    sizes->addWidget(m_hspace, 1, 3);
    sizes->addWidget(borderLabel, 2, 0);
    sizes->addWidget(m_border, 2, 1);
    sizes->addWidget(alignLabel, 2, 2);
    sizes->addWidget(m_align, 2, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sizesGroup);
    // The shared insert/close row is added last so it sits below both the grid and the group.
    layout->addLayout(insertCloseRow());
    // The size is read only after a browse through the file field; typing a path by hand leaves
    // height and width as they are.
    connect(m_src, &FileField::browsed, this, &ImageDialog::readSize);
}

ImageFields ImageDialog::fields() const
{
    // Designated initializers must appear in the order the ImageFields members are declared, so a
    // reordered struct needs this list reordered too. align takes the combo's visible text, not
    // its index.
    return {.src = m_src->text(), .name = m_name->text(), .alt = m_alt->text(), .height = m_height->text(),
            .width = m_width->text(), .border = m_border->text(), .vspace = m_vspace->text(),
            .hspace = m_hspace->text(), .align = m_align->currentText()};
}

void ImageDialog::reset()
{
    // Every line edit and the path are emptied, and alignment goes back to the empty entry, so
    // nothing carries over to the next opening.
    m_src->clear();
    for (QLineEdit *e : {m_height, m_width, m_vspace, m_hspace, m_name, m_border, m_alt})
        e->clear();
    m_align->setCurrentIndex(0);
}

void ImageDialog::readSize()
{
    // When the size cannot be read, both boxes are emptied rather than keeping numbers from an
    // earlier picture. A 640×480 file gives height "480" and width "640".
    const auto size = readPictureSize(m_src->text());
    m_height->setText(size ? QString::number(size->height) : QString());
    m_width->setText(size ? QString::number(size->width) : QString());
}

void ImageDialog::onInsert()
{
    // The markup is inserted before accept() closes the dialog, so the insertion happens while the
    // dialog and its context are still live.
    insert(imageMarkup(fields(), pathResolver()));
    accept();
}

// ---- Link ---------------------------------------------------------------------------------------

LinkDialog::LinkDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TAHrefTag", parent)
{
    setWindowTitle(QStringLiteral("Ссылка"));
    m_text = textEdit("Edit3");
    m_name = textEdit("Edit2");
    m_protocol = namedList(this, "ComboBox1",
                      {QString(), QStringLiteral("http://"), QStringLiteral("https://"), QStringLiteral("ftp://"),
                       QStringLiteral("mailto:"), QStringLiteral("news:"), QStringLiteral("file://")});
    // Only the target list passes true as its last argument, and reset() also clears its edit text
    // as well as selecting the empty entry.
    m_target = namedList(this, "ComboBox2",
                    {QString(), QStringLiteral("_self"), QStringLiteral("_parent"), QStringLiteral("_top"),
                     QStringLiteral("_blank")},
                    true);
    m_address = new FileField(m_ctx, false, "FileNameFrame1", this);
    auto *textLabel = namedLabel(this, "Label5", QStringLiteral("Текст"));
    auto *addressLabel = namedLabel(this, "Label1", QStringLiteral("Адрес"));
    auto *nameLabel = namedLabel(this, "Label2", QStringLiteral("Имя"));

    auto *grid = new QGridLayout;
    grid->addWidget(textLabel, 0, 0);
    // Text, name and target span columns 1–2. On the address row, the protocol sits in column 1
    // and the address in column 2, and the stretch on column 2 lets the address field take the
    // extra width.
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(addressLabel, 1, 0);
    grid->addWidget(m_protocol, 1, 1);
    grid->addWidget(m_address, 1, 2);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Target"), this), 3, 0);
    grid->addWidget(m_target, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(insertCloseRow());
    connect(m_address, &FileField::browsed, this, &LinkDialog::afterBrowse);
}

LinkFields LinkDialog::fields() const
{
    return {.text = m_text->text(), .protocol = m_protocol->currentText(), .address = m_address->text(),
            .name = m_name->text(), .target = m_target->currentText()};
}

void LinkDialog::reset()
{
    m_address->clear();
    m_name->clear();
    // The link text starts as the editor's current selection, read anew on every reset, so the
    // selected words become the link's text by default.
    m_text->setText(currentSelection(m_ctx.withBuffer));
    m_protocol->setCurrentIndex(0);
    m_target->setCurrentIndex(0);
    m_target->setEditText(QString());
}

void LinkDialog::afterBrowse()
{
    // linkAfterBrowse returns the address to show and, possibly, a protocol. An empty protocol
    // leaves the user's current protocol choice untouched.
    const BrowsedLink b = linkAfterBrowse(m_address->text());
    m_address->setText(b.address);
    if (!b.protocol.isEmpty())
        m_protocol->setCurrentText(b.protocol);
}

void LinkDialog::onInsert()
{
    // Unlike the row dialog, no build result is checked here: whatever linkMarkup returns is
    // inserted and the dialog closes.
    insert(linkMarkup(fields(), pathResolver()));
    accept();
}

} // namespace qm::authoring

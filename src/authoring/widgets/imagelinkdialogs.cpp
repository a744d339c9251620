#include "authoring/widgets/imagelinkdialogs.h"

#include "authoring/picturesize.h"
#include "authoring/widgets/filefieldwidget.h"
#include "prefs/languagetable.h"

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
    m_src = new FileField(m_ctx, true, "FileNameFrame1", this);
    m_name = textEdit("Edit6");
    m_alt = textEdit("Edit8");
    m_height = digitEdit("Edit2");
    m_width = digitEdit("Edit3");
    m_border = digitEdit("Edit7");
    m_vspace = digitEdit("Edit4");
    m_hspace = digitEdit("Edit5");
    m_align = namedList(this, "ComboBox3",
                   {QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("center"),
                    QStringLiteral("bottom"), QStringLiteral("top"), QStringLiteral("middle"),
                    QStringLiteral("texttop"), QStringLiteral("absmiddle"), QStringLiteral("baseline"),
                    QStringLiteral("absbottom")});
    m_pathLabel = namedLabel(this, "Label1", QStringLiteral("Путь"));
    m_heightLabel = namedLabel(this, "Label2", QStringLiteral("Высота"));
    m_widthLabel = namedLabel(this, "Label3", QStringLiteral("Ширина"));
    m_vspaceLabel = namedLabel(this, "Label4", QStringLiteral("Верт. отступ"));
    m_hspaceLabel = namedLabel(this, "Label5", QStringLiteral("Гориз. отступ"));
    m_alignLabel = namedLabel(this, "Label6", QStringLiteral("Выравнивание"));
    m_nameLabel = namedLabel(this, "Label7", QStringLiteral("Имя"));
    m_borderLabel = namedLabel(this, "Label8", QStringLiteral("Границы"));
    m_altLabel = namedLabel(this, "Label9", QStringLiteral("Альтер. текст"));
    m_sizes = new QGroupBox(QStringLiteral("Размеры"), this);
    m_sizes->setObjectName(QStringLiteral("GroupBox1"));

    auto *top = new QGridLayout;
    top->addWidget(m_pathLabel, 0, 0);
    top->addWidget(m_src, 0, 1);
    top->addWidget(m_nameLabel, 1, 0);
    top->addWidget(m_name, 1, 1);
    top->addWidget(m_altLabel, 2, 0);
    top->addWidget(m_alt, 2, 1);
    auto *sizes = new QGridLayout(m_sizes);
    sizes->addWidget(m_heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(m_widthLabel, 0, 2);
    sizes->addWidget(m_width, 0, 3);
    sizes->addWidget(m_vspaceLabel, 1, 0);
    sizes->addWidget(m_vspace, 1, 1);
    sizes->addWidget(m_hspaceLabel, 1, 2);
    sizes->addWidget(m_hspace, 1, 3);
    sizes->addWidget(m_borderLabel, 2, 0);
    sizes->addWidget(m_border, 2, 1);
    sizes->addWidget(m_alignLabel, 2, 2);
    sizes->addWidget(m_align, 2, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_sizes);
    layout->addLayout(insertCloseRow());
    connect(m_src, &FileField::browsed, this, &ImageDialog::readSize);
}

void ImageDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    setCaption(m_insertButton, lang, 64);
    setWindowCaption(this, lang, 99);
    setCaption(m_sizes, lang, 100);
    setCaption(m_widthLabel, lang, 102);
    setCaption(m_heightLabel, lang, 101);
    setCaption(m_vspaceLabel, lang, 103);
    setCaption(m_hspaceLabel, lang, 104);
    setCaption(m_borderLabel, lang, 105);
    setCaption(m_pathLabel, lang, 106);
    setCaption(m_nameLabel, lang, 135);
    setCaption(m_altLabel, lang, 110);
    setCaption(m_alignLabel, lang, 109);
    setCaption(m_closeButton, lang, 20);
}

ImageFields ImageDialog::fields() const
{
    return {.src = m_src->text(), .name = m_name->text(), .alt = m_alt->text(), .height = m_height->text(),
            .width = m_width->text(), .border = m_border->text(), .vspace = m_vspace->text(),
            .hspace = m_hspace->text(), .align = m_align->currentText()};
}

void ImageDialog::reset()
{
    m_src->clear();
    for (QLineEdit *e : {m_height, m_width, m_vspace, m_hspace, m_name, m_border, m_alt})
        e->clear();
    m_align->setCurrentIndex(0);
}

void ImageDialog::readSize()
{
    const auto size = readPictureSize(m_src->text());
    m_height->setText(size ? QString::number(size->height) : QString());
    m_width->setText(size ? QString::number(size->width) : QString());
}

void ImageDialog::onInsert()
{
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
    m_target = namedList(this, "ComboBox2",
                    {QString(), QStringLiteral("_self"), QStringLiteral("_parent"), QStringLiteral("_top"),
                     QStringLiteral("_blank")},
                    true);
    m_address = new FileField(m_ctx, false, "FileNameFrame1", this);
    m_textLabel = namedLabel(this, "Label5", QStringLiteral("Текст"));
    m_addressLabel = namedLabel(this, "Label1", QStringLiteral("Адрес"));
    m_nameLabel = namedLabel(this, "Label2", QStringLiteral("Имя"));

    auto *grid = new QGridLayout;
    grid->addWidget(m_textLabel, 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 2);
    grid->addWidget(m_addressLabel, 1, 0);
    grid->addWidget(m_protocol, 1, 1);
    grid->addWidget(m_address, 1, 2);
    grid->addWidget(m_nameLabel, 2, 0);
    grid->addWidget(m_name, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Target"), this), 3, 0);
    grid->addWidget(m_target, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(insertCloseRow());
    connect(m_address, &FileField::browsed, this, &LinkDialog::afterBrowse);
}

void LinkDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    setCaption(m_textLabel, lang, 42);
    setCaption(m_insertButton, lang, 64);
    setWindowCaption(this, lang, 134);
    setCaption(m_nameLabel, lang, 135);
    setCaption(m_addressLabel, lang, 770);
    setCaption(m_closeButton, lang, 20);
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
    m_text->setText(currentSelection(m_ctx.withBuffer));
    m_protocol->setCurrentIndex(0);
    m_target->setCurrentIndex(0);
    m_target->setEditText(QString());
}

void LinkDialog::afterBrowse()
{
    const BrowsedLink b = linkAfterBrowse(m_address->text());
    m_address->setText(b.address);
    if (!b.protocol.isEmpty())
        m_protocol->setCurrentText(b.protocol);
}

void LinkDialog::onInsert()
{
    insert(linkMarkup(fields(), pathResolver()));
    accept();
}

} // namespace qm::authoring

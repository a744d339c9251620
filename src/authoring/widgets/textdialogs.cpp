/*
 * Builds the two-page text dialog and turns its controls into TextFields and ListFields for the
 * markup builders. The text page feeds fontMarkup both for the insert button and for a live
 * preview. Each formatting signal calls display(), which rebuilds the preview only while
 * m_previewOn is set. The list page collects items one at a time, and its style list is rebuilt
 * from listStyles for the chosen kind. reset() runs on each showing: it mutes the preview, clears
 * every field, seeds the text from the document's selection and then draws the preview once.
 */
#include "authoring/widgets/textdialogs.h"

#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/filefieldwidget.h"
#include "authoring/widgets/markuppreview.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// Unticks every button of a group, which an exclusive group does not allow by itself.
void clearGroup(QButtonGroup *group)
{
    // An exclusive group will not leave its checked button unticked. Exclusivity is therefore
    // lifted for the loop and restored afterwards, so that no alignment button is checked.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

// Index 0 is the empty unit. applyFont looks up "px", which is index 3.
const QStringList kSizeUnits{QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("px")};

} // namespace

// ---- Text and lists -----------------------------------------------------------------------------

TextTagDialog::TextTagDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TTextTag", parent), m_lang(ctx.lang)
{
    // The fixed Russian captions are the defaults; applyCaptions replaces them with the loaded
    // language.
    setWindowTitle(QStringLiteral("Теги текста"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_textPage = new QWidget(m_pages);
    m_textPage->setObjectName(QStringLiteral("TabSheet5"));
    m_listPage = new QWidget(m_pages);
    m_listPage->setObjectName(QStringLiteral("TabSheet6"));
    m_pages->addTab(m_textPage, QStringLiteral("Текст"));
    m_pages->addTab(m_listPage, QStringLiteral("Списки"));

    // Text page.
    auto *textLabel = namedLabel(m_textPage, "Label1", QStringLiteral("Текст"));
    m_text = textEdit("Edit2");
    auto *fontGroup = namedGroup(m_textPage, "GroupBox2", QStringLiteral("Шрифт"));
    auto *faceLabel = namedLabel(fontGroup, "Label3", QStringLiteral("Имя"));
    // The empty entry, then every font the system has.
    m_face = namedList(fontGroup, "ComboBox1", QStringList{QString()} + QFontDatabase::families());
    auto *fontButton = new QToolButton(fontGroup);
    fontButton->setObjectName(QStringLiteral("SpeedButton14"));
    fontButton->setText(QStringLiteral("…"));
    fontButton->setToolTip(QStringLiteral("Шрифт"));
    auto *colourLabel = namedLabel(fontGroup, "Label5", QStringLiteral("Цвет"));
    // Dereferences ctx.colors, so every context handed to this dialog must carry the shared colour
    // state.
    m_colour = new ColorField(*ctx.colors, "ColorFrame1", fontGroup);
    auto *sizeLabel = namedLabel(fontGroup, "Label4", QStringLiteral("Размер"));
    m_unit = namedList(fontGroup, "ComboBox2", kSizeUnits);
    m_size = digitEdit("Edit3");
    auto *fontLayout = new QGridLayout(fontGroup);
    fontLayout->addWidget(faceLabel, 0, 0);
    fontLayout->addWidget(m_face, 0, 1, 1, 2);
    fontLayout->addWidget(fontButton, 0, 3);
    fontLayout->addWidget(colourLabel, 1, 0);
    fontLayout->addWidget(m_colour, 1, 1, 1, 3);
    fontLayout->addWidget(sizeLabel, 2, 0);
    fontLayout->addWidget(m_unit, 2, 1);
    fontLayout->addWidget(m_size, 2, 2, 1, 2);

    auto *styleGroup = namedGroup(m_textPage, "GroupBox5", QStringLiteral("Видоизменение"));
    m_bold = namedCheck(styleGroup, "CheckBox2", QStringLiteral("Жирный"));
    m_italic = namedCheck(styleGroup, "CheckBox3", QStringLiteral("Курсив"));
    m_underline = namedCheck(styleGroup, "CheckBox1", QStringLiteral("Подчёркнутый"));
    m_strike = namedCheck(styleGroup, "CheckBox4", QStringLiteral("Зачёркнутый"));
    m_super = namedCheck(styleGroup, "CheckBox6", QStringLiteral("Надстрочный"));
    m_sub = namedCheck(styleGroup, "CheckBox7", QStringLiteral("Подстрочный"));
    m_align[0] = namedRadio(styleGroup, "RadioButton1", QStringLiteral("Слева"));
    m_align[1] = namedRadio(styleGroup, "RadioButton2", QStringLiteral("По центру"));
    m_align[2] = namedRadio(styleGroup, "RadioButton3", QStringLiteral("По ширине"));
    m_align[3] = namedRadio(styleGroup, "RadioButton4", QStringLiteral("Справа"));
    m_alignGroup = new QButtonGroup(this);
    auto *styles = new QGridLayout(styleGroup);
    int row = 0;
    // row % 3 and row / 3 place the six boxes in two columns of three: bold, italic and underline
    // in column 0; strike, super and sub in column 1.
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_strike, m_super, m_sub}) {
        styles->addWidget(c, row % 3, row / 3);
        ++row;
    }
    for (int i = 0; i < 4; ++i) {
        // Ids start at 1 so that checkedId(), which gives -1 when nothing is checked, can be told
        // apart from a real choice in textFields.
        m_alignGroup->addButton(m_align[i], i + 1);
        styles->addWidget(m_align[i], i, 2);
    }

    auto *previewGroup = namedGroup(m_textPage, "GroupBox3", QStringLiteral("Просмотр"));
    // The preview's page is written under this file name.
    m_preview = new MarkupPreview(ctx, QStringLiteral("temptext.htm"), previewGroup);
    m_preview->setObjectName(QStringLiteral("CppWebBrowser1"));
    (new QVBoxLayout(previewGroup))->addWidget(m_preview);
    auto *insertText = makeButton(QStringLiteral("Вставить код"), "InsertFrame1");

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(textLabel);
    textRow->addWidget(m_text, 1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(fontGroup);
    groups->addWidget(styleGroup);
    auto *textLayout = new QVBoxLayout(m_textPage);
    textLayout->addLayout(textRow);
    textLayout->addLayout(groups);
    textLayout->addWidget(previewGroup, 1);
    auto *textButtons = new QHBoxLayout;
    textButtons->addStretch();
    textButtons->addWidget(insertText);
    textLayout->addLayout(textButtons);

    // List page.
    auto *propertiesGroup = namedGroup(m_listPage, "GroupBox4", QStringLiteral("Свойства"));
    auto *kindLabel = namedLabel(propertiesGroup, "Label14", QStringLiteral("Вид"));
    m_kind = namedList(propertiesGroup, "ComboBox3",
                       {QString(), QStringLiteral("Нумерованный список"), QStringLiteral("Маркированный список")});
    auto *styleLabel = namedLabel(propertiesGroup, "Label7", QStringLiteral("Тип"));
    m_style = namedList(propertiesGroup, "ComboBox4", {});
    m_start = digitEdit("Edit14");
    m_compact = namedCheck(propertiesGroup, "CheckBox5", QStringLiteral("Compact"));
    auto *props = new QGridLayout(propertiesGroup);
    props->addWidget(kindLabel, 0, 0);
    props->addWidget(m_kind, 0, 1);
    props->addWidget(styleLabel, 1, 0);
    props->addWidget(m_style, 1, 1);
    props->addWidget(namedLabel(propertiesGroup, "Label15", QStringLiteral("Начинать с")), 2, 0);
    props->addWidget(m_start, 2, 1);
    props->addWidget(m_compact, 3, 0, 1, 2);

    auto *itemsGroup = namedGroup(m_listPage, "GroupBox1", QStringLiteral("Элементы"));
    auto *itemLabel = namedLabel(itemsGroup, "Label13", QStringLiteral("Элемент"));
    m_item = textEdit("Edit15");
    // Lets eventFilter turn Enter in the item field into "add".
    m_item->installEventFilter(this);
    auto *addButton = makeButton(QStringLiteral("Добавить"), "Button1");
    m_items = new QListWidget(itemsGroup);
    m_items->setObjectName(QStringLiteral("ListBox1"));
    auto *deleteButton = makeButton(QStringLiteral("Удалить"), "BitBtn5");
    auto *clearButton = makeButton(QStringLiteral("Очистить"), "BitBtn6");
    auto *items = new QGridLayout(itemsGroup);
    items->addWidget(itemLabel, 0, 0);
    items->addWidget(m_item, 0, 1);
    items->addWidget(addButton, 0, 2);
    items->addWidget(m_items, 1, 0, 3, 2);
    items->addWidget(deleteButton, 1, 2);
    items->addWidget(clearButton, 2, 2);
    auto *insertList = makeButton(QStringLiteral("Вставить код"), "InsertFrame2");
    auto *listLayout = new QVBoxLayout(m_listPage);
    listLayout->addWidget(propertiesGroup);
    listLayout->addWidget(itemsGroup, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(insertList);
    listLayout->addLayout(listButtons);

    m_closeButton = makeButton(QStringLiteral("Закрыть"), "TCloseFrame1");
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);
    resize(560, 520);
    // Fills the style list before the first reset, so updateStartEnabled has a kind to read.
    fillStyles();

    // Every change of the formatting rebuilds the preview.
    const auto show = [this] { display(); };
    connect(m_text, &QLineEdit::textChanged, this, show);
    connect(m_size, &QLineEdit::textChanged, this, show);
    connect(m_face, &QComboBox::currentIndexChanged, this, show);
    connect(m_unit, &QComboBox::currentIndexChanged, this, show);
    connect(m_colour->edit(), &QLineEdit::textChanged, this, show);
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_strike, m_super, m_sub})
        connect(c, &QCheckBox::toggled, this, show);
    connect(m_alignGroup, &QButtonGroup::buttonToggled, this, show);
    connect(fontButton, &QToolButton::clicked, this, [this] {
        bool ok = false;
        // The font dialog opens on the dialog's own font, not on the values already in the fields.
        const QFont chosen = QFontDialog::getFont(&ok, QWidget::font(), this);
        if (ok)
            applyFont(chosen);
    });
    connect(insertText, &QPushButton::clicked, this, [this] {
        // accept() closes the dialog only when the insert did not throw, because guarded shows a
        // failure and keeps the dialog open.
        guarded([this] {
            insert({fontMarkup(textFields()), 0});
            accept();
        });
    });

    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { fillStyles(); });
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] { updateStartEnabled(); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { updateStartEnabled(); });
    connect(addButton, &QPushButton::clicked, this, &TextTagDialog::addItem);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        // Removes the current item only if it is also selected, so a list with a current but
        // unselected item is left alone.
        if (QListWidgetItem *item = m_items->currentItem(); item && item->isSelected())
            delete item;
    });
    connect(clearButton, &QPushButton::clicked, m_items, &QListWidget::clear);
    // Unlike the text insert, the list insert leaves the dialog open.
    connect(insertList, &QPushButton::clicked, this, [this] { guarded([this] { insert(listMarkup(listFields())); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TextTagDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    // m_lang is kept for fillStyles and reset, which read language texts later.
    m_lang = &lang;
    TagDialog::applyCaptions(lang);
    // The bullet styles are language texts.
    const int style = m_style->currentIndex();
    // Refilling resets the style to index 0, so the previous index is restored afterwards; the
    // list's length does not depend on the language.
    fillStyles();
    m_style->setCurrentIndex(style);
}

ListKind TextTagDialog::kind() const
{
    // currentIndex() is -1 while the kind list is empty; clamping maps that to the first entry.
    return ListKind(std::max(0, m_kind->currentIndex()));
}

void TextTagDialog::fillStyles()
{
    // Blocks the style list's signals during clear and addItem, so they do not call
    // updateStartEnabled once per entry. It is then called once at the end.
    const QSignalBlocker block(m_style);
    m_style->clear();
    for (const ListStyle &s : listStyles(kind())) {
        QString caption = s.caption;
        // A style with a language text shows that text, or its type when no language is loaded.
        // The item data always stays s.type, so the markup does not change with the language.
        if (s.text >= 0)
            caption = m_lang ? m_lang->text(s.text) : s.type;
        m_style->addItem(caption, s.type);
    }
    m_style->setCurrentIndex(0);
    updateStartEnabled();
}

void TextTagDialog::updateStartEnabled()
{
    m_start->setEnabled(kind() == ListKind::Numbered);
}

TextFields TextTagDialog::textFields() const
{
    TextFields f;
    f.text = m_text->text();
    // A face that applyFont could not find leaves index -1, and that case is read as no face.
    f.face = m_face->currentIndex() >= 0 ? m_face->currentText() : QString();
    f.colour = m_colour->text();
    f.sizeUnit = m_unit->currentText();
    f.size = m_size->text();
    f.bold = m_bold->isChecked();
    f.italic = m_italic->isChecked();
    f.underline = m_underline->isChecked();
    f.strike = m_strike->isChecked();
    f.superscript = m_super->isChecked();
    f.subscript = m_sub->isChecked();
    const int align = m_alignGroup->checkedId();
    // For example, "По центру" has id 2 and gives TextAlign(2). With no button checked the id is
    // -1 and the result is TextAlign::None.
    f.align = align > 0 ? TextAlign(align) : TextAlign::None;
    return f;
}

ListFields TextTagDialog::listFields() const
{
    ListFields f;
    f.kind = kind();
    f.type = m_style->currentData().toString();
    // A disabled start field is not read.
    f.start = m_start->isEnabled() ? m_start->text() : QString();
    f.compact = m_compact->isChecked();
    for (int i = 0; i < m_items->count(); ++i)
        f.items << m_items->item(i)->text();
    return f;
}

void TextTagDialog::applyFont(const QFont &font)
{
    // findText gives -1 for a family missing from the list, which leaves the face list without a
    // selection.
    m_face->setCurrentIndex(m_face->findText(font.family()));
    m_unit->setCurrentIndex(int(kSizeUnits.indexOf(QStringLiteral("px"))));
    // The point size is used as a pixel count: 12 pt becomes "12" with unit "px". A font sized in
    // pixels reports pointSize() -1, and the size field is then left empty.
    m_size->setText(font.pointSize() > 0 ? QString::number(font.pointSize()) : QString());
    m_underline->setChecked(font.underline());
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_strike->setChecked(font.strikeOut());
}

void TextTagDialog::addItem()
{
    addEntryToList(m_item, m_items);
}

void TextTagDialog::reset()
{
    // Stops display() from rebuilding the preview for each field cleared below; the single
    // display() call at the end draws it once.
    m_previewOn = false;
    m_pages->setCurrentIndex(0);
    m_preview->clear();
    // The colour field is cleared with white as its argument.
    m_colour->clear(app::rgbColor(255, 255, 255));
    for (QComboBox *c : {m_face, m_unit, m_kind})
        c->setCurrentIndex(0);
    // The kind is set back to index 0 above, so the style list is rebuilt for that kind.
    fillStyles();
    for (QLineEdit *e : {m_size, m_start, m_item})
        e->clear();
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_strike, m_super, m_sub})
        c->setChecked(false);
    clearGroup(m_alignGroup);
    m_items->clear();
    const QString selection = currentSelection(m_ctx.withBuffer);
    // The document's selection takes priority. Without one, the language's sample text is used,
    // and the literal text only when no language is loaded.
    m_text->setText(!selection.isEmpty() ? selection
                                         : (m_lang ? m_lang->text(txt::SampleText) : QStringLiteral("Ваш текст")));
    m_previewOn = true;
    display();
}

void TextTagDialog::display()
{
    if (m_previewOn)
        m_preview->show(fontMarkup(textFields()));
}

bool TextTagDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_item && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true consumes the key, so Enter adds the item and goes no further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addItem();
            return true;
        }
    }
    return TagDialog::eventFilter(watched, event);
}

} // namespace qm::authoring

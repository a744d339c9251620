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

QCheckBox *namedCheck(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QRadioButton *namedRadio(QWidget *parent, const char *name, const QString &text)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

// Unticks every button of a group, which an exclusive group does not allow by itself.
void clearGroup(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

QString styleColour(Rgb c)
{
    return QLatin1Char('#') + codeOf(c);
}

const QStringList kSizeUnits{QString(), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("px")};
const QStringList kLengthUnits{QString(), QStringLiteral("px"), QStringLiteral("%")};

} // namespace

// ---- Text and lists -----------------------------------------------------------------------------

TextTagDialog::TextTagDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TTextTag", parent), m_lang(ctx.lang)
{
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
    m_textLabel = namedLabel(m_textPage, "Label1", QStringLiteral("Текст"));
    m_text = textEdit("Edit2");
    m_fontGroup = namedGroup(m_textPage, "GroupBox2", QStringLiteral("Шрифт"));
    m_faceLabel = namedLabel(m_fontGroup, "Label3", QStringLiteral("Имя"));
    // The empty entry, then every font the system has.
    m_face = namedList(m_fontGroup, "ComboBox1", QStringList{QString()} + QFontDatabase::families());
    m_fontButton = new QToolButton(m_fontGroup);
    m_fontButton->setObjectName(QStringLiteral("SpeedButton14"));
    m_fontButton->setText(QStringLiteral("…"));
    m_fontButton->setToolTip(QStringLiteral("Шрифт"));
    m_colourLabel = namedLabel(m_fontGroup, "Label5", QStringLiteral("Цвет"));
    m_colour = new ColorField(*ctx.colors, "ColorFrame1", m_fontGroup);
    m_sizeLabel = namedLabel(m_fontGroup, "Label4", QStringLiteral("Размер"));
    m_unit = namedList(m_fontGroup, "ComboBox2", kSizeUnits);
    m_size = digitEdit("Edit3");
    auto *fontLayout = new QGridLayout(m_fontGroup);
    fontLayout->addWidget(m_faceLabel, 0, 0);
    fontLayout->addWidget(m_face, 0, 1, 1, 2);
    fontLayout->addWidget(m_fontButton, 0, 3);
    fontLayout->addWidget(m_colourLabel, 1, 0);
    fontLayout->addWidget(m_colour, 1, 1, 1, 3);
    fontLayout->addWidget(m_sizeLabel, 2, 0);
    fontLayout->addWidget(m_unit, 2, 1);
    fontLayout->addWidget(m_size, 2, 2, 1, 2);

    m_styleGroup = namedGroup(m_textPage, "GroupBox5", QStringLiteral("Видоизменение"));
    m_bold = namedCheck(m_styleGroup, "CheckBox2", QStringLiteral("Жирный"));
    m_italic = namedCheck(m_styleGroup, "CheckBox3", QStringLiteral("Курсив"));
    m_underline = namedCheck(m_styleGroup, "CheckBox1", QStringLiteral("Подчёркнутый"));
    m_strike = namedCheck(m_styleGroup, "CheckBox4", QStringLiteral("Зачёркнутый"));
    m_super = namedCheck(m_styleGroup, "CheckBox6", QStringLiteral("Надстрочный"));
    m_sub = namedCheck(m_styleGroup, "CheckBox7", QStringLiteral("Подстрочный"));
    m_align[0] = namedRadio(m_styleGroup, "RadioButton1", QStringLiteral("Слева"));
    m_align[1] = namedRadio(m_styleGroup, "RadioButton2", QStringLiteral("По центру"));
    m_align[2] = namedRadio(m_styleGroup, "RadioButton3", QStringLiteral("По ширине"));
    m_align[3] = namedRadio(m_styleGroup, "RadioButton4", QStringLiteral("Справа"));
    m_alignGroup = new QButtonGroup(this);
    auto *styles = new QGridLayout(m_styleGroup);
    int row = 0;
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_strike, m_super, m_sub}) {
        styles->addWidget(c, row % 3, row / 3);
        ++row;
    }
    for (int i = 0; i < 4; ++i) {
        m_alignGroup->addButton(m_align[i], i + 1);
        styles->addWidget(m_align[i], i, 2);
    }

    m_previewGroup = namedGroup(m_textPage, "GroupBox3", QStringLiteral("Просмотр"));
    m_preview = new MarkupPreview(ctx, QStringLiteral("temptext.htm"), m_previewGroup);
    m_preview->setObjectName(QStringLiteral("CppWebBrowser1"));
    (new QVBoxLayout(m_previewGroup))->addWidget(m_preview);
    m_insertText = makeButton(QStringLiteral("Вставить код"), "InsertFrame1");

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(m_textLabel);
    textRow->addWidget(m_text, 1);
    auto *groups = new QHBoxLayout;
    groups->addWidget(m_fontGroup);
    groups->addWidget(m_styleGroup);
    auto *textLayout = new QVBoxLayout(m_textPage);
    textLayout->addLayout(textRow);
    textLayout->addLayout(groups);
    textLayout->addWidget(m_previewGroup, 1);
    auto *textButtons = new QHBoxLayout;
    textButtons->addStretch();
    textButtons->addWidget(m_insertText);
    textLayout->addLayout(textButtons);

    // List page.
    m_propertiesGroup = namedGroup(m_listPage, "GroupBox4", QStringLiteral("Свойства"));
    m_kindLabel = namedLabel(m_propertiesGroup, "Label14", QStringLiteral("Вид"));
    m_kind = namedList(m_propertiesGroup, "ComboBox3",
                       {QString(), QStringLiteral("Нумерованный список"), QStringLiteral("Маркированный список")});
    m_styleLabel = namedLabel(m_propertiesGroup, "Label7", QStringLiteral("Тип"));
    m_style = namedList(m_propertiesGroup, "ComboBox4", {});
    m_start = digitEdit("Edit14");
    m_compact = namedCheck(m_propertiesGroup, "CheckBox5", QStringLiteral("Compact"));
    auto *props = new QGridLayout(m_propertiesGroup);
    props->addWidget(m_kindLabel, 0, 0);
    props->addWidget(m_kind, 0, 1);
    props->addWidget(m_styleLabel, 1, 0);
    props->addWidget(m_style, 1, 1);
    props->addWidget(namedLabel(m_propertiesGroup, "Label15", QStringLiteral("Начинать с")), 2, 0);
    props->addWidget(m_start, 2, 1);
    props->addWidget(m_compact, 3, 0, 1, 2);

    m_itemsGroup = namedGroup(m_listPage, "GroupBox1", QStringLiteral("Элементы"));
    m_itemLabel = namedLabel(m_itemsGroup, "Label13", QStringLiteral("Элемент"));
    m_item = textEdit("Edit15");
    m_item->installEventFilter(this);
    m_add = makeButton(QStringLiteral("Добавить"), "Button1");
    m_items = new QListWidget(m_itemsGroup);
    m_items->setObjectName(QStringLiteral("ListBox1"));
    m_delete = makeButton(QStringLiteral("Удалить"), "BitBtn5");
    m_clear = makeButton(QStringLiteral("Очистить"), "BitBtn6");
    auto *items = new QGridLayout(m_itemsGroup);
    items->addWidget(m_itemLabel, 0, 0);
    items->addWidget(m_item, 0, 1);
    items->addWidget(m_add, 0, 2);
    items->addWidget(m_items, 1, 0, 3, 2);
    items->addWidget(m_delete, 1, 2);
    items->addWidget(m_clear, 2, 2);
    m_insertList = makeButton(QStringLiteral("Вставить код"), "InsertFrame2");
    auto *listLayout = new QVBoxLayout(m_listPage);
    listLayout->addWidget(m_propertiesGroup);
    listLayout->addWidget(m_itemsGroup, 1);
    auto *listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(m_insertList);
    listLayout->addLayout(listButtons);

    m_closeButton = makeButton(QStringLiteral("Закрыть"), "TCloseFrame1");
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);
    resize(560, 520);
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
    connect(m_fontButton, &QToolButton::clicked, this, [this] {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, QWidget::font(), this);
        if (ok)
            applyFont(chosen);
    });
    connect(m_insertText, &QPushButton::clicked, this, [this] {
        guarded([this] {
            insert({fontMarkup(textFields()), 0});
            accept();
        });
    });

    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { fillStyles(); });
    connect(m_style, &QComboBox::currentIndexChanged, this, [this] { updateStartEnabled(); });
    connect(m_pages, &QTabWidget::currentChanged, this, [this] { updateStartEnabled(); });
    connect(m_add, &QPushButton::clicked, this, &TextTagDialog::addItem);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem *item = m_items->currentItem(); item && item->isSelected())
            delete item;
    });
    connect(m_clear, &QPushButton::clicked, m_items, &QListWidget::clear);
    connect(m_insertList, &QPushButton::clicked, this, [this] { guarded([this] { insert(listMarkup(listFields())); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TextTagDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    m_lang = &lang;
    setWindowCaption(this, lang, 52);
    if (const auto t = lang.find(42))
        m_pages->setTabText(0, *t);
    if (const auto t = lang.find(44))
        m_pages->setTabText(1, *t);
    setCaption(m_sizeLabel, lang, 292);
    setCaption(m_styleLabel, lang, 356);
    setCaption(m_kindLabel, lang, 355);
    setCaption(m_propertiesGroup, lang, 305);
    setCaption(m_insertText, lang, 64);
    setCaption(m_insertList, lang, 64);
    setCaption(m_bold, lang, 230);
    setCaption(m_italic, lang, 231);
    setCaption(m_strike, lang, 232);
    setCaption(m_underline, lang, 233);
    setCaption(m_colourLabel, lang, 242);
    setCaption(m_fontGroup, lang, 243);
    setCaption(m_faceLabel, lang, 135);
    if (const auto t = lang.find(243))
        m_fontButton->setToolTip(*t);
    for (const auto &[item, text] : {std::pair{1, 450}, std::pair{2, 784}})
        if (const auto t = lang.find(text))
            m_kind->setItemText(item, *t);
    setCaption(m_itemsGroup, lang, 287);
    setCaption(m_itemLabel, lang, 290);
    setCaption(m_add, lang, 451);
    setCaption(m_delete, lang, 27);
    setCaption(m_closeButton, lang, 20);
    setCaption(m_clear, lang, 374);
    setCaption(m_previewGroup, lang, 291);
    setCaption(m_textLabel, lang, 441);
    setCaption(m_styleGroup, lang, 796);
    setCaption(m_super, lang, 797);
    setCaption(m_sub, lang, 798);
    setCaption(m_align[0], lang, 125);
    setCaption(m_align[1], lang, 799);
    setCaption(m_align[2], lang, 316);
    setCaption(m_align[3], lang, 124);
    // The bullet styles are language texts.
    const int style = m_style->currentIndex();
    fillStyles();
    m_style->setCurrentIndex(style);
}

ListKind TextTagDialog::kind() const
{
    return ListKind(std::max(0, m_kind->currentIndex()));
}

void TextTagDialog::fillStyles()
{
    const QSignalBlocker block(m_style);
    m_style->clear();
    for (const ListStyle &s : listStyles(kind())) {
        QString caption = s.caption;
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
    m_face->setCurrentIndex(m_face->findText(font.family()));
    m_unit->setCurrentIndex(int(kSizeUnits.indexOf(QStringLiteral("px"))));
    m_size->setText(font.pointSize() > 0 ? QString::number(font.pointSize()) : QString());
    m_underline->setChecked(font.underline());
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_strike->setChecked(font.strikeOut());
}

void TextTagDialog::addItem()
{
    if (!m_item->text().isEmpty()) {
        m_items->addItem(m_item->text());
        m_item->clear();
    }
    m_item->setFocus();
}

void TextTagDialog::reset()
{
    m_previewOn = false;
    m_pages->setCurrentIndex(0);
    m_preview->clear();
    m_colour->clear(app::rgbColor(255, 255, 255));
    for (QComboBox *c : {m_face, m_unit, m_kind})
        c->setCurrentIndex(0);
    fillStyles();
    for (QLineEdit *e : {m_size, m_start, m_item})
        e->clear();
    for (QCheckBox *c : {m_bold, m_italic, m_underline, m_strike, m_super, m_sub})
        c->setChecked(false);
    clearGroup(m_alignGroup);
    m_items->clear();
    const QString selection = currentSelection(m_ctx.withBuffer);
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addItem();
            return true;
        }
    }
    return TagDialog::eventFilter(watched, event);
}

// ---- Body ---------------------------------------------------------------------------------------

BodyDialog::BodyDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TBodyTag", parent)
{
    setWindowTitle(QStringLiteral("Body"));
    const struct {
        const char *button, *label, *sample;
        const char *caption;
        Rgb colour;
    } swatches[] = {
        {"text_pan", "Label1", "text_lab", "Текст", {0, 0, 0}},
        {"link_pan", "Label2", "link_lab", "Ссылка", {0, 0, 255}},
        {"alink_pan", "Label3", "alink_lab", "Активная ссылка", {255, 0, 0}},
        {"vlink_pan", "Label4", "vlink_lab", "Посещённая ссылка", {128, 0, 128}},
        {"Panel5", "Label5", nullptr, "Фон", {255, 255, 255}},
    };
    m_sample = new QFrame(this);
    m_sample->setObjectName(QStringLiteral("Panel6"));
    m_sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_sample->setAutoFillBackground(true);
    auto *sampleLayout = new QVBoxLayout(m_sample);
    auto *colours = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const auto &s = swatches[i];
        Swatch &w = m_swatches[i];
        w.button = makeButton(QString(), s.button);
        w.button->setFixedSize(40, 20);
        w.caption = namedLabel(this, s.label, QString::fromUtf8(s.caption));
        w.sample = s.sample ? namedLabel(m_sample, s.sample, QString::fromUtf8(s.caption)) : nullptr;
        w.colour = s.colour;
        colours->addWidget(w.button, i, 0);
        colours->addWidget(w.caption, i, 1);
        if (w.sample)
            sampleLayout->addWidget(w.sample);
        connect(w.button, &QPushButton::clicked, this, [this, i] { chooseSwatch(m_swatches[i]); });
    }
    m_usePicture = new QCheckBox(QStringLiteral("Фоновый рисунок"), this);
    m_usePicture->setObjectName(QStringLiteral("CheckBox1"));
    m_picture = new FileField(m_ctx, true, "FileNameFrame1", this);
    m_scrollBars = new QCheckBox(QStringLiteral("Полосы прокрутки"), this);
    m_scrollBars->setObjectName(QStringLiteral("CheckBox2"));
    m_marginGroup = namedGroup(this, "GroupBox1", QStringLiteral("Отступы"));
    const struct {
        const char *edit, *label, *caption;
    } margins[] = {
        {"Edit2", "Label11", "Отступ слева"},  {"Edit3", "Label13", "Отступ сверху"},
        {"Edit6", "Label10", "Отступ справа"}, {"Edit7", "Label15", "Отступ снизу"},
        {"Edit4", "Label12", "Высота отступа"}, {"Edit5", "Label14", "Ширина отступа"},
    };
    auto *marginLayout = new QGridLayout(m_marginGroup);
    for (int i = 0; i < 6; ++i) {
        m_margins[i] = digitEdit(margins[i].edit);
        m_marginLabels[i] = namedLabel(m_marginGroup, margins[i].label, QString::fromUtf8(margins[i].caption));
        marginLayout->addWidget(m_marginLabels[i], i % 3, (i / 3) * 2);
        marginLayout->addWidget(m_margins[i], i % 3, (i / 3) * 2 + 1);
    }

    auto *top = new QHBoxLayout;
    top->addLayout(colours);
    top->addWidget(m_sample, 1);
    auto *picture = new QHBoxLayout;
    picture->addWidget(m_usePicture);
    picture->addWidget(m_picture, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(picture);
    layout->addWidget(m_marginGroup);
    layout->addWidget(m_scrollBars);
    layout->addLayout(insertCloseRow());
    paintSwatches();

    connect(m_usePicture, &QCheckBox::toggled, m_picture, &QWidget::setEnabled);
}

void BodyDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    const int swatchTexts[5] = {42, 50, 115, 116, 117};
    for (int i = 0; i < 5; ++i) {
        setCaption(m_swatches[i].caption, lang, swatchTexts[i]);
        if (m_swatches[i].sample)
            setCaption(m_swatches[i].sample, lang, swatchTexts[i]);
    }
    setCaption(m_insertButton, lang, 64);
    setCaption(m_usePicture, lang, 112);
    setCaption(m_scrollBars, lang, 113);
    setCaption(m_marginGroup, lang, 114);
    const int marginTexts[6] = {118, 120, 765, 766, 119, 121};
    for (int i = 0; i < 6; ++i)
        setCaption(m_marginLabels[i], lang, marginTexts[i]);
    setCaption(m_closeButton, lang, 20);
}

BodyFields BodyDialog::fields() const
{
    BodyFields f;
    f.text = m_swatches[0].colour;
    f.link = m_swatches[1].colour;
    f.alink = m_swatches[2].colour;
    f.vlink = m_swatches[3].colour;
    f.background = m_swatches[4].colour;
    f.usePicture = m_usePicture->isChecked();
    f.picture = m_picture->text();
    QString *margins[6] = {&f.leftMargin, &f.topMargin, &f.rightMargin, &f.bottomMargin, &f.marginHeight, &f.marginWidth};
    for (int i = 0; i < 6; ++i)
        *margins[i] = m_margins[i]->text();
    f.scrollBars = m_scrollBars->isChecked();
    return f;
}

void BodyDialog::reset()
{
    // The swatches keep their colours from one opening to the next.
    m_usePicture->setChecked(false);
    m_picture->setEnabled(false);
    m_scrollBars->setChecked(true);
    m_picture->clear();
    for (QLineEdit *e : m_margins)
        e->clear();
}

void BodyDialog::onInsert()
{
    insert(bodyMarkup(fields(), pathResolver()));
    accept();
}

void BodyDialog::chooseSwatch(Swatch &swatch)
{
    const QColor chosen = chooseColour(QColor(swatch.colour.r, swatch.colour.g, swatch.colour.b));
    if (!chosen.isValid())
        return;
    swatch.colour = {chosen.red(), chosen.green(), chosen.blue()};
    paintSwatches();
}

void BodyDialog::paintSwatches()
{
    for (const Swatch &s : m_swatches) {
        s.button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(styleColour(s.colour)));
        if (s.sample)
            s.sample->setStyleSheet(QStringLiteral("color: %1;").arg(styleColour(s.colour)));
    }
    const Rgb bg = m_swatches[4].colour;
    QPalette p = m_sample->palette();
    p.setColor(QPalette::Window, QColor(bg.r, bg.g, bg.b));
    m_sample->setPalette(p);
}

// ---- Marquee ------------------------------------------------------------------------------------

MarqueeDialog::MarqueeDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TMarqueeTag", parent), m_lang(ctx.lang)
{
    setWindowTitle(QStringLiteral("Бегущая строка"));
    m_previewGroup = namedGroup(this, "GroupBox5", QString());
    m_preview = new MarkupPreview(ctx, QStringLiteral("~temp_marq.htm"), m_previewGroup);
    m_preview->setObjectName(QStringLiteral("CppWebBrowser1"));
    (new QVBoxLayout(m_previewGroup))->addWidget(m_preview);
    m_textLabel = namedLabel(this, "Label2", QStringLiteral("Текст "));
    m_text = textEdit("Edit1");

    m_behaviourGroup = namedGroup(this, "GroupBox1", QStringLiteral("Поведение"));
    const char *behaviours[3][2] = {{"RadioButton1", "Scroll"}, {"RadioButton2", "Slide"}, {"RadioButton3", "Alternate"}};
    auto *behaviourLayout = new QVBoxLayout(m_behaviourGroup);
    for (int i = 0; i < 3; ++i) {
        m_behaviour[i] = namedRadio(m_behaviourGroup, behaviours[i][0], QLatin1String(behaviours[i][1]));
        behaviourLayout->addWidget(m_behaviour[i]);
    }
    m_directionGroup = namedGroup(this, "GroupBox2", QStringLiteral("Направление"));
    const char *directions[4][2] = {
        {"RadioButton4", "Влево"}, {"RadioButton5", "Вправо"}, {"RadioButton6", "Вверх"}, {"RadioButton7", "Вниз"}};
    auto *directionLayout = new QVBoxLayout(m_directionGroup);
    for (int i = 0; i < 4; ++i) {
        m_direction[i] = namedRadio(m_directionGroup, directions[i][0], QString::fromUtf8(directions[i][1]));
        directionLayout->addWidget(m_direction[i]);
    }

    m_settingsGroup = namedGroup(this, "GroupBox3", QStringLiteral("Настройки"));
    m_loopLabel = namedLabel(m_settingsGroup, "Label3", QStringLiteral("Повтор"));
    m_loop = namedList(m_settingsGroup, "ComboBox4", {QStringLiteral("Бесконечно")}, true);
    m_loop->setInsertPolicy(QComboBox::NoInsert);
    m_colourLabel = namedLabel(m_settingsGroup, "Label10", QStringLiteral("Цвет заливки"));
    m_colour = new ColorField(*ctx.colors, "ColorFrame1", m_settingsGroup);
    m_amountLabel = namedLabel(m_settingsGroup, "Label4", QStringLiteral("Прокрутка (px)"));
    m_scrollAmount = digitEdit("Edit3");
    m_delayLabel = namedLabel(m_settingsGroup, "Label5", QStringLiteral("Задержка (msc)"));
    m_scrollDelay = digitEdit("Edit4");
    m_vspaceLabel = namedLabel(m_settingsGroup, "Label8", QStringLiteral("Пропуск снизу и сверху текста"));
    m_vspace = digitEdit("Edit7");
    m_hspaceLabel = namedLabel(m_settingsGroup, "Label9", QStringLiteral("Пропуск справа и слева от текста"));
    m_hspace = digitEdit("Edit8");
    auto *settings = new QGridLayout(m_settingsGroup);
    const std::pair<QLabel *, QWidget *> rows[] = {{m_loopLabel, m_loop},     {m_colourLabel, m_colour},
                                                   {m_amountLabel, m_scrollAmount}, {m_delayLabel, m_scrollDelay},
                                                   {m_vspaceLabel, m_vspace}, {m_hspaceLabel, m_hspace}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        settings->addWidget(label, row, 0);
        settings->addWidget(field, row++, 1);
    }

    m_sizeGroup = namedGroup(this, "GroupBox4", QStringLiteral("Размеры"));
    m_heightLabel = namedLabel(m_sizeGroup, "Label6", QStringLiteral("Высота"));
    m_height = digitEdit("Edit5");
    m_heightUnit = namedList(m_sizeGroup, "ComboBox1", kLengthUnits);
    m_widthLabel = namedLabel(m_sizeGroup, "Label7", QStringLiteral("Ширина"));
    m_width = digitEdit("Edit6");
    m_widthUnit = namedList(m_sizeGroup, "ComboBox2", kLengthUnits);
    auto *sizes = new QGridLayout(m_sizeGroup);
    sizes->addWidget(m_heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(m_heightUnit, 0, 2);
    sizes->addWidget(m_widthLabel, 1, 0);
    sizes->addWidget(m_width, 1, 1);
    sizes->addWidget(m_widthUnit, 1, 2);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(m_textLabel);
    textRow->addWidget(m_text, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(m_behaviourGroup);
    left->addWidget(m_directionGroup);
    auto *right = new QVBoxLayout;
    right->addWidget(m_settingsGroup);
    right->addWidget(m_sizeGroup);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_previewGroup, 1);
    layout->addLayout(textRow);
    layout->addLayout(middle);
    layout->addLayout(insertCloseRow());
    resize(560, 560);

    const auto show = [this] { refreshPreview(); };
    for (QLineEdit *e : {m_text, m_scrollAmount, m_scrollDelay, m_height, m_width, m_vspace, m_hspace})
        connect(e, &QLineEdit::textChanged, this, show);
    for (QRadioButton *r : m_behaviour)
        connect(r, &QRadioButton::toggled, this, show);
    for (QRadioButton *r : m_direction)
        connect(r, &QRadioButton::toggled, this, show);
    connect(m_loop, &QComboBox::currentTextChanged, this, show);
    for (QComboBox *c : {m_heightUnit, m_widthUnit})
        connect(c, &QComboBox::currentIndexChanged, this, show);
    connect(m_colour->edit(), &QLineEdit::textChanged, this, show);
}

void MarqueeDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    m_lang = &lang;
    setWindowCaption(this, lang, 335);
    setCaption(m_insertButton, lang, 64);
    setCaption(m_textLabel, lang, 42);
    setCaption(m_loopLabel, lang, 340);
    if (const auto t = lang.find(365)) {
        const bool infinite = m_loop->currentIndex() == 0 && m_loop->currentText() == m_loop->itemText(0);
        m_loop->setItemText(0, *t);
        if (infinite)
            m_loop->setEditText(*t);
    }
    setCaption(m_amountLabel, lang, 341);
    setCaption(m_delayLabel, lang, 342);
    setCaption(m_vspaceLabel, lang, 343);
    setCaption(m_hspaceLabel, lang, 344);
    setCaption(m_behaviourGroup, lang, 768);
    setCaption(m_directionGroup, lang, 357);
    setCaption(m_direction[2], lang, 364);
    setCaption(m_direction[3], lang, 363);
    if (const auto t = lang.find(txt::SampleText))
        m_text->setText(*t);
    setCaption(m_settingsGroup, lang, 60);
    setCaption(m_sizeGroup, lang, 100);
    setCaption(m_heightLabel, lang, 101);
    setCaption(m_colourLabel, lang, 767);
    setCaption(m_widthLabel, lang, 102);
    setCaption(m_direction[1], lang, 124);
    setCaption(m_direction[0], lang, 125);
    setCaption(m_closeButton, lang, 20);
    setCaption(m_previewGroup, lang, 291);
}

MarqueeFields MarqueeDialog::fields() const
{
    MarqueeFields f;
    f.text = m_text->text();
    for (int i = 0; i < 3; ++i)
        if (m_behaviour[i]->isChecked())
            f.behaviour = MarqueeBehaviour(i);
    for (int i = 0; i < 4; ++i)
        if (m_direction[i]->isChecked())
            f.direction = MarqueeDirection(i);
    f.loop = m_loop->currentText();
    // The box's own entry means "for ever"; anything typed is a count.
    f.loopInfinite = f.loop == m_loop->itemText(0);
    f.colour = m_colour->text();
    f.scrollAmount = m_scrollAmount->text();
    f.scrollDelay = m_scrollDelay->text();
    f.height = m_height->text();
    f.heightUnit = m_heightUnit->currentText();
    f.width = m_width->text();
    f.widthUnit = m_widthUnit->currentText();
    f.vspace = m_vspace->text();
    f.hspace = m_hspace->text();
    return f;
}

void MarqueeDialog::reset()
{
    m_previewOn = false;
    m_text->setText(m_lang ? m_lang->text(txt::SampleText) : QStringLiteral("Ваш текст"));
    m_behaviour[0]->setChecked(true);
    m_direction[0]->setChecked(true);
    m_loop->setCurrentIndex(0);
    m_loop->setEditText(m_loop->itemText(0));
    m_scrollDelay->setText(QStringLiteral("200"));
    m_scrollAmount->setText(QStringLiteral("10"));
    m_vspace->setText(QStringLiteral("0"));
    m_hspace->setText(QStringLiteral("0"));
    m_height->clear();
    m_width->clear();
    m_heightUnit->setCurrentIndex(0);
    m_widthUnit->setCurrentIndex(0);
    m_colour->clear();
    m_preview->clear();
    m_previewOn = true;
    refreshPreview();
}

void MarqueeDialog::onInsert()
{
    insert(marqueeMarkup(fields()));
    accept();
}

void MarqueeDialog::refreshPreview()
{
    if (m_previewOn)
        m_preview->show(marqueeText(fields()));
}

} // namespace qm::authoring

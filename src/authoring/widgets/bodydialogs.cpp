// The body and marquee dialogs: moving values between their controls and authoring/bodymarkup.h.
#include "authoring/widgets/textdialogs.h"

#include "authoring/widgets/colorfieldwidget.h"
#include "authoring/widgets/filefieldwidget.h"
#include "authoring/widgets/markuppreview.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// A stylesheet colour: '#' followed by whatever codeOf gives for the colour.
QString styleColour(Rgb c)
{
    return QLatin1Char('#') + codeOf(c);
}

// Unit choices for the marquee size boxes. The empty first entry, which reset selects, adds no
// unit.
const QStringList kLengthUnits{QString(), QStringLiteral("px"), QStringLiteral("%")};

} // namespace

// ---- Body ---------------------------------------------------------------------------------------

BodyDialog::BodyDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TBodyTag", parent)
{
    setWindowTitle(QStringLiteral("Body"));
    // One row per swatch, and this order fixes the index fields() reads: 0 text, 1 link, 2 active
    // link, 3 visited link, 4 background. The background row has no sample label, because its
    // colour fills the sample frame instead.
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
    // The sample frame previews the colours together: its labels take the text and link colours,
    // and its window takes the background colour.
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
        QLabel *caption = namedLabel(this, s.label, QString::fromUtf8(s.caption));
        w.sample = s.sample ? namedLabel(m_sample, s.sample, QString::fromUtf8(s.caption)) : nullptr;
        w.colour = s.colour;
        colours->addWidget(w.button, i, 0);
        colours->addWidget(caption, i, 1);
        if (w.sample)
            sampleLayout->addWidget(w.sample);
        // i is captured by value, so each button opens its own swatch. m_swatches is a member
        // array, so the reference passed on stays valid.
        connect(w.button, &QPushButton::clicked, this, [this, i] { chooseSwatch(m_swatches[i]); });
    }
    m_usePicture = new QCheckBox(QStringLiteral("Фоновый рисунок"), this);
    m_usePicture->setObjectName(QStringLiteral("CheckBox1"));
    m_picture = new FileField(m_ctx, true, "FileNameFrame1", this);
    m_scrollBars = new QCheckBox(QStringLiteral("Полосы прокрутки"), this);
    m_scrollBars->setObjectName(QStringLiteral("CheckBox2"));
    auto *marginGroup = namedGroup(this, "GroupBox1", QStringLiteral("Отступы"));
    const struct {
        const char *edit, *label, *caption;
    } margins[] = {
        {"Edit2", "Label11", "Отступ слева"},  {"Edit3", "Label13", "Отступ сверху"},
        {"Edit6", "Label10", "Отступ справа"}, {"Edit7", "Label15", "Отступ снизу"},
        {"Edit4", "Label12", "Высота отступа"}, {"Edit5", "Label14", "Ширина отступа"},
    };
    auto *marginLayout = new QGridLayout(marginGroup);
    // Six edits in two column pairs: row i % 3, label in column (i / 3) * 2 and the edit beside
    // it. For example, i = 4 lands in row 1, columns 2 and 3.
    for (int i = 0; i < 6; ++i) {
        m_margins[i] = digitEdit(margins[i].edit);
        marginLayout->addWidget(namedLabel(marginGroup, margins[i].label, QString::fromUtf8(margins[i].caption)), i % 3,
                                (i / 3) * 2);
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
    layout->addWidget(marginGroup);
    layout->addWidget(m_scrollBars);
    layout->addLayout(insertCloseRow());
    // Paints the starting colours once; after this only chooseSwatch repaints.
    paintSwatches();

    // The picture path can be edited only while the checkbox is on.
    connect(m_usePicture, &QCheckBox::toggled, m_picture, &QWidget::setEnabled);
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
    // This order must match the margins table in the constructor, which created Edit2, Edit3,
    // Edit6, Edit7, Edit4 and Edit5 in that order.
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
    // Set directly because setChecked(false) emits toggled only when the state changes. An already
    // unchecked box would otherwise leave the field's enabled state as it was.
    m_picture->setEnabled(false);
    // Scroll bars start checked on each opening, while the margins and picture start empty.
    m_scrollBars->setChecked(true);
    m_picture->clear();
    for (QLineEdit *e : m_margins)
        e->clear();
}

void BodyDialog::onInsert()
{
    // Builds the markup from the current fields, with pathResolver passed in for the picture path,
    // then inserts it and closes the dialog.
    insert(bodyMarkup(fields(), pathResolver()));
    accept();
}

void BodyDialog::chooseSwatch(Swatch &swatch)
{
    const QColor chosen = chooseColour(QColor(swatch.colour.r, swatch.colour.g, swatch.colour.b));
    // An invalid colour from the chooser leaves the swatch and its paint unchanged.
    if (!chosen.isValid())
        return;
    swatch.colour = {chosen.red(), chosen.green(), chosen.blue()};
    paintSwatches();
}

void BodyDialog::paintSwatches()
{
    // Repaints every swatch, not only the changed one: each button's background, plus the sample
    // label's text colour where there is one.
    for (const Swatch &s : m_swatches) {
        s.button->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(styleColour(s.colour)));
        if (s.sample)
            s.sample->setStyleSheet(QStringLiteral("color: %1;").arg(styleColour(s.colour)));
    }
    // The background swatch (index 4) colours the sample frame, which shows its Window colour
    // because autoFillBackground is on.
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
    auto *previewGroup = namedGroup(this, "GroupBox5", QString());
    m_preview = new MarkupPreview(ctx, QStringLiteral("~temp_marq.htm"), previewGroup);
    m_preview->setObjectName(QStringLiteral("CppWebBrowser1"));
    (new QVBoxLayout(previewGroup))->addWidget(m_preview);
    auto *textLabel = namedLabel(this, "Label2", QStringLiteral("Текст "));
    m_text = textEdit("Edit1");

    auto *behaviourGroup = namedGroup(this, "GroupBox1", QStringLiteral("Поведение"));
    // Radio order fixes the value fields() reads: radio i becomes MarqueeBehaviour(i).
    const char *behaviours[3][2] = {{"RadioButton1", "Scroll"}, {"RadioButton2", "Slide"}, {"RadioButton3", "Alternate"}};
    auto *behaviourLayout = new QVBoxLayout(behaviourGroup);
    for (int i = 0; i < 3; ++i) {
        m_behaviour[i] = namedRadio(behaviourGroup, behaviours[i][0], QLatin1String(behaviours[i][1]));
        behaviourLayout->addWidget(m_behaviour[i]);
    }
    auto *directionGroup = namedGroup(this, "GroupBox2", QStringLiteral("Направление"));
    // Likewise, radio i here becomes MarqueeDirection(i).
    const char *directions[4][2] = {
        {"RadioButton4", "Влево"}, {"RadioButton5", "Вправо"}, {"RadioButton6", "Вверх"}, {"RadioButton7", "Вниз"}};
    auto *directionLayout = new QVBoxLayout(directionGroup);
    for (int i = 0; i < 4; ++i) {
        m_direction[i] = namedRadio(directionGroup, directions[i][0], QString::fromUtf8(directions[i][1]));
        directionLayout->addWidget(m_direction[i]);
    }

    auto *settingsGroup = namedGroup(this, "GroupBox3", QStringLiteral("Настройки"));
    auto *loopLabel = namedLabel(settingsGroup, "Label3", QStringLiteral("Повтор"));
    // NoInsert stops a typed count from being added to the list, so index 0 stays the built-in
    // entry that fields() and applyCaptions compare with.
    m_loop = namedList(settingsGroup, "ComboBox4", {QStringLiteral("Бесконечно")}, true);
    m_loop->setInsertPolicy(QComboBox::NoInsert);
    auto *colourLabel = namedLabel(settingsGroup, "Label10", QStringLiteral("Цвет заливки"));
    m_colour = new ColorField(*ctx.colors, "ColorFrame1", settingsGroup);
    auto *amountLabel = namedLabel(settingsGroup, "Label4", QStringLiteral("Прокрутка (px)"));
    m_scrollAmount = digitEdit("Edit3");
    auto *delayLabel = namedLabel(settingsGroup, "Label5", QStringLiteral("Задержка (msc)"));
    m_scrollDelay = digitEdit("Edit4");
    auto *vspaceLabel = namedLabel(settingsGroup, "Label8", QStringLiteral("Пропуск снизу и сверху текста"));
    m_vspace = digitEdit("Edit7");
    auto *hspaceLabel = namedLabel(settingsGroup, "Label9", QStringLiteral("Пропуск справа и слева от текста"));
    m_hspace = digitEdit("Edit8");
    auto *settings = new QGridLayout(settingsGroup);
    // Each pair fills one grid row, with the label in column 0 and the field in column 1; row
    // advances only after the field is placed.
    const std::pair<QLabel *, QWidget *> rows[] = {{loopLabel, m_loop},     {colourLabel, m_colour},
                                                   {amountLabel, m_scrollAmount}, {delayLabel, m_scrollDelay},
                                                   {vspaceLabel, m_vspace}, {hspaceLabel, m_hspace}};
    int row = 0;
    for (const auto &[label, field] : rows) {
        settings->addWidget(label, row, 0);
        settings->addWidget(field, row++, 1);
    }

    auto *sizeGroup = namedGroup(this, "GroupBox4", QStringLiteral("Размеры"));
    auto *heightLabel = namedLabel(sizeGroup, "Label6", QStringLiteral("Высота"));
    m_height = digitEdit("Edit5");
    m_heightUnit = namedList(sizeGroup, "ComboBox1", kLengthUnits);
    auto *widthLabel = namedLabel(sizeGroup, "Label7", QStringLiteral("Ширина"));
    m_width = digitEdit("Edit6");
    m_widthUnit = namedList(sizeGroup, "ComboBox2", kLengthUnits);
    auto *sizes = new QGridLayout(sizeGroup);
    sizes->addWidget(heightLabel, 0, 0);
    sizes->addWidget(m_height, 0, 1);
    sizes->addWidget(m_heightUnit, 0, 2);
    sizes->addWidget(widthLabel, 1, 0);
    sizes->addWidget(m_width, 1, 1);
    sizes->addWidget(m_widthUnit, 1, 2);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(textLabel);
    textRow->addWidget(m_text, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(behaviourGroup);
    left->addWidget(directionGroup);
    auto *right = new QVBoxLayout;
    right->addWidget(settingsGroup);
    right->addWidget(sizeGroup);
    auto *middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(previewGroup, 1);
    layout->addLayout(textRow);
    layout->addLayout(middle);
    layout->addLayout(insertCloseRow());
    resize(560, 560);

    // Every control that feeds fields() refreshes the preview when it changes, so the preview
    // follows each keystroke and each choice.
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
    // The table renames the loop box's own entry (for ever); while it is the entry shown, the box
    // shows it under its new name.
    const bool infinite = m_loop->currentIndex() == 0 && m_loop->currentText() == m_loop->itemText(0);
    // The check above has to run before this, because afterwards itemText(0) already holds the new
    // name while the edit still shows the old one.
    TagDialog::applyCaptions(lang);
    // Without this, fields() would compare the old name with the renamed entry and read it as a
    // typed count.
    if (infinite)
        m_loop->setEditText(m_loop->itemText(0));
}

MarqueeFields MarqueeDialog::fields() const
{
    MarqueeFields f;
    f.text = m_text->text();
    // Radios sharing a group box are auto-exclusive in Qt, so after reset exactly one is checked
    // and its index becomes the value.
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
    // The preview is switched off while the controls are filled, since each setter below emits a
    // change signal that would render it again. A single refresh follows at the end.
    m_previewOn = false;
    // The sample text comes from the language table when one is set, otherwise from the built-in
    // default.
    m_text->setText(m_lang ? m_lang->text(txt::SampleText) : QStringLiteral("Ваш текст"));
    m_behaviour[0]->setChecked(true);
    m_direction[0]->setChecked(true);
    // Index 0 together with its own edit text puts the box back on the built-in entry, which
    // fields() reads as loopInfinite.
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
    // The preview shows marqueeText, but the inserted text comes from marqueeMarkup.
    insert(marqueeMarkup(fields()));
    accept();
}

void MarqueeDialog::refreshPreview()
{
    // Does nothing while reset is filling the controls.
    if (m_previewOn)
        m_preview->show(marqueeText(fields()));
}

} // namespace qm::authoring

/*
 * Builds eight tabbed pages of labelled fields, each with an insert button. A button reads its
 * page's controls into the matching fields struct and inserts the markup formmarkup builds from
 * it. The controls live in fixed arrays: m_edit holds Edit1 to Edit30 at indexes 1 to 30, and
 * m_box holds CheckBox1 to CheckBox8 at 1 to 8, with slot 0 of each unused. Each getter must read
 * the same indexes its page lays out. reset fills the tab hints from the language table; the tab
 * bar's event filter shows them, and a one-second timer clears them.
 */
#include "authoring/widgets/formdialog.h"

#include "authoring/widgets/filefieldwidget.h"
#include "authoring/widgets/formicons.h"
#include "prefs/languagetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {
// The language texts of the page hints, one per tab in order; a ninth, fixed hint follows.
constexpr int kHintTexts[] = {80, 84, 86, 81, 82, 87, 91, 92};
} // namespace

FormDialog::FormDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TFormTag", parent), m_pages(new QTabWidget(this)), m_status(new QStatusBar(this)),
      m_timer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Теги формы"));
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    m_status->setSizeGripEnabled(false);

    // These fourteen get digitEdit and the other sixteen get textEdit; a field that changes kind
    // must be added to or dropped from this list by its name.
    const char *digits[] = {"Edit4", "Edit5", "Edit6", "Edit16", "Edit17", "Edit18", "Edit11", "Edit10",
                            "Edit23", "Edit28", "Edit26", "Edit27", "Edit19", "Edit21"};
    // Runs from 1 so each Edit<i> lands at m_edit[i]; m_edit[0] stays null.
    for (int i = 1; i <= 30; ++i) {
        const QByteArray name = "Edit" + QByteArray::number(i);
        bool isDigit = false;
        for (const char *d : digits)
            isDigit = isDigit || name == d;
        m_edit[i] = isDigit ? digitEdit(name.constData()) : textEdit(name.constData());
    }
    auto list = [this](const char *name, const QStringList &items) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        return c;
    };
    // Every list opens with an empty item, the one reset selects, so an untouched list reads as an
    // empty string in the fields structs.
    m_method = list("ComboBox1", {QString(), QStringLiteral("get"), QStringLiteral("post")});
    m_enctype = list("ComboBox2", {QString(), QStringLiteral("application/x-www-form-urlencoded"),
                                   QStringLiteral("multipart/form-data"), QStringLiteral("text/plain")});
    m_align = list("ComboBox3", {QString(), QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("top"),
                                 QStringLiteral("middle"), QStringLiteral("bottom")});
    m_wrap = list("ComboBox4",
                  {QString(), QStringLiteral("off"), QStringLiteral("virtual"), QStringLiteral("physical")});
    m_box[1] = check("CheckBox1", QStringLiteral("Отмечен"));
    m_box[2] = check("CheckBox2", QStringLiteral("Только для чтения"));
    m_box[3] = check("CheckBox3", QStringLiteral("Недоступен"));
    m_box[4] = check("CheckBox4", QStringLiteral("Отмечена"));
    m_box[5] = check("CheckBox5", QStringLiteral("Недоступна"));
    m_box[6] = check("CheckBox6", QStringLiteral("Недоступна"));
    m_box[7] = check("CheckBox7", QStringLiteral("Только для чтения"));
    m_box[8] = check("CheckBox8", QStringLiteral("Недоступно"));
    // Passing true makes browse offer the picture filters; only the image-button page holds a file
    // field.
    m_picture = new FileField(m_ctx, true, "FileNameFrame1", this);

    // Fixed captions get no object name, unlike fieldLabel's, and are built anew for each page.
    auto fixed = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
    // The name field's label of each page, NameLabel1 to NameLabel8 in page order.
    auto nameLabel = [this](int page) {
        return fieldLabel(("NameLabel" + QByteArray::number(page)).constData(), QStringLiteral("Имя"));
    };
    // The last argument must equal the page's position in the order of these calls. addPage uses
    // it as the tab index for the tool tip, for the icon, for the InsertFrame name and for
    // insertPage's switch.
    addPage("GroupBox1", QStringLiteral("Новая форма"),
            {{fixed("Action"), m_edit[1]}, {nameLabel(1), m_edit[2]}, {fixed("Method"), m_method},
             {fixed("Encoding type"), m_enctype}},
            0);
    // Edits are not numbered by page: this page's name is Edit9 and its value is Edit3, the same
    // indexes textInputFields reads.
    addPage("GroupBox2", QStringLiteral("Поле ввода текста"),
            {{fieldLabel("Label11", QStringLiteral("Значение")), m_edit[3]}, {nameLabel(2), m_edit[9]},
             {fieldLabel("Label7", QStringLiteral("Длина (символов)")), m_edit[4]},
             {fieldLabel("Label8", QStringLiteral("Максимум символов")), m_edit[5]}, {fixed("Tabindex"), m_edit[6]},
             {nullptr, m_box[2]}, {nullptr, m_box[3]}},
            1);
    addPage("GroupBox3", QStringLiteral("Текстовое поле"),
            {{nameLabel(3), m_edit[15]}, {fieldLabel("Label20", QStringLiteral("Строк")), m_edit[16]},
             {fieldLabel("Label21", QStringLiteral("Колонок символов")), m_edit[17]}, {fixed("Tabindex"), m_edit[18]},
             {fieldLabel("WrapLabel", QStringLiteral("Перенос строк")), m_wrap}, {nullptr, m_box[7]}, {nullptr, m_box[8]}},
            2);
    addPage("GroupBox4", QStringLiteral("Флажок"),
            {{nameLabel(4), m_edit[12]}, {fieldLabel("Label6", QStringLiteral("Значение")), m_edit[7]},
             {fixed("Tabindex"), m_edit[11]}, {nullptr, m_box[1]}},
            3);
    addPage("GroupBox5", QStringLiteral("Радио кнопка"),
            {{nameLabel(5), m_edit[13]}, {fieldLabel("Label9", QStringLiteral("Значение")), m_edit[8]},
             {fixed("Tabindex"), m_edit[10]}, {nullptr, m_box[4]}},
            4);
    addPage("GroupBox7", QStringLiteral("Кнопка"),
            {{nameLabel(6), m_edit[24]}, {fieldLabel("Label17", QStringLiteral("Значение")), m_edit[20]},
             {fixed("Tabindex"), m_edit[23]}, {nullptr, m_box[5]}},
            5);
    addPage("GroupBox8", QStringLiteral("Кнопка с изображением"),
            {{nameLabel(7), m_edit[29]}, {fieldLabel("Label30", QStringLiteral("Значение")), m_edit[25]},
             {fixed("Tabindex"), m_edit[28]}, {fieldLabel("Label29", QStringLiteral("Изображение")), m_picture},
             {fieldLabel("Label35", QStringLiteral("Альт. текст")), m_edit[30]},
             {fieldLabel("Label31", QStringLiteral("Высота (px)")), m_edit[26]},
             {fieldLabel("Label32", QStringLiteral("Ширина (px)")), m_edit[27]},
             {fieldLabel("Label36", QStringLiteral("Выравнивание")), m_align}, {nullptr, m_box[6]}},
            6);
    // Added last, as page 7, though its group box is GroupBox6.
    addPage("GroupBox6", QStringLiteral("Поле выбора файла"),
            {{nameLabel(8), m_edit[14]}, {fieldLabel("Label24", QStringLiteral("Длина (px)")), m_edit[19]},
             {fixed("Tabindex"), m_edit[21]}, {fixed("Accept"), m_edit[22]}},
            7);

    // Every tab shows whole, with no scrolling of the strip.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->setIconSize(QSize(16, 16));
    // Without mouse tracking the tab bar would get move events only while a button is held, and
    // hints would not follow the pointer.
    m_pages->tabBar()->setMouseTracking(true);
    m_pages->tabBar()->installEventFilter(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // One-second ticks; tick shows how two of them clear a hint.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &FormDialog::tick);
    m_timer->start();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_status);
}

QLabel *FormDialog::fieldLabel(const char *name, const QString &text)
{
    auto *l = new QLabel(text, this);
    l->setObjectName(QLatin1String(name));
    return l;
}

QCheckBox *FormDialog::check(const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, this);
    c->setObjectName(QLatin1String(name));
    return c;
}

// Builds one tab: a group box holding the rows, a stretch, then the insert button at the bottom
// right. It records the group box in m_groups. A row with a null label is added as one widget
// across the form's full width, as the check boxes are.
QWidget *FormDialog::addPage(const char *groupName, const QString &title,
                             const std::vector<std::pair<QWidget *, QWidget *>> &rows, int page)
{
    auto *sheet = new QWidget(m_pages);
    auto *box = new QGroupBox(title, sheet);
    box->setObjectName(QLatin1String(groupName));
    auto *form = new QFormLayout(box);
    for (const auto &[label, field] : rows) {
        if (label)
            form->addRow(label, field);
        else
            form->addRow(field);
    }
    // Pages 0 to 7 name their buttons InsertFrame1 to InsertFrame8.
    const QByteArray insertName = "InsertFrame" + QByteArray::number(page + 1);
    auto *button = makeButton(QStringLiteral("Вставить код"), insertName.constData());
    connect(button, &QPushButton::clicked, this, [this, page] { guarded([this, page] { insertPage(page); }); });
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    auto *layout = new QVBoxLayout(sheet);
    layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(row);
    // The tab shows the element's picture only; its caption is the tool tip.
    m_pages->addTab(sheet, formElementIcon(page), QString());
    // Uses page as the tab index, which is right only while pages are added in order from 0.
    m_pages->setTabToolTip(page, title);
    m_groups.push_back(box);
    return sheet;
}

// Copies each group box's title, as it stands once TagDialog::applyCaptions has run, onto the tool
// tip of the tab at the same index in m_groups.
void FormDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    TagDialog::applyCaptions(lang);
    // A tab's tool tip is its page's caption.
    for (size_t i = 0; i < m_groups.size(); ++i)
        m_pages->setTabToolTip(int(i), m_groups[i]->title());
}

// Combo boxes give their current text, so the empty first item yields an empty method or encoding
// type.
FormFields FormDialog::formFields() const
{
    return {.action = m_edit[1]->text(), .name = m_edit[2]->text(), .method = m_method->currentText(),
            .enctype = m_enctype->currentText()};
}

TextInputFields FormDialog::textInputFields() const
{
    return {.value = m_edit[3]->text(), .name = m_edit[9]->text(), .size = m_edit[4]->text(),
            .maxLength = m_edit[5]->text(), .tabIndex = m_edit[6]->text(), .readOnly = m_box[2]->isChecked(),
            .disabled = m_box[3]->isChecked()};
}

TextAreaFields FormDialog::textAreaFields() const
{
    return {.name = m_edit[15]->text(), .rows = m_edit[16]->text(), .cols = m_edit[17]->text(),
            .tabIndex = m_edit[18]->text(), .wrap = m_wrap->currentText(), .readOnly = m_box[7]->isChecked(),
            .disabled = m_box[8]->isChecked()};
}

CheckFields FormDialog::checkBoxFields() const
{
    return {.name = m_edit[12]->text(), .value = m_edit[7]->text(), .tabIndex = m_edit[11]->text(),
            .checked = m_box[1]->isChecked()};
}

CheckFields FormDialog::radioFields() const
{
    return {.name = m_edit[13]->text(), .value = m_edit[8]->text(), .tabIndex = m_edit[10]->text(),
            .checked = m_box[4]->isChecked()};
}

ButtonFields FormDialog::buttonFields() const
{
    return {.name = m_edit[24]->text(), .value = m_edit[20]->text(), .tabIndex = m_edit[23]->text(),
            .disabled = m_box[5]->isChecked()};
}

ImageButtonFields FormDialog::imageButtonFields() const
{
    return {.name = m_edit[29]->text(), .value = m_edit[25]->text(), .tabIndex = m_edit[28]->text(),
            .src = m_picture->text(), .alt = m_edit[30]->text(), .height = m_edit[26]->text(),
            .width = m_edit[27]->text(), .align = m_align->currentText(), .disabled = m_box[6]->isChecked()};
}

FileInputFields FormDialog::fileInputFields() const
{
    return {.name = m_edit[14]->text(), .size = m_edit[19]->text(), .tabIndex = m_edit[21]->text(),
            .accept = m_edit[22]->text()};
}

// Any page outside 0 to 7 inserts nothing.
void FormDialog::insertPage(int page)
{
    switch (page) {
    case 0: insert(formMarkup(formFields())); break;
    case 1: insert(textInputMarkup(textInputFields())); break;
    case 2: insert(textAreaMarkup(textAreaFields())); break;
    case 3: insert(checkBoxMarkup(checkBoxFields())); break;
    case 4: insert(radioMarkup(radioFields())); break;
    case 5: insert(buttonMarkup(buttonFields())); break;
    // Only the image button's markup also takes pathResolver(), for its picture path.
    case 6: insert(imageButtonMarkup(imageButtonFields(), pathResolver())); break;
    case 7: insert(fileInputMarkup(fileInputFields())); break;
    default: break;
    }
}

// Returns the status line's current message, which is empty once tick has cleared it.
QString FormDialog::hint() const
{
    return m_status->currentMessage();
}

// Reads the hints afresh on each reset so they follow the current language; without a table the
// eight page hints are empty strings. Then every edit, the picture field, the lists and the check
// boxes return to blank, and the first page is shown.
void FormDialog::reset()
{
    m_hints.clear();
    for (int n : kHintTexts)
        m_hints << (m_ctx.lang ? m_ctx.lang->text(n) : QString());
    m_hints << QStringLiteral("FieldSet");
    for (int i = 1; i <= 30; ++i)
        m_edit[i]->clear();
    m_picture->clear();
    for (QComboBox *c : {m_method, m_enctype, m_align, m_wrap})
        c->setCurrentIndex(0);
    for (int i = 1; i <= 8; ++i)
        m_box[i]->setChecked(false);
    m_pages->setCurrentIndex(0);
}

// Only mouse moves over the tab bar count: the tab under the pointer shows its hint and marks a
// recent move. Over the bar's empty part tabAt returns -1, so the message already shown stays. The
// event always goes on to TagDialog::eventFilter, so nothing is swallowed.
bool FormDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->tabBar() && event->type() == QEvent::MouseMove) {
        const int index = m_pages->tabBar()->tabAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (index >= 0 && index < m_hints.size()) {
            m_status->showMessage(m_hints[index]);
            m_recentMove = true;
        }
    }
    return TagDialog::eventFilter(watched, event);
}

// For example, a move at 0.3 s sets the flag. The tick at 1 s only clears the flag, and the tick
// at 2 s, with no move since, clears the message. So a hint lasts one to two seconds after the
// pointer stops. While no message shows, each tick just drops the flag.
void FormDialog::tick()
{
    // A hint clears on the second tick after the mouse last moved over the tabs.
    if (!m_status->currentMessage().isEmpty() && !m_recentMove)
        m_status->clearMessage();
    else
        m_recentMove = false;
}

} // namespace qm::authoring

#include "authoring/widgets/selectdialogs.h"

#include "authoring/insertion.h"
#include "documents/codepage.h"
#include "prefs/languagetable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// The longest clipboard text the encoder takes on opening.
constexpr qsizetype kMaxClipboardText = 300;

} // namespace

// ---- Drop-down list -----------------------------------------------------------------------------

SelectDialog::SelectDialog(const TagDialogContext &ctx, QWidget *parent) : TagDialog(ctx, "TSelectTag", parent)
{
    setWindowTitle(QStringLiteral("Выпадающий список"));
    m_name = textEdit("Edit1");
    m_size = digitEdit("Edit2");
    m_item = textEdit("Edit15");
    m_item->installEventFilter(this);
    m_multiple = new QCheckBox(QStringLiteral("Множественный выбор"), this);
    m_multiple->setObjectName(QStringLiteral("CheckBox5"));
    m_items = new QListWidget(this);
    m_items->setObjectName(QStringLiteral("ListBox1"));
    m_add = makeButton(QStringLiteral("Добавить"), "Button1");
    m_delete = makeButton(QStringLiteral("Удалить"), "BitBtn5");
    m_clear = makeButton(QStringLiteral("Очистить"), "BitBtn6");
    m_properties = new QGroupBox(QStringLiteral("Свойства"), this);
    m_properties->setObjectName(QStringLiteral("GroupBox4"));
    m_elements = new QGroupBox(QStringLiteral("Элементы"), this);
    m_elements->setObjectName(QStringLiteral("GroupBox1"));
    m_nameLabel = namedLabel(this, "Label14", QStringLiteral("Name"));
    m_sizeLabel = namedLabel(this, "Label1", QStringLiteral("Размер"));
    m_itemLabel = namedLabel(this, "Label13", QStringLiteral("Элемент"));

    auto *props = new QGridLayout(m_properties);
    props->addWidget(m_nameLabel, 0, 0);
    props->addWidget(m_name, 0, 1);
    props->addWidget(m_sizeLabel, 1, 0);
    props->addWidget(m_size, 1, 1);
    props->addWidget(m_multiple, 2, 0, 1, 2);
    auto *elements = new QGridLayout(m_elements);
    elements->addWidget(m_itemLabel, 0, 0);
    elements->addWidget(m_item, 0, 1);
    elements->addWidget(m_add, 0, 2);
    elements->addWidget(m_items, 1, 0, 3, 2);
    elements->addWidget(m_delete, 1, 2);
    elements->addWidget(m_clear, 2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_properties);
    layout->addWidget(m_elements);
    layout->addLayout(insertCloseRow());

    connect(m_add, &QPushButton::clicked, this, &SelectDialog::addItem);
    connect(m_delete, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem *item = m_items->currentItem(); item && item->isSelected())
            delete item;
    });
    connect(m_clear, &QPushButton::clicked, m_items, &QListWidget::clear);
}

void SelectDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    setCaption(m_properties, lang, 218);
    setCaption(m_elements, lang, 287);
    setCaption(m_sizeLabel, lang, 292);
    setCaption(m_itemLabel, lang, 290);
    setCaption(m_nameLabel, lang, 135);
    setCaption(m_multiple, lang, 272);
    setCaption(m_add, lang, 451);
    setWindowCaption(this, lang, 83);
    setCaption(m_delete, lang, 27);
    setCaption(m_clear, lang, 374);
    setCaption(m_closeButton, lang, 20);
    setCaption(m_insertButton, lang, 64);
}

SelectFields SelectDialog::fields() const
{
    SelectFields f{.name = m_name->text(), .size = m_size->text(), .multiple = m_multiple->isChecked(), .items = {}};
    for (int i = 0; i < m_items->count(); ++i)
        f.items << m_items->item(i)->text();
    return f;
}

void SelectDialog::addItem()
{
    if (!m_item->text().isEmpty()) {
        m_items->addItem(m_item->text());
        m_item->clear();
    }
    m_item->setFocus();
}

void SelectDialog::reset()
{
    m_name->clear();
    m_size->clear();
    m_item->clear();
    m_items->clear();
    m_multiple->setChecked(false);
}

void SelectDialog::onInsert()
{
    insert(selectMarkup(fields()));
    accept();
}

bool SelectDialog::eventFilter(QObject *watched, QEvent *event)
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

// ---- URL encoder --------------------------------------------------------------------------------

UrlEncoderDialog::UrlEncoderDialog(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "TURLEncoder", parent)
{
    setWindowTitle(QStringLiteral("Кодировщик URL"));
    m_input = new QPlainTextEdit(this);
    m_input->setObjectName(QStringLiteral("Memo1"));
    m_result = new QPlainTextEdit(this);
    m_result->setObjectName(QStringLiteral("Memo2"));
    m_decode = makeButton(QStringLiteral("Декодировать"), "Button1");
    m_encode = makeButton(QStringLiteral("Кодировать"), "Button2");
    m_resultLabel = namedLabel(this, "Label2", QStringLiteral("Результат"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_decode);
    buttons->addWidget(m_encode);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(this, "Label1", QStringLiteral("URL")));
    layout->addWidget(m_input);
    layout->addLayout(buttons);
    layout->addWidget(m_resultLabel);
    layout->addWidget(m_result);
    layout->addLayout(insertCloseRow());
    m_insertButton->setText(QStringLiteral("Вставить"));

    connect(m_encode, &QPushButton::clicked, this, &UrlEncoderDialog::encode);
    connect(m_decode, &QPushButton::clicked, this, &UrlEncoderDialog::decode);
}

void UrlEncoderDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    setWindowCaption(this, lang, 70);
    setCaption(m_decode, lang, 131);
    setCaption(m_encode, lang, 132);
    setCaption(m_resultLabel, lang, 133);
    setCaption(m_closeButton, lang, 20);
    setCaption(m_insertButton, lang, 26);
}

int UrlEncoderDialog::codePage() const
{
    return m_ctx.documentCodePage ? m_ctx.documentCodePage() : documents::kUtf8CodePage;
}

// The memo joins its lines with CR LF, as the text is encoded.
static QString memoText(const QPlainTextEdit *memo)
{
    return followLineEnd(memo->toPlainText(), documents::LineEnd::CrLf);
}

void UrlEncoderDialog::encode()
{
    m_result->setPlainText(encodeUrlText(memoText(m_input), codePage()));
}

void UrlEncoderDialog::decode()
{
    m_result->setPlainText(decodeUrlText(memoText(m_input), codePage()));
}

void UrlEncoderDialog::reset()
{
    m_input->clear();
    m_result->clear();
    m_input->setFocus();
    const QString selection = currentSelection(m_ctx.withBuffer);
    if (!selection.isEmpty()) {
        m_input->setPlainText(selection);
    } else {
        const QString clip = QApplication::clipboard()->text();
        if (!clip.isEmpty() && clip.size() <= kMaxClipboardText)
            m_input->setPlainText(clip);
    }
    m_input->selectAll();
}

void UrlEncoderDialog::onInsert()
{
    // Straight into the document: no case conversion, the caret after the text; the encoder stays open.
    const QString text = memoText(m_result);
    if (m_ctx.withBuffer)
        m_ctx.withBuffer([&](TextBuffer &b) { insertDirect(b, text); });
}

} // namespace qm::authoring

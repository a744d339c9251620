/*
 * Builds the drop-down list dialog and the URL encoder on top of TagDialog. In the list dialog,
 * fields() gathers the name, size and multiple-choice controls and the list's items into
 * SelectFields. onInsert turns them into markup through selectMarkup, inserts it and closes the
 * dialog. Items reach the list only through addItem, which the Add button and Return in the item
 * field both call. The encoder reads its input memo with CR LF line ends and the document's code
 * page, and writes the encoded or decoded text to the result memo. Its onInsert writes the result
 * straight into the buffer and leaves the encoder open.
 */
#include "authoring/widgets/selectdialogs.h"

#include "authoring/insertion.h"
#include "documents/codepage.h"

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
    // The dialog filters the item field's keys itself, so that Return adds the typed item (see
    // eventFilter) and does not go on to the dialog.
    m_item->installEventFilter(this);
    m_multiple = new QCheckBox(QStringLiteral("Множественный выбор"), this);
    m_multiple->setObjectName(QStringLiteral("CheckBox5"));
    m_items = new QListWidget(this);
    m_items->setObjectName(QStringLiteral("ListBox1"));
    auto *addButton = makeButton(QStringLiteral("Добавить"), "Button1");
    auto *deleteButton = makeButton(QStringLiteral("Удалить"), "BitBtn5");
    auto *clearButton = makeButton(QStringLiteral("Очистить"), "BitBtn6");
    auto *propertiesGroup = new QGroupBox(QStringLiteral("Свойства"), this);
    propertiesGroup->setObjectName(QStringLiteral("GroupBox4"));
    auto *elementsGroup = new QGroupBox(QStringLiteral("Элементы"), this);
    elementsGroup->setObjectName(QStringLiteral("GroupBox1"));
    auto *nameLabel = namedLabel(this, "Label14", QStringLiteral("Name"));
    auto *sizeLabel = namedLabel(this, "Label1", QStringLiteral("Размер"));
    auto *itemLabel = namedLabel(this, "Label13", QStringLiteral("Элемент"));

    auto *props = new QGridLayout(propertiesGroup);
    props->addWidget(nameLabel, 0, 0);
    props->addWidget(m_name, 0, 1);
    props->addWidget(sizeLabel, 1, 0);
    props->addWidget(m_size, 1, 1);
    props->addWidget(m_multiple, 2, 0, 1, 2);
    auto *elements = new QGridLayout(elementsGroup);
    elements->addWidget(itemLabel, 0, 0);
    elements->addWidget(m_item, 0, 1);
    elements->addWidget(addButton, 0, 2);
    elements->addWidget(m_items, 1, 0, 3, 2);
    elements->addWidget(deleteButton, 1, 2);
    elements->addWidget(clearButton, 2, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(propertiesGroup);
    layout->addWidget(elementsGroup);
    layout->addLayout(insertCloseRow());

    connect(addButton, &QPushButton::clicked, this, &SelectDialog::addItem);
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        // Deletes only an item that is both current and selected. A list can have a current item
        // that is not selected, and in that case nothing is removed.
        if (QListWidgetItem *item = m_items->currentItem(); item && item->isSelected())
            delete item;
    });
    // Clear empties only the list; the name, size and item fields keep their text.
    connect(clearButton, &QPushButton::clicked, m_items, &QListWidget::clear);
}

SelectFields SelectDialog::fields() const
{
    // Name and size are passed exactly as typed, so they may be empty. Size comes from a
    // digit-filtered field. Items follow in list order, top first.
    SelectFields f{.name = m_name->text(), .size = m_size->text(), .multiple = m_multiple->isChecked(), .items = {}};
    for (int i = 0; i < m_items->count(); ++i)
        f.items << m_items->item(i)->text();
    return f;
}

void SelectDialog::addItem()
{
    addEntryToList(m_item, m_items);
}

void SelectDialog::reset()
{
    // Runs on every non-spontaneous show (see TagDialog::showEvent), so each opening starts with
    // empty fields, an empty list and single choice.
    m_name->clear();
    m_size->clear();
    m_item->clear();
    m_items->clear();
    m_multiple->setChecked(false);
}

void SelectDialog::onInsert()
{
    // accept comes only after the markup has been handed to the inserter. If building throws a
    // std::exception, guarded in the insert button's handler catches it, accept is skipped and the
    // dialog stays open.
    insert(selectMarkup(fields()));
    accept();
}

bool SelectDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return and Enter in the item field are consumed here by returning true, so the key goes no
    // further. Every other key and watched object is passed to the base filter.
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
    auto *decodeButton = makeButton(QStringLiteral("Декодировать"), "Button1");
    auto *encodeButton = makeButton(QStringLiteral("Кодировать"), "Button2");
    auto *resultLabel = namedLabel(this, "Label2", QStringLiteral("Результат"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(decodeButton);
    buttons->addWidget(encodeButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(namedLabel(this, "Label1", QStringLiteral("URL")));
    layout->addWidget(m_input);
    layout->addLayout(buttons);
    layout->addWidget(resultLabel);
    layout->addWidget(m_result);
    layout->addLayout(insertCloseRow());
    m_insertButton->setText(QStringLiteral("Вставить"));

    connect(encodeButton, &QPushButton::clicked, this, &UrlEncoderDialog::encode);
    connect(decodeButton, &QPushButton::clicked, this, &UrlEncoderDialog::decode);
}

int UrlEncoderDialog::codePage() const
{
    // Falls back to the UTF-8 code page when the context gives no way to ask the document for its
    // code page.
    return m_ctx.documentCodePage ? m_ctx.documentCodePage() : documents::kUtf8CodePage;
}

// The memo joins its lines with CR LF, as the text is encoded.
static QString memoText(const QPlainTextEdit *memo)
{
    return followLineEnd(memo->toPlainText(), documents::LineEnd::CrLf);
}

void UrlEncoderDialog::encode()
{
    // Each run replaces the whole result memo and leaves the input as it is, so encode and decode
    // can be tried in turn on the same text.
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
    // The editor's selection takes priority over the clipboard. Clipboard text is used only if it
    // is non-empty and at most kMaxClipboardText characters long: a 300-character clip is taken, a
    // 301-character one is ignored and the input stays empty.
    const QString selection = currentSelection(m_ctx.withBuffer);
    if (!selection.isEmpty()) {
        m_input->setPlainText(selection);
    } else {
        const QString clip = QApplication::clipboard()->text();
        if (!clip.isEmpty() && clip.size() <= kMaxClipboardText)
            m_input->setPlainText(clip);
    }
    // Selecting everything lets typing replace the prefilled text at once.
    m_input->selectAll();
}

void UrlEncoderDialog::onInsert()
{
    // Straight into the document: no case conversion, the caret after the text; the encoder stays open.
    const QString text = memoText(m_result);
    // Without buffer access nothing is inserted and no message is shown.
    if (m_ctx.withBuffer)
        m_ctx.withBuffer([&](TextBuffer &b) { insertDirect(b, text); });
}

} // namespace qm::authoring

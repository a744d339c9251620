/*
 * Builds a modal window of three tabs whose boxes and margin fields write straight into the given
 * PrintSettings and then call the redraw callback, so the preview follows each click or keystroke.
 * showEvent copies the settings into the widgets each time the window opens. From then on, the
 * user's changes flow back through takeFields or the two colour lambdas. The settings object and
 * the callback belong to the caller and must outlive the window.
 */
#include "print/widgets/printsettingsform.h"

#include "authoring/widgets/tagdialog.h"
#include "ui/captions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::print {

PrintSettingsForm::PrintSettingsForm(PrintSettings *settings, std::function<void()> redraw, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_redraw(std::move(redraw))
{
    setObjectName(QStringLiteral("TPrintSettingsForm"));
    setWindowTitle(QStringLiteral("Параметры печати"));
    setModal(true);
    // Sets a widget's object name and returns the same pointer, so creating, naming and storing a
    // widget fit in one expression.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    m_pages = named(new QTabWidget(this), "PageControl1");

    auto *general = named(new QWidget, "TabSheet2");
    m_blackAndWhite = named(new QCheckBox(QStringLiteral("Чёрно-белая печать"), general), "CheckBox1");
    m_noColouring = named(new QCheckBox(QStringLiteral("Без подсветки синтаксиса"), general), "CheckBox3");
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(m_blackAndWhite);
    generalLayout->addWidget(m_noColouring);
    generalLayout->addStretch();

    auto *lines = named(new QWidget, "TabSheet4");
    m_numbers = named(new QCheckBox(QStringLiteral("Нумерация"), lines), "CheckBox12");
    m_numbersInMargin = named(new QCheckBox(QStringLiteral("Нумерация в отступах"), lines), "CheckBox13");
    m_wrap = named(new QCheckBox(QStringLiteral("Перенос строк"), lines), "CheckBox4");
    // The preview always follows the editor's word wrap: the box only shows it.
    m_wrap->setEnabled(false);
    auto *linesLayout = new QVBoxLayout(lines);
    linesLayout->addWidget(m_numbers);
    linesLayout->addWidget(m_numbersInMargin);
    linesLayout->addWidget(m_wrap);
    linesLayout->addStretch();

    auto *margins = named(new QWidget, "TabSheet1");
    auto field = [margins, &named](const char *name) {
        auto *e = named(new QLineEdit(margins), name);
        authoring::installDigitFilter(e);
        return e;
    };
    m_top = field("Edit8");
    m_bottom = field("Edit2");
    m_left = field("Edit6");
    m_right = field("Edit7");
    auto *topLabel = authoring::namedLabel(margins, "Label10", QStringLiteral("Сверху"));
    auto *bottomLabel = authoring::namedLabel(margins, "Label4", QStringLiteral("Нижний"));
    auto *leftLabel = authoring::namedLabel(margins, "Label8", QStringLiteral("Слева"));
    auto *rightLabel = authoring::namedLabel(margins, "Label9", QStringLiteral("Справа"));
    auto *marginLayout = new QFormLayout(margins);
    // Each label becomes the buddy of the field beside it, and both go into one form row, in top,
    // bottom, left, right order.
    const std::pair<QLabel *, QLineEdit *> rows[] = {
        {topLabel, m_top}, {bottomLabel, m_bottom}, {leftLabel, m_left}, {rightLabel, m_right}};
    for (const auto &[label, edit] : rows) {
        label->setBuddy(edit);
        marginLayout->addRow(label, edit);
    }

    m_pages->addTab(general, QStringLiteral("Общее"));
    m_pages->addTab(lines, QStringLiteral("Строки"));
    m_pages->addTab(margins, QStringLiteral("Отступы"));

    auto *closeButton = named(new QPushButton(QStringLiteral("Закрыть"), this), "TCloseFrame1");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // Closing only accepts: every change is already in the settings, so there is nothing to apply
    // or undo.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // textEdited fires on the user's typing but not on setText, so loading or rewriting a field in
    // showEvent or takeFields does not call back here.
    for (QLineEdit *e : {m_top, m_bottom, m_left, m_right})
        connect(e, &QLineEdit::textEdited, this, &PrintSettingsForm::takeFields);
    for (QCheckBox *b : {m_numbers, m_numbersInMargin})
        connect(b, &QCheckBox::clicked, this, &PrintSettingsForm::takeFields);
    // These two boxes are inverted: checked means colour or syntax colouring off, hence the
    // negation, which showEvent mirrors.
    connect(m_blackAndWhite, &QCheckBox::clicked, this, [this](bool on) {
        m_settings->colour = !on;
        m_redraw();
    });
    connect(m_noColouring, &QCheckBox::clicked, this, [this](bool on) {
        m_settings->syntaxColouring = !on;
        m_redraw();
    });
}

void PrintSettingsForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

void PrintSettingsForm::showEvent(QShowEvent *event)
{
    // Each opening starts on the first tab with values reloaded from the settings; setChecked does
    // not emit clicked, so this loading causes no redraw.
    m_pages->setCurrentIndex(0);
    m_wrap->setChecked(m_settings->wordWrap);
    m_noColouring->setChecked(!m_settings->syntaxColouring);
    m_blackAndWhite->setChecked(!m_settings->colour);
    m_top->setText(marginFieldText(m_settings->top));
    m_bottom->setText(marginFieldText(m_settings->bottom));
    m_left->setText(marginFieldText(m_settings->left));
    m_right->setText(marginFieldText(m_settings->right));
    m_numbers->setChecked(m_settings->lineNumbers);
    m_numbersInMargin->setChecked(m_settings->lineNumbersInMargin);
    m_numbersInMargin->setEnabled(m_settings->lineNumbers);
    QDialog::showEvent(event);
}

void PrintSettingsForm::takeFields()
{
    // With numbering off, margin numbering is cleared as well as disabled, so the settings never
    // hold it on by itself: unticking numbering while margin numbering is ticked stores false for
    // both.
    m_numbersInMargin->setEnabled(m_numbers->isChecked());
    if (!m_numbers->isChecked())
        m_numbersInMargin->setChecked(false);
    // takeMargins gets the texts by pointer and may change them; only a field whose text changed
    // is set back, since setText would move the caret while the user types.
    MarginFields fields{m_top->text(), m_bottom->text(), m_left->text(), m_right->text()};
    takeMargins(&fields, m_settings);
    const std::pair<QLineEdit *, QString> shown[] = {
        {m_top, fields.top}, {m_bottom, fields.bottom}, {m_left, fields.left}, {m_right, fields.right}};
    for (const auto &[edit, text] : shown)
        if (edit->text() != text)
            edit->setText(text);
    // The flags are stored once the box states above are settled, and redraw comes last so the
    // preview sees every change.
    m_settings->lineNumbers = m_numbers->isChecked();
    m_settings->lineNumbersInMargin = m_numbersInMargin->isChecked();
    m_redraw();
}

} // namespace qm::print

/*
 * TidyForm builds the check's options dialog in code: six tab pages of check boxes, line edits and
 * combo boxes, each with a fixed object name and a Russian caption. values() reads the check boxes
 * back by object name through findChild, and the line edits and combo boxes through member
 * pointers. Renaming a check box in the constructor without renaming it in values() therefore
 * makes that option read as off. applyLanguage() hands the whole window to the caption table.
 * Start only emits startClicked; the check runs while the dialog stays open, and only Close ends
 * exec().
 */
#include "check/widgets/tidyform.h"

#include "ui/captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::check {

namespace {

// Each page gets a top-aligned vertical layout, so a page with few options keeps them at the top;
// the callers below rely on that layout being a QVBoxLayout.
QWidget *addPage(QTabWidget *pages, const char *name, const char *caption)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop);
    pages->addTab(page, QString::fromUtf8(caption));
    return page;
}

QLabel *namedLabel(const char *name, const char *caption)
{
    auto *label = new QLabel(QString::fromUtf8(caption));
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// An unknown name yields false instead of a crash, so a misspelt name silently reads as unchecked.
bool checked(const QWidget *form, const char *name)
{
    const auto *box = form->findChild<QCheckBox *>(QString::fromLatin1(name));
    return box && box->isChecked();
}

} // namespace

TidyForm::TidyForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TTidyForm"));
    setWindowTitle(QStringLiteral("HTML tidy"));
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize makes the dialog take its layout's size hint and lets nobody resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The dialog takes the width of the whole tab strip: no caption is shortened or scrolled away.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    layout->addWidget(m_pages);

    QWidget *size = addPage(m_pages, "TabSheet1", "Размер");
    addCheck(size, "CheckBox1", "Оптимизировать избыточность кода");
    addCheck(size, "CheckBox2", "Отбрасывать пустые параграфы");
    addCheck(size, "CheckBox3", "Отбрасывать комментарии");
    addCheck(size, "CheckBox5", "Оптимизировать HTML-документы Microsoft Office");

    QWidget *attributes = addPage(m_pages, "TabSheet6", "Атрибуты");
    {
        auto *row = new QHBoxLayout;
        auto *alt = new QCheckBox(QStringLiteral("Прописывать alt для картинок"));
        alt->setObjectName(QStringLiteral("CheckBox6"));
        m_altText = new QLineEdit;
        m_altText->setObjectName(QStringLiteral("Edit1"));
        // The alt text is only editable while CheckBox6 is checked; both start off, and toggled
        // keeps them in step.
        m_altText->setEnabled(false);
        connect(alt, &QCheckBox::toggled, m_altText, &QWidget::setEnabled);
        row->addWidget(alt);
        row->addWidget(m_altText, 1);
        // The cast holds because addPage always installs a QVBoxLayout.
        static_cast<QVBoxLayout *>(attributes->layout())->addLayout(row);
    }
    addCheck(attributes, "CheckBox7", "Атрибуты - в верхний регистр");
    addCheck(attributes, "CheckBox9", "Заменять шестнадцатеричные цвета на их названия (#ffffff -> white)");
    addCheck(attributes, "CheckBox14", "Отбрасывать нестандартные атрибуты");
    {
        auto *row = new QHBoxLayout;
        m_repeated = new QComboBox;
        m_repeated->setObjectName(QStringLiteral("ComboBox1"));
        m_repeated->addItems({QStringLiteral("оставлять первый"), QStringLiteral("оставлять последний")});
        // Index 1, "keep last", is the default; resetForShow restores it on every show.
        m_repeated->setCurrentIndex(1);
        row->addWidget(namedLabel("Label7", "Повторяющиеся атрибуты"));
        row->addWidget(m_repeated, 1);
        static_cast<QVBoxLayout *>(attributes->layout())->addLayout(row);
    }

    QWidget *tags = addPage(m_pages, "TabSheet2", "Теги");
    addCheck(tags, "CheckBox10", "Заключать текст в параграфы");
    addCheck(tags, "CheckBox12", "Объединять class");
    addCheck(tags, "CheckBox13", "Объединять style");
    addCheck(tags, "CheckBox15", "Теги - в верхний регистр");
    addCheck(tags, "CheckBox16", "Заменять теги FONT таблицей стилей");
    addCheck(tags, "CheckBox17", "Отбрасывать необязательные закрывающиеся теги");

    QWidget *entities = addPage(m_pages, "TabSheet3", "HTML-символы");
    addCheck(entities, "CheckBox19", "Использовать численные представления символов");
    // In a button caption a single & marks a shortcut, so "&&" shows one literal &; "&&amp;" is
    // displayed as "&amp;".
    addCheck(entities, "CheckBox21", "Не заменять && на &&amp;");
    addCheck(entities, "CheckBox22", "Заменять кавычки на их символьные коды");
    addCheck(entities, "CheckBox23", "Не заменять пробелы на &&nbsp;");

    QWidget *layoutPage = addPage(m_pages, "TabSheet5", "Оформление");
    {
        auto *group = new QGroupBox(QStringLiteral("Отступы"));
        group->setObjectName(QStringLiteral("GroupBox5"));
        auto *g = new QVBoxLayout(group);
        auto *indent = new QCheckBox(QStringLiteral("Применять отступы"));
        indent->setObjectName(QStringLiteral("CheckBox34"));
        g->addWidget(indent);
        auto *row = new QHBoxLayout;
        m_indentSpaces = new QLineEdit;
        m_indentSpaces->setObjectName(QStringLiteral("Edit2"));
        // Digits only; typing anything else (and pasting it) is refused.
        m_indentSpaces->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_indentSpaces));
        m_indentSpaces->setEnabled(false);
        connect(indent, &QCheckBox::toggled, m_indentSpaces, &QWidget::setEnabled);
        row->addWidget(namedLabel("Label4", "Пробелов на отступ"));
        row->addWidget(m_indentSpaces);
        g->addLayout(row);
        static_cast<QVBoxLayout *>(layoutPage->layout())->addWidget(group);
    }
    addCheck(layoutPage, "CheckBox33", "Ставить переносы строки перед тегом <br>");
    addCheck(layoutPage, "CheckBox4", "Переносить атрибуты на новую строку");
    {
        auto *row = new QHBoxLayout;
        m_wrapAt = new QLineEdit;
        m_wrapAt->setObjectName(QStringLiteral("Edit3"));
        row->addWidget(namedLabel("Label2", "Переносить строку на позиции символа"));
        row->addWidget(m_wrapAt);
        static_cast<QVBoxLayout *>(layoutPage->layout())->addLayout(row);
    }

    QWidget *io = addPage(m_pages, "TabSheet4", "Ввод и вывод");
    addCheck(io, "CheckBox25", "XML-документ");
    {
        auto *form = new QFormLayout;
        m_encoding = new QComboBox;
        m_encoding->setObjectName(QStringLiteral("ComboBox3"));
        // kOutputEncodings fills the list in its own order; index 0 is what resetForShow selects.
        for (const char *e : kOutputEncodings)
            m_encoding->addItem(QString::fromLatin1(e));
        m_outputAs = new QComboBox;
        m_outputAs->setObjectName(QStringLiteral("ComboBox2"));
        // The empty first entry gives index 0 when no output type is chosen; values() passes the
        // index, 0 to 3.
        m_outputAs->addItems({QString(), QStringLiteral("HTML"), QStringLiteral("XHTML"), QStringLiteral("XML")});
        form->addRow(namedLabel("Label1", "Кодировка"), m_encoding);
        form->addRow(namedLabel("Label3", "Выводить как"), m_outputAs);
        static_cast<QVBoxLayout *>(io->layout())->addLayout(form);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *start = new QPushButton(QStringLiteral("Начать"));
    start->setObjectName(QStringLiteral("BitBtn1"));
    // As the default button, Start responds to Enter anywhere in the dialog.
    start->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName(QStringLiteral("Button1"));
    buttons->addWidget(start);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Start does not close the dialog, so several checks can run with the same options.
    connect(start, &QPushButton::clicked, this, &TidyForm::startClicked);
    // reject() ends the exec() that runCheck started.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QCheckBox *TidyForm::addCheck(QWidget *page, const char *name, const char *caption)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QString::fromLatin1(name));
    page->layout()->addWidget(box);
    return box;
}

// A spontaneous show comes from the window system, for example restoring a minimised window, and
// leaves the options as they were; only a show by the program resets them.
void TidyForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        resetForShow();
    QDialog::showEvent(event);
}

// Only the two combo boxes and the current page are reset; check boxes and typed texts keep their
// state.
void TidyForm::resetForShow()
{
    m_repeated->setCurrentIndex(1);
    m_encoding->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
}

// repeatedAttributes is 0 for "keep first" and 1 for "keep last"; outputEncoding is the entry's
// text, not its index.
TidyFormValues TidyForm::values() const
{
    TidyFormValues v;
    v.clean = checked(this, "CheckBox1");
    v.dropEmptyParas = checked(this, "CheckBox2");
    v.hideComments = checked(this, "CheckBox3");
    v.word2000 = checked(this, "CheckBox5");
    v.altTextOn = checked(this, "CheckBox6");
    v.altText = m_altText->text();
    v.uppercaseAttributes = checked(this, "CheckBox7");
    v.replaceColor = checked(this, "CheckBox9");
    v.dropProprietaryAttributes = checked(this, "CheckBox14");
    v.repeatedAttributes = m_repeated->currentIndex();
    v.encloseText = checked(this, "CheckBox10");
    v.joinClasses = checked(this, "CheckBox12");
    v.joinStyles = checked(this, "CheckBox13");
    v.uppercaseTags = checked(this, "CheckBox15");
    v.dropFontTags = checked(this, "CheckBox16");
    v.hideEndtags = checked(this, "CheckBox17");
    v.numericEntities = checked(this, "CheckBox19");
    v.keepAmpersands = checked(this, "CheckBox21");
    v.quoteMarks = checked(this, "CheckBox22");
    v.keepNbsp = checked(this, "CheckBox23");
    v.indent = checked(this, "CheckBox34");
    v.indentSpaces = m_indentSpaces->text();
    v.breakBeforeBr = checked(this, "CheckBox33");
    v.indentAttributes = checked(this, "CheckBox4");
    v.wrapAt = m_wrapAt->text();
    v.inputXml = checked(this, "CheckBox25");
    v.outputEncoding = m_encoding->currentText();
    v.outputAs = m_outputAs->currentIndex();
    return v;
}

// Called again for each language load, since the constructor only sets the built-in captions.
void TidyForm::applyLanguage(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

} // namespace qm::check

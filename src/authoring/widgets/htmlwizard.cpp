// The HTML head wizard's window: controls named like the window's components, the step kept by
// HeadWizard.
#include "authoring/widgets/htmlwizard.h"

#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// Gives the radio button its component name as object name, matching the window's other controls.
QRadioButton *radio(QWidget *parent, const char *name, const QString &text)
{
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

// Makes a plain-text memo whose Tab key moves focus rather than typing a tab, kept to a fixed
// height of four lines of its font.
QPlainTextEdit *memo(QWidget *parent, const char *name, int maxLength)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setTabChangesFocus(true);
    // A memo holds at most maxLength characters: what goes past it is cut off as it is typed or pasted.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, maxLength] {
        const QString text = m->toPlainText();
        // At or under the limit nothing changes. For example, with the description's limit of 100,
        // a paste that takes it to 130 characters is cut back to the first 100.
        if (text.size() <= maxLength)
            return;
        // Blocks the memo's signals so the shortened text's own textChanged neither runs this
        // check again nor reaches other listeners.
        const QSignalBlocker block(m);
        m->setPlainText(text.left(maxLength));
        // setPlainText puts the cursor at the start, so it is moved back to the end where typing
        // goes on.
        m->moveCursor(QTextCursor::End);
    });
    m->setFixedHeight(m->fontMetrics().lineSpacing() * 4);
    return m;
}

// A row of a form: a named label and its field.
void addRow(QFormLayout *form, QWidget *parent, const char *labelName, const QString &caption, QWidget *field)
{
    form->addRow(namedLabel(parent, labelName, caption), field);
}

} // namespace

// Lays out three pages and the back, next and cancel buttons. It then calls reset so the controls
// start at their defaults and the first step's page shows.
HtmlWizard::HtmlWizard(const TagDialogContext &ctx, QWidget *parent)
    : TagDialog(ctx, "THTMLWizard", parent)
{
    setWindowTitle(QStringLiteral("Основа html"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    // Page 1: general.
    auto *page1 = new QWidget(m_pages);
    page1->setObjectName(QStringLiteral("TabSheet1"));
    auto *form1 = new QFormLayout(page1);
    m_title = textEdit("title");
    m_author = textEdit("Edit1");
    m_copyright = textEdit("Edit2");
    m_generator = textEdit("Edit4");
    // The generator box is disabled, so the user cannot change it; reset writes its text and
    // fields() still reads it.
    m_generator->setEnabled(false);
    // The description is held to 100 characters and the keywords to 1000.
    m_description = memo(page1, "Memo1", 100);
    m_keywords = memo(page1, "Memo2", 1000);
    addRow(form1, page1, "Label6", QStringLiteral("Заголовок"), m_title);
    addRow(form1, page1, "Label1", QStringLiteral("Автор"), m_author);
    addRow(form1, page1, "Label2", QStringLiteral("Авторские права"), m_copyright);
    addRow(form1, page1, "Label3", QStringLiteral("Создано программой"), m_generator);
    addRow(form1, page1, "Label4", QStringLiteral("Описание"), m_description);
    addRow(form1, page1, "Label5", QStringLiteral("Ключевые слова"), m_keywords);
    m_pages->addTab(page1, QStringLiteral("Шаг 1 - общее"));

    // Page 2: document status.
    auto *page2 = new QWidget(m_pages);
    page2->setObjectName(QStringLiteral("TabSheet2"));
    auto *col2 = new QVBoxLayout(page2);
    auto *form2 = new QFormLayout;
    m_homePage = textEdit("Edit3");
    addRow(form2, page2, "Label7", QStringLiteral("Главная страница"), m_homePage);
    col2->addLayout(form2);
    auto *status = namedGroup(page2, "GroupBox3", QStringLiteral("Статус"));
    m_static = radio(status, "RadioButton1", QStringLiteral("статичный документ"));
    m_dynamic = radio(status, "RadioButton2", QStringLiteral("динамичный документ"));
    auto *statusRow = new QHBoxLayout(status);
    statusRow->addWidget(m_static);
    statusRow->addWidget(m_dynamic);
    col2->addWidget(status);
    auto *indexRow = new QHBoxLayout;
    auto *links = namedGroup(page2, "GroupBox1", QStringLiteral("Индексирование ссылок"));
    m_linksYes = radio(links, "RadioButton3", QStringLiteral("да"));
    m_linksNo = radio(links, "RadioButton4", QStringLiteral("нет"));
    auto *linksCol = new QVBoxLayout(links);
    linksCol->addWidget(m_linksYes);
    linksCol->addWidget(m_linksNo);
    auto *document = namedGroup(page2, "GroupBox2", QStringLiteral("Индексирование документа"));
    m_documentYes = radio(document, "RadioButton7", QStringLiteral("да"));
    m_documentNo = radio(document, "RadioButton8", QStringLiteral("нет"));
    auto *documentCol = new QVBoxLayout(document);
    documentCol->addWidget(m_documentYes);
    documentCol->addWidget(m_documentNo);
    indexRow->addWidget(links);
    indexRow->addWidget(document);
    col2->addLayout(indexRow);
    // The two whole-page choices form a group of their own.
    m_indexAll = radio(page2, "RadioButton5", QStringLiteral("индескировать всё"));
    m_indexNothing = radio(page2, "RadioButton6", QStringLiteral("ничего не индексировать"));
    auto *wholeGroup = new QButtonGroup(this);
    wholeGroup->addButton(m_indexAll);
    wholeGroup->addButton(m_indexNothing);
    auto *wholeRow = new QHBoxLayout;
    wholeRow->addWidget(m_indexAll);
    wholeRow->addWidget(m_indexNothing);
    col2->addLayout(wholeRow);
    // Only clicks react. reset's setChecked does not emit clicked, so a reset leaves the index
    // groups as reset sets them. Changing one of those groups afterwards leaves the whole-page
    // choice as it was.
    connect(m_indexAll, &QRadioButton::clicked, this, [this] { chooseWholePage(true); });
    connect(m_indexNothing, &QRadioButton::clicked, this, [this] { chooseWholePage(false); });
    auto *form2b = new QFormLayout;
    m_resourceType = textEdit("Edit5");
    addRow(form2b, page2, "Label9", QStringLiteral("Тип ресурса"), m_resourceType);
    col2->addLayout(form2b);
    col2->addStretch();
    m_pages->addTab(page2, QStringLiteral("Шаг 2 - статус документа"));

    // Page 3: HTTP equivalents.
    auto *page3 = new QWidget(m_pages);
    page3->setObjectName(QStringLiteral("TabSheet3"));
    auto *col3 = new QVBoxLayout(page3);
    auto *cache = namedGroup(page3, "GroupBox4", QStringLiteral("Кэширование"));
    auto *cacheRow = new QHBoxLayout(cache);
    const char *cacheNames[] = {"RadioButton9", "RadioButton10", "RadioButton11", "RadioButton12"};
    const char *cacheCaptions[] = {"PUBLIC", "PRIVATE", "NO-CACHE", "NO-STORE"};
    // m_cache's order must match the kinds array in fields(): index 0 Public, 1 Private, 2
    // NoCache, 3 NoStore.
    for (int i = 0; i < 4; ++i) {
        m_cache[i] = radio(cache, cacheNames[i], QString::fromLatin1(cacheCaptions[i]));
        cacheRow->addWidget(m_cache[i]);
    }
    col3->addWidget(cache);
    auto *refresh = namedGroup(page3, "GroupBox5", QStringLiteral("Автоматическая перезагрузка"));
    auto *refreshForm = new QFormLayout(refresh);
    m_interval = digitEdit("Edit7");
    m_url = textEdit("Edit8");
    addRow(refreshForm, refresh, "Label10", QStringLiteral("Интервал"), m_interval);
    addRow(refreshForm, refresh, "Label11", QStringLiteral("URL"), m_url);
    col3->addWidget(refresh);
    auto *form3 = new QFormLayout;
    m_charset = textEdit("Edit10");
    m_mime = textEdit("Edit11");
    m_language = textEdit("Edit12");
    addRow(form3, page3, "Label12", QStringLiteral("Кодировка"), m_charset);
    addRow(form3, page3, "Label13", QStringLiteral("Mime-тип"), m_mime);
    addRow(form3, page3, "Label14", QStringLiteral("Язык"), m_language);
    col3->addLayout(form3);
    col3->addStretch();
    m_pages->addTab(page3, QStringLiteral("Шаг 3 - http-эквиваленты"));

    // A tab click shows that page for a moment only: the step decides the page.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Steps count from 1 and tabs from 0. On step 1, a click on the third tab gives index 2,
        // not 0, so showStep puts the first tab back. showStep's own change is made with signals
        // blocked and does not come back here.
        if (index != m_wizard.step() - 1)
            showStep();
    });

    m_back = makeButton(QStringLiteral("<< Назад"), "Button7");
    m_next = makeButton(QStringLiteral("Далее >>"), "Button1");
    auto *cancelButton = makeButton(QStringLiteral("Отмена"), "Button2");
    connect(m_back, &QPushButton::clicked, this, &HtmlWizard::back);
    connect(m_next, &QPushButton::clicked, this, &HtmlWizard::next);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    reset();
}

void HtmlWizard::applyCaptions(const prefs::LanguageTable &lang)
{
    // Kept before the base call so applyNextCaption, and later reset, read this table for their
    // texts.
    m_lang = &lang;
    TagDialog::applyCaptions(lang);
    // The next button follows the step ("Готово" on the last).
    applyNextCaption();
}

void HtmlWizard::reset()
{
    m_wizard.reset();
    // The memos start filled with the language's hint texts, and fields() reads them as they
    // stand, so an untouched hint goes into the fields.
    m_description->setPlainText(m_lang ? m_lang->text(txt::WizardDescriptionHint) : QString());
    m_keywords->setPlainText(m_lang ? m_lang->text(txt::WizardKeywordsHint) : QString());
    for (QLineEdit *e : {m_title, m_author, m_copyright, m_homePage, m_interval, m_url, m_charset, m_language})
        e->clear();
    // These three boxes get fixed defaults instead of being cleared.
    m_generator->setText(QStringLiteral("Quillmere"));
    m_resourceType->setText(QStringLiteral("DOCUMENT"));
    m_mime->setText(QStringLiteral("text/html"));
    // Each radio group gets a default pick: dynamic, both indexing choices yes, index everything,
    // and the first cache option.
    m_dynamic->setChecked(true);
    m_linksYes->setChecked(true);
    m_documentYes->setChecked(true);
    m_indexAll->setChecked(true);
    m_cache[0]->setChecked(true);
    // m_wizard.reset comes first so showStep picks the page and buttons of the restarted step.
    showStep();
    m_title->setFocus();
}

// Copies every control into a HeadFields. Of the cache buttons, the checked one sets f.cache; if
// none is checked, f.cache keeps the value HeadFields starts with.
HeadFields HtmlWizard::fields() const
{
    HeadFields f;
    f.title = m_title->text();
    f.author = m_author->text();
    f.copyright = m_copyright->text();
    f.generator = m_generator->text();
    f.description = m_description->toPlainText();
    f.keywords = m_keywords->toPlainText();
    f.homePage = m_homePage->text();
    f.staticDocument = m_static->isChecked();
    f.indexLinks = m_linksYes->isChecked();
    f.indexDocument = m_documentYes->isChecked();
    f.indexAll = m_indexAll->isChecked();
    f.indexNothing = m_indexNothing->isChecked();
    f.resourceType = m_resourceType->text();
    const CacheControl kinds[] = {CacheControl::Public, CacheControl::Private, CacheControl::NoCache, CacheControl::NoStore};
    for (int i = 0; i < 4; ++i)
        if (m_cache[i]->isChecked())
            f.cache = kinds[i];
    f.refreshInterval = m_interval->text();
    f.refreshUrl = m_url->text();
    f.charset = m_charset->text();
    f.mimeType = m_mime->text();
    f.language = m_language->text();
    return f;
}

void HtmlWizard::next()
{
    // HeadWizard decides from the current fields whether this is the last step. On finishing, its
    // text replaces the document's selection through the context's buffer callback, and the dialog
    // is accepted whether or not that callback is set.
    if (m_wizard.next(fields()) == HeadWizard::Outcome::Finished) {
        const QString text = m_wizard.text();
        if (m_ctx.withBuffer)
            m_ctx.withBuffer([&text](TextBuffer &b) { b.replaceSelection(text); });
        accept();
        return;
    }
    // Otherwise the page follows the new step.
    showStep();
}

void HtmlWizard::back()
{
    // HeadWizard keeps the step; the window only redraws after it.
    m_wizard.back();
    showStep();
}

void HtmlWizard::showStep()
{
    {
        // Blocked so the tab change made here does not run the currentChanged handler; the scope
        // ends the block before the buttons are updated.
        const QSignalBlocker block(m_pages);
        m_pages->setCurrentIndex(m_wizard.step() - 1);
    }
    // The back button is enabled only if HeadWizard allows it for this step.
    m_back->setEnabled(m_wizard.backEnabled());
    applyNextCaption();
}

void HtmlWizard::applyNextCaption()
{
    // Asks the wizard which text the next button needs and uses the language's version when the
    // table has it. Otherwise it falls back to "Готово" for txt::WizardFinish and to the next
    // caption for any other text.
    const int text = m_wizard.nextCaptionText();
    if (m_lang && m_lang->find(text))
        m_next->setText(*m_lang->find(text));
    else
        m_next->setText(text == txt::WizardFinish ? QStringLiteral("Готово") : QStringLiteral("Далее >>"));
}

// Sets the links and document groups both to yes for all, or both to no for nothing.
void HtmlWizard::chooseWholePage(bool all)
{
    (all ? m_linksYes : m_linksNo)->setChecked(true);
    (all ? m_documentYes : m_documentNo)->setChecked(true);
}

} // namespace qm::authoring

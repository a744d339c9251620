/*
 * Builds the search window's controls and moves values between them and search::SearchFields,
 * reporting what the user does through signals. The constructor lays out the two text fields, the
 * option boxes, the three radio pairs and the two buttons, and ties the search field and four of
 * the options to fieldsChanged. setMode stores find or replace mode in m_replacing, which
 * applyCaptions reads later so that a language load keeps the action button's caption right. Enter
 * and the action button lead to actionRequested only while the button is enabled; Esc and every
 * close path lead through reject to closedByUser.
 */
#include "search/widgets/searchform.h"

#include "authoring/widgets/tagdialog.h"
#include "prefs/langtexts.h"
#include "ui/captions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::search {

namespace {

// Sets the object name and returns the same pointer, so a widget can be made and named in one
// expression.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// Stacks two widgets in a named group box; Qt makes radio buttons that share a parent exclusive,
// so each box is its own either/or choice.
QGroupBox *pairGroup(const char *name, const QString &title, QWidget *first, QWidget *second)
{
    auto *box = named(new QGroupBox(title), name);
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(first);
    layout->addWidget(second);
    return box;
}

} // namespace

SearchForm::SearchForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TSearchForm"));
    setWindowTitle(QStringLiteral("Поиск и замена"));
    setModal(false);

    auto *label1 = named(new QLabel(QStringLiteral("Найти")), "Label1");
    m_edit1 = named(new QLineEdit, "Edit1");
    m_label2 = named(new QLabel(QStringLiteral("Заменить на")), "Label2");
    m_edit2 = named(new QLineEdit, "Edit2");
    label1->setBuddy(m_edit1);
    m_label2->setBuddy(m_edit2);
    m_edit1->setMinimumWidth(280);

    m_matchCase = named(new QCheckBox(QStringLiteral("Учитывать регистр")), "CheckBox1");
    m_wholeWord = named(new QCheckBox(QStringLiteral("Слово целиком")), "CheckBox4");
    m_regex = named(new QCheckBox(QStringLiteral("Регулярные выражения")), "CheckBox5");
    auto *options = named(new QGroupBox(QStringLiteral("Опции")), "GroupBox1");
    auto *optionsLayout = new QVBoxLayout(options);
    for (QWidget *w : {m_matchCase, m_wholeWord, m_regex})
        optionsLayout->addWidget(w);

    m_forward = named(new QRadioButton(QStringLiteral("Forward")), "RadioButton1");
    m_backward = named(new QRadioButton(QStringLiteral("Backwards")), "RadioButton2");
    m_fromCursor = named(new QRadioButton(QStringLiteral("From cursor")), "RadioButton5");
    m_entireScope = named(new QRadioButton(QStringLiteral("Entire scope")), "RadioButton6");
    m_global = named(new QRadioButton(QStringLiteral("Global")), "RadioButton3");
    m_selectedText = named(new QRadioButton(QStringLiteral("Selected text")), "RadioButton4");
    // Each of the three pairs starts on its first choice: forward, from the cursor, and the whole
    // text (Global).
    m_forward->setChecked(true);
    m_fromCursor->setChecked(true);
    m_global->setChecked(true);
    QGroupBox *direction = pairGroup("GroupBox4", QStringLiteral("Направление"), m_forward, m_backward);
    QGroupBox *origin = pairGroup("GroupBox3", QStringLiteral("Origin"), m_fromCursor, m_entireScope);
    QGroupBox *scope = pairGroup("GroupBox2", QStringLiteral("Scope"), m_global, m_selectedText);

    m_action = named(new QPushButton(QStringLiteral("Найти")), "BitBtn2");
    auto *cancel = named(new QPushButton(QStringLiteral("Отмена")), "BitBtn1");
    // Enter is the window's own key (it runs the action button), whichever control has the focus.
    m_action->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto *texts = new QGridLayout;
    texts->addWidget(label1, 0, 0);
    texts->addWidget(m_edit1, 0, 1);
    texts->addWidget(m_label2, 1, 0);
    texts->addWidget(m_edit2, 1, 1);
    auto *groups = new QGridLayout;
    groups->addWidget(options, 0, 0);
    groups->addWidget(direction, 0, 1);
    groups->addWidget(origin, 1, 0);
    groups->addWidget(scope, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_action);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(texts);
    layout->addLayout(groups);
    layout->addLayout(buttons);

    connect(m_action, &QPushButton::clicked, this, &SearchForm::runAction);
    connect(cancel, &QPushButton::clicked, this, &SearchForm::reject);
    // An empty search text disables the action button, which also blocks Enter, because runAction
    // checks isEnabled before emitting.
    connect(m_edit1, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_action->setEnabled(!text.isEmpty());
        emit fieldsChanged();
    });
    // Direction and origin are not watched. Switching the scope back to Global still signals,
    // because m_selectedText's toggled fires when it is unchecked.
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{m_matchCase, m_wholeWord, m_regex, m_selectedText})
        connect(b, &QAbstractButton::toggled, this, &SearchForm::fieldsChanged);
}

void SearchForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
    // The table gives the action button its find caption; in replace mode it reads "Заменить".
    authoring::setCaption(m_action, lang, m_replacing ? txt::ReplaceAction : txt::FindAction);
}

void SearchForm::setMode(Mode mode, const prefs::LanguageTable &lang)
{
    const bool replacing = mode == Mode::Replace;
    m_replacing = replacing;
    // In find mode the replacement label is painted a fixed grey (128, 128, 128); in replace mode
    // it takes the dialog's own text colour again.
    QPalette p = m_label2->palette();
    p.setColor(QPalette::WindowText, replacing ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
    m_label2->setPalette(p);
    m_edit2->setEnabled(replacing);
    authoring::setCaption(m_action, lang, replacing ? txt::ReplaceAction : txt::FindAction);
}

// Reads every control; the forward, from-cursor and global choices are implied by their partner
// buttons being unchecked.
SearchFields SearchForm::fields() const
{
    SearchFields f;
    f.text = m_edit1->text();
    f.replacement = m_edit2->text();
    f.matchCase = m_matchCase->isChecked();
    f.wholeWord = m_wholeWord->isChecked();
    f.regex = m_regex->isChecked();
    f.backward = m_backward->isChecked();
    f.entireScope = m_entireScope->isChecked();
    f.selectedText = m_selectedText->isChecked();
    return f;
}

// Writes back only the text and the origin and scope pairs; the replacement, the three options and
// the direction stay as the user left them. The text is set only when it differs, so an unchanged
// value fires no textChanged and no fieldsChanged.
void SearchForm::setFields(const SearchFields &f)
{
    if (m_edit1->text() != f.text)
        m_edit1->setText(f.text);
    (f.entireScope ? m_entireScope : m_fromCursor)->setChecked(true);
    (f.selectedText ? m_selectedText : m_global)->setChecked(true);
}

// Setting the text may fire textChanged, whose handler enables the action button by the text
// alone, so result.actionEnabled is applied after it and has the last word. The focus then goes to
// the search field with all its text selected, so typing replaces it.
void SearchForm::applyActivation(const SearchFields &fields, const ActivationResult &result)
{
    if (m_edit1->text() != fields.text)
        m_edit1->setText(fields.text);
    m_action->setEnabled(result.actionEnabled);
    m_selectedText->setEnabled(result.selectedTextEnabled);
    m_global->setEnabled(result.globalEnabled);
    (fields.selectedText ? m_selectedText : m_global)->setChecked(true);
    m_edit1->setFocus();
    m_edit1->selectAll();
}

void SearchForm::runAction()
{
    if (m_action->isEnabled())
        emit actionRequested();
}

void SearchForm::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives both when the window gains and when it loses activation;
    // isActiveWindow keeps only the gain, so activated fires once each time the window comes to
    // the front.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void SearchForm::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Enter or keypad Enter runs the action; with Shift, Ctrl or Alt the key goes on
    // to QDialog. A bare Enter is consumed here, so QDialog's default-button handling never sees
    // it.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            runAction();
            return;
        }
    }
    QDialog::keyPressEvent(event); // Esc: reject()
}

// Esc, the close button and the window's close box all end here.
void SearchForm::reject()
{
    // QDialog::reject hides the window before the signal, so whoever handles closedByUser already
    // sees it hidden.
    QDialog::reject();
    emit closedByUser();
}

} // namespace qm::search

/*
 * Supplies the base class for tag dialogs and the helpers they build with. TagDialog keeps the
 * context it was made with and routes every outside effect through it: insertion, messages, colour
 * choice, path resolution and buffer access. Each of these has a fallback when the context leaves
 * it empty. Subclasses build their controls with textEdit, digitEdit, makeButton and
 * insertCloseRow, and implement reset and onInsert. showEvent calls reset on each programmatic
 * show, and the insert button runs onInsert under guarded so that a std::exception becomes an
 * error box. The free functions name widgets, set captions where the language table has an entry,
 * add list entries and ask the relative-path question.
 */
#include "authoring/widgets/tagdialog.h"

#include "app/mainini.h"
#include "authoring/digitfilter.h"
#include "authoring/insertion.h"
#include "authoring/pathfield.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qm::authoring {

namespace {

// Key filter for digit fields. A single printable character is dropped when acceptsDigitKey
// rejects it for the field's current text. Everything else goes on: multi-character or
// non-printable key text, and events on objects that are not line edits.
class DigitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            const auto *edit = qobject_cast<QLineEdit *>(watched);
            // Control keys (Ctrl+C, Ctrl+V …) pass; printable characters other than digits do not.
            if (text.size() == 1 && text[0].isPrint() && edit && !acceptsDigitKey(text[0], edit->text()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Capitalises only the first character, so "yes" becomes "Yes"; an empty string is returned
// unchanged.
QString firstUpper(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

} // namespace

Inserter bufferInserter(BufferAccess withBuffer, std::function<bool()> upperCaseTags)
{
    // The upper-case setting is read at each insertion, not when the inserter is made, so a change
    // to it applies from the next insert. An empty setting callable means no upper case, and with
    // no buffer access the insertion is dropped.
    return [withBuffer = std::move(withBuffer), upperCaseTags = std::move(upperCaseTags)](const Insertion &i) {
        if (withBuffer)
            withBuffer([&](TextBuffer &b) { InsertText(b, i, upperCaseTags && upperCaseTags()); });
    };
}

QString currentSelection(const BufferAccess &withBuffer)
{
    QString text;
    // Returns an empty string when there is no buffer access, just as for an empty selection.
    if (withBuffer)
        withBuffer([&](TextBuffer &b) { text = b.selectedText(); });
    return text;
}

int askRelativePathQuestion(QWidget *parent, const prefs::LanguageTable &lang)
{
    // A local modal dialog; exec blocks until Yes, No, Esc or the close box ends it.
    QDialog box(parent);
    box.setWindowTitle(QString::fromLatin1(ui::kProductName));
    auto *icon = new QLabel(&box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    auto *label = new QLabel(prefs::formatMessage(lang.text(txt::RelativePathPrompt)), &box);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    auto *remember = new QCheckBox(lang.text(txt::DontAskAgain), &box);
    remember->setObjectName(QStringLiteral("CheckBox1"));
    auto *yes = new QPushButton(firstUpper(lang.text(txt::YesWord)), &box);
    yes->setObjectName(QStringLiteral("Button1"));
    auto *no = new QPushButton(firstUpper(lang.text(txt::NoWord)), &box);
    no->setObjectName(QStringLiteral("Button2"));
    QObject::connect(yes, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, &box, &QDialog::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(label, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(top);
    layout->addWidget(remember);
    layout->addLayout(buttons);
    // Esc and the close box count as No.
    const bool accepted = box.exec() == QDialog::Accepted;
    // relativePathAnswer combines the answer with the don't-ask-again box into the int that the
    // path code receives.
    return relativePathAnswer(accepted, remember->isChecked());
}

void installDigitFilter(QLineEdit *edit)
{
    // The filter is parented to the edit, so it is destroyed with the edit. Each call installs a
    // new filter.
    edit->installEventFilter(new DigitFilter(edit));
}

void addEntryToList(QLineEdit *entry, QListWidget *list)
{
    // Empty text adds nothing and repeated text is added again. In every case focus returns to the
    // entry so the next item can be typed at once.
    if (!entry->text().isEmpty()) {
        list->addItem(entry->text());
        entry->clear();
    }
    entry->setFocus();
}

// These three setters change a caption only when lang.find has an entry for the id; otherwise the
// built-in text stays.
void setCaption(QLabel *w, const prefs::LanguageTable &lang, int text)
{
    if (const auto t = lang.find(text))
        w->setText(*t);
}

void setCaption(QAbstractButton *w, const prefs::LanguageTable &lang, int text)
{
    if (const auto t = lang.find(text))
        w->setText(*t);
}

void setWindowCaption(QWidget *w, const prefs::LanguageTable &lang, int text)
{
    if (const auto t = lang.find(text))
        w->setWindowTitle(*t);
}

QLabel *namedLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QComboBox *namedList(QWidget *parent, const char *name, const QStringList &items, bool editable)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // Editability is set before the items are added. Adding items to an empty combo makes the
    // first one current, which is the index the dialogs' reset restores.
    c->setEditable(editable);
    c->addItems(items);
    return c;
}

QGroupBox *namedGroup(QWidget *parent, const char *name, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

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

TagDialog::TagDialog(const TagDialogContext &ctx, const char *className, QWidget *parent)
    : QDialog(parent), m_ctx(ctx)
{
    // The given class name becomes the dialog's object name.
    setObjectName(QLatin1String(className));
}

void TagDialog::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

void TagDialog::showEvent(QShowEvent *event)
{
    // Only non-spontaneous shows, those started by show() or exec() from the program, reset the
    // dialog. A show caused by the window system, such as restoring a minimised window, keeps what
    // the user typed.
    if (!event->spontaneous())
        reset();
    QDialog::showEvent(event);
}

QString TagDialog::resolvePath(const QString &fieldText)
{
    // Without an ini the field text only has its file scheme stripped and nothing is asked.
    // Otherwise ShowNCalc gets the document's path, empty when unknown, and a callback that asks
    // the relative-path question.
    const QString document = m_ctx.documentPath ? m_ctx.documentPath() : QString();
    if (!m_ctx.ini)
        return stripFileScheme(fieldText);
    return ShowNCalc(fieldText, document, *m_ctx.ini, [this] {
        // A question callback in the context takes precedence. Otherwise the built-in dialog is
        // shown, using an empty language table when the context has none.
        if (m_ctx.askRelativePath)
            return m_ctx.askRelativePath(this);
        // The static empty table lives for the whole program, so the reference passed on stays
        // valid.
        static const prefs::LanguageTable none;
        return askRelativePathQuestion(this, m_ctx.lang ? *m_ctx.lang : none);
    });
}

PathResolver TagDialog::pathResolver()
{
    // The resolver captures this, so it must not be called after the dialog is destroyed.
    return [this](const QString &text) { return resolvePath(text); };
}

void TagDialog::insert(const Insertion &insertion)
{
    // With no inserter in the context the insertion is dropped silently.
    if (m_ctx.insert)
        m_ctx.insert(insertion);
}

void TagDialog::showMessage(int text)
{
    // Without a language table the warning shows only the text id as a number.
    ui::showWarning(this, m_ctx.lang ? prefs::formatMessage(m_ctx.lang->text(text)) : QString::number(text));
}

QColor TagDialog::chooseColour(const QColor &initial)
{
    // A colour chooser in the context replaces the standard Qt colour dialog.
    if (m_ctx.chooseColour)
        return m_ctx.chooseColour(this, initial);
    return QColorDialog::getColor(initial, this);
}

void TagDialog::guarded(const std::function<void()> &handler)
{
    // Only std::exception is caught and shown as an error box; other thrown types propagate out of
    // the handler.
    try {
        handler();
    } catch (const std::exception &e) {
        ui::showError(this, QString::fromUtf8(e.what()));
    }
}

QPushButton *TagDialog::makeButton(const QString &caption, const char *name)
{
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    // Neither auto-default nor default, so Return in a field never presses any of these buttons.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QHBoxLayout *TagDialog::insertCloseRow(const char *insertName)
{
    // The insert and close buttons are kept in members so subclasses can recaption them, as the
    // URL encoder does. Each call replaces the stored pointers.
    m_insertButton = makeButton(QStringLiteral("Вставить код"), insertName);
    m_closeButton = makeButton(QStringLiteral("Закрыть"), "TCloseFrame1");
    connect(m_insertButton, &QPushButton::clicked, this, [this] { guarded([this] { onInsert(); }); });
    // Close rejects the dialog and inserts nothing.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_insertButton);
    row->addWidget(m_closeButton);
    return row;
}

QLineEdit *TagDialog::digitEdit(const char *name)
{
    // Built on textEdit, so digit fields get the same parent and naming, with the digit filter
    // added on top.
    QLineEdit *e = textEdit(name);
    installDigitFilter(e);
    return e;
}

QLineEdit *TagDialog::textEdit(const char *name)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace qm::authoring

/*
 * Runs the modal date-and-time dialog. Each time it is shown it reads the pattern list from
 * date.ini in the data folder. It formats every pattern against one moment taken from the injected
 * clock and lists the results, shortened to the list's width. Add, change and remove edit the
 * in-memory DateFormatList, then rebuild the list with the row that the list returns. Insert and
 * copy format the chosen pattern again in full, so they never use the shortened display text.
 * showEvent sets m_loaded, and done writes the patterns back only while it is set.
 */
#include "snippets/widgets/dateform.h"

#include "app/datafile.h"
#include "authoring/insertion.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"
#include "ui/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qm::snippets {

namespace {
QString dateFile(const app::AppFolders &folders)
{
    // The file name is appended with no separator, so this relies on folders.data() already ending
    // with one.
    return folders.data() + QStringLiteral("date.ini");
}
} // namespace

// now and locale are stored rather than called here: rebuild calls now to take a fresh moment, and
// fullText calls locale each time it formats a pattern.
DateForm::DateForm(const app::AppFolders &folders, const prefs::LanguageTable *lang, authoring::BufferAccess withBuffer,
                   std::function<QDateTime()> now, std::function<QLocale()> locale, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
    , m_lang(lang)
    , m_withBuffer(std::move(withBuffer))
    , m_now(std::move(now))
    , m_locale(std::move(locale))
{
    setObjectName(QStringLiteral("TDateForm"));
    setWindowTitle(QStringLiteral("Вставка даты и времени"));
    setModal(true);
    // Reparents each new widget to the dialog, so the widget is owned and deleted with the dialog
    // even before it is placed in a layout.
    auto named = [this](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        w->setParent(this);
        return w;
    };
    auto *label = named(new QLabel(QStringLiteral("Выберите вид")), "Label1");
    m_view = named(new QListWidget, "ListBox1");
    m_view->setMinimumSize(260, 220);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    label->setBuddy(m_view);
    auto *addButton = named(new QPushButton(QStringLiteral("Добавить")), "BitBtn1");
    auto *changeButton = named(new QPushButton(QStringLiteral("Изменить")), "BitBtn2");
    auto *deleteButton = named(new QPushButton(QStringLiteral("Удалить")), "BitBtn3");
    auto *refreshButton = named(new QPushButton(QStringLiteral("Обновить")), "BitBtn4");
    auto *insertButton = named(new QPushButton(QStringLiteral("Вставить")), "Button2");
    auto *copyButton = named(new QPushButton(QStringLiteral("В буфер обмена")), "Button3");
    auto *closeButton = named(new QPushButton(QStringLiteral("Закрыть")), "Button1");
    // Makes Enter in the dialog trigger Insert.
    insertButton->setDefault(true);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {addButton, changeButton, deleteButton, refreshButton})
        buttons->addWidget(b);
    // The stretch pushes the list-editing buttons to the top and Insert, Copy and Close to the
    // bottom.
    buttons->addStretch();
    for (QPushButton *b : {insertButton, copyButton, closeButton})
        buttons->addWidget(b);
    auto *left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(m_view, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(addButton, &QPushButton::clicked, this, &DateForm::add);
    connect(changeButton, &QPushButton::clicked, this, &DateForm::change);
    connect(deleteButton, &QPushButton::clicked, this, &DateForm::remove);
    // Refresh keeps the selected row but takes a new moment from m_now, so the listed times move
    // on.
    connect(refreshButton, &QPushButton::clicked, this, [this] { rebuild(selected()); });
    connect(insertButton, &QPushButton::clicked, this, &DateForm::insert);
    connect(copyButton, &QPushButton::clicked, this, &DateForm::copy);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // Queued so that insert, which accepts and closes the dialog, runs after the list has finished
    // handling the double click rather than inside its signal.
    connect(m_view, &QListWidget::itemDoubleClicked, this, [this] { QMetaObject::invokeMethod(this, &DateForm::insert, Qt::QueuedConnection); });
}

void DateForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

void DateForm::showEvent(QShowEvent *event)
{
    // A missing or unreadable file yields empty text, which gives an empty pattern list. The list
    // is reread on every show; the previous showing's edits were already written back by done.
    m_list.patterns = readDatePatterns(app::readDataText(dateFile(m_folders), 1251).value_or(QString()));
    // Set before the dialog can close, so that done knows there is a list to write back.
    m_loaded = true;
    QDialog::showEvent(event);
    // A fresh showing starts with no row selected.
    rebuild(-1);
    m_view->setFocus();
}

void DateForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The list is rendered only while visible, so a resize before the first show, when no patterns
    // are loaded, does no work.
    if (isVisible())
        rebuild(selected());
}

int DateForm::selected() const
{
    const int row = m_view->currentRow();
    // A current row that is not actually selected counts as none. The edit, insert and copy
    // actions therefore act only on a highlighted row.
    return row >= 0 && m_view->currentItem() && m_view->currentItem()->isSelected() ? row : -1;
}

QString DateForm::fullText(int index) const
{
    // Uses the moment taken by the last rebuild, so the inserted or copied text matches what the
    // list shows, not a later time.
    return formatMoment(m_list.patterns.at(index), m_moment, m_locale());
}

void DateForm::rebuild(int select)
{
    m_moment = m_now();
    const QFontMetrics metrics(m_view->font());
    // The text budget is the viewport width minus both frame edges and a 4 px margin; for example,
    // 260 − 2×1 − 4 = 254 px.
    const int width = m_view->viewport()->width() - 2 * m_view->frameWidth() - 4;
    // Keeps clearing, refilling and reselecting from emitting the list's signals.
    const QSignalBlocker block(m_view);
    m_view->clear();
    for (int i = 0; i < m_list.patterns.size(); ++i)
        m_view->addItem(shortenedDisplay(fullText(i), width, [&metrics](const QString &s) { return metrics.horizontalAdvance(s); }));
    // An out-of-range row, such as −1 or an index past the end, leaves no row current.
    if (select >= 0 && select < m_view->count())
        m_view->setCurrentRow(select);
    else
        m_view->setCurrentRow(-1);
}

std::optional<QString> DateForm::askPattern(int title, int prompt, const QString &preset)
{
    // Repeats the question until the user cancels or enters a pattern that isStorablePattern
    // accepts. The input is trimmed first, and a rejected pattern shows a warning before asking
    // again.
    while (true) {
        bool ok = false;
        const QString pattern = QInputDialog::getText(this, m_lang->text(title), m_lang->text(prompt), QLineEdit::Normal,
                                                      preset, &ok).trimmed();
        if (!ok)
            return std::nullopt;
        if (isStorablePattern(pattern))
            return pattern;
        ui::showWarning(this, m_lang->text(txt::DatePatternUnusable));
    }
}

void DateForm::add()
{
    // title and prompt are text numbers in the language table. The new pattern is placed relative
    // to the selected row, or −1 when none is selected, and the rebuilt list selects the row that
    // m_list.add returns.
    if (const auto p = askPattern(587, 588, QString()))
        rebuild(m_list.add(selected(), *p));
}

void DateForm::change()
{
    const int at = selected();
    if (at < 0)
        return;
    // The dialog is preset with the current pattern, so the user edits it rather than retyping it.
    if (const auto p = askPattern(585, 586, m_list.patterns.at(at)))
        rebuild(m_list.change(at, *p));
}

void DateForm::remove()
{
    const int at = selected();
    if (at >= 0)
        rebuild(m_list.remove(at));
}

void DateForm::insert()
{
    const int at = selected();
    if (at < 0)
        return;
    const QString text = fullText(at);
    // With no buffer callback nothing is inserted, but the dialog still closes.
    if (m_withBuffer)
        m_withBuffer([&text](authoring::TextBuffer &b) { authoring::insertDirect(b, text); });
    accept();
}

void DateForm::copy()
{
    const int at = selected();
    if (at >= 0)
        QApplication::clipboard()->setText(fullText(at));
}

void DateForm::done(int result)
{
    // done can be reached without a showing in between, for example after a close. Without a
    // loaded list there is nothing to write.
    if (!m_loaded) {
        QDialog::done(result);
        return;
    }
    // Cleared before writing, so a second done in the same showing does not write the file again.
    m_loaded = false;
    const QString path = dateFile(m_folders);
    // The file is read again and passed to writeDatePatterns together with the current patterns,
    // which builds the new content from both.
    const QString old = app::readDataText(path, 1251).value_or(QString());
    QString error;
    // A failed write reports the native path and the error text, but the dialog closes anyway and
    // the edits are not kept.
    if (!app::writeFileAtomically(path, writeDatePatterns(old, m_list.patterns).toUtf8(), &error))
        ui::showError(this, prefs::formatMessage(m_lang->text(txt::FileNotWritten), QDir::toNativeSeparators(path))
                                + QLatin1Char('\n') + error);
    QDialog::done(result);
}

} // namespace qm::snippets

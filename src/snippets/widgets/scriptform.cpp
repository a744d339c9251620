/*
 * Runs the modal script library. Its tree is filled from scripts/cat.ini under the program folder,
 * and three tabs hold the parameters, the editable code and a browser preview. Choosing a leaf
 * parses its file into m_script and builds the parameter rows and code through showScript, using
 * the lines of the current language's scripts.txt. Editing a value updates m_rows and regenerates
 * all the code from m_script, which replaces any hand edits on the code page. m_filling is raised
 * around table changes made by the program, so cellChanged does not feed them into rowEdited.
 */
#include "snippets/widgets/scriptform.h"

#include "app/datafile.h"
#include "app/tempfiles.h"
#include "authoring/insertion.h"
#include "documents/texttools.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/browserview.h"
#include "ui/captions.h"
#include "ui/editorview.h"
#include "ui/messages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace qm::snippets {

namespace {
// Item data role holding a leaf's full file path; nodes that are not scripts carry an empty value.
constexpr int kPathRole = Qt::UserRole;
// Tab indexes in the order the constructor adds the tabs; reordering the tabs means changing
// these.
enum Page { SettingsPage = 0, CodePage = 1, PreviewPage = 2 };
// Parallel to kBrowserLetters and to the script's browsers flags: index i is the tooltip, letter
// and flag of button i.
const char *const kBrowserHints[5] = {"Inretnet Explorer", "Netscape Navigator", "Opera", "Mozilla", "FireFox"};
const char *const kBrowserLetters[5] = {"IE", "NN", "O", "M", "FF"};
} // namespace

ScriptForm::ScriptForm(ScriptFormContext ctx, QWidget *parent)
    : QDialog(parent)
    , m_ctx(std::move(ctx))
{
    setObjectName(QStringLiteral("TScriptForm"));
    setWindowTitle(QStringLiteral("Библиотека скриптов"));
    setModal(true);
    resize(820, 540);
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    auto *settings = new QWidget;
    settings->setObjectName(QStringLiteral("TabSheet1"));
    // Column 0 holds the read-only parameter label and column 1 its value.
    m_values = new QTableWidget(0, 2);
    m_values->setObjectName(QStringLiteral("ValueListEditor1"));
    m_values->setHorizontalHeaderLabels({QStringLiteral("Свойство"), QStringLiteral("Значение")});
    m_values->horizontalHeader()->setStretchLastSection(true);
    m_values->verticalHeader()->hide();
    m_values->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *worksIn = new QLabel(QStringLiteral("Работает в браузерах"));
    worksIn->setObjectName(QStringLiteral("Label1"));
    auto *marks = new QHBoxLayout;
    marks->addWidget(worksIn);
    // The Browser1..Browser5 buttons have their checked state set from the chosen script's
    // browsers flags in nodeChosen.
    for (int i = 0; i < 5; ++i) {
        auto *b = new QToolButton;
        b->setObjectName(QStringLiteral("Browser%1").arg(i + 1));
        b->setCheckable(true);
        b->setText(QString::fromLatin1(kBrowserLetters[i]));
        b->setToolTip(QString::fromLatin1(kBrowserHints[i]));
        b->setAutoRaise(true);
        m_marks[std::size_t(i)] = b;
        marks->addWidget(b);
    }
    marks->addStretch();
    auto *settingsLayout = new QVBoxLayout(settings);
    settingsLayout->addWidget(m_values, 1);
    settingsLayout->addLayout(marks);

    auto *codePage = new QWidget;
    codePage->setObjectName(QStringLiteral("TabSheet3"));
    m_code = new ui::EditorView(codePage);
    m_code->setObjectName(QStringLiteral("SynEdit1"));
    m_code->setLineNumbersVisible(true);
    // Without colour schemes, the code editor keeps its default colouring.
    if (m_ctx.colours)
        m_code->setScheme(QStringLiteral("web"), *m_ctx.colours);
    auto *codeLayout = new QVBoxLayout(codePage);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(m_code);

    auto *previewPage = new QWidget;
    previewPage->setObjectName(QStringLiteral("TabSheet2"));
    m_previewBox = new QVBoxLayout(previewPage);
    m_previewBox->setContentsMargins(0, 0, 0, 0);
    // Stays hidden until creating the browser fails. Once shown, it also stops refreshPreview from
    // trying to create the browser again.
    m_noBrowser = new QLabel;
    m_noBrowser->setWordWrap(true);
    m_noBrowser->hide();
    m_previewBox->addWidget(m_noBrowser);

    m_pages->addTab(settings, QStringLiteral("Настройки"));
    m_pages->addTab(codePage, QStringLiteral("Редактирование кода"));
    m_pages->addTab(previewPage, QStringLiteral("Просмотр"));

    auto *insertButton = new QPushButton(QStringLiteral("Вставить код"));
    insertButton->setObjectName(QStringLiteral("InsertFrame1"));
    auto *closeButton = new QPushButton(QStringLiteral("Закрыть"));
    closeButton->setObjectName(QStringLiteral("TCloseFrame1"));
    // Keeps Enter pressed in the table or the editor from clicking Insert or Close.
    insertButton->setAutoDefault(false);
    closeButton->setAutoDefault(false);
    auto *split = new QSplitter;
    split->addWidget(m_tree);
    split->addWidget(m_pages);
    split->setStretchFactor(1, 1);
    // The initial widths of the tree and the tabs; the stretch factor gives any extra width to the
    // tabs.
    split->setSizes({260, 560});
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(insertButton);
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { nodeChosen(item); });
    // Only edits in the value column count, and only while the program is not filling the table
    // itself.
    connect(m_values, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (column == 1 && !m_filling)
            rowEdited(row);
    });
    connect(m_pages, &QTabWidget::currentChanged, this, &ScriptForm::pageChanged);
    connect(insertButton, &QPushButton::clicked, this, &ScriptForm::insert);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ScriptForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

QString ScriptForm::previewFile() const
{
    // A single fixed file in the scripts temp folder; each preview overwrites it.
    return m_ctx.folders.scriptsTemp() + QStringLiteral("tempscript.htm");
}

QStringList ScriptForm::languageLines() const
{
    // An absent or empty language name falls back to kDefaultLanguage.
    QString name = m_ctx.languageName ? m_ctx.languageName() : QString();
    if (name.isEmpty())
        name = QString::fromUtf8(prefs::kDefaultLanguage);
    const QString folder = m_ctx.folders.language(name);
    // Read in the language folder's own code page. A missing file gives no lines, and scripts are
    // then shown without language texts.
    const auto text = app::readDataText(folder + QStringLiteral("scripts.txt"), prefs::languageCodePage(folder));
    return text ? documents::splitLines(*text) : QStringList();
}

void ScriptForm::showEvent(QShowEvent *event)
{
    // Each showing starts over: the editor is unmodified, the settings tab is current, the tree is
    // reread from disk and no script is chosen.
    m_code->setModified(false);
    m_pages->setCurrentIndex(SettingsPage);
    buildTree();
    clearComponents();
    QDialog::showEvent(event);
}

void ScriptForm::buildTree()
{
    // Stops clearing and refilling from emitting currentItemChanged, so nodeChosen does not run
    // for each transient item.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    const QString root = m_ctx.folders.program + QStringLiteral("scripts/");
    const auto catalogue = app::readDataText(root + QStringLiteral("cat.ini"), 1251);
    // Without a catalogue the tree stays empty and no message is shown.
    if (!catalogue)
        return;
    const QStringList lines = languageLines();
    // readCatalogue gets a reader that resolves paths against the scripts folder, in the same code
    // page, together with the language lines.
    const QList<ScriptNode> tree = readCatalogue(*catalogue, [&root](const QString &path) {
        return app::readDataText(root + path, 1251);
    }, lines);
    // Held in a std::function so the lambda can call itself. It adds nodes depth-first in
    // catalogue order and stores the full path only on nodes that have one.
    std::function<void(QTreeWidgetItem *, const ScriptNode &)> add = [&](QTreeWidgetItem *parent, const ScriptNode &n) {
        auto *item = new QTreeWidgetItem(QStringList{n.title});
        if (!n.path.isEmpty())
            item->setData(0, kPathRole, root + n.path);
        if (parent)
            parent->addChild(item);
        else
            m_tree->addTopLevelItem(item);
        for (const ScriptNode &child : n.children)
            add(item, child);
    };
    for (const ScriptNode &n : tree)
        add(nullptr, n);
}

void ScriptForm::clearComponents()
{
    m_script.reset();
    m_rows.clear();
    // Raised so the cellChanged signals caused by replacing the items are ignored.
    m_filling = true;
    // Dropping to zero rows first removes every old item and combo-box cell widget before the
    // placeholder row is made.
    m_values->setRowCount(0);
    // The state without a script: one empty row, the list disabled.
    m_values->setRowCount(1);
    m_values->setItem(0, 0, new QTableWidgetItem);
    m_values->setItem(0, 1, new QTableWidgetItem);
    m_values->setEnabled(false);
    m_filling = false;
    m_code->setText(QString());
    // The browser exists only after a first preview; if it exists, its page is blanked.
    if (m_browser)
        m_browser->navigate(QUrl(QStringLiteral("about:blank")));
    for (QToolButton *b : m_marks)
        b->setChecked(false);
}

void ScriptForm::nodeChosen(QTreeWidgetItem *item)
{
    // Only a leaf with a stored path loads a script. A folder node, a node without a path, or no
    // item at all (the tree cleared) resets the form.
    if (!item || item->childCount() > 0 || item->data(0, kPathRole).toString().isEmpty()) {
        clearComponents();
        return;
    }
    const QString path = item->data(0, kPathRole).toString();
    const auto text = app::readDataText(path, 1251);
    // The form is cleared before the error is shown, so the previous script does not stay on
    // display.
    if (!text) {
        clearComponents();
        ui::showError(this, prefs::formatMessage(m_ctx.lang->text(txt::FileUnreadable), QDir::toNativeSeparators(path)));
        return;
    }
    m_script = parseScriptFile(*text);
    const ScriptView view = showScript(*m_script, languageLines());
    m_rows = view.rows;
    fillRows();
    m_code->setText(view.text);
    for (std::size_t b = 0; b < m_marks.size(); ++b)
        m_marks[b]->setChecked(m_script->browsers[b]);
    // A script with no parameters leaves the table disabled.
    m_values->setEnabled(!m_rows.isEmpty());
    // The preview is refreshed only when its tab is open; otherwise pageChanged refreshes it when
    // the tab is opened.
    if (m_pages->currentIndex() == PreviewPage)
        refreshPreview();
}

void ScriptForm::fillRows()
{
    m_filling = true;
    m_values->setRowCount(0);
    // Clearing to zero first drops the previous script's items and combo boxes.
    m_values->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const ParameterRow &row = m_rows.at(r);
        auto *label = new QTableWidgetItem(row.label);
        // The label cell lacks ItemIsEditable, so only values can be edited.
        label->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_values->setItem(r, 0, label);
        // For a row with choices, the value item is read-only and a combo box over it is the
        // editor; the combo box copies its text into the item.
        if (row.pick) {
            auto *value = new QTableWidgetItem(row.value);
            value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_values->setItem(r, 1, value);
            auto *choices = new QComboBox;
            choices->setObjectName(QStringLiteral("Pick%1").arg(row.number));
            choices->addItems(row.picks);
            const int at = choices->findText(row.value);
            if (at >= 0)
                choices->setCurrentIndex(at);
            else {
                choices->insertItem(0, row.value);
                choices->setCurrentIndex(0);
            }
            connect(choices, &QComboBox::currentTextChanged, this, [this, r](const QString &text) {
                // r is captured by value; the bound check keeps a combo box from writing into a
                // row past the current row list.
                if (m_filling || r >= m_rows.size())
                    return;
                m_values->item(r, 1)->setText(text); // runs rowEdited through cellChanged
            });
            m_values->setCellWidget(r, 1, choices);
        } else {
            m_values->setItem(r, 1, new QTableWidgetItem(row.value));
        }
    }
    m_filling = false;
}

void ScriptForm::rowEdited(int row)
{
    if (!m_script || row < 0 || row >= m_rows.size())
        return;
    QTableWidgetItem *item = m_values->item(row, 1);
    const QString value = item ? item->text() : QString();
    // An empty value is refused: the user is told, and the previous value is restored under
    // m_filling so the restore does not run rowEdited again.
    if (value.isEmpty()) {
        ui::showInfo(this, m_ctx.lang->text(435));
        m_filling = true;
        if (item)
            item->setText(m_rows.at(row).value);
        m_filling = false;
        return;
    }
    m_rows[row].value = value;
    regenerate();
}

void ScriptForm::regenerate()
{
    if (!m_script)
        return;
    // The code is rebuilt from the script as first parsed plus all current rows, so hand edits on
    // the code page are overwritten.
    m_code->setText(regenerateScript(*m_script, m_rows, languageLines()));
    if (m_pages->currentIndex() == PreviewPage)
        refreshPreview();
}

void ScriptForm::pageChanged(int page)
{
    if (page == PreviewPage)
        refreshPreview();
}

void ScriptForm::refreshPreview()
{
    // The browser is created on the first preview unless an earlier attempt failed. It has no
    // parent until the layout takes it.
    if (!m_browser && m_noBrowser->isHidden()) {
        QString error;
        m_browser = ui::createBrowserView(nullptr, &error);
        if (m_browser) {
            m_browser->setObjectName(QStringLiteral("WebBrowser1"));
            m_previewBox->addWidget(m_browser, 1);
        } else {
            m_noBrowser->setText(prefs::formatMessage(m_ctx.lang->text(txt::BrowserModuleMissing), error));
            m_noBrowser->show();
        }
    }
    const QString text = m_code->text();
    // Empty code or no browser navigates nowhere, so the last page stays shown.
    if (text.isEmpty() || !m_browser)
        return;
    const QString path = previewFile();
    // Creates the temp folder if needed before writing into it.
    QDir().mkpath(m_ctx.folders.scriptsTemp());
    QString error;
    if (!app::writeBrowserPage(path, text, &error)) {
        ui::showError(this, prefs::formatMessage(m_ctx.lang->text(txt::FileNotWritten), QDir::toNativeSeparators(path))
                                + QLatin1Char('\n') + error);
        return;
    }
    // Registers the file so it is removed at exit.
    if (m_ctx.tempFiles)
        m_ctx.tempFiles->add(path);
    m_browser->navigate(QUrl::fromLocalFile(path));
}

void ScriptForm::insert()
{
    const QString text = m_code->text();
    // Empty code is not inserted, and the window stays open after inserting.
    if (text.isEmpty() || !m_ctx.withBuffer)
        return;
    m_ctx.withBuffer([&text](authoring::TextBuffer &b) { authoring::insertDirect(b, text); });
}

void ScriptForm::done(int result)
{
    // Every close, by any route, drops the script, the code and the preview page.
    clearComponents();
    QDialog::done(result);
}

} // namespace qm::snippets

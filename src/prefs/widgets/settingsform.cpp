/*
 * Runs the preferences dialog. On the left is a tree of page names read from the language's .txt
 * file; on the right is a stack holding one page per SettingsPage value, all built once in the
 * constructor. Selecting a node maps it to a page through pageOfNode and reloads that page from
 * its store (the main ini, the corrections file, the menu's shortcuts or a colour scheme file), so
 * unsaved edits are lost when the user leaves a page. Each page's save button packs its fields
 * into a page struct and hands it to a save function inside guarded, which turns a thrown
 * std::exception into an error message. After saving, the optional callbacks in the context let
 * the rest of the program apply the change. The colour page is the one without a save button: it
 * writes the chosen class to its file on every change.
 */
#include "prefs/widgets/settingsform.h"

#include "app/datafile.h"
#include "app/inidocument.h"
#include "app/settingskeys.h"
#include "documents/colouring/colourfile.h"
#include "documents/colouring/sampletexts.h"
#include "documents/editorsettings.h"
#include "documents/completion/autocorrect.h"
#include "prefs/captiontable.h"
#include "prefs/fileassociations.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "prefs/widgets/settingscontrols.h"
#include "ui/captions.h"
#include "ui/editorview.h"
#include "ui/schemelexer.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

namespace qm::prefs {

namespace {

// This name is the dialog's object name and also the window under which default captions are
// looked up.
constexpr char16_t kWindow[] = u"TSettingsForm";

// Returns the default caption of a control of this window, found by the control's object name.
QString def(const char *control)
{
    return defaultCaption(kWindow, QString::fromLatin1(control));
}

// Sets the object name and hands the widget back, so it can be named while it is built. Captions
// and findChild both look widgets up by these names.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QCheckBox *box(const char *name)
{
    return named(new QCheckBox(def(name)), name);
}

QLabel *label(const char *name)
{
    auto *l = named(new QLabel(def(name)), name);
    l->setWordWrap(true);
    return l;
}

QPushButton *button(const char *name)
{
    return named(new QPushButton(def(name)), name);
}

// No validator or mask is set, and input is capped at 9 characters. Nine digits, at most
// 999,999,999, always fit in a 32-bit int.
QLineEdit *digitsEdit(const char *name)
{
    auto *e = named(new QLineEdit, name);
    e->setValidator(nullptr);
    e->setMaxLength(9);
    e->setInputMask(QString());
    // Only the digits 0 to 9 (Backspace and the other editing keys pass).
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        QString digits;
        for (const QChar c : t)
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digits += c;
        if (digits != t)
            e->setText(digits);
    });
    return e;
}

// A page: a group box holding the page's rows, its save button at the bottom right.
QGroupBox *page(const char *name, QLayout *body, QPushButton *save)
{
    auto *g = named(new QGroupBox(def(name)), name);
    auto *v = new QVBoxLayout(g);
    // A page with a list or an editor gives it the room; one of fields keeps them together at the top.
    if (body->expandingDirections() & Qt::Vertical) {
        v->addLayout(body, 1);
    } else {
        v->addLayout(body);
        v->addStretch();
    }
    // The colour page passes no save button, and no button row is added for it.
    if (save) {
        auto *row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(save);
        v->addLayout(row);
    }
    return g;
}

} // namespace

// m_askText wraps QInputDialog and gives nullopt when the user cancels. Every prompt for a
// correction or an extension goes through it.
SettingsForm::SettingsForm(SettingsContext ctx, QWidget *parent)
    : QDialog(parent)
    , m_ctx(std::move(ctx))
    , m_askText([](QWidget *p, const QString &title, const QString &prompt, const QString &value) {
        bool ok = false;
        const QString t = QInputDialog::getText(p, title, prompt, QLineEdit::Normal, value, &ok);
        return ok ? std::optional<QString>(t) : std::nullopt;
    })
{
    setObjectName(QString::fromUtf16(kWindow));
    setModal(true);
    m_tree = named(new QTreeWidget, "TreeView1");
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(180);
    m_pages = new QStackedWidget;
    // selectNode finds pages by their SettingsPage value in m_pageWidgets, so their order in the
    // stack does not matter.
    m_pageWidgets.insert(int(SettingsPage::Empty), new QWidget);
    m_pageWidgets.insert(int(SettingsPage::General), buildGeneral());
    m_pageWidgets.insert(int(SettingsPage::Editor), buildEditor());
    m_pageWidgets.insert(int(SettingsPage::Gutter), buildGutter());
    m_pageWidgets.insert(int(SettingsPage::Browsers), buildBrowsers());
    m_pageWidgets.insert(int(SettingsPage::AutoCorrect), buildAutoCorrect());
    m_pageWidgets.insert(int(SettingsPage::Shortcuts), buildShortcuts());
    m_pageWidgets.insert(int(SettingsPage::Associations), buildAssociations());
    m_pageWidgets.insert(int(SettingsPage::ColourScheme), buildColours());
    // std::as_const keeps the loop from detaching the container.
    for (QWidget *w : std::as_const(m_pageWidgets))
        m_pages->addWidget(w);
    m_close = button("Button5");
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto *split = new QHBoxLayout;
    split->addWidget(m_tree);
    split->addWidget(m_pages, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(split, 1);
    layout->addLayout(bottom);
    // currentItemChanged can pass null when the tree is cleared, and selectNode returns early on
    // it.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { selectNode(item); });
    resize(840, 600);
    // Captions are applied after every page is built, so every named child already exists.
    applyCaptions(*m_ctx.lang);
}

void SettingsForm::applyCaptions(const LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
}

QString SettingsForm::languageFolder() const
{
    return m_ctx.folders.language(m_ctx.languageName());
}

int SettingsForm::languageCodePage() const
{
    return prefs::languageCodePage(languageFolder());
}

void SettingsForm::report(const QString &message)
{
    ui::showError(this, message);
}

// Only std::exception and its subclasses are caught. The rest of save after the throw does not
// run, and the message is shown in an error box.
void SettingsForm::guarded(const std::function<void()> &save)
{
    try {
        save();
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    }
}

// ---- the window ---------------------------------------------------------------------------------------

void SettingsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, one coming from the window system, keeps the fields as they are. A show
    // called by the program reloads the tree, browsers and editor.
    if (event->spontaneous())
        return;
    // loadTree selects the first node, which also loads that node's page.
    loadTree();
    loadBrowsers();
    loadEditor();
}

void SettingsForm::done(int result)
{
    // The preview colours these labels when it asks for the server settings; they are plain again.
    m_localhost->setStyleSheet(QString());
    m_server->setStyleSheet(QString());
    QDialog::done(result);
}

// Shows the dialog if needed and selects the node whose text equals the language's browser-preview
// text. It then colours the label with the given object name, such as "LLocalhost" or "LServer",
// red. With no matching node the current page stays; an empty name marks nothing.
void SettingsForm::openAtBrowsers(const QString &markedLabel)
{
    if (!isVisible())
        show();
    m_tree->collapseAll();
    const QString wanted = m_ctx.lang->text(txt::BrowserPreviewPage);
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->text(0) == wanted) {
            m_tree->setCurrentItem(*it);
            break;
        }
    }
    if (QLabel *l = markedLabel.isEmpty() ? nullptr : findChild<QLabel *>(markedLabel))
        l->setStyleSheet(QStringLiteral("color: red"));
}

void SettingsForm::loadTree()
{
    // Signals are blocked so that clearing and refilling the tree does not run selectNode for each
    // change. The first node is selected explicitly at the end.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    // The tree file sits in the language folder as "<language>.txt" and is read with the
    // language's code page. A file that cannot be read gives an empty tree.
    const QString path = languageFolder() + m_ctx.languageName() + QStringLiteral(".txt");
    const auto text = app::readDataText(path, languageCodePage());
    // Each node hangs under the nearest earlier node of smaller depth.
    QList<QPair<int, QTreeWidgetItem *>> stack;
    for (const PageTreeNode &n : parsePageTree(text.value_or(QString()))) {
        while (!stack.isEmpty() && stack.last().first >= n.depth)
            stack.removeLast();
        auto *item = stack.isEmpty() ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(stack.last().second);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.depth);
        stack.append({n.depth, item});
    }
    m_tree->expandAll();
    // The page is reset to Empty first, so an empty tree leaves a blank page instead of the last
    // one shown.
    m_page = SettingsPage::Empty;
    m_pages->setCurrentWidget(m_pageWidgets.value(int(SettingsPage::Empty)));
    if (QTreeWidgetItem *first = m_tree->topLevelItem(0)) {
        m_tree->setCurrentItem(first);
        // selectNode is called directly because the blocker stops the currentItemChanged signal.
        selectNode(first);
    }
}

void SettingsForm::selectNode(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // A node below the top level is a colour scheme, whatever the depth its line gives it.
    const PageTreeNode node{item->parent() ? 1 : 0, item->text(0)};
    m_page = pageOfNode(node, *m_ctx.lang);
    m_pages->setCurrentWidget(m_pageWidgets.value(int(m_page)));
    // Each page except the browsers is refilled from its store on every selection.
    switch (m_page) {
    case SettingsPage::General:
        loadGeneral();
        break;
    case SettingsPage::Editor:
        loadEditor();
        break;
    case SettingsPage::Gutter:
        loadGutter();
        break;
    case SettingsPage::Browsers:
        // The browser fields are filled only in showEvent, so their edits survive moving between
        // pages.
        break; // filled when the window is shown
    case SettingsPage::AutoCorrect:
        loadAutoCorrect();
        break;
    case SettingsPage::Shortcuts:
        loadShortcuts();
        break;
    case SettingsPage::Associations:
        loadAssociations();
        break;
    case SettingsPage::ColourScheme:
        loadColours(item->text(0));
        break;
    case SettingsPage::Empty:
        break;
    }
}

// ---- general ------------------------------------------------------------------------------------------

QWidget *SettingsForm::buildGeneral()
{
    m_detailedUndo = box("CheckBox10");
    m_hideTips = box("CheckBox12");
    m_upperTags = box("CheckBox13");
    m_encoding = named(new QComboBox, "ComboBox1");
    m_detectCyr = box("CheckBox11");
    m_neverAsk = box("CheckBox4");
    m_computeRelative = box("CheckBox15");
    // clicked fires only for user clicks, so loadGeneral sets the enabled state itself.
    connect(m_neverAsk, &QCheckBox::clicked, this, [this](bool on) { m_computeRelative->setEnabled(on); });
    auto *save = button("Button12");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveGeneral);
    auto *v = new QVBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(m_detailedUndo), static_cast<QWidget *>(m_hideTips),
                       static_cast<QWidget *>(m_upperTags)})
        v->addWidget(w);
    auto *enc = new QHBoxLayout;
    auto *encLabel = label("Label26");
    encLabel->setBuddy(m_encoding);
    enc->addWidget(encLabel);
    enc->addWidget(m_encoding, 1);
    v->addLayout(enc);
    v->addWidget(m_detectCyr);
    v->addWidget(m_neverAsk);
    v->addWidget(m_computeRelative);
    return page("GroupBox9", v, save);
}

void SettingsForm::loadGeneral()
{
    const GeneralPage p = loadGeneralPage(*m_ctx.ini, languageFolder(), languageCodePage());
    m_detailedUndo->setChecked(p.detailedUndo);
    m_hideTips->setChecked(p.hideTips);
    m_upperTags->setChecked(p.upperCaseTags);
    m_encoding->clear();
    m_encoding->addItems(p.encodings);
    // An empty list selects nothing instead of leaving a stale index.
    m_encoding->setCurrentIndex(p.encodings.isEmpty() ? -1 : 0);
    m_detectCyr->setChecked(p.detectCyrillic);
    m_neverAsk->setChecked(p.neverAskRelativePath);
    m_computeRelative->setChecked(p.computeRelativePath);
    m_computeRelative->setEnabled(p.neverAskRelativePath);
}

void SettingsForm::saveGeneral()
{
    GeneralPage p;
    p.detailedUndo = m_detailedUndo->isChecked();
    p.hideTips = m_hideTips->isChecked();
    p.upperCaseTags = m_upperTags->isChecked();
    // An empty list gives index -1, which is stored as 0.
    p.defaultEncoding = std::max(0, m_encoding->currentIndex());
    p.detectCyrillic = m_detectCyr->isChecked();
    p.neverAskRelativePath = m_neverAsk->isChecked();
    p.computeRelativePath = m_computeRelative->isChecked();
    guarded([&] {
        const GeneralPageSave saved = saveGeneralPage(p, *m_ctx.ini, languageFolder(), languageCodePage());
        // If the encoding list could not be rewritten, its path is reported, with the reason on a
        // second line when one is given. Index 0 is the entry that already heads the list, so only
        // a higher choice asks for the encoding menu to be rebuilt.
        if (!saved.encodingsRewritten)
            report(formatMessage(m_ctx.lang->text(txt::EncodingsNotRewritten),
                                 QDir::toNativeSeparators(saved.encodingsPath))
                   + (saved.reason.isEmpty() ? QString() : QLatin1Char('\n') + saved.reason));
        else if (p.defaultEncoding > 0 && m_ctx.rebuildEncodingMenu)
            m_ctx.rebuildEncodingMenu();
        // This runs even when the encodings were not rewritten, since saveGeneralPage returned
        // without throwing.
        if (m_ctx.applyEditorSettings)
            m_ctx.applyEditorSettings();
    });
    // loadGeneral runs even when guarded caught an exception, so the fields then show what is
    // actually stored.
    loadGeneral(); // the list now starts with the new default
}

// ---- editor -------------------------------------------------------------------------------------------

QWidget *SettingsForm::buildEditor()
{
    m_arrows = box("CheckBox1");
    m_special = box("CheckBox3");
    m_smartTab = box("CheckBox2");
    // Tab spaces and edge position are kept as text, and saveEditorPage checks that they are
    // numbers.
    m_tabSpaces = digitsEdit("Edit10");
    m_editorColour = named(new ColourButton, "ColorBox6");
    m_edgeColour = named(new ColourButton, "ColorBox4");
    m_edgePos = digitsEdit("Edit8");
    m_activeLine = named(new ColourButton, "ColorBox3");
    m_textFont = named(new FontSample, "Panel5");
    auto *fontButton = button("BitBtn1");
    connect(fontButton, &QPushButton::clicked, m_textFont, &FontSample::choose);
    // Smart tab turns the tab-spaces field off. loadEditor sets this itself because setChecked
    // does not emit toggled when the state is unchanged.
    connect(m_smartTab, &QCheckBox::toggled, m_tabSpaces, &QWidget::setDisabled);
    auto *save = button("Button4");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveEditor);

    auto *grid = new QGridLayout;
    grid->addWidget(m_arrows, 0, 0, 1, 2);
    grid->addWidget(m_special, 1, 0, 1, 2);
    grid->addWidget(m_smartTab, 2, 0, 1, 2);
    // Each pair becomes a label in column 0 and a field in column 1, starting under the three
    // checkboxes. Five pairs fill rows 3-7, and the font row lands on row 8.
    const std::pair<const char *, QWidget *> rows[] = {{"Label25", m_tabSpaces}, {"Label10", m_editorColour},
                                                       {"Label12", m_edgeColour}, {"Label13", m_edgePos},
                                                       {"Label19", m_activeLine}};
    int r = 3;
    for (const auto &[name, field] : rows) {
        auto *l = label(name);
        l->setBuddy(field);
        grid->addWidget(l, r, 0);
        grid->addWidget(field, r++, 1);
    }
    grid->addWidget(fontButton, r, 0);
    grid->addWidget(m_textFont, r, 1);
    return page("GroupBox4", grid, save);
}

void SettingsForm::loadEditor()
{
    const EditorPage p = loadEditorPage(*m_ctx.ini);
    m_arrows->setChecked(p.scrollArrows);
    m_special->setChecked(p.specialChars);
    m_smartTab->setChecked(p.smartTab);
    m_tabSpaces->setText(p.tabSpaces);
    m_tabSpaces->setDisabled(p.smartTab);
    m_editorColour->setColour(p.editorColor);
    m_edgeColour->setColour(p.edgeColor);
    m_edgePos->setText(p.edgePos);
    m_activeLine->setColour(p.activeLine);
    m_textFont->setFontDef(p.textFont);
}

void SettingsForm::saveEditor()
{
    EditorPage p;
    p.scrollArrows = m_arrows->isChecked();
    p.specialChars = m_special->isChecked();
    p.smartTab = m_smartTab->isChecked();
    p.tabSpaces = m_tabSpaces->text();
    p.editorColor = m_editorColour->colour();
    p.edgeColor = m_edgeColour->colour();
    p.edgePos = m_edgePos->text();
    p.activeLine = m_activeLine->colour();
    p.textFont = m_textFont->font();
    guarded([&] {
        const EditorPageSave result = saveEditorPage(p, *m_ctx.ini);
        // A field that is not an integer stops the save before the apply callback runs, and the
        // message quotes that field's text.
        if (result.stop != EditorPageSave::Stop::None) {
            // Any stop other than TabSpacesNotNumber is reported with the edge position's text.
            const QString field = result.stop == EditorPageSave::Stop::TabSpacesNotNumber ? p.tabSpaces : p.edgePos;
            report(formatMessage(m_ctx.lang->text(txt::NotAnInteger), field));
            return;
        }
        if (m_ctx.applyEditorSettings)
            m_ctx.applyEditorSettings();
    });
}

// ---- gutter -------------------------------------------------------------------------------------------

QWidget *SettingsForm::buildGutter()
{
    m_numbers = box("CheckBox7");
    m_fromZero = box("CheckBox6");
    m_leadZeros = box("CheckBox8");
    m_gutterColour = named(new ColourButton, "ColorBox5");
    m_gradient = box("CheckBox5");
    // The gradient's colours: the two labels show them as their background; a click chooses.
    m_gradStart = named(new ColourButton, "Label11");
    m_gradEnd = named(new ColourButton, "Label15");
    m_gradStart->setText(def("Label11"));
    m_gradEnd->setText(def("Label15"));
    m_swapGradient = named(new QToolButton, "SpeedButton7");
    m_swapGradient->setText(QStringLiteral("⇄"));
    // setColour emits nothing, so a swap does not fire colourChosen.
    connect(m_swapGradient, &QToolButton::clicked, this, [this] {
        const app::Color a = m_gradStart->colour();
        m_gradStart->setColour(m_gradEnd->colour());
        m_gradEnd->setColour(a);
    });
    // Enables the two colours and the swap button only while the gradient is on. loadGutter
    // repeats this because setChecked does not emit toggled when the state is unchanged.
    connect(m_gradient, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget *w : {static_cast<QWidget *>(m_gradStart), static_cast<QWidget *>(m_gradEnd),
                           static_cast<QWidget *>(m_swapGradient)})
            w->setEnabled(on);
    });
    m_gutterFont = named(new FontSample, "Panel6");
    auto *fontButton = button("BitBtn2");
    connect(fontButton, &QPushButton::clicked, m_gutterFont, &FontSample::choose);
    auto *save = button("Button9");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveGutter);

    auto *grid = new QGridLayout;
    grid->addWidget(m_numbers, 0, 0, 1, 3);
    grid->addWidget(m_fromZero, 1, 0, 1, 3);
    grid->addWidget(m_leadZeros, 2, 0, 1, 3);
    auto *colourLabel = label("Label14");
    colourLabel->setBuddy(m_gutterColour);
    grid->addWidget(colourLabel, 3, 0);
    grid->addWidget(m_gutterColour, 3, 1);
    grid->addWidget(m_gradient, 4, 0, 1, 3);
    grid->addWidget(m_gradStart, 5, 0);
    grid->addWidget(m_swapGradient, 5, 1);
    grid->addWidget(m_gradEnd, 5, 2);
    grid->addWidget(fontButton, 6, 0);
    grid->addWidget(m_gutterFont, 6, 1, 1, 2);
    return page("GroupBox5", grid, save);
}

void SettingsForm::loadGutter()
{
    const GutterPage p = loadGutterPage(*m_ctx.ini);
    m_numbers->setChecked(p.lineNumbers);
    m_fromZero->setChecked(p.fromZero);
    m_leadZeros->setChecked(p.leadingZeros);
    m_gutterColour->setColour(p.color);
    m_gradient->setChecked(p.gradient);
    m_gradStart->setColour(p.gradientStart);
    m_gradEnd->setColour(p.gradientEnd);
    for (QWidget *w : {static_cast<QWidget *>(m_gradStart), static_cast<QWidget *>(m_gradEnd),
                       static_cast<QWidget *>(m_swapGradient)})
        w->setEnabled(p.gradient);
    m_gutterFont->setFontDef(p.font);
}

void SettingsForm::saveGutter()
{
    GutterPage p;
    p.lineNumbers = m_numbers->isChecked();
    p.fromZero = m_fromZero->isChecked();
    p.leadingZeros = m_leadZeros->isChecked();
    p.color = m_gutterColour->colour();
    p.gradient = m_gradient->isChecked();
    p.gradientStart = m_gradStart->colour();
    p.gradientEnd = m_gradEnd->colour();
    p.font = m_gutterFont->font();
    guarded([&] {
        saveGutterPage(p, *m_ctx.ini);
        if (m_ctx.applyEditorSettings)
            m_ctx.applyEditorSettings();
    });
}

// ---- browsers -----------------------------------------------------------------------------------------

QWidget *SettingsForm::buildBrowsers()
{
    // Indexes 0-6 match m_run and the run keys. There are only six choosers because the address
    // row has none.
    static const char *const labels[7] = {"Label1", "Label4", "Label5", "Label6", "Label7", "LLocalhost", "LServer"};
    static const char *const edits[7] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
    static const char *const choosers[6] = {"SpeedButton1", "SpeedButton2", "SpeedButton3",
                                            "SpeedButton4", "SpeedButton5", "SpeedButton6"};
    auto *grid = new QGridLayout;
    auto *serverGrid = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        m_run[i] = named(new QLineEdit, edits[i]);
        m_run[i]->setMinimumWidth(300);
        // The server's address label reads the same in every language.
        auto *l = i == 6 ? named(new QLabel(QStringLiteral("Localhost")), labels[i]) : label(labels[i]);
        l->setBuddy(m_run[i]);
        if (i == 5)
            m_localhost = l;
        if (i == 6)
            m_server = l;
        // Rows 0-4 go into the main grid and rows 5-6 into the server group's grid. Both grids use
        // i as the row number.
        QGridLayout *g = i < 5 ? grid : serverGrid;
        g->addWidget(l, i, 0);
        g->addWidget(m_run[i], i, 1);
        if (i < 6) {
            auto *choose = named(new QToolButton, choosers[i]);
            choose->setText(QStringLiteral("…"));
            QLineEdit *edit = m_run[i];
            connect(choose, &QToolButton::clicked, this, [this, edit, i] {
                // Row 5 is the server root, so it asks for a folder; rows 0-4 ask for a program
                // file.
                const QString chosen = i == 5 ? QFileDialog::getExistingDirectory(this, QString(), edit->text())
                                              : QFileDialog::getOpenFileName(this, QString(), edit->text());
                if (!chosen.isEmpty())
                    edit->setText(chosen);
            });
            g->addWidget(choose, i, 2);
        }
    }
    auto *server = named(new QGroupBox(def("GroupBox7")), "GroupBox7");
    server->setLayout(serverGrid);
    auto *v = new QVBoxLayout;
    v->addLayout(grid);
    v->addWidget(server);
    auto *save = button("Button1");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveBrowsers);
    return page("GroupBox2", v, save);
}

void SettingsForm::loadBrowsers()
{
    const BrowsersPage p = loadBrowsersPage(*m_ctx.ini);
    for (int i = 0; i < 7; ++i)
        m_run[i]->setText(p.run[i]);
}

void SettingsForm::saveBrowsers()
{
    BrowsersPage p;
    for (int i = 0; i < 7; ++i)
        p.run[i] = m_run[i]->text();
    guarded([&] { saveBrowsersPage(p, *m_ctx.ini); });
}

// ---- auto-correction ------------------------------------------------------------------------------

QWidget *SettingsForm::buildAutoCorrect()
{
    m_correctOn = box("CheckBox14");
    m_correctCase = box("CheckBox9");
    m_words = named(new QListWidget, "ListBox1");
    m_replacements = named(new QListWidget, "ListBox2");
    // A row chosen in one list is chosen in the other.
    connect(m_words, &QListWidget::currentRowChanged, m_replacements, [this](int row) { m_replacements->setCurrentRow(row); });
    connect(m_replacements, &QListWidget::currentRowChanged, m_words, [this](int row) { m_words->setCurrentRow(row); });
    auto *add = named(new QToolButton, "SpeedButton9");
    add->setText(QStringLiteral("+"));
    auto *remove = named(new QToolButton, "SpeedButton8");
    remove->setText(QStringLiteral("−"));
    connect(add, &QToolButton::clicked, this, &SettingsForm::addCorrection);
    connect(remove, &QToolButton::clicked, this, &SettingsForm::deleteCorrection);
    // The dialog filters key presses in both lists so Delete can remove a pair.
    for (QListWidget *list : {m_words, m_replacements})
        list->installEventFilter(this);
    auto *save = button("Button8");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveAutoCorrect);

    auto *grid = new QGridLayout;
    grid->addWidget(m_correctOn, 0, 0, 1, 2);
    grid->addWidget(m_correctCase, 1, 0, 1, 2);
    grid->addWidget(label("Label22"), 2, 0);
    grid->addWidget(label("Label23"), 2, 1);
    grid->addWidget(m_words, 3, 0);
    grid->addWidget(m_replacements, 3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 2);
    return page("GroupBox6", grid, save);
}

void SettingsForm::loadAutoCorrect()
{
    const AutoCorrectPage p = loadAutoCorrectPage(*m_ctx.ini);
    m_correctOn->setChecked(p.enabled);
    m_correctCase->setChecked(p.ignoreCase);
    m_words->clear();
    m_replacements->clear();
    // Without a corrections object both lists stay empty.
    if (!m_ctx.corrections)
        return;
    // The pairs are read again from corr.ini in the data folder on every visit to the page.
    m_ctx.corrections->load(m_ctx.folders.data() + QStringLiteral("corr.ini"));
    for (const auto &pair : m_ctx.corrections->pairs()) {
        m_words->addItem(pair.original);
        m_replacements->addItem(pair.correction);
    }
}

void SettingsForm::addCorrection()
{
    const LanguageTable &lang = *m_ctx.lang;
    const auto word = m_askText(this, lang.text(txt::AutoCorrectWordTitle), lang.text(txt::AutoCorrectWordPrompt), {});
    // A cancelled or empty word stops here. The replacement may be empty, and only cancelling it
    // stops.
    if (!word || word->isEmpty())
        return;
    const auto replacement =
        m_askText(this, lang.text(txt::AutoCorrectReplacementTitle), lang.text(txt::AutoCorrectReplacementPrompt), {});
    if (!replacement)
        return;
    // The pair is added to both lists and to the end of the pairs, keeping rows and pairs
    // parallel. The file is written only by saveAutoCorrect.
    m_words->addItem(*word);
    m_replacements->addItem(*replacement);
    if (m_ctx.corrections) {
        auto pairs = m_ctx.corrections->pairs();
        pairs.push_back({*word, *replacement});
        m_ctx.corrections->setPairs(std::move(pairs));
    }
}

void SettingsForm::deleteCorrection()
{
    const int row = m_words->currentRow();
    if (row < 0)
        return;
    // takeItem hands the item over to the caller, so it is deleted here, at the same row in both
    // lists.
    delete m_words->takeItem(row);
    delete m_replacements->takeItem(row);
    if (m_ctx.corrections) {
        auto pairs = m_ctx.corrections->pairs();
        // A row past the end of the pairs leaves them unchanged.
        if (row < int(pairs.size()))
            pairs.erase(pairs.begin() + row);
        m_ctx.corrections->setPairs(std::move(pairs));
    }
}

void SettingsForm::saveAutoCorrect()
{
    const AutoCorrectPage p{m_correctOn->isChecked(), m_correctCase->isChecked()};
    guarded([&] {
        const QString file = m_ctx.folders.data() + QStringLiteral("corr.ini");
        std::vector<documents::completion::CorrectionPair> pairs;
        if (m_ctx.corrections)
            pairs = m_ctx.corrections->pairs();
        // The flags go to the ini and the pairs to corr.ini. The file is then read back so the
        // corrections in memory match what was written.
        saveAutoCorrectPage(p, *m_ctx.ini, file, pairs);
        if (m_ctx.corrections)
            m_ctx.corrections->load(file);
        if (m_ctx.applyAutoCorrect)
            m_ctx.applyAutoCorrect();
    });
}

// ---- keyboard shortcuts -------------------------------------------------------------------------------

QWidget *SettingsForm::buildShortcuts()
{
    m_commandTree = named(new QTreeWidget, "TreeView2");
    m_commandTree->setHeaderHidden(true);
    m_hotKey = named(new ShortcutField, "HotKey1");
    m_clearKey = button("Button7");
    auto *undoAll = button("Button6");
    auto *defaults = button("Button3");
    auto *note = label("Label20");
    auto *save = button("Button2");
    // showShortcutNode takes no arguments, so the signal's items are dropped.
    connect(m_commandTree, &QTreeWidget::currentItemChanged, this, &SettingsForm::showShortcutNode);
    connect(m_hotKey, &ShortcutField::pressed, this, &SettingsForm::shortcutPressed);
    // The button is enabled only for leaf nodes, as set by showShortcutNode. Clearing sets the
    // field and the node's code to 0 and redraws the key beside the node's text.
    connect(m_clearKey, &QPushButton::clicked, this, [this] {
        m_hotKey->setCode(0);
        if (QTreeWidgetItem *item = m_commandTree->currentItem())
            m_shortcuts.clear(item->data(0, Qt::UserRole).toInt());
        redrawShortcutTree();
    });
    connect(undoAll, &QPushButton::clicked, this, [this] {
        m_shortcuts.undoAll();
        redrawShortcutTree();
        showShortcutNode();
    });
    connect(defaults, &QPushButton::clicked, this, [this] {
        const QString path = m_ctx.folders.data() + QStringLiteral("shortcutsdef.ini");
        // Defaults come from shortcutsdef.ini. If any line is bad, the lines are listed, the codes
        // are unchanged and the tree is not redrawn.
        const QStringList bad = m_shortcuts.restoreDefaults(readShortcutFile(path));
        if (!bad.isEmpty()) {
            report(formatMessage(m_ctx.lang->text(txt::BadShortcutLines), QDir::toNativeSeparators(path))
                   + QLatin1Char('\n') + bad.join(QLatin1Char('\n')));
            return;
        }
        redrawShortcutTree();
        showShortcutNode();
    });
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveShortcuts);

    auto *v = new QVBoxLayout;
    v->addWidget(m_commandTree, 1);
    auto *row = new QHBoxLayout;
    auto *keyLabel = label("Label21");
    keyLabel->setBuddy(m_hotKey);
    row->addWidget(keyLabel);
    row->addWidget(m_hotKey, 1);
    row->addWidget(m_clearKey);
    v->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(undoAll);
    buttons->addWidget(defaults);
    buttons->addStretch();
    v->addLayout(buttons);
    v->addWidget(note);
    return page("GroupBox3", v, save);
}

void SettingsForm::loadShortcuts()
{
    m_hotKey->setCode(0);
    // Without menuState the nodes of the previous build are kept.
    if (m_ctx.menuState)
        m_shortcuts.build(menuBarItems(m_ctx.menuState));
    const QSignalBlocker block(m_commandTree);
    m_commandTree->clear();
    QList<QTreeWidgetItem *> items;
    for (const ShortcutPage::Node &n : m_shortcuts.nodes()) {
        // items[n.parent] needs every parent to appear in nodes() before its children.
        auto *item = n.parent < 0 ? new QTreeWidgetItem(m_commandTree) : new QTreeWidgetItem(items[n.parent]);
        // UserRole holds the node's index in nodes(), which links each tree item to its node.
        item->setData(0, Qt::UserRole, int(items.size()));
        items << item;
    }
    redrawShortcutTree();
    showShortcutNode();
}

void SettingsForm::redrawShortcutTree()
{
    const auto &nodes = m_shortcuts.nodes();
    for (QTreeWidgetItemIterator it(m_commandTree); *it; ++it) {
        const int i = (*it)->data(0, Qt::UserRole).toInt();
        // A node with a key shows its text, four spaces and the key, as in "Save    Ctrl+S". A
        // node without one shows only its text.
        const int key = shortcutToQtKey(nodes[i].current);
        (*it)->setText(0, key ? nodes[i].text + QStringLiteral("    ") + QKeySequence(key).toString(QKeySequence::NativeText)
                              : nodes[i].text);
    }
}

void SettingsForm::showShortcutNode()
{
    QTreeWidgetItem *item = m_commandTree->currentItem();
    // Only leaves take shortcuts. A parent, or no selection, disables the field and the clear
    // button and shows no code.
    const bool leaf = item && item->childCount() == 0;
    m_hotKey->setEnabled(leaf);
    m_clearKey->setEnabled(leaf);
    m_hotKey->setCode(leaf ? m_shortcuts.nodes()[item->data(0, Qt::UserRole).toInt()].current : 0);
}

void SettingsForm::shortcutPressed(ShortcutCode code)
{
    QTreeWidgetItem *item = m_commandTree->currentItem();
    // A press with no leaf selected is ignored.
    if (!item || item->childCount() > 0)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    const ShortcutPage::Change change = m_shortcuts.change(index, code);
    // The message ends with the other command's path, such as "File->Save". The field is then set
    // back to the node's unchanged code, because the field does not show a key press by itself.
    if (change.result == ShortcutPage::Change::Result::Clash) {
        ui::showInfo(this, m_ctx.lang->text(txt::ShortcutClash) + QLatin1Char(' ') + change.clashPath
                               + QStringLiteral(" !"));
        m_hotKey->setCode(m_shortcuts.nodes()[index].current);
        return;
    }
    // An Ignored result, such as Ctrl alone, leaves the field and the tree as they were.
    if (change.result == ShortcutPage::Change::Result::Stored) {
        m_hotKey->setCode(code);
        redrawShortcutTree();
    }
}

void SettingsForm::saveShortcuts()
{
    guarded([&] {
        // The file is written first. If writing throws, the live menu's shortcuts are not touched.
        writeShortcuts(m_ctx.folders.data() + QStringLiteral("shortcuts.ini"), m_shortcuts.entries());
        if (m_ctx.setShortcut)
            for (const ShortcutEntry &e : m_shortcuts.entries())
                m_ctx.setShortcut(e.name, e.code);
        if (m_ctx.mirrorShortcuts)
            m_ctx.mirrorShortcuts();
    });
}

// ---- file associations --------------------------------------------------------------------------------

QWidget *SettingsForm::buildAssociations()
{
    m_extensions = named(new QListWidget, "ListBox3");
    auto *add = button("Button11");
    auto *remove = button("Button14");
    connect(add, &QPushButton::clicked, this, [this] {
        const auto ext = m_askText(this, m_ctx.lang->text(txt::NewExtensionTitle),
                                   m_ctx.lang->text(txt::NewExtensionPrompt), QStringLiteral(".htm"));
        if (!ext)
            return;
        QStringList list;
        for (int i = 0; i < m_extensions->count(); ++i)
            list << m_extensions->item(i)->text();
        // addAssociation works on a copy of the list and decides whether the extension is taken.
        // Only then is it shown, starting from the suggested ".htm".
        if (addAssociation(&list, *ext))
            m_extensions->addItem(*ext);
    });
    // With no row selected, currentRow is -1, takeItem returns null and deleting null does
    // nothing.
    connect(remove, &QPushButton::clicked, this, [this] { delete m_extensions->takeItem(m_extensions->currentRow()); });
    auto *save = button("Button10");
    connect(save, &QPushButton::clicked, this, &SettingsForm::saveAssociations);
    auto *v = new QVBoxLayout;
    auto *l = label("Label16");
    l->setBuddy(m_extensions);
    v->addWidget(l);
    v->addWidget(m_extensions, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    v->addLayout(row);
    return page("GroupBox8", v, save);
}

void SettingsForm::loadAssociations()
{
    m_extensions->clear();
    m_extensions->addItems(splitAssocList(m_ctx.ini->read(app::keys::AssocList)));
}

void SettingsForm::saveAssociations()
{
    QStringList list;
    for (int i = 0; i < m_extensions->count(); ++i)
        list << m_extensions->item(i)->text();
    guarded([&] {
        // The list is written to the ini before the associations are applied. If applying fails,
        // it is reported, but the ini keeps the new list.
        m_ctx.ini->write(app::keys::AssocList, joinAssocList(list));
        QString error;
        if (!FileAssociations(XdgFolders::fromEnvironment(), m_ctx.programPath).apply(list, &error))
            report(formatMessage(m_ctx.lang->text(txt::AssociationsNotSaved), error));
    });
}

// ---- colour scheme ------------------------------------------------------------------------------------

QWidget *SettingsForm::buildColours()
{
    m_classes = named(new QListWidget, "LBKeyWords");
    m_background = named(new ColourButton, "ColorBox1");
    m_foreground = named(new ColourButton, "ColorBox2");
    m_bold = box("bold");
    m_italic = box("ital");
    m_underline = box("under");
    m_strike = box("str");
    m_sample = named(new ui::EditorView, "SampleEditor");
    m_sample->setReadOnly(true);
    // Moving the caret in the sample selects the class of the token under it.
    connect(m_sample, &ui::EditorView::cursorPositionChanged, this, &SettingsForm::selectClassAtCaret);
    connect(m_classes, &QListWidget::currentRowChanged, this, &SettingsForm::loadColourClass);
    // Every colour choice or style toggle is written to the scheme file at once.
    for (ColourButton *b : {m_background, m_foreground})
        connect(b, &ColourButton::colourChosen, this, &SettingsForm::writeColourClass);
    for (QCheckBox *b : {m_bold, m_italic, m_underline, m_strike})
        connect(b, &QCheckBox::toggled, this, &SettingsForm::writeColourClass);

    auto *grid = new QGridLayout;
    grid->addWidget(label("Label18"), 0, 0);
    grid->addWidget(m_classes, 1, 0, 6, 1);
    grid->addWidget(label("Label2"), 1, 1);
    grid->addWidget(m_background, 1, 2);
    grid->addWidget(label("Label3"), 2, 1);
    grid->addWidget(m_foreground, 2, 2);
    grid->addWidget(m_bold, 3, 1, 1, 2);
    grid->addWidget(m_italic, 4, 1, 1, 2);
    grid->addWidget(m_underline, 5, 1, 1, 2);
    grid->addWidget(m_strike, 6, 1, 1, 2);
    grid->addWidget(m_sample, 7, 0, 1, 3);
    grid->setRowStretch(7, 1);
    grid->addWidget(label("Label17"), 8, 0, 1, 3);
    return page("GroupBox1", grid, nullptr);
}

void SettingsForm::loadColours(const QString &nodeText)
{
    // The file is named after the node: node "Html" reads "Html.ini" in the data folder, with code
    // page 1251.
    m_colourFile = m_ctx.folders.data() + nodeText + QStringLiteral(".ini");
    const auto text = app::readDataText(m_colourFile, 1251);
    const app::IniDocument doc = app::IniDocument::fromText(text.value_or(QString()));
    // The scheme is named by key "name" in section "Name". A missing key gives an empty name.
    m_schemeName = doc.value(QStringLiteral("Name"), QStringLiteral("name")).value_or(QString());
    const auto scheme = documents::colouring::schemeFromName(m_schemeName);
    const QSignalBlocker block(m_classes);
    m_classes->clear();
    // A missing file or one that names no scheme shows an empty page.
    const bool usable = text && scheme && !documents::colouring::schemeClasses(*scheme).empty();
    for (QWidget *w : {static_cast<QWidget *>(m_background), static_cast<QWidget *>(m_foreground),
                       static_cast<QWidget *>(m_bold), static_cast<QWidget *>(m_italic),
                       static_cast<QWidget *>(m_underline), static_cast<QWidget *>(m_strike)})
        w->setEnabled(usable);
    m_sample->setVisible(usable);
    if (!usable)
        return;
    // The sample uses the editor settings stored in the ini.
    m_sample->applySettings(documents::readEditorSettings(*m_ctx.ini));
    m_sample->setScheme(m_schemeName, m_sampleColours);
    reloadSampleColours();
    {
        const QSignalBlocker quiet(m_sample);
        m_sample->setReadOnly(false); // a read-only editor refuses every change, a new text too
        m_sample->setDocumentBytes(documents::colouring::sampleText(*scheme));
        m_sample->setReadOnly(true);
    }
    // The editor announces the caret at the start of the new text only when it next paints: that is
    // not a move of the user's, and the first class stays chosen.
    m_sampleCaret = 0;
    for (const auto &c : documents::colouring::schemeClasses(*scheme))
        m_classes->addItem(QString::fromLatin1(documents::colouring::tokenClassName(c.cls)));
    // The blocker is still in scope and swallows currentRowChanged, so the first class is loaded
    // explicitly.
    m_classes->setCurrentRow(0);
    loadColourClass();
}

void SettingsForm::loadColourClass()
{
    QListWidgetItem *item = m_classes->currentItem();
    if (!item)
        return;
    // The file is read again on every class change, so values just written by writeColourClass are
    // shown.
    const app::IniDocument doc =
        app::IniDocument::fromText(app::readDataText(m_colourFile, 1251).value_or(QString()));
    const QString section = item->text();
    // A class without the key keeps the fallback: white (0xFFFFFF) for the background and 0 for
    // the foreground.
    auto colour = [&](const char *key, app::Color fallback) {
        app::Color c = fallback;
        if (const auto v = doc.value(section, QLatin1String(key)))
            app::colorFromString(*v, &c);
        return c;
    };
    int style = 0;
    // Style is a bit mask: 1 bold, 2 italic, 4 underline, 8 strikeout. A Style of 5 is bold and
    // underline.
    app::ini::parseInteger(doc.value(section, QStringLiteral("Style")).value_or(QStringLiteral("0")), &style);
    // While the flag is set, the toggled signals from setChecked do not write the class back.
    m_loadingClass = true;
    m_background->setColour(colour("Background", 0xFFFFFF));
    m_foreground->setColour(colour("Foreground", 0));
    m_bold->setChecked(style & 1);
    m_italic->setChecked(style & 2);
    m_underline->setChecked(style & 4);
    m_strike->setChecked(style & 8);
    m_loadingClass = false;
}

void SettingsForm::writeColourClass()
{
    QListWidgetItem *item = m_classes->currentItem();
    if (m_loadingClass || !item)
        return;
    // Uses the same bits as loadColourClass: bold with strikeout gives 9.
    const int style = (m_bold->isChecked() ? 1 : 0) + (m_italic->isChecked() ? 2 : 0)
                      + (m_underline->isChecked() ? 4 : 0) + (m_strike->isChecked() ? 8 : 0);
    const QString section = item->text();
    guarded([&] {
        app::MainIni(m_colourFile).update([&](app::IniDocument &doc) {
            // Colours are written as signed 32-bit decimals.
            doc.setValue(section, QStringLiteral("Background"), QString::number(qint32(m_background->colour())));
            doc.setValue(section, QStringLiteral("Foreground"), QString::number(qint32(m_foreground->colour())));
            doc.setValue(section, QStringLiteral("Style"), QString::number(style));
        });
        // The context may reload the scheme for the program's editors. The sample then reloads its
        // own colours from the files.
        if (m_ctx.reloadColours)
            m_ctx.reloadColours(m_schemeName);
        reloadSampleColours();
    });
}

void SettingsForm::reloadSampleColours()
{
    const auto scheme = documents::colouring::schemeFromName(m_schemeName);
    // Without a known scheme or a scheme lexer in the sample, nothing is reloaded.
    if (!scheme || !m_sample->schemeLexer())
        return;
    m_sampleColours.load(*scheme, m_ctx.folders.data());
    m_sample->schemeLexer()->setColourSchemes(m_sampleColours);
    m_sample->schemeLexer()->restyleAll();
}

void SettingsForm::selectClassAtCaret()
{
    const ui::SchemeLexer *lexer = m_sample->schemeLexer();
    if (!lexer)
        return;
    long pos = m_sample->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    // A caret report at the last position seen, such as the one after a new text, is ignored.
    if (pos == m_sampleCaret)
        return;
    m_sampleCaret = pos;
    // A caret just after a word (where a click past its end puts it) names that word, not the blank
    // or line end after it.
    const auto blankAt = [&](long p) {
        const long c = m_sample->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, p);
        return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    // For "abc" followed by a blank, a caret at 3 sits on the blank after 'c' and moves back to 2,
    // so the word "abc" is named.
    if (pos > 0 && blankAt(pos) && !blankAt(pos - 1))
        --pos;
    const auto token = documents::colouring::tokenAt(*lexer, std::size_t(pos));
    const QString name = QString::fromLatin1(documents::colouring::tokenClassName(token.cls));
    const QList<QListWidgetItem *> found = m_classes->findItems(name, Qt::MatchExactly);
    // A class name that is not in the list leaves the selection as it is.
    if (!found.isEmpty())
        m_classes->setCurrentItem(found.first());
}

bool SettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Delete in either correction list removes the pair.
    if ((watched == m_words || watched == m_replacements) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The Delete press is consumed, so the list does not handle it too.
        deleteCorrection();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::prefs

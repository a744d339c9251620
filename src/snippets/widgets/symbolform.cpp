/*
 * Shows HTML symbols as a fixed grid. SymbolForm reads symbols.ini into a SymbolTable on every
 * show and copies the chosen category's code for each cell into SymbolPicture. SymbolPicture
 * paints the codes and reports the cell under the mouse. Hovering shows that code enlarged in
 * SymbolZoom with its description, and a left click inserts the symbol's reference through the
 * buffer callback while the dialog stays open. Categories carry their section number as item data,
 * so lookups go by section rather than by list position, which applyCaptions reorders.
 */
#include "snippets/widgets/symbolform.h"

#include "app/datafile.h"
#include "authoring/insertion.h"
#include "prefs/languagetable.h"
#include "ui/captions.h"

#include <QBoxLayout>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace qm::snippets {

namespace {
// Grid size in pixels. The widget is one pixel larger so the closing grid line at x =
// kPictureWidth is drawn inside it.
constexpr int kPictureWidth = kSymbolColumns * kSymbolCell;
constexpr int kPictureHeight = kSymbolRows * kSymbolCell;

void drawCharacter(QPainter &p, const QRect &box, int code, int pixelSize)
{
    // A code with no character leaves its box blank.
    const QString c = symbolCharacter(code);
    if (c.isEmpty())
        return;
    // The size is set on the painter's font and stays in effect for later draws.
    QFont f = p.font();
    f.setPixelSize(pixelSize);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, c);
}
} // namespace

SymbolPicture::SymbolPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kPictureWidth + 1, kPictureHeight + 1);
    // Tracking is needed so moves with no button pressed still produce hover reports.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // Every cell is empty until setCodes supplies the category's codes.
    m_codes.fill(kEmptySymbolCode);
}

QSize SymbolPicture::sizeHint() const
{
    return {kPictureWidth + 1, kPictureHeight + 1};
}

void SymbolPicture::setCodes(std::array<int, kSymbolColumns * kSymbolRows> codes)
{
    m_codes = codes;
    update();
}

void SymbolPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Each character gets its cell's interior, one pixel in from the lines. For example, with 20
    // px cells, column 2 is drawn in a 19 px box starting at x = 41.
    for (int r = 0; r < kSymbolRows; ++r)
        for (int c = 0; c < kSymbolColumns; ++c)
            drawCharacter(p, QRect(c * kSymbolCell + 1, r * kSymbolCell + 1, kSymbolCell - 1, kSymbolCell - 1),
                          code({c, r}), 17);
    // The lines are drawn after the characters, so they stay on top.
    p.setPen(Qt::gray);
    for (int x = 0; x <= kPictureWidth; x += kSymbolCell)
        p.drawLine(x, 0, x, kPictureHeight);
    for (int y = 0; y <= kPictureHeight; y += kSymbolCell)
        p.drawLine(0, y, kPictureWidth, y);
}

void SymbolPicture::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Points outside the grid give an invalid cell and emit nothing.
    const SymbolCell cell = symbolCellAt(at.x(), at.y());
    if (cell.valid())
        emit hovered(cell);
    QWidget::mouseMoveEvent(event);
}

void SymbolPicture::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const SymbolCell cell = symbolCellAt(at.x(), at.y());
    // Only a left click on a valid cell counts.
    if (event->button() == Qt::LeftButton && cell.valid())
        emit clicked(cell);
    QWidget::mousePressEvent(event);
}

SymbolZoom::SymbolZoom(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Image2"));
    setFixedSize(40, 40);
}

void SymbolZoom::setCode(int code)
{
    m_code = code;
    update();
}

void SymbolZoom::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::gray);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // A 30 px box inset by 5 px in the 40 px widget, using a 28 px font.
    drawCharacter(p, QRect(5, 5, 30, 30), m_code, 28);
}

SymbolForm::SymbolForm(const app::AppFolders &folders, const prefs::LanguageTable *lang,
                       authoring::BufferAccess withBuffer, QWidget *parent)
    : QDialog(parent)
    , m_folders(folders)
    , m_lang(lang)
    , m_withBuffer(std::move(withBuffer))
{
    setObjectName(QStringLiteral("TSymbolForm"));
    setWindowTitle(QStringLiteral("Символы HTML"));
    setModal(true);
    m_categories = new QComboBox(this);
    m_categories->setObjectName(QStringLiteral("ComboBox1"));
    m_categories->setProperty("sortedByCaption", true); // each language's captions sort anew
    // Captions shown before a language table is applied, in the order of kSymbolCategories, each
    // carrying its section as data.
    static const char *const defaults[] = {"Валюта", "Греческие буквы", "Другое", "Знаки препинания",
                                           "Кавычки", "Копирайты", "Математика", "Стрелки"};
    for (std::size_t i = 0; i < kSymbolCategories.size(); ++i)
        m_categories->addItem(QString::fromUtf8(defaults[i]), kSymbolCategories[i].section);
    m_picture = new SymbolPicture(this);
    m_zoom = new SymbolZoom(this);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("Label1"));
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_description->setMinimumWidth(120);
    auto *hint = new QLabel(QStringLiteral("Щёлкните по символу, чтобы вставить его в документ"), this);
    hint->setObjectName(QStringLiteral("Label2"));
    hint->setWordWrap(true);

    auto *side = new QVBoxLayout;
    side->addWidget(m_zoom);
    side->addWidget(m_description);
    side->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_picture);
    row->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_categories);
    layout->addLayout(row);
    layout->addWidget(hint);
    // Fixes the dialog to its layout's size, matching the fixed-size picture.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_categories, &QComboBox::currentIndexChanged, this, &SymbolForm::categoryChosen);
    connect(m_picture, &SymbolPicture::hovered, this, &SymbolForm::cellHovered);
    connect(m_picture, &SymbolPicture::clicked, this, &SymbolForm::cellClicked);
}

void SymbolForm::applyCaptions(const prefs::LanguageTable &lang)
{
    ui::applyCaptionTable(this, lang);
    // The table renames the categories in place; the list is rebuilt in the order of the new
    // captions, and the category chosen stays chosen.
    const int chosen = section();
    struct Entry {
        QString caption;
        int section;
    };
    std::vector<Entry> entries;
    for (const SymbolCategory &c : kSymbolCategories)
        entries.push_back({lang.find(c.text).value_or(QString::number(c.section)), c.section});
    QCollator collator;
    // The sort is locale-aware, and being stable it keeps the kSymbolCategories order among equal
    // captions.
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const Entry &a, const Entry &b) { return collator.compare(a.caption, b.caption) < 0; });
    // Keeps the transient indices during clearing and refilling from calling categoryChosen.
    const QSignalBlocker block(m_categories);
    m_categories->clear();
    for (const Entry &e : entries)
        m_categories->addItem(e.caption, e.section);
    // If the chosen section is no longer listed, findData returns −1 and the first entry is chosen
    // instead.
    m_categories->setCurrentIndex(std::max(0, m_categories->findData(chosen)));
}

int SymbolForm::section() const
{
    // With no current item, the first category's section is used.
    return m_categories->currentIndex() >= 0 ? m_categories->currentData().toInt() : kSymbolCategories[0].section;
}

void SymbolForm::showEvent(QShowEvent *event)
{
    // Reread on every show; a missing file gives empty text.
    m_table = SymbolTable::fromText(
        app::readDataText(m_folders.data() + QStringLiteral("symbols.ini"), 1251).value_or(QString()));
    m_description->setText(QString());
    m_zoom->setCode(kEmptySymbolCode);
    // setCurrentIndex(0) emits nothing when 0 is already current, so in that case the grid is
    // refilled by calling categoryChosen directly.
    if (m_categories->currentIndex() == 0)
        categoryChosen();
    else
        m_categories->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void SymbolForm::categoryChosen()
{
    // Codes are stored row by row. For example, with 10 columns, row 2 and column 1 go to slot
    // 2×10+1 = 21.
    std::array<int, kSymbolColumns * kSymbolRows> codes{};
    for (int r = 0; r < kSymbolRows; ++r)
        for (int c = 0; c < kSymbolColumns; ++c)
            codes[std::size_t(r * kSymbolColumns + c)] = m_table.code(section(), {c, r});
    m_picture->setCodes(codes);
}

void SymbolForm::cellHovered(SymbolCell cell)
{
    m_zoom->setCode(m_table.code(section(), cell));
    // Description text numbers are looked up in the language table.
    m_description->setText(m_table.description(section(), cell, [this](int n) { return m_lang->find(n); }));
}

void SymbolForm::cellClicked(SymbolCell cell)
{
    // A code without a reference, such as an empty cell's, inserts nothing.
    const QString reference = symbolReference(m_table.code(section(), cell));
    if (reference.isEmpty() || !m_withBuffer)
        return;
    m_withBuffer([&reference](authoring::TextBuffer &b) { authoring::insertDirect(b, reference); });
}

} // namespace qm::snippets

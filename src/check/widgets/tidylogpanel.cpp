#include "check/widgets/tidylogpanel.h"

#include "app/datafile.h"
#include "check/tidycaptions.h"
#include "documents/tabnames.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::check {

TidyLogPanel::TidyLogPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LogPanel"));
    // The divider decides the height (between 50 and 130), not the list's own minimum.
    setMinimumHeight(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl4"));
    layout->addWidget(pages);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("LBTidyMes"));
    m_list->setColumnCount(4);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setColumnWidth(0, 100);
    m_list->setColumnWidth(3, 500);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    pages->addTab(m_list, QStringLiteral("Html tidy"));

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("TidyPopup"));
    QAction *copyOne = m_menu->addAction(QStringLiteral("Скопировать сообщение в буфер"));
    copyOne->setObjectName(QStringLiteral("N63"));
    connect(copyOne, &QAction::triggered, this, [this] { copySelected(); });
    QAction *copyEvery = m_menu->addAction(QStringLiteral("Скопировать все сообщения"));
    copyEvery->setObjectName(QStringLiteral("N81"));
    connect(copyEvery, &QAction::triggered, this, [this] { copyAll(); });
    QAction *save = m_menu->addAction(QStringLiteral("Сохранить сообщения"));
    save->setObjectName(QStringLiteral("N84"));
    connect(save, &QAction::triggered, this, &TidyLogPanel::saveAll);
    connect(m_menu, &QMenu::aboutToShow, this, &TidyLogPanel::updateMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_menu->popup(m_list->viewport()->mapToGlobal(p)); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (const LogRow *row = selectedRow())
            emit jumpRequested(row->line, row->column);
    });

    m_close = new QLabel(QStringLiteral("Close log"), this);
    m_close->setObjectName(QStringLiteral("Label2"));
    m_close->setStyleSheet(QStringLiteral("color: blue"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->installEventFilter(this);
    placeCloseLink();
}

void TidyLogPanel::setRows(const QList<LogRow> &rows, const prefs::LanguageTable &lang)
{
    m_rows = rows;
    m_list->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const LogRow &row : rows) {
        QString caption;
        QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
        switch (row.kind) {
        case LogKind::Warning:
            caption = lang.text(txt::TidyWarning);
            icon = QStyle::SP_MessageBoxWarning;
            break;
        case LogKind::Error:
            caption = lang.text(txt::TidyError);
            icon = QStyle::SP_MessageBoxCritical;
            break;
        case LogKind::Info:
            caption = QStringLiteral("Info");
            break;
        }
        auto *item = new QTreeWidgetItem(
            QStringList{caption, QString::number(row.line), QString::number(row.column), row.text});
        item->setIcon(0, style()->standardIcon(icon));
        items << item;
    }
    m_list->addTopLevelItems(items);
}

void TidyLogPanel::applyLanguage(const prefs::LanguageTable &lang)
{
    if (const auto text = lang.find(kCloseLogText))
        m_close->setText(*text);
    for (const CaptionAssignment &c : kLogMenuCaptions)
        if (const auto text = lang.find(c.text))
            if (QAction *a = m_menu->findChild<QAction *>(QString::fromLatin1(c.control)))
                a->setText(*text);
    placeCloseLink();
}

const LogRow *TidyLogPanel::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const int i = m_list->indexOfTopLevelItem(selected.first());
    return i >= 0 && i < m_rows.size() ? &m_rows[i] : nullptr;
}

void TidyLogPanel::copySelected() const
{
    if (const LogRow *row = selectedRow())
        QApplication::clipboard()->setText(rowForCopy(*row));
}

void TidyLogPanel::copyAll() const
{
    if (!m_rows.isEmpty())
        QApplication::clipboard()->setText(rowsForList(m_rows).join(QStringLiteral("\r\n")));
}

void TidyLogPanel::saveAll()
{
    if (m_rows.isEmpty())
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = {QStringLiteral("*.txt")};
    request.defaultSuffix = QStringLiteral("txt");
    const QStringList chosen = m_chooseFiles(window(), request);
    if (chosen.isEmpty())
        return;
    const QString path = documents::withDefaultExtension(chosen.first(), QStringLiteral("txt"));
    QByteArray bytes;
    for (const QString &line : rowsForList(m_rows))
        bytes += line.toUtf8() + "\r\n";
    QString error;
    if (!app::writeFileAtomically(path, bytes, &error))
        emit saveFailed(QDir::toNativeSeparators(path) + QLatin1Char('\n') + error);
}

void TidyLogPanel::updateMenu()
{
    const QList<QAction *> actions = m_menu->actions();
    actions[0]->setEnabled(selectedRow() != nullptr);
    actions[1]->setEnabled(!m_rows.isEmpty());
    actions[2]->setEnabled(!m_rows.isEmpty());
}

void TidyLogPanel::attachSplitter(QSplitter *splitter)
{
    if (m_splitter) {
        disconnect(m_splitter, nullptr, this, nullptr);
        for (int i = 0; i < m_splitter->count(); ++i)
            m_splitter->handle(i)->removeEventFilter(this);
    }
    m_splitter = splitter;
    const int index = splitter->indexOf(this);
    if (index <= 0)
        return;
    splitter->handle(index)->installEventFilter(this);
    m_acceptedSizes = splitter->sizes();
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = m_splitter->sizes();
        const int index = m_splitter->indexOf(this);
        if (index < 0)
            return;
        if (logHeightAllowed(sizes[index], isVisible()))
            m_acceptedSizes = sizes;
        else if (m_acceptedSizes.size() == sizes.size())
            m_splitter->setSizes(m_acceptedSizes);
    });
}

void TidyLogPanel::placeCloseLink()
{
    m_close->setGeometry(width() - 100, 2, 95, m_close->sizeHint().height());
    m_close->raise();
}

void TidyLogPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCloseLink();
}

bool TidyLogPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_close) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont f = m_close->font();
            f.setUnderline(event->type() == QEvent::Enter);
            m_close->setFont(f);
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            emit closeRequested();
            return true;
        }
    } else if (m_splitter && event->type() == QEvent::MouseButtonPress) {
        m_acceptedSizes = m_splitter->sizes(); // a drag starts from where the divider is now
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm::check

// The check log panel at the bottom of the main window: one page "Html tidy" with the four-column
// message list (kind with its icon, line, column, text), the "Close log" link at its top right, and
// the list's context menu (copy one message, copy all, save all). The rule for dragging the divider
// above it is applied to the splitter it is placed in. The panel opens at a height the rule allows
// (the last one the user dragged to), and its level column is wide enough for the longest level word.
#pragma once

#include "check/tidylog.h"
#include "ui/filechooser.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QSplitter;
class QTreeWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::check {

class TidyLogPanel : public QWidget {
    Q_OBJECT
public:
    explicit TidyLogPanel(QWidget *parent = nullptr);

    // Replaces the rows; warning and error rows are captioned with language texts 514 and 515.
    void setRows(const QList<LogRow> &rows, const prefs::LanguageTable &lang);
    const QList<LogRow> &rows() const { return m_rows; }
    QTreeWidget *list() const { return m_list; }
    QMenu *popupMenu() const { return m_menu; }
    QLabel *closeLink() const { return m_close; }
    void applyLanguage(const prefs::LanguageTable &lang);

    // The context menu's commands; each does nothing without rows (or without a selected row).
    void copySelected() const;
    void copyAll() const;
    void saveAll();
    // Enables the menu's items for the list as it is now (done each time the menu opens).
    void updateMenu();

    // Refuses divider drags that would give the panel a height outside the allowed range. The
    // documents above take what the window gains or loses; the panel keeps its height.
    void attachSplitter(QSplitter *splitter);
    // The height the panel opens at: 100 until the user drags the divider to another allowed height.
    int openHeight() const { return m_openHeight; }
    QSize sizeHint() const override;
    void setFileChooser(ui::FileChooser chooser) { m_chooseFiles = std::move(chooser); }

signals:
    // A row was double-clicked: line and column from 1 (0 for a message without a position).
    void jumpRequested(int line, int column);
    void closeRequested();
    // Saving the messages failed: the path and the system's words.
    void saveFailed(const QString &message);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeCloseLink();
    void fitLevelColumn(const QStringList &captions);
    void takeOpenHeight();
    const LogRow *selectedRow() const;

    QTreeWidget *m_list = nullptr;
    QLabel *m_close = nullptr;
    QMenu *m_menu = nullptr;
    QList<LogRow> m_rows;
    QPointer<QSplitter> m_splitter;
    QList<int> m_acceptedSizes; // the splitter's sizes at the last accepted position
    int m_openHeight = 100;
    ui::FileChooser m_chooseFiles = ui::chooseWithDialog;
};

} // namespace qm::check

// The print preview window: one page of the print job at a time over Qt's preview widget, with page
// navigation, the zoom list and buttons, the print-settings window and printing. Only the page shown
// is painted, so a long document never has all its pages in memory.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QToolButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::print {

class PrintJob;
class PrintSettingsForm;

class PrintPreviewForm : public QDialog {
    Q_OBJECT
public:
    // printAll: prints the whole job (on the default printer); the job stays the caller's.
    PrintPreviewForm(PrintJob *job, QPrinter *printer, std::function<void()> printAll, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);

    // Lays the job out and shows its first page (done when the window is shown).
    void start();
    // The page shown, from 1.
    int page() const { return m_page + 1; }
    int zoom() const { return m_zoom; }
    void showPage(int page); // from 1; clamped
    // The settings changed: lays the job out again and shows the same page number where it still exists.
    void redraw();
    PrintSettingsForm *settingsForm() const { return m_settingsForm; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void paintPage(QPrinter *printer);
    void updateNavigation(); // DisableNav
    void setZoom(int percent);
    void zoomListChanged(const QString &text);
    void showSettings();

    PrintJob *m_job;
    QPrinter *m_printer;
    std::function<void()> m_printAll;
    int m_page = 0;
    int m_zoom = 75;
    QPrintPreviewWidget *m_preview = nullptr;
    QToolButton *m_first = nullptr;          // SpeedButton4
    QToolButton *m_previous = nullptr;       // SpeedButton6
    QToolButton *m_next = nullptr;           // SpeedButton5
    QToolButton *m_last = nullptr;           // SpeedButton7
    QComboBox *m_zoomList = nullptr;         // ComboBox1
    QLineEdit *m_pageField = nullptr;        // Edit1
    QLabel *m_pageCount = nullptr;           // Label3
    PrintSettingsForm *m_settingsForm = nullptr;
};

} // namespace qm::print

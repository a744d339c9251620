// The print-settings window: colour or black-and-white, syntax colouring, line numbers and line
// numbers in the margin, and the four margins in millimetres. Every change goes into the print job at
// once and the preview is redrawn; a margin field emptied becomes "0".
#pragma once

#include "print/printsettings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::print {

class PrintSettingsForm : public QDialog {
    Q_OBJECT
public:
    // redraw: called after every change of the settings.
    PrintSettingsForm(PrintSettings *settings, std::function<void()> redraw, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The fields and the numbering boxes into the settings (the margin fields' change and the
    // numbering boxes' click).
    void takeFields();

    PrintSettings *m_settings;
    std::function<void()> m_redraw;
    QTabWidget *m_pages = nullptr;
    QCheckBox *m_blackAndWhite = nullptr; // CheckBox1
    QCheckBox *m_noColouring = nullptr;   // CheckBox3
    QCheckBox *m_numbers = nullptr;       // CheckBox12
    QCheckBox *m_numbersInMargin = nullptr; // CheckBox13
    QCheckBox *m_wrap = nullptr;          // CheckBox4
    QLineEdit *m_top = nullptr;           // Edit8
    QLineEdit *m_bottom = nullptr;        // Edit2
    QLineEdit *m_left = nullptr;          // Edit6
    QLineEdit *m_right = nullptr;         // Edit7
};

} // namespace qm::print

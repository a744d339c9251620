// The HTML check's options dialog (TTidyForm): six pages of options, a Start and a Close button. It
// only moves values between its controls and check::TidyFormValues; the controls keep their state
// for as long as the program runs, except the resets made each time the dialog is shown.
#pragma once

#include "check/tidyoptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::check {

class TidyForm : public QDialog {
    Q_OBJECT
public:
    explicit TidyForm(QWidget *parent = nullptr);

    TidyFormValues values() const;
    // What each showing does: the repeated-attributes list to "keep last", the encoding list to its
    // first entry ("raw"), the first page. Runs on every show; callable directly by a caller that
    // drives the dialog without showing it.
    void resetForShow();
    // The captions the caption table gives this window under the language.
    void applyLanguage(const prefs::LanguageTable &lang);

signals:
    void startClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *addCheck(QWidget *page, const char *name, const char *caption);

    QTabWidget *m_pages = nullptr;
    QLineEdit *m_altText = nullptr;     // Edit1
    QLineEdit *m_indentSpaces = nullptr; // Edit2
    QLineEdit *m_wrapAt = nullptr;      // Edit3
    QComboBox *m_repeated = nullptr;    // ComboBox1
    QComboBox *m_outputAs = nullptr;    // ComboBox2
    QComboBox *m_encoding = nullptr;    // ComboBox3
};

} // namespace qm::check

// The replace confirmation window (TReplaceDialogForm): a question and four buttons (replace, skip,
// cancel, replace all) for the match the search selected; non-modal, shown and hidden for the whole
// run of the program. The buttons' work is the controller's.
#pragma once

#include <QDialog>

class QPushButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::search {

class ReplaceDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit ReplaceDialogForm(QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // Replace and Replace all are offered only where the text can be changed.
    void setReplacing(bool allowed);

signals:
    void replaceClicked();    // Button1
    void skipClicked();       // Button2
    void replaceAllClicked(); // Button4

private:
    QPushButton *m_replace = nullptr;
    QPushButton *m_skip = nullptr;
    QPushButton *m_replaceAll = nullptr;
};

} // namespace qm::search

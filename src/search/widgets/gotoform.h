// The go-to window (TGoToForm): a line and column, or an absolute position, typed as digits only.
// Modal; it hands back the jump its fields ask for (search::goToTarget), an empty field keeping it
// open with that field focused.
#pragma once

#include "search/gotoposition.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::search {

class GoToForm : public QDialog {
    Q_OBJECT
public:
    explicit GoToForm(QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // FormShow: the fields, "line and column" chosen, the line field focused.
    void start(const GoToFields &fields);
    GoToFields fields() const;
    // The jump chosen when the window was accepted.
    const GoToTarget &target() const { return m_target; }

private:
    void go();
    void chooseByLine(bool byLine);

    QRadioButton *m_byLine = nullptr;
    QRadioButton *m_byPosition = nullptr;
    QLineEdit *m_line = nullptr;
    QLineEdit *m_column = nullptr;
    QLineEdit *m_position = nullptr;
    QPushButton *m_go = nullptr;
    GoToTarget m_target;
};

} // namespace qm::search

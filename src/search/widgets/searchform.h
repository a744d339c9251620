// The search window (TSearchForm): the search and replacement texts and the options, shown and hidden
// for the whole run of the program so that every control keeps its state. It only moves values
// between its controls and search::SearchFields; the search itself is the controller's.
#pragma once

#include "search/searchsession.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::search {

class SearchForm : public QDialog {
    Q_OBJECT
public:
    explicit SearchForm(QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    // Find mode: the replacement field is greyed out and the action button says "Найти"; replace
    // mode: the field is open and the button says "Заменить".
    void setMode(Mode mode, const prefs::LanguageTable &lang);

    SearchFields fields() const;
    // The option controls after a search (the origin switches back to "From cursor").
    void setFields(const SearchFields &fields);
    // After the filling rules: the search text, the scope choices and the action button.
    void applyActivation(const SearchFields &fields, const ActivationResult &result);

    QLineEdit *searchEdit() const { return m_edit1; }
    QPushButton *actionButton() const { return m_action; }

signals:
    // The window became the active window (the filling rules run each time).
    void activated();
    // The action button was pressed (or Enter in the window).
    void actionRequested();
    // The user closed the window (Esc, the close button, the window's close box).
    void closedByUser();
    // The search text or an option changed (the highlighting of matches follows).
    void fieldsChanged();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void runAction();

    QLabel *m_label2 = nullptr;
    QLineEdit *m_edit1 = nullptr;
    QLineEdit *m_edit2 = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_regex = nullptr;
    QRadioButton *m_forward = nullptr;
    QRadioButton *m_backward = nullptr;
    QRadioButton *m_fromCursor = nullptr;
    QRadioButton *m_entireScope = nullptr;
    QRadioButton *m_global = nullptr;
    QRadioButton *m_selectedText = nullptr;
    QPushButton *m_action = nullptr;
    bool m_replacing = false;
};

} // namespace qm::search

// The question after a recording stops (TMacroPromptForm): run the macro, add it to the favourites,
// or decide later. Its check box keeps the question away for the rest of the session.
#pragma once

#include <QDialog>

class QCheckBox;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::macros {

class MacroPromptForm : public QDialog {
    Q_OBJECT
public:
    enum Choice { Later = 0, Run = 1, AddToFavourites = 2 }; // exec()'s result

    explicit MacroPromptForm(const prefs::LanguageTable &lang, QWidget *parent = nullptr);
    bool dontAskAgain() const;

private:
    QCheckBox *m_dontAsk = nullptr;
};

} // namespace qm::macros

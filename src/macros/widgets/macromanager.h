// The macro manager (TMacroManagerForm): the favourite macros by name, deleted without a question or
// given new names. Esc closes it.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QListWidget;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::macros {

class MacroManagerForm : public QDialog {
    Q_OBJECT
public:
    // The one-line input box: title, prompt, preset text; nullopt when cancelled.
    using AskName = std::function<std::optional<QString>(QWidget *parent, const QString &title, const QString &prompt,
                                                         const QString &preset)>;

    MacroManagerForm(const QString &folder, const prefs::LanguageTable &lang, AskName askName, QWidget *parent = nullptr);

    void deleteSelected(); // BtnDelete
    void renameSelected(); // BtnRename

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();

    QString m_folder;
    const prefs::LanguageTable &m_lang;
    AskName m_askName;
    QListWidget *m_list = nullptr;
};

} // namespace qm::macros

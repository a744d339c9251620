// The tip of the day (TTipsForm), modal: a tip's title and text, its position, links to the previous
// and next tip, and the choice not to show tips at start-up, stored as the "tips" setting when the
// window closes (by its button, Esc or the close box).
#pragma once

#include "app/appfolders.h"
#include "help/tips.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::help {

class LinkLabel;

class TipsForm : public QDialog {
    Q_OBJECT
public:
    TipsForm(const app::AppFolders &folders, app::MainIni *ini, const prefs::LanguageTable *lang,
             std::function<QString()> languageName, QWidget *parent = nullptr);

    void applyCaptions(const prefs::LanguageTable &lang);
    const TipList &tips() const { return m_tips; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTip();

    app::AppFolders m_folders;
    app::MainIni *m_ini;
    const prefs::LanguageTable *m_lang;
    std::function<QString()> m_languageName;
    TipList m_tips;
    QLabel *m_title = nullptr;    // Label2
    QLabel *m_text = nullptr;     // Label1
    QLabel *m_position = nullptr; // Label5
    LinkLabel *m_previous = nullptr; // Label4
    LinkLabel *m_next = nullptr;     // Label3
    QCheckBox *m_dontShow = nullptr; // CheckBox1
    QPushButton *m_close = nullptr;  // Button1
};

} // namespace qm::help

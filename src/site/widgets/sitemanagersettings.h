// The site manager's settings dialog (TSMSettings): the window's opacity, 30 to 255. Every change of
// the bar is stored at once and applied to the site manager window while the dialog is open.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QScrollBar;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::site {

class SiteManagerSettingsDialog : public QDialog {
    Q_OBJECT
public:
    // target: the window whose opacity follows the bar (may be null).
    SiteManagerSettingsDialog(app::MainIni *ini, const prefs::LanguageTable &lang, QWidget *target,
                            QWidget *parent = nullptr);

    // Sets the window's opacity from a stored value of 30 to 255.
    static void applyOpacity(QWidget *window, int value);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void store(int value);

    app::MainIni *m_ini;
    QPointer<QWidget> m_target;
    QScrollBar *m_bar = nullptr;
    QLabel *m_value = nullptr;
    QString m_refusal; // a refused settings write, told once
};

} // namespace qm::site

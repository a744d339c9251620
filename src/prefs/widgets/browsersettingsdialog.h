// The browser settings ("Просмотр в браузере"): the programs of external browsers 1-5, the local
// web server's root folder and its address. The preview opens it when the server settings cannot
// be used, with the label of the setting at fault in red.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;

class BrowserSettingsDialog : public QDialog {
    Q_OBJECT
public:
    BrowserSettingsDialog(app::MainIni *ini, const LanguageTable &lang, QWidget *parent = nullptr);

    // Colours a label red: "LLocalhost" (root folder) or "LServer" (address).
    void markLabel(const QString &name);
    QLineEdit *field(int key) const { return m_fields[key - 1]; } // keys 1-7 of section "run"

    void accept() override; // stores the fields

private:
    app::MainIni *m_ini;
    QLineEdit *m_fields[7] = {};
};

} // namespace qm::prefs

/*
 * Builds a dialog of seven line edits, one for each key of the run settings: keys 1-5 are the
 * browser programs, 6 is the server root folder and 7 is the server address. Each field starts
 * from the value the ini holds when the dialog is made. Rows 1-6 get a chooser button: a file for
 * 1-5, a folder for 6. The labels of rows 6 and 7 get object names so markLabel can find them by
 * name. Accept writes back only the fields whose text differs from the ini's current value, then
 * closes the dialog.
 */
#include "prefs/widgets/browsersettingsdialog.h"

#include "app/mainini.h"
#include "app/settingskeys.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qm::prefs {

namespace {
// Maps a field number to its ini key: 1-5 index Browsers from zero (field 3 gives Browsers[2]), 6
// gives the server root, and any other number gives the server address. Callers pass 1 to 7.
const app::StringKey &runKey(int key)
{
    return key <= 5 ? app::keys::Browsers[key - 1] : key == 6 ? app::keys::ServerRoot : app::keys::ServerAddress;
}
} // namespace

BrowserSettingsDialog::BrowserSettingsDialog(app::MainIni *ini, const LanguageTable &lang, QWidget *parent)
    : QDialog(parent)
    , m_ini(ini)
{
    setWindowTitle(lang.textWithoutAccel(txt::BrowserPreviewPage));
    auto *form = new QFormLayout(this);
    // key runs from 1 to 7 and m_fields is indexed key - 1, so field 1 is m_fields[0].
    for (int key = 1; key <= 7; ++key) {
        auto *edit = new QLineEdit(ini->read(runKey(key)));
        edit->setObjectName(QStringLiteral("Run%1").arg(key));
        edit->setMinimumWidth(360);
        m_fields[key - 1] = edit;
        QString caption;
        QString labelName;
        if (key <= 5) {
            // The browser captions are taken as consecutive text ids from BrowserLabel; key 3
            // reads BrowserLabel + 2.
            caption = lang.textWithoutAccel(txt::BrowserLabel + key - 1);
        } else if (key == 6) {
            caption = lang.textWithoutAccel(txt::ServerRootLabel);
            // markLabel finds rows by these names: "LLocalhost" is the root folder's row and
            // "LServer" is the address row.
            labelName = QStringLiteral("LLocalhost");
        } else {
            // The address caption is fixed text and is not looked up in the language table.
            caption = QStringLiteral("Localhost");
            labelName = QStringLiteral("LServer");
        }
        auto *label = new QLabel(caption);
        label->setObjectName(labelName);
        label->setBuddy(edit);
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        if (key <= 6) {
            auto *browse = new QToolButton;
            browse->setText(QStringLiteral("…"));
            // edit and key are captured by value, so each button fills only its own row. Key 6
            // asks for a folder and the others ask for a file, each dialog starting at the field's
            // current text.
            connect(browse, &QToolButton::clicked, this, [this, edit, key] {
                const QString chosen = key == 6 ? QFileDialog::getExistingDirectory(this, QString(), edit->text())
                                                : QFileDialog::getOpenFileName(this, QString(), edit->text());
                // A cancelled chooser returns an empty string, and the field keeps its text.
                if (!chosen.isEmpty())
                    edit->setText(chosen);
            });
            row->addWidget(browse);
        }
        form->addRow(label, row);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void BrowserSettingsDialog::markLabel(const QString &name)
{
    // findChild searches every descendant. A name that matches no label does nothing.
    if (auto *label = findChild<QLabel *>(name))
        label->setStyleSheet(QStringLiteral("color: red"));
}

void BrowserSettingsDialog::accept()
{
    // Each field is compared with the ini's value at the time of accept, so unchanged settings are
    // not rewritten.
    for (int key = 1; key <= 7; ++key)
        if (m_fields[key - 1]->text() != m_ini->read(runKey(key)))
            m_ini->write(runKey(key), m_fields[key - 1]->text());
    QDialog::accept();
}

} // namespace qm::prefs

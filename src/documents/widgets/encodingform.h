// The re-encode dialog ("Перекодировать текст ..."): a source and a target encoding from
// "Encodings.txt", "selected text only", and a convert button that leaves the dialog open for further
// conversions. The list and the conversion itself come from its owner.
#pragma once

#include "documents/encodings.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace qm::prefs {
class LanguageTable;
}

namespace qm::documents {

class EncodingForm : public QDialog {
    Q_OBJECT
public:
    struct Callbacks {
        // Reads "Encodings.txt"; reports its faults itself and gives an empty list then.
        std::function<EncodingList()> readList;
        // Converts the current document (or its selection) from source to target.
        std::function<void(int source, int target, bool selectionOnly)> convert;
        // Says something to the user over the dialog.
        std::function<void(const QString &message)> report;
    };

    EncodingForm(Callbacks callbacks, const prefs::LanguageTable &lang, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void convertClicked();

    Callbacks m_callbacks;
    QString m_chooseTarget; // the message when no target is chosen
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QListWidget *m_from = nullptr;   // ListBox1
    QListWidget *m_to = nullptr;     // ListBox2
    QCheckBox *m_selectedOnly = nullptr; // CheckBox1
    QPushButton *m_convert = nullptr;    // Button1
    QPushButton *m_close = nullptr;      // Button2
};

} // namespace qm::documents

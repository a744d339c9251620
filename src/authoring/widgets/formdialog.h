// The form-element dialog: eight pages, each with its own insert button, building one element at a
// time; the dialog stays open so a whole form can be built in one visit. Each tab shows the picture
// of its element, with the page's caption as tool tip. A hint names the page under
// the mouse in the status line and clears itself a second or two after the mouse stops.
#pragma once

#include "authoring/formmarkup.h"
#include "authoring/widgets/tagdialog.h"

#include <QStringList>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class QTimer;

namespace qm::authoring {

class FileField;

class FormDialog : public TagDialog {
    Q_OBJECT
public:
    explicit FormDialog(const TagDialogContext &ctx, QWidget *parent = nullptr);
    void applyCaptions(const prefs::LanguageTable &lang) override;

    FormFields formFields() const;
    TextInputFields textInputFields() const;
    TextAreaFields textAreaFields() const;
    CheckFields checkBoxFields() const;
    CheckFields radioFields() const;
    ButtonFields buttonFields() const;
    ImageButtonFields imageButtonFields() const;
    FileInputFields fileInputFields() const;

    // Inserts the element of page 0 to 7, as that page's insert button does.
    void insertPage(int page);
    QTabWidget *pages() const { return m_pages; }
    QString hint() const;

protected:
    void reset() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *addPage(const char *groupName, const QString &title,
                     const std::vector<std::pair<QWidget *, QWidget *>> &rows, int page);
    QLabel *fieldLabel(const char *name, const QString &text);
    QCheckBox *check(const char *name, const QString &text);
    void tick();

    QTabWidget *m_pages;
    QStatusBar *m_status;
    QTimer *m_timer;
    QStringList m_hints;
    bool m_recentMove = false;
    std::vector<QGroupBox *> m_groups; // in page order
    QLineEdit *m_edit[31] = {};
    QCheckBox *m_box[9] = {};
    QComboBox *m_method, *m_enctype, *m_wrap, *m_align;
    FileField *m_picture;
};

} // namespace qm::authoring

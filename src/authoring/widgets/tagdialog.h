// What every tag dialog shares: the context it is handed (how text reaches the document, settings,
// language, colour state, file chooser), the insert and close buttons, the numeric-entry filter, the
// relative-path question and captions from the language table. The dialogs only move values between
// their controls and the builders of authoring/.
#pragma once

#include "authoring/markup.h"
#include "authoring/textbuffer.h"
#include "ui/filechooser.h"

#include <QColor>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <functional>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QLineEdit;
class QListWidget;
class QHBoxLayout;

namespace qm::app {
class MainIni;
class TempFileList;
}
namespace qm::ui {
class BrowserView;
}
namespace qm::prefs {
class LanguageTable;
}

namespace qm::authoring {

struct ColorFieldShared;

// Puts finished markup into the current document through InsertText (the upper-case setting applied).
using Inserter = std::function<void(const Insertion &)>;
// Runs a read or an edit on the current document's buffer, when there is a current document. One
// call is one undo step in the editor.
using BufferAccess = std::function<void(const std::function<void(TextBuffer &)> &)>;

struct TagDialogContext {
    Inserter insert;
    // The current document, for its selection and for the URL encoder's direct insertion.
    BufferAccess withBuffer;
    // The current document's file name; empty for a document never saved.
    std::function<QString()> documentPath;
    // The current document's code page (65001 for UTF-8), for the URL encoder.
    std::function<int()> documentCodePage;
    app::MainIni *ini = nullptr;                 // "CalcRelativePath"
    const prefs::LanguageTable *lang = nullptr;  // messages and the relative-path question
    ColorFieldShared *colors = nullptr;         // required by every dialog with a colour field
    ui::FileChooser chooseFile = ui::chooseWithDialog;
    // Asks the relative-path question and returns the value to store; empty: the question window.
    std::function<int(QWidget *parent)> askRelativePath;
    // The system colour dialog: the chosen colour, or an invalid one when cancelled; empty: the
    // toolkit's dialog.
    std::function<QColor(QWidget *parent, const QColor &initial)> chooseColour;
    // Where the dialogs that preview markup write their page (the program's "temp/" folder), and the
    // list of files deleted at exit.
    QString tempFolder;
    app::TempFileList *tempFiles = nullptr;
    // Makes the embedded browser of a preview; empty: the real one. It may give nullptr (no browser
    // engine): the preview is then only written to its file.
    std::function<ui::BrowserView *(QWidget *parent)> makeBrowser;
};

// An Inserter over the current buffer: InsertText with the upper-case-tags setting as it is now.
Inserter bufferInserter(BufferAccess withBuffer, std::function<bool()> upperCaseTags);
// The current document's selection; empty without a document.
QString currentSelection(const BufferAccess &withBuffer);

// The relative-path question window; returns the value to store in "CalcRelativePath".
int askRelativePathQuestion(QWidget *parent, const prefs::LanguageTable &lang);

// Controls named like the window's components, so captions and tests find them by name.
QLabel *namedLabel(QWidget *parent, const char *name, const QString &text);
QComboBox *namedList(QWidget *parent, const char *name, const QStringList &items, bool editable = false);
QGroupBox *namedGroup(QWidget *parent, const char *name, const QString &title);
QCheckBox *namedCheck(QWidget *parent, const char *name, const QString &text);
QRadioButton *namedRadio(QWidget *parent, const char *name, const QString &text);

// Discards every typed character but the digits and Backspace (keys without text pass).
void installDigitFilter(QLineEdit *edit);

// Adds the entry's text to the list (an empty entry adds nothing), empties the entry and gives it the
// focus for the next one.
void addEntryToList(QLineEdit *entry, QListWidget *list);

// A caption from the language table where the caption table cannot give it (one that follows a
// window's state, a window without rows there); a text the table lacks leaves the caption as it is.
void setCaption(QLabel *w, const prefs::LanguageTable &lang, int text);
void setCaption(QAbstractButton *w, const prefs::LanguageTable &lang, int text);
void setWindowCaption(QWidget *w, const prefs::LanguageTable &lang, int text);

class TagDialog : public QDialog {
    Q_OBJECT
public:
    TagDialog(const TagDialogContext &ctx, const char *className, QWidget *parent);

    // The captions of the language now loaded: the caption table's rows for the dialog's class. A
    // dialog adds what the table cannot hold (captions that follow its state, lists built from texts).
    virtual void applyCaptions(const prefs::LanguageTable &lang);

protected:
    // Puts the fields back to their empty state; runs on every showing.
    virtual void reset() = 0;
    void showEvent(QShowEvent *event) override;

    // ShowNCalc for a file field's text, asking the question through the context.
    QString resolvePath(const QString &fieldText);
    PathResolver pathResolver();
    void insert(const Insertion &insertion);
    // A language text in a message box titled with the product name; the dialog stays open.
    void showMessage(int text);
    // The system colour dialog through the context; an invalid colour when cancelled.
    QColor chooseColour(const QColor &initial);
    // Runs an insert handler; a failure it throws (a refused settings write) is shown and the dialog
    // stays open.
    void guarded(const std::function<void()> &handler);
    // An insert or close button: Enter never presses it.
    QPushButton *makeButton(const QString &caption, const char *name);
    // The row of the insert ("Вставить код") and close ("Закрыть") buttons, wired to onInsert and close.
    QHBoxLayout *insertCloseRow(const char *insertName = "InsertFrame1");
    virtual void onInsert() {}
    // A digit-filtered line edit named like its field.
    QLineEdit *digitEdit(const char *name);
    QLineEdit *textEdit(const char *name);

    TagDialogContext m_ctx;
    QPushButton *m_insertButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};

} // namespace qm::authoring

// The encoding commands of the main window: the code-page items of the "Кодировка" menu built from the
// language's "Encodings.txt", conversion of the selection or the whole text from a code page, detection
// of the Cyrillic code page of the current document and of files being opened, the re-encode dialog,
// and the status-bar panel that shows a document's encoding and offers to read its text again in
// another one. Every conversion is one undo step.
#pragma once

#include "app/appfolders.h"
#include "documents/encodings.h"
#include "documents/texttools.h"

#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace qm::app {
class MainIni;
}
namespace qm::prefs {
class LanguageTable;
}
namespace qm::ui {
class EditorView;
}

namespace qm::documents {

class DocumentTabs;
class EncodingForm;

class EncodingController : public QObject {
    Q_OBJECT
public:
    // encodingMenu: the "Кодировка" menu, whose last three items (a separator, detection and the
    // re-encode dialog) stay; statusPanel: the status-bar panel that shows the encoding.
    EncodingController(QWidget *window, DocumentTabs *docs, const app::AppFolders &folders, app::MainIni *ini,
                       prefs::LanguageTable *lang, QMenu *encodingMenu, QLabel *statusPanel);

    // Reads "Encodings.txt" of the current language and puts one item per source encoding above the
    // three fixed items; a fault is reported and leaves only the fixed items (the target stays).
    void buildMenu();
    const EncodingList &list() const { return m_list; }
    QList<QAction *> menuItems() const { return m_items; }

    // EncodingClick: the selection, or the whole text, from sourceCodePage to the target.
    void convertFromItem(int sourceCodePage);
    // From source to target: the selection only, or the whole text. The document is saved in target
    // afterwards. An empty selection with selectionOnly converts nothing.
    void convert(int sourceCodePage, int targetCodePage, bool selectionOnly);
    // "Автоопределение кодировки".
    void detect();
    // "Перекодировать текст ...".
    void showForm();
    EncodingForm *form() const;
    // Captions of the dialog and the panel's hint in the current language.
    void applyLanguage();

    // The status panel's text for the current document; a press on the panel offers the encodings.
    void updatePanel();
    void offerReread(const QPoint &globalPos);
    QMenu *rereadMenu() const { return m_rereadMenu; }
    // Reads the current document's text again as codePage, which it is then saved in.
    void reread(int codePage);

private:
    QString text(int n) const;
    QString languageFolder() const;
    void report(const QString &message);
    QWidget *messageParent() const;
    // The code page the bytes of a file that is not UTF-8 are read in (0: the fallback).
    int codePageForOpening(const QByteArray &bytes, int fallbackCodePage);
    // Reads the spans of the editor's text (the whole text when spans is empty) again as source, and
    // gives the document the format of newCodePage. False when nothing changed.
    bool rereadSpans(ui::EditorView &e, QList<ByteRange> spans, int source, int newCodePage);
    EncodingList readList(bool reportFaults);

    QWidget *m_window;
    DocumentTabs *m_docs;
    app::AppFolders m_folders;
    app::MainIni *m_ini;
    prefs::LanguageTable *m_lang;
    QMenu *m_menu;
    QLabel *m_panel;
    QMenu *m_rereadMenu = nullptr;
    EncodingList m_list;
    QList<QAction *> m_items;
    EncodingForm *m_form = nullptr; // made at the first showing, kept for the run
};

} // namespace qm::documents

// The line and text tools on the current document: each command reads the editor's text, asks the
// core for the edit (documents/texttools.h) and applies it as one undo step, in the document's own
// line-end style. Also the insertions (line number, file name, random numbers, a file's lines), saving
// the selection to a file and the document statistics.
#pragma once

#include "documents/texttools.h"

#include <QObject>
#include <functional>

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

class TextToolCommands : public QObject {
    Q_OBJECT
public:
    TextToolCommands(QWidget *window, DocumentTabs *docs, app::MainIni *ini, prefs::LanguageTable *lang);

    // The lines of the selection, or of the whole text.
    void removeEmptyLines();
    void trimLines();
    void numberLines();
    // The selected text, or the whole text.
    void sortLines(SortOrder order);
    // Every selection (each line of a column selection); nothing without a selection.
    void upperCase();
    void lowerCase();
    void invertCase();
    void repairLayout(LayoutRepair direction);
    void commentOut();
    void duplicateLine();
    // Insertions at the caret, replacing the selection.
    void insertLineNumber();
    void insertFileName(bool withPath);
    void insertRandomNumber(int below);
    void loadFromFile();
    void saveToFile();
    void showStatistics();

private:
    ui::EditorView *editor() const;
    QString text(int n) const;
    void insert(const QByteArray &utf8);
    void changeSelections(const std::function<QString(const QString &)> &change);
    void lineCommand(const LineTransform &transform);

    QWidget *m_window;
    DocumentTabs *m_docs;
    app::MainIni *m_ini;
    prefs::LanguageTable *m_lang;
};

} // namespace qm::documents

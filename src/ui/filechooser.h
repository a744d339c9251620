// The file dialogs as one call: a request in, the chosen paths out (empty when cancelled). Windows
// hold a FileChooser so that tests can answer for the user without driving a real dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qm::ui {

struct FileRequest {
    enum class Mode { OpenMany, Save } mode = Mode::OpenMany;
    QStringList filters;   // Qt filter entries ("Web (*.htm *.html)")
    QString selectedFilter;
    QString directory;
    QString fileName;      // preset file name (save)
    // Added by the dialog to a typed name without an extension (save), before it asks whether to
    // replace an existing file, so the question is about the file that is really written.
    QString defaultSuffix;
};

using FileChooser = std::function<QStringList(QWidget *parent, const FileRequest &request)>;

// The toolkit's file dialog.
QStringList chooseWithDialog(QWidget *parent, const FileRequest &request);

} // namespace qm::ui

/*
 * Shows the toolkit's file dialog set up from a FileRequest and returns the chosen paths, or an
 * empty list when the user cancels; save mode accepts any name, open mode only several existing
 * files.
 */
#include "ui/filechooser.h"

#include <QFileDialog>

namespace qm::ui {

QStringList chooseWithDialog(QWidget *parent, const FileRequest &request)
{
    QFileDialog dialog(parent);
    const bool save = request.mode == FileRequest::Mode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
    dialog.setNameFilters(request.filters);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (!request.directory.isEmpty())
        dialog.setDirectory(request.directory);
    // Set even when empty; an empty suffix adds nothing to a typed name.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace qm::ui

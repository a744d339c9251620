// The file menu's printing and export commands on the current editor: the print preview, the
// printer set-up, printing on the default printer, export to HTML, RTF, TeX (a file or the clipboard)
// and to PDF (the printed pages in a file). Holds the print job and its settings for the program's run.
#pragma once

#include "print/exporters.h"
#include "ui/filechooser.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace qm::prefs {
class LanguageTable;
}
namespace qm::documents {
class FileTypes;
}
namespace qm::documents::colouring {
class ColourSchemes;
}
namespace qm::ui {
class EditorView;
}

namespace qm::print {

class PrintJob;
class PrintPreviewForm;

struct PrintContext {
    QWidget *window = nullptr;
    const prefs::LanguageTable *lang = nullptr;
    const documents::colouring::ColourSchemes *colours = nullptr; // for editors without a lexer yet
    std::function<ui::EditorView *()> currentEditor;
    // The main window's file dialog.
    std::function<QStringList(const ui::FileRequest &)> chooseFiles;
    // The file types of the dialogs' filter list.
    std::function<documents::FileTypes()> fileTypes;
};

class PrintController : public QObject {
    Q_OBJECT
public:
    explicit PrintController(const PrintContext &ctx, QObject *parent = nullptr);
    ~PrintController() override;

    void showPreview();  // Print1: the preview window, modal
    void printerSetup(); // Printersetup1
    // Prints the job on the default printer without a dialog; without a printer says so.
    bool printAll();
    // HTML5, N42, TeX2: the save dialog, then the export into the chosen file.
    void exportToFile(ExportFormat format);
    // HTML6, RTF1, TeX3: the export's source text onto the clipboard.
    void exportToClipboard(ExportFormat format);
    // The printed pages into a PDF file chosen in the save dialog.
    void exportToPdf();
    // The same into a given file; false (reported) when it could not be written.
    bool writePdf(const QString &path);

    PrintJob &job() { return *m_job; }
    // The preview window while it is open (nullptr otherwise).
    PrintPreviewForm *previewForm() const;
    void applyCaptions(const prefs::LanguageTable &lang);
    // Whether a printer is installed (tests replace the question).
    void setPrinterCheck(std::function<bool()> check) { m_hasPrinter = std::move(check); }

private:
    // The export of the editor's document in this format, coloured as the editor colours it.
    ExportRequest exportRequest(ExportFormat format, const ui::EditorView &e) const;
    // The current editor's text, scheme, colours, font and word wrap into the job; false without an editor.
    bool takeEditor();
    QPrinter *printer();
    QString text(int n) const;

    PrintContext m_ctx;
    std::unique_ptr<PrintJob> m_job;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<PrintPreviewForm> m_preview;
    std::function<bool()> m_hasPrinter;
};

} // namespace qm::print

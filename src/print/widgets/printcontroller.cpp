/*
 * Runs the print and export commands against whatever editor currentEditor returns when the
 * command is called. Printing, the preview and PDF all go through takeEditor, which reloads the
 * one PrintJob from that editor, and then through PrintJob::print or the preview form. File and
 * clipboard exports instead build an ExportRequest and hand the editor's bytes to the exporters.
 * One QPrinter, made on first use, is shared by the preview, the page set-up dialog and printing,
 * and its page layout is copied for PDF output. Failures reach the user through showError, with
 * texts from the language table.
 */
#include "print/widgets/printcontroller.h"

#include "documents/filetypes.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "print/widgets/printjob.h"
#include "print/widgets/printpreviewform.h"
#include "ui/editorview.h"
#include "ui/messages.h"
#include "ui/schemelexer.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace qm::print {

using documents::colouring::SchemeId;

// By default m_hasPrinter asks whether the system lists any printer at all; setPrinterCheck
// replaces that question.
PrintController::PrintController(const PrintContext &ctx, QObject *parent)
    : QObject(parent)
    , m_ctx(ctx)
    , m_job(std::make_unique<PrintJob>())
    , m_hasPrinter([] { return !QPrinterInfo::availablePrinterNames().isEmpty(); })
{
}

PrintController::~PrintController() = default;

QString PrintController::text(int n) const
{
    // Without a language table every message text comes back empty.
    return m_ctx.lang ? m_ctx.lang->text(n) : QString();
}

QPrinter *PrintController::printer()
{
    // Made on first use and then kept, so the paper chosen in the set-up dialog still holds for
    // later previews, prints and PDFs.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

bool PrintController::takeEditor()
{
    ui::EditorView *e = m_ctx.currentEditor ? m_ctx.currentEditor() : nullptr;
    if (!e)
        return false;
    const ui::SchemeLexer *lexer = e->schemeLexer();
    static const documents::colouring::ColourSchemes builtIn;
    // The colours come from the editor's lexer, else from the context, else from a
    // default-constructed set that is made once.
    const auto &colours = lexer ? lexer->colourSchemes() : m_ctx.colours ? *m_ctx.colours : builtIn;
    m_job->settings().wordWrap = e->wrapMode() != QsciScintilla::WrapNone;
    m_job->setDocument(e->documentBytes(), lexer ? lexer->scheme() : SchemeId::None, colours, e->textFont());
    return true;
}

void PrintController::showPreview()
{
    if (!takeEditor())
        return;
    // The form lives on this stack frame. m_preview is a QPointer, so it turns null when the form
    // is destroyed on return, and previewForm then gives nullptr.
    PrintPreviewForm form(m_job.get(), printer(), [this] { printAll(); }, m_ctx.window);
    if (m_ctx.lang)
        form.applyCaptions(*m_ctx.lang);
    m_preview = &form;
    form.exec();
}

void PrintController::printerSetup()
{
    if (!m_hasPrinter()) {
        ui::showError(m_ctx.window, text(txt::PrinterSetupFailed));
        return;
    }
    QPageSetupDialog dialog(printer(), m_ctx.window);
    dialog.exec();
}

bool PrintController::printAll()
{
    if (!m_hasPrinter()) {
        ui::showError(m_ctx.window, text(txt::NoPrinter));
        return false;
    }
    QPrinter *p = printer();
    // Puts the shared printer back on its native output before printing; PDF output uses a
    // separate QPrinter.
    p->setOutputFormat(QPrinter::NativeFormat);
    // A print that fails gets the same no-printer message as a missing printer.
    if (!m_job->print(p)) {
        ui::showError(m_ctx.window, text(txt::NoPrinter));
        return false;
    }
    return true;
}

void PrintController::exportToFile(ExportFormat format)
{
    ui::EditorView *e = m_ctx.currentEditor ? m_ctx.currentEditor() : nullptr;
    if (!e)
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    const documents::FileTypes types = m_ctx.fileTypes ? m_ctx.fileTypes() : documents::FileTypes();
    request.filters = m_ctx.lang ? documents::qtFilters(documents::dialogFilter(types, *m_ctx.lang)) : QStringList();
    if (format == ExportFormat::Html) {
        // The web pages' entry (entries follow "all files" in type order).
        for (const documents::FileType &t : types.types())
            if (t.scheme == QLatin1String("web") && t.number < request.filters.size())
                request.selectedFilter = request.filters[t.number];
    } else {
        // Other formats preselect the first entry and fill the name field with the extension's
        // pattern; the name check below refuses that pattern if it is accepted unchanged.
        if (!request.filters.isEmpty())
            request.selectedFilter = request.filters.first();
        request.fileName = QStringLiteral("*.") + exportExtension(format);
    }
    request.defaultSuffix = exportExtension(format);
    const QStringList chosen = m_ctx.chooseFiles ? m_ctx.chooseFiles(request) : QStringList();
    if (chosen.isEmpty())
        return;
    const QString path = chosen.first();
    const QString name = QFileInfo(path).fileName();
    // A name that is still a pattern ("*.rtf" accepted as it stood) names no file.
    if (name.isEmpty() || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        return;

    const ExportRequest r = exportRequest(format, *e);
    QSaveFile file(path);
    // This short-circuits: nothing is exported without an open file, and nothing is committed
    // after a failed export. QSaveFile writes to a temporary file and replaces the target only on
    // commit, so a failure leaves an existing file as it was.
    const bool ok = file.open(QIODevice::WriteOnly) && exportDocument(e->documentBytes(), r, &file) && file.commit();
    if (!ok)
        ui::showError(m_ctx.window, prefs::formatMessage(text(txt::FileNotWritten), QDir::toNativeSeparators(path)));
}

ExportRequest PrintController::exportRequest(ExportFormat format, const ui::EditorView &e) const
{
    ExportRequest r;
    r.format = format;
    r.title = exportTitle(format);
    const ui::SchemeLexer *lexer = e.schemeLexer();
    r.scheme = lexer ? lexer->scheme() : SchemeId::None;
    // Without a lexer and without context colours this pointer is null.
    r.colours = lexer ? &lexer->colourSchemes() : m_ctx.colours;
    return r;
}

void PrintController::exportToClipboard(ExportFormat format)
{
    ui::EditorView *e = m_ctx.currentEditor ? m_ctx.currentEditor() : nullptr;
    if (!e)
        return;
    const ExportRequest r = exportRequest(format, *e);
    // The exporters' bytes are read as UTF-8.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(exportToBytes(e->documentBytes(), r)));
}

void PrintController::exportToPdf()
{
    // Checks for an editor before the dialog opens; writePdf asks again through takeEditor.
    if (!m_ctx.currentEditor || !m_ctx.currentEditor())
        return;
    ui::FileRequest request;
    request.mode = ui::FileRequest::Mode::Save;
    request.filters = {QStringLiteral("PDF (*.pdf)")};
    request.selectedFilter = request.filters.first();
    request.defaultSuffix = QStringLiteral("pdf");
    const QStringList chosen = m_ctx.chooseFiles ? m_ctx.chooseFiles(request) : QStringList();
    if (!chosen.isEmpty())
        writePdf(chosen.first());
}

bool PrintController::writePdf(const QString &path)
{
    if (!takeEditor())
        return false;
    // A printer of its own, so the shared printer's output format and file name stay as they are.
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // The paper of the printer set-up, and the job's own margins.
    pdf.setPageLayout(printer()->pageLayout());
    pdf.setOutputFileName(path);
    // The file must also exist afterwards; the result of print alone does not count as written.
    if (!m_job->print(&pdf) || !QFileInfo(path).isFile()) {
        ui::showError(m_ctx.window, prefs::formatMessage(text(txt::FileNotWritten), QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

PrintPreviewForm *PrintController::previewForm() const
{
    return m_preview;
}

void PrintController::applyCaptions(const prefs::LanguageTable &lang)
{
    // Reaches only an open preview, which passes the captions on to its settings form.
    if (m_preview)
        m_preview->applyCaptions(lang);
}

} // namespace qm::print

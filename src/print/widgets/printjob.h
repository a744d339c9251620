// The print job: a document's text, scheme, colours and font with the run's print settings, laid out
// for a printer and painted one page at a time (to the preview, a printer or a PDF file). Only the
// page starts are kept; a page is lexed and measured again when it is painted.
#pragma once

#include "documents/colouring/colourfile.h"
#include "print/pagelayout.h"
#include "print/printsettings.h"

#include <QByteArray>
#include <QFont>
#include <QSizeF>
#include <memory>

class QPainter;
class QPrinter;

namespace qm::print {

class PrintJob {
public:
    PrintJob();
    ~PrintJob();

    PrintSettings &settings() { return m_settings; }
    const PrintSettings &settings() const { return m_settings; }

    // The document to print: its text, scheme (None: no colouring), colours and font. The last layout
    // is forgotten: there are no pages until the next layoutFor.
    void setDocument(const QByteArray &utf8, documents::colouring::SchemeId scheme,
                     const documents::colouring::ColourSchemes &colours, const QFont &font);

    // Lays the document out for the printer's paper and resolution with the current settings. Call
    // after the settings, the document or the printer's page changed.
    void layoutFor(QPrinter *printer);
    int pageCount() const { return m_layout.pageCount(); }
    // Paints one page (from 0) with a painter open on the printer the job was laid out for.
    void paintPage(QPainter &painter, int page) const;
    // Prints every page, one after the other; false when the printer could not be started.
    bool print(QPrinter *printer);

    // The geometry of the last layout, in printer pixels (for tests).
    const PageGeometry &geometry() const { return m_geometry; }

private:
    class Measure;
    PrintSettings m_settings;
    QByteArray m_text;
    documents::colouring::SchemeId m_scheme = documents::colouring::SchemeId::None;
    documents::colouring::ColourSchemes m_colours;
    QFont m_font;
    std::unique_ptr<Measure> m_measure;
    PrintLayout m_layout;
    PageGeometry m_geometry;
};

} // namespace qm::print

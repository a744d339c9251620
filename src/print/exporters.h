// The exporters: the current document with its colours as an HTML (XHTML 1.0 Strict), RTF or TeX
// document, written from the colouring core's tokens. The text is lexed line by line as it is
// written, and the output goes out in pieces, so a large page never needs its output in memory (the
// clipboard's copy aside). Every character survives: HTML and RTF carry what their 8-bit code page
// lacks as character references, TeX keeps UTF-8. Core only.
#pragma once

#include "documents/colouring/colourfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace qm::print {

enum class ExportFormat { Html, Rtf, Tex };

// The title set before every export: "HTML exporter", "RTF exporter", "TeX exporter".
QString exportTitle(ExportFormat format);
// "html", "rtf", "tex".
QString exportExtension(ExportFormat format);

struct ExportRequest {
    ExportFormat format = ExportFormat::Html;
    QString title;                                  // empty: exportTitle(format)
    QString fontFace = QStringLiteral("Courier New");
    int fontPoints = 10;
    // The document's scheme; None (no colouring) exports plain text.
    documents::colouring::SchemeId scheme = documents::colouring::SchemeId::None;
    const documents::colouring::ColourSchemes *colours = nullptr; // nullptr: the built-in looks
};

// Writes the document (UTF-8, any line ends) to out. False when the device refused to take it.
bool exportDocument(const QByteArray &utf8, const ExportRequest &request, QIODevice *out);
// The same into memory (for the clipboard).
QByteArray exportToBytes(const QByteArray &utf8, const ExportRequest &request);

// The escaping of text, one format each (exposed for tests): HTML turns &, <, >, both quotes, control
// characters and everything outside ASCII into entities (named ones for Latin-1 symbols); RTF escapes
// \, { and }, writes tabs as \tab and everything outside ASCII as \u; TeX escapes \, { and } for an
// alltt environment and expands tabs to the next multiple of 8 columns, counting from *column.
void appendHtmlEscaped(QByteArray &out, QByteArrayView utf8);
void appendRtfEscaped(QByteArray &out, QByteArrayView utf8);
void appendTexEscaped(QByteArray &out, QByteArrayView utf8, int *column);

} // namespace qm::print

/*
 * Exports a document as HTML, RTF or TeX by streaming it through one format writer: the header,
 * then each line's runs of text in one palette style with a break between lines, then the footer.
 * The lexer carries its state from line to line, and output errors are checked after each coloured
 * line, so a refused device stops the export early.
 */
#include "print/exporters.h"

#include "documents/colouring/lexing.h"
#include "print/exportwriter.h"

#include <QBuffer>
#include <vector>

namespace qm::print {

using namespace documents::colouring;

QString exportTitle(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QStringLiteral("HTML exporter");
    case ExportFormat::Rtf: return QStringLiteral("RTF exporter");
    case ExportFormat::Tex: return QStringLiteral("TeX exporter");
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString exportExtension(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Html: return QStringLiteral("html");
    case ExportFormat::Rtf: return QStringLiteral("rtf");
    case ExportFormat::Tex: return QStringLiteral("tex");
    }
    return QString();
}

bool exportDocument(const QByteArray &utf8, const ExportRequest &request, QIODevice *out)
{
    // The built-in schemes are made once and shared by every export that brings no colours of its
    // own.
    static const ColourSchemes builtIn;
    const PrintPalette palette(request.scheme, request.colours ? *request.colours : builtIn);
    detail::Output output(out);
    std::unique_ptr<detail::FormatWriter> writer;
    switch (request.format) {
    case ExportFormat::Html: writer = detail::makeHtmlWriter(output, palette, request); break;
    case ExportFormat::Rtf: writer = detail::makeRtfWriter(output, palette, request); break;
    case ExportFormat::Tex: writer = detail::makeTexWriter(output, palette, request); break;
    }
    writer->header();

    const SchemeId scheme = palette.scheme();
    std::vector<TokenCode> codes;
    LineState state = initialState(scheme);
    LineSplitter lines(utf8.constData(), std::size_t(utf8.size()));
    LineSpan span;
    bool first = true;
    while (lines.next(&span)) {
        // A break goes before every line but the first, so the writer sees breaks only between
        // lines.
        if (!first)
            writer->lineBreak();
        first = false;
        const char *text = utf8.constData() + span.start;
        const std::size_t length = span.contentEnd - span.start;
        // An empty line writes only its break; the lexer is skipped, so its state passes over the
        // line unchanged.
        if (length == 0)
            continue;
        if (!palette.coloured()) {
            // Uncoloured text goes out as a single run in style 0.
            writer->run(0, QByteArrayView(text, qsizetype(length)));
            continue;
        }
        // The code buffer only grows and is reused for each line.
        if (codes.size() < length)
            codes.resize(length);
        state = lexLine(scheme, text, length, state, codes.data());
        std::size_t from = 0;
        // Runs of one style are merged; the -1 at i == length flushes the last run. For example,
        // styles 1,1,2 give a two-byte run in style 1 and a one-byte run in style 2.
        int style = palette.styleOf(codes[0]);
        for (std::size_t i = 1; i <= length; ++i) {
            const int next = i < length ? palette.styleOf(codes[i]) : -1;
            if (next == style)
                continue;
            writer->run(style, QByteArrayView(text + from, qsizetype(i - from)));
            from = i;
            style = next;
        }
        // A device that refused output stops the export at the end of the line.
        if (!output.ok())
            return false;
    }
    writer->footer();
    output.flush();
    return output.ok();
}

QByteArray exportToBytes(const QByteArray &utf8, const ExportRequest &request)
{
    QByteArray result;
    QBuffer buffer(&result);
    buffer.open(QIODevice::WriteOnly);
    // The result is not checked; whatever reached the buffer is returned.
    exportDocument(utf8, request, &buffer);
    return result;
}

} // namespace qm::print

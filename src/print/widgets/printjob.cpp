/*
 * Measures text with the printing font on the printer's own device, lays the text out into pages
 * through PrintLayout and paints those pages with QPainter. setDocument drops the layout and the
 * measure, and layoutFor rebuilds both for one printer; paintPage draws nothing until layoutFor
 * has run. print lays the text out for the printer it is given, then paints every page in order,
 * with newPage between pages.
 */
#include "print/widgets/printjob.h"

#include "print/printcolours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <array>

namespace qm::print {

using namespace documents::colouring;

// The printing font's metrics on the printer, in its pixels; widths of Latin-1 characters cached.
class PrintJob::Measure : public TextMeasure {
public:
    // Every cached width starts at -1, meaning not measured yet, since no real width is negative.
    Measure(const QFont &font, QPaintDevice *device)
        : m_metrics(font, device)
    {
        m_ascii.fill(-1);
    }
    double lineHeight() const override { return m_metrics.lineSpacing(); }
    double ascent() const { return m_metrics.ascent(); }
    double width(QStringView text) const override
    {
        // A single character below 256 is measured once and then cached; anything longer is
        // measured on every call.
        if (text.size() == 1 && text[0].unicode() < 256) {
            double &w = m_ascii[text[0].unicode()];
            if (w < 0)
                w = m_metrics.horizontalAdvance(text[0]);
            return w;
        }
        return m_metrics.horizontalAdvance(text.toString());
    }

private:
    QFontMetricsF m_metrics;
    // Mutable so that the const width() can fill the cache.
    mutable std::array<double, 256> m_ascii;
};

PrintJob::PrintJob()
    : m_font(QStringLiteral("Monospace"), 10)
{
}

PrintJob::~PrintJob() = default;

void PrintJob::setDocument(const QByteArray &utf8, SchemeId scheme, const ColourSchemes &colours, const QFont &font)
{
    m_text = utf8;
    m_scheme = scheme;
    m_colours = colours;
    m_font = font;
    // The page starts were for the last text: nothing is painted until the next layout.
    m_layout = PrintLayout();
    m_measure.reset();
}

void PrintJob::layoutFor(QPrinter *printer)
{
    // Full-page mode puts the origin at the paper's corner, so the margins come only from
    // pageGeometry.
    printer->setFullPage(true);
    m_measure = std::make_unique<Measure>(m_font, printer);
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    // Printer pixels per millimetre: at 1200 dpi this is 1200 / 25.4 ≈ 47.2.
    const double unitsPerMm = printer->resolution() / 25.4;
    // Room for the digits of the last line number and a space.
    const qsizetype lines = m_text.count('\n') + 1;
    // Example: a text of 1234 lines measures "99999".
    const double numbers = m_measure->width(QString(QString::number(lines).size() + 1, QLatin1Char('9')));
    m_geometry = pageGeometry(paper.width(), paper.height(), unitsPerMm, m_settings, numbers);
    m_layout.layout(&m_text, m_scheme, m_settings, *m_measure, m_geometry.textWidth, m_geometry.textHeight);
}

void PrintJob::paintPage(QPainter &painter, int page) const
{
    if (!m_measure)
        return;
    // With syntax colouring off, the scheme None gives the plain look; colour off is handled
    // separately by colourOf.
    const PrintPalette palette(m_settings.syntaxColouring ? m_scheme : SchemeId::None, m_colours);
    // The printing font in each combination of bold, italic, underline and strike-out, with metrics.
    QFont fonts[16];
    std::unique_ptr<QFontMetricsF> metrics[16];
    // Builds each of the 16 flag combinations at most once per call, with metrics on the painter's
    // device, so each run is measured in the font it is drawn with.
    auto fontOf = [&](int flags) -> const QFont & {
        flags &= 15;
        if (!metrics[flags]) {
            QFont f = m_font;
            f.setBold(flags & Bold);
            f.setItalic(flags & Italic);
            f.setUnderline(flags & Underline);
            f.setStrikeOut(flags & StrikeOut);
            fonts[flags] = f;
            metrics[flags] = std::make_unique<QFontMetricsF>(f, painter.device());
        }
        return fonts[flags];
    };
    auto colourOf = [&](std::uint32_t rgb) {
        if (!m_settings.colour)
            return QColor(Qt::black);
        // Colours hold red in the low byte: 0x0000FF is red 255, with green and blue 0.
        return QColor(int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF));
    };

    painter.save();
    const double lineHeight = m_measure->lineHeight();
    const double ascent = m_measure->ascent();
    const QRectF textArea(m_geometry.textLeft, m_geometry.textTop, m_geometry.textWidth, m_geometry.textHeight);
    int row = 0;
    m_layout.forEachRow(page, [&](const PrintRow &r) {
        // Rows sit one line height apart from the text top, and the baseline adds the ascent.
        const double baseline = m_geometry.textTop + row * lineHeight + ascent;
        ++row;
        // Only the first piece of a wrapped line gets its number. The number is drawn
        // right-aligned to numbersRight with clipping off, because it sits outside the text area.
        if (m_geometry.numbersWidth > 0 && r.firstPiece) {
            painter.setClipping(false);
            painter.setFont(fontOf(0));
            painter.setPen(colourOf(palette.base().foreground));
            const QString n = QString::number(r.line + 1) + QLatin1Char(' ');
            const double w = metrics[0]->horizontalAdvance(n);
            painter.drawText(QPointF(m_geometry.numbersRight - w, baseline), n);
        }
        painter.setClipRect(textArea);
        double x = m_geometry.textLeft;
        int from = r.from;
        // Neighbouring characters of one style are drawn with a single drawText. The loop stops
        // once x passes the right edge, where the clip would hide the rest.
        while (from < r.to && x < textArea.right()) {
            const int style = palette.styleOf(r.text->codes[std::size_t(from)]);
            int to = from + 1;
            while (to < r.to && palette.styleOf(r.text->codes[std::size_t(to)]) == style)
                ++to;
            const TextStyle &look = palette.styles()[std::size_t(style)].look;
            painter.setFont(fontOf(look.flags));
            painter.setPen(colourOf(look.foreground));
            const QString piece = r.text->text.mid(from, to - from);
            painter.drawText(QPointF(x, baseline), piece);
            x += metrics[look.flags & 15]->horizontalAdvance(piece);
            from = to;
        }
    });
    painter.restore();
}

bool PrintJob::print(QPrinter *printer)
{
    printer->setDocName(m_settings.title);
    printer->setCopyCount(m_settings.copies);
    layoutFor(printer);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    for (int page = 0; page < pageCount(); ++page) {
        // newPage comes only between pages, and no page is painted when the layout has none.
        if (page > 0 && !printer->newPage())
            return false;
        paintPage(painter, page);
    }
    // The result of ending the painter becomes the job's result.
    return painter.end();
}

} // namespace qm::print

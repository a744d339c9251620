/*
 * Turns document lines into printed rows. makeDisplayLine expands tabs and gives each UTF-16 unit
 * the token code of its first byte, wrapPoints splits a line greedily to a width, and pageGeometry
 * cuts the text area from the paper. PrintLayout::layout walks the whole document once, lexing
 * every line so the lexer state carries forward, and records a PageStart each time the row counter
 * comes back to zero. forEachRow later resumes from one PageStart, re-lexing and re-wrapping
 * through the same prepareLine so its pieces match those counted in layout. m_codes is a scratch
 * buffer that both passes use.
 */
#include "print/pagelayout.h"

#include <algorithm>
#include <cmath>

namespace qm::print {

using namespace documents::colouring;

void makeDisplayLine(QByteArrayView utf8, const TokenCode *codes, int tabWidth, DisplayLine *out)
{
    out->text.clear();
    out->codes.clear();
    out->text.reserve(utf8.size());
    out->codes.reserve(std::size_t(utf8.size()));
    // A tab width of zero or less falls back to 8, which also keeps the modulo below defined.
    if (tabWidth <= 0)
        tabWidth = 8;
    const auto *s = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype n = utf8.size();
    int column = 0; // in characters, for the tab stops
    for (qsizetype i = 0; i < n;) {
        // Codes are indexed by byte; a character takes the code of its first byte for every unit
        // it produces.
        const TokenCode code = codes ? codes[i] : TokenCode(0);
        const unsigned char b = s[i];
        if (b == '\t') {
            // Pads to the next multiple of tabWidth: at column 3 with width 4 one space, at column
            // 4 four.
            const int spaces = tabWidth - column % tabWidth;
            for (int k = 0; k < spaces; ++k) {
                out->text += QLatin1Char(' ');
                out->codes.push_back(code);
            }
            column += spaces;
            ++i;
            continue;
        }
        if (b < 0x80) {
            out->text += QChar(b);
            out->codes.push_back(code);
            ++column;
            ++i;
            continue;
        }
        // The length comes from the lead byte; a continuation byte or other invalid lead counts as
        // one byte, as does a sequence cut short by the line's end, and both show as U+FFFD.
        int len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        if (i + len > n)
            len = 1;
        const QString ch = len == 1 ? QString(QChar(0xFFFD))
                                    : QString::fromUtf8(reinterpret_cast<const char *>(s + i), len);
        out->text += ch;
        // A four-byte character becomes a surrogate pair, two units with the same code, while the
        // column advances by one.
        for (qsizetype k = 0; k < ch.size(); ++k)
            out->codes.push_back(code);
        ++column;
        i += len;
    }
}

std::vector<int> wrapPoints(QStringView text, double width, const TextMeasure &measure)
{
    std::vector<int> points;
    const int n = int(text.size());
    int start = 0;
    while (start < n) {
        // The longest piece from start that fits, found by widening one character at a time.
        int end = start;
        int lastBreak = -1; // just after a space inside the piece
        double used = 0;
        while (end < n) {
            // A surrogate pair is measured and kept together, so no break falls between its
            // halves.
            int step = text[end].isHighSurrogate() && end + 1 < n ? 2 : 1;
            const double w = measure.width(text.mid(end, step));
            // The first character of a piece is always taken, even when wider than width, so each
            // pass advances and the loop ends.
            if (used + w > width && end > start)
                break;
            used += w;
            end += step;
            if (text[end - 1] == QLatin1Char(' '))
                lastBreak = end;
        }
        if (end >= n)
            break;
        // A space that fits ends the piece; spaces that would start the next piece stay with this one.
        int next = lastBreak > start ? lastBreak : end;
        // With unit widths and width 4, "ab cd" sets lastBreak to 3 at the space, overflows at "d"
        // with end 4, and breaks at 3.
        while (next < n && text[next] == QLatin1Char(' '))
            ++next;
        // Spaces running to the line's end make no empty last piece; they stay on the current one.
        if (next >= n)
            break;
        points.push_back(next);
        start = next;
    }
    return points;
}

PageGeometry pageGeometry(double paperWidth, double paperHeight, double unitsPerMm, const PrintSettings &s,
                          double numbersWidth)
{
    // At least a fifth of the paper stays for the text, whatever the margins say.
    auto fit = [](double before, double after, double size) {
        // Negative margins count as zero; margins taking more than 80% of size are scaled down
        // together, so 150 and 100 on 210 become 100.8 and 67.2, leaving 42.
        before = std::max(0.0, before);
        after = std::max(0.0, after);
        const double room = size * 0.8;
        if (before + after > room) {
            const double k = room / (before + after);
            before *= k;
            after *= k;
        }
        return std::pair{before, size - before - after};
    };
    PageGeometry g;
    auto [left, width] = fit(s.left * unitsPerMm, s.right * unitsPerMm, paperWidth);
    auto [top, height] = fit(s.top * unitsPerMm, s.bottom * unitsPerMm, paperHeight);
    g.textLeft = left;
    g.textWidth = width;
    g.textTop = top;
    g.textHeight = height;
    // Line numbers in the margin end at the text's left edge; otherwise they take their width, at
    // most half the text width, out of the text area.
    if (s.lineNumbers && numbersWidth > 0) {
        g.numbersWidth = numbersWidth;
        if (s.lineNumbersInMargin) {
            g.numbersRight = g.textLeft;
        } else {
            const double taken = std::min(numbersWidth, g.textWidth / 2);
            g.numbersRight = g.textLeft + taken;
            g.textLeft += taken;
            g.textWidth -= taken;
        }
    }
    return g;
}

void PrintLayout::prepareLine(const char *text, std::size_t length, LineState *state, DisplayLine *line,
                              std::vector<int> *pieces) const
{
    const TokenCode *codes = nullptr;
    if (colouring()) {
        // The scratch code buffer only grows and is reused across lines, sized to at least length
        // + 1.
        if (m_codes.size() < length + 1)
            m_codes.resize(length + 1);
        *state = lexLine(m_scheme, text, length, *state, m_codes.data());
        codes = m_codes.data();
    }
    makeDisplayLine(QByteArrayView(text, qsizetype(length)), codes, m_tabWidth, line);
    // Every line has at least one piece, starting at unit 0; wrap points follow it.
    pieces->assign(1, 0);
    if (m_wrap) {
        const std::vector<int> more = wrapPoints(line->text, m_textWidth, *m_measure);
        pieces->insert(pieces->end(), more.begin(), more.end());
    }
}

void PrintLayout::layout(const QByteArray *utf8, SchemeId scheme, const PrintSettings &settings,
                         const TextMeasure &measure, double textWidth, double textHeight)
{
    m_text = utf8;
    // Url documents and disabled colouring both lay out with scheme None, so colouring() is false
    // and nothing is lexed.
    m_scheme = settings.syntaxColouring && scheme != SchemeId::Url ? scheme : SchemeId::None;
    m_measure = &measure;
    m_tabWidth = settings.tabWidth;
    m_wrap = settings.wordWrap;
    m_textWidth = textWidth;
    const double h = measure.lineHeight();
    // At least one row per page, also when the font reports no height.
    m_rowsPerPage = h > 0 ? std::max(1, int(std::floor(textHeight / h))) : 1;
    m_pages.clear();
    m_lineCount = 0;

    LineState state = initialState(m_scheme);
    LineSplitter lines(utf8->constData(), std::size_t(utf8->size()));
    LineSpan span;
    DisplayLine display;
    std::vector<int> pieces;
    int row = 0;
    while (lines.next(&span)) {
        // The state before lexing this line is what a page starting on it needs to resume.
        const LineState atStart = state;
        const char *text = utf8->constData() + span.start;
        const std::size_t length = span.contentEnd - span.start;
        int pieceCount = 1;
        if (m_wrap) {
            prepareLine(text, length, &state, &display, &pieces);
            pieceCount = int(pieces.size());
        } else if (colouring()) {
            if (m_codes.size() < length + 1)
                m_codes.resize(length + 1);
            state = lexLine(m_scheme, text, length, state, m_codes.data());
        }
        for (int p = 0; p < pieceCount; ++p) {
            // A page begins whenever the row counter is at zero, so a wrapped line can span pages:
            // with 3 rows per page and 5 pieces on the first line, pages start at pieces 0 and 3.
            if (row == 0)
                m_pages.push_back({span.start, m_lineCount, p, atStart});
            if (++row == m_rowsPerPage)
                row = 0;
        }
        ++m_lineCount;
    }
}

void PrintLayout::forEachRow(int page, const std::function<void(const PrintRow &)> &row) const
{
    // A page out of range, or a layout without text, calls row not at all.
    if (page < 0 || page >= pageCount())
        return;
    const PageStart &start = m_pages[std::size_t(page)];
    const std::size_t from = start.pos;
    if (!m_text || from > std::size_t(m_text->size()))
        return;
    // The splitter starts at the page's byte position, so span offsets are relative to from, hence
    // from + span.start below.
    LineSplitter lines(m_text->constData() + from, std::size_t(m_text->size()) - from);
    LineSpan span;
    LineState state = start.state;
    DisplayLine display;
    std::vector<int> pieces;
    int rows = 0;
    int line = start.line;
    int piece = start.piece;
    while (rows < m_rowsPerPage && lines.next(&span)) {
        // display is overwritten for each line, so a PrintRow's text pointer is good only during
        // the callback.
        prepareLine(m_text->constData() + from + span.start, span.contentEnd - span.start, &state, &display, &pieces);
        // Only the page's first line starts at start.piece; piece is reset to 0 for the lines
        // after it.
        for (; piece < int(pieces.size()) && rows < m_rowsPerPage; ++piece, ++rows) {
            PrintRow r;
            r.line = line;
            r.firstPiece = piece == 0;
            r.text = &display;
            r.from = pieces[std::size_t(piece)];
            // The last piece runs to the end of the display text.
            r.to = piece + 1 < int(pieces.size()) ? pieces[std::size_t(piece) + 1] : int(display.text.size());
            row(r);
        }
        piece = 0;
        ++line;
    }
}

} // namespace qm::print

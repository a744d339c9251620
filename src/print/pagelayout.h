// The printed page's layout: the text area from the paper and the margins, the printed form of a
// line (tabs expanded, one token code per UTF-16 unit), word wrap, and the pages of a document.
// The layout keeps only where each page starts (byte position, piece of the line, lexer state), so
// any page can be painted on its own and no page is held once painted. Measuring is left to the
// caller (the painter's font metrics). Core only.
#pragma once

#include "documents/colouring/lexing.h"
#include "print/printsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

namespace qm::print {

using documents::colouring::LineState;
using documents::colouring::SchemeId;
using documents::colouring::TokenCode;

// Widths and height of the printing font, in the units of the page.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double lineHeight() const = 0;
    virtual double width(QStringView text) const = 0;
};

// A line as printed: tabs expanded to spaces, and the token code of every UTF-16 unit.
struct DisplayLine {
    QString text;
    std::vector<TokenCode> codes;
};
// codes may be nullptr (no colouring: every unit gets code 0).
void makeDisplayLine(QByteArrayView utf8, const TokenCode *codes, int tabWidth, DisplayLine *out);

// Where a line of `text` breaks to fit `width`: the start of every piece after the first. A piece
// ends after the last space that fits, or where the width runs out when no space does; every piece
// holds at least one character.
std::vector<int> wrapPoints(QStringView text, double width, const TextMeasure &measure);

// The page's areas in page units (the paper's corner is 0, 0).
struct PageGeometry {
    double textLeft = 0;
    double textTop = 0;
    double textWidth = 0;
    double textHeight = 0;
    double numbersRight = 0; // line numbers end here (right-aligned)
    double numbersWidth = 0; // 0: no line numbers
};
// The margins cut from the paper; line numbers take `numbersWidth` before the text or stand in the
// left margin. Margins that leave too little paper are shrunk so that a text area remains.
PageGeometry pageGeometry(double paperWidth, double paperHeight, double unitsPerMm, const PrintSettings &settings,
                          double numbersWidth);

// One printed row: a piece of a document line.
struct PrintRow {
    int line = 0;             // document line, from 0
    bool firstPiece = true;   // the line's number is printed on its first piece only
    const DisplayLine *text = nullptr;
    int from = 0;             // the piece's units in text->text
    int to = 0;
};

class PrintLayout {
public:
    // Lays out the document (UTF-8, any line ends; the bytes must outlive the layout). Lines are lexed
    // once for the state each page starts in when colouring is on.
    void layout(const QByteArray *utf8, SchemeId scheme, const PrintSettings &settings, const TextMeasure &measure,
                double textWidth, double textHeight);

    int pageCount() const { return int(m_pages.size()); }
    int rowsPerPage() const { return m_rowsPerPage; }
    int lineCount() const { return m_lineCount; }
    // The rows of one page (from 0), in order.
    void forEachRow(int page, const std::function<void(const PrintRow &)> &row) const;

private:
    struct PageStart {
        std::size_t pos = 0; // the byte position of the page's first line
        int line = 0;
        int piece = 0;       // the first row is this piece of the line
        LineState state = 0; // the lexer's state at the line's start
    };
    bool colouring() const { return m_scheme != SchemeId::None; }
    // The display line of a document line and where its pieces start (only {0} without word wrap).
    void prepareLine(const char *text, std::size_t length, LineState *state, DisplayLine *line,
                     std::vector<int> *pieces) const;

    const QByteArray *m_text = nullptr;
    SchemeId m_scheme = SchemeId::None; // None also when colouring is switched off
    const TextMeasure *m_measure = nullptr;
    int m_tabWidth = 8;
    bool m_wrap = false;
    double m_textWidth = 0;
    int m_rowsPerPage = 1;
    int m_lineCount = 0;
    std::vector<PageStart> m_pages;
    mutable std::vector<TokenCode> m_codes;
};

} // namespace qm::print

// The TeX exporter: a LaTeX article on A4 with 2 cm margins, the text in an alltt environment (spaces
// and line ends kept, only \, { and } special), each run of one look wrapped in colour, bold, italic,
// underline and strike-out commands. The text stays UTF-8; Cyrillic takes the T2A encoding when the
// TeX installation has it, and characters it has no glyph for print as "?" rather than stop the run.
#include "app/colorvalue.h"
#include "print/exportwriter.h"

#include <algorithm>
#include <vector>

namespace qm::print {

namespace {

using documents::colouring::StyleFlag;

// Turns one 0–255 channel into a fraction with three decimals for \definecolor: 255 gives "1.000"
// and 128 gives "0.502".
QByteArray colourComponent(int value)
{
    return QByteArray::number(double(value) / 255.0, 'f', 3);
}

// A title outside alltt: every character LaTeX gives a meaning is written as text.
QByteArray texTitle(const QString &title)
{
    QByteArray out;
    // Works on the UTF-8 bytes. The bytes of non-ASCII characters match no case and pass through
    // unchanged for inputenc's utf8 option.
    for (const char c : title.toUtf8()) {
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': case '}': case '#': case '$': case '%': case '&': case '_':
            out += '\\';
            out += c;
            break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        default: out += c;
        }
    }
    return out;
}

// The constructor works out each style's opening commands and how many braces they open. header
// emits the preamble and the colour definitions and opens alltt, and run wraps each piece.
// m_column carries the tab column across runs until lineBreak resets it.
class TexWriter : public detail::FormatWriter {
public:
    TexWriter(detail::Output &out, const PrintPalette &palette, const ExportRequest &request)
        : FormatWriter(out, palette, request)
    {
        for (const PrintStyle &s : palette.styles()) {
            Wrap w;
            // Without colour every Wrap stays empty with depth 0, so run writes the bare escaped
            // text.
            if (palette.coloured()) {
                // The base colour is set once for the whole document as qmtext, so only colours
                // that differ from it get a qmcN. Numbering starts at 1, matching header's loop.
                if (s.look.foreground != palette.base().foreground) {
                    auto it = std::find(m_colours.begin(), m_colours.end(), s.look.foreground);
                    if (it == m_colours.end())
                        it = m_colours.insert(m_colours.end(), s.look.foreground);
                    // Each command added opens one brace, which depth counts. A style with a new
                    // colour and bold opens "\textcolor{qmc1}{\textbf{" with depth 2, and run
                    // closes it with "}}".
                    w.open += "\\textcolor{qmc" + QByteArray::number(it - m_colours.begin() + 1) + "}{";
                    ++w.depth;
                }
                const std::pair<int, const char *> commands[] = {{StyleFlag::Bold, "\\textbf{"},
                                                                 {StyleFlag::Italic, "\\textit{"},
                                                                 {StyleFlag::Underline, "\\underline{"},
                                                                 {StyleFlag::StrikeOut, "\\sout{"}};
                for (const auto &[flag, command] : commands) {
                    if (s.look.flags & flag) {
                        w.open += command;
                        ++w.depth;
                    }
                }
            }
            m_wraps.push_back(w);
        }
    }

    void header() override
    {
        const int points = m_request.fontPoints > 0 ? m_request.fontPoints : 10;
        // The article class accepts only 10, 11 and 12 pt. Other sizes use the 10 pt class and set
        // their size with \fontsize after \begin{document}.
        const bool classSize = points >= 10 && points <= 12;
        // \hoffset and \voffset of -1in cancel TeX's one-inch origin. So 2 cm + 17 cm + 2 cm spans
        // A4's 21 cm width, and 2 cm + 25.7 cm leaves 2 cm of the 29.7 cm height below, where the
        // 1 cm \footskip falls. Without ulem, \sout is defined to print its argument plainly.
        m_out += "\\documentclass[" + QByteArray::number(classSize ? points : 10) + "pt,a4paper]{article}\n"
                 "\\usepackage[utf8]{inputenc}\n"
                 "\\IfFileExists{t2aenc.def}{\\usepackage[T1,T2A]{fontenc}}{\\usepackage[T1]{fontenc}}\n"
                 "% Characters this TeX installation has no glyph for print as \"?\" instead of stopping the run.\n"
                 "\\makeatletter\\def\\UTFviii@undefined@err#1{?}\\makeatother\n"
                 "\\usepackage{color}\n"
                 "\\usepackage{alltt}\n"
                 "\\IfFileExists{ulem.sty}{\\usepackage[normalem]{ulem}}{\\newcommand{\\sout}[1]{##1}}\n"
                 "% A4 with a margin of 2 cm on every side.\n"
                 "\\setlength{\\hoffset}{-1in}\\setlength{\\voffset}{-1in}\n"
                 "\\setlength{\\oddsidemargin}{2cm}\\setlength{\\evensidemargin}{2cm}\n"
                 "\\setlength{\\topmargin}{2cm}\\setlength{\\headheight}{0pt}\\setlength{\\headsep}{0pt}\n"
                 "\\setlength{\\textwidth}{17cm}\\setlength{\\textheight}{25.7cm}\\setlength{\\footskip}{1cm}\n"
                 "\\title{";
        m_out += texTitle(m_request.title);
        m_out += "}\n";
        for (std::size_t i = 0; i < m_colours.size(); ++i) {
            const std::uint32_t c = m_colours[i];
            m_out += "\\definecolor{qmc" + QByteArray::number(qulonglong(i + 1)) + "}{rgb}{"
                     + colourComponent(app::colorRed(c)) + ',' + colourComponent(app::colorGreen(c)) + ','
                     + colourComponent(app::colorBlue(c)) + "}\n";
        }
        const std::uint32_t text = m_palette.base().foreground;
        m_out += "\\definecolor{qmtext}{rgb}{" + colourComponent(app::colorRed(text)) + ','
                 + colourComponent(app::colorGreen(text)) + ',' + colourComponent(app::colorBlue(text)) + "}\n";
        m_out += "\\begin{document}\n\\color{qmtext}\n";
        // Line spacing is 1.2 times the size, in whole points: 14 pt gives \fontsize{14}{16}.
        if (!classSize)
            m_out += "\\fontsize{" + QByteArray::number(points) + "}{" + QByteArray::number(points * 6 / 5)
                     + "}\\selectfont\n";
        m_out += "\\begin{alltt}\n";
    }

    void run(int style, QByteArrayView utf8) override
    {
        const Wrap &w = m_wraps[std::size_t(style)];
        m_out += w.open;
        // Passes m_column so that tabs in this run line up with text written by earlier runs on
        // the same line.
        detail::escapeTex(m_out, utf8, &m_column);
        for (int i = 0; i < w.depth; ++i)
            m_out += '}';
    }

    void lineBreak() override
    {
        m_out += '\n';
        m_column = 0;
    }

    void footer() override { m_out += "\n\\end{alltt}\n\\end{document}\n"; }

private:
    struct Wrap {
        QByteArray open; // "\textcolor{qmc2}{\textbf{"
        int depth = 0;   // braces to close
    };
    std::vector<std::uint32_t> m_colours;
    std::vector<Wrap> m_wraps;
    int m_column = 0;
};

} // namespace

void appendTexEscaped(QByteArray &out, QByteArrayView utf8, int *column)
{
    detail::appendThrough(out, [utf8, column](detail::Output &o) { detail::escapeTex(o, utf8, column); });
}

void detail::escapeTex(Output &out, QByteArrayView utf8, int *column)
{
    const char *p = utf8.data();
    const char *end = p + utf8.size();
    // col starts from the caller's column and is stored back at the end, so a line written over
    // many calls keeps one count.
    int col = *column;
    while (p < end) {
        const char *plain = p;
        p = detail::putPlainRun(out, p, end, detail::isRtfTexSpecial);
        // Each byte of the plain run counts as one column.
        col += int(p - plain);
        if (p == end)
            break;
        const char *start = p;
        const char32_t cp = detail::nextCodePoint(p, end);
        switch (cp) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '\t': {
            // Tab stops fall every 8 columns. At column 3 a tab writes 5 spaces, and the column
            // becomes 8: spaces - 1 is added here, then the shared ++col below adds one more.
            const int spaces = 8 - col % 8;
            for (int k = 0; k < spaces; ++k)
                out += ' ';
            col += spaces - 1;
            break;
        }
        default:
            // Any other character goes out as its original UTF-8 bytes, from start to the point
            // where nextCodePoint left p.
            if (cp < 0x20 || cp == 0xFFFD)
                out += '?'; // control characters and broken UTF-8 have no glyph in TeX
            else
                out.put(start, std::size_t(p - start));
        }
        // Each special character counts as one column; the tab case already took one off to allow
        // for this.
        ++col;
    }
    *column = col;
}

std::unique_ptr<detail::FormatWriter> detail::makeTexWriter(Output &out, const PrintPalette &palette,
                                                            const ExportRequest &request)
{
    return std::make_unique<TexWriter>(out, palette, request);
}

} // namespace qm::print

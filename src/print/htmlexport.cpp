// The HTML exporter: an XHTML 1.0 Strict page declared as ISO-8859-1 whose text is plain ASCII, so
// it reads right whatever the reader assumes; a style sheet with one rule per token class and a span
// per run of one class inside pre and code.
#include "print/exportwriter.h"

namespace qm::print {

namespace {

// The entity names of U+00A0 … U+00FF.
constexpr const char *kLatin1Entities[96] = {
    "nbsp",   "iexcl", "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",   "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil", "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc", "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc", "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc", "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",  "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc", "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc", "uuml",   "yacute", "thorn",  "yuml",
};

// One character that is not plain ASCII text.
void writeHtmlChar(detail::Output &out, char32_t cp)
{
    // A character reaches here only when escapeHtml would not copy it as is, so the five markup
    // characters take their entities first and the output stays plain ASCII.
    switch (cp) {
    case '&': out += "&amp;"; return;
    case '<': out += "&lt;"; return;
    case '>': out += "&gt;"; return;
    case '"': out += "&quot;"; return;
    case '\'': out += "&#39;"; return;
    default: break;
    }
    // U+00A0 to U+00FF use the named entities, indexed from U+00A0: é (U+00E9) is entry 0x49 = 73,
    // giving "&eacute;".
    if (cp >= 0xA0 && cp <= 0xFF) {
        out += '&';
        out += kLatin1Entities[cp - 0xA0];
        out += ';';
        return;
    }
    // Control characters have no place in XML: they show as the replacement character.
    const char32_t shown = cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xFFFE || cp == 0xFFFF ? 0xFFFD : cp;
    // Everything else becomes a decimal reference: U+0416 gives "&#1046;", and U+0001 gives
    // "&#65533;".
    out += "&#";
    out.number(shown);
    out += ';';
}

// Gets header, then runs and line breaks, then footer; a span is opened only when the style
// changes, so consecutive runs of one style share one span.
class HtmlWriter : public detail::FormatWriter {
public:
    using FormatWriter::FormatWriter;

    // Writes the prolog, the escaped title, a body rule from the base look and, when coloured, one
    // class rule per palette style, then opens pre, code and an outer span carrying the font,
    // which footer closes.
    void header() override
    {
        const TextStyle &base = m_palette.base();
        m_out += "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                 "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                 "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
                 "<head>\n<title>";
        detail::escapeHtml(m_out, m_request.title.toUtf8());
        m_out += "</title>\n<meta name=\"generator\" content=\"Quillmere HTML exporter\" />\n"
                 "<style type=\"text/css\">\n<!--\nbody { color: ";
        m_out += cssColour(base.foreground);
        m_out += "; background-color: ";
        m_out += cssColour(base.background);
        m_out += "; }\n";
        // Without colouring there are no class rules and run opens no spans, so all text takes the
        // body colours.
        if (m_palette.coloured()) {
            for (const PrintStyle &s : m_palette.styles()) {
                m_out += '.';
                m_out += s.name;
                m_out += " { color: ";
                m_out += cssColour(s.look.foreground);
                m_out += "; ";
                // A style's background is written only where it differs from the page's, so most
                // runs show the body background.
                if (s.look.background != base.background) {
                    m_out += "background-color: ";
                    m_out += cssColour(s.look.background);
                    m_out += "; ";
                }
                using documents::colouring::StyleFlag;
                if (s.look.flags & StyleFlag::Bold)
                    m_out += "font-weight: bold; ";
                if (s.look.flags & StyleFlag::Italic)
                    m_out += "font-style: italic; ";
                if (s.look.flags & StyleFlag::Underline)
                    m_out += "text-decoration: underline; ";
                if (s.look.flags & StyleFlag::StrikeOut)
                    m_out += "text-decoration: line-through; ";
                m_out += "}\n";
            }
        }
        m_out += "-->\n</style>\n</head>\n<body>\n<pre><code><span style=\"font: ";
        // A point size of zero or less in the request falls back to 10 pt.
        m_out.number(static_cast<unsigned long>(m_request.fontPoints > 0 ? m_request.fontPoints : 10));
        m_out += "pt '";
        detail::escapeHtml(m_out, m_request.fontFace.toUtf8());
        m_out += "', monospace;\">";
    }

    void run(int style, QByteArrayView utf8) override
    {
        // The previous span is closed before the next opens, so at most one class span is open at
        // a time.
        if (m_palette.coloured() && style != m_open) {
            if (m_open >= 0)
                m_out += "</span>";
            m_out += "<span class=\"";
            m_out += m_palette.styles()[std::size_t(style)].name;
            m_out += "\">";
            m_open = style;
        }
        detail::escapeHtml(m_out, utf8);
    }

    // The newline lands inside whatever span is open; pre keeps it as a line end.
    void lineBreak() override { m_out += '\n'; }

    // Closes the last class span if one was opened, then the font span from header, then the page.
    void footer() override
    {
        if (m_open >= 0)
            m_out += "</span>";
        m_out += "</span></code></pre>\n</body>\n</html>\n";
    }

private:
    int m_open = -1; // the style whose span is open (spans run on over line ends)
};

} // namespace

// The escaped bytes go through an Output writing into a QBuffer over out, and are flushed before
// this returns.
void appendHtmlEscaped(QByteArray &out, QByteArrayView utf8)
{
    detail::appendThrough(out, [utf8](detail::Output &o) { detail::escapeHtml(o, utf8); });
}

void detail::escapeHtml(Output &out, QByteArrayView utf8)
{
    const char *p = utf8.data();
    const char *end = p + utf8.size();
    while (p < end) {
        // Tab and printable ASCII other than the five markup characters are copied as is; DEL,
        // other control bytes and every byte of 0x80 and above end the run.
        p = detail::putPlainRun(out, p, end, [](unsigned char c) {
            return c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || (c < 0x20 && c != '\t');
        });
        if (p == end)
            break;
        if (detail::TwoByteForms::at(p, end)) {
            // The table of every two-byte character is built once, on first use, from
            // writeHtmlChar itself, so both paths give the same text; é (bytes C3 A9) is then one
            // copy of "&eacute;".
            static const detail::TwoByteForms forms([](char32_t c, QByteArray *form) {
                detail::appendThrough(*form, [c](detail::Output &o) { writeHtmlChar(o, c); });
            });
            forms.put(out, p);
            p += 2;
            continue;
        }
        // Longer characters, broken sequences (as U+FFFD) and single special ASCII bytes are
        // decoded and written one at a time.
        writeHtmlChar(out, detail::nextCodePoint(p, end));
    }
}

std::unique_ptr<detail::FormatWriter> detail::makeHtmlWriter(Output &out, const PrintPalette &palette,
                                                             const ExportRequest &request)
{
    return std::make_unique<HtmlWriter>(out, palette, request);
}

} // namespace qm::print

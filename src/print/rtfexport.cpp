// The RTF exporter: an ANSI document with one font, a colour table of the scheme's text colours and
// the title in its information group; each run of one look is a group with its colour and attributes.
// Characters outside ASCII are written as \u with "?" for readers that do not know it.
#include "app/colorvalue.h"
#include "print/exportwriter.h"

#include <algorithm>
#include <vector>

namespace qm::print {

namespace {

using documents::colouring::StyleFlag;

// The constructor builds the colour table and one opening group per style. header writes the
// tables, run wraps each piece in its style's group, and footer closes the document group that
// header opened.
class RtfWriter : public detail::FormatWriter {
public:
    RtfWriter(detail::Output &out, const PrintPalette &palette, const ExportRequest &request)
        : FormatWriter(out, palette, request)
    {
        // Colour table entry 1 is the text colour; each further text colour of the scheme follows once.
        m_colours.push_back(palette.base().foreground);
        // Each style's colour is looked up in the table built so far and added only when new; its
        // 1-based position becomes the \cf number. Example: with the base colour at index 0, a
        // style with another colour is appended at index 1 and gets \cf2, and any later style with
        // that colour reuses \cf2.
        for (const PrintStyle &s : palette.styles()) {
            std::uint32_t c = s.look.foreground;
            auto it = std::find(m_colours.begin(), m_colours.end(), c);
            if (it == m_colours.end())
                it = m_colours.insert(m_colours.end(), c);
            // The table that header writes starts with an empty entry, so vector index 0 is \cf1;
            // hence the +1.
            QByteArray prefix = "{\\cf" + QByteArray::number(it - m_colours.begin() + 1);
            if (s.look.flags & StyleFlag::Bold)
                prefix += "\\b";
            if (s.look.flags & StyleFlag::Italic)
                prefix += "\\i";
            if (s.look.flags & StyleFlag::Underline)
                prefix += "\\ul";
            if (s.look.flags & StyleFlag::StrikeOut)
                prefix += "\\strike";
            prefix += ' ';
            m_prefixes.push_back(prefix);
        }
    }

    void header() override
    {
        const int points = m_request.fontPoints > 0 ? m_request.fontPoints : 10;
        m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
        detail::escapeRtf(m_out, m_request.fontFace.toUtf8());
        // The leading ";" is the table's empty default entry, written before the colours of
        // m_colours.
        m_out += ";}}\n{\\colortbl;";
        for (const std::uint32_t c : m_colours) {
            m_out += "\\red" + QByteArray::number(app::colorRed(c)) + "\\green" + QByteArray::number(app::colorGreen(c))
                     + "\\blue" + QByteArray::number(app::colorBlue(c)) + ';';
        }
        m_out += "}\n{\\info{\\title ";
        detail::escapeRtf(m_out, m_request.title.toUtf8());
        m_out += "}}\n\\pard\\plain\\f0\\fs" + QByteArray::number(points * 2) + "\\cf1\n";
    }

    void run(int style, QByteArrayView utf8) override
    {
        // Without colour no group is opened, so the text keeps the \plain\cf1 look that header
        // set, and no '}' may follow.
        const bool plain = !m_palette.coloured();
        if (!plain)
            m_out += m_prefixes[std::size_t(style)];
        detail::escapeRtf(m_out, utf8);
        if (!plain)
            m_out += '}';
    }

    void lineBreak() override { m_out += "\\par\n"; }
    void footer() override { m_out += "\n}\n"; }

private:
    std::vector<std::uint32_t> m_colours;
    std::vector<QByteArray> m_prefixes; // by style: "{\cf2\b "
};

void appendUnicode(detail::Output &out, char32_t unit)
{
    // \u takes a signed 16-bit number.
    out += "\\u";
    if (unit >= 0x8000) {
        out += '-';
        out.number(0x10000 - unit);
    } else {
        out.number(unit);
    }
    out += '?';
}

} // namespace

void appendRtfEscaped(QByteArray &out, QByteArrayView utf8)
{
    detail::appendThrough(out, [utf8](detail::Output &o) { detail::escapeRtf(o, utf8); });
}

void detail::escapeRtf(Output &out, QByteArrayView utf8)
{
    const char *p = utf8.data();
    const char *end = p + utf8.size();
    while (p < end) {
        // Copies bytes up to the next one that isRtfTexSpecial picks out; only those bytes reach
        // the cases below.
        p = detail::putPlainRun(out, p, end, detail::isRtfTexSpecial);
        if (p == end)
            break;
        // A two-byte UTF-8 sequence takes its form from a static TwoByteForms, made once on first
        // use, whose lambda renders each code point through appendUnicode.
        if (detail::TwoByteForms::at(p, end)) {
            static const detail::TwoByteForms forms([](char32_t c, QByteArray *form) {
                detail::appendThrough(*form, [c](detail::Output &o) { appendUnicode(o, c); });
            });
            forms.put(out, p);
            p += 2;
            continue;
        }
        const char32_t cp = detail::nextCodePoint(p, end);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += char(cp);
        } else if (cp == '\t') {
            out += "\\tab ";
        } else if (cp < 0x20) {
            // Other control characters become \' followed by two lowercase hex digits: 0x1B gives
            // \'1b.
            out += "\\'";
            out += "0123456789abcdef"[cp >> 4];
            out += "0123456789abcdef"[cp & 15];
        } else if (cp >= 0x10000) {
            appendUnicode(out, 0xD800 + ((cp - 0x10000) >> 10));
            appendUnicode(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            appendUnicode(out, cp);
        }
    }
}

std::unique_ptr<detail::FormatWriter> detail::makeRtfWriter(Output &out, const PrintPalette &palette,
                                                            const ExportRequest &request)
{
    return std::make_unique<RtfWriter>(out, palette, request);
}

} // namespace qm::print

// The "web" scheme: HTML with regions coloured by other schemes. Each region opens and closes on a
// fixed text shape, without regard to case:
//   script  "<" blanks "script" … ">" blanks   …   "</script>"      (inner scheme js)
//   style   "<style" … ">" blanks              …   "</style>"       (inner scheme css)
//   php     "<?" ["php"] blanks                …   blanks "?>"      (inner scheme php)
//   url     "http://" | "https://" | "www."  followed by address characters   (links)
// A script or style region ends at its closing tag wherever it stands, as a browser ends it; a PHP
// region ends where PHP itself would (not inside its strings or block comments), and PHP can open
// anywhere in HTML, scripts and style sheets, so the state interrupted by it is kept. Links are found
// in HTML text, tags and comments, never inside the other regions.
#include "documents/colouring/lexers.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: region (3), the region PHP interrupted (2), the state of HTML or of the script or style
// sheet (11), the PHP state (16). Region value 7 never occurs, so no state equals kUnknownState.
enum WebRegion : LineState { InHtml, InScript, InStyle, InPhp, InScriptOpener, InStyleOpener };
struct State {
    LineState region = InHtml, parent = InHtml, host = kMarkupText, php = 0;
    static State from(LineState s) { return {s & 7, (s >> 3) & 3, (s >> 5) & 0x7FF, s >> 16}; }
    LineState pack() const { return region | parent << 3 | (host & 0x7FF) << 5 | (php & 0xFFFF) << 16; }
};

// Address characters of a link: ASCII letters and digits, -_.!~*'();/?:@&=+$,%#" and the Cyrillic
// letters А–Я, а–я (U+0410–U+044F: D0 90–D0 BF, D1 80–D1 8F in UTF-8).
constexpr ByteSet kUrlAscii = chars::kAlpha.withRange('0', '9').with("-_.!~*'();/?:@&=+$,%#\"");

std::size_t urlEnd(const char *s, std::size_t i, std::size_t n)
{
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (kUrlAscii(c)) {
            ++i;
        } else if (i + 1 < n && ((c == 0xD0 && static_cast<unsigned char>(s[i + 1]) >= 0x90 &&
                                  static_cast<unsigned char>(s[i + 1]) <= 0xBF) ||
                                 (c == 0xD1 && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                                  static_cast<unsigned char>(s[i + 1]) <= 0x8F))) {
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

// Paints the links of an HTML stretch over what the HTML lexer painted. A link inside a quoted
// attribute value stops at the value's closing quote.
void paintLinks(const char *s, std::size_t n, TokenCode *out, const Palette &pal)
{
    const TokenCode valueCode = pal.byRegion[int(Region::Base)][int(TC::AttributeValue)];
    const TokenCode marker = pal.byRegion[int(Region::Url)][int(TC::Marker)];
    const TokenCode link = pal.byRegion[int(Region::Url)][int(TC::Url)];
    std::size_t i = 0;
    while (i < n) {
        const char c = char(s[i] | 0x20);
        std::size_t len = 0;
        if (c == 'h' && n - i >= 7) {
            auto is = [&](std::size_t k, char want) { return char(s[i + k] | 0x20) == want; };
            if (is(1, 't') && is(2, 't') && is(3, 'p')) {
                if (s[i + 4] == ':' && s[i + 5] == '/' && s[i + 6] == '/')
                    len = 7;
                else if (n - i >= 8 && is(4, 's') && s[i + 5] == ':' && s[i + 6] == '/' && s[i + 7] == '/')
                    len = 8;
            }
        } else if (c == 'w' && n - i >= 4 && char(s[i + 1] | 0x20) == 'w' && char(s[i + 2] | 0x20) == 'w' &&
                   s[i + 3] == '.') {
            len = 4;
        }
        if (len == 0) {
            ++i;
            continue;
        }
        std::size_t end = urlEnd(s, i + len, n);
        if (out[i] == valueCode) {
            std::size_t valueEnd = i;
            while (valueEnd < end && out[valueEnd] == valueCode)
                ++valueEnd;
            end = valueEnd;
            const bool valueCloses = end == n || out[end] != valueCode;
            if (valueCloses && end > i + len && (s[end - 1] == '"' || s[end - 1] == '\''))
                --end;
        }
        std::memset(out + i, marker, len);
        if (end > i + len)
            std::memset(out + i + len, link, end - i - len);
        i = end > i + len ? end : i + len;
    }
}

// The end of an opening marker whose ">" is at gt: the blanks after it belong to the marker.
std::size_t afterOpener(const Scanner &sc, std::size_t gt)
{
    return sc.skipSpace(gt + 1);
}

class WebLexer {
public:
    WebLexer(const char *s, std::size_t n, TokenCode *out, const Palette &pal, State st)
        : s(s)
        , n(n)
        , out(out)
        , pal(pal)
        , st(st)
        , whole(s, n, out, pal.byRegion[0])
    {
    }

    LineState run()
    {
        // HTML Default everywhere first; the HTML and PHP lexers, handed the rest of the line each time a
        // region ends, leave what they skip as it is. An empty line may come without an output buffer.
        if (n > 0)
            std::memset(out, pal.byRegion[int(Region::Base)][int(TC::Default)], n);
        while (pos < n) {
            switch (WebRegion(st.region)) {
            case InHtml: html(); break;
            case InScriptOpener:
            case InStyleOpener: openerTail(); break;
            case InScript:
            case InStyle: inner(); break;
            case InPhp: php(); break;
            }
        }
        return st.pack();
    }

private:
    void marker(std::size_t from, std::size_t to, Region r)
    {
        if (from < to)
            std::memset(out + from, pal.byRegion[int(r)][int(TC::Marker)], to - from);
        pos = to;
    }

    void openPhp(std::size_t at, LineState parent)
    {
        std::size_t end = at + 2;
        if (whole.startsWithNoCase(end, "php"))
            end += 3;
        end = whole.skipSpace(end);
        marker(at, end, Region::Php);
        st.parent = parent;
        st.region = InPhp;
        st.php = kPhpEmbeddedStart;
    }

    void html()
    {
        Scanner sc(s + pos, n - pos, out + pos, pal.byRegion[int(Region::Base)]);
        sc.setPrefilled();
        RegionOpening opening;
        st.host = lexMarkup(sc, st.host, Markup::Web, &opening);
        const std::size_t stop = opening.region == Region::Base ? n - pos : opening.at;
        paintLinks(s + pos, stop, out + pos, pal);
        pos += stop;
        switch (opening.region) {
        case Region::Base:
        case Region::Url:
            pos = n;
            return;
        case Region::Php:
            openPhp(pos, InHtml);
            return;
        case Region::Script:
        case Region::Style: {
            const bool script = opening.region == Region::Script;
            const std::size_t gt = whole.find('>', pos);
            st.region = gt < n ? (script ? InScript : InStyle) : (script ? InScriptOpener : InStyleOpener);
            st.host = 0;
            marker(pos, gt < n ? afterOpener(whole, gt) : n, opening.region);
            return;
        }
        }
    }

    void openerTail()
    {
        const bool script = st.region == InScriptOpener;
        const std::size_t gt = whole.find('>', pos);
        if (gt < n)
            st.region = script ? InScript : InStyle;
        marker(pos, gt < n ? afterOpener(whole, gt) : n, script ? Region::Script : Region::Style);
    }

    void inner()
    {
        const bool script = st.region == InScript;
        const std::string_view closing = script ? "</script>" : "</style>";
        std::size_t stop = pos;
        while (true) {
            stop = whole.find('<', stop);
            if (stop >= n || whole.startsWithNoCase(stop, closing) || whole.at(stop + 1) == '?')
                break;
            ++stop;
        }
        const Region r = script ? Region::Script : Region::Style;
        Scanner sc(s + pos, stop - pos, out + pos, pal.byRegion[int(r)]);
        st.host = script ? lexJs(sc, st.host) : lexCss(sc, st.host);
        pos = stop;
        if (stop >= n)
            return;
        if (whole.at(stop + 1) == '?') {
            openPhp(stop, st.region);
            return;
        }
        marker(stop, stop + closing.size(), r);
        st = State();
    }

    void php()
    {
        Scanner sc(s + pos, n - pos, out + pos, pal.byRegion[int(Region::Php)]);
        sc.setPrefilled();
        std::size_t closeAt = n - pos;
        st.php = lexPhp(sc, st.php, true, &closeAt);
        // What PHP skipped is still HTML Default: make it PHP's.
        const TokenCode htmlDefault = pal.byRegion[int(Region::Base)][int(TC::Default)];
        const TokenCode phpDefault = pal.byRegion[int(Region::Php)][int(TC::Default)];
        const std::size_t consumed = closeAt < n - pos ? closeAt : n - pos;
        for (std::size_t i = pos; i < pos + consumed; ++i)
            if (out[i] == htmlDefault)
                out[i] = phpDefault;
        if (closeAt >= n - pos) {
            pos = n;
            return;
        }
        const std::size_t end = whole.find("?>", pos + closeAt) + 2;
        marker(pos + closeAt, end, Region::Php);
        st.region = st.parent;
        st.parent = InHtml;
        st.php = 0;
    }

    const char *s;
    std::size_t n;
    TokenCode *out;
    const Palette &pal;
    State st;
    Scanner whole; // the whole line, for searching
    std::size_t pos = 0;
};
} // namespace

Region webStateRegion(LineState st)
{
    switch (State::from(st).region) {
    case InScript:
    case InScriptOpener: return Region::Script;
    case InStyle:
    case InStyleOpener: return Region::Style;
    case InPhp: return Region::Php;
    default: return Region::Base;
    }
}

LineState lexWeb(const char *text, std::size_t length, LineState st, TokenCode *out, const Palette &palette)
{
    return WebLexer(text, length, out, palette, State::from(st)).run();
}

} // namespace qm::documents::colouring::lexers

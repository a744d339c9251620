// HTML and XML: text, entities, tags with their attributes and values, comments, CDATA, declarations
// and processing instructions. As the HTML part of "web" it stops where a script, style or PHP region
// opens and reports it to the web driver.
#include "documents/colouring/lexers.h"
#include "documents/colouring/wordlist.h"

namespace qm::documents::colouring::lexers {

namespace {
using TC = TokenClass;

// State bits: mode (4), the open tag is unknown (1), the open tag starts raw text: 1 script, 2 style (2).
enum Mode : LineState { Text, InTag, AfterEquals, ValueDq, ValueSq, Comment, Cdata, Declaration, Instruction, RawText };
// Example: mode InTag (1) with raw 1 packs to 1 | 1<<5 = 33, and from(33) gives back mode 1,
// unknown 0, raw 1; from masks each field, so it and pack round-trip any value within those
// widths.
struct State {
    LineState mode = Text, unknown = 0, raw = 0;
    static State from(LineState s) { return {s & 15, (s >> 4) & 1, (s >> 5) & 3}; }
    LineState pack() const { return mode | unknown << 4 | raw << 5; }
};

// Bytes 0x80 to 0xFF can start a name, so a tag written in UTF-8 is still a tag; the rest of a tag
// name may also use ':', '.' and '-'.
constexpr ByteSet kNameStart = chars::kAlpha.with("_:").withRange(0x80, 0xFF);
constexpr ByteSet kName = chars::kWord.with(":.-");
// kTagEnd ends an attribute name. kUnquotedEnd ends an unquoted value, so in a=b/c the "/" stays
// in the value.
constexpr ByteSet kTagEnd = ByteSet(" \t\f\v>/<=\"'");
constexpr ByteSet kUnquotedEnd = ByteSet(" \t\f\v>");

// Looked up ignoring case, and only for the Html and Web flavours (see tagName): a name missing
// from the list paints as TagUnknown, while XML tags never do.
const WordList &htmlTags()
{
    static const WordList w(
        "a abbr acronym address applet area article aside audio b base basefont bdi bdo bgsound big blink blockquote "
        "body br button canvas caption center cite code col colgroup data datalist dd del details dfn dialog dir div "
        "dl dt em embed fieldset figcaption figure font footer form frame frameset h1 h2 h3 h4 h5 h6 head header "
        "hgroup hr html i iframe ilayer img input ins isindex kbd keygen label layer legend li link main map mark "
        "marquee menu meta meter multicol nav nobr noembed noframes noscript object ol optgroup option output p param "
        "picture plaintext pre progress q rp rt ruby s samp script search section select small source spacer span "
        "strike strong style sub summary sup svg table tbody td template textarea tfoot th thead time title tr track tt "
        "u ul var video wbr xmp math",
        WordList::IgnoreCase);
    return w;
}

class MarkupLexer {
public:
    // opening may be null; stopAt and run then report nothing.
    MarkupLexer(Scanner &sc, State st, Markup flavour, RegionOpening *opening)
        : sc(sc)
        , st(st)
        , flavour(flavour)
        , web(flavour == Markup::Web)
        , opening(opening)
    {
    }

    // Dispatches on the current mode until the line ends or a region stop. A handler that leaves
    // sc.pos in place changes the mode instead (afterEquals on ">" hands over to inTag), so the
    // loop keeps moving.
    LineState run()
    {
        sc.fillDefault();
        while (sc.more() && !stopped) {
            switch (Mode(st.mode)) {
            case Text: text(); break;
            case InTag: inTag(); break;
            case AfterEquals: afterEquals(); break;
            case ValueDq: value('"'); break;
            case ValueSq: value('\''); break;
            case Comment: until("-->", TC::Comment); break;
            case Cdata: until("]]>", TC::Cdata); break;
            case Declaration: until(">", TC::Doctype); break;
            case Instruction: until("?>", TC::Instruction); break;
            case RawText: rawText(); break;
            }
        }
        // Reaching the end of the line without a stop tells the caller that the line ends in the
        // base markup region.
        if (opening && !stopped)
            opening->region = Region::Base;
        // The packed state carries an open comment, quoted value, tag or raw text over to the next
        // line.
        return st.pack();
    }

private:
    // Only the web flavour treats "<?" as PHP; elsewhere it is a processing instruction.
    bool phpOpensAt(std::size_t i) const { return web && sc.at(i) == '<' && sc.at(i + 1) == '?'; }

    // sc.pos is left on the "<" so nothing of the region is painted here. st is not touched, so
    // the returned state still records the mode at the stop.
    void stopAt(std::size_t i, Region r)
    {
        sc.pos = i;
        stopped = true;
        if (opening) {
            opening->region = r;
            opening->at = i;
        }
    }

    TC tagClass() const { return st.unknown ? TC::TagUnknown : TC::Tag; }

    // Jumps straight to the next "<" or "&"; the text in between keeps the fillDefault colour.
    void text()
    {
        const std::size_t i = sc.findEither('<', '&', sc.pos);
        sc.pos = i;
        if (i >= sc.size())
            return;
        if (sc.at(i) == '&') {
            entity(i);
            return;
        }
        if (web) {
            Region r = Region::Base;
            // In web mode a script, style or PHP opening is tested before any other "<" form, so
            // "<script" is never painted as a tag here.
            if (regionOpensAt(sc, i, &r)) {
                stopAt(i, r);
                return;
            }
        }
        // "<!--" is 4 bytes, and the comment search starts after it, so "<!-->" does not close
        // itself and stays a comment.
        if (sc.startsWith(i + 1, "!--")) {
            sc.paintTo(i + 4, TC::Comment);
            st.mode = Comment;
        } else if (sc.startsWith(i + 1, "![CDATA[")) {
            // "<![CDATA[" is 9 bytes.
            sc.paintTo(i + 9, TC::Cdata);
            st.mode = Cdata;
        } else if (sc.at(i + 1) == '!') {
            sc.paintTo(i + 2, TC::Doctype);
            st.mode = Declaration;
        } else if (sc.at(i + 1) == '?') {
            sc.paintTo(i + 2, TC::Instruction);
            st.mode = Instruction;
        } else if (sc.at(i + 1) == '/' && kNameStart(sc.at(i + 2))) {
            // tagName only sets raw when the name directly follows "<", so an end tag such as
            // "</script" never starts raw text.
            tagName(i, i + 2);
            st.raw = 0;
        } else if (kNameStart(sc.at(i + 1))) {
            tagName(i, i + 1);
        } else {
            sc.forward(); // a lone "<" is text
        }
    }

    // Paints from the "<" through the name. Example: "<DIV class" with open 0 and name 1 ends at
    // 4, and DIV is found in the list ignoring case, so [0,4) becomes Tag.
    void tagName(std::size_t open, std::size_t name)
    {
        const std::size_t end = sc.skipWhile(kName, name);
        const std::string_view n = sc.slice(name, end);
        st.unknown = (flavour != Markup::Xml && !htmlTags().contains(n)) ? 1 : 0;
        st.raw = 0;
        // Only the Html flavour enters RawText; in Web the script and style openings were already
        // stopped by regionOpensAt.
        if (flavour == Markup::Html && name == open + 1) {
            if (n.size() == 6 && sc.startsWithNoCase(name, "script"))
                st.raw = 1;
            else if (n.size() == 5 && sc.startsWithNoCase(name, "style"))
                st.raw = 2;
        }
        sc.pos = open;
        sc.paintTo(end, tagClass());
        st.mode = InTag;
    }

    // Example: "&amp;" skips word bytes to the ";" at 4 and paints 5 bytes. "&#x1F;" reads hex
    // digits and "&#65;" decimal ones.
    void entity(std::size_t i)
    {
        std::size_t j = i + 1;
        if (sc.at(j) == '#') {
            j = (sc.at(j + 1) == 'x' || sc.at(j + 1) == 'X') ? sc.skipWhile(chars::kHexDigit, j + 2)
                                                              : sc.skipWhile(chars::kDigit, j + 1);
        } else {
            j = sc.skipWhile(chars::kWord, j);
        }
        // Without a terminating ";", or with no name byte as in "&;", only the "&" is passed over
        // as text.
        if (j > i + 1 && sc.at(j) == ';' && j < sc.size())
            sc.paintTo(j + 1, TC::Entity);
        else
            sc.forward();
    }

    void inTag()
    {
        sc.pos = sc.skipSpace(sc.pos);
        if (!sc.more())
            return;
        const unsigned char c = sc.ch();
        if (c == '>') {
            sc.paintTo(sc.pos + 1, tagClass());
            // raw, set while reading the name, decides whether the content after ">" is raw.
            // unknown is cleared because it describes only the tag just closed.
            st.mode = st.raw ? RawText : Text;
            st.unknown = 0;
        } else if (c == '/' && sc.next() == '>') {
            sc.paintTo(sc.pos + 2, tagClass());
            // "/>" resets the whole state, so a self-closed "<script/>" starts no raw text.
            st = State();
        } else if (c == '=') {
            sc.paintTo(sc.pos + 1, TC::Operator);
            st.mode = AfterEquals;
        } else if (c == '"' || c == '\'') {
            st.mode = c == '"' ? ValueDq : ValueSq;
            sc.paintTo(sc.pos + 1, TC::AttributeValue);
        } else if (c == '<') {
            if (phpOpensAt(sc.pos)) {
                stopAt(sc.pos, Region::Php);
                return;
            }
            st = State(); // an unclosed tag: the "<" starts something new
        } else {
            // Scanning starts at pos + 1, so even a byte that is itself in kTagEnd (a "/" not
            // followed by ">") is consumed and the loop advances.
            const std::size_t end = sc.skipUntil(kTagEnd, sc.pos + 1);
            sc.paintTo(end, TC::Attribute);
        }
    }

    // The value may start on the line after "=", since this mode survives the line end.
    void afterEquals()
    {
        sc.pos = sc.skipSpace(sc.pos);
        if (!sc.more())
            return;
        const unsigned char c = sc.ch();
        if (c == '"' || c == '\'') {
            st.mode = c == '"' ? ValueDq : ValueSq;
            sc.paintTo(sc.pos + 1, TC::AttributeValue);
            return;
        }
        // "=" directly followed by ">" gives an empty value; inTag then closes the tag.
        if (c == '>') {
            st.mode = InTag;
            return;
        }
        if (phpOpensAt(sc.pos)) {
            st.mode = InTag;
            stopAt(sc.pos, Region::Php);
            return;
        }
        std::size_t end = sc.skipUntil(kUnquotedEnd, sc.pos + 1);
        // For the web flavour a "<?" inside an unquoted value cuts it there, so PHP can open
        // mid-value. Both bytes of "<?" must lie inside the value, hence k + 1 < end.
        if (web)
            for (std::size_t k = sc.pos + 1; k + 1 < end; ++k)
                if (phpOpensAt(k)) {
                    end = k;
                    break;
                }
        sc.paintTo(end, TC::AttributeValue);
        st.mode = InTag;
    }

    // Scans for the closing quote. Each "<" met on the way is tested only for PHP and otherwise
    // skipped. An unclosed value is painted to the line end and keeps its ValueDq or ValueSq mode.
    void value(char quote)
    {
        std::size_t i = sc.pos;
        while (true) {
            i = sc.findEither(quote, '<', i);
            if (i >= sc.size()) {
                sc.paintRest(TC::AttributeValue);
                return;
            }
            if (sc.at(i) == static_cast<unsigned char>(quote)) {
                sc.paintTo(i + 1, TC::AttributeValue);
                st.mode = InTag;
                return;
            }
            if (phpOpensAt(i)) {
                sc.paintTo(i, TC::AttributeValue);
                stopAt(i, Region::Php);
                return;
            }
            ++i;
        }
    }

    // A comment, CDATA section, declaration or instruction running to `close`.
    void until(std::string_view close, TC cls)
    {
        std::size_t i = sc.pos;
        while (true) {
            // Outside web both arguments are the same byte, so this is a plain find; in web it
            // also stops at every "<" to test for PHP. Example: with "-->" each "-" not starting
            // the whole closer is passed by ++i.
            i = sc.findEither(close.front(), web ? '<' : close.front(), i);
            if (i >= sc.size()) {
                sc.paintRest(cls);
                return;
            }
            if (sc.startsWith(i, close)) {
                sc.paintTo(i + close.size(), cls);
                st.mode = Text;
                return;
            }
            if (phpOpensAt(i)) {
                sc.paintTo(i, cls);
                stopAt(i, Region::Php);
                return;
            }
            ++i;
        }
    }

    // The content of <script> or <style> in plain HTML: text up to the closing tag.
    void rawText()
    {
        // The content itself gets no painting beyond the default; only the closing tag, matched
        // ignoring case, ends it.
        const std::string_view close = st.raw == 1 ? "</script" : "</style";
        std::size_t i = sc.pos;
        while (true) {
            i = sc.find('<', i);
            if (i >= sc.size() || sc.startsWithNoCase(i, close)) {
                sc.pos = i;
                break;
            }
            ++i;
        }
        // When the closing tag is found the state resets to Text, so text() paints "</script" as
        // an end tag. Otherwise sc.pos is at the line end and RawText carries on.
        if (sc.more())
            st = State();
    }

    Scanner &sc;
    State st;
    Markup flavour;
    bool web;
    RegionOpening *opening;
    bool stopped = false;
};
} // namespace

// Tested in order: "<?" is PHP, then "<style", then "<script", which may have blanks after the
// "<". region is written only when true is returned.
bool regionOpensAt(const Scanner &sc, std::size_t i, Region *region)
{
    if (sc.at(i) != '<')
        return false;
    if (sc.at(i + 1) == '?') {
        *region = Region::Php;
        return true;
    }
    if (sc.startsWithNoCase(i + 1, "style")) {
        *region = Region::Style;
        return true;
    }
    if (sc.startsWithNoCase(sc.skipSpace(i + 1), "script")) {
        *region = Region::Script;
        return true;
    }
    return false;
}

LineState lexMarkup(Scanner &sc, LineState st, Markup flavour, RegionOpening *opening)
{
    return MarkupLexer(sc, State::from(st), flavour, opening).run();
}

} // namespace qm::documents::colouring::lexers

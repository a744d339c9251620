// The tag context parser: its cases as a table, a whole-document implementation of the parsing steps
// run against it on random documents and carets, the amount of text it reads, and odd input.
#include "authoring/taglist.h"
#include "authoring/tagmaster.h"
#include "support/testfolder.h"

#include <QSet>
#include <gtest/gtest.h>
#include <random>

using namespace qm;
using authoring::ByteLines;
using authoring::TagList;
using authoring::TagMaster;
using authoring::TextPoint;
using qm::test::TestFolder;

namespace {

// Context() value on a fresh parser, as the test at the Context checks shows; in the case table it
// means no step of the run wrote a context.
constexpr int kNotPlaced = TagMaster::NotPlaced;

// Written into the tag list file and also used as the known set of the literal steps, so both
// sides accept the same names; "!doctype", "?" and "?php" are the three names step 8 answers with
// 2.
const char *const kKnownTags[] = {"a", "b", "p", "img", "table", "div", "h1", "td", "br", "script", "style",
                                  "!doctype", "?", "?php"};

// Writes each known name, then each extra one, as one line of bin/taglist.ini and loads that file;
// the folder is static, so every call writes to the same path in one folder that lasts for the
// whole run.
TagList tagList(const QStringList &extra = {})
{
    static TestFolder dir(false);
    QByteArray text;
    for (const char *t : kKnownTags)
        text += QByteArray(t) + "\n";
    for (const QString &t : extra)
        text += t.toUtf8() + "\n";
    TagList list;
    list.load(dir.write(QStringLiteral("bin/taglist.ini"), text));
    return list;
}

// A document with "|" where the caret is.
struct Marked {
    ByteLines lines;
    TextPoint caret;
};
// The first "|" is taken out and its byte offset becomes the caret. In "<ta|ble>" the offset is 3,
// so the caret stands between "a" and "b". Offsets count bytes, so a Cyrillic letter before the
// mark adds two.
Marked marked(const char *withCaret)
{
    QByteArray text(withCaret);
    const qsizetype at = text.indexOf('|');
    text.remove(at, 1);
    ByteLines lines(text);
    const TextPoint caret = lines.pointAt(std::size_t(at));
    return {std::move(lines), caret};
}

// ---- The cases.

struct ParseCase {
    const char *name;
    const char *text; // "|" marks the caret
    // The ParseAtCaret result, used the way the named tests use it: -1 ClosedTag, 0 no tag at the
    // caret, 1 UnknownTag, 2 for !doctype, ? and ?php, 3 OpenTag, and 4 for a closing tag.
    int result;
    const char *tagName;
    int context; // kNotPlaced: left as it was before the run
};

// Traced example for "the start moves back only once": the last "<" before the caret is the one in
// "<c". The tag text from there has one double quote, so step 5 moves back once, to "<b", and the
// name read is "b". The single quotes are now unbalanced, but there is no second move.
const ParseCase kCases[] = {
    {.name = "caret inside the tag name", .text = "<ta|ble border=1>", .result = -1, .tagName = "table", .context = 0},
    {.name = "caret after the blank after the name", .text = "<table |border=1>", .result = -1, .tagName = "table",
     .context = 0},
    {.name = "caret in an attribute name", .text = "<table bor|der=1 width=\"50%\">", .result = -1,
     .tagName = "table", .context = 1},
    {.name = "caret after a bare value", .text = "<table border=1| width=\"50%\">", .result = -1,
     .tagName = "table", .context = 2},
    {.name = "caret inside a quoted value", .text = "<table border=1 width=\"5|0%\">", .result = -1,
     .tagName = "table", .context = 3},
    {.name = "caret right after a closing quote", .text = "<table width=\"50%\"| border=1>", .result = -1,
     .tagName = "table", .context = 3},
    {.name = "caret on the equals sign", .text = "<H1 CLASS=|X>", .result = -1, .tagName = "h1", .context = 1},
    {.name = "unclosed tag being typed", .text = "<img sr|", .result = 3, .tagName = "img", .context = 1},
    {.name = "unclosed tag cut at the line end", .text = "<img sr|\nc=1 <p>", .result = 3, .tagName = "img",
     .context = 1},
    {.name = "a tag closed on a later line", .text = "<img sr|\nc=1>", .result = -1, .tagName = "img", .context = 1},
    {.name = "a tag spread over lines", .text = "<table\r\n  border=1|\r\n  width=2>", .result = -1,
     .tagName = "table", .context = 2},
    {.name = "outside any tag", .text = "<p>text|", .result = 0, .tagName = "", .context = kNotPlaced},
    {.name = "after a closed tag", .text = "<p>| text", .result = 0, .tagName = "", .context = kNotPlaced},
    {.name = "inside a closing tag", .text = "</d|iv>", .result = 4, .tagName = "div", .context = 0},
    {.name = "closing tag with a blank first", .text = "< /div|>", .result = 4, .tagName = "div", .context = 0},
    {.name = "a quoted < moves the start back", .text = "<a title=\"1<2\" href|=x>", .result = -1, .tagName = "a",
     .context = 1},
    {.name = "the start moves back only once", .text = "<a t='<b' u=\"<c\" v|>", .result = -1, .tagName = "b",
     .context = 1},
    {.name = "unbalanced quotes with no earlier <", .text = "x <y title=\"a|", .result = 1, .tagName = "",
     .context = kNotPlaced},
    {.name = "unknown tag", .text = "<foo b|ar>", .result = 1, .tagName = "", .context = kNotPlaced},
    {.name = "unknown closing tag", .text = "</foo|>", .result = 1, .tagName = "", .context = kNotPlaced},
    {.name = "h7 reads the name h", .text = "<h7 x|>", .result = 1, .tagName = "", .context = kNotPlaced},
    {.name = "comment", .text = "<!-- x| -->", .result = 1, .tagName = "", .context = kNotPlaced},
    {.name = "doctype", .text = "<!DOCTYPE ht|ml>", .result = 2, .tagName = "!doctype", .context = kNotPlaced},
    {.name = "php block", .text = "<?php echo| $x ?>", .result = 2, .tagName = "?php", .context = kNotPlaced},
    {.name = "xml declaration read as ?", .text = "<? xml| ?>", .result = 2, .tagName = "?", .context = kNotPlaced},
    {.name = "caret at the very start", .text = "|<p class=x>", .result = 0, .tagName = "", .context = kNotPlaced},
    {.name = "caret at the very end", .text = "<p class=x|", .result = 3, .tagName = "p", .context = 2},
    {.name = "caret right after <", .text = "<|", .result = 1, .tagName = "", .context = kNotPlaced},
    {.name = "empty document", .text = "|", .result = 0, .tagName = "", .context = kNotPlaced},
    {.name = "end of a closed quoted value at the line end", .text = "<a x=\"y\"|", .result = 3, .tagName = "a",
     .context = kNotPlaced},
    {.name = "end of an unclosed quoted value at the line end", .text = "<a x=\"y|", .result = 3, .tagName = "a",
     .context = kNotPlaced},
    {.name = "before the slash of a self-closing tag", .text = "<br |/>", .result = -1, .tagName = "br",
     .context = 0},
    {.name = "caret in blanks after an attribute", .text = "<a x  |>", .result = -1, .tagName = "a",
     .context = kNotPlaced},
    {.name = "Cyrillic text in a value", .text = "<p title=\"Привет, мир\" cl|>", .result = -1, .tagName = "p",
     .context = 1},
};

// Each case gets a new parser, so a context written by an earlier case cannot show up as the
// expected kNotPlaced.
TEST(TagMaster, ParsesEachCase)
{
    const TagList tags = tagList();
    for (const ParseCase &c : kCases) {
        SCOPED_TRACE(c.name);
        TagMaster parser(tags);
        const Marked doc = marked(c.text);
        EXPECT_EQ(parser.ParseAtCaret(doc.lines, doc.caret), c.result);
        EXPECT_EQ(parser.TagName(), QString::fromLatin1(c.tagName));
        EXPECT_EQ(parser.Context(), c.context);
    }
}

// With "h" on the list, the name read from "<h7" (digits stop at 6) is known, and the ">" after
// the caret makes the tag closed.
TEST(TagMaster, KnownNameHIsReadFromH7)
{
    const TagList tags = tagList({QStringLiteral("h")});
    TagMaster parser(tags);
    const Marked doc = marked("<h7 x|>");
    EXPECT_EQ(parser.ParseAtCaret(doc.lines, doc.caret), TagMaster::ClosedTag);
    EXPECT_EQ(parser.TagName(), QStringLiteral("h"));
}

// Context changes only when a run reaches the name or attribute steps; every other run leaves the
// last value in place.
TEST(TagMaster, ContextKeepsItsValueWhenARunSetsNone)
{
    const TagList tags = tagList();
    TagMaster parser(tags);
    EXPECT_EQ(parser.Context(), kNotPlaced);
    const Marked inValue = marked("<a href=\"x|\">");
    parser.ParseAtCaret(inValue.lines, inValue.caret);
    EXPECT_EQ(parser.Context(), TagMaster::InQuotedValue);
    // Outside a tag the run stops at step 3, an unknown name or doctype stops at step 8, and in
    // the last text the attribute scan stops at the caret without passing it.
    for (const char *text : {"<p>text|", "<foo b|ar>", "<!DOCTYPE ht|ml>", "<a x=\"y\"|"}) {
        const Marked doc = marked(text);
        parser.ParseAtCaret(doc.lines, doc.caret);
        EXPECT_EQ(parser.Context(), TagMaster::InQuotedValue) << text;
    }
    // A closing tag always writes context 0, wherever the caret is inside it.
    const Marked closing = marked("</a|>");
    parser.ParseAtCaret(closing.lines, closing.caret);
    EXPECT_EQ(parser.Context(), TagMaster::InName);
}

// The parser clamps a column past the line end to the line length, as the literal steps do, so
// column 500 on "<img sr" is its end. The tag is open because a "<" follows before any ">".
TEST(TagMaster, ACaretPastTheLineEndCountsAsTheLineEnd)
{
    const TagList tags = tagList();
    TagMaster parser(tags);
    const ByteLines doc(QByteArray("<img sr\n<p>"));
    EXPECT_EQ(parser.ParseAtCaret(doc, {0, 500}), TagMaster::OpenTag);
    EXPECT_EQ(parser.TagName(), QStringLiteral("img"));
    EXPECT_EQ(parser.Context(), TagMaster::InAttributeName);
    // A line past the last one counts as the last line.
    EXPECT_EQ(parser.ParseAtCaret(doc, {7, 2}), TagMaster::ClosedTag);
    EXPECT_EQ(parser.TagName(), QStringLiteral("p"));
}

// Names are read only from "?-!#", a-z and 1-6, so "_", ":" and "7" end them early. This gives
// "my", "o" and "h", none of which is on the list.
TEST(TagMaster, TagNamesWithCharactersOutsideTheNameSetAreNeverFound)
{
    // A list line the parser cannot read as a name: the name stops at the first other character.
    const TagList tags = tagList({QStringLiteral("my_tag"), QStringLiteral("o:p"), QStringLiteral("h7")});
    TagMaster parser(tags);
    for (const char *text : {"<my_tag x|>", "<o:p x|>", "<h7 x|>"}) {
        const Marked doc = marked(text);
        EXPECT_EQ(parser.ParseAtCaret(doc.lines, doc.caret), TagMaster::UnknownTag) << text;
        EXPECT_TRUE(parser.TagName().isEmpty()) << text;
    }
}

// ---- It reads only the text around the caret.

class CountingLines : public authoring::TextLines {
public:
    // Keeps a reference, so the wrapped lines must outlive this object.
    explicit CountingLines(const ByteLines &lines)
        : m_lines(lines)
    {
    }
    int lineCount() const override { return m_lines.lineCount(); }
    // Counts every line fetched; lineCount is not counted because it reads no text.
    QByteArrayView lineText(int line) const override
    {
        ++reads;
        return m_lines.lineText(line);
    }
    // Mutable because lineText is const but must still count.
    mutable int reads = 0;

private:
    const ByteLines &m_lines;
};

TEST(TagMaster, ReadsOnlyTheLinesAroundTheTag)
{
    const TagList tags = tagList();
    TagMaster parser(tags);
    const ByteLines doc(QByteArray("<p class=\"x\">Some text, <b>bold</b>.</p>\n").repeated(100000) +
                        "<table\n border=1\n width=2>\n" +
                        QByteArray("<p class=\"x\">Some text, <b>bold</b>.</p>\n").repeated(100000));
    CountingLines counting(doc);
    EXPECT_EQ(parser.ParseAtCaret(counting, {100001, 9}), TagMaster::ClosedTag);
    EXPECT_EQ(parser.TagName(), QStringLiteral("table"));
    EXPECT_EQ(parser.Context(), TagMaster::InBareValue);
    // A small bound against about 200003 lines, which shows the parser reads only near the caret
    // and does not scan the whole text.
    EXPECT_LE(counting.reads, 12);
}

// ---- The parsing steps on the whole document, as written, against the parser.

struct Literal {
    // Stays 0, the no-tag result, when step 3 returns early.
    int result = 0;
    // Set only once step 8 finds a known name.
    QString tagName;
};

// The document's lines joined by CR LF; positions count from 1 as in the steps. In the attribute scan
// (step 10) the last character of the tag text is never read; `context` carries over between runs.
Literal literalParse(const QList<QByteArray> &lines, int caretLine, int caretColumn, const QSet<QString> &known,
                     int &context)
{
    Literal out;
    // 1-2. The caret as an offset into the whole text.
    if (caretColumn > lines[caretLine].size())
        caretColumn = int(lines[caretLine].size());
    const QByteArray s = lines.join("\r\n");
    qsizetype c = caretColumn;
    // Each earlier line adds its length plus two for the CR LF. For lines "<img sr" and "<p>",
    // caret (1, 1) gives c = 7 + 2 + 1 = 10.
    for (int i = 0; i < caretLine; ++i)
        c += lines[i].size() + 2;
    const QByteArray b = s.left(c);
    const QByteArray a = s.mid(c);
    // 3.
    qsizetype l = b.lastIndexOf('<');
    if (l < 0 || b.lastIndexOf('>') > l)
        return out;
    // 4.
    QByteArray t = b.mid(l);
    const qsizetype gt = a.indexOf('>');
    const qsizetype lt = a.indexOf('<');
    // The result step 11 returns if the name checks pass.
    int remembered;
    // With no ">" ahead, or a "<" before it, the tag is still being typed. The tag text then ends
    // at the end of the caret's line, so "<img sr|\nc=1 <p>" reads only "<img sr" and the result
    // is 3.
    if (gt < 0 || (lt >= 0 && lt < gt)) {
        qsizetype eol = a.size();
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] == '\r' || a[i] == '\n') {
                eol = i;
                break;
            }
        t += a.left(eol);
        remembered = 3;
    } else {
        // Otherwise the tag text runs through the first ">" and may span lines: "<img sr|\nc=1>"
        // becomes "<img sr\r\nc=1>" with result -1.
        t += a.left(gt + 1);
        remembered = -1;
    }
    // 5.
    if (t.count('"') % 2 == 1 || t.count('\'') % 2 == 1) {
        const qsizetype previous = l > 0 ? s.lastIndexOf('<', l - 1) : -1;
        if (previous >= 0) {
            t = s.mid(previous, l - previous) + t;
            l = previous;
        }
    }
    // 6.
    t = t.toLower();
    const qsizetype len = t.size();
    // k is the number of bytes from "<" up to the caret, which is the 1-based position of the last
    // byte before it. For "<ta|ble>", l = 0 and c = 3, so k = 3.
    const qsizetype k = c - (l + 1) + 1;
    const auto blank = [](int ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    // The only bytes a name may hold; any other byte, including a digit above 6 or a Cyrillic
    // byte, ends the name.
    const QByteArray nameSet("?-!#abcdefghijklmnopqrstuvwxyz123456");
    // Step 7 may read any character of T; step 10 all but the last. -1 stands for "nothing there".
    const auto any = [&](qsizetype i) { return i >= 1 && i <= len ? int(static_cast<unsigned char>(t[i - 1])) : -1; };
    const auto scan = [&](qsizetype i) { return i >= 1 && i < len ? int(static_cast<unsigned char>(t[i - 1])) : -1; };
    // 7.
    qsizetype i = 2;
    while (blank(any(i)))
        ++i;
    bool closing = false;
    if (any(i) == '/') {
        closing = true;
        ++i;
    }
    QByteArray name;
    while (any(i) > 0 && nameSet.contains(char(any(i)))) {
        name += char(any(i));
        ++i;
    }
    // 8.
    if (!known.contains(QString::fromLatin1(name))) {
        out.result = 1;
        return out;
    }
    out.tagName = QString::fromLatin1(name);
    // These names return before the closing check and never write context.
    if (name == "!doctype" || name == "?" || name == "?php") {
        out.result = 2;
        return out;
    }
    // A closing known tag writes context 0 and returns 4 without looking at attributes.
    if (closing) {
        context = 0;
        out.result = 4;
        return out;
    }
    // 9.
    bool found = false;
    // Step 9: i is the first position after the name. In "<table |border=1>", k = 7 and i = 7, so
    // the caret counts as at the name.
    if (i >= k) {
        context = 0;
        found = true;
    }
    // 10.
    while (i < len && scan(i) != '>') {
        while (blank(scan(i)))
            ++i;
        // A "/" followed only by blanks and ">" ends the walk; any other "/" is skipped and
        // reading goes on with what follows it.
        if (scan(i) == '/') {
            ++i;
            while (blank(scan(i)))
                ++i;
            if (scan(i) == '>')
                break;
        }
        // An attribute name runs up to a blank, "=", ">" or the end of the readable bytes.
        while (scan(i) != -1 && !blank(scan(i)) && scan(i) != '=' && scan(i) != '>')
            ++i;
        if (!found && i >= k) {
            context = 1;
            found = true;
        }
        while (blank(scan(i)))
            ++i;
        if (scan(i) == '=') {
            ++i;
            while (blank(scan(i)))
                ++i;
            if (scan(i) == '"' || scan(i) == '\'') {
                const int quote = scan(i);
                ++i;
                // An unclosed quote runs to the end of the readable bytes.
                while (scan(i) != -1 && scan(i) != quote)
                    ++i;
                if (scan(i) == quote)
                    ++i;
                // The test is strict. In "<a x=\"y\"|", len = k = 8, and the closing quote at
                // position 8 is never read, so i stops at 8 and no context is written.
                if (!found && i > k) {
                    context = 3;
                    found = true;
                }
            } else {
                // A bare value runs up to a blank, ">" or the end; reaching the caret gives
                // context 2, as in "<table border=1| width=...>".
                while (scan(i) != -1 && !blank(scan(i)) && scan(i) != '>')
                    ++i;
                if (!found && i >= k) {
                    context = 2;
                    found = true;
                }
            }
        }
    }
    // 11.
    out.result = remembered;
    return out;
}

// Random documents made of the pieces that matter to the parser, with every kind of line end.
QByteArray randomDocument(std::mt19937 &rng)
{
    // Fragments that steer the parser; some are repeated so they come up more often. They include
    // uppercase names, Cyrillic, a NUL byte, all three line ends, and whole tags with quoted "<".
    static const char *const pieces[] = {
        "<", "<", "<", ">", ">", "/", "=", "=", "\"", "\"", "'", " ", " ", "  ", "\t", "\n", "\r\n", "\r",
        "a", "p", "b", "img", "table", "TABLE", "div", "h1", "h7", "td", "br", "script", "style", "foo", "x",
        "!doctype", "!DOCTYPE", "?", "?php", "!--", "-->", "border", "width", "src", "1", "50%", "ж", "Привет",
        "#", "-", "!", "\0", "<a href=\"x\">", "</p>", "<p class='c'>", "title=\"1<2\"", "border=1", "=x",
        " width=50% ", "<img src=a.png "};
    // Up to 40 pieces, so empty documents occur too.
    std::uniform_int_distribution<int> count(0, 40), piece(0, int(std::size(pieces)) - 1);
    QByteArray doc;
    for (int n = count(rng); n > 0; --n) {
        const char *p = pieces[piece(rng)];
        // The NUL piece is an empty C string, so it needs an explicit one-byte array; building
        // from the pointer would add nothing.
        doc += *p ? QByteArray(p) : QByteArray(1, '\0');
    }
    return doc;
}

TEST(TagMaster, AgreesWithTheStepsOnTheWholeDocument)
{
    const TagList tags = tagList();
    QSet<QString> known;
    for (const char *t : kKnownTags)
        known.insert(QString::fromLatin1(t));
    // A fixed seed makes a failing document come back on every run.
    std::mt19937 rng(20240617);
    TagMaster parser(tags);
    // Carried across all runs, just as the parser keeps its Context, so the two must also agree on
    // which runs leave it alone.
    int literalContext = kNotPlaced;
    for (int d = 0; d < 4000; ++d) {
        const ByteLines doc(randomDocument(rng));
        QList<QByteArray> lines;
        for (int i = 0; i < doc.lineCount(); ++i)
            lines << doc.lineText(i).toByteArray();
        std::uniform_int_distribution<int> line(0, doc.lineCount() - 1);
        for (int n = 0; n < 5; ++n) {
            const int l = line(rng);
            // Columns reach two past the line end, so clamping gets exercised.
            const int column = std::uniform_int_distribution<int>(0, int(lines[l].size()) + 2)(rng);
            const Literal want = literalParse(lines, l, column, known, literalContext);
            const int got = parser.ParseAtCaret(doc, {l, column});
            // ASSERT stops at the first disagreement and prints the document and caret that caused
            // it.
            ASSERT_EQ(got, want.result) << doc.text().toStdString() << " @" << l << ":" << column;
            ASSERT_EQ(parser.TagName(), want.tagName) << doc.text().toStdString() << " @" << l << ":" << column;
            ASSERT_EQ(parser.Context(), literalContext) << doc.text().toStdString() << " @" << l << ":" << column;
        }
    }
}

} // namespace

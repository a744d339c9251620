// The markup of the text, list, body and marquee dialogs.
#include "authoring/bodymarkup.h"
#include "authoring/textmarkup.h"
#include "prefs/langtexts.h"

#include <gtest/gtest.h>

using namespace qm::authoring;

// Lets googletest show QString values as quoted text in failure messages.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(TextMarkup, FontElement)
{
    // Fills in "x" when a case sets no text, so each case only names the fields it tests.
    const auto base = [](TextFields f) {
        if (f.text.isEmpty())
            f.text = QStringLiteral("x");
        return f;
    };
    // The table pins down exact spacing. Bold or italic leave "; " before the closing quote,
    // subscript ends in ";", and a px size is joined after a double space. A relative or plain
    // size becomes a size attribute, a unit with no size writes nothing, and underline and
    // alignment wrap the font element.
    const struct {
        const char *what;
        TextFields fields;
        const char *markup;
    } cases[] = {
        {"bold and italic, the space kept before the closing quote",
         base({.text = QStringLiteral("Привет"), .bold = true, .italic = true}),
         "<font style=\"font-weight: bold; font-style: italic; \">Привет</font>"},
        {"subscript alone has no trailing space", base({.subscript = true}),
         "<font style=\"vertical-align: sub;\">x</font>"},
        {"every declaration", base({.bold = true, .italic = true, .strike = true, .superscript = true, .subscript = true}),
         "<font style=\"font-weight: bold; font-style: italic; text-decoration: line-through; "
         "vertical-align: super; vertical-align: sub;\">x</font>"},
        {"size in px joins the style", base({.sizeUnit = QStringLiteral("px"), .size = QStringLiteral("14"), .bold = true}),
         "<font style=\"font-weight: bold;  font-size: 14px;\">x</font>"},
        {"relative size", base({.sizeUnit = QStringLiteral("+"), .size = QStringLiteral("2")}), "<font size=+2>x</font>"},
        {"plain size", base({.size = QStringLiteral("3")}), "<font size=3>x</font>"},
        {"a unit without a size writes nothing", base({.sizeUnit = QStringLiteral("px")}), "<font>x</font>"},
        {"underline and centre", base({.underline = true, .align = TextAlign::Center}),
         "<u><div align=\"center\"><font>x</font></div></u>"},
        {"justify", base({.align = TextAlign::Justify}), "<div align=\"justify\"><font>x</font></div>"},
        {"nothing set", base({}), "<font>x</font>"},
        {"face, colour code and size in order",
         base({.face = QStringLiteral("DejaVu Sans"), .colour = QStringLiteral("ff0000"), .sizeUnit = QStringLiteral("-"),
               .size = QStringLiteral("1")}),
         "<font face=\"DejaVu Sans\" color=#ff0000 size=-1>x</font>"},
        {"a colour name is written as typed", base({.colour = QStringLiteral("Red")}), "<font color=Red>x</font>"},
    };
    // Every case is compared as a whole string, so any change in spacing or attribute order fails.
    for (const auto &c : cases)
        EXPECT_EQ(fontMarkup(c.fields), QString::fromUtf8(c.markup)) << c.what;
}

TEST(TextMarkup, ListStylesPerKind)
{
    // Joins the style types of a kind with commas so a whole list is checked in one comparison.
    const auto types = [](ListKind k) {
        QStringList t;
        for (const ListStyle &s : listStyles(k))
            t << s.type;
        return t.join(QLatin1Char(','));
    };
    // The first entry has an empty type, which leaves the list's default style.
    EXPECT_EQ(types(ListKind::Numbered), QStringLiteral(",1,I,i,A,a"));
    EXPECT_EQ(types(ListKind::Bulleted), QStringLiteral(",square,disc,circle"));
    EXPECT_EQ(types(ListKind::None), QString());
    const auto bullets = listStyles(ListKind::Bulleted);
    // Each style's text comes from the shared language texts, not from a literal here.
    EXPECT_EQ(bullets[1].text, qm::txt::ListStyleSquare);
    EXPECT_EQ(bullets[3].text, qm::txt::ListStyleCircle);
    // Index 2 of the numbered styles is type "I", and its caption shows the sequence.
    EXPECT_EQ(listStyles(ListKind::Numbered)[2].caption, QStringLiteral("I, II, III ..."));
}

TEST(TextMarkup, Lists)
{
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    const struct {
        const char *what;
        ListFields fields;
        const char *markup;
    } cases[] = {
        {"numbered, roman, from 3",
         {.kind = ListKind::Numbered, .type = QStringLiteral("I"), .start = QStringLiteral("3"), .items = ab},
         "<ol type=\"I\" start=3>\r\n<li>a</li>\r\n<li>b</li>\r\n</ol>"},
        {"no kind, no items", {}, "<ul>\r\n</ul>"},
        {"bulleted ignores a start number",
         {.kind = ListKind::Bulleted, .type = QStringLiteral("disc"), .start = QStringLiteral("5"), .items = ab},
         "<ul type=\"disc\">\r\n<li>a</li>\r\n<li>b</li>\r\n</ul>"},
        {"compact", {.kind = ListKind::Numbered, .compact = true}, "<ol compact>\r\n</ol>"},
    };
    // Items go on their own CR LF lines; back 0 puts the caret after the whole list.
    for (const auto &c : cases) {
        const Insertion made = listMarkup(c.fields);
        EXPECT_EQ(made.text, QString::fromUtf8(c.markup)) << c.what;
        EXPECT_EQ(made.back, 0) << c.what;
    }
}

TEST(BodyMarkup, Body)
{
    const QString defaults = QStringLiteral(
        "<body text=\"#000000\" link=\"#0000ff\" alink=\"#ff0000\" vlink=\"#800080\" bgcolor=\"#ffffff\"");
    int asked = 0;
    const PathResolver resolver = [&asked](const QString &text) {
        ++asked;
        return text.mid(7) + QStringLiteral("!");
    };
    const struct {
        const char *what;
        BodyFields fields;
        QString tagEnd;
    } cases[] = {
        {"defaults", {}, QStringLiteral(">")},
        {"no scroll bars and a left margin",
         {.leftMargin = QStringLiteral("10"), .scrollBars = false}, QStringLiteral(" leftmargin=\"10\" scroll=no>")},
        {"picture not ticked is left out", {.picture = QStringLiteral("file:///a.gif")}, QStringLiteral(">")},
        {"picture ticked", {.usePicture = true, .picture = QStringLiteral("file:///a.gif")},
         QStringLiteral(" background=\"/a.gif!\">")},
        {"all margins in order",
         {.leftMargin = QStringLiteral("1"), .topMargin = QStringLiteral("2"), .rightMargin = QStringLiteral("3"),
          .bottomMargin = QStringLiteral("4"), .marginHeight = QStringLiteral("5"), .marginWidth = QStringLiteral("6")},
         QStringLiteral(" leftmargin=\"1\" topmargin=\"2\" rightmargin=\"3\" bottommargin=\"4\" marginheight=\"5\" "
                        "marginwidth=\"6\">")},
    };
    for (const auto &c : cases) {
        const Insertion made = bodyMarkup(c.fields, resolver);
        // Whatever the fields, the default colours open the tag and the markup ends with an empty
        // line before "</body>".
        EXPECT_EQ(made.text, defaults + c.tagEnd + QStringLiteral("\n\n</body>")) << c.what;
        // The caret stands on the empty line.
        EXPECT_EQ(made.text.right(made.back), QStringLiteral("\n</body>")) << c.what;
    }
    // Only the written picture asks for a relative path.
    EXPECT_EQ(asked, 1);

    // Colours are RGB triples written as lowercase #rrggbb; this call passes no resolver.
    BodyFields colours;
    colours.text = {1, 2, 3};
    colours.background = {0xAB, 0xCD, 0xEF};
    EXPECT_TRUE(bodyMarkup(colours).text.startsWith(QStringLiteral("<body text=\"#010203\"")));
    EXPECT_TRUE(bodyMarkup(colours).text.contains(QStringLiteral("bgcolor=\"#abcdef\">")));
}

TEST(BodyMarkup, Marquee)
{
    // Every case shares the text, so only the attributes differ.
    const auto news = [](MarqueeFields f) {
        f.text = QStringLiteral("Новости");
        return f;
    };
    const struct {
        const char *what;
        MarqueeFields fields;
        const char *markup;
    } cases[] = {
        {"defaults", news({}),
         "<marquee behavior=scroll direction=left vspace=0 hspace=0 scrollamount=10 scrolldelay=200>Новости</marquee>"},
        {"a repeat count", news({.loop = QStringLiteral("3"), .loopInfinite = false}),
         "<marquee behavior=scroll direction=left vspace=0 hspace=0 loop=3 scrollamount=10 scrolldelay=200>Новости"
         "</marquee>"},
        {"the infinite entry chosen again", news({.loop = QStringLiteral("3"), .loopInfinite = true}),
         "<marquee behavior=scroll direction=left vspace=0 hspace=0 scrollamount=10 scrolldelay=200>Новости</marquee>"},
        {"alternate upwards", news({.behaviour = MarqueeBehaviour::Alternate, .direction = MarqueeDirection::Up}),
         "<marquee behavior=alternate direction=up vspace=0 hspace=0 scrollamount=10 scrolldelay=200>Новости</marquee>"},
        {"colour, sizes with units, empty numbers left out",
         news({.behaviour = MarqueeBehaviour::Slide, .direction = MarqueeDirection::Down, .colour = QStringLiteral("00ff00"),
               .scrollAmount = {}, .scrollDelay = {}, .height = QStringLiteral("50"), .heightUnit = QStringLiteral("px"),
               .width = QStringLiteral("80"), .widthUnit = QStringLiteral("%"), .vspace = {}, .hspace = {}}),
         "<marquee behavior=slide bgcolor=#00ff00 direction=down height=50px width=80%>Новости</marquee>"},
        {"a unit without a number writes nothing", news({.heightUnit = QStringLiteral("%"), .vspace = {}, .hspace = {}}),
         "<marquee behavior=scroll direction=left scrollamount=10 scrolldelay=200>Новости</marquee>"},
    };
    // The defaults write vspace and hspace 0, scrollamount 10 and scrolldelay 200. Loop is written
    // only when not infinite, and emptied numbers, or a unit with no number, are left out.
    for (const auto &c : cases)
        EXPECT_EQ(marqueeText(c.fields), QString::fromUtf8(c.markup)) << c.what;
    const Insertion made = marqueeMarkup(news({}));
    // marqueeText gives the element alone; marqueeMarkup also sets back to the length of
    // "</marquee>", so the caret lands before the closing tag.
    EXPECT_EQ(made.text.right(made.back), QStringLiteral("</marquee>"));
}

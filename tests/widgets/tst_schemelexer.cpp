// The editor's colouring through the scheme lexer: styles of a web page, a keystroke re-lexing only
// the lines it must, edits styled incrementally ending as a fresh colouring, colours from the colour
// schemes, and the bracket search over the editor's own text.
#include "documents/colouring/bracketmatch.h"
#include "ui/schemelexer.h"

#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <random>

using namespace qm;
using namespace qm::documents::colouring;
using qm::ui::SchemeLexer;

namespace {
// Each line opens a different region (tags, a link, script, style, PHP, comment), as the trailing
// numbers mark; the Cyrillic word takes two bytes per letter, so every position below is a byte
// offset.
const char kPage[] = "<html><body class=\"main\">\n"                 // 0
                     "<p>Текст &amp; http://example.com/x</p>\n"      // 1
                     "<script type=\"text/javascript\">\n"             // 2
                     "  var n = 1; // count\n"                          // 3
                     "</script>\n"                                      // 4
                     "<style>p { color: red; }</style>\n"               // 5
                     "<?php echo $name; ?>\n"                           // 6
                     "<!-- the end -->\n"                               // 7
                     "</body></html>\n";

// The lexer is created with the view as its Qt parent, so the view deletes it; the view must be
// declared first for that pointer to be valid.
struct Editor {
    QsciScintilla view;
    SchemeLexer *lexer = new SchemeLexer(&view);
    explicit Editor(const QString &scheme, const QByteArray &text)
    {
        // UTF-8 mode goes on before the text arrives, so multi-byte characters are kept as single
        // characters.
        view.setUtf8(true);
        lexer->setScheme(scheme);
        view.setLexer(lexer);
        // Bytes go straight to Scintilla, with no QString conversion, so the text must already be
        // UTF-8.
        view.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, text.constData());
        colourise();
    }
    // As the editor asks when it paints: from where styling is needed (an edit's line) to `end`.
    void colourise(long end = -1, unsigned long from = 0)
    {
        // An `end` of -1 asks Scintilla to style through to the end of the document.
        view.SendScintilla(QsciScintillaBase::SCI_COLOURISE, from, end);
    }
    int styleAt(std::size_t pos) const
    {
        return int(view.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(pos)));
    }
    std::size_t length() const { return std::size_t(view.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)); }
    // One style byte per document byte, so two editors holding the same text can be compared with
    // a single QCOMPARE.
    QByteArray styles() const
    {
        QByteArray s;
        for (std::size_t i = 0; i < length(); ++i)
            s += char(styleAt(i));
        return s;
    }
    QByteArray text() const { return view.text().toUtf8(); }
    void insert(std::size_t pos, const QByteArray &t)
    {
        view.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, static_cast<unsigned long>(pos), t.constData());
    }
    void remove(std::size_t pos, std::size_t len)
    {
        view.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, static_cast<unsigned long>(pos), long(len));
    }
};

// Returns the first occurrence, so each needle must be unique up to where it is meant to land;
// "1;" first appears in "var n = 1;".
std::size_t at(const QByteArray &text, const char *needle)
{
    const qsizetype p = text.indexOf(needle);
    Q_ASSERT(p >= 0);
    return std::size_t(p);
}
} // namespace

class TestSchemeLexer : public QObject {
    Q_OBJECT
private slots:
    void stylesOfAWebPage();
    void aKeystrokeReLexesOnlyTheLinesItMust();
    void anUnclosedCommentRecoloursWhatFollows();
    void editsEndAsAFreshColouring();
    void editsAtALoneCrRestyleEveryLineTheyTouch();
    void coloursComeFromTheColourSchemes();
    void systemColoursAndNoColourArePaintedLikeTheEditor();
    void switchingTheSchemeRestyles();
    void theBracketSearchWorksOnTheEditor();
};

void TestSchemeLexer::stylesOfAWebPage()
{
    const QByteArray page(kPage);
    Editor e(QStringLiteral("web"), page);
    struct Case {
        const char *name;
        std::size_t pos;
        Region region;
        TokenClass cls;
    } cases[] = {
        {"tag", at(page, "<html"), Region::Base, TokenClass::Tag},
        {"attribute value", at(page, "\"main\""), Region::Base, TokenClass::AttributeValue},
        {"Cyrillic text", at(page, "Текст") + 2, Region::Base, TokenClass::Default},
        {"entity", at(page, "&amp;"), Region::Base, TokenClass::Entity},
        {"link", at(page, "example.com"), Region::Url, TokenClass::Url},
        {"script marker", at(page, "<script"), Region::Script, TokenClass::Marker},
        {"script keyword", at(page, "var"), Region::Script, TokenClass::Keyword},
        {"script number", at(page, "1;"), Region::Script, TokenClass::Number},
        {"script comment", at(page, "// count"), Region::Script, TokenClass::Comment},
        {"style property", at(page, "color"), Region::Style, TokenClass::Property},
        {"php marker", at(page, "<?php"), Region::Php, TokenClass::Marker},
        {"php variable", at(page, "$name"), Region::Php, TokenClass::Variable},
        {"comment", at(page, "the end"), Region::Base, TokenClass::Comment},
    };
    for (const Case &c : cases) {
        const auto got = e.lexer->classOfStyle(e.styleAt(c.pos));
        QVERIFY2(got.has_value(), c.name);
        QCOMPARE(int(got->first), int(c.region));
        QVERIFY2(got->second == c.cls, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name),
                                                                              e.lexer->description(e.styleAt(c.pos)))));
        const int style = e.styleAt(c.pos);
        // Style numbers stay below 128 and avoid 32–39, which Scintilla reserves for its
        // predefined styles (default, line numbers, braces and so on).
        QVERIFY(style < 128 && (style < 32 || style > 39));
    }
}

void TestSchemeLexer::aKeystrokeReLexesOnlyTheLinesItMust()
{
    QByteArray page;
    // Every line enters and leaves a script region, so a lexer that fails to stop early would have
    // to re-lex all 200 lines after the edit.
    for (int i = 0; i < 400; ++i)
        page += "<p class=\"a\">Строка " + QByteArray::number(i) + "</p><script>var x = 1;</script>\n";
    Editor e(QStringLiteral("web"), page);
    // The constructor's full colouring has already lexed every line.
    QVERIFY(e.lexer->linesLexed() >= 400);
    e.lexer->resetLinesLexed();
    const std::size_t middle = at(page, "Строка 200");
    e.insert(middle, "y");
    e.colourise(-1, middle);
    // The inserted "y" changes no state carried into the next line, so lexing stops after the
    // edited line and at most one more.
    QVERIFY2(e.lexer->linesLexed() <= 2, qPrintable(QString::number(e.lexer->linesLexed())));
    QVERIFY(e.lexer->linesLexed() >= 1);
    // Colouring again with nothing changed lexes the first requested line and finds the rest up to date.
    e.lexer->resetLinesLexed();
    e.colourise();
    QVERIFY(e.lexer->linesLexed() <= 1);
    // Styles built incrementally must match those of a fresh editor that lexed the same text in
    // one pass.
    Editor fresh(QStringLiteral("web"), e.text());
    QCOMPARE(e.styles(), fresh.styles());
}

void TestSchemeLexer::anUnclosedCommentRecoloursWhatFollows()
{
    QByteArray page;
    for (int i = 0; i < 50; ++i)
        page += "<b>bold</b> text\n";
    Editor e(QStringLiteral("web"), page);
    // Each line is 17 bytes and there are 50, so this is 0 + 850 − 17 = 833, the "<b>" of the last
    // line.
    const std::size_t last = at(page, "<b>") + std::size_t(page.size()) - 17;
    QCOMPARE(e.lexer->classOfStyle(e.styleAt(last))->second, TokenClass::Tag);
    e.insert(0, "<!--");
    e.colourise();
    // The unclosed "<!--" shifts that tag by 4 bytes and turns everything after it, down to the
    // end, into comment.
    QCOMPARE(e.lexer->classOfStyle(e.styleAt(last + 4))->second, TokenClass::Comment);
    e.remove(0, 4);
    e.colourise();
    // Removing the opener must restore the tag colour 49 lines below the edit.
    QCOMPARE(e.lexer->classOfStyle(e.styleAt(last))->second, TokenClass::Tag);
}

void TestSchemeLexer::editsEndAsAFreshColouring()
{
    // The fragments open and close regions, strings and comments, add LF and CR LF line ends and a
    // two-byte character, so random edits keep crossing region boundaries.
    const char *const fragments[] = {"/*", "*/", "\"", "<script>", "</script>", "<?php ", "?>", "<!--", "-->", "\n",
                                     "\r\n", "`", "${", "}", "'", "Ж", "<style>", "</style>", "http://a/"};
    // A fixed seed makes a failure repeat exactly.
    std::mt19937 rng(7);
    QByteArray start = QByteArray(kPage).repeated(6);
    Editor e(QStringLiteral("web"), start);
    for (int i = 0; i < 200; ++i) {
        const std::size_t len = e.length();
        const std::size_t pos = std::uniform_int_distribution<std::size_t>(0, len)(rng);
        // In about a third of the steps, up to 5 ASCII bytes are deleted; n stays 0 when pos is at
        // the end or on a non-ASCII byte.
        if (rng() % 3 == 0 && len > 4) {
            // Keep UTF-8 whole: delete only ASCII bytes.
            std::size_t n = 0;
            const QByteArray t = e.text();
            while (pos + n < std::size_t(t.size()) && n < 5 && uchar(t[qsizetype(pos + n)]) < 0x80)
                ++n;
            if (n > 0)
                e.remove(pos, n);
        } else {
            const QByteArray t = e.text();
            std::size_t p = pos;
            // Steps back over UTF-8 continuation bytes (10xxxxxx) so the insertion starts on a
            // character boundary.
            while (p > 0 && p < std::size_t(t.size()) && (uchar(t[qsizetype(p)]) & 0xC0) == 0x80)
                --p;
            e.insert(p, fragments[rng() % std::size(fragments)]);
        }
        // Undo and redo replay edits in steps the colouring hears of one by one.
        if (rng() % 11 == 0)
            e.view.undo();
        else if (rng() % 13 == 0)
            e.view.redo();
        if (rng() % 3 == 0)
        {
            // Undo may have shortened the text, so the start is clamped; a random end styles only
            // part of the document, as painting part of the view does.
            const std::size_t from = std::min(pos, e.length());
            e.colourise(long(std::uniform_int_distribution<std::size_t>(from, e.length())(rng)), from);
        }
    }
    // A final full colouring, then a comparison with a fresh editor, shows that no earlier partial
    // colouring left stale styles behind.
    e.colourise();
    Editor fresh(QStringLiteral("web"), e.text());
    QCOMPARE(e.styles(), fresh.styles());
}

void TestSchemeLexer::editsAtALoneCrRestyleEveryLineTheyTouch()
{
    // Text inserted or removed right after a lone "\r" joins that line end into a "\r\n" or splits one;
    // every line the edit brings must be styled, even where the line states settle at once.
    struct Case {
        const char *name;
        const char *text;
        std::size_t pos, removed;
        const char *inserted;
    } cases[] = {
        {"a LF completing a CR, with more lines", "a\rb\r\nc\n", 2, 0, "\n=\n="},
        {"lines brought after a CR", "a\rb\n", 2, 0, "=\n=\n"},
        {"a removal that leaves a CR LF", "a\rx\n=\n=\nb", 2, 1, ""},
    };
    for (const Case &c : cases) {
        // The "bat" scheme is used for these line-end cases.
        Editor e(QStringLiteral("bat"), c.text);
        if (c.removed > 0)
            e.remove(c.pos, c.removed);
        if (*c.inserted)
            e.insert(c.pos, c.inserted);
        e.colourise();
        Editor fresh(QStringLiteral("bat"), e.text());
        QVERIFY2(e.styles() == fresh.styles(), c.name);
    }
}

void TestSchemeLexer::coloursComeFromTheColourSchemes()
{
    Editor e(QStringLiteral("css"), "a { color: red; } /* note */");
    ColourSchemes schemes;
    SchemeColours css = SchemeColours::builtIn(SchemeId::Css);
    css.setStyle(TokenClass::Comment, TextStyle{0x0000FF, 0x00FFFF, Bold | Italic});
    schemes.setColours(css);
    e.lexer->setColourSchemes(schemes);
    const int style = e.lexer->styleOf(Region::Base, TokenClass::Comment);
    QCOMPARE(e.styleAt(20), style);
    // TextStyle values hold red in the low byte, so 0x0000FF gives red and 0x00FFFF gives red plus
    // green, which is yellow.
    QCOMPARE(e.lexer->color(style), QColor(255, 0, 0));
    QCOMPARE(e.lexer->paper(style), QColor(255, 255, 0));
    QVERIFY(e.lexer->font(style).bold());
    QVERIFY(e.lexer->font(style).italic());
    // Scintilla receives the same raw values that were set, not converted ones.
    QCOMPARE(e.view.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, static_cast<unsigned long>(style)), 0x0000FFl);
    QCOMPARE(e.view.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, static_cast<unsigned long>(style)), 0x00FFFFl);
}

void TestSchemeLexer::systemColoursAndNoColourArePaintedLikeTheEditor()
{
    Editor e(QStringLiteral("css"), "a { color: red; } /* note */");
    ColourSchemes schemes;
    SchemeColours css = SchemeColours::builtIn(SchemeId::Css);
    // Three special values, as named in the trailing comments: Default without its own colours
    // falls back to the editor's palette, Comment falls back to Default, and Property takes a
    // palette colour for its foreground with plain red for its background.
    css.setStyle(TokenClass::Default, TextStyle{0x80000008, 0x1FFFFFFF, 0});  // clWindowText on clNone
    css.setStyle(TokenClass::Comment, TextStyle{0x1FFFFFFF, 0x20000000, 0});  // clNone on clDefault
    css.setStyle(TokenClass::Property, TextStyle{0x8000000D, 0x0000FF, 0});   // clHighlight on red
    schemes.setColours(css);
    e.lexer->setColourSchemes(schemes);
    // Expectations come from the application palette that the editor itself paints with.
    const QPalette p = QApplication::palette();
    const int base = e.lexer->styleOf(Region::Base, TokenClass::Default);
    const int comment = e.lexer->styleOf(Region::Base, TokenClass::Comment);
    const int property = e.lexer->styleOf(Region::Base, TokenClass::Property);
    // The Default class without colours of its own has the editor's; other classes without one have Default's.
    QCOMPARE(e.lexer->color(base), p.color(QPalette::Text));
    QCOMPARE(e.lexer->paper(base), p.color(QPalette::Base));
    QCOMPARE(e.lexer->color(comment), p.color(QPalette::Text));
    QCOMPARE(e.lexer->paper(comment), p.color(QPalette::Base));
    QCOMPARE(e.lexer->color(property), p.color(QPalette::Highlight));
    QCOMPARE(e.lexer->paper(property), QColor(255, 0, 0));
}

void TestSchemeLexer::switchingTheSchemeRestyles()
{
    const QByteArray text = "if (x) { y = \"s\"; }\n";
    Editor e(QStringLiteral("js"), text);
    QCOMPARE(e.lexer->classOfStyle(e.styleAt(0))->second, TokenClass::Keyword);
    // Changing the scheme alone does not restyle; the colourise that follows must bring "if" from
    // Keyword to the ini scheme's Key.
    e.lexer->setScheme(QStringLiteral("ini"));
    e.colourise();
    QCOMPARE(e.lexer->classOfStyle(e.styleAt(0))->second, TokenClass::Key);
    // An empty scheme name means no scheme: after colouring, every byte is style 0.
    e.lexer->setScheme(QString());
    e.colourise();
    for (std::size_t i = 0; i < e.length(); ++i)
        QCOMPARE(e.styleAt(i), 0);
    QCOMPARE(e.lexer->schemeName(), QString());
}

void TestSchemeLexer::theBracketSearchWorksOnTheEditor()
{
    QByteArray text = "<script>\nf(a(\"(\"), b);\n</script>\n<p>(x)</p>\n";
    Editor e(QStringLiteral("web"), text);
    // The "(" just after "f".
    const std::size_t open = at(text, "f(") + 1;
    const auto pair = findBracketPair(*e.lexer, open);
    QVERIFY(pair.has_value());
    // The "(" inside the string literal is skipped and the nested a(...) pair is skipped too, so
    // the match is the ")" just before ";".
    QCOMPARE(pair->match, at(text, ");"));
    QCOMPARE(findBracketPair(*e.lexer, at(text, "(x)"))->match, at(text, ")</p>"));
    const auto tag = findBracketPair(*e.lexer, at(text, "<p>"));
    QVERIFY(tag.has_value());
    // A tag's "<" pairs with its ">", two bytes further on.
    QCOMPARE(tag->match, at(text, "<p>") + 2);
    // tokenAt reports the region at a position, here the script between the tags.
    QCOMPARE(int(tokenAt(*e.lexer, at(text, "b)")).region), int(Region::Script));
}

QTEST_MAIN(TestSchemeLexer)
#include "tst_schemelexer.moc"

// Completion and auto-correction in the core: which list opens in each region and file type, the
// words before a dot, loading the list files (placeholders, upper case, files of different lengths,
// missing and empty files), filtering and item texts, the auto-correct list and its lookup, and the
// shipped completion data.
#include "authoring/taglist.h"
#include "authoring/tagmaster.h"
#include "documents/colouring/colouredtext.h"
#include "documents/completion/autocorrect.h"
#include "documents/completion/completion.h"
#include "documents/completion/completionlist.h"
#include "prefs/languagetable.h"
#include "support/testfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::documents::completion;
using documents::colouring::ColouredText;
using documents::colouring::SchemeId;
using qm::test::TestFolder;

namespace {

// The shipped data folder, set by the build. The trailing slash lets file names be appended
// straight on.
const QString kData = QStringLiteral(QM_TEST_DATA_DIR "/bin/");

// Loads taglist.ini once, on first call, into a function-local static that every TagMaster in this
// file reads from.
const authoring::TagList &shippedTags()
{
    static const authoring::TagList tags = [] {
        authoring::TagList t;
        t.load(kData + QStringLiteral("taglist.ini"));
        return t;
    }();
    return tags;
}

// ---- Which list opens.

struct ChoiceCase {
    const char *name;
    SchemeId scheme;
    const char *text; // "|" marks where the list would open
    // The list kind expected at the caret.
    ListKind kind;
    // The expected list name: the tag for attributes, the lower-cased object for members, and
    // empty otherwise.
    const char *listName;
};

// Text after the '|' stays in the document, so "<img src=x |>" and "<table> |" test a caret inside
// and after a closed tag. The Js and Css cases show the same characters opening a different list,
// or none, depending on the scheme.
const ChoiceCase kChoices[] = {
    {.name = "lt in HTML opens the tags",
     .scheme = SchemeId::Web, .text = "<p>Text <|", .kind = ListKind::Tags, .listName = ""},
    {.name = "lt at the start of a line",
     .scheme = SchemeId::Web, .text = "<p>\n<|", .kind = ListKind::Tags, .listName = ""},
    {.name = "lt inside a comment opens nothing",
     .scheme = SchemeId::Web, .text = "<!-- a <|", .kind = ListKind::None, .listName = ""},
    {.name = "lt inside a script opens nothing",
     .scheme = SchemeId::Web, .text = "<script>if (a <|", .kind = ListKind::None, .listName = ""},
    {.name = "blank after an open tag",
     .scheme = SchemeId::Web, .text = "<table |", .kind = ListKind::Attributes, .listName = "table"},
    {.name = "tab after an open tag",
     .scheme = SchemeId::Web, .text = "<p\t|", .kind = ListKind::Attributes, .listName = "p"},
    {.name = "blank after an attribute",
     .scheme = SchemeId::Web, .text = "<table border=1 |\n<p>", .kind = ListKind::Attributes, .listName = "table"},
    {.name = "blank in an unclosed quoted value still opens",
     .scheme = SchemeId::Web, .text = "<a title=\"x |", .kind = ListKind::Attributes, .listName = "a"},
    {.name = "blank inside a closed tag",
     .scheme = SchemeId::Web, .text = "<img src=x |>", .kind = ListKind::Attributes, .listName = "img"},
    {.name = "blank inside quotes of a closed tag",
     .scheme = SchemeId::Web, .text = "<img alt=\"a |b\">", .kind = ListKind::None, .listName = ""},
    {.name = "blank after a closed tag",
     .scheme = SchemeId::Web, .text = "<table> |", .kind = ListKind::None, .listName = ""},
    {.name = "blank in text",
     .scheme = SchemeId::Web, .text = "<p>some |", .kind = ListKind::None, .listName = ""},
    {.name = "blank in an unknown tag",
     .scheme = SchemeId::Web, .text = "<foo |", .kind = ListKind::None, .listName = ""},
    {.name = "blank in a closing tag",
     .scheme = SchemeId::Web, .text = "</table |>", .kind = ListKind::None, .listName = ""},
    {.name = "blank in the style tag",
     .scheme = SchemeId::Web, .text = "<style |", .kind = ListKind::Attributes, .listName = "style"},
    {.name = "blank in the script tag",
     .scheme = SchemeId::Web, .text = "<script |", .kind = ListKind::Attributes, .listName = "script"},
    {.name = "blank inside a style sheet",
     .scheme = SchemeId::Web, .text = "<style>p { color: red; |", .kind = ListKind::None, .listName = ""},
    {.name = "blank inside a script",
     .scheme = SchemeId::Web, .text = "<script>var x = |", .kind = ListKind::None, .listName = ""},
    {.name = "dot after a known object in a script",
     .scheme = SchemeId::Web, .text = "<script>document.|", .kind = ListKind::ObjectMembers, .listName = "document"},
    {.name = "object names are read in lower case",
     .scheme = SchemeId::Web, .text = "<script>\nx = Math.|", .kind = ListKind::ObjectMembers, .listName = "math"},
    {.name = "the word right before the dot counts",
     .scheme = SchemeId::Web, .text = "<script>window.navigator.|",
     .kind = ListKind::ObjectMembers, .listName = "navigator"},
    {.name = "userProfile after navigator",
     .scheme = SchemeId::Web, .text = "<script>navigator.userProfile.|",
     .kind = ListKind::ObjectMembers, .listName = "userprofile"},
    {.name = "userProfile alone is not known",
     .scheme = SchemeId::Web, .text = "<script>userProfile.|", .kind = ListKind::None, .listName = ""},
    {.name = "crypto after window",
     .scheme = SchemeId::Web, .text = "<script>window.crypto.|", .kind = ListKind::ObjectMembers, .listName = "crypto"},
    {.name = "crypto alone is not known",
     .scheme = SchemeId::Web, .text = "<script>crypto.|", .kind = ListKind::None, .listName = ""},
    {.name = "unknown object",
     .scheme = SchemeId::Web, .text = "<script>foo.|", .kind = ListKind::None, .listName = ""},
    {.name = "dot in HTML text",
     .scheme = SchemeId::Web, .text = "<p>document.|", .kind = ListKind::None, .listName = ""},
    {.name = "dot in a PHP block",
     .scheme = SchemeId::Web, .text = "<?php $document.|", .kind = ListKind::None, .listName = ""},
    {.name = "brace in a style sheet",
     .scheme = SchemeId::Web, .text = "<style>p {|", .kind = ListKind::CssProperties, .listName = ""},
    {.name = "brace in HTML text",
     .scheme = SchemeId::Web, .text = "<p>{|", .kind = ListKind::None, .listName = ""},
    {.name = "js: dot after an object",
     .scheme = SchemeId::Js, .text = "window.navigator.|", .kind = ListKind::ObjectMembers, .listName = "navigator"},
    {.name = "js: pair rule",
     .scheme = SchemeId::Js, .text = "navigator.userprofile.|",
     .kind = ListKind::ObjectMembers, .listName = "userprofile"},
    {.name = "js: pair rule needs its first word",
     .scheme = SchemeId::Js, .text = "navigator.x.userprofile.|", .kind = ListKind::None, .listName = ""},
    {.name = "js: unknown object",
     .scheme = SchemeId::Js, .text = "foo.|", .kind = ListKind::None, .listName = ""},
    {.name = "js: dot in a comment",
     .scheme = SchemeId::Js, .text = "// document.|", .kind = ListKind::None, .listName = ""},
    {.name = "js: lt opens nothing",
     .scheme = SchemeId::Js, .text = "<|", .kind = ListKind::None, .listName = ""},
    {.name = "js: brace opens nothing",
     .scheme = SchemeId::Js, .text = "function f() {|", .kind = ListKind::None, .listName = ""},
    {.name = "css: brace",
     .scheme = SchemeId::Css, .text = "p {|", .kind = ListKind::CssProperties, .listName = ""},
    {.name = "css: brace in a comment",
     .scheme = SchemeId::Css, .text = "/* p {|", .kind = ListKind::None, .listName = ""},
    {.name = "css: lt opens nothing",
     .scheme = SchemeId::Css, .text = "<|", .kind = ListKind::None, .listName = ""},
    {.name = "css: dot opens nothing",
     .scheme = SchemeId::Css, .text = "document.|", .kind = ListKind::None, .listName = ""},
    {.name = "no colouring opens nothing",
     .scheme = SchemeId::None, .text = "<|", .kind = ListKind::None, .listName = ""},
    {.name = "a PHP document has no tag list",
     .scheme = SchemeId::Php, .text = "<|", .kind = ListKind::None, .listName = ""},
    {.name = "the start of an empty document",
     .scheme = SchemeId::Web, .text = "|", .kind = ListKind::None, .listName = ""},
};

TEST(Completion, ListFollowsRegionAndFileType)
{
    for (const ChoiceCase &c : kChoices) {
        SCOPED_TRACE(c.name);
        QByteArray text(c.text);
        const qsizetype at = text.indexOf('|');
        text.remove(at, 1);
        const ColouredText doc(c.scheme, text);
        // A new TagMaster for every case, since chooseList also reads the context the parser
        // already holds, as the next test shows.
        authoring::TagMaster parser(shippedTags());
        const int line = doc.lineAt(std::size_t(at));
        const ListChoice got = chooseList(doc, {line, int(std::size_t(at) - doc.lineStart(line))}, parser);
        // Compared as int so that a failure prints the kind as a number.
        EXPECT_EQ(int(got.kind), int(c.kind));
        EXPECT_EQ(got.name, QString::fromLatin1(c.listName));
    }
}

TEST(Completion, AClosedTagUsesTheContextTheRunLeaves)
{
    // In "<a x  >" with the caret after both blanks the run places nothing: the run before decides.
    authoring::TagMaster parser(shippedTags());
    // The same document and caret give None or Attributes depending only on which text the parser
    // read last.
    const ColouredText doc(SchemeId::Web, "<a x  >");
    const ColouredText quoted(SchemeId::Web, "<a href=\"x\">");
    // Column 10 of the quoted text lies between the "x" and the closing quote.
    parser.ParseAtCaret(LexedTextLines(quoted), {0, 10});
    ASSERT_EQ(parser.Context(), authoring::TagMaster::InQuotedValue);
    EXPECT_EQ(chooseList(doc, {0, 6}, parser).kind, ListKind::None);
    const ColouredText named(SchemeId::Web, "<p>");
    // Column 2 of "<p>" is right after the tag name, before the '>'.
    parser.ParseAtCaret(LexedTextLines(named), {0, 2});
    EXPECT_EQ(chooseList(doc, {0, 6}, parser).kind, ListKind::Attributes);
}

// object is the word just before the final dot and previous the word before that. known is what
// knownObject makes of the pair, empty when no list exists for it.
struct DotCase {
    const char *before;
    const char *object;
    const char *previous;
    const char *known;
};

// Blanks around a dot are skipped ("navigator . userprofile."), and a bracket ends a word, so
// "a[0]" gives previous "0". Two dots in a row leave object empty, and a non-ASCII letter is not
// read as part of a word. crypto is known only after exactly "window", so "my_window" gives no
// list, while style needs no particular previous word.
TEST(Completion, WordsBeforeTheDot)
{
    const DotCase cases[] = {
        {.before = "window.navigator.", .object = "navigator", .previous = "window", .known = "navigator"},
        {.before = "navigator . userprofile.", .object = "userprofile", .previous = "navigator",
         .known = "userprofile"},
        {.before = "x = window.crypto.", .object = "crypto", .previous = "window", .known = "crypto"},
        {.before = "my_window.crypto.", .object = "crypto", .previous = "my_window", .known = ""},
        {.before = "a[0].style.", .object = "style", .previous = "0", .known = "style"},
        {.before = ".", .object = "", .previous = "", .known = ""},
        {.before = "document..", .object = "", .previous = "document", .known = ""},
        {.before = "ж.document.", .object = "document", .previous = "", .known = "document"},
    };
    for (const DotCase &c : cases) {
        const WordsBeforeDot w = wordsBeforeDot(QByteArrayView(c.before));
        EXPECT_EQ(w.object, QByteArray(c.object)) << c.before;
        EXPECT_EQ(w.previous, QByteArray(c.previous)) << c.before;
        EXPECT_EQ(knownObject(w), QString::fromLatin1(c.known)) << c.before;
    }
}

// '.', '<', blank and '{' open a list. endsWordForList gives the characters that end the word
// typed into an open list; '-', '_', '>', '=' and tab do not. The two texts ending in ')' move the
// caret back one, to just before that bracket.
TEST(Completion, TriggersAndEndingCharacters)
{
    for (char c : QByteArray(".< {"))
        EXPECT_TRUE(isTrigger(c)) << c;
    for (char c : QByteArray("a>}(\t"))
        EXPECT_FALSE(isTrigger(c)) << c;
    for (char c : QByteArray("()[]. <{"))
        EXPECT_TRUE(endsWordForList(c)) << c;
    for (char c : QByteArray("a-_>=\t"))
        EXPECT_FALSE(endsWordForList(c)) << c;
    EXPECT_EQ(caretBackAfterInsert(QStringLiteral("alert()")), 1);
    EXPECT_EQ(caretBackAfterInsert(QStringLiteral("item(0)")), 1);
    EXPECT_EQ(caretBackAfterInsert(QStringLiteral("title")), 0);
    EXPECT_EQ(caretBackAfterInsert(QString()), 0);
}

// ---- Loading the lists.

struct ListFilesFixture : ::testing::Test {
    TestFolder dir{false};
    prefs::LanguageTable lang;
    QString data;

    void SetUp() override
    {
        // A "bin/" path inside the test folder, the same shape as kData, so listFiles builds its
        // paths under it.
        data = dir.file(QStringLiteral("bin/"));
        QStringList lines(12);
        lines[10] = QStringLiteral("Таблица");
        lines[11] = QStringLiteral("свойство");
        lang.setLines(lines);
    }
    QString put(const QString &relative, const QByteArray &bytes)
    {
        return dir.write(QStringLiteral("bin/") + relative, bytes);
    }
    // missing, when given, receives the path of the list file that could not be read, as
    // MissingAndEmptyFiles checks.
    std::optional<CompletionList> load(const ListChoice &c, bool upper, QString *missing = nullptr)
    {
        LoadOptions o;
        o.lang = &lang;
        o.upperCaseTags = upper;
        return loadList(listFiles(data, c), o, missing);
    }
    // Collects one field of every entry in list order, so whole lists can be compared at once.
    static QStringList inserts(const CompletionList &l)
    {
        QStringList s;
        for (const ListEntry &e : l.entries)
            s << e.insert;
        return s;
    }
    static QStringList displays(const CompletionList &l)
    {
        QStringList s;
        for (const ListEntry &e : l.entries)
            s << e.display;
        return s;
    }
};

// The display file is the insert file's name with "d" before ".txt". Attribute lists sit in
// "tags/" under the tag name, object names are lower-cased ("Math" becomes "mathd.txt"), and CSS
// has its own folder. A default ListChoice yields no paths, so load returns nothing.
TEST_F(ListFilesFixture, FilesOfEachKind)
{
    EXPECT_EQ(listFiles(data, {ListKind::Tags, {}}).display, data + QStringLiteral("complete/tagsd.txt"));
    EXPECT_EQ(listFiles(data, {ListKind::Tags, {}}).insert, data + QStringLiteral("complete/tags.txt"));
    EXPECT_EQ(listFiles(data, {ListKind::Attributes, QStringLiteral("td")}).display,
              data + QStringLiteral("complete/tags/tdd.txt"));
    EXPECT_EQ(listFiles(data, {ListKind::Attributes, QStringLiteral("td")}).insert,
              data + QStringLiteral("complete/tags/td.txt"));
    EXPECT_EQ(listFiles(data, {ListKind::ObjectMembers, QStringLiteral("Math")}).display,
              data + QStringLiteral("complete/mathd.txt"));
    EXPECT_EQ(listFiles(data, {ListKind::CssProperties, {}}).insert, data + QStringLiteral("complete/css/css.txt"));
    EXPECT_TRUE(listFiles(data, {}).display.isEmpty());
    EXPECT_FALSE(load({}, false));
}

// The same placeholder is filled in for tags and object members but kept as written for CSS. Upper
// case applies to tag and attribute inserts, not to member inserts such as "alert()". CRLF endings
// and a last line with no line break are read alike.
TEST_F(ListFilesFixture, PlaceholdersAndUpperCaseFollowTheKind)
{
    put(QStringLiteral("complete/tagsd.txt"), "table\t{%lang 10%}\r\ntd\r\n");
    put(QStringLiteral("complete/tags.txt"), "table border=\"1\"\r\ntd\r\n");
    put(QStringLiteral("complete/tags/tabled.txt"), "border\t{%lang 11%}\n");
    put(QStringLiteral("complete/tags/table.txt"), "border=\n");
    put(QStringLiteral("complete/windowd.txt"), "alert()\t{%lang 11%}");
    put(QStringLiteral("complete/window.txt"), "alert()");
    put(QStringLiteral("complete/css/cssd.txt"), "color\t{%lang 11%}\n");
    put(QStringLiteral("complete/css/css.txt"), "color:\n");

    const auto tags = load({ListKind::Tags, {}}, true);
    ASSERT_TRUE(tags);
    EXPECT_EQ(displays(*tags), (QStringList{QStringLiteral("table\tТаблица"), QStringLiteral("td")}));
    EXPECT_EQ(inserts(*tags), (QStringList{QStringLiteral("TABLE BORDER=\"1\""), QStringLiteral("TD")}));
    EXPECT_EQ(inserts(*load({ListKind::Tags, {}}, false)),
              (QStringList{QStringLiteral("table border=\"1\""), QStringLiteral("td")}));
    EXPECT_EQ(inserts(*load({ListKind::Attributes, QStringLiteral("table")}, true)),
              QStringList{QStringLiteral("BORDER=")});

    const auto window = load({ListKind::ObjectMembers, QStringLiteral("window")}, true);
    ASSERT_TRUE(window);
    EXPECT_EQ(displays(*window), QStringList{QStringLiteral("alert()\tсвойство")});
    EXPECT_EQ(inserts(*window), QStringList{QStringLiteral("alert()")});

    const auto css = load({ListKind::CssProperties, {}}, true);
    ASSERT_TRUE(css);
    EXPECT_EQ(displays(*css), QStringList{QStringLiteral("color\t{%lang 11%}")});
    EXPECT_EQ(inserts(*css), QStringList{QStringLiteral("color:")});
}

// Entries follow the display file's length. A shorter insert file is padded with empty inserts,
// and a longer one is cut to the display file's four lines.
TEST_F(ListFilesFixture, DisplayAndInsertStayAlignedByLine)
{
    put(QStringLiteral("complete/tagsd.txt"), "a\n\nb\nc\n");
    put(QStringLiteral("complete/tags.txt"), "A1\nB0\nB1\n");
    const auto longer = load({ListKind::Tags, {}}, false);
    ASSERT_TRUE(longer);
    EXPECT_EQ(displays(*longer), (QStringList{"a", "", "b", "c"}));
    EXPECT_EQ(inserts(*longer), (QStringList{"A1", "B0", "B1", ""}));
    // An empty display line is never shown, and the lines after it keep their partners.
    const std::vector<int> shown = matchingEntries(*longer, QString());
    // With an empty filter, every entry except index 1, whose display line is empty, is shown.
    EXPECT_EQ(shown, (std::vector<int>{0, 2, 3}));

    put(QStringLiteral("complete/tags.txt"), "1\n2\n3\n4\n5\n6\n");
    const auto shorter = load({ListKind::Tags, {}}, false);
    ASSERT_TRUE(shorter);
    EXPECT_EQ(inserts(*shorter), (QStringList{"1", "2", "3", "4"}));
}

// The display file is looked for first and its path reported; once it exists, the insert file's
// path is reported instead.
TEST_F(ListFilesFixture, MissingAndEmptyFiles)
{
    QString missing;
    EXPECT_FALSE(load({ListKind::Tags, {}}, false, &missing));
    EXPECT_EQ(missing, data + QStringLiteral("complete/tagsd.txt"));

    put(QStringLiteral("complete/tagsd.txt"), "a\n");
    EXPECT_FALSE(load({ListKind::Tags, {}}, false, &missing));
    EXPECT_EQ(missing, data + QStringLiteral("complete/tags.txt"));

    // An empty display file still loads, as a list with no entries, unlike a missing one.
    put(QStringLiteral("complete/tagsd.txt"), "");
    put(QStringLiteral("complete/tags.txt"), "a\n");
    const auto empty = load({ListKind::Tags, {}}, false);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->entries.empty());
    EXPECT_TRUE(matchingEntries(*empty, QString()).empty());

    // A folder where a file should be.
    QDir().mkpath(data + QStringLiteral("complete/tags/ad.txt"));
    put(QStringLiteral("complete/tags/a.txt"), "href=\n");
    // The display path is a folder, so loading fails even though the insert file is present.
    EXPECT_FALSE(load({ListKind::Attributes, QStringLiteral("a")}, false));
}

// Filtering compares the start of each word (the display text before its tab) without regard to
// case. "Td" picks "TD\tcell" and "td2" but not "table", and "\tno word" has an empty word and is
// never picked.
TEST(Completion, FilteringAndItemTexts)
{
    CompletionList list;
    for (const char *d : {"table\tTable", "tbody", "TD\tcell", "\tno word", "td2"})
        list.entries.push_back({QString::fromUtf8(d), QString()});
    EXPECT_EQ(matchingEntries(list, QStringLiteral("t")), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(matchingEntries(list, QStringLiteral("Td")), (std::vector<int>{2, 4}));
    EXPECT_EQ(matchingEntries(list, QStringLiteral("tab")), (std::vector<int>{0}));
    EXPECT_TRUE(matchingEntries(list, QStringLiteral("x")).empty());

    // The width is 7 for the five-letter words of entries 0 and 1. itemText pads the word to that
    // width before the rest, and with a width of 3 a single blank still separates them.
    EXPECT_EQ(wordColumnWidth(list, {0, 1}), 7);
    EXPECT_EQ(itemText(list.entries[0], 7), QStringLiteral("table  Table"));
    EXPECT_EQ(itemText(list.entries[1], 7), QStringLiteral("tbody"));
    EXPECT_EQ(itemText(list.entries[0], 3), QStringLiteral("table Table"));
    // The first tab splits the word from the rest, padding "a" to two columns. Later tabs, the
    // line break and the 0x1e control each become one blank.
    EXPECT_EQ(itemText({QStringLiteral("a\tb\tc\nd\x1e"), {}}, 2), QStringLiteral("a b c d "));
    CompletionList wide;
    wide.entries.push_back({QString(40, QLatin1Char('w')), {}});
    // For a 40-letter word the column stops at 28 rather than growing with it.
    EXPECT_EQ(wordColumnWidth(wide, {0}), 28);
}

// ---- Auto-correction.

struct CorrectionCase {
    const char *name;
    const char *before;
    bool ignoreCase;
    int length; // 0: no replacement
    const char *correction;
};

TEST(AutoCorrect, ReplacesTheWordBeforeTheEnd)
{
    AutoCorrectList list;
    // The "" original with empty text still gives no replacement, as the last case checks.
    list.setPairs({{"teh", "the"}, {"(c)", "©"}, {"b", "B!"}, {"a b", "AB"}, {"вообщем", "в общем"},
                   {"", "never"}});
    // length is how many characters at the end of the text are replaced. An original matches only
    // at the end, and only when what precedes it is not a letter or digit: "ateh" and "1teh" fail,
    // "(teh" matches. "(c)", which starts with a sign, matches right after "x". When two originals
    // end the text, the longer "a b" beats "b". Cyrillic letters change case like Latin ones when
    // case is ignored.
    const CorrectionCase cases[] = {
        {.name = "exact", .before = "teh", .ignoreCase = false, .length = 3, .correction = "the"},
        {.name = "after other words", .before = "I saw teh", .ignoreCase = false, .length = 3, .correction = "the"},
        {.name = "other case, case kept", .before = "Teh", .ignoreCase = false, .length = 0, .correction = ""},
        {.name = "other case, case ignored", .before = "TEH", .ignoreCase = true, .length = 3, .correction = "the"},
        {.name = "inside a longer word", .before = "ateh", .ignoreCase = true, .length = 0, .correction = ""},
        {.name = "after a digit", .before = "1teh", .ignoreCase = false, .length = 0, .correction = ""},
        {.name = "after punctuation", .before = "(teh", .ignoreCase = false, .length = 3, .correction = "the"},
        {.name = "sign-led original after a word", .before = "x(c)", .ignoreCase = false, .length = 3,
         .correction = "©"},
        {.name = "longest original wins", .before = "a b", .ignoreCase = false, .length = 3, .correction = "AB"},
        {.name = "shorter one alone", .before = "c b", .ignoreCase = false, .length = 1, .correction = "B!"},
        {.name = "Cyrillic, case ignored", .before = "Вообщем", .ignoreCase = true, .length = 7,
         .correction = "в общем"},
        {.name = "Cyrillic, case kept", .before = "Вообщем", .ignoreCase = false, .length = 0, .correction = ""},
        {.name = "empty text", .before = "", .ignoreCase = true, .length = 0, .correction = ""},
    };
    for (const CorrectionCase &c : cases) {
        // r is empty when nothing matches; otherwise it gives the length to remove and the text to
        // put in.
        const auto r = list.replacementFor(QString::fromUtf8(c.before), c.ignoreCase);
        if (c.length == 0) {
            EXPECT_FALSE(r) << c.name;
            continue;
        }
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->length, c.length) << c.name;
        EXPECT_EQ(r->correction, QString::fromUtf8(c.correction)) << c.name;
    }
}

TEST(AutoCorrect, ReadsTheListFile)
{
    TestFolder dir(false);
    struct FileCase {
        const char *name;
        const char *file;
        std::vector<CorrectionPair> pairs;
    };
    // A pair with both sides empty is skipped. Keys at or past Count are ignored, and without a
    // numeric Count nothing is read, yet a huge Count still finds Original7. Section and key names
    // ignore case, and the first of duplicate names wins. Pairs come in number order, not file
    // order, and quotes around a value are removed while the blanks inside are kept.
    const FileCase cases[] = {
        {.name = "the example",
         .file = "[list]\nCount=1\nOriginal0=teh\nCorrection0=the\n",
         .pairs = {{"teh", "the"}}},
        {.name = "empty pairs are skipped, half-empty ones kept",
         .file = "[list]\nCount=4\nOriginal0=\nCorrection0=\nOriginal1=x\nCorrection2=y\nOriginal3=a\nCorrection3=b\n",
         .pairs = {{"x", ""}, {"", "y"}, {"a", "b"}}},
        {.name = "keys at or past Count are ignored",
         .file = "[list]\nCount=1\nOriginal0=a\nCorrection0=b\nOriginal1=c\nCorrection1=d\n",
         .pairs = {{"a", "b"}}},
        {.name = "no Count",
         .file = "[list]\nOriginal0=a\nCorrection0=b\n",
         .pairs = {}},
        {.name = "a Count that is not a number",
         .file = "[list]\nCount=many\nOriginal0=a\nCorrection0=b\n",
         .pairs = {}},
        {.name = "a huge Count",
         .file = "[list]\nCount=2000000000\nOriginal7=a\nCorrection7=b\n",
         .pairs = {{"a", "b"}}},
        {.name = "keys in any case, the first of a name wins",
         .file = "[LIST]\ncount=1\noriginal0=a\nORIGINAL0=z\ncorrection0=b\n",
         .pairs = {{"a", "b"}}},
        {.name = "pairs in number order",
         .file = "[list]\nCount=12\nOriginal10=k\nCorrection10=K\nOriginal2=c\nCorrection2=C\n",
         .pairs = {{"c", "C"}, {"k", "K"}}},
        {.name = "quoted values with blanks",
         .file = "[list]\nCount=1\nOriginal0=\"two words\"\nCorrection0=\" x \"\n",
         .pairs = {{"two words", " x "}}},
    };
    for (const FileCase &c : cases) {
        AutoCorrectList list;
        // A pair that must not survive, so each case shows that load replaces the list rather than
        // adding to it.
        list.setPairs({{"old", "pair"}});
        list.load(dir.write(QStringLiteral("corr.ini"), c.file));
        EXPECT_EQ(list.pairs(), c.pairs) << c.name;
    }
    // A file that does not exist empties the list as well.
    AutoCorrectList missing;
    missing.setPairs({{"old", "pair"}});
    missing.load(dir.file(QStringLiteral("none.ini")));
    EXPECT_TRUE(missing.pairs().empty());
}

// Blanks, line breaks, punctuation, quotes and brackets end a word. Letters of any script, digits,
// underscore and the control 0x01 do not.
TEST(AutoCorrect, CharactersThatEndAWord)
{
    for (QChar c : QStringLiteral(" .,;:!?)]}\"'<>/-\t\r\n"))
        EXPECT_TRUE(endsWordForCorrection(c)) << c.unicode();
    for (QChar c : QStringLiteral("aZ09_жЁ\x01"))
        EXPECT_FALSE(endsWordForCorrection(c)) << c.unicode();
}

// ---- The shipped completion data.

QStringList dataLines(const QString &path)
{
    QFile f(path);
    // An unreadable file gives the single line "<missing>", which callers look for in place of a
    // separate error.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    // Lines are split on '\n' alone. The empty piece after a final line break is dropped on the
    // next line.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Checks every shipped list: tags, CSS, the attributes of each tag in taglist.ini except
// "!doctype", "?" and "?php", and the named objects. Each must have a non-empty display file and
// an insert file with the same line count.
TEST(ShippedCompletion, EveryListHasBothFilesOfEqualLength)
{
    QList<ListChoice> choices{{ListKind::Tags, {}}, {ListKind::CssProperties, {}}};
    const QStringList tags = dataLines(kData + QStringLiteral("taglist.ini"));
    for (const char *t : {"table", "a", "img", "script", "style", "!doctype", "?", "?php", "h1", "video"})
        EXPECT_TRUE(tags.contains(QLatin1String(t))) << t;
    for (const QString &t : tags)
        if (t != QLatin1String("!doctype") && t != QLatin1String("?") && t != QLatin1String("?php"))
            choices.append({ListKind::Attributes, t});
    for (const char *o : {"document", "window", "math", "date", "location", "history", "navigator", "screen", "body",
                          "style", "userprofile", "crypto"})
        choices.append({ListKind::ObjectMembers, QString::fromLatin1(o)});
    for (const ListChoice &c : choices) {
        const ListFiles f = listFiles(kData, c);
        const QStringList display = dataLines(f.display), insert = dataLines(f.insert);
        EXPECT_FALSE(display.contains(QStringLiteral("<missing>"))) << f.display.toStdString();
        EXPECT_FALSE(display.isEmpty()) << f.display.toStdString();
        EXPECT_EQ(display.size(), insert.size()) << f.display.toStdString();
        // Only the lines both files have are compared, since a length mismatch is already reported
        // above.
        for (int i = 0; i < std::min(display.size(), insert.size()); ++i) {
            const QString word = ListEntry{display[i], {}}.word();
            EXPECT_FALSE(word.isEmpty()) << f.display.toStdString() << " line " << i;
            // The list is filtered by the word: what is inserted starts with it.
            EXPECT_TRUE(insert[i].startsWith(word.left(word.indexOf(QLatin1Char('(')))) ||
                        (word == QLatin1String("!doctype")))
                << f.display.toStdString() << " line " << i;
        }
    }
}

TEST(ShippedCompletion, EveryPlaceholderHasItsTextInEveryLanguage)
{
    // Matches {%lang N%}, allowing blanks before the number, and captures N.
    static const QRegularExpression placeholder(QStringLiteral("\\{%lang\\s*(\\d+)%\\}"));
    QSet<int> numbers;
    // Walks every display file, the ones ending in "d.txt", in "complete" and its subfolders.
    QDirIterator it(kData + QStringLiteral("complete"), {QStringLiteral("*d.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString &line : dataLines(path)) {
            auto m = placeholder.globalMatch(line);
            while (m.hasNext())
                numbers.insert(m.next().captured(1).toInt());
        }
    }
    // Guards against a pattern or path that finds nothing, which would let the language check
    // below pass without testing anything.
    EXPECT_FALSE(numbers.isEmpty());
    // Each folder under "lang" is one language, whose table is read from "<name>/<name>.lng".
    // Every collected number must have non-blank text in it.
    for (const QString &language : QDir(kData + QStringLiteral("lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        prefs::LanguageTable t;
        ASSERT_TRUE(t.load(kData + QStringLiteral("lang/%1/%1.lng").arg(language), 1251));
        for (int n : numbers)
            EXPECT_FALSE(t.text(n).trimmed().isEmpty()) << language.toStdString() << " text " << n;
    }
}

// The shipped corr.ini must load and hold the "teh" pair, the same pair the file-format example
// above uses.
TEST(ShippedCompletion, TheCorrectionListLoads)
{
    AutoCorrectList list;
    list.load(kData + QStringLiteral("corr.ini"));
    EXPECT_FALSE(list.pairs().empty());
    const auto r = list.replacementFor(QStringLiteral("teh"), false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->correction, QStringLiteral("the"));
}

} // namespace

// The tag commands of the menu and the tag tool-bar pages: exact texts, wrapping, caret places, the
// upper-case conversion of tag and attribute names, and line breaks in the document's style.
#include "authoring/insertion.h"
#include "authoring/tagcommands.h"
#include "support/fakebuffer.h"

// The buffer lives in the test support library's sources; built here until that library lists it.
#include "support/fakebuffer.cpp"

#include <QStringList>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::authoring;
using documents::LineEnd;
using test::FakeBuffer;

// Prints QString values in quotes in gtest failure messages.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// A document written with "[" and "]" around the selection, or "|" at the caret.
FakeBuffer bufferFrom(const QString &marked, LineEnd lineEnd = LineEnd::CrLf)
{
    QString text = marked;
    const qsizetype open = text.indexOf(QLatin1Char('['));
    if (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        // The "]" is removed first so that the "[" index stays valid. Removing "[" then shifts the
        // close by one, hence the length close - open - 1. For example, "x [abc] y" has open 2 and
        // close 6, selecting 3 characters, "abc".
        text.remove(close, 1).remove(open, 1);
        FakeBuffer b(text, 0, lineEnd);
        b.select(open, close - open - 1);
        return b;
    }
    // Without brackets, the text must contain a "|" marking the caret.
    const qsizetype caret = text.indexOf(QLatin1Char('|'));
    text.remove(caret, 1);
    return FakeBuffer(text, caret, lineEnd);
}

// The buffer's text with "|" at the caret.
QString marked(const FakeBuffer &b)
{
    // Works on a copy, so the buffer itself is not touched.
    return QString(b.text()).insert(b.caretOffset(), QLatin1Char('|'));
}

struct CommandCase {
    const char *name;     // component name of the button or menu item
    const char *before;   // document with the selection in [] or the caret as |
    // upper asks for upper-case tag and attribute names; lineEnd is the document's line-break
    // style.
    bool upper = false;
    LineEnd lineEnd = LineEnd::CrLf;
    const char *after;    // document with the caret as |
};

struct ConversionCase {
    const char *what;
    const char *in;
    const char *out;
};

} // namespace

TEST(TagCommands, ButtonsAndMenuItemsInsertTheirTextsAndPlaceTheCaret)
{
    // The cases show pair tags wrapping the selection with the caret before the closing tag,
    // single tags replacing the selection, and lists, selects and fieldsets leaving the caret
    // after the whole block. Upper case raises names only, so values such as "center" and "text"
    // keep their case.
    const CommandCase cases[] = {
        {.name = "btag1", .before = "x [abc] y", .after = "x <b>abc|</b> y"},
        {.name = "btag1", .before = "x [abc] y", .upper = true, .after = "x <B>abc|</B> y"},
        {.name = "h3tag2", .before = "|", .upper = true, .after = "<H3>|</H3>"},
        {.name = "blockquotetag1", .before = "[q]", .after = "<blockquote>q|</blockquote>"},
        {.name = "brtag1", .before = "[gone]", .upper = true, .after = "<BR>|"},
        {.name = "brtag2", .before = "a|b", .after = "a<br>|b"},
        {.name = "metatag1", .before = "|", .after = "<meta>|"},
        {.name = "p1", .before = "|", .after = "<p>|</p>"},
        {.name = "b1", .before = "[Жирный]", .upper = true, .after = "<B>Жирный|</B>"},
        {.name = "tr2", .before = "[x]", .after = "<tr>x|</tr>"},
        {.name = "th2", .before = "|", .upper = true, .after = "<TH>|</TH>"},
        {.name = "ToolButton56", .before = "[x]", .after = "<div align=\"center\">x|</div>"},
        {.name = "ToolButton56", .before = "[x]", .upper = true, .after = "<DIV ALIGN=\"center\">x|</DIV>"},
        {.name = "ToolButton60", .before = "|", .after = "<div style=\"text-align: justify\">|</div>"},
        {.name = "disc", .before = "[a]", .after = "<ul type=\"disc\">\r\na</ul>|"},
        {.name = "square", .before = "[a]", .lineEnd = LineEnd::Lf, .after = "<ul type=\"square\">\na</ul>|"},
        {.name = "ToolButton23", .before = "[a]", .upper = true, .after = "<OL TYPE=1>\r\na</OL>|"},
        {.name = "text6", .before = "[old]", .upper = true, .after = "<INPUT TYPE=\"text\" NAME=\"\" VALUE=\"\">|"},
        {.name = "hidden6", .before = "|", .after = "<input type=\"hidden\" name=\"\" value=\"\">|"},
        {.name = "submit6", .before = "|", .after = "<input type=\"submit\" name=\"\" value=\"\">|"},
        {.name = "ToolButton28", .before = "|", .after = "<input type=\"password\" name=\"\">|"},
        {.name = "ToolButton18", .before = "|", .after = "<input type=\"radio\" name=\"\" value=\"\">|"},
        {.name = "ToolButton24", .before = "|", .lineEnd = LineEnd::Lf, .after = "<select>\n</select>|"},
        {.name = "ToolButton40", .before = "|", .after = "<input type=\"image\" name=\"\" value=\"\" src=\"\" alt=\"\">|"},
        {.name = "ToolButton42", .before = "|", .after = "<input type=\"file\" name=\"\">|"},
        {.name = "textarea6", .before = "|", .upper = true, .after = "<TEXTAREA></TEXTAREA>|"},
        {.name = "ToolButton41", .before = "|", .after = "<fieldset>\r\n<legend></legend>\r\n</fieldset>|"},
        {.name = "ToolButton41", .before = "[x]", .after = "<fieldset>\r\n<legend></legend>\r\nx\r\n</fieldset>|"},
        // The selection keeps its own line breaks; the added ones follow the document.
        {.name = "ToolButton41", .before = "[a\r\nb]", .lineEnd = LineEnd::Lf,
         .after = "<fieldset>\n<legend></legend>\na\r\nb\n</fieldset>|"},
        {.name = "ToolButton69", .before = "|", .upper = true, .after = "<HR>|"},
        {.name = "ToolButton71", .before = "|", .after = "<br>|"},
        {.name = "ToolButton35", .before = "[x]", .upper = true, .after = "&nbsp;|"},
    };
    for (const CommandCase &c : cases) {
        FakeBuffer b = bufferFrom(QString::fromUtf8(c.before), c.lineEnd);
        // ASSERT stops the test at an unknown name, since the text check after it would mean
        // nothing.
        ASSERT_TRUE(runTagCommand(QString::fromUtf8(c.name), b, c.upper)) << c.name;
        EXPECT_EQ(marked(b), QString::fromUtf8(c.after)) << c.name << " on " << c.before;
    }
}

TEST(TagCommands, MenuCaptionsLoseTheirAcceleratorSign)
{
    FakeBuffer pair = bufferFrom(QStringLiteral("[abc]"));
    // insertcl wraps the selection like a pair tag; the "&" in the caption is dropped before
    // insertion.
    insertcl(pair, QStringLiteral("<&b></b>"), false);
    EXPECT_EQ(marked(pair), QStringLiteral("<b>abc|</b>"));

    FakeBuffer single = bufferFrom(QStringLiteral("|"));
    // Onecl inserts a single tag, here raised to upper case because the flag is true.
    Onecl(single, QStringLiteral("<&wbr>"), true);
    EXPECT_EQ(marked(single), QStringLiteral("<WBR>|"));
}

TEST(TagCommands, UnknownNamesDoNothing)
{
    FakeBuffer b = bufferFrom(QStringLiteral("[x]"));
    // An unknown name returns false and leaves the selected "x" in place; the text check below
    // shows no edit happened.
    EXPECT_FALSE(runTagCommand(QStringLiteral("Save1"), b, false));
    EXPECT_FALSE(runTagCommand(QStringLiteral("HTML3"), b, false));
    EXPECT_EQ(b.text(), QStringLiteral("x"));
    // Names that open a dialog are mapped separately from the text commands, and unknown names map
    // to None.
    EXPECT_EQ(tagDialogFor(QStringLiteral("Save1")), TagDialogKind::None);
    EXPECT_EQ(tagDialogFor(QStringLiteral("ToolButton66")), TagDialogKind::Table);
    EXPECT_EQ(tagDialogFor(QStringLiteral("ToolButton21")), TagDialogKind::TableGrid);
}

TEST(TagCommands, FlashBlockIsFiveLinesInTheDocumentsStyle)
{
    // The document uses LF, so the inserted block must use LF too.
    FakeBuffer b = bufferFrom(QStringLiteral("|"), LineEnd::Lf);
    ASSERT_TRUE(runTagCommand(QStringLiteral("Ntub1"), b, false));
    // Splitting on "\n" gives exactly five lines with nothing left over. A carriage return would
    // remain on each line and break the exact matches below.
    const QStringList lines = b.text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"http://")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("/pub/shockwave/cabs/flash/swflash.cab#version=5,0,0,0\">")));
    EXPECT_EQ(lines[1], QStringLiteral("  <param name=movie value=\"\">"));
    EXPECT_EQ(lines[2], QStringLiteral("  <param name=quality value=high>"));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\" type=\"application/x-shockwave-flash\"></embed>")));
    EXPECT_EQ(lines[4], QStringLiteral("</object>"));
    // The caret ends up after the whole block.
    EXPECT_EQ(b.caretOffset(), b.text().size());
}

TEST(TagCaseConversion, RaisesTagAndAttributeNamesOnly)
{
    // Only names change case; values, entities and text between tags stay as they are. A quote
    // opens a value that runs to its matching quote, skipping a backslash-escaped quote, so a ">"
    // inside quotes does not end the tag. Unterminated tags and values still have their names
    // raised up to the end of the text.
    const ConversionCase cases[] = {
        {"text-field button", "<input type=\"text\" name=\"\" value=\"\">", "<INPUT TYPE=\"text\" NAME=\"\" VALUE=\"\">"},
        {"bare value", "<ol type=1>", "<OL TYPE=1>"},
        {"closing tag", "</b>", "</B>"},
        {"digit in a name", "<h1 class=x>", "<H1 CLASS=x>"},
        {"slash before the end", "<br />", "<BR />"},
        {"upper-case letter inside a name", "<dIv id=a>", "<DIV ID=a>"},
        {"escaped quote inside a value", "<a href='it\\'s' title=x>", "<A HREF='it\\'s' TITLE=x>"},
        {"quoted >", "<a title=\"a>b\" x>", "<A TITLE=\"a>b\" X>"},
        {"text between tags", "<b>bold text</b> and more", "<B>bold text</B> and more"},
        {"doctype", "<!doctype html>", "<!DOCTYPE HTML>"},
        {"percent unit", "<table width=100% border=0>", "<TABLE WIDTH=100% BORDER=0>"},
        {"Cyrillic content", "<option>Москва</option>", "<OPTION>Москва</OPTION>"},
        {"blanks around =", "<td  align = \"center\" >", "<TD  ALIGN = \"center\" >"},
        {"lines", "<select name=\"city\">\r\n<option>a</option>\r\n</select>", "<SELECT NAME=\"city\">\r\n<OPTION>a</OPTION>\r\n</SELECT>"},
        {"unterminated value", "<a title=\"abc", "<A TITLE=\"abc"},
        {"unterminated tag", "<a href", "<A HREF"},
        {"no tag at all", "&nbsp;", "&nbsp;"},
        {"empty", "", ""},
    };
    for (const ConversionCase &c : cases)
        EXPECT_EQ(upperCaseTagNames(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.what;
}

TEST(InsertTextOperation, BackStepIsCountedFromTheEndAndClamped)
{
    FakeBuffer b = bufferFrom(QStringLiteral("a|z"));
    // The caret goes back 7 from the end of the 13-character insertion, to offset 6, just after
    // "<form>".
    InsertText(b, QStringLiteral("<form></form>"), 7, false);
    EXPECT_EQ(marked(b), QStringLiteral("a<form>|</form>z"));

    FakeBuffer far = bufferFrom(QStringLiteral("a|z"));
    // A back step of 50 exceeds the 3 inserted characters, so the caret stops at the start of the
    // insertion.
    InsertText(far, QStringLiteral("<p>"), 50, false);
    EXPECT_EQ(marked(far), QStringLiteral("a|<p>z"));

    // The back-step counts the tail after its line break took the document's style.
    FakeBuffer lf = bufferFrom(QStringLiteral("|"), LineEnd::Lf);
    // Worked numbers: the original tail "\r\n</tr>" is 7 characters. With LF it becomes "\n</tr>",
    // 6 characters, so the caret lands 6 from the end of the 10-character result, at offset 4.
    InsertText(lf, QStringLiteral("<tr>\r\n</tr>"), 7, false);
    EXPECT_EQ(marked(lf), QStringLiteral("<tr>|\n</tr>"));

    FakeBuffer cr = bufferFrom(QStringLiteral("|"), LineEnd::Cr);
    // CRLF and a lone LF both become CR, and a back step of 0 leaves the caret at the end.
    InsertText(cr, QStringLiteral("a\r\nb\nc"), 0, false);
    EXPECT_EQ(marked(cr), QStringLiteral("a\rb\rc|"));
}

// The markup of the form-element, row, cell, image, link and drop-down list dialogs, and the URL
// encoder on the document's own bytes.
#include "authoring/formmarkup.h"
#include "authoring/linkmarkup.h"
#include "authoring/rowcellmarkup.h"
#include "authoring/selectmarkup.h"
#include "documents/codepage.h"
#include "prefs/langtexts.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::authoring;

// Lets GoogleTest print a failing QString comparison as quoted text.
static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One expected result: the Insertion a builder returned, the text it must hold, and `back`. In the
// cases, `back` equals the length of the closing tag: 7 for "</form>" and 5 for "</tr>", "</td>"
// and "</th>". Input, textarea, select, img and a expect the default 0, even though textarea has a
// closing tag.
struct MarkupCase {
    const char *what;
    Insertion made;
    const char *text;
    int back = 0;
};

// Checks text and back for each case, labelling failures with `what`. Taking an initializer list
// lets each test write its cases inline.
void expectAll(const std::initializer_list<MarkupCase> &cases)
{
    for (const MarkupCase &c : cases) {
        EXPECT_EQ(c.made.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(c.made.back, c.back) << c.what;
    }
}

// A resolver that stands for the relative-path question answered Yes for one known file.
QString relativeForSite(const QString &fieldText)
{
    const QString path = fieldText.startsWith(QLatin1String("file://")) ? fieldText.mid(7) : fieldText;
    // Only this exact path maps to "page.htm"; any other path comes back as it is once the prefix
    // is stripped. Builders given this resolver write the relative name, while builders called
    // without one show their own handling.
    return path == QLatin1String("C:\\site\\page.htm") ? QStringLiteral("page.htm") : path;
}

} // namespace

// Empty fields are left out and flags are appended as bare words. Attributes keep a fixed order:
// textarea, for example, writes name, rows, cols, tabindex, wrap, then disabled. Name, action,
// method and a text input's value are quoted. Sizes, counts, wrap, accept, and the value of a
// check box, radio button or button are written bare, even "Send form" with its space.
TEST(FormMarkup, EachPageWritesItsElement)
{
    expectAll({
        {.what = "form with action and method", .made = formMarkup({.action = "send.php", .method = "post"}),
         .text = "<form action=\"send.php\" method=\"post\"></form>", .back = 7},
        {.what = "empty form", .made = formMarkup({}), .text = "<form></form>", .back = 7},
        {.what = "form, all fields",
         .made = formMarkup({.action = "a", .name = "f", .method = "get", .enctype = "multipart/form-data"}),
         .text = "<form action=\"a\" name=\"f\" method=\"get\" enctype=\"multipart/form-data\"></form>", .back = 7},
        {.what = "text input",
         .made = textInputMarkup({.value = "Иван", .name = "fio", .size = "20", .readOnly = true}),
         .text = "<input type=\"text\" value=\"Иван\" name=\"fio\" size=20 readonly>"},
        {.what = "text input, every field",
         .made = textInputMarkup({.value = "v", .name = "n", .size = "1", .maxLength = "2", .tabIndex = "3",
                                  .readOnly = true, .disabled = true}),
         .text = "<input type=\"text\" value=\"v\" name=\"n\" size=1 maxlength=2 tabindex=3 readonly disabled>"},
        {.what = "empty text area", .made = textAreaMarkup({}), .text = "<textarea></textarea>"},
        {.what = "text area",
         .made = textAreaMarkup({.name = "msg", .rows = "5", .cols = "40", .tabIndex = "2", .wrap = "virtual",
                                 .disabled = true}),
         .text = "<textarea name=\"msg\" rows=5 cols=40 tabindex=2 wrap=virtual disabled></textarea>"},
        {.what = "check box", .made = checkBoxMarkup({.name = "agree", .value = "yes", .checked = true}),
         .text = "<input type=\"checkbox\" name=\"agree\" value=yes checked>"},
        {.what = "radio button", .made = radioMarkup({.name = "r", .value = "1", .tabIndex = "4"}),
         .text = "<input type=\"radio\" name=\"r\" value=1 tabindex=4>"},
        {.what = "button value with a space stays bare", .made = buttonMarkup({.value = "Send form"}),
         .text = "<input type=\"button\" value=Send form>"},
        {.what = "disabled button", .made = buttonMarkup({.name = "b", .disabled = true}),
         .text = "<input type=\"button\" name=\"b\" disabled>"},
        {.what = "file input", .made = fileInputMarkup({.accept = "image/gif"}),
         .text = "<input type=\"file\" accept=image/gif>"},
        {.what = "file input, every field",
         .made = fileInputMarkup({.name = "up", .size = "30", .tabIndex = "1", .accept = "text/*"}),
         .text = "<input type=\"file\" name=\"up\" size=30 tabindex=1 accept=text/*>"},
    });
}

TEST(FormMarkup, ImageButtonWritesTheResolvedPicture)
{
    expectAll({
        {.what = "browsed picture of an unsaved document",
         .made = imageButtonMarkup({.src = "file://C:\\pics\\go.png"}),
         .text = "<input type=\"image\" src=\"C:\\pics\\go.png\">"},
        {.what = "every field",
         .made = imageButtonMarkup({.name = "go", .value = "Go", .tabIndex = "5", .src = "file://C:\\site\\page.htm",
                                    .alt = "Go!", .height = "20", .width = "60", .align = "middle", .disabled = true},
                                   relativeForSite),
         .text = "<input type=\"image\" name=\"go\" value=\"Go\" tabindex=5 src=\"page.htm\" alt=\"Go!\" height=20 "
                 "width=60 align=middle disabled>"},
        {.what = "no picture, no src", .made = imageButtonMarkup({.alt = "x"}), .text = "<input type=\"image\" alt=\"x\">"},
    });
}

TEST(RowCellMarkup, RowsAndCellsCarryTheirAttributes)
{
    // A cell count of "3" expands into three empty td lines joined by CRLF. An empty count or "0"
    // gives a bare "<tr></tr>".
    const BuildResult row = rowMarkup({.valign = "top", .cells = "3"});
    ASSERT_TRUE(row.ok());
    const BuildResult empty = rowMarkup({});
    const BuildResult zero = rowMarkup({.cells = "0"});
    // A six-digit colour code gets a "#" and keeps its case, so "FFFFFF" becomes "#FFFFFF". Names
    // such as red and navy are written bare. Alignment is quoted.
    const BuildResult coloured = rowMarkup({.bgColor = "ff0000", .align = "center", .borderColor = "red",
                                            .borderColorDark = "navy", .borderColorLight = "FFFFFF"});
    expectAll({
        {.what = "row of three cells aligned top", .made = row.insertion,
         .text = "<tr valign=\"top\">\r\n<td></td>\r\n<td></td>\r\n<td></td>\r\n</tr>", .back = 5},
        {.what = "empty row", .made = empty.insertion, .text = "<tr></tr>", .back = 5},
        {.what = "zero cells", .made = zero.insertion, .text = "<tr></tr>", .back = 5},
        {.what = "row colours bare, alignment quoted", .made = coloured.insertion,
         .text = "<tr bgcolor=#ff0000 align=\"center\" bordercolor=red bordercolordark=navy "
                 "bordercolorlight=#FFFFFF></tr>",
         .back = 5},
        {.what = "header cell", .made = cellMarkup({.header = true, .colSpan = "2", .noWrap = true}),
         .text = "<th colspan=2 nowrap></th>", .back = 5},
        {.what = "cell coloured by name", .made = cellMarkup({.bgColor = "red", .align = "center"}),
         .text = "<td bgcolor=red align=\"center\"></td>", .back = 5},
        {.what = "cell, every field",
         .made = cellMarkup({.width = "10", .height = "20", .colSpan = "2", .rowSpan = "3", .bgColor = "000000",
                             .background = "file://C:\\site\\page.htm", .align = "left", .valign = "bottom",
                             .borderColor = "a", .borderColorDark = "b", .borderColorLight = "c", .noWrap = true},
                            relativeForSite),
         .text = "<td width=10 height=20 colspan=2 rowspan=3 bgcolor=#000000 background=\"page.htm\" align=\"left\" "
                 "valign=\"bottom\" bordercolor=a bordercolordark=b bordercolorlight=c nowrap></td>",
         .back = 5},
    });
}

// 99999999999 does not fit in 32 bits. 2000000000 does fit but still fails as too many cells. Both
// give TableBuildFailed, and a failed build carries no text.
TEST(RowCellMarkup, CellCountsPast32BitsOrTooManyCellsFail)
{
    EXPECT_EQ(rowMarkup({.cells = "99999999999"}).message, txt::TableBuildFailed);
    EXPECT_EQ(rowMarkup({.cells = "2000000000"}).message, txt::TableBuildFailed);
    EXPECT_TRUE(rowMarkup({.cells = "99999999999"}).insertion.text.isEmpty());
}

TEST(ImageLinkMarkup, ImagesAndLinks)
{
    expectAll({
        {.what = "image with only a relative path", .made = imageMarkup({.src = "a.gif"}),
         .text = "<img src=\"a.gif\" alt=\"\">"},
        {.what = "image with everything empty", .made = imageMarkup({}), .text = "<img src=\"\" alt=\"\">"},
        {.what = "image, every field",
         .made = imageMarkup({.src = "file://C:\\site\\page.htm", .name = "logo", .alt = "Logo", .height = "480",
                              .width = "640", .border = "0", .vspace = "1", .hspace = "2", .align = "left"},
                             relativeForSite),
         .text = "<img src=\"page.htm\" name=\"logo\" alt=\"Logo\" height=480 width=640 border=0 vspace=1 hspace=2 "
                 "align=left>"},
        {.what = "typed address with a protocol",
         .made = linkMarkup({.text = "Сайт", .protocol = "http://", .address = "news/index.htm"}),
         .text = "<a href=\"http://news/index.htm\" name=\"\">Сайт</a>"},
        {.what = "relative path accepted: no protocol",
         .made = linkMarkup({.protocol = "file://", .address = "C:\\site\\page.htm"}, relativeForSite),
         .text = "<a href=\"page.htm\" name=\"\"></a>"},
        {.what = "relative path declined",
         .made = linkMarkup({.protocol = "file://", .address = "C:\\site\\page.htm"}),
         .text = "<a href=\"file://C:\\site\\page.htm\" name=\"\"></a>"},
        {.what = "a \"file://\" dropped counts as a change",
         .made = linkMarkup({.protocol = "http://", .address = "file://C:\\x.htm"}),
         .text = "<a href=\"C:\\x.htm\" name=\"\"></a>"},
        {.what = "target after the name",
         .made = linkMarkup({.text = "t", .address = "a.htm", .name = "n", .target = "_blank"}),
         .text = "<a href=\"a.htm\" name=\"n\" target=\"_blank\">t</a>"},
    });
}

TEST(ImageLinkMarkup, BrowsingALinkChoosesTheFileProtocol)
{
    const BrowsedLink chosen = linkAfterBrowse(QStringLiteral("file://C:\\site\\page.htm"));
    EXPECT_EQ(chosen.address, QStringLiteral("C:\\site\\page.htm"));
    EXPECT_EQ(chosen.protocol, QStringLiteral("file://"));
    EXPECT_EQ(linkAfterBrowse(QString()).protocol, QString());
}

TEST(SelectMarkup, ItemsBecomeOptionLines)
{
    // Each item becomes an option on its own CRLF line between the opening and closing tags. With
    // no items there are no line breaks. multiple is a bare word.
    expectAll({
        {.what = "name, size and two items",
         .made = selectMarkup({.name = "city", .size = "3", .items = {"Москва", "Киев"}}),
         .text = "<select name=\"city\" size=3>\r\n<option>Москва</option>\r\n<option>Киев</option>\r\n</select>"},
        {.what = "no items", .made = selectMarkup({}), .text = "<select></select>"},
        {.what = "multiple", .made = selectMarkup({.multiple = true, .items = {"a"}}),
         .text = "<select multiple>\r\n<option>a</option>\r\n</select>"},
    });
}

TEST(UrlCoding, EncodesTheDocumentsBytes)
{
    // The text is turned into bytes through the given code page, 1251 or UTF-8, before encoding.
    // Letters are kept and a space becomes "+". Every other byte is written as "%" plus two
    // lower-case hex digits, including "-", ".", "_", "*", CR and LF.
    const struct {
        const char *what;
        const char *text;
        int codePage;
        const char *encoded;
    } cases[] = {
        {"Cyrillic in the 8-bit page", "Привет мир", 1251, "%cf%f0%e8%e2%e5%f2+%ec%e8%f0"},
        {"Cyrillic in UTF-8", "Пр", documents::kUtf8CodePage, "%d0%9f%d1%80"},
        {"signs that form encoding keeps are encoded too", "a-b.c", 1251, "a%2db%2ec"},
        {"underscore and star", "_*", 1251, "%5f%2a"},
        {"two lines", "x\r\ny", 1251, "x%0d%0ay"},
        {"empty", "", 1251, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encodeUrlText(QString::fromUtf8(c.text), c.codePage), QString::fromUtf8(c.encoded)) << c.what;
}

TEST(UrlCoding, DecodesOrGivesTheInputBack)
{
    // Hex digits of either case decode, "+" becomes a space, and "%2B" or "%2b" gives a literal
    // "+". A "%" followed by a non-hex pair or too few characters fails with nullopt.
    EXPECT_EQ(urlDecode("%D0%9F"), QByteArray("\xD0\x9F"));
    EXPECT_EQ(urlDecode("a+b%2Bc%2b"), QByteArray("a b+c+"));
    EXPECT_EQ(urlDecode("100%zz"), std::nullopt);
    EXPECT_EQ(urlDecode("50%"), std::nullopt);
    EXPECT_EQ(urlDecode("%4"), std::nullopt);
    // The decoded bytes are read in the given code page: the same two bytes D0 9F spell "П" in
    // UTF-8.
    EXPECT_EQ(decodeUrlText(QStringLiteral("%D0%9F"), documents::kUtf8CodePage), QStringLiteral("П"));
    EXPECT_EQ(decodeUrlText(QStringLiteral("%CF%F0+x"), 1251), QStringLiteral("Пр x"));
    // Where the raw decoding fails, decodeUrlText returns its input unchanged instead of failing.
    EXPECT_EQ(decodeUrlText(QStringLiteral("100%zz"), 1251), QStringLiteral("100%zz"));
    // Encoding then decoding gives the text back.
    const QString text = QStringLiteral("Привет, мир! 100% a+b");
    // The text holds "%" and "+", which encoding must escape for the round trip to hold.
    EXPECT_EQ(decodeUrlText(encodeUrlText(text, 1251), 1251), text);
}

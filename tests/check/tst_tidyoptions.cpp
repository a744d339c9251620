// The options of a check: each control of the dialog sets exactly its own Tidy option, the fixed
// options come first, the number fields' rules, and how encodings travel through Tidy.
#include "check/tidyoptions.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::check;

namespace {

// Turns each setting into "name=value" and keeps the order, so the tests compare both content and
// position.
QStringList rendered(const std::vector<TidySetting> &settings)
{
    QStringList out;
    for (const TidySetting &s : settings)
        out << QString::fromUtf8(s.name + '=' + s.value);
    return out;
}

// Every run sets these, whatever the dialog holds (with its controls as they start).
const QStringList kFixedHead{"wrap=0", "write-back=yes", "doctype=auto"};

// added is the whole expected list for the dialog with only this control changed, not just the
// difference.
struct ControlCase {
    const char *control;
    std::function<void(TidyFormValues &)> set;
    QStringList added; // what the control adds to the untouched dialog's options, in place
};

// Builds the default order: the fixed head, any extras, indent-spaces=2, the options that follow
// it, output-encoding=raw, then anything that belongs at the end.
QStringList untouched(const QStringList &extraBeforeIndent = {}, const QStringList &afterIndent = {},
                      const QStringList &atEnd = {})
{
    return kFixedHead + extraBeforeIndent + QStringList{"indent-spaces=2"} + afterIndent
        + QStringList{"output-encoding=raw"} + atEnd;
}

} // namespace

TEST(TidyOptions, EachControlSetsExactlyItsOption)
{
    // The repeated-attributes list starts on "keep last", which always gives an option.
    const QStringList keepLast{"repeated-attributes=keep-last"};
    // The options listed after keep-last still come before indent-spaces; nothing is placed
    // between indent-spaces and output-encoding this way.
    auto before = [&](QStringList beforeRepeated, QStringList afterRepeated = {}) {
        return untouched(beforeRepeated + keepLast + afterRepeated);
    };
    // Word 2000 adds two options. alt-text needs both the switch and non-empty text. An index of
    // -1, or an output-as of 0, gives no option. A changed indent width or output encoding
    // replaces its default in place. Output-as options come last. A wrap value adds a second wrap
    // after indent-spaces, while wrap=0 stays in the head.
    const ControlCase cases[] = {
        {"nothing", [](TidyFormValues &) {}, before({})},
        {"CheckBox1", [](TidyFormValues &v) { v.clean = true; }, before({"clean=yes"})},
        {"CheckBox2", [](TidyFormValues &v) { v.dropEmptyParas = true; }, before({"drop-empty-paras=yes"})},
        {"CheckBox3", [](TidyFormValues &v) { v.hideComments = true; }, before({"hide-comments=yes"})},
        {"CheckBox5", [](TidyFormValues &v) { v.word2000 = true; }, before({"word-2000=yes", "bare=yes"})},
        {"CheckBox6 with Edit1", [](TidyFormValues &v) { v.altTextOn = true; v.altText = QStringLiteral("картинка"); },
         before({"alt-text=картинка"})},
        {"CheckBox6 with Edit1 empty", [](TidyFormValues &v) { v.altTextOn = true; }, before({})},
        {"Edit1 without CheckBox6", [](TidyFormValues &v) { v.altText = QStringLiteral("x"); }, before({})},
        {"CheckBox7", [](TidyFormValues &v) { v.uppercaseAttributes = true; }, before({"uppercase-attributes=yes"})},
        {"CheckBox9", [](TidyFormValues &v) { v.replaceColor = true; }, before({"replace-color=yes"})},
        {"CheckBox14", [](TidyFormValues &v) { v.dropProprietaryAttributes = true; },
         before({"drop-proprietary-attributes=yes"})},
        {"ComboBox1 item 0", [](TidyFormValues &v) { v.repeatedAttributes = 0; },
         untouched({"repeated-attributes=keep-first"})},
        {"ComboBox1 no selection", [](TidyFormValues &v) { v.repeatedAttributes = -1; }, untouched()},
        {"CheckBox10", [](TidyFormValues &v) { v.encloseText = true; }, before({}, {"enclose-text=yes"})},
        {"CheckBox12", [](TidyFormValues &v) { v.joinClasses = true; }, before({}, {"join-classes=yes"})},
        {"CheckBox13", [](TidyFormValues &v) { v.joinStyles = true; }, before({}, {"join-styles=yes"})},
        {"CheckBox15", [](TidyFormValues &v) { v.uppercaseTags = true; }, before({}, {"uppercase-tags=yes"})},
        {"CheckBox16", [](TidyFormValues &v) { v.dropFontTags = true; }, before({}, {"drop-font-tags=yes"})},
        {"CheckBox17", [](TidyFormValues &v) { v.hideEndtags = true; }, before({}, {"omit-optional-tags=yes"})},
        {"CheckBox19", [](TidyFormValues &v) { v.numericEntities = true; }, before({}, {"numeric-entities=yes"})},
        {"CheckBox21", [](TidyFormValues &v) { v.keepAmpersands = true; }, before({}, {"quote-ampersand=no"})},
        {"CheckBox22", [](TidyFormValues &v) { v.quoteMarks = true; }, before({}, {"quote-marks=yes"})},
        {"CheckBox23", [](TidyFormValues &v) { v.keepNbsp = true; }, before({}, {"quote-nbsp=no"})},
        {"CheckBox34", [](TidyFormValues &v) { v.indent = true; }, before({}, {"indent=auto"})},
        {"Edit2 4 without CheckBox34", [](TidyFormValues &v) { v.indentSpaces = QStringLiteral("4"); },
         QStringList(kFixedHead) << keepLast << "indent-spaces=4" << "output-encoding=raw"},
        {"CheckBox33", [](TidyFormValues &v) { v.breakBeforeBr = true; },
         untouched(keepLast, {"break-before-br=yes"})},
        {"CheckBox4", [](TidyFormValues &v) { v.indentAttributes = true; },
         untouched(keepLast, {"indent-attributes=yes"})},
        {"Edit3", [](TidyFormValues &v) { v.wrapAt = QStringLiteral("72"); }, untouched(keepLast, {"wrap=72"})},
        {"CheckBox25", [](TidyFormValues &v) { v.inputXml = true; }, untouched(keepLast, {"input-xml=yes"})},
        {"ComboBox3", [](TidyFormValues &v) { v.outputEncoding = QStringLiteral("latin1"); },
         QStringList(kFixedHead) << keepLast << "indent-spaces=2" << "output-encoding=latin1"},
        {"ComboBox2 empty item", [](TidyFormValues &v) { v.outputAs = 0; }, before({})},
        {"ComboBox2 HTML", [](TidyFormValues &v) { v.outputAs = 1; }, untouched(keepLast, {}, {"output-html=yes"})},
        {"ComboBox2 XHTML", [](TidyFormValues &v) { v.outputAs = 2; }, untouched(keepLast, {}, {"output-xhtml=yes"})},
        {"ComboBox2 XML", [](TidyFormValues &v) { v.outputAs = 3; }, untouched(keepLast, {}, {"output-xml=yes"})},
    };
    // Each case starts from default values, so exactly one control differs from the dialog as it
    // starts.
    for (const ControlCase &c : cases) {
        TidyFormValues v;
        c.set(v);
        const TidySettings s = tidySettings(v);
        ASSERT_TRUE(s.valid) << c.control;
        EXPECT_EQ(rendered(s.settings), c.added) << c.control << ": " << rendered(s.settings).join(' ').toStdString();
    }
}

TEST(TidyOptions, SettingKindsMatchHowTidyTakesThem)
{
    TidyFormValues v;
    v.clean = true;
    v.wrapAt = QStringLiteral("80");
    const TidySettings s = tidySettings(v);
    for (const TidySetting &t : s.settings) {
        // Here wrap and indent-spaces are Int, yes or no values are Bool, and everything else is
        // Text; for example doctype=auto is Text. Setting clean and the wrap field covers both the
        // Bool and the Int kind.
        const TidySetting::Kind expected = (t.name == "wrap" || t.name == "indent-spaces") ? TidySetting::Kind::Int
                                         : (t.value == "yes" || t.value == "no")          ? TidySetting::Kind::Bool
                                                                                          : TidySetting::Kind::Text;
        EXPECT_EQ(int(t.kind), int(expected)) << t.name.constData();
    }
}

TEST(TidyOptions, NumberFieldsMustHoldIntegers)
{
    struct Case {
        const char *indentSpaces;
        const char *wrapAt;
        bool valid;
        const char *notANumber;
    };
    // Empty fields are valid, and surrounding spaces around a number are allowed. A field of
    // spaces alone, or a number beyond int such as 99999999999, is refused. notANumber holds the
    // offending field's text untrimmed, as in "  ".
    const Case cases[] = {
        {.indentSpaces = "", .wrapAt = "", .valid = true, .notANumber = ""},
        {.indentSpaces = "12", .wrapAt = " 60 ", .valid = true, .notANumber = ""},
        {.indentSpaces = "4x", .wrapAt = "", .valid = false, .notANumber = "4x"},
        {.indentSpaces = "", .wrapAt = "sixty", .valid = false, .notANumber = "sixty"},
        {.indentSpaces = "", .wrapAt = "  ", .valid = false, .notANumber = "  "},
        {.indentSpaces = "99999999999", .wrapAt = "", .valid = false, .notANumber = "99999999999"},
    };
    for (const Case &c : cases) {
        TidyFormValues v;
        v.indentSpaces = QString::fromUtf8(c.indentSpaces);
        v.wrapAt = QString::fromUtf8(c.wrapAt);
        const TidySettings s = tidySettings(v);
        EXPECT_EQ(s.valid, c.valid) << c.indentSpaces << "|" << c.wrapAt;
        EXPECT_EQ(s.notANumber, QString::fromUtf8(c.notANumber)) << c.indentSpaces << "|" << c.wrapAt;
    }
}

TEST(TidyOptions, EncodingsKeepEveryCharacterOfTheDocument)
{
    using documents::LineEnd;
    using documents::TextFormat;
    struct Case {
        const char *chosen;
        TextFormat document;
        const char *tidyOutput;
        int decodeWith;
        TextFormat result;
    };
    const TextFormat cp1251{1251, false, LineEnd::CrLf};
    const TextFormat utf8Bom{65001, true, LineEnd::Lf};
    // The input encoding is always utf8. With raw, ascii and iso2022, the output is read as UTF-8
    // and the result keeps the document's format. Any other choice gives its own code page without
    // a BOM but keeps the line end; for example, latin1 on a UTF-8 BOM document gives 28591, no
    // BOM, LF.
    const Case cases[] = {
        {.chosen = "raw", .document = cp1251, .tidyOutput = "utf8", .decodeWith = 65001, .result = cp1251},
        {.chosen = "raw", .document = utf8Bom, .tidyOutput = "utf8", .decodeWith = 65001, .result = utf8Bom},
        {.chosen = "ascii", .document = cp1251, .tidyOutput = "ascii", .decodeWith = 65001, .result = cp1251},
        {.chosen = "iso2022", .document = cp1251, .tidyOutput = "iso2022", .decodeWith = 65001, .result = cp1251},
        {.chosen = "utf8", .document = cp1251, .tidyOutput = "utf8", .decodeWith = 65001,
         .result = {65001, false, LineEnd::CrLf}},
        {.chosen = "latin1", .document = utf8Bom, .tidyOutput = "latin1", .decodeWith = 28591,
         .result = {28591, false, LineEnd::Lf}},
        {.chosen = "latin0", .document = cp1251, .tidyOutput = "latin0", .decodeWith = 28605,
         .result = {28605, false, LineEnd::CrLf}},
        {.chosen = "win1252", .document = cp1251, .tidyOutput = "win1252", .decodeWith = 1252,
         .result = {1252, false, LineEnd::CrLf}},
        {.chosen = "ibm858", .document = cp1251, .tidyOutput = "ibm858", .decodeWith = 858,
         .result = {858, false, LineEnd::CrLf}},
        {.chosen = "mac", .document = cp1251, .tidyOutput = "mac", .decodeWith = 10000,
         .result = {10000, false, LineEnd::CrLf}},
    };
    for (const Case &c : cases) {
        const EncodingPlan p = encodingPlan(QString::fromLatin1(c.chosen), c.document);
        EXPECT_EQ(p.inputEncoding, QByteArray("utf8")) << c.chosen;
        EXPECT_EQ(p.outputEncoding, QByteArray(c.tidyOutput)) << c.chosen;
        EXPECT_EQ(p.outputCodePage, c.decodeWith) << c.chosen;
        EXPECT_EQ(p.resultFormat, c.result) << c.chosen;
    }
    TidyFormValues v;
    // For raw with a cp1251 document, withEncodings appends output-encoding=utf8 and then
    // input-encoding=utf8 as the last two settings.
    const auto settings = withEncodings(tidySettings(v).settings, encodingPlan(QStringLiteral("raw"), cp1251));
    EXPECT_EQ(rendered(settings).mid(rendered(settings).size() - 2),
              (QStringList{"output-encoding=utf8", "input-encoding=utf8"}));
}

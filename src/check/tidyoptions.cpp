/*
 * Turns the check dialog's values into an ordered list of named Tidy options and plans the output
 * encoding. tidySettings builds the list, or stops at the first number field that is not an
 * integer. encodingPlan picks the code page that decodes Tidy's output and the result's text
 * format. withEncodings then writes the plan's encodings into that list.
 */
#include "check/tidyoptions.h"

namespace qm::check {

namespace {

TidySetting flag(const char *name, bool on = true)
{
    return {name, TidySetting::Kind::Bool, on ? "yes" : "no"};
}

TidySetting number(const char *name, int value)
{
    return {name, TidySetting::Kind::Int, QByteArray::number(value)};
}

TidySetting text(const char *name, const QString &value)
{
    return {name, TidySetting::Kind::Text, value.toUtf8()};
}

// A number field's integer: decimal with an optional sign, blanks around it allowed.
bool toInteger(const QString &field, int *out)
{
    bool ok = false;
    *out = field.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

TidySettings tidySettings(const TidyFormValues &v)
{
    TidySettings r;
    auto &s = r.settings;
    // A given wrapAt does not replace this entry; it adds a second "wrap" entry further down the
    // list.
    s.push_back(number("wrap", 0));
    s.push_back(flag("write-back"));
    s.push_back(text("doctype", QStringLiteral("auto")));

    if (v.clean)
        s.push_back(flag("clean"));
    if (v.dropEmptyParas)
        s.push_back(flag("drop-empty-paras"));
    if (v.hideComments)
        s.push_back(flag("hide-comments"));
    if (v.word2000) {
        s.push_back(flag("word-2000"));
        s.push_back(flag("bare"));
    }
    if (v.altTextOn && !v.altText.isEmpty())
        s.push_back(text("alt-text", v.altText));
    if (v.uppercaseAttributes)
        s.push_back(flag("uppercase-attributes"));
    if (v.replaceColor)
        s.push_back(flag("replace-color"));
    if (v.dropProprietaryAttributes)
        s.push_back(flag("drop-proprietary-attributes"));
    // Values of repeatedAttributes other than 0 and 1 add no setting.
    if (v.repeatedAttributes == 0)
        s.push_back(text("repeated-attributes", QStringLiteral("keep-first")));
    else if (v.repeatedAttributes == 1)
        s.push_back(text("repeated-attributes", QStringLiteral("keep-last")));

    if (v.encloseText)
        s.push_back(flag("enclose-text"));
    if (v.joinClasses)
        s.push_back(flag("join-classes"));
    if (v.joinStyles)
        s.push_back(flag("join-styles"));
    if (v.uppercaseTags)
        s.push_back(flag("uppercase-tags"));
    if (v.dropFontTags)
        s.push_back(flag("drop-font-tags"));
    if (v.hideEndtags)
        s.push_back(flag("omit-optional-tags")); // the installed Tidy's name for hide-endtags

    if (v.numericEntities)
        s.push_back(flag("numeric-entities"));
    if (v.keepAmpersands)
        s.push_back(flag("quote-ampersand", false));
    if (v.quoteMarks)
        s.push_back(flag("quote-marks"));
    if (v.keepNbsp)
        s.push_back(flag("quote-nbsp", false));

    if (v.indent)
        s.push_back(text("indent", QStringLiteral("auto")));
    int spaces = 2;
    // An empty field keeps the default of 2 spaces. A non-integer returns at once with valid false
    // and the field's text, leaving the list cut short.
    if (!v.indentSpaces.isEmpty() && !toInteger(v.indentSpaces, &spaces)) {
        r.valid = false;
        r.notANumber = v.indentSpaces;
        return r;
    }
    s.push_back(number("indent-spaces", spaces));
    if (v.breakBeforeBr)
        s.push_back(flag("break-before-br"));
    if (v.indentAttributes)
        s.push_back(flag("indent-attributes"));
    if (!v.wrapAt.isEmpty()) {
        int wrap = 0;
        if (!toInteger(v.wrapAt, &wrap)) {
            r.valid = false;
            r.notANumber = v.wrapAt;
            return r;
        }
        s.push_back(number("wrap", wrap));
    }

    if (v.inputXml)
        s.push_back(flag("input-xml"));
    s.push_back(text("output-encoding", v.outputEncoding));
    if (v.outputAs == 1)
        s.push_back(flag("output-html"));
    else if (v.outputAs == 2)
        s.push_back(flag("output-xhtml"));
    else if (v.outputAs == 3)
        s.push_back(flag("output-xml"));
    return r;
}

EncodingPlan encodingPlan(const QString &chosenOutputEncoding, const documents::TextFormat &document)
{
    struct Page {
        const char *name;
        int codePage; // 0: the document's own
    };
    static constexpr Page pages[] = {{"raw", 0},         {"ascii", 0},   {"iso2022", 0},
                                     {"utf8", 65001},    {"latin0", 28605}, {"latin1", 28591},
                                     {"win1252", 1252},  {"ibm858", 858},   {"mac", 10000}};
    EncodingPlan p;
    // Only a name in the table with a nonzero code page changes the plan. An unknown name, or
    // "raw", "ascii" or "iso2022", keeps the document's format and the plan's default
    // outputCodePage. "raw" is still passed to Tidy as utf8.
    const QByteArray chosen = chosenOutputEncoding.toLatin1();
    p.outputEncoding = chosen == "raw" ? QByteArray("utf8") : chosen;
    p.resultFormat = document;
    for (const Page &page : pages) {
        if (chosen != page.name)
            continue;
        if (page.codePage != 0) {
            p.outputCodePage = page.codePage;
            // Example: "latin1" sets code page 28591 both for decoding and for the result's
            // format, which keeps the document's line end.
            p.resultFormat = {page.codePage, false, document.lineEnd};
        }
        break;
    }
    return p;
}

std::vector<TidySetting> withEncodings(std::vector<TidySetting> settings, const EncodingPlan &plan)
{
    for (TidySetting &s : settings)
        if (s.name == "output-encoding")
            s.value = plan.outputEncoding;
    settings.push_back({"input-encoding", TidySetting::Kind::Text, plan.inputEncoding});
    return settings;
}

} // namespace qm::check

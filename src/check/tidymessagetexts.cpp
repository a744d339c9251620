/*
 * Ties each tidy.txt line to Tidy's message keys through kTidyTextUses and decides which lines may
 * be used. check runs at construction: it compares each line's conversion kinds with those of
 * Tidy's English format for its keys, or requires none for word lines. It then fills the per-line
 * usable flags and the unusable list, and collects the English words to translate. format, lineOf
 * and argument consult those flags, and markUnusable can withdraw a line later so that its lookups
 * fall back. lineByKey is built once and shared by all instances.
 */
#include "check/tidymessagetexts.h"

#include "check/messageformat.h"

#include <QHash>

#include <tidy.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace qm::check {

namespace {
using U = TidyTextUse;
constexpr U msg(const char *key, const char *key2 = nullptr) { return {U::Message, {key, key2}}; }
// An Unused entry has no keys, so lineByKey never maps to it and check skips it.
constexpr U unused() { return {U::Unused, {nullptr, nullptr}}; }
} // namespace

// The order of the lines is that of the message list tidy.txt was first written for; each line names
// the keys under which the installed Tidy reports the same message. Lines 42 and 45 carry the same
// message (Tidy merged the two): the first one is used. Lines 93 on were added for the messages
// newer releases report.
const TidyTextUse kTidyTextUses[kTidyTextLines] = {
    msg("ENCODING_MISMATCH"),            // 0
    msg("VENDOR_SPECIFIC_CHARS"),        // 1
    msg("INVALID_SGML_CHARS"),           // 2
    msg("INVALID_UTF8"),                 // 3
    msg("INVALID_UTF16"),                // 4
    msg("INVALID_NCR"),                  // 5
    msg("MISSING_SEMICOLON"),            // 6
    msg("MISSING_SEMICOLON_NCR"),        // 7
    msg("UNESCAPED_AMPERSAND"),          // 8
    msg("UNKNOWN_ENTITY"),               // 9
    msg("APOS_UNDEFINED"),               // 10
    unused(),                            // 11 inserting attribute
    msg("MISSING_ATTR_VALUE"),           // 12
    unused(),                            // 13 unknown attribute
    msg("PROPRIETARY_ATTRIBUTE"),        // 14
    msg("JOINING_ATTRIBUTE"),            // 15
    unused(),                            // 16 XML attribute value
    msg("XML_ID_SYNTAX"),                // 17
    msg("ATTR_VALUE_NOT_LCASE"),         // 18
    msg("PROPRIETARY_ATTR_VALUE"),       // 19
    msg("ANCHOR_NOT_UNIQUE"),            // 20
    msg("BAD_ATTRIBUTE_VALUE"),          // 21
    msg("BAD_ATTRIBUTE_VALUE_REPLACED"), // 22
    msg("INVALID_ATTRIBUTE"),            // 23
    msg("REPEATED_ATTRIBUTE"),           // 24
    msg("INVALID_XML_ID"),               // 25
    msg("UNEXPECTED_GT"),                // 26
    msg("UNEXPECTED_QUOTEMARK"),         // 27
    msg("MISSING_QUOTEMARK"),            // 28
    msg("UNEXPECTED_END_OF_FILE_ATTR"),  // 29
    msg("ID_NAME_MISMATCH"),             // 30
    msg("BACKSLASH_IN_URI"),             // 31
    msg("FIXED_BACKSLASH"),              // 32
    msg("ILLEGAL_URI_REFERENCE"),        // 33
    msg("ESCAPED_ILLEGAL_URI"),          // 34
    msg("NEWLINE_IN_URI"),               // 35
    msg("UNEXPECTED_EQUALSIGN"),         // 36
    msg("MISSING_IMAGEMAP"),             // 37
    msg("MISSING_ATTRIBUTE"),            // 38
    msg("NESTED_EMPHASIS"),              // 39
    msg("NESTED_QUOTATION"),             // 40
    msg("OBSOLETE_ELEMENT"),             // 41
    msg("COERCE_TO_ENDTAG"),             // 42
    msg("TRIM_EMPTY_ELEMENT"),           // 43
    msg("REPLACING_ELEMENT"),            // 44
    msg("COERCE_TO_ENDTAG"),             // 45
    msg("REPLACING_UNEX_ELEMENT"),       // 46
    msg("MISSING_ENDTAG_FOR"),           // 47
    msg("MISSING_ENDTAG_BEFORE"),        // 48
    msg("DISCARDING_UNEXPECTED"),        // 49
    msg("NON_MATCHING_ENDTAG"),          // 50
    msg("TAG_NOT_ALLOWED_IN"),           // 51
    msg("MISSING_STARTTAG"),             // 52
    msg("UNEXPECTED_ENDTAG"),            // 53
    msg("TOO_MANY_ELEMENTS"),            // 54
    msg("USING_BR_INPLACE_OF"),          // 55
    msg("INSERTING_TAG"),                // 56
    msg("CANT_BE_NESTED"),               // 57
    msg("PROPRIETARY_ELEMENT"),          // 58
    msg("ILLEGAL_NESTING"),              // 59
    msg("NOFRAMES_CONTENT"),             // 60
    msg("UNEXPECTED_END_OF_FILE"),       // 61
    msg("ELEMENT_NOT_EMPTY"),            // 62
    msg("UNEXPECTED_ENDTAG_IN"),         // 63
    msg("TOO_MANY_ELEMENTS_IN"),         // 64
    unused(),                            // 65 unescaped element
    msg("DOCTYPE_AFTER_TAGS"),           // 66
    msg("MISSING_TITLE_ELEMENT"),        // 67
    unused(),                            // 68 inconsistent version
    msg("MISSING_DOCTYPE"),              // 69
    msg("CONTENT_AFTER_BODY"),           // 70
    msg("MALFORMED_COMMENT"),            // 71
    unused(),                            // 72 bad comment characters
    msg("BAD_CDATA_CONTENT"),            // 73
    unused(),                            // 74 inconsistent namespace
    msg("SPACE_PRECEDING_XMLDECL"),      // 75
    msg("MALFORMED_DOCTYPE"),            // 76
    unused(),                            // 77 bad XML comment
    unused(),                            // 78 doctype not upper case
    unused(),                            // 79 encoding conflict with standard output
    msg("SUSPECTED_MISSING_QUOTE"),      // 80
    msg("DUPLICATE_FRAMESET"),           // 81
    msg("UNKNOWN_ELEMENT"),              // 82
    msg("UNEXPECTED_ENDTAG_ERR"),        // 83
    msg("FILE_CANT_OPEN", "FILE_NOT_FILE"),          // 84 the input file cannot be opened
    {U::ArgumentWord, {"STRING_PLAIN_TEXT", nullptr}},      // 85
    {U::ArgumentWord, {"STRING_XML_DECLARATION", nullptr}}, // 86
    msg("STRING_UNKNOWN_OPTION"),        // 87
    msg("STRING_MISSING_MALFORMED"),     // 88
    {U::EncodingAction, {"STRING_DISCARDING", nullptr}},    // 89
    {U::EncodingAction, {"STRING_REPLACING", nullptr}},     // 90
    msg("STRING_DOCTYPE_GIVEN"),         // 91
    msg("STRING_CONTENT_LOOKS"),         // 92
    // Messages of the newer Tidy releases, in the order of their keys.
    msg("ADDED_MISSING_CHARSET"),        // 93
    msg("ATTRIBUTE_IS_NOT_ALLOWED"),     // 94
    msg("ATTRIBUTE_VALUE_REPLACED"),     // 95
    msg("BAD_SUMMARY_HTML5"),            // 96
    msg("BAD_SURROGATE_LEAD"),           // 97
    msg("BAD_SURROGATE_PAIR"),           // 98
    msg("BAD_SURROGATE_TAIL"),           // 99
    msg("CUSTOM_TAG_DETECTED"),          // 100
    msg("ELEMENT_VERS_MISMATCH_ERROR"),  // 101
    msg("ELEMENT_VERS_MISMATCH_WARN"),   // 102
    msg("FILE_CANT_OPEN_CFG"),           // 103
    msg("FOUND_STYLE_IN_BODY"),          // 104
    msg("ILLEGAL_URI_CODEPOINT"),        // 105
    msg("INSERTING_AUTO_ATTRIBUTE"),     // 106
    msg("MALFORMED_COMMENT_DROPPING"),   // 107
    msg("MALFORMED_COMMENT_EOS"),        // 108
    msg("MALFORMED_COMMENT_WARN"),       // 109
    msg("MISMATCHED_ATTRIBUTE_ERROR"),   // 110
    msg("MISMATCHED_ATTRIBUTE_WARN"),    // 111
    msg("MISSING_ENDTAG_OPTIONAL"),      // 112
    msg("MISSING_QUOTEMARK_OPEN"),       // 113
    msg("MOVED_STYLE_TO_HEAD"),          // 114
    msg("OPTION_REMOVED"),               // 115
    msg("OPTION_REMOVED_APPLIED"),       // 116
    msg("OPTION_REMOVED_UNAPPLIED"),     // 117
    msg("PREVIOUS_LOCATION"),            // 118
    msg("REMOVED_HTML5"),                // 119
    msg("STRING_ARGUMENT_BAD"),          // 120
    msg("STRING_MUTING_TYPE"),           // 121
    msg("STRING_NO_SYSID"),              // 122
    msg("UNKNOWN_ELEMENT_LOOKS_CUSTOM"), // 123
    msg("WHITE_IN_URI"),                 // 124
    msg("XML_DECLARATION_DETECTED"),     // 125
    {U::ArgumentWord, {"STRING_HTML_PROPRIETARY", nullptr}}, // 126 the version name of unknown content
};

namespace {

// The messages whose first argument is the action word of lines 89 and 90.
constexpr const char *kEncodingMessages[] = {"VENDOR_SPECIFIC_CHARS", "INVALID_SGML_CHARS", "INVALID_UTF8",
                                             "INVALID_UTF16", "INVALID_NCR"};

const QHash<QByteArray, int> &lineByKey()
{
    static const QHash<QByteArray, int> map = [] {
        QHash<QByteArray, int> m;
        for (int i = 0; i < kTidyTextLines; ++i)
            if (kTidyTextUses[i].kind == TidyTextUse::Message)
                for (const char *k : kTidyTextUses[i].keys)
                    if (k && !m.contains(k))
                        m.insert(k, i);
        return m;
    }();
    return map;
}

QString tidyEnglish(const char *key)
{
    // A key the installed Tidy does not know gives an empty string rather than a lookup with an
    // invalid code.
    const uint code = tidyErrorCodeFromKey(key);
    if (code == UINT_MAX)
        return {};
    const char *s = tidyDefaultString(code);
    return s ? QString::fromUtf8(s) : QString();
}

// Whether line i is looked up at all (a second line for a key already taken is not).
bool lineIsUsed(int i)
{
    const TidyTextUse &u = kTidyTextUses[i];
    if (u.kind == TidyTextUse::Unused)
        return false;
    // ArgumentWord and EncodingAction lines have no duplicate key to lose against, so they are
    // always looked up.
    if (u.kind != TidyTextUse::Message)
        return true;
    for (const char *k : u.keys)
        if (k && lineByKey().value(k, -1) == i)
            return true;
    return false;
}

} // namespace

TidyMessageTexts::TidyMessageTexts()
    : TidyMessageTexts(QStringList())
{
}

TidyMessageTexts::TidyMessageTexts(QStringList lines)
    : m_lines(std::move(lines))
{
    // Lines beyond the table are dropped, so m_lines never has more entries than m_usable, which
    // lineOf and format index by the same number.
    if (m_lines.size() > kTidyTextLines)
        m_lines.resize(kTidyTextLines);
    check();
}

void TidyMessageTexts::check()
{
    m_usable.assign(kTidyTextLines, false);
    m_unusable.clear();
    m_words.clear();
    for (int i = 0; i < kTidyTextLines; ++i) {
        if (!lineIsUsed(i))
            continue;
        const TidyTextUse &u = kTidyTextUses[i];
        if (i >= m_lines.size() && i >= kTidyTextFirstLines)
            continue; // a file from before this line existed: Tidy's English, and no complaint
        bool fits = i < m_lines.size();
        // A line with a conversion the formatter refuses, such as a length modifier, has no kinds
        // and fails without consulting Tidy.
        const auto kinds = fits ? conversionKinds(m_lines[i]) : std::nullopt;
        fits = fits && kinds.has_value();
        // Once fits is false the remaining keys are skipped, so a two-key line must agree with the
        // formats of both keys.
        for (const char *k : u.keys) {
            if (!k || !fits)
                continue;
            if (u.kind == TidyTextUse::Message) {
                // Tidy builds a message's arguments from its English format, so they must agree.
                const auto expected = conversionKinds(tidyEnglish(k));
                // The comparison is by order and kind. Example: a line with two %s fits an English
                // format whose conversions are two strings, but "%d ... %s" or a single "%s" does
                // not.
                fits = expected && *expected == *kinds;
            } else {
                // Word lines are inserted into other messages' string arguments, so a conversion
                // in one would have no argument to consume.
                fits = kinds->empty();
            }
        }
        // Words are recorded even when their line is unusable; argument checks m_usable at lookup,
        // so a later markUnusable also disables the word.
        if (u.kind != TidyTextUse::Message)
            m_words.push_back({tidyEnglish(u.keys[0]), i, u.kind == TidyTextUse::EncodingAction});
        m_usable[size_t(i)] = fits;
        if (!fits)
            m_unusable << i;
    }
}

// An out-of-range or already unusable line returns false and changes nothing, so repeated reports
// add a line to m_unusable only once. The sort keeps the list in line order after the append.
bool TidyMessageTexts::markUnusable(int line)
{
    if (line < 0 || line >= kTidyTextLines || !m_usable[size_t(line)])
        return false;
    m_usable[size_t(line)] = false;
    m_unusable << line;
    std::sort(m_unusable.begin(), m_unusable.end());
    return true;
}

int TidyMessageTexts::lineOf(const char *key) const
{
    const int line = lineByKey().value(key, -1);
    // A key absent from the table and a key whose line is unusable both give -1.
    return line >= 0 && m_usable[size_t(line)] ? line : -1;
}

const QString *TidyMessageTexts::format(const char *key) const
{
    const int line = lineOf(key);
    // The pointer refers into m_lines, so it holds only while this object lives and its lines are
    // not replaced.
    return line >= 0 ? &m_lines[line] : nullptr;
}

QString TidyMessageTexts::argument(const char *key, int argIndex, const QString &arg) const
{
    // The first word whose English equals the argument exactly and whose line is usable wins. An
    // encoding action word only replaces argument 0 of the five encoding messages, so the same
    // English word elsewhere stays as given.
    for (const Word &w : m_words) {
        if (arg != w.english || !m_usable[size_t(w.line)])
            continue;
        if (w.encodingAction) {
            if (argIndex != 0)
                continue;
            const auto *end = std::end(kEncodingMessages);
            if (std::find_if(std::begin(kEncodingMessages), end, [&](const char *k) { return !std::strcmp(k, key); })
                == end)
                continue;
        }
        return m_lines[w.line];
    }
    return arg;
}

QString lineRanges(const QList<int> &zeroBasedLines)
{
    // The copy is sorted, then each maximal run of consecutive numbers becomes one part. Example:
    // {8, 4, 6, 7} sorts to 4, 6, 7, 8 and gives "5, 7-9". Duplicates are not merged: {3, 3} gives
    // "4, 4".
    QList<int> lines = zeroBasedLines;
    std::sort(lines.begin(), lines.end());
    QStringList parts;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype j = i;
        while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1)
            ++j;
        parts << (j == i ? QString::number(lines[i] + 1)
                         : QStringLiteral("%1-%2").arg(lines[i] + 1).arg(lines[j] + 1));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace qm::check

// printf-style message formats filled from typed arguments: what is accepted, what fits, and that a
// format which does not fit its arguments is refused instead of printing something wrong.
#include "check/messageformat.h"

#include <gtest/gtest.h>

using namespace qm::check;

namespace {

// One format with its typed arguments and the text expected from them.
struct FormatCase {
    const char *name;
    const char *format;
    std::vector<MessageArg> args;
    const char *expected; // nullptr: refused
};

} // namespace

TEST(MessageFormat, FillsConversionsAndRefusesWhatDoesNotFit)
{
    // s and n build the two argument kinds; a character conversion takes a number, as the "%c"
    // case shows.
    const auto s = [](const char *t) { return MessageArg::string(QString::fromUtf8(t)); };
    const auto n = [](qlonglong v) { return MessageArg::number(v); };
    // Refusal covers a wrong argument count, a kind that does not match its conversion, a lone
    // "%", a length modifier, a "*" width, a width or precision too large or past the integer
    // range, and "%n".
    const FormatCase cases[] = {
        {.name = "plain", .format = "missing <!DOCTYPE> declaration", .args = {},
         .expected = "missing <!DOCTYPE> declaration"},
        {.name = "strings in order", .format = "missing </%s> before %s", .args = {s("b"), s("<p>")},
         .expected = "missing </b> before <p>"},
        {.name = "Cyrillic format", .format = "нет </%s> перед %s", .args = {s("b"), s("<p>")},
         .expected = "нет </b> перед <p>"},
        {.name = "numbers", .format = "Tidy found %u %s and %u %s!", .args = {n(4), s("warnings"), n(1), s("error")},
         .expected = "Tidy found 4 warnings and 1 error!"},
        {.name = "negative int", .format = "line %d", .args = {n(-3)}, .expected = "line -3"},
        {.name = "hex with width", .format = "U+%04X", .args = {n(0xd83d)}, .expected = "U+D83D"},
        {.name = "string width and precision", .format = "[%-5s|%5.2s]", .args = {s("ab"), s("xyz")},
         .expected = "[ab   |   xy]"},
        {.name = "percent sign", .format = "100%% of %s", .args = {s("it")}, .expected = "100% of it"},
        {.name = "character", .format = "option %c", .args = {n('x')}, .expected = "option x"},
        {.name = "arguments left over", .format = "missing </%s>", .args = {s("b"), s("c")}, .expected = nullptr},
        {.name = "too few arguments", .format = "%s lacks \"%s\" attribute", .args = {s("<img>")}, .expected = nullptr},
        {.name = "number for a string", .format = "missing </%s>", .args = {n(5)}, .expected = nullptr},
        {.name = "string for a number", .format = "line %d", .args = {s("5")}, .expected = nullptr},
        {.name = "lone percent at the end", .format = "ends in %", .args = {}, .expected = nullptr},
        {.name = "length modifier", .format = "%ld", .args = {n(1)}, .expected = nullptr},
        {.name = "star width", .format = "%*s", .args = {n(3), s("a")}, .expected = nullptr},
        {.name = "huge width", .format = "%9999s", .args = {s("a")}, .expected = nullptr},
        {.name = "width past the integer range", .format = "%12345678901234s", .args = {s("a")}, .expected = nullptr},
        {.name = "precision past the integer range", .format = "%.99999999999d", .args = {n(1)}, .expected = nullptr},
        {.name = "writes to memory", .format = "%n", .args = {n(0)}, .expected = nullptr},
    };
    // value_or turns a refusal into a visible text, so an expected output that was refused shows
    // plainly in the failure message.
    for (const FormatCase &c : cases) {
        const auto got = formatArgs(QString::fromUtf8(c.format), c.args);
        if (c.expected)
            EXPECT_EQ(got.value_or(QStringLiteral("<refused>")), QString::fromUtf8(c.expected)) << c.name;
        else
            EXPECT_FALSE(got.has_value()) << c.name << ": " << got->toStdString();
    }
}

// conversionKinds lists one kind per conversion in order; "%%" adds none, and a format it cannot
// read gives no value instead of a partial list.
TEST(MessageFormat, ConversionKindsFollowTheFormat)
{
    using K = ArgKind;
    EXPECT_EQ(conversionKinds(u"%s attribute \"%s\" lacks value"), (std::vector<K>{K::String, K::String}));
    EXPECT_EQ(conversionKinds(u"Tidy found %u %s and %u %s!"), (std::vector<K>{K::Integer, K::String, K::Integer, K::String}));
    EXPECT_EQ(conversionKinds(u"100%% sure"), std::vector<K>{});
    // "%f" is read as Real, a kind none of the fill cases above uses.
    EXPECT_EQ(conversionKinds(u"%.2f"), std::vector<K>{K::Real});
    EXPECT_FALSE(conversionKinds(u"50%").has_value());
    EXPECT_FALSE(conversionKinds(u"%q").has_value());
    // The same width limit that refuses a fill also makes the kind list fail.
    EXPECT_FALSE(conversionKinds(u"%12345678901234s").has_value());
}

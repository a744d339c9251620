// Fuzz target: the HTML check's message texts. The bytes are a tidy.txt (decoded and split into lines
// as language files are) and then the arguments to fill in. A line taken as a message's format must
// format that message's arguments; every line, used or not, formats arguments of the kinds it asks
// for and refuses one argument too many.
#include "app/datafile.h"
#include "check/messageformat.h"
#include "check/tidymessagetexts.h"
#include "fuzzinput.h"
#include "prefs/languagetable.h"

#include <cmath>
#include <limits>

using namespace qm::check;
using qm::fuzz::shown;

namespace {

// Arguments of the given kinds, their values drawn from the input.
std::vector<MessageArg> argsFor(const std::vector<ArgKind> &kinds, qm::fuzz::FuzzInput &in, const QStringList &words)
{
    static const qlonglong kIntegers[] = {0, 1, -1, 0x7F, 0xFF, 0x10FFFF, 0x110000, 0xD800,
                                          std::numeric_limits<qlonglong>::max(), std::numeric_limits<qlonglong>::min()};
    static const double kReals[] = {0.0, -0.5, 1e308, -1e-308, std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN()};
    std::vector<MessageArg> args;
    for (ArgKind k : kinds) {
        const std::uint8_t pick = in.byte();
        switch (k) {
        case ArgKind::String:
            args.push_back(MessageArg::string(words.isEmpty() ? QString() : words[pick % words.size()]));
            break;
        case ArgKind::Integer:
            args.push_back(MessageArg::number(pick < 128 ? qlonglong(in.le16()) * (pick % 2 ? -1 : 1)
                                                         : kIntegers[pick % std::size(kIntegers)]));
            break;
        case ArgKind::Real:
            args.push_back({ArgKind::Real, {}, 0, kReals[pick % std::size(kReals)]});
            break;
        }
    }
    return args;
}

void formatsItsKinds(const QString &format, qm::fuzz::FuzzInput &in, const QStringList &words)
{
    const auto kinds = conversionKinds(format);
    if (!kinds) {
        FUZZ_CHECK(!formatArgs(format, {}).has_value(), "a refused format formats nothing", shown(format));
        return;
    }
    std::vector<MessageArg> args = argsFor(*kinds, in, words);
    FUZZ_CHECK(formatArgs(format, args).has_value(), "a format takes arguments of its own kinds", shown(format));
    args.push_back(MessageArg::string(QStringLiteral("x")));
    FUZZ_CHECK(!formatArgs(format, args).has_value(), "a format refuses an argument too many", shown(format));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qm::fuzz::FuzzInput in(data, size);
    qm::prefs::LanguageTable table;
    table.setText(qm::app::decodeDataText(in.until(qm::fuzz::kPieceSeparator), 1251));
    QStringList lines;
    for (int i = 0; i < table.count(); ++i)
        lines << table.text(i);
    const QStringList words = QString::fromUtf8(in.until(qm::fuzz::kPieceSeparator)).split(QLatin1Char(' '));

    TidyMessageTexts texts(lines);
    for (int i = 0; i < kTidyTextLines; ++i) {
        for (const char *key : kTidyTextUses[i].keys) {
            if (!key)
                continue;
            if (const QString *format = texts.format(key)) {
                const auto kinds = conversionKinds(*format);
                FUZZ_CHECK(kinds.has_value(), "a message's format is one the formatter accepts", shown(*format));
                FUZZ_CHECK(formatArgs(*format, argsFor(*kinds, in, words)).has_value(),
                           "a message's format takes its arguments", shown(*format));
            }
            for (int arg = 0; arg < 3 && !words.isEmpty(); ++arg)
                (void)texts.argument(key, arg, words[arg % words.size()]);
        }
    }
    for (const QString &line : lines)
        formatsItsKinds(line, in, words);
    (void)lineRanges(texts.unusableLines());

    // A line given up on is no longer anybody's format.
    const int line = in.byte() % kTidyTextLines;
    texts.markUnusable(line);
    for (const char *key : kTidyTextUses[line].keys)
        if (key)
            FUZZ_CHECK(texts.lineOf(key) != line, "a line marked unusable is not used", QString::number(line));
    (void)lineRanges(texts.unusableLines());
    return 0;
}

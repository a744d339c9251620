// The message texts of tidy.txt: the shipped files fit every message and have a line for every
// report the installed Tidy can give, a line that does not fit (or is missing) is never used, the
// words Tidy puts into arguments are swapped, and a few messages read as they should in both
// languages.
#include "check/messageformat.h"
#include "check/tidymessagetexts.h"

#include <QFile>
#include <gtest/gtest.h>

#include <tidy.h>

#include <climits>
#include <string>

using namespace qm::check;

namespace {

QString shipped(const char *language)
{
    return QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/%1/tidy.txt").arg(QString::fromUtf8(language));
}

QStringList shippedLines(const char *language)
{
    bool read = false;
    const TidyMessageTexts t = TidyMessageTexts::load(shipped(language), 1251, &read);
    EXPECT_TRUE(read) << language;
    QFile f(shipped(language));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString formatted(const TidyMessageTexts &t, const char *key, std::vector<MessageArg> args)
{
    const QString *f = t.format(key);
    if (!f)
        return QStringLiteral("<no format>");
    return formatArgs(*f, args).value_or(QStringLiteral("<refused>"));
}

} // namespace

TEST(TidyMessageTexts, ShippedFilesHaveEveryLineAndEachFitsItsMessage)
{
    for (const char *language : {"English", "Русский"}) {
        const QStringList lines = shippedLines(language);
        EXPECT_EQ(lines.size(), kTidyTextLines) << language;
        bool read = false;
        const TidyMessageTexts t = TidyMessageTexts::load(shipped(language), 1251, &read);
        EXPECT_EQ(t.lineCount(), kTidyTextLines) << language;
        EXPECT_TRUE(t.unusableLines().isEmpty()) << language << ": " << lineRanges(t.unusableLines()).toStdString();
    }
}

// Tidy lists its message codes; the reports are the codes between REPORT_MESSAGE_FIRST and
// REPORT_MESSAGE_LAST. Before them lie the words Tidy writes into other messages (the ones the log
// shows have their own lines), footnotes and the closing summary, which the log does not show; after
// them the accessibility reports, which only come with accessibility-check (never set by the
// check), and the command-line program's texts.
TEST(TidyMessageTexts, EveryReportTheInstalledTidyCanGiveHasAFittingLineInBothLanguages)
{
    std::vector<std::string> reports;
    for (TidyIterator it = getErrorCodeList(); it;) {
        const uint code = getNextErrorCode(&it);
        if (code > REPORT_MESSAGE_FIRST && code < REPORT_MESSAGE_LAST)
            reports.emplace_back(tidyErrorCodeAsKey(code));
    }
    ASSERT_FALSE(reports.empty());
    for (const char *language : {"English", "Русский"}) {
        const TidyMessageTexts t = TidyMessageTexts::load(shipped(language), 1251);
        for (const std::string &key : reports)
            EXPECT_NE(t.format(key.c_str()), nullptr) << language << ": no fitting line for " << key;
    }
    // Every key a line names is one the installed Tidy knows.
    for (int i = 0; i < kTidyTextLines; ++i)
        for (const char *key : kTidyTextUses[i].keys)
            if (key)
                EXPECT_NE(tidyErrorCodeFromKey(key), UINT_MAX) << "line " << i << ": " << key;
}

TEST(TidyMessageTexts, AFewMessagesInBothLanguages)
{
    const auto s = [](const char *v) { return MessageArg::string(QString::fromUtf8(v)); };
    struct Case {
        const char *key;
        std::vector<MessageArg> args;
        const char *english;
        const char *russian;
    };
    const Case cases[] = {
        {"MISSING_ENDTAG_BEFORE", {s("b"), s("<p>")}, "missing </b> before <p>", "нет </b> перед <p>"},
        {"UNKNOWN_ELEMENT", {s("<foo>")}, "<foo> is not recognized!", "<foo> не распознан!"},
        {"MISSING_ATTRIBUTE", {s("<img>"), s("alt")}, "<img> lacks \"alt\" attribute", "<img>: нет атрибута \"alt\""},
        {"REPEATED_ATTRIBUTE", {s("<p>"), s("a"), s("id")}, "<p> dropping value \"a\" for repeated attribute \"id\"",
         "<p>: отброшено значение \"a\" повторяющегося атрибута \"id\""},
        {"FILE_NOT_FILE", {s("x.html")}, "Can't open \"x.html\"", "Не удаётся открыть \"x.html\""},
        {"STRING_CONTENT_LOOKS", {s("HTML5")}, "Document content looks like HTML5", "Содержимое документа похоже на HTML5"},
        {"COERCE_TO_ENDTAG", {s("b"), s("b")}, "<b> is probably intended as </b>", "<b>, вероятно, должен быть </b>"},
        {"MISSING_QUOTEMARK_OPEN", {s("src")}, "value for attribute \"src\" missing quote marks",
         "у значения атрибута \"src\" нет кавычек"},
        {"MISMATCHED_ATTRIBUTE_WARN", {s("<p>"), s("align"), s("HTML5")}, "<p> attribute \"align\" not allowed for HTML5",
         "<p>: атрибут \"align\" не допускается в HTML5"},
        {"BAD_SURROGATE_PAIR", {MessageArg::number(0xdbff), MessageArg::number(0x41)},
         "Have out-of-range surrogate pair U+DBFF:U+0041, replaced with U+FFFD value.",
         "Суррогатная пара U+DBFF:U+0041 вне допустимого диапазона заменена на U+FFFD."},
    };
    const TidyMessageTexts en = TidyMessageTexts::load(shipped("English"), 1251);
    const TidyMessageTexts ru = TidyMessageTexts::load(shipped("Русский"), 1251);
    for (const Case &c : cases) {
        EXPECT_EQ(formatted(en, c.key, c.args), QString::fromUtf8(c.english)) << c.key;
        EXPECT_EQ(formatted(ru, c.key, c.args), QString::fromUtf8(c.russian)) << c.key;
    }
    EXPECT_EQ(ru.argument("DISCARDING_UNEXPECTED", 0, QStringLiteral("plain text")), QStringLiteral("простой текст"));
    EXPECT_EQ(ru.argument("INVALID_SGML_CHARS", 0, QStringLiteral("replacing")), QStringLiteral("заменяю"));
    // The action words are only swapped where Tidy puts them.
    EXPECT_EQ(ru.argument("BAD_ATTRIBUTE_VALUE", 2, QStringLiteral("replacing")), QStringLiteral("replacing"));
    EXPECT_EQ(ru.argument("INVALID_SGML_CHARS", 1, QStringLiteral("replacing")), QStringLiteral("replacing"));
    EXPECT_EQ(en.argument("DISCARDING_UNEXPECTED", 0, QStringLiteral("plain text")), QStringLiteral("plain text"));
    EXPECT_EQ(ru.argument("STRING_CONTENT_LOOKS", 0, QStringLiteral("HTML Proprietary")),
              QStringLiteral("нестандартный HTML"));
}

TEST(TidyMessageTexts, LinesThatDoNotFitAreNotUsed)
{
    QStringList lines = shippedLines("Русский");
    ASSERT_EQ(lines.size(), kTidyTextLines);
    lines[82] = QStringLiteral("%d не распознан!");         // a number where Tidy gives a string
    lines[47] = QStringLiteral("нет </%s> и %s");           // one conversion too many
    lines[69] = QStringLiteral("нет объявления <!DOCTYPE> на 100%"); // a lone percent sign
    lines[85] = QStringLiteral("простой %s");               // an argument word with a conversion
    lines[13] = QStringLiteral("%d %d %d");                 // a line the installed Tidy never uses
    lines.resize(91);                                       // 91 and 92 missing
    TidyMessageTexts t(lines);
    EXPECT_EQ(t.unusableLines(), (QList<int>{47, 69, 82, 85, 91, 92}));
    EXPECT_EQ(lineRanges(t.unusableLines()), QStringLiteral("48, 70, 83, 86, 92-93"));
    EXPECT_EQ(t.format("UNKNOWN_ELEMENT"), nullptr);
    EXPECT_EQ(t.format("MISSING_ENDTAG_FOR"), nullptr);
    EXPECT_EQ(t.format("STRING_CONTENT_LOOKS"), nullptr);
    EXPECT_EQ(t.argument("DISCARDING_UNEXPECTED", 0, QStringLiteral("plain text")), QStringLiteral("plain text"));
    EXPECT_NE(t.format("MISSING_ENDTAG_BEFORE"), nullptr);

    EXPECT_TRUE(t.markUnusable(48));
    EXPECT_FALSE(t.markUnusable(48));
    EXPECT_EQ(t.format("MISSING_ENDTAG_BEFORE"), nullptr);

    // A file written before the later lines existed ends after the first ones: their messages stay in
    // Tidy's English, and the file is not blamed for it.
    lines = shippedLines("Русский");
    lines.resize(kTidyTextFirstLines);
    const TidyMessageTexts older(lines);
    EXPECT_TRUE(older.unusableLines().isEmpty()) << lineRanges(older.unusableLines()).toStdString();
    EXPECT_EQ(older.format("MISSING_QUOTEMARK_OPEN"), nullptr);
    EXPECT_NE(older.format("MISSING_ENDTAG_BEFORE"), nullptr);
    EXPECT_EQ(older.argument("STRING_CONTENT_LOOKS", 0, QStringLiteral("HTML Proprietary")),
              QStringLiteral("HTML Proprietary"));
    // A later line that is there but does not fit is reported like any other.
    lines = shippedLines("Русский");
    lines[113] = QStringLiteral("у значения атрибута %d нет кавычек");
    EXPECT_EQ(TidyMessageTexts(lines).unusableLines(), QList<int>{113});

    const TidyMessageTexts none;
    EXPECT_EQ(none.format("MISSING_ENDTAG_BEFORE"), nullptr);
    EXPECT_FALSE(none.unusableLines().isEmpty());
}

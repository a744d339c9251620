// The message texts of tidy.txt: the shipped files fit every message, a line that does not fit (or is
// missing) is never used, the words Tidy puts into arguments are swapped, and a few messages read as
// they should in both languages.
#include "check/messageformat.h"
#include "check/tidymessagetexts.h"

#include <QFile>
#include <gtest/gtest.h>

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

    const TidyMessageTexts none;
    EXPECT_EQ(none.format("MISSING_ENDTAG_BEFORE"), nullptr);
    EXPECT_FALSE(none.unusableLines().isEmpty());
}

// Date patterns applied to a fixed moment in both shipped locales, the list's shortening, its edits
// and the "date.ini" round trip.
#include "snippets/dateformats.h"

#include <gtest/gtest.h>

using namespace qm::snippets;

static void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const QDateTime kMoment(QDate(2006, 3, 5), QTime(14, 7, 9, 45));

struct PatternCase {
    const char *pattern;
    const char *english;
    const char *russian;
};

TEST(DatePatterns, FixedMomentInBothLocales)
{
    const PatternCase cases[] = {
        {"dd.mm.yyyy", "05.03.2006", "05.03.2006"},
        {"d.m.yy", "5.3.06", "5.3.06"},
        {"DD.MM.YYYY", "05.03.2006", "05.03.2006"},
        {"hh:mm:ss", "14:07:09", "14:07:09"},       // m after an hour is minutes
        {"hh:nn", "14:07", "14:07"},
        {"h:mm am/pm", "2:07 pm", "2:07 pm"},
        {"mm/dd/yyyy", "03/05/2006", "03.05.2006"}, // "/" is the locale's date separator
        {"dddd, d mmmm yyyy", "Sunday, 5 March 2006", "воскресенье, 5 марта 2006"},
        {"ddd mmm", "Sun Mar", "вс мар."},
        {"yyyy-mm-dd\"T\"hh:nn", "2006-03-05T14:07", "2006-03-05T14:07"}, // quoted text is literal
        {"'at' h 'o''clock'", "at 14 oclock", "at 14 oclock"},            // 'o' and 'clock' are two literals
        {"ss.zzz", "09.045", "09.045"},
        {"Week d, q", "Week 5, q", "Week 5, q"}, // letters that are no field stay as they are
    };
    const QLocale en(QStringLiteral("en"));
    const QLocale ru(QStringLiteral("ru"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(formatMoment(QString::fromUtf8(c.pattern), kMoment, en), QString::fromUtf8(c.english));
        EXPECT_EQ(formatMoment(QString::fromUtf8(c.pattern), kMoment, ru), QString::fromUtf8(c.russian));
    }
}

TEST(DatePatterns, QuotesInTheToolkitFormatAreEscaped)
{
    // A literal apostrophe must not end the toolkit's quoted text.
    EXPECT_EQ(formatMoment(QStringLiteral("\"it's\" yyyy"), kMoment, QLocale(QStringLiteral("en"))),
              QStringLiteral("it's 2006"));
}

TEST(DateList, LongTextIsShortenedForDisplayOnly)
{
    const auto width = [](const QString &s) { return int(s.size()) * 7; };
    const QString formatted = QStringLiteral("  ") + QString(40, QLatin1Char('x')) + QStringLiteral("  ");
    const QString shown = shortenedDisplay(formatted, 100, width);
    EXPECT_TRUE(shown.endsWith(QLatin1String("...")));
    EXPECT_LE(width(shown), 100);
    // Each step drops five characters and adds three dots: the longest text that fits is kept.
    EXPECT_GT(width(shown.left(shown.size() - 3) + QStringLiteral("xx...")), 100);
    EXPECT_EQ(shortenedDisplay(QStringLiteral(" short "), 100, width), QStringLiteral("short"));
    // A list too narrow for anything ends at the dots instead of looping.
    EXPECT_EQ(shortenedDisplay(formatted, 1, width), QStringLiteral("..."));
}

TEST(DateList, Edits)
{
    DateFormatList l{{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}};
    EXPECT_EQ(l.add(1, QStringLiteral("new")), 2); // after the second: third, and selected
    EXPECT_EQ(l.patterns, (QStringList{"a", "b", "new", "c"}));
    EXPECT_EQ(l.add(-1, QStringLiteral("end")), 4);
    EXPECT_EQ(l.change(0, QStringLiteral("A")), 0);
    EXPECT_EQ(l.change(-1, QStringLiteral("x")), -1);
    EXPECT_EQ(l.patterns, (QStringList{"A", "b", "new", "c", "end"}));
    EXPECT_EQ(l.remove(2), 1);  // the previous one
    EXPECT_EQ(l.remove(0), -1); // the first: nothing selected
    EXPECT_EQ(l.remove(-1), -1);
    EXPECT_EQ(l.patterns, (QStringList{"b", "c", "end"}));

    DateFormatList one{{QStringLiteral("only")}};
    EXPECT_EQ(one.remove(0), -1);
    EXPECT_TRUE(one.patterns.isEmpty());
}

TEST(DateFile, RoundTripKeepsOrderAndOtherSections)
{
    const QString text = QStringLiteral("[other]\nk=v\n[date]\nyyyy=\ndd.mm.yyyy=\nhh:nn=\n");
    EXPECT_EQ(readDatePatterns(text), (QStringList{"yyyy", "dd.mm.yyyy", "hh:nn"}));
    const QString written = writeDatePatterns(text, {QStringLiteral("hh:nn"), QStringLiteral("d mmmm")});
    EXPECT_EQ(readDatePatterns(written), (QStringList{"hh:nn", "d mmmm"}));
    EXPECT_TRUE(written.contains(QLatin1String("[other]\nk=v")));
    // The only entry deleted: an empty section, no pattern left behind.
    EXPECT_TRUE(readDatePatterns(writeDatePatterns(text, {})).isEmpty());
}

TEST(DateFile, PatternsThatCannotBeKeysAreRefused)
{
    for (const char *bad : {"a=b", "", "   ", "[x]", ";x"})
        EXPECT_FALSE(isStorablePattern(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(isStorablePattern(QStringLiteral("dd.mm.yyyy")));
    // The writer never lets one through to break the file.
    EXPECT_EQ(readDatePatterns(writeDatePatterns(QString(), {QStringLiteral("a=b"), QStringLiteral("ok")})),
              QStringList{QStringLiteral("ok")});
}

} // namespace

// The hand-off record between a second copy and the running one.
#include "app/handoff.h"

#include <gtest/gtest.h>

using namespace qm::app;

TEST(Handoff, ARecordIs262BytesWithTheAbsolutePathZeroTerminated)
{
    // The relative argument is joined to the given folder. The record is then padded with zero
    // bytes to the fixed size, so reading it as a C string stops at the first zero and gives the
    // whole absolute path.
    const QByteArray r = buildHandoffRecord(QStringLiteral("page.html"), QStringLiteral("/home/u/site"));
    ASSERT_EQ(r.size(), kHandoffRecordSize);
    EXPECT_EQ(QByteArray(r.constData()), QByteArray("/home/u/site/page.html"));
    EXPECT_EQ(parseHandoffRecord(r), QStringLiteral("/home/u/site/page.html"));
}

TEST(Handoff, NoArgumentGivesAnEmptyRecord)
{
    const QByteArray r = buildHandoffRecord(QString(), QStringLiteral("/tmp"));
    ASSERT_EQ(r.size(), kHandoffRecordSize);
    // With no argument every byte of the fixed-size record is zero, and parsing such a record
    // gives an empty path.
    EXPECT_EQ(r, QByteArray(kHandoffRecordSize, '\0'));
    EXPECT_TRUE(parseHandoffRecord(r).isEmpty());
}

TEST(Handoff, NonAsciiPathsSurvive)
{
    const QString path = QStringLiteral("/tmp/папка с пробелом/\"quoted\".html");
    EXPECT_EQ(parseHandoffRecord(buildHandoffRecord(path, QStringLiteral("/"))), path);
}

TEST(Handoff, ALongPathIsNeverCut)
{
    const QString path = QStringLiteral("/") + QString(400, QLatin1Char('a')) + QStringLiteral(".html");
    const QByteArray r = buildHandoffRecord(path, QStringLiteral("/"));
    // This path has 406 characters. It cannot fit, so the record grows to the path plus its
    // terminating zero, 407 bytes here, instead of being cut.
    EXPECT_EQ(r.size(), path.size() + 1);
    EXPECT_EQ(parseHandoffRecord(r), path);
    // Exactly 261 bytes still fit the standard record.
    const QString fits = QStringLiteral("/") + QString(260, QLatin1Char('b'));
    EXPECT_EQ(buildHandoffRecord(fits, QStringLiteral("/")).size(), kHandoffRecordSize);
}

TEST(Handoff, ARecordWithoutItsZeroIsReadToItsEnd)
{
    EXPECT_EQ(parseHandoffRecord(QByteArray("/tmp/x.html")), QStringLiteral("/tmp/x.html"));
    // Parsing stops at the first zero byte, so the bytes after it are ignored even though the
    // array's length includes them.
    EXPECT_EQ(parseHandoffRecord(QByteArray("/a\0junk", 7)), QStringLiteral("/a"));
}

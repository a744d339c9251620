// Which files "upload changed files" offers, and the record it keeps per project.
#include "site/publishplan.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

using namespace qm::site;
using Reason = PublishItem::Reason;

TEST(PublishPlan, WhatIsOfferedAndWhy)
{
    const QByteArray oldHash = QByteArray(32, 'o');
    const QByteArray newHash = QByteArray(32, 'n');
    // The record of the last upload: every file was 100 bytes at time 1000, the server then showed 100 bytes at 2000.
    PublishRecord record;
    // Every recorded file starts with the same state. Each case below varies only the local state,
    // the server state or the hash.
    for (const char *f : {"same.htm", "edited.htm", "touched.htm", "both.htm", "gone.htm", "theirs.htm"})
        record.insert(QString::fromLatin1(f), {.size = 100, .mtime = 1000, .sha256 = oldHash, .remoteSize = 100, .remoteTime = 2000});
    struct Case {
        const char *file;
        LocalFileState local;
        std::optional<RemoteFileState> remote;
        std::optional<Reason> expected; // nullopt: not offered
        // By default the hash differs from the recorded oldHash, so any file that is hashed reads
        // as changed unless its case sets .hash = oldHash.
        QByteArray hash = QByteArray(32, 'n');
    };
    // For a recorded file, a matching local size and time means it is not offered. Otherwise the
    // hash decides. A changed file becomes a Conflict if the server's size or time also differs
    // from the record. For a file with no record, a missing server copy means New. A different
    // size or a newer local time means Changed, unless the server time is later than the local
    // one, which means Conflict. A server time of -1 counts as not newer.
    const Case cases[] = {
        {.file = "same.htm", .local = {"same.htm", 100, 1000}, .remote = RemoteFileState{100, 2000}, .expected = std::nullopt},
        {.file = "edited.htm", .local = {"edited.htm", 120, 3000}, .remote = RemoteFileState{100, 2000}, .expected = Reason::Changed},
        // Saved again without a change: same bytes, so nothing to send.
        {.file = "touched.htm", .local = {"touched.htm", 100, 3000}, .remote = RemoteFileState{100, 2000}, .expected = std::nullopt, .hash = oldHash},
        // Changed here and on the server since the last upload.
        {.file = "both.htm", .local = {"both.htm", 120, 3000}, .remote = RemoteFileState{90, 2500}, .expected = Reason::Conflict},
        // Changed only on the server: left alone.
        {.file = "theirs.htm", .local = {"theirs.htm", 100, 1000}, .remote = RemoteFileState{90, 2500}, .expected = std::nullopt},
        // Deleted on the server: sent again.
        {.file = "gone.htm", .local = {"gone.htm", 100, 1000}, .remote = std::nullopt, .expected = Reason::New},
        // Never uploaded from here.
        {.file = "fresh.htm", .local = {"fresh.htm", 10, 1000}, .remote = std::nullopt, .expected = Reason::New},
        {.file = "old-same.htm", .local = {"old-same.htm", 10, 1000}, .remote = RemoteFileState{10, 1500}, .expected = std::nullopt},
        {.file = "old-newer-here.htm", .local = {"old-newer-here.htm", 10, 3000}, .remote = RemoteFileState{10, 1500}, .expected = Reason::Changed},
        {.file = "old-other-size.htm", .local = {"old-other-size.htm", 12, 1000}, .remote = RemoteFileState{10, 900}, .expected = Reason::Changed},
        {.file = "old-newer-there.htm", .local = {"old-newer-there.htm", 12, 1000}, .remote = RemoteFileState{10, 5000}, .expected = Reason::Conflict},
        {.file = "old-no-time.htm", .local = {"old-no-time.htm", 12, 1000}, .remote = RemoteFileState{10, -1}, .expected = Reason::Changed},
    };
    for (const Case &c : cases) {
        QHash<QString, RemoteFileState> remote;
        // A file with no entry in this map counts as absent on the server.
        if (c.remote)
            remote.insert(c.local.relative, *c.remote);
        // Counts the calls to the hash function, to check which cases read the file.
        int hashed = 0;
        const auto items = planPublish({c.local}, record, remote, [&](const QString &) {
            ++hashed;
            return c.hash;
        });
        if (!c.expected) {
            EXPECT_TRUE(items.isEmpty()) << c.file;
        } else {
            ASSERT_EQ(items.size(), 1) << c.file;
            EXPECT_EQ(items[0].reason, *c.expected) << c.file;
        }
        // same.htm matches its record in both size and time, so the plan must decide without
        // hashing it.
        if (QByteArray(c.file) == "same.htm")
            EXPECT_EQ(hashed, 0) << "an untouched file is not read";
    }
}

TEST(PublishPlan, RecordRoundTripsAndDamageReadsEmpty)
{
    qm::test::TestFolder dir(false);
    // The record is stored beside the project file, named after it with ".published" added, as the
    // damaged file written below shows.
    const QString path = publishRecordPath(dir.file(QStringLiteral("p.qmp")));
    EXPECT_TRUE(readPublishRecord(path).isEmpty());
    PublishRecord record;
    // The key mixes a space, a slash, a non-ASCII letter and '='. The sizes need more than 32
    // bits, and remoteTime -1 must survive as -1.
    record.insert(QStringLiteral("a b/ü=.htm"), {.size = 5000000000LL, .mtime = 1700000000, .sha256 = QByteArray(32, '\x7f'),
                                                  .remoteSize = 5000000000LL, .remoteTime = -1});
    ASSERT_TRUE(writePublishRecord(path, record));
    const PublishRecord back = readPublishRecord(path);
    ASSERT_EQ(back.size(), 1);
    const PublishedFile &f = back.value(QStringLiteral("a b/ü=.htm"));
    EXPECT_EQ(f.size, 5000000000LL);
    EXPECT_EQ(f.sha256, QByteArray(32, '\x7f'));
    EXPECT_EQ(f.remoteTime, -1);
    // Unparsable content reads as an empty record rather than failing.
    dir.write(QStringLiteral("p.qmp.published"), "\x01\x02{not json");
    EXPECT_TRUE(readPublishRecord(path).isEmpty());
    // "abc" is hashed against its published SHA-256 digest.
    EXPECT_EQ(fileSha256(dir.write(QStringLiteral("x"), "abc"))->toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // A file that does not exist gives no value rather than an empty hash.
    EXPECT_FALSE(fileSha256(dir.file(QStringLiteral("none"))).has_value());
}

// "Upload changed files" against a real FTP server on 127.0.0.1: the first run sends everything and
// makes the folders, the next sends only what changed here, and a file changed on the server since
// the last upload is offered as a conflict, never sent unasked.
#include "site/publish.h"
#include "support/ftptestserver.h"
#include "support/testfolder.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

using namespace qm;
using namespace qm::site;
using test::FtpTestServer;

namespace {

struct Quiet : TransferEvents {
    QStringList shown;
    ReplaceChoice askReplace(const QString &) override { return ReplaceChoice::Skip; }
    void started(Step, const QString &what) override { shown.append(what); }
};

std::string reasons(const QList<PublishItem> &items)
{
    QStringList out;
    for (const PublishItem &i : items)
        out << i.relative + QLatin1Char(':')
                   + QLatin1String(i.reason == PublishItem::Reason::New ? "new"
                                   : i.reason == PublishItem::Reason::Changed ? "changed" : "conflict");
    return out.join(QLatin1Char(' ')).toStdString();
}

void touch(const QString &path, const QByteArray &bytes, qint64 secondsAhead)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(secondsAhead), QFileDevice::FileModificationTime);
}

} // namespace

TEST(Publish, SendsWhatChangedAndHoldsBackConflicts)
{
    FtpTestServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    test::TestFolder dir(false);
    const QString site = dir.file(QStringLiteral("site"));
    QStringList keys;
    for (const char *f : {"site/index.htm", "site/css/a.css", "site/img/deep/b.png", "site/about.htm"})
        keys << dir.write(QString::fromLatin1(f), QByteArray("first ") + f);
    keys << site + QStringLiteral("/empty/"); // a folder key is no file
    const PublishSettings settings{QStringLiteral("test"), site, QStringLiteral("/www")};
    server.write(QStringLiteral("www/.keep"), "");

    FtpConnection conn;
    ASSERT_TRUE(conn.connect(server.account()).ok());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    auto plan = [&](PublishRecord &record, QSet<QString> *missing) {
        QHash<QString, RemoteFileState> remote;
        missing->clear();
        const FtpResult r = listPublished(conn, settings.remoteFolder, publishableFiles(keys, site), now, &remote, missing);
        EXPECT_TRUE(r.ok()) << r.detail.toStdString();
        return planPublish(publishableFiles(keys, site), record, remote,
                           [&](const QString &rel) { return fileSha256(site + QLatin1Char('/') + rel).value_or(QByteArray()); });
    };

    PublishRecord record;
    QSet<QString> missing;
    QList<PublishItem> items = plan(record, &missing);
    EXPECT_EQ(reasons(items), "index.htm:new css/a.css:new img/deep/b.png:new about.htm:new");
    EXPECT_EQ(missing, (QSet<QString>{"css", "img", "img/deep"}));
    QStringList all;
    for (const PublishItem &i : items)
        all << i.relative;
    Quiet events;
    FtpResult r = uploadPublished(conn, settings, all, missing, now, &record, events);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(server.read(QStringLiteral("www/img/deep/b.png")), QByteArray("first site/img/deep/b.png"));
    EXPECT_EQ(record.size(), 4);
    EXPECT_EQ(record.value(QStringLiteral("css/a.css")).remoteSize, 20);
    EXPECT_NE(record.value(QStringLiteral("css/a.css")).remoteTime, -1);

    // Nothing changed: nothing to send.
    EXPECT_EQ(reasons(plan(record, &missing)), "");

    // Edited here; edited on the server; edited in both places; saved again unchanged.
    touch(site + QStringLiteral("/index.htm"), "second index", 120);
    server.write(QStringLiteral("www/css/a.css"), "someone else's css, longer");
    touch(site + QStringLiteral("/about.htm"), "my new about", 120);
    // (A listing shows minutes: within the same minute a change there is seen by its size.)
    server.write(QStringLiteral("www/about.htm"), "their new about page, longer");
    touch(site + QStringLiteral("/img/deep/b.png"), "first site/img/deep/b.png", 120);
    items = plan(record, &missing);
    EXPECT_EQ(reasons(items), "index.htm:changed about.htm:conflict");

    r = uploadPublished(conn, settings, {QStringLiteral("index.htm")}, missing, now, &record, events);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(server.read(QStringLiteral("www/index.htm")), QByteArray("second index"));
    EXPECT_EQ(server.read(QStringLiteral("www/about.htm")), QByteArray("their new about page, longer"));
    EXPECT_EQ(server.read(QStringLiteral("www/css/a.css")), QByteArray("someone else's css, longer"));
    EXPECT_EQ(reasons(plan(record, &missing)), "about.htm:conflict");

    // The settings live in the project file beside its list of files.
    const QString project = dir.write(QStringLiteral("p.qmp"), "[files]\n/x/a.htm=\n");
    writePublishSettings(project, settings);
    const PublishSettings back = readPublishSettings(project);
    EXPECT_EQ(back.account, settings.account);
    EXPECT_EQ(back.localFolder, settings.localFolder);
    EXPECT_EQ(back.remoteFolder, settings.remoteFolder);
}

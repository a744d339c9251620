// The FTP account registry on a temporary program folder.
#include "app/mainini.h"
#include "site/ftpaccounts.h"
#include "support/testfolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using qm::site::FtpAccount;
using qm::site::FtpAccounts;
using qm::site::FtpProtocol;

namespace {

// The fields are built in declaration order: the temporary folder first, then the settings read
// from its settings file, then the registry opened with the key those settings give. Moving
// `accounts` above `folder` or `settings` would build it from members that don't exist yet.
struct AccountsFixture {
    qm::test::TestFolder folder;
    qm::app::MainIni settings{folder.folders().settingsFile()};
    // The registry path and the password key both come from this fixture's own folder. Each test
    // therefore starts with no accounts file and with whatever key the untouched settings yield.
    FtpAccounts accounts{FtpAccounts::defaultPath(folder.folders()), FtpAccounts::keyFromSettings(settings)};
    QString registry() const { return FtpAccounts::defaultPath(folder.folders()); }
    // `text()` reads the registry file as raw text rather than through the registry API. Tests can
    // then compare the whole file before and after a refused call, and search it for a password in
    // clear.
    QString text() const { return QString::fromUtf8(folder.read(QStringLiteral("bin/projects/ftp/main.ini"))); }
    // `count()` opens the registry afresh and reads `count` in `[projects]`, with -99 as the
    // fallback. A missing key can then never pass for 0, 1 or 2.
    int count() const { return qm::app::MainIni(registry()).ReadInteger(QStringLiteral("projects"), QStringLiteral("count"), -99); }
};

// Every field is set away from its default: port 2121 rather than 21, passive on, FTPS, and a
// password with inner and trailing blanks. A round trip that drops, trims or defaults any field
// fails one of the checks below.
FtpAccount sample(const QString &name)
{
    FtpAccount a;
    a.name = name;
    a.server = QStringLiteral("ftp.example.org");
    a.user = QStringLiteral("web");
    a.password = QStringLiteral("s3cret with blanks ");
    a.folder = QStringLiteral("/htdocs");
    a.port = 2121;
    a.passive = true;
    a.protocol = FtpProtocol::Ftps;
    return a;
}

} // namespace

TEST(FtpAccounts, AddEditRemoveKeepTheCountAndTheOrder)
{
    AccountsFixture f;
    // A registry that doesn't exist yet reads as no accounts rather than as an error.
    EXPECT_TRUE(f.accounts.names().isEmpty());
    ASSERT_TRUE(f.accounts.add(sample(QStringLiteral("Home"))));
    ASSERT_TRUE(f.accounts.add(sample(QStringLiteral("Work"))));
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.accounts.names(), (QStringList{QStringLiteral("Home"), QStringLiteral("Work")}));

    // The account was added as "Home" but is looked up as "home", so reading matches names without
    // regard to letter case.
    const auto home = f.accounts.read(QStringLiteral("home"));
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(home->server, QStringLiteral("ftp.example.org"));
    EXPECT_EQ(home->user, QStringLiteral("web"));
    EXPECT_EQ(home->password, QStringLiteral("s3cret with blanks "));
    EXPECT_EQ(home->folder, QStringLiteral("/htdocs"));
    EXPECT_EQ(home->port, 2121);
    EXPECT_TRUE(home->passive);
    EXPECT_EQ(home->protocol, FtpProtocol::Ftps);
    // The password never stands in the file as it is.
    EXPECT_FALSE(f.text().contains(QStringLiteral("s3cret")));

    // A name taken (in any letter case) or unusable is refused and nothing is written.
    const QString before = f.text();
    // "WORK" clashes with "Work" in another case. "projects" is the section that holds the count.
    // "a]b" contains the character that closes an INI section header, and "  " is blank.
    EXPECT_FALSE(f.accounts.add(sample(QStringLiteral("WORK"))));
    EXPECT_FALSE(f.accounts.add(sample(QStringLiteral("projects"))));
    EXPECT_FALSE(f.accounts.add(sample(QStringLiteral("a]b"))));
    EXPECT_FALSE(f.accounts.add(sample(QStringLiteral("  "))));
    // An edit that would rename "Home" onto the other existing account is refused like a clashing
    // add.
    EXPECT_FALSE(f.accounts.edit(QStringLiteral("Home"), sample(QStringLiteral("work"))));
    EXPECT_EQ(f.text(), before);

    // Editing renames in place of the old section; the count stays.
    FtpAccount renamed = sample(QStringLiteral("Home site"));
    renamed.password = QStringLiteral("new");
    // After the rename, `names()` lists the edited account after "Work". The edited entry moves to
    // the end of the order while the count stays 2.
    ASSERT_TRUE(f.accounts.edit(QStringLiteral("Home"), renamed));
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.accounts.names(), (QStringList{QStringLiteral("Work"), QStringLiteral("Home site")}));
    // The old name no longer resolves, so the rename leaves no copy behind under "Home".
    EXPECT_FALSE(f.accounts.read(QStringLiteral("Home")).has_value());
    EXPECT_EQ(f.accounts.read(QStringLiteral("Home site"))->password, QStringLiteral("new"));
    // Editing under the same name in another letter case is allowed.
    ASSERT_TRUE(f.accounts.edit(QStringLiteral("Home site"), sample(QStringLiteral("HOME SITE"))));

    // "work" removes "Work", so removal also ignores letter case. The remaining name shows the
    // case of the last edit, "HOME SITE".
    f.accounts.remove(QStringLiteral("work"));
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.accounts.names(), QStringList{QStringLiteral("HOME SITE")});
    // Removing a name that isn't there changes nothing, not even the count.
    f.accounts.remove(QStringLiteral("nobody"));
    EXPECT_EQ(f.count(), 1);
}

TEST(FtpAccounts, MissingKeysReadAsTheDefaults)
{
    AccountsFixture f;
    // The registry is written by hand with `count=3` and three sections. "old" lacks `pass`,
    // `passive` and `protocol` and has an empty port. "bad port" has a port out of range. "words"
    // has a non-numeric port, `passive=yes` and an unknown protocol.
    f.folder.write(QStringLiteral("bin/projects/ftp/main.ini"),
                   "[projects]\ncount=3\n[old]\nserver=ftp.old.example\nuser=u\nport=\n"
                   "[bad port]\nport=99999\npassive=1\n[words]\nport=twenty\npassive=yes\nprotocol=gopher\n");
    // Names come back in the order their sections stand in the file, and the `[projects]` section
    // is never listed.
    EXPECT_EQ(f.accounts.names(), (QStringList{QStringLiteral("old"), QStringLiteral("bad port"), QStringLiteral("words")}));
    const auto old = f.accounts.read(QStringLiteral("old"));
    ASSERT_TRUE(old.has_value());
    // Empty, out-of-range (99999) and non-numeric ("twenty") ports all read as 21.
    EXPECT_EQ(old->port, 21);
    EXPECT_FALSE(old->passive);
    EXPECT_EQ(old->protocol, FtpProtocol::Ftp);
    EXPECT_TRUE(old->password.isEmpty());
    EXPECT_EQ(f.accounts.read(QStringLiteral("bad port"))->port, 21);
    // `passive=1` reads as true, while `passive=yes` in "words" reads as false.
    EXPECT_TRUE(f.accounts.read(QStringLiteral("bad port"))->passive);
    EXPECT_EQ(f.accounts.read(QStringLiteral("words"))->port, 21);
    EXPECT_FALSE(f.accounts.read(QStringLiteral("words"))->passive);
    EXPECT_EQ(f.accounts.read(QStringLiteral("words"))->protocol, FtpProtocol::Ftp);
    // `[projects]` exists as a section but is never returned as an account.
    EXPECT_FALSE(f.accounts.read(QStringLiteral("projects")).has_value());
}

TEST(FtpAccounts, DamagedPasswordsAndFilesAreReportedNotFatal)
{
    AccountsFixture f;
    // The stored password is not valid base64.
    f.folder.write(QStringLiteral("bin/projects/ftp/main.ini"), "[projects]\ncount=1\n[site]\nserver=h\npass=%%%not-base64\n");
    bool lost = false;
    // The second argument is an out-flag. It reports that the password couldn't be recovered,
    // while the rest of the account still loads.
    const auto site = f.accounts.read(QStringLiteral("site"), &lost);
    ASSERT_TRUE(site.has_value());
    EXPECT_TRUE(lost);
    EXPECT_TRUE(site->password.isEmpty());

    // A registry of binary bytes lists what it can and never crashes.
    QByteArray junk;
    // The registry is overwritten with 4096 generated bytes. The two calls that follow only have
    // to return; their results are not checked.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 37) % 256));
    f.folder.write(QStringLiteral("bin/projects/ftp/main.ini"), junk);
    (void)f.accounts.names();
    (void)f.accounts.read(QStringLiteral("x"));

    // A registry that cannot be read is never overwritten.
    QFile::remove(f.registry());
    // Putting a folder where the registry file was makes reading fail. `add` must then throw
    // `IniWriteError` instead of writing, and the folder must still be there afterwards.
    ASSERT_TRUE(QDir().mkpath(f.registry()));
    EXPECT_THROW(f.accounts.add(sample(QStringLiteral("New"))), qm::app::IniWriteError);
    EXPECT_TRUE(QFileInfo(f.registry()).isDir());
}

TEST(FtpAccounts, TheKeyIsASettingWithTheBuiltInDefault)
{
    AccountsFixture f;
    // "pw" is enciphered under the key that the untouched settings give.
    const QString stored = qm::site::encipherPassword(QStringLiteral("pw"), FtpAccounts::keyFromSettings(f.settings));
    // Another key in the settings reads passwords stored under it, and not those of the default key.
    f.settings.write(qm::app::keys::FtpPasswordKey, QString(64, QLatin1Char('1')));
    // A malformed value would fall back to the default key and decipher "pw" correctly. The
    // inequality below therefore also shows that this 64-character value is taken as a key of its
    // own.
    const auto other = FtpAccounts::keyFromSettings(f.settings);
    EXPECT_NE(qm::site::decipherPassword(stored, qm::site::PasswordForm::Whole, other), QStringLiteral("pw"));
    // A malformed key falls back to the built-in one.
    f.settings.write(qm::app::keys::FtpPasswordKey, QStringLiteral("short"));
    // With "short" in the settings, the fallback key is the one "pw" was stored under, so it
    // deciphers again.
    EXPECT_EQ(qm::site::decipherPassword(stored, qm::site::PasswordForm::Whole, FtpAccounts::keyFromSettings(f.settings)),
              QStringLiteral("pw"));
}

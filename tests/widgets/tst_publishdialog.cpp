// "Upload changed files" as the user meets it, against a real FTP server on 127.0.0.1: the list of
// new and changed files with check boxes, a conflict left unchecked, the Upload button, the record
// that makes the next run offer nothing, and the site manager's menu items.
#include "app/mainini.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "site/ftpaccounts.h"
#include "site/ftptrust.h"
#include "site/projects.h"
#include "site/widgets/publishdialog.h"
#include "support/ftptestserver.h"
#include "support/modalcloser.h"
#include "support/testfolder.h"

#include <QDateTime>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace qm;

class TestPublishDialog : public QObject {
    Q_OBJECT
private slots:
    void uploadsTheCheckedFilesAndRemembersThem();
};

void TestPublishDialog::uploadsTheCheckedFilesAndRemembersThem()
{
    test::FtpTestServer server;
    QVERIFY2(server.isRunning(), qPrintable(server.error()));
    test::TestFolder dir;
    prefs::LanguageTable lang;
    lang.load(dir.folders().languageFile(QStringLiteral("English")), 1251);
    app::MainIni ini(dir.folders().settingsFile());
    site::FtpAccounts accounts(site::FtpAccounts::defaultPath(dir.folders()), site::FtpAccounts::keyFromSettings(ini));
    QVERIFY(accounts.add(server.account(QStringLiteral("host"))));

    const QString site = dir.file(QStringLiteral("site"));
    QStringList keys;
    for (const char *f : {"site/index.htm", "site/css/a.css", "site/about.htm"})
        keys << dir.write(QString::fromLatin1(f), QByteArray("local ") + f);
    const QString project = dir.folders().data() + QStringLiteral("projects/site.qmp");
    site::addToProjectFile(project, keys);
    const site::PublishSettings settings{QStringLiteral("host"), site, QStringLiteral("/www")};
    // Someone else already put an about page there, newer than ours (ours is from two hours ago).
    server.write(QStringLiteral("www/about.htm"), "their about page, a different size");
    {
        QFile about(site + QStringLiteral("/about.htm"));
        QVERIFY(about.open(QIODevice::ReadWrite));
        QVERIFY(about.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-7200), QFileDevice::FileModificationTime));
    }

    {
        site::PublishDialog dialog(dir.folders(), &ini, lang);
        dialog.show();
        QVERIFY(dialog.prepare(project, keys, settings));
        const auto offered = dialog.offered();
        QCOMPARE(offered.size(), 3);
        QCOMPARE(offered[0], qMakePair(QStringLiteral("index.htm"), true));
        QCOMPARE(offered[1], qMakePair(QStringLiteral("css/a.css"), true));
        QCOMPARE(offered[2], qMakePair(QStringLiteral("about.htm"), false)); // a conflict: not checked

        // Uncheck the style sheet with the space bar, then press Upload.
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("Files"));
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(dialog.offered()[1].second, false);
        test::ModalCloser closer;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Upload")), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{prefs::formatMessage(lang.text(txt::PublishDone), QStringLiteral("1"))});
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(server.read(QStringLiteral("www/index.htm")), QByteArray("local site/index.htm"));
    QVERIFY(!server.exists(QStringLiteral("www/css/a.css")));
    QCOMPARE(server.read(QStringLiteral("www/about.htm")), QByteArray("their about page, a different size"));

    // The next run offers what was held back, not what arrived.
    {
        site::PublishDialog dialog(dir.folders(), &ini, lang);
        dialog.show();
        QVERIFY(dialog.prepare(project, keys, settings));
        QCOMPARE(dialog.offered().size(), 2);
        QCOMPARE(dialog.offered()[0].first, QStringLiteral("css/a.css"));
        QCOMPARE(dialog.offered()[1].first, QStringLiteral("about.htm"));
        // Checking the conflict on purpose overwrites the server's copy; the folder css is made.
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("Files"));
        list->item(1)->setCheckState(Qt::Checked);
        test::ModalCloser closer;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Upload")), Qt::LeftButton);
        QCOMPARE(closer.texts.size(), 1);
    }
    QCOMPARE(server.read(QStringLiteral("www/css/a.css")), QByteArray("local site/css/a.css"));
    QCOMPARE(server.read(QStringLiteral("www/about.htm")), QByteArray("local site/about.htm"));
    {
        site::PublishDialog dialog(dir.folders(), &ini, lang);
        test::ModalCloser closer;
        QVERIFY(!dialog.prepare(project, keys, settings));
        QCOMPARE(closer.texts, QStringList{lang.text(txt::PublishNothing)});
    }
    // No account chosen: says so and does nothing.
    {
        site::PublishDialog dialog(dir.folders(), &ini, lang);
        test::ModalCloser closer;
        QVERIFY(!dialog.prepare(project, keys, {QString(), site, QStringLiteral("/www")}));
        QCOMPARE(closer.texts, QStringList{lang.text(txt::PublishNotSetUp)});
    }
}

QTEST_MAIN(TestPublishDialog)
#include "tst_publishdialog.moc"

// A language switch re-captions every window the program has made: each window of the caption table
// and each of its rows is checked against the texts of the language switched to, so a window added
// to the table later is checked as soon as the program makes it.
#include "app/widgets/commandset.h"
#include "app/widgets/mainform.h"
#include "prefs/captiontable.h"
#include "site/widgets/sitemanager.h"
#include "support/mainwindowharness.h"
#include "ui/captions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace qm;

namespace {

// Every widget of that object name (a window may exist more than once, e.g. per tab).
QList<QWidget *> windowsNamed(const char *name)
{
    QList<QWidget *> out;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(name))
            out << w;
    return out;
}

// What differs between the table and the windows, one line per row; the windows the run has not made
// go to *absent.
QStringList differences(const prefs::LanguageTable &lang, QStringList *absent)
{
    QStringList out;
    for (const prefs::CaptionWindow &table : prefs::captionTable()) {
        const QList<QWidget *> windows = windowsNamed(table.window);
        if (windows.isEmpty()) {
            *absent << QLatin1String(table.window);
            continue;
        }
        for (QWidget *w : windows) {
            for (const prefs::CaptionAssignment &a : prefs::effectiveAssignments(table)) {
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(table.window), QLatin1String(a.control));
                QObject *control = ui::captionControl(w, a);
                if (!control) {
                    out << where + QStringLiteral(": no such control");
                    continue;
                }
                const std::optional<QString> expected = prefs::captionText(a.value, lang);
                std::optional<QString> shown = ui::shownCaption(control, a);
                // A list that keeps its entries in the order of their captions (the symbol
                // categories) holds the entry wherever its caption sorts.
                auto *combo = qobject_cast<QComboBox *>(control);
                if (a.target == prefs::CaptionTarget::Item && combo && combo->property("sortedByCaption").toBool()
                    && expected && combo->findText(*expected) >= 0)
                    shown = expected;
                if (expected != shown)
                    out << QStringLiteral("%1 (row %2): shows \"%3\", the table gives \"%4\"")
                               .arg(where)
                               .arg(a.index)
                               .arg(shown.value_or(QStringLiteral("<nothing>")), expected.value_or(QString()));
            }
        }
    }
    return out;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFollowsALanguageSwitch();
};

void TestCaptions::everyWindowFollowsALanguageSwitch()
{
    test::MainWindowHarness h;
    h.start();
    QVERIFY(QTest::qWaitForWindowExposed(h.form.get()));
    // Make the windows the main window makes on demand, the way its commands do, closing each modal
    // one as soon as it runs; they stay for the rest of the run.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->reject();
    });
    closer.start();
    for (const char *name : {"N26", "N27", "N52", "Formtags1", "Image1", "Link1", "N50", "URLDeEncoder1",
                             "Optimizehtml1", "Preferences1", "Gotoline1", "Find1", "N51", "FTP1", "N15", "N123",
                             "Texttags1", "Nonstandarttags1", "html2", "N22", "Coloradjuster1", "Dateandtime1",
                             "N12", "N13", "N19", "N46", "Print1", "Printersetup1"}) {
        QAction *a = h.action(name);
        if (a && a->isEnabled())
            a->trigger();
    }
    closer.stop();
    const bool siteManagerShown = h.form->findChild<site::SiteManager *>()->isVisible();

    for (const char *language : {"English", "Русский"}) {
        h.form->switchLanguage(QString::fromUtf8(language));
        prefs::LanguageTable lang;
        QVERIFY(lang.load(h.dir.folders().languageFile(QString::fromUtf8(language)), 1251));
        // Windows not built yet (or that this run cannot make without a server or a recording) are
        // skipped, not failed: they are checked as soon as the program makes them here.
        QStringList absent;
        const QStringList diff = differences(lang, &absent);
        if (!absent.isEmpty())
            qInfo().noquote() << "not made in this run:" << absent.join(QLatin1Char(' '));
        if (!diff.isEmpty())
            qWarning().noquote() << language << '\n' << diff.join(QLatin1Char('\n'));
        QVERIFY2(diff.isEmpty(), language);
        // The site manager keeps its visibility across the switch (it is hidden and shown again).
        QCOMPARE(h.form->findChild<site::SiteManager *>()->isVisible(), siteManagerShown);
    }
}

int main(int argc, char *argv[])
{
    // Windows with a browser (the reference, the text and script dialogs) are captioned too; the
    // browser engine, loaded after the application exists, shares its GL contexts only when told before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestCaptions test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_captions.moc"

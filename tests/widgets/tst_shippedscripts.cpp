// Every script of the shipped library, filled in with its defaults in each shipped language, is
// loaded in the real browser engine the way the preview page loads it; any error the page's scripts
// report to the console (an uncaught exception, a syntax error, a failed resource) fails the test.
#include "app/appfolders.h"
#include "app/datafile.h"
#include "snippets/scriptlibrary.h"
#include "ui/browserview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

namespace {

struct Loaded {
    bool finished = false;
    bool ok = false;
    QStringList errors;
};

QStringList languageLines(const QString &language)
{
    const auto text = app::readDataText(QStringLiteral(QM_TEST_DATA_DIR "/bin/lang/") + language + QStringLiteral("/scripts.txt"), 1251);
    QStringList lines = text ? text->split(QLatin1Char('\n')) : QStringList();
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

void collect(const QList<snippets::ScriptNode> &nodes, QStringList &paths)
{
    for (const snippets::ScriptNode &n : nodes) {
        if (!n.path.isEmpty())
            paths << n.path;
        collect(n.children, paths);
    }
}

} // namespace

class ShippedScriptsTest : public QObject {
    Q_OBJECT
private slots:
    void everyScriptRunsWithoutErrors_data();
    void everyScriptRunsWithoutErrors();
    void aBrokenScriptIsCaught();

private:
    // Loads a page and waits for its scripts to settle; the console's errors are in the result.
    Loaded load(const QString &html);
    QTemporaryDir m_dir;
    ui::BrowserView *m_browser = nullptr;
};

Loaded ShippedScriptsTest::load(const QString &html)
{
    if (!m_browser) {
        QString error;
        m_browser = ui::createBrowserView(nullptr, &error);
        if (!m_browser)
            qFatal("no browser: %s", qPrintable(error));
        m_browser->resize(800, 600);
        m_browser->show();
    }
    Loaded result;
    m_browser->setConsoleMessages([&result](ui::BrowserView::ConsoleLevel level, const QString &message, int line,
                                            const QString &source) {
        if (level == ui::BrowserView::ConsoleLevel::Error)
            result.errors << QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message);
    });
    m_browser->setLoadFinished([&result](bool ok) {
        result.finished = true;
        result.ok = ok;
    });
    const QString path = m_dir.filePath(QStringLiteral("tempscript.htm"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray("\xEF\xBB\xBF") + html.toUtf8());
    f.close();
    m_browser->navigate(QUrl(QStringLiteral("about:blank")));
    QTest::qWait(50);
    result = Loaded{};
    m_browser->navigate(QUrl::fromLocalFile(path));
    QElapsedTimer waited;
    waited.start();
    while (!result.finished && waited.elapsed() < 20000)
        QTest::qWait(20);
    // Timers and handlers that run just after the load.
    QTest::qWait(400);
    m_browser->setConsoleMessages({});
    m_browser->setLoadFinished({});
    return result;
}

void ShippedScriptsTest::everyScriptRunsWithoutErrors_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("language");
    const QString root = QStringLiteral(QM_TEST_DATA_DIR "/scripts/");
    const auto cat = app::readDataText(root + QStringLiteral("cat.ini"), 1251);
    if (!cat) {
        QTest::newRow("no library shipped") << QString() << QString();
        return;
    }
    for (const char *language : {"Русский", "English"}) {
        QStringList paths;
        collect(snippets::readCatalogue(*cat, [&root](const QString &p) { return app::readDataText(root + p, 1251); },
                                        languageLines(QString::fromUtf8(language))),
                paths);
        for (const QString &p : std::as_const(paths))
            QTest::newRow(qPrintable(p + QLatin1Char(' ') + QString::fromUtf8(language))) << p << QString::fromUtf8(language);
    }
}

void ShippedScriptsTest::everyScriptRunsWithoutErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, language);
    if (path.isEmpty())
        QSKIP("no script library shipped");
    const auto text = app::readDataText(QStringLiteral(QM_TEST_DATA_DIR "/scripts/") + path, 1251);
    QVERIFY2(text.has_value(), qPrintable(path));
    const snippets::ScriptView view = snippets::showScript(snippets::parseScriptFile(*text), languageLines(language));
    QVERIFY(!view.text.isEmpty());
    const Loaded r = load(view.text);
    QVERIFY(r.ok);
    QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join(QLatin1Char('\n'))));
}

void ShippedScriptsTest::aBrokenScriptIsCaught()
{
    const Loaded r = load(QStringLiteral("<p>x</p><script>document.getElementById('none').textContent = 1;</script>"));
    QVERIFY(r.ok);
    QCOMPARE(r.errors.size(), 1);
    QVERIFY2(r.errors[0].contains(QLatin1String("TypeError")), qPrintable(r.errors[0]));
    const Loaded fine = load(QStringLiteral("<p id=\"a\">x</p><script>document.getElementById('a').textContent = 1;</script>"));
    QVERIFY(fine.errors.isEmpty());
}

int main(int argc, char *argv[])
{
    // The browser engine is loaded from a module after the application exists; it shares its GL
    // contexts only when told before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ShippedScriptsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shippedscripts.moc"

// The executable's entry: single instance and hand-off, the program folder, the settings store and
// the main window. Everything else lives in the libraries.
#include "app/appfolders.h"
#include "app/handoff.h"
#include "app/mainini.h"
#include "app/singleinstance.h"
#include "app/tempfiles.h"
#include "app/widgets/mainform.h"
#include "prefs/langtexts.h"
#include "prefs/languagetable.h"
#include "ui/messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <unistd.h>
#include <exception>

namespace {

// Errors that escape a handler reach the user in a message box; the program keeps running.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &e) {
            qm::ui::showError(activeWindow(), QString::fromUtf8(e.what()));
        }
        return false;
    }
};

bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The browser engine is loaded from a module on first preview; it shares GL contexts only when
    // told before the application exists. Its sandbox cannot run as root, so root runs it without.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!haveDisplay()) {
        std::fprintf(stderr, "quillmere: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                             "Start it from a desktop session, or set QT_QPA_PLATFORM=offscreen for a headless run.\n");
        return 2;
    }
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Quillmere"));
    app.setApplicationVersion(QStringLiteral(QM_VERSION));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                    QStringLiteral("Use <folder> as the program folder (it must hold \"bin\")."),
                                    QStringLiteral("folder"));
    QCommandLineOption readyOption(QStringLiteral("quit-when-ready"),
                                   QStringLiteral("Quit as soon as the main window is shown and idle; prints the start-up time."));
    parser.addOption(folderOption);
    parser.addOption(readyOption);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A file to open."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const QString file = args.isEmpty() ? QString() : args.first();

    qm::app::FolderCandidates candidates;
    candidates.explicitFolder = parser.isSet(folderOption) ? parser.value(folderOption)
                                                           : qEnvironmentVariable("QUILLMERE_HOME");
    candidates.executableFolder = QCoreApplication::applicationDirPath();
    candidates.userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quillmere");
    candidates.seedFrom = QDir(installed).exists(QStringLiteral("bin")) ? installed : QStringLiteral(QM_INSTALLED_DATA_DIR);
    if (!QDir(candidates.seedFrom).exists(QStringLiteral("bin")))
        candidates.seedFrom = QStringLiteral(QM_SOURCE_DATA_DIR);
    const qm::app::FolderChoice choice = qm::app::locateProgramFolder(candidates);
    if (!choice.error.isEmpty()) {
        qm::ui::showError(nullptr, choice.error);
        return 1;
    }

    qm::app::SingleInstance instance(choice.folders.program);
    bool handoffFailed = false;
    if (!instance.acquire()) {
        // A second copy: hand the argument over and end without a window. When the running copy
        // does not answer, this copy opens the file itself rather than losing it.
        const QByteArray record = qm::app::buildHandoffRecord(file, QDir::currentPath());
        if (instance.sendHandoff(record))
            return 0;
        handoffFailed = true;
        std::fprintf(stderr, "quillmere: another copy holds the lock but did not answer; opening here.\n");
    }

    qm::app::MainIni ini(choice.folders.settingsFile());
    qm::prefs::LanguageTable lang;
    qm::app::TempFileList tempFiles;
    qm::app::MainForm form({choice.folders, &ini, &lang, &tempFiles});
    QObject::connect(&instance, &qm::app::SingleInstance::handoffReceived, &form, &qm::app::MainForm::receiveHandoff);
    QObject::connect(&instance, &qm::app::SingleInstance::foregroundRequested, &form,
                     &qm::app::MainForm::bringToForeground);
    form.formCreate(file);
    form.show();
    if (handoffFailed)
        QTimer::singleShot(0, &form, [&] { form.reportError(lang.text(qm::txt::HandoffFailed)); });
    // The tip of the day once the window is up (not in a timing run, which quits when idle).
    if (!parser.isSet(readyOption))
        QTimer::singleShot(0, &form, [&form] { form.showStartupTip(); });
    if (parser.isSet(readyOption)) {
        // Runs once the event queue is drained after the first show; the forced repaint makes sure the
        // window, the document included, has been drawn before the time is taken.
        QTimer::singleShot(0, &form, [&] {
            form.repaint();
            std::printf("ready after %lld ms\n", static_cast<long long>(sinceStart.elapsed()));
            std::fflush(stdout);
            app.exit(0);
        });
    }
    return app.exec();
}

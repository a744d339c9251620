// One Tidy run in the check's helper program (quillmere-tidy) instead of in the editor: libtidy ends
// its process on an internal panic, and a crash or a hang of it must not take the open documents
// along. The run is asynchronous and can be cancelled (the helper is killed); however the helper
// ends, the caller gets either runTidy's outcome, exactly as an in-process run gives it, or a
// failure with the reason. Core only: Qt Core.
#pragma once

#include "check/tidyprotocol.h"
#include "check/tidyrunner.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace qm::check {

inline constexpr char kTidyHelperName[] = "quillmere-tidy";

// The helper program: beside the running executable (a build or portable copy), in the installed
// helper folder (relative to the installed executable), or in the build tree (tests and benchmarks
// run from folders of their own). Empty when there is none.
QString tidyHelperProgram();

class TidyProcess : public QObject {
    Q_OBJECT
public:
    enum class Failure {
        None,       // outcome holds the run's result
        NotStarted, // the helper is missing or could not be started
        Stopped,    // the helper ended without a result: a Tidy panic, a crash, a non-zero exit
        BadResult,  // the helper ended normally but its output is not a whole result
        Cancelled,  // cancel() stopped it
    };
    struct Result {
        Failure failure = Failure::None;
        TidyOutcome outcome;
        // NotStarted: the program and the system's reason. Stopped, BadResult: what the helper wrote
        // to its error output (a Tidy panic says so there) and how it ended.
        QString detail;
    };

    // program: the helper (tests give stand-ins); arguments are passed to it as they are.
    explicit TidyProcess(QString program = tidyHelperProgram(), QStringList arguments = {}, QObject *parent = nullptr);
    // A helper still running is killed.
    ~TidyProcess() override;

    // Starts the helper on the request. finished() follows exactly once, also when the helper cannot
    // be started (then possibly before start() returns: connect first).
    void start(const TidyRequest &request);
    // Kills the helper; the result becomes Cancelled. Nothing when it has finished.
    void cancel();
    bool isFinished() const { return m_finished; }
    // For callers without an event loop: waits up to msecs (−1: without limit); true once finished.
    bool waitForFinished(int msecs = -1);
    // The process id of the running helper, 0 when none runs.
    qint64 processId() const { return m_process.processId(); }
    const Result &result() const { return m_result; }

signals:
    void finished();

private:
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void finish(Failure failure, QString detail = {});
    // What the helper wrote to its error output: its lines without blanks, cut to a message's size.
    QString errorOutput();

    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    Result m_result;
    bool m_started = false;
    bool m_finished = false;
    bool m_cancelled = false;
};

} // namespace qm::check

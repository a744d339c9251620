#include "check/tidyprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace qm::check {

namespace {

// What the helper wrote to its error output, as much as a message can show.
constexpr qsizetype kMaxDetail = 2000;

// The editor's environment, with the helper's heap on huge pages where the system offers them on
// request. Tidy's tree of a large page is tens of megabytes of small blocks in a fresh process (a
// run inside the editor found its heap already in place); fewer, larger pages save about a fifth
// of the helper's time. Nothing else changes, the output least of all.
QProcessEnvironment helperEnvironment()
{
    static const QString kTunables = QStringLiteral("GLIBC_TUNABLES");
    static const QString kHugePages = QStringLiteral("glibc.malloc.hugetlb=1");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString tunables = env.value(kTunables);
    if (!tunables.contains(QLatin1String("glibc.malloc.hugetlb")))
        env.insert(kTunables, tunables.isEmpty() ? kHugePages : tunables + QLatin1Char(':') + kHugePages);
    return env;
}

} // namespace

QString tidyHelperProgram()
{
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QLatin1Char('/') + QLatin1String(kTidyHelperName);
#ifdef QM_INSTALLED_TIDY_HELPER
        candidates << exeDir + QLatin1Char('/') + QStringLiteral(QM_INSTALLED_TIDY_HELPER);
#endif
    }
#ifdef QM_TIDY_HELPER
    candidates << QStringLiteral(QM_TIDY_HELPER);
#endif
    for (const QString &path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

TidyProcess::TidyProcess(QString program, QStringList arguments, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
    connect(&m_process, &QProcess::finished, this, &TidyProcess::onFinished);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && !m_finished)
            finish(Failure::NotStarted, QDir::toNativeSeparators(m_program) + QLatin1Char('\n') + m_process.errorString());
    });
}

TidyProcess::~TidyProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.disconnect(this);
    m_process.kill();
    m_process.waitForFinished(5000);
}

void TidyProcess::start(const TidyRequest &request)
{
    if (m_started)
        return;
    m_started = true;
    if (m_program.isEmpty()) {
        finish(Failure::NotStarted, QLatin1String(kTidyHelperName) + QLatin1Char('\n') + qt_error_string(ENOENT));
        return;
    }
    m_process.setProcessEnvironment(helperEnvironment());
    m_process.start(m_program, m_arguments);
    if (m_finished)
        return;
    // Buffered until the helper runs; the end of its input tells it the request is whole.
    m_process.write(encodeTidyRequest(request));
    m_process.closeWriteChannel();
}

void TidyProcess::cancel()
{
    if (!m_started || m_finished)
        return;
    m_cancelled = true;
    m_process.kill();
}

bool TidyProcess::waitForFinished(int msecs)
{
    if (m_started && !m_finished)
        m_process.waitForFinished(msecs);
    return m_finished;
}

void TidyProcess::onFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_finished)
        return;
    if (m_cancelled) {
        finish(Failure::Cancelled);
        return;
    }
    QString detail = errorOutput();
    if (status == QProcess::NormalExit && exitCode == 0) {
        if (auto outcome = decodeTidyOutcome(m_process.readAllStandardOutput())) {
            m_result.outcome = std::move(*outcome);
            finish(Failure::None);
        } else {
            finish(Failure::BadResult, detail);
        }
        return;
    }
    if (!detail.isEmpty())
        detail += QLatin1Char('\n');
    const QString name = QFileInfo(m_program).fileName();
    // A process killed by a signal reports the signal's number as its exit code.
    detail += status == QProcess::CrashExit ? QStringLiteral("%1: signal %2").arg(name).arg(exitCode)
                                            : QStringLiteral("%1: exit code %2").arg(name).arg(exitCode);
    finish(Failure::Stopped, detail);
}

QString TidyProcess::errorOutput()
{
    QStringList lines;
    for (const QString &line : QString::fromUtf8(m_process.readAllStandardError()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    QString text = lines.join(QLatin1Char('\n'));
    if (text.size() > kMaxDetail)
        text = text.left(kMaxDetail) + QStringLiteral("…");
    return text;
}

void TidyProcess::finish(Failure failure, QString detail)
{
    m_finished = true;
    m_result.failure = failure;
    m_result.detail = std::move(detail);
    emit finished();
}

} // namespace qm::check

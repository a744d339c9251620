#include "site/ftpworker.h"

#include <QElapsedTimer>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace qm::site {

namespace {

constexpr qint64 kProgressGapMs = 100;

} // namespace

// Shared by the worker and its thread: the thread may outlive the worker while it closes the
// connection (a QUIT to a server that has gone silent can take its time; the window must not).
struct FtpWorker::Private : TransferEvents {
    FtpConnection connection;

    // Every signal goes out under emitLock, and none once the worker is gone.
    std::mutex emitLock;
    FtpWorker *q = nullptr;

    mutable std::mutex mutex;
    std::condition_variable wake;     // a job was posted, or the worker stops
    std::condition_variable answered; // an answer came, or a cancel
    std::condition_variable idle;     // a job returned
    std::deque<std::pair<quint64, Job>> queue;
    quint64 nextId = 1;
    quint64 runningId = 0;
    quint64 cancelledUpTo = 0; // jobs up to this number were cancelled
    int pending = 0;           // posted and not finished yet
    bool stopping = false;
    std::optional<int> answer;

    // Worker thread only.
    quint64 current = 0;
    QElapsedTimer sinceProgress;

    template<typename Emit>
    void tell(Emit emitSignal)
    {
        const std::lock_guard<std::mutex> lock(emitLock);
        if (q)
            emitSignal(q);
    }

    // Emits a question and waits for its answer; −1 when the job was cancelled meanwhile.
    int ask(const std::function<void(FtpWorker *)> &emitQuestion)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            answer.reset();
        }
        tell(emitQuestion);
        std::unique_lock<std::mutex> lock(mutex);
        answered.wait(lock, [this] { return answer.has_value() || connection.isCancelled() || stopping; });
        if (!answer || connection.isCancelled())
            return -1;
        return *answer;
    }

    ReplaceChoice askReplace(const QString &shown) override
    {
        const quint64 job = current;
        const int a = ask([&](FtpWorker *w) { emit w->replaceAsked(job, shown); });
        // Cancelled: nothing more is transferred, and the job ends at its next check.
        return a < 0 ? ReplaceChoice::SkipAll : ReplaceChoice(a);
    }
    void started(Step step, const QString &shown) override
    {
        tell([&](FtpWorker *w) { emit w->itemStarted(current, step, shown); });
    }
    void unsafeNameSkipped(const QString &remoteFolder, const QString &name) override
    {
        tell([&](FtpWorker *w) { emit w->unsafeNameSkipped(current, remoteFolder, name); });
    }
    void localItemSkipped(const QString &localPath) override
    {
        tell([&](FtpWorker *w) { emit w->localItemSkipped(current, localPath); });
    }

    TrustDecision decideTrust(const PeerIdentity &id)
    {
        const quint64 job = current;
        const int a = ask([&](FtpWorker *w) { emit w->trustAsked(job, id); });
        return a < 0 ? TrustDecision::Refuse : TrustDecision(a);
    }

    void reportProgress(qint64 done, qint64 total)
    {
        if (sinceProgress.isValid() && sinceProgress.elapsed() < kProgressGapMs && done != total)
            return;
        sinceProgress.start();
        tell([&](FtpWorker *w) { emit w->progress(current, done, total); });
    }

    void run()
    {
        for (;;) {
            quint64 id = 0;
            Job job;
            bool skip = false;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (stopping)
                    break;
                id = queue.front().first;
                job = std::move(queue.front().second);
                queue.pop_front();
                skip = id <= cancelledUpTo;
                if (!skip) {
                    runningId = id;
                    connection.resetCancel();
                }
            }
            current = id;
            sinceProgress.invalidate();
            const FtpResult result = skip ? FtpResult{FtpError::Cancelled, {}, 0} : job(connection, *this);
            job = nullptr; // what the job holds goes now, on this thread
            {
                const std::lock_guard<std::mutex> lock(mutex);
                runningId = 0;
                --pending;
            }
            idle.notify_all();
            tell([&](FtpWorker *w) { emit w->finished(id, result); });
        }
        connection.disconnect();
    }
};

FtpWorker::FtpWorker(FtpConnection::Trust trust, QObject *parent)
    : QObject(parent)
    , d(std::make_shared<Private>())
{
    d->q = this;
    Private *p = d.get();
    trust.decide = [p](const PeerIdentity &id) { return p->decideTrust(id); };
    d->connection.setTrust(std::move(trust));
    d->connection.setProgress([p](qint64 done, qint64 total) { p->reportProgress(done, total); });
    std::thread([keep = d] { keep->run(); }).detach();
}

FtpWorker::~FtpWorker()
{
    {
        const std::lock_guard<std::mutex> lock(d->emitLock);
        d->q = nullptr;
    }
    std::unique_lock<std::mutex> lock(d->mutex);
    d->stopping = true;
    d->queue.clear();
    d->connection.cancel();
    d->wake.notify_all();
    d->answered.notify_all();
    // The running job ends at once; closing the connection is left to the thread.
    d->idle.wait(lock, [this] { return d->runningId == 0; });
}

quint64 FtpWorker::post(Job job)
{
    quint64 id;
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        id = d->nextId++;
        d->queue.emplace_back(id, std::move(job));
        ++d->pending;
    }
    d->wake.notify_one();
    return id;
}

void FtpWorker::cancel()
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->cancelledUpTo = d->nextId - 1;
        if (d->runningId != 0)
            d->connection.cancel();
    }
    d->answered.notify_all();
}

void FtpWorker::answerTrust(TrustDecision decision)
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->answer = int(decision);
    }
    d->answered.notify_all();
}

void FtpWorker::answerReplace(ReplaceChoice choice)
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->answer = int(choice);
    }
    d->answered.notify_all();
}

bool FtpWorker::isBusy() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->pending > 0;
}

} // namespace qm::site

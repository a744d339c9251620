#include "site/ftpworker.h"

#include <QElapsedTimer>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace qm::site {

namespace {

constexpr qint64 kProgressGapMs = 100;

} // namespace

struct FtpWorker::Private : TransferEvents {
    FtpWorker *q;
    FtpConnection connection;
    std::unique_ptr<QThread> thread;

    mutable std::mutex mutex;
    std::condition_variable wake;     // a job was posted, or the worker stops
    std::condition_variable answered; // an answer came, or a cancel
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

    explicit Private(FtpWorker *owner) : q(owner) {}

    // Emits a question and waits for its answer; −1 when the job was cancelled meanwhile.
    int ask(const std::function<void()> &emitQuestion)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            answer.reset();
        }
        emitQuestion();
        std::unique_lock<std::mutex> lock(mutex);
        answered.wait(lock, [this] { return answer.has_value() || connection.isCancelled() || stopping; });
        if (!answer || connection.isCancelled())
            return -1;
        return *answer;
    }

    ReplaceChoice askReplace(const QString &shown) override
    {
        const int a = ask([&] { emit q->replaceAsked(current, shown); });
        // Cancelled: nothing more is transferred, and the job ends at its next check.
        return a < 0 ? ReplaceChoice::SkipAll : ReplaceChoice(a);
    }
    void started(Step step, const QString &shown) override { emit q->itemStarted(current, step, shown); }
    void unsafeNameSkipped(const QString &remoteFolder, const QString &name) override
    {
        emit q->unsafeNameSkipped(current, remoteFolder, name);
    }
    void localItemSkipped(const QString &localPath) override { emit q->localItemSkipped(current, localPath); }

    TrustDecision decideTrust(const PeerIdentity &id)
    {
        const int a = ask([&] { emit q->trustAsked(current, id); });
        return a < 0 ? TrustDecision::Refuse : TrustDecision(a);
    }

    void reportProgress(qint64 done, qint64 total)
    {
        if (sinceProgress.isValid() && sinceProgress.elapsed() < kProgressGapMs && done != total)
            return;
        sinceProgress.start();
        emit q->progress(current, done, total);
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
            bool stop;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                runningId = 0;
                stop = stopping;
            }
            if (stop)
                break;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                --pending;
            }
            emit q->finished(id, result);
        }
        connection.disconnect();
    }
};

FtpWorker::FtpWorker(FtpConnection::Trust trust, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
    trust.decide = [this](const PeerIdentity &id) { return d->decideTrust(id); };
    d->connection.setTrust(std::move(trust));
    d->connection.setProgress([this](qint64 done, qint64 total) { d->reportProgress(done, total); });
    d->thread.reset(QThread::create([this] { d->run(); }));
    d->thread->start();
}

FtpWorker::~FtpWorker()
{
    {
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
        d->queue.clear();
        d->connection.cancel();
    }
    d->wake.notify_all();
    d->answered.notify_all();
    d->thread->wait();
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

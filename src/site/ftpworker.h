// The FTP connection on a thread of its own, so that the window stays responsive: the window posts
// jobs (functions of the connection), which run one after another on the worker's thread, and
// hears of their progress, questions and end through signals (queued to the window's thread).
// Cancel works at once from the window's thread, also while a job waits for an answer.
// Core only: Qt Core.
#pragma once

#include "site/ftpconnection.h"
#include "site/ftptransfer.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qm::site {

class FtpWorker : public QObject {
    Q_OBJECT
public:
    // A job runs on the worker's thread with the connection and the transfer events of its job
    // (which turn into the signals below). What it produces besides its result it leaves in
    // storage the poster shares with it (read it once finished() came).
    using Job = std::function<FtpResult(FtpConnection &, TransferEvents &)>;

    // trust.decide is set by the worker: its questions go out as trustAsked().
    explicit FtpWorker(FtpConnection::Trust trust = {}, QObject *parent = nullptr);
    // Cancels what runs and is queued, and returns once the running job has ended (at once, as
    // cancelled); no signal follows. The worker's thread then closes the connection by itself.
    ~FtpWorker() override;

    // Queues a job; the number identifies it in the signals (the first is 1).
    quint64 post(Job job);
    // Stops the running job at once and every job posted before; these finish with Cancelled.
    // Jobs posted later run as usual.
    void cancel();
    // The answers to trustAsked() and replaceAsked(); from any thread.
    void answerTrust(TrustDecision decision);
    void answerReplace(ReplaceChoice choice);
    // True from post() until the last job posted has finished (false in its finished()).
    bool isBusy() const;

signals:
    // Bytes moved by the running transfer and its size (−1 when not known); at most about ten a
    // second, and always the last one of a file.
    void progress(quint64 job, qint64 done, qint64 total);
    void itemStarted(quint64 job, qm::site::TransferEvents::Step step, const QString &shown);
    void unsafeNameSkipped(quint64 job, const QString &remoteFolder, const QString &name);
    void localItemSkipped(quint64 job, const QString &localPath);
    // The job waits for answerTrust() (a cancel answers Refuse).
    void trustAsked(quint64 job, const qm::site::PeerIdentity &identity);
    // The job waits for answerReplace() (a cancel ends the job).
    void replaceAsked(quint64 job, const QString &shown);
    void finished(quint64 job, const qm::site::FtpResult &result);

private:
    struct Private;
    std::shared_ptr<Private> d; // shared with the worker's thread
};

} // namespace qm::site

Q_DECLARE_METATYPE(qm::site::FtpResult)
Q_DECLARE_METATYPE(qm::site::PeerIdentity)
Q_DECLARE_METATYPE(qm::site::TransferEvents::Step)

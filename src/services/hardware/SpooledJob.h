#pragma once

#include "services/hardware/PrintingSystem.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace zuvenika {

struct HardwarePlatform;
class VaultCore;

// One job given to a queue of the printing system and followed on a thread of its own. Its answer
// is due within the follow constant (or by the deadline the caller shares between jobs, so that a
// receipt and a drawer pulse are followed side by side): delivered, refused, ended without
// printing, or waiting with the reason. A job the system is still at work on then is followed on in
// the background up to kBackgroundMs, and its end is told later. A drawer pulse not delivered when
// its follow ends is cancelled, so that a drawer never springs open later with nobody at the till.
class SpooledJob : public std::enable_shared_from_this<SpooledJob>
{
public:
    enum class Kind { Document, DrawerPulse };

    // How long the cashier waits for a job's answer.
    static constexpr int kFollowMs = 3000;
    // The wait in use: kFollowMs unless a test on a slow, loaded printing system lengthens it.
    static int followMs();
    static void setFollowMs(std::optional<int> standIn);
    // How long a job still at work then is followed on, counted from its hand-over.
    static constexpr int kBackgroundMs = 15000;

    // The spooler program of the setting print_spooler_path (default /usr/bin/lp).
    static QString spoolerProgram(const VaultCore* store);

    // Checks the queue and hands the bytes over (through a private temporary file, removed once the
    // spooler has them), the window painting meanwhile; then follows the job on its own thread. A
    // queue the system does not list or that rejects jobs refuses them; a pulse is not given to a
    // paused queue at all. answerBy: when the answer is due (the follow constant from now when
    // empty). options: job options for the spooler ("media=...").
    static std::shared_ptr<SpooledJob> start(const QString& spooler, const QString& queue, const QByteArray& bytes,
                                             bool raw, Kind kind, const QStringList& options = {},
                                             std::optional<QDeadlineTimer> answerBy = std::nullopt);

    // Waits for the answer, the window painting and its input held back (on the GUI thread), or
    // plainly (on any other). A job still at work when it is due answers Printing.
    PrintJobEnd answer() const;
    // Calls `ended` on the GUI thread with the job's end once its follow is over (at once, queued,
    // when it is over already); nothing is called once context is gone.
    void whenEnded(QObject* context, std::function<void(const PrintJobEnd&)> ended);
    // A pulse that was cancelled, or never given to the queue, because it was not delivered in time.
    bool withdrawn() const;
    // Whether the job still waits in its queue, undelivered, as the system says now.
    bool stillQueued() const;

    QString queue() const { return queueName; }
    Kind kind() const { return jobKind; }

private:
    SpooledJob(QString queue, Kind kind);
    void follow(std::shared_ptr<const PrintingSystem> printing, QDeadlineTimer answerBy);
    void publishAnswer(const PrintJobEnd& end);
    void publishEnd(const PrintJobEnd& end, bool withdrawnPulse);

    const QString queueName;
    const Kind jobKind;
    int jobId = 0;
    std::shared_ptr<const PrintingSystem> printingSystem;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::optional<PrintJobEnd> answered;
    std::optional<PrintJobEnd> finalEnd;
    bool pulseWithdrawn = false;
    QList<QPair<QPointer<QObject>, std::function<void(const PrintJobEnd&)>>> waitingForEnd;
};

} // namespace zuvenika

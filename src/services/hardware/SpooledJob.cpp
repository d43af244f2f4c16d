#include "services/hardware/SpooledJob.h"

#include "services/GuiThreadCalls.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/OffGuiThread.h"
#include "services/hardware/PrintQueueRemedies.h"
#include "services/hardware/PrintingLog.h"
#include "store/VaultCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <deque>
#include <mutex>

namespace zuvenika {

Q_LOGGING_CATEGORY(lcPrinting, "zuvenika.printing")

namespace {

constexpr int kLookEveryMs = 100;

std::atomic<int> spooledJobFollowMs{SpooledJob::kFollowMs};

// The follows of every job, each on a thread of the pool; waited for when the process ends, so a
// pulse still on its way is cancelled rather than left in its queue.
QThreadPool& followThreads()
{
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(32);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

// The jobs given to the pool and not yet taken up by one of its threads. A job is handed over under
// this lock rather than in the closure the pool runs: the lock orders all that was written about the
// job before (its queue's answer, its id) for the thread that follows it, in a way the thread
// sanitizer's build sees too (the pool's own queue is ordered inside Qt only). Never destroyed: a
// follow may still run while the program's statics are destroyed.
struct WaitingFollows {
    std::mutex mutex;
    std::deque<std::pair<std::shared_ptr<SpooledJob>, QDeadlineTimer>> jobs;
};

WaitingFollows& waitingFollows()
{
    static auto* waiting = new WaitingFollows;
    return *waiting;
}

// Set when the application is quitting: follows end at once, a pulse on its way withdrawn.
std::atomic_bool quitting{false};

void endFollowsWhenQuitting()
{
    static std::once_flag connected;
    std::call_once(connected, [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
                quitting = true;
                followThreads().waitForDone(5000);
            });
    });
}

bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

const char* kindName(SpooledJob::Kind kind)
{
    return kind == SpooledJob::Kind::DrawerPulse ? "drawer pulse" : "document";
}

} // namespace

QString SpooledJob::spoolerProgram(const VaultCore* store)
{
    const QString fallback = QStringLiteral("/usr/bin/lp");
    return store && store->isOpen() ? store->getSecret(QStringLiteral("print_spooler_path"), fallback) : fallback;
}

SpooledJob::SpooledJob(QString queue, Kind kind)
    : queueName(std::move(queue))
    , jobKind(kind)
{
}

int SpooledJob::followMs()
{
    return spooledJobFollowMs.load();
}

void SpooledJob::setFollowMs(std::optional<int> standIn)
{
    spooledJobFollowMs.store(standIn.value_or(kFollowMs));
}

std::shared_ptr<SpooledJob> SpooledJob::start(const QString& spooler, const QString& queue, const QByteArray& bytes,
                                              bool raw, Kind kind, const QStringList& options,
                                              std::optional<QDeadlineTimer> answerBy)
{
    const QDeadlineTimer due = answerBy ? *answerBy : QDeadlineTimer(followMs());
    std::shared_ptr<SpooledJob> job(new SpooledJob(queue, kind));
    job->printingSystem = HardwarePlatform::current().printing;
    const PrintingSystem& printing = *job->printingSystem;
    using Stage = PrintJobEnd::Stage;

    // Created owner-only; removed when this function returns, once the spooler has copied it.
    QTemporaryFile file(QDir::tempPath()
                        + (kind == Kind::DrawerPulse ? QStringLiteral("/zuvenika_drawer_XXXXXX.bin")
                                                     : QStringLiteral("/zuvenika_job_XXXXXX.bin")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        job->publishEnd({Stage::Refused, file.errorString(),
                         QStringLiteral("the print job could not be written to a temporary file")},
                        false);
        return job;
    }
    file.close();

    PrintJobEnd refused{Stage::Refused, QString(), QString()};
    bool pausedAtHandOver = false;
    runOffGuiThread([&] {
        // Only a queue the printing system itself lists reaches the spooler.
        const PrintQueueReadiness ready =
            printing.queueNames().contains(queue) ? printing.readiness(queue) : PrintQueueReadiness{};
        if (!ready.known) {
            refused.words = QStringLiteral("No printer queue named ") + queue;
            return;
        }
        if (!ready.accepting) {
            refused.reason = ready.reason.isEmpty() ? queue + QStringLiteral(" is not accepting jobs") : ready.reason;
            return; // in the cashier's words: the queue does not accept jobs
        }
        pausedAtHandOver = ready.paused;
        if (kind == Kind::DrawerPulse && ready.paused) {
            refused = {Stage::Paused, ready.reason, QString()};
            return; // never queued: it would open the drawer whenever the queue is resumed
        }
        QString error;
        job->jobId = printing.submit(spooler, queue, file.fileName(), raw, options, &error);
        if (job->jobId <= 0)
            refused = {Stage::Refused, error, error};
    });
    if (job->jobId <= 0) {
        job->publishEnd(refused, refused.stage == Stage::Paused);
        return job;
    }
    if (pausedAtHandOver) {
        // The queue keeps the document and prints it when it is resumed; nothing to wait for.
        job->publishEnd({Stage::Paused, QString(), QString()}, false);
        return job;
    }
    if (onGuiThread())
        endFollowsWhenQuitting();
    {
        std::lock_guard<std::mutex> lock(waitingFollows().mutex);
        waitingFollows().jobs.emplace_back(job, due);
    }
    // One job a run: each run takes the job that waits longest.
    followThreads().start([] {
        std::pair<std::shared_ptr<SpooledJob>, QDeadlineTimer> next;
        {
            std::lock_guard<std::mutex> lock(waitingFollows().mutex);
            next = std::move(waitingFollows().jobs.front());
            waitingFollows().jobs.pop_front();
        }
        next.first->follow(next.first->printingSystem, next.second);
    });
    return job;
}

void SpooledJob::follow(std::shared_ptr<const PrintingSystem> printing, QDeadlineTimer answerBy)
{
    using Stage = PrintJobEnd::Stage;
    const QDeadlineTimer endBy(kBackgroundMs);
    PrintJobEnd end;
    // The last stop reason seen, and when: a printer that did not answer a moment ago has not
    // come back because the system started the job afresh (the job before it cancelled).
    std::optional<PrintJobEnd> lastStop;
    QDeadlineTimer stopStillHolds;
    bool answeredYet = false;
    // A queue found holding its printer's connection, or known to ask the printer first, is named
    // with what to change, against its address (asked for once).
    std::optional<QString> address;
    const auto deviceUri = [&] {
        if (!address)
            address = printing->deviceUri(queueName);
        return *address;
    };
    // The backend asks the printer first only on a queue with a driver and an address that lets it.
    std::optional<bool> backendAsks;
    const auto asksFirst = [&] {
        if (!backendAsks)
            backendAsks = PrintQueueRemedies::backendAsksFirst(queueName, deviceUri(), *printing);
        return *backendAsks;
    };
    using Trait = PrintQueueRemedies::Trait;
    const auto named = [&](PrintJobEnd e) {
        // A queue that also asks the printer first is given the one address that cures both.
        if (e.heldOpen)
            e.remedy = PrintQueueRemedies::holdsConnection(queueName, deviceUri(), asksFirst());
        if (PrintQueueRemedies::known(queueName, Trait::AsksFirst) && PrintQueueRemedies::addressAsksFirst(deviceUri())) {
            const bool holds = e.heldOpen
                               || (PrintQueueRemedies::known(queueName, Trait::HoldsConnection)
                                   && !PrintQueueRemedies::addressCures(deviceUri(), Trait::HoldsConnection));
            e.lateRemedy = PrintQueueRemedies::asksFirst(queueName, deviceUri(), holds);
        }
        return e;
    };
    // How long the system has been at work on the job (its turn behind another not counted), and
    // whether it was still at it past the follow time when it delivered the job.
    QElapsedTimer atWork;
    std::optional<bool> deliveredLate;
    // Once the answer is given, a job found delivered but not hung up on is given the follow time
    // of its own before its queue is said to hold it: a printer closes a moment after the last byte.
    std::optional<QDeadlineTimer> hangUpBy;
    for (;;) {
        end = printing->look(queueName, jobId);
        if (!atWork.isValid() && (end.stage == Stage::Printing || end.stage == Stage::Delivered))
            atWork.start();
        if (end.stage == Stage::Delivered && !deliveredLate)
            deliveredLate = atWork.elapsed() > followMs();
        // Every byte is out, but the printer keeps the connection: watched until the answer is
        // due (or its own follow time after it), to tell a printer that hangs up late from one
        // that holds the queue.
        const bool heldDelivery = end.stage == Stage::Delivered && end.heldOpen;
        if (heldDelivery && answeredYet && !hangUpBy)
            hangUpBy = QDeadlineTimer(followMs());
        const bool heldLongEnough =
            answerBy.hasExpired() && (!hangUpBy || hangUpBy->hasExpired() || endBy.hasExpired());
        if (end.settled() && (!heldDelivery || heldLongEnough || quitting))
            break;
        if (heldDelivery) {
            QThread::msleep(kLookEveryMs);
            continue;
        }
        if (!end.underWay()) {
            lastStop = end;
            stopStillHolds = QDeadlineTimer(5 * kLookEveryMs);
        } else if (end.stage == Stage::Printing && lastStop && !stopStillHolds.hasExpired() && end.words.isEmpty()) {
            end = *lastStop;
        }
        if (!answeredYet && answerBy.hasExpired()) {
            // Waiting for someone (paused, held, the printer down) ends the follow at the constant;
            // only a job the system is at work on, or will start by itself, is followed on.
            if (!end.underWay())
                break;
            publishAnswer(named(end));
            answeredYet = true;
            if (end.heldOpen) // known from now on, not only once the follow is over
                PrintQueueRemedies::note(queueName, Trait::HoldsConnection);
        }
        // A pulse followed on stops at the first stop reason: it is cancelled at once.
        if (answeredYet && (!end.underWay() || endBy.hasExpired()))
            break;
        if (quitting)
            break;
        QThread::msleep(kLookEveryMs);
    }
    bool withdrawnPulse = false;
    if (jobKind == Kind::DrawerPulse && !end.settled()) {
        printing->cancel(queueName, jobId);
        // It may have gone out in the meantime: then the drawer did open.
        const PrintJobEnd after = printing->look(queueName, jobId);
        withdrawnPulse = after.stage != Stage::Delivered;
        if (!withdrawnPulse)
            end = after;
    }
    if (end.stage == Stage::Delivered) {
        // Late at the printer on an address whose backend asks the printer first: that is why.
        if (deliveredLate.value_or(false) && asksFirst()) {
            qCWarning(lcPrinting).noquote()
                << QStringLiteral("Queue %1 asks its printer for its status before each job (job %2 took %3 ms)")
                       .arg(queueName)
                       .arg(jobId)
                       .arg(atWork.elapsed());
            PrintQueueRemedies::note(queueName, Trait::AsksFirst);
        } else if (!deliveredLate.value_or(false)) {
            PrintQueueRemedies::clear(queueName, Trait::AsksFirst);
        }
    }
    end = named(end);
    if (end.heldOpen) {
        qCWarning(lcPrinting).noquote() << QStringLiteral("Queue %1 holds each job until its printer hangs up (job %2)")
                                               .arg(queueName)
                                               .arg(jobId);
        PrintQueueRemedies::note(queueName, Trait::HoldsConnection);
    } else if (end.stage == Stage::Delivered) {
        PrintQueueRemedies::clear(queueName, Trait::HoldsConnection);
    }
    publishEnd(end, withdrawnPulse);
}

void SpooledJob::publishAnswer(const PrintJobEnd& end)
{
    std::lock_guard<std::mutex> lock(mutex);
    answered = end;
    changed.notify_all();
}

void SpooledJob::publishEnd(const PrintJobEnd& end, bool withdrawnPulse)
{
    if (end.stage != PrintJobEnd::Stage::Delivered)
        qCWarning(lcPrinting).noquote() << QStringLiteral("The %1 job %2 on %3 %4: %5%6")
                                               .arg(QLatin1String(kindName(jobKind)))
                                               .arg(jobId)
                                               .arg(queueName,
                                                    withdrawnPulse          ? QStringLiteral("was withdrawn")
                                                    : end.settled()         ? QStringLiteral("did not print")
                                                                            : QStringLiteral("waits"),
                                                    end.plainWords(),
                                                    end.reason.isEmpty() ? QString()
                                                                         : QStringLiteral(" (") + end.reason + u')');
    QList<QPair<QPointer<QObject>, std::function<void(const PrintJobEnd&)>>> callbacks;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!answered)
            answered = end;
        finalEnd = end;
        pulseWithdrawn = withdrawnPulse;
        callbacks.swap(waitingForEnd);
        changed.notify_all();
    }
    for (const auto& [context, ended] : std::as_const(callbacks))
        // Named copies: clang 14, the fuzzing build's compiler, cannot capture structured bindings.
        GuiThreadCalls::post([context = context, ended = ended, end] {
            if (context)
                ended(end);
        });
}

PrintJobEnd SpooledJob::answer() const
{
    if (onGuiThread()) {
        const auto ready = [this] {
            std::lock_guard<std::mutex> lock(mutex);
            return answered.has_value();
        };
        if (!ready()) {
            QEventLoop loop;
            QTimer check;
            check.setInterval(10);
            QObject::connect(&check, &QTimer::timeout, &loop, [&] {
                if (ready())
                    loop.quit();
            });
            check.start();
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return answered.has_value(); });
    return *answered;
}

void SpooledJob::whenEnded(QObject* context, std::function<void(const PrintJobEnd&)> ended)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!finalEnd) {
        waitingForEnd.append({QPointer<QObject>(context), std::move(ended)});
        return;
    }
    const PrintJobEnd end = *finalEnd;
    lock.unlock();
    if (context)
        QMetaObject::invokeMethod(
            context, [ended, end] { ended(end); }, Qt::QueuedConnection);
}

bool SpooledJob::withdrawn() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return pulseWithdrawn;
}

bool SpooledJob::stillQueued() const
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (jobId <= 0 || pulseWithdrawn)
            return false;
        if (finalEnd && finalEnd->settled())
            return false;
    }
    PrintJobEnd now;
    runOffGuiThread([&] { now = printingSystem->look(queueName, jobId); });
    return !now.settled();
}

} // namespace zuvenika

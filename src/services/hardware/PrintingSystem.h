#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zuvenika {

// What the operating system's printing system says of one queue.
struct PrintQueueInfo
{
    QString description;
    QString makeAndModel;
    bool isDefault = false;
};

enum class PrintQueueState { Idle, Active, Aborted, Error };

// Whether a queue takes jobs now, and the printing system's own words on it.
struct PrintQueueReadiness
{
    bool known = false;     // the printing system has a queue of that name
    bool accepting = false; // it takes new jobs (not rejecting them)
    bool paused = false;    // it holds its jobs instead of printing them
    QString reason;         // what the system says of the queue, may be empty
};

// Where one job stands: printed, refused or ended without printing, or still in the queue.
struct PrintJobEnd
{
    enum class Stage { Completed, Waiting, Refused, Aborted, Cancelled };
    Stage stage = Stage::Waiting;
    QString reason; // the system's reason when it did not complete
};

// The printing system as the hardware manager sees it: its queues, the default one, and per queue
// a description (none for a queue it does not know) and a state. The scan reads it from its worker
// thread, so implementations must allow calls from any thread.
class PrintingSystem
{
public:
    virtual ~PrintingSystem() = default;
    virtual QStringList queueNames() const = 0;
    virtual QString defaultQueueName() const = 0;
    virtual std::optional<PrintQueueInfo> describe(const QString& queue) const = 0;
    virtual PrintQueueState state(const QString& queue) const = 0;

    virtual PrintQueueReadiness readiness(const QString& queue) const = 0;
    // Gives a file to the queue (raw: passed through unchanged) with the spooler program; the
    // job's id, or 0 with the reason when the system would not take it.
    virtual int submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
                       QString* error) const = 0;
    // Follows the job until it ends or timeoutMs runs out (blocking: call it off the GUI thread).
    virtual PrintJobEnd follow(const QString& queue, int jobId, int timeoutMs) const = 0;
    virtual bool cancel(const QString& queue, int jobId) const = 0;
};

// A queue that passes bytes through unchanged: the system names no driver for it.
bool isRawPrintQueue(const PrintQueueInfo& info);

} // namespace zuvenika

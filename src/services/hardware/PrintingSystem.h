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

// Where one job stands. Delivered: every byte went to the printer (the job completed, or the system
// only waits for the printer to finish). Printing: the system is at work on it (its filters or its
// connection to the printer), with no stop or error reason. Queued: the system has not started it
// yet, as it waits its turn behind another job. Paused, PrinterDown and Held: it waits for someone
// (the queue paused or stopped; the printer off, unreachable or reporting a fault; the job held on
// the queue). Refused: it was never given to the queue. Aborted and Cancelled: it ended without
// printing.
struct PrintJobEnd
{
    enum class Stage { Delivered, Printing, Queued, Paused, PrinterDown, Held, Refused, Aborted, Cancelled };
    Stage stage = Stage::Printing;
    QString reason; // the printing system's own words (for the tooltip and the log), may be empty
    QString words;  // the cashier's words where the stage alone does not say it (refusals, a turn behind another job)
    // The printer keeps the connection open after the bytes (of this job when delivered, of the job
    // ahead when queued): the system's socket backend holds the queue until the printer hangs up.
    bool heldOpen = false;
    // For a queue found holding its connection: what it does and what to change, in the cashier's words.
    QString remedy{};
    // For a queue whose jobs come late because its backend asks the printer first: the same.
    QString lateRemedy{};

    // Every remedy said of the queue, the held connection's first.
    QStringList remedies() const;

    // The state in the cashier's words: the words given, else the stage's own.
    QString plainWords() const;
    // The job has ended, one way or another: nothing more will come of following it.
    bool settled() const;
    // It waits for the queue or the printer to come back, and prints then by itself.
    bool printsWhenBack() const { return stage == Stage::Paused || stage == Stage::PrinterDown; }
    bool waiting() const { return printsWhenBack() || stage == Stage::Held; }
    // The system is at work on it or will be by itself: followed on past the answer.
    bool underWay() const { return stage == Stage::Printing || stage == Stage::Queued; }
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
    // Gives a file to the queue (raw: passed through unchanged) with the spooler program, each of
    // options ("media=...") as a job option; the job's id, or 0 with the reason when the system
    // would not take it.
    virtual int submit(const QString& spooler, const QString& queue, const QString& path, bool raw,
                       const QStringList& options, QString* error) const = 0;
    // Where the job stands now, in one look (blocking briefly: call it off the GUI thread).
    virtual PrintJobEnd look(const QString& queue, int jobId) const = 0;
    virtual bool cancel(const QString& queue, int jobId) const = 0;
    // The printer address the queue sends to ("socket://192.168.1.50:9100"), empty when unknown.
    virtual QString deviceUri(const QString& queue) const
    {
        Q_UNUSED(queue);
        return QString();
    }
};

// A queue that passes bytes through unchanged: the system names no driver for it.
bool isRawPrintQueue(const PrintQueueInfo& info);

} // namespace zuvenika

#pragma once

#include "services/hardware/PrintingSystem.h"

#include <QString>

#include <memory>

namespace zuvenika {

class SpooledJob;

// Where a document given to PdfReceiptPrinter::printRovez ended up, for a confirmation that says
// only what happened: a printer took it (raw bytes drained to the device, or a queue of the
// printing system delivered the job to its printer), it was saved as a PDF file through the print
// dialog, it waits in a queue whose printer is not printing, the printing system is still at work
// on it or has it queued behind an earlier job (the end is told later), or it was not printed.
struct PrintOutcome
{
    enum class Route
    {
        NotPrinted,
        Printer,
        PdfFile,
        Waiting,
        StillPrinting,
        Queued,
    };
    // The drawer kick in a receipt's raw bytes: none went; the printer took the job with it; or its
    // bytes went out before the printer failed the rest of the job, so it may have opened the drawer
    // and must not be sent again.
    enum class Kick
    {
        NotSent,
        Taken,
        SentUnconfirmed,
    };
    Route route = Route::NotPrinted;
    Kick drawerKick = Kick::NotSent;
    // Why it was not printed or waits (the transport's or the queue's own text), or where it went.
    QString message;
    // The queue or address it went to (empty when the dialog printed it elsewhere).
    QString printer;
    // Why it waits or was not printed, in the cashier's words.
    QString words;
    // The printing system's own words on it, for a tooltip.
    QString systemReason;
    // Waiting for the queue or the printer to come back, it prints then by itself.
    bool printsWhenBack = false;
    // The user closed the print dialog without printing.
    bool dialogCancelled = false;
    // The job on a queue of the printing system, when one was made (followed on when still printing).
    std::shared_ptr<SpooledJob> job;
    // What to change on a queue that holds its printer's connection, and on one whose jobs come late
    // because it asks the printer first (none for any other).
    QStringList remedies;

    bool onPrinter() const { return route == Route::Printer; }
    // Not ended yet: a second word on it follows once it has.
    bool onItsWay() const { return (route == Route::StillPrinting || route == Route::Queued) && job; }
    // The confirmation's words, with what names the document ("Receipt", "RCP-0018"):
    // "<what> printed on Receipt80", "<what> still printing on Office", "<what> waiting behind an
    // earlier job on Receipt80", "<what> waiting in Receipt80: the queue is paused; it prints when the
    // printer is back", "<what> NOT printed: <why>" or "<what> saved as PDF".
    QString notice(const QString& what) const;
    // What became of it once a job still printing has ended.
    PrintOutcome afterEnd(const PrintJobEnd& end) const;
    // The outcome of a job on the queue printer as it answered.
    static PrintOutcome fromQueue(const QString& printer, const PrintJobEnd& end);
};

} // namespace zuvenika

/*
 * Turns the end of a print queue job into the outcome a cashier is told, and words that outcome as
 * a line of text. fromQueue maps the job's stage to a route and fills the texts; afterEnd runs the
 * same mapping on a later end and turns what is still unfinished into waiting. notice only reads
 * the result, so route, words and message have to agree by the time it is called.
 */
#include "services/printing/PrintOutcome.h"

namespace zuvenika {

PrintOutcome PrintOutcome::fromQueue(const QString& printer, const PrintJobEnd& end)
{
    using Stage = PrintJobEnd::Stage;
    PrintOutcome o;
    o.printer = printer;
    o.systemReason = end.reason;
    o.remedies = end.remedies();
    // Delivered returns from inside the switch, so its words stay empty and its message names the
    // printer. The other stages leave by break and get their words below.
    switch (end.stage) {
    case Stage::Delivered:
        o.route = Route::Printer;
        o.message = QStringLiteral("Printed to ") + printer;
        return o;
    case Stage::Printing:
        o.route = Route::StillPrinting;
        break;
    case Stage::Queued:
        o.route = Route::Queued;
        break;
    case Stage::Paused:
    case Stage::PrinterDown:
    case Stage::Held:
        o.route = Route::Waiting;
        // Taken over for these three stages only; on the other routes it stays false.
        o.printsWhenBack = end.printsWhenBack();
        break;
    case Stage::Refused:
    case Stage::Aborted:
    case Stage::Cancelled:
        o.route = Route::NotPrinted;
        break;
    }
    // Set before message, which copies it in all but one case.
    o.words = end.plainWords();
    // Before the print dialog a refusal says what the printing system would not do.
    o.message = end.stage == Stage::Refused && end.words.isEmpty() ? printer + QStringLiteral(" is not accepting jobs")
                                                                   : o.words;
    return o;
}

PrintOutcome PrintOutcome::afterEnd(const PrintJobEnd& end) const
{
    // Built afresh from the end: the printer and the job are carried over from this outcome, the
    // other members are what fromQueue sets or their defaults.
    PrintOutcome o = fromQueue(printer, end);
    o.job = job;
    // Still not finished when the follow is over: it stays in its queue.
    if (o.route == Route::StillPrinting) {
        o.route = Route::Waiting;
        if (end.words.isEmpty())
            o.words = QStringLiteral("the printer has not finished it");
    } else if (o.route == Route::Queued) {
        o.route = Route::Waiting;
        o.words = QStringLiteral("it is behind an earlier job and prints once that one has ended");
    }
    return o;
}

QString PrintOutcome::notice(const QString& what) const
{
    switch (route) {
    case Route::Printer:
        return printer.isEmpty() ? what + QStringLiteral(" printed") : what + QStringLiteral(" printed on ") + printer;
    case Route::PdfFile:
        return what + QStringLiteral(" saved as PDF");
    case Route::StillPrinting:
        return what + QStringLiteral(" still printing on ") + printer;
    case Route::Queued:
        return what + u' ' + words;
    case Route::Waiting:
        // The three texts go in with one arg call, so a "%2" inside a document's name is not
        // replaced in turn.
        return QStringLiteral("%1 waiting in %2: %3").arg(what, printer, words)
               + (printsWhenBack ? QStringLiteral("; it prints when the printer is back") : QString());
    case Route::NotPrinted:
        break;
    }
    // NotPrinted arrives here. The first text that is not empty wins: words, then the closed
    // dialog or the message, then a fixed sentence. With printer "Office" and the reason "Office
    // is not accepting jobs", the name is not added a second time.
    QString why = words;
    if (why.isEmpty())
        why = dialogCancelled ? QStringLiteral("the print dialog was closed") : message;
    if (why.isEmpty())
        why = QStringLiteral("the printer did not take it");
    // The queue is named only when it exists ("No printer queue named ..." names it already).
    const bool named = !printer.isEmpty() && !why.contains(printer);
    return what + QStringLiteral(" NOT printed") + (named ? QStringLiteral(" on ") + printer : QString())
           + QStringLiteral(": ") + why;
}

} // namespace zuvenika

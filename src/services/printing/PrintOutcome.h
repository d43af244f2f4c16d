#pragma once

#include <QString>

namespace zuvenika {

// Where a document given to PdfReceiptPrinter::printRovez ended up, for a confirmation that says
// only what happened: a printer took it (raw bytes drained to the device, or a queue of the
// printing system completed the job), it was saved as a PDF file through the print dialog, it
// waits in a queue whose printer is not printing, or it was not printed.
struct PrintOutcome
{
    enum class Route
    {
        NotPrinted,
        Printer,
        PdfFile,
        Waiting,
    };
    Route route = Route::NotPrinted;
    // The drawer kick went out with the receipt's bytes and the printer took them.
    bool drawerPulseSent = false;
    // Why it was not printed or waits (the transport's or the queue's own text), or where it went.
    QString message;
    // The queue or address it went to (empty when the dialog printed it elsewhere).
    QString printer;

    bool onPrinter() const { return route == Route::Printer; }
};

} // namespace zuvenika

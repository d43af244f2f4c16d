#pragma once

#include <QString>

namespace zuvenika {

// Where a document given to PdfReceiptPrinter::printRovez ended up, for a confirmation that says
// only what happened: a printer took it (raw bytes drained to the device, or a queue of the
// printing system accepted the job), it was saved as a PDF file through the print dialog, or it
// was not printed.
struct PrintOutcome
{
    enum class Route
    {
        NotPrinted,
        Printer,
        PdfFile,
    };
    Route route = Route::NotPrinted;
    // The drawer kick went out with the receipt's bytes and the printer took them.
    bool drawerPulseSent = false;
    // Why it was not printed (the transport's or the queue's own text), or where it went.
    QString message;

    bool onPrinter() const { return route == Route::Printer; }
};

} // namespace zuvenika

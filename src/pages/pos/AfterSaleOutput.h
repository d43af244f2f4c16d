#pragma once

#include "services/printing/PrintOutcome.h"

#include <QStringList>

namespace zuvenika {

// What the counter's devices did with a completed sale, as its confirmation reports it: the
// receipt (printed, saved as a PDF file, or not printed and why) and the cash drawer. A note is
// said only of what happened: a receipt saved as a file is not "printed", and the drawer is
// "opened" only when its kick reached the drawer's device.
struct AfterSaleOutput
{
    bool receiptWanted = false; // asked for by the cashier, or printed automatically
    PrintOutcome receipt;
    bool drawerOpened = false;

    // The confirmation's notes of what went well, in order ("Receipt printed on Receipt80",
    // "Cashbox opened").
    QStringList doneNotes() const;
    // The warning for a receipt that was to print and did not, or waits in its queue (empty when
    // there is none).
    QString receiptWarning() const;
};

} // namespace zuvenika

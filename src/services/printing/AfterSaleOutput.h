#pragma once

#include "services/hardware/DrawerPulse.h"
#include "services/printing/PrintOutcome.h"

#include <QStringList>

namespace zuvenika {

// What the counter's devices did with a completed sale, as its confirmation reports it: the
// receipt (printed, saved as a PDF file, still printing, waiting, or not printed and why) and the
// cash drawer (opened, being opened, waiting behind an earlier job, not confirmed, or not opened and
// why). A note is said only of what happened: a receipt saved as a file is not "printed", and the
// drawer is "opened" only when its kick reached the drawer's device or its print queue delivered it.
struct AfterSaleOutput
{
    bool receiptWanted = false; // asked for by the cashier, or printed automatically
    PrintOutcome receipt;
    bool drawerWanted = false; // the sale took cash and the drawer opens on cash
    DrawerPulse drawer;

    // The confirmation's notes of what went well or is under way, in order ("Receipt printed on
    // Receipt80", "Cashbox opened").
    QStringList doneNotes() const;
    // The notes of what did not happen or waits: the drawer not opened, not confirmed or waiting
    // behind an earlier job, the receipt waiting or not printed, and a queue that holds its printer's
    // connection or asks the printer first, with what to change (empty when there is none).
    QStringList warnings() const;
    // The printing system's own words on what did not print, for the tooltip.
    QString systemReasons() const;
    // The receipt or the drawer pulse is still on its way through a print queue: a second notice
    // follows once it has ended.
    bool stillPrinting() const;
};

} // namespace zuvenika

#pragma once

#include "ui/UiKit.h"

#include <QString>
#include <QStringList>

namespace zuvenika {

class RegisterDialog;

// A receipt a register's step issued, on the shop's receipt printer as the till prints its own: the
// drawer opens for a cash receipt only. The step's notice then says whether it printed and carries
// a button that prints it (again) through the same run; with no printer to print on, it says it
// can be printed from Documents.
class StepReceipt
{
public:
    StepReceipt() = delete;

    struct Said
    {
        QString line;             // the notice's line on the paper (empty: the step issued no receipt)
        bool warning = false;     // a printer or drawer set up failed it
        UiKit::ToastAction again; // the notice's button printing the receipts again (no text: none)
    };

    // Prints each receipt among `numbers` (the step's posted number, and a receipt it issued beside
    // it; a journal, a bill or a repeat is passed over) through the hardware the page's window
    // holds; with none, or no receipt printer, nothing is printed.
    static Said print(RegisterDialog& dialog, const QStringList& numbers);
};

} // namespace zuvenika

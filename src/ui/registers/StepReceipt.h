#pragma once

#include <QString>

namespace zuvenika {

class RegisterDialog;

// A receipt a register's step issued, on the shop's receipt printer as the till prints its own: the
// drawer opens for a cash receipt only. The step's notice then says whether it printed, and where
// it did not, why and that it can be printed again from Documents.
class StepReceipt
{
public:
    StepReceipt() = delete;

    struct Said
    {
        QString line;         // the notice's line on the paper (empty: the step issued no receipt)
        bool warning = false; // a printer or drawer set up failed it
    };

    // Prints the receipt numbered `posted` when it is one (nothing for a journal or a bill) through
    // the hardware the page's window holds; with none, or no receipt printer, nothing is printed.
    static Said print(RegisterDialog& dialog, const QString& posted);
};

} // namespace zuvenika

#pragma once

#include "services/printing/PrintOutcome.h"

#include <QString>

class QWidget;

namespace zuvenika {

// Tells what became of a print outside the sale (a reprint, "Print Now", "Test Print") in one toast,
// in the words the sale's confirmation uses, and, for a job the printing system was still at work
// on, a second toast once it has ended. A print dialog the user closed is not told.
class PrintOutcomeNotice
{
public:
    PrintOutcomeNotice() = delete;

    // The toast's title for each outcome.
    struct Titles
    {
        QString printed;
        QString savedAsPdf;
        QString stillPrinting;
        QString waiting;
        QString notPrinted;
    };

    // what names the document in the toast ("RCP-0018", "Test receipt").
    static void show(QWidget* over, const QString& what, const PrintOutcome& outcome, const Titles& titles);
};

} // namespace zuvenika

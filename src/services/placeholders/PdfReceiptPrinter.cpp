/*
 * Logs a print request by document number and its two flags, then returns the shared preset
 * result. The parent, store and hardware arguments are unused, so null is fine for them here.
 */
#include "services/placeholders/PdfReceiptPrinter.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/FinancialDocument.h"

namespace zuvenika {

bool PdfReceiptPrinter::printResult = false;
QString PdfReceiptPrinter::printMessage = QStringLiteral("No physical printer connected");

bool PdfReceiptPrinter::printRovez(QWidget*, VaultDatabase*, HardwareManager*, const FinancialDocument& doc,
                                   bool receiptMode, bool allowDialog, QString* message)
{
    PlaceholderCalls::record(QStringLiteral("PdfReceiptPrinter::printRovez(%1, %2, %3)")
                                 .arg(doc.doc_number, PlaceholderCalls::flag(receiptMode), PlaceholderCalls::flag(allowDialog)));
    // Filled on success too; changing printResult alone leaves the no-printer text.
    if (message)
        *message = printMessage;
    return printResult;
}

} // namespace zuvenika

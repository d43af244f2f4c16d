/*
 * Turns the receipt's route and the drawer flag into the confirmation's wording. Printer and
 * PdfFile produce a note, Waiting and NotPrinted a warning, so one receipt never yields both.
 */
#include "pages/pos/AfterSaleOutput.h"

namespace zuvenika {

QStringList AfterSaleOutput::doneNotes() const
{
    QStringList notes;
    if (receiptWanted && receipt.route == PrintOutcome::Route::Printer)
        notes << (receipt.printer.isEmpty() ? QStringLiteral("Receipt printed")
                                            : QStringLiteral("Receipt printed on ") + receipt.printer);
    else if (receiptWanted && receipt.route == PrintOutcome::Route::PdfFile)
        notes << QStringLiteral("Receipt saved as PDF");
    // Independent of the receipt: a sale with no receipt wanted can still report the drawer.
    if (drawerOpened)
        notes << QStringLiteral("Cashbox opened");
    return notes;
}

QString AfterSaleOutput::receiptWarning() const
{
    // Without a wanted receipt the route is not consulted, so it cannot raise a warning.
    if (!receiptWanted)
        return QString();
    if (receipt.route == PrintOutcome::Route::Waiting)
        return QStringLiteral("Receipt waiting in %1: %2; it prints when the printer is back")
            .arg(receipt.printer, receipt.message);
    // Waiting has already returned, so this leaves only NotPrinted to warn about.
    if (receipt.route != PrintOutcome::Route::NotPrinted)
        return QString();
    return QStringLiteral("Receipt NOT printed: %1")
        .arg(receipt.message.isEmpty() ? QStringLiteral("the printer did not take it.") : receipt.message);
}

} // namespace zuvenika

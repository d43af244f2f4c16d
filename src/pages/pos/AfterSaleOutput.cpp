#include "pages/pos/AfterSaleOutput.h"

namespace zuvenika {

QStringList AfterSaleOutput::doneNotes() const
{
    QStringList notes;
    if (receiptWanted && receipt.route == PrintOutcome::Route::Printer)
        notes << QStringLiteral("Receipt printed");
    else if (receiptWanted && receipt.route == PrintOutcome::Route::PdfFile)
        notes << QStringLiteral("Receipt saved as PDF");
    if (drawerOpened)
        notes << QStringLiteral("Cashbox opened");
    return notes;
}

QString AfterSaleOutput::receiptWarning() const
{
    if (!receiptWanted || receipt.route != PrintOutcome::Route::NotPrinted)
        return QString();
    return QStringLiteral("Receipt NOT printed: %1")
        .arg(receipt.message.isEmpty() ? QStringLiteral("the printer did not take it.") : receipt.message);
}

} // namespace zuvenika

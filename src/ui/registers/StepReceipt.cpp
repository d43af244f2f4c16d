#include "ui/registers/StepReceipt.h"

#include "services/hardware/HardwareManager.h"
#include "services/printing/ReceiptDevices.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "ui/registers/RegisterDialog.h"

#include <QWidget>

namespace zuvenika {

namespace {

const QString kAgain = QStringLiteral("; reprint it from Documents");

} // namespace

StepReceipt::Said StepReceipt::print(RegisterDialog& dialog, const QString& posted)
{
    FinancialDocument receipt;
    if (!posted.startsWith(QLatin1String("RCP-"))
        || !dialog.store().findDocumentByNumber(dialog.tenant(), QStringLiteral("receipt"), posted, &receipt))
        return {};
    // The counter's hardware belongs to the main window; a page shown on its own has none.
    QWidget* page = dialog.page();
    HardwareManager* hardware = page ? page->window()->findChild<HardwareManager*>() : nullptr;
    if (!hardware || hardware->resolveBestPrinterUri(true).isEmpty())
        return {QStringLiteral("Receipt not printed: no receipt printer is set up") + kAgain};
    const bool cash = receipt.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0;
    const AfterSaleOutput output = ReceiptDevices::run(page, &dialog.store(), hardware, {.cash = cash}, receipt, [] {});
    // The till's own words on the receipt and the drawer; a receipt that did not print says where
    // it can be printed again.
    QStringList notes = output.doneNotes();
    if (!output.receiptWanted)
        notes << QStringLiteral("Receipt not printed: receipts print only when asked in Settings") + kAgain;
    QStringList warnings = output.warnings();
    for (QString& warning : warnings)
        if (warning.startsWith(QLatin1String("Receipt ")))
            warning += kAgain;
    notes << warnings;
    return {notes.join(QStringLiteral("\n")), !warnings.isEmpty()};
}

} // namespace zuvenika

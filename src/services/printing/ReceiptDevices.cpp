#include "services/printing/ReceiptDevices.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/hardware/SpooledJob.h"
#include "services/printing/PdfReceiptPrinter.h"
#include "store/documents/FinancialDocument.h"

#include <QDeadlineTimer>

namespace zuvenika {

AfterSaleOutput ReceiptDevices::run(QWidget* page, VaultCore* db, HardwareManager* hardwareManager,
                                    const Payment& payment, const FinancialDocument& doc,
                                    const std::function<void()>& sign)
{
    // The drawer opens for cash: through the receipt's own kick when the receipt goes to a raw
    // printer it is wired to, else by a pulse of its own. A pulse and a receipt given to print
    // queues are followed side by side, within one window: the cashier waits for the slower of the
    // two. On the receipt's own queue the pulse goes right after the receipt, never ahead of it: a
    // printer that holds a job's connection then holds the pulse back, not the customer's paper.
    const HardwareRoleConfig hardware = hardwareManager ? hardwareManager->loadConfig() : HardwareRoleConfig();
    const bool drawerWanted = hardwareManager && hardware.auto_open_on_cash
        && hardware.cash_drawer_mode != QLatin1String("disabled") && payment.cash;
    const QString printer = hardwareManager ? hardwareManager->resolveBestPrinterUri(true) : QString();
    const bool printing = payment.printAsked || hardware.auto_print_pos_receipt;
    const bool drawerByPrinter = printing && drawerWanted && hardware.cash_drawer_mode == QLatin1String("printer_rj11")
        && HardwareManager::isRawTransportUri(printer);
    AfterSaleOutput output;
    output.receiptWanted = printing;
    output.drawerWanted = drawerWanted;
    const bool drawerOnTheQueue = printing && printer.startsWith(QLatin1String("spool://"))
        && hardware.cash_drawer_mode != QLatin1String("direct_port")
        && hardware.cash_drawer_mode != QLatin1String("network_escpos");
    const QDeadlineTimer window(SpooledJob::followMs());
    bool pulseStarted = false;
    const auto startPulse = [&] {
        if (drawerWanted && !drawerByPrinter && !pulseStarted) {
            pulseStarted = true;
            output.drawer = hardwareManager->startCashDrawerPulse(window);
        }
    };
    if (!drawerOnTheQueue)
        startPulse();

    sign();

    if (printing) {
        // The kick rides in the receipt's bytes only where the drawer is to open now: a cash
        // receipt printed again opens nothing.
        PdfReceiptPrinter::printRovez(page, db, hardwareManager, doc, true, payment.printAsked, nullptr, &output.receipt,
                                      PrintRequest{drawerByPrinter, window, startPulse});
        startPulse(); // the receipt never reached a queue
        // The kick travelled with the receipt when the printer took its bytes. One that went out
        // before the printer failed the job may have opened the drawer: it is never sent again.
        // One that never went (a receipt saved as a PDF included) is sent on its own, but never
        // later than the window: a drawer does not spring open with nobody at the till.
        if (drawerByPrinter) {
            switch (output.receipt.drawerKick) {
            case PrintOutcome::Kick::Taken:
                output.drawer = DrawerPulse::finished(true, QStringLiteral("Cash drawer pulse sent via ") + printer);
                break;
            case PrintOutcome::Kick::SentUnconfirmed:
                output.drawer = DrawerPulse::unconfirmed(
                    QStringLiteral("the printer did not take the whole receipt after its pulse went out; check the "
                                   "drawer (the pulse is not sent twice)"));
                break;
            case PrintOutcome::Kick::NotSent:
                output.drawer = window.hasExpired()
                    ? DrawerPulse::finished(false, QStringLiteral("its pulse did not reach the printer in time"))
                    : hardwareManager->startCashDrawerPulse(window);
                break;
            }
        }
    }
    output.drawer.settle();
    return output;
}

} // namespace zuvenika

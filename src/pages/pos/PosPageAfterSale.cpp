// What follows a committed sale: the outbox push, the cash drawer, fiscal signing, the receipt, the
// SMS receipt, the change banner, the page cleared for the next customer and the confirmation. The
// sale stands whatever happens here; a failure the cashier must know about (a receipt that was to
// print and did not, a fiscal signing that failed) is shown as a warning.
#include "pages/pos/PosPage.h"

#include "core/MoneyText.h"
#include "pages/pos/PosCheckoutRun.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/fiscal/FiscalSignResult.h"
#include "services/hardware/HardwareManager.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "services/printing/AfterSaleOutput.h"
#include "services/printing/ReceiptDevices.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "ui/UiKit.h"
#include "ui/printing/AfterSaleFollowUp.h"

#include <QCheckBox>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <functional>

namespace zuvenika {

namespace {

// What the confirmation says of the sale: the credit posted, the change, or the method paid by.
QString saleConfirmation(const PosCheckoutRun& run, const FinancialDocument& sale, qint64 pointsEarned,
                         qint64 balance)
{
    const bool credit = run.is("Credit");
    QString detail;
    if (credit)
        detail = QStringLiteral("Credit ('Deni') Invoice %1 %2 posted to %3's account")
                     .arg(sale.currency, moneyText(sale.grand_total),
                          sale.customer_name.isEmpty() ? sale.customer_phone : sale.customer_name);
    else if (run.is("Cash"))
        detail = QStringLiteral("Tendered: %1 %2  ·  Change: %1 %3")
                     .arg(sale.currency, moneyText(run.cashTendered), moneyText(run.changeDue));
    else
        detail =
            QStringLiteral("%1 %2 paid via %3%4")
                .arg(sale.currency, moneyText(sale.grand_total), run.method,
                     run.paymentReference.isEmpty() ? QString() : QStringLiteral(" (") + run.paymentReference + u')');
    if (pointsEarned > 0)
        detail += QStringLiteral("  ·  +%1 Loyalty Pts (Bal: %2)").arg(pointsEarned).arg(balance);
    return detail;
}

// The last cash sale's change, above the cart (hidden after any other sale).
void showChangeBanner(QFrame* changeBanner, QLabel* changeBannerLabel, const PosCheckoutRun& run,
                      const FinancialDocument& sale)
{
    if (run.is("Cash")) {
        changeBannerLabel->setText(
            QStringLiteral("Last Sale (%1)  ·  Total: %2 %3  ·  Tendered: %2 %4  ·  GIVE CHANGE: "
                           "%2 %5")
                .arg(sale.doc_number, sale.currency, moneyText(sale.grand_total), moneyText(run.cashTendered),
                     moneyText(run.changeDue)));
        changeBanner->show();
    } else {
        changeBanner->hide();
    }
}

// What the devices need of a sale's payment: whether cash changed hands (a split with a cash part, or
// change given, included) and whether the cashier asked for the receipt.
ReceiptDevices::Payment salePayment(const PosCheckoutRun& run)
{
    return {.cash = run.is("Cash") || (run.is("Split") && run.cashTendered > 0.01) || run.changeDue > 0.005,
            .printAsked = run.print};
}

void sendSmsReceipt(IntegrationGateway* integrationGateway, const PosCheckoutRun& run, const FinancialDocument& sale,
                    qint64 pointsEarned, qint64 balance)
{
    if (!integrationGateway || sale.customer_phone.trimmed().isEmpty())
        return;
    const MSpaceSmsConfig sms = integrationGateway->loadMSpaceConfig();
    // A switched-off channel sends nothing, whatever its credentials.
    if (!sms.enabled || sms.username.trimmed().isEmpty() || sms.senderId.trimmed().isEmpty()
        || sms.apiKey.trimmed().isEmpty())
        return;
    QString text = run.is("Credit")
        ? QStringLiteral("Thank you for shopping at %1! Credit Invoice %2: %3 %4 posted to your account.")
              .arg(run.tenantName, sale.doc_number, sale.currency, moneyText(sale.grand_total))
        : QStringLiteral("Thank you for shopping at %1! Receipt %2: %3 %4 (%5).")
              .arg(run.tenantName, sale.doc_number, sale.currency, moneyText(sale.grand_total), sale.payment_method);
    if (pointsEarned > 0)
        text += QStringLiteral(" Earned +%1 Loyalty Pts (Bal: %2 pts).").arg(pointsEarned).arg(balance);
    integrationGateway->sendSms(sale.customer_phone, text, {});
}


} // namespace

void PosPage::finishSale(PosCheckoutRun& run, const FinancialDocument& sale)
{
    const QScopedValueRollback<bool> finishing(finishingSale, true);
    finishNotes.clear();
    finishWarning = false;

    releaseSaleSideRecords(run);
    if (syncEngine)
        syncEngine->pushOutboxFast();

    const QJsonObject meta = json::parseObject(sale.metadata);
    // Points are announced only to a customer the sale was credited to.
    const bool credited = meta.contains("customer_points_balance");
    const qint64 pointsEarned = credited ? meta.value("points_earned").toInteger() : 0;
    const qint64 balance = meta.value("customer_points_balance").toInteger();

    const AfterSaleOutput output = ReceiptDevices::run(this, core, hardwareManager, salePayment(run), sale,
                                                       [this, &sale] { signSaleFiscally(sale); });
    // The cashier must know the printer is off before the customer asks for the slip, whether the
    // receipt was asked for or prints automatically, and must know when the drawer stayed shut.
    const QStringList warnings = output.warnings();
    if (!warnings.isEmpty()) {
        finishWarning = true;
        finishNotes << warnings;
    }
    if (output.stillPrinting())
        AfterSaleFollowUp::follow(this, output, sale.doc_number);

    sendSmsReceipt(integrationGateway, run, sale, pointsEarned, balance);

    showChangeBanner(changeBanner, changeBannerLabel, run, sale);

    resetAfterSale();

    confirmSale(run, sale, output, pointsEarned, balance);
}

AfterSaleOutput PosPage::runCashRefundDevices(const FinancialDocument& note)
{
    // The money leaves the drawer, so it opens once, and the slip prints as a cash sale's receipt
    // prints by itself (never through the print dialog: the customer is waiting for the money).
    if (!hardwareManager)
        return {};
    const AfterSaleOutput output = ReceiptDevices::run(this, core, hardwareManager, {.cash = true}, note, [] {});
    if (output.stillPrinting())
        AfterSaleFollowUp::follow(this, output, note.doc_number);
    return output;
}

void PosPage::releaseSaleSideRecords(const PosCheckoutRun& run)
{
    // The side records were settled inside the sale; the page lets go of them.
    if (!run.voucherCode.isEmpty()) {
        appliedVoucherCode.clear();
        voucherEdit->clear();
    }
    if (!tabLink.loadedId.isEmpty()) {
        tabLink.forgetLoaded();
        updateHospitalityBadge();
    }
    // A split's lines were sold with it: nothing goes back onto its tab.
    tabLink.label.clear();
    tabLink.forgetSplit();
}

void PosPage::confirmSale(const PosCheckoutRun& run, const FinancialDocument& sale, const AfterSaleOutput& output,
                          qint64 pointsEarned, qint64 balance)
{
    const bool credit = run.is("Credit");
    const QString title = (credit ? QStringLiteral("Credit Sale Recorded — ") : QStringLiteral("Sale completed — "))
        + sale.doc_number;
    QString detail = saleConfirmation(run, sale, pointsEarned, balance);
    for (const QString& note : output.doneNotes())
        detail += QStringLiteral("  ·  ") + note;
    for (const QString& note : std::as_const(finishNotes))
        detail += QStringLiteral("  ·  ") + note;
    UiKit::showToast(this, title, detail, finishWarning, output.systemReasons());
    finishNotes.clear();
}

void PosPage::signSaleFiscally(const FinancialDocument& sale)
{
    if (!fiscalManager || !FiscalDeviceManager::shouldAutoSignOnCheckout(sale, fiscalManager->loadConfig()))
        return;
    QPointer<PosPage> page(this);
    const QString number = sale.doc_number;
    fiscalManager->signDocument(sale, QString(), false, [page, number](const FiscalSignResult& result) {
        if (page)
            page->onFiscalSignResult(result, number);
    });
}

void PosPage::onFiscalSignResult(const FiscalSignResult& result, const QString& docNumber)
{
    if (result.success) {
        const QString title = result.fiscalRegime + QStringLiteral(" Signed");
        const QString detail = QStringLiteral("Control Code: ") + result.controlCode;
        if (finishingSale)
            finishNotes << title + QStringLiteral(" (") + detail + u')';
        else
            UiKit::showToast(this, title, detail, false);
        return;
    }
    // The sale is committed either way; the cashier must know it carries no fiscal signature.
    const QString reason = result.message.isEmpty() ? QStringLiteral("the fiscal service gave no answer.")
                                                    : result.message;
    if (finishingSale) {
        finishWarning = true;
        finishNotes << QStringLiteral("Fiscal signing failed: ") + reason;
        return;
    }
    UiKit::showToast(this, QStringLiteral("Fiscal Signing Failed"),
                     QStringLiteral("%1 The sale %2 is saved; sign it again from Documents.").arg(reason, docNumber),
                     true);
}

void PosPage::resetAfterSale()
{
    cartLines.clear();
    customerNameEdit->clear();
    customerPhoneEdit->clear();
    cashTenderedEdit->clear();
    {
        const QSignalBlocker quiet(redeemPointsCheck);
        redeemPointsCheck->setChecked(false);
    }
    // The method was this customer's: the next one starts on the shop's default, so that cash is
    // never recorded as the last customer's card or credit.
    setPaymentMethod(defaultPaymentMethod());
    refreshCustomerMatchAndLoyalty();
    rebuildCartTable();
    searchEdit->setFocus();
    searchEdit->selectAll();
}

} // namespace zuvenika

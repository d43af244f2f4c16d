/*
 * Reconciles three rider runs and pictures their desk as filled, after a settlement and after a
 * refusal. Rider, merchant, collection and fee are matched by array position, so a new run needs a
 * value in all four arrays and a higher loop limit. The row counts in the table follow from the
 * number of runs.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"

namespace zuvenika::test::shots {

// Rider runs reconciled at fees from a small one to one that takes most of the collection.
inline void settleThreeCodRuns(VaultDatabase& db)
{
    const char* riders[] = {"Otieno Juma \u00B7 KMFA 221B", "Wanjiru Boda \u00B7 KMDD 908X", "Hassan Ali \u00B7 KMEE 117K"};
    const char* merchants[] = {"Kilimall Duka", "Jumia Vendor 4471", "Mama Mboga Online"};
    const double gross[] = {48000, 1250000, 2400};
    // Taking the fee from the collection leaves 44400, 1187500 and 50, so the last run tests a
    // very small payout.
    const double fees[] = {3600, 62500, 2350};
    for (int i = 0; i < 3; ++i) {
        RiderCodRemittanceSheet sheet;
        sheet.rider_name = QString::fromUtf8(riders[i]);
        sheet.merchant_client_name = QString::fromUtf8(merchants[i]);
        // One value fills both fields, so each rider hands over exactly what was collected and no
        // run is short.
        sheet.gross_cod_collected = sheet.rider_cash_remitted = gross[i];
        sheet.courier_delivery_fee_total = fees[i];
        sheet.currency = QStringLiteral("KES");
        QVERIFY(faceOf<TransportVault>(db).reconcileRiderCodAndSettleMerchant(WindowFixture::kTenantId, sheet, QStringLiteral("M-Pesa")));
    }
}

// The settled entry expects 3 + 1 = 4 rows; the refused one keeps 3.
inline const Shot kRiderCodRemittanceDeskShots[] = {
    {.name = "industry-rider-cod", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 3,
     .launchTitle = "Courier & Boda-Boda Rider COD Remittance & Merchant Net Payout (COD-RDR)", .module = "COD-RDR"},
    {.name = "industry-rider-cod-settled", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "COD-RDR"); }},
    {.name = "industry-rider-cod-refused", .page = "pos", .open = onPos<&PosPage::openRiderCodRemittanceDialog>,
     .fill = settleThreeCodRuns, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots

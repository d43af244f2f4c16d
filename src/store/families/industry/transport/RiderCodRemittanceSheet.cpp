// Rider cash-on-delivery remittances: a run reconciled only when the rider hands in what was
// collected, the courier's fee receipted to the merchant and the rest settled, in one commit.
#include "store/families/industry/transport/RiderCodRemittanceSheet.h"
#include "store/families/industry/transport/TransportOperations.h"

#include <algorithm>

namespace zuvenika {

using Sheet = RiderCodRemittanceSheet;

// Expands the field list in the header, which stays the single place where a field is added.
ZUVENIKA_RECORD_DEFINE(RiderCodRemittanceSheet, ZUVENIKA_RIDER_COD_REMITTANCE_SHEET);

namespace {

// Used twice: when a required entry is missing and when the fee exceeds the cash collected.
constexpr const char* kEnterRun = "Enter rider name, merchant name, gross COD collected, and valid delivery fee.";

// What is left for the merchant: 48000 collected less a fee of 3600 leaves 44400. A negative fee
// counts as zero and a fee above the collection leaves 0, never a negative payout.
double merchantPayout(const Sheet& s)
{
    return std::max(s.gross_cod_collected - std::max(s.courier_delivery_fee_total, 0.0), 0.0);
}

} // namespace

// The cash handed in isn't required here; a shortfall is left to the gate, which has its own
// message.
const FamilySpec<Sheet> kRiderCodRemittances{
    .family = FamilyRegistry::riderCodRemittances, .initialStatus = kRiderCodRemittanceSheetReconciledSettled,
    .require = {{.texts = {&Sheet::rider_name, &Sheet::merchant_client_name},
                 .above = {{&Sheet::gross_cod_collected, 0.01}, {&Sheet::courier_delivery_fee_total, 0.01}},
                 .message = kEnterRun}},
    .audit = {.type = "rider_cod_reconciled", .summary = [](const Sheet& s) {
                  // The payout is reckoned afresh from the two amounts, as the record stores no
                  // field for it.
                  return QStringLiteral("Reconciled %1 (Fee %2 · Net Merchant %3)")
                      .arg(s.remittance_number, fixed(s.courier_delivery_fee_total, 0), fixed(merchantPayout(s), 0));
              }}};
// The gate compares two members, so its query is written out below.
const Policy<Sheet> industry::kRiderCodPolicy{
    .spec = kRiderCodRemittances, .party = &Sheet::merchant_client_name,
    .gate = {.text = "Rider COD Gate Blocked: Rider cash/M-Pesa remittance is short of gross COD collected."},
    .variant = Variant::Receipt, .document = &Sheet::delivery_fee_receipt_doc};
ZUVENIKA_FAMILY_GET(TransportVault::getRiderCodRemittances, kRiderCodRemittances);

// Only a shortfall blocks; a rider who hands in too much passes. The limit is one cent, and the
// tiny extra absorbs rounding in the subtraction: for 48000 collected, 47999.99 passes and
// 47999.98 is refused.
bool industry::passesGate(const Sheet& s)
{
    return !(s.gross_cod_collected - s.rider_cash_remitted > 0.01 + 1e-9);
}
// This gate asks for no reference, so there is no sample to show.
QString industry::referenceSample(const Sheet&)
{
    return {};
}

// Creates the sheet with a check that can refuse it and a step that issues the fee receipt. Both
// are passed to create, so the receipt and the sheet are handled as one operation.
bool TransportVault::reconcileRiderCodAndSettleMerchant(const QString& tenantId, Sheet& sheet,
                                                        const QString& paymentMethod, FinancialDocument* receiptOut,
                                                        QString* error)
{
    const auto remitted = [error](FamilyList<Sheet>&, Sheet& s) {
        // Tested before the gate, so a fee larger than the collection gets the entry message even
        // if cash is short too. The 0.0001 allows for rounding when the two are equal.
        if (s.courier_delivery_fee_total > s.gross_cod_collected + 0.0001)
            return failWith(error, QString::fromUtf8(kEnterRun));
        return passesGate(s) || failWith(error, QString::fromUtf8(kRiderCodPolicy.gate.text));
    };
    FinancialDocument receipt;
    const auto settle = [&](FamilyList<Sheet>& list, Sheet& s) {
        // Built from the remittance number, so that must already be set: COD-RDR-0001 gives
        // MER-SET-COD-RDR-0001.
        s.merchant_payout_ref = QStringLiteral("MER-SET-") + s.remittance_number;
        // The receipt is for the courier's fee alone, 3600 in the default run; the rest of the
        // cash is the merchant's and appears only in the notes.
        Issue doc{.method = paymentMethod, .currency = s.currency, .customer = s.merchant_client_name,
                  .total = s.courier_delivery_fee_total,
                  .failure = QStringLiteral("Failed to issue courier delivery fee receipt.")};
        doc.notes = QStringLiteral("Courier COD Delivery Fee %1 (Rider %2 · %3 parcels · Net Merchant Payout %4 %5)")
                        .arg(s.remittance_number, s.rider_name, QString::number(s.parcels_delivered_count), s.currency,
                             fixed(merchantPayout(s), 2));
        // One run at the whole fee, so the line equals the total whatever the parcel count.
        doc.lines = {FamilyPostings::line(QStringLiteral("%1 — COD Last-Mile Delivery Commission (%2 parcels)")
                                              .arg(s.remittance_number, QString::number(s.parcels_delivered_count)),
                                          QStringLiteral("run"), 1, s.courier_delivery_fee_total)};
        // On failure the step stops before the receipt number is set, and issue has been given the
        // error to fill.
        if (!issue(core(), list.tenant(), doc, &receipt, error))
            return false;
        s.delivery_fee_receipt_doc = receipt.doc_number;
        return true;
    };
    // The check and the step go in under separate names; keep the tests out of the step, which
    // issues a document.
    return postedOut(FamilyList<Sheet>::create(core(), kRiderCodRemittances, tenantId, sheet, error,
                                               {.check = remitted, .step = settle}),
                     receiptOut, receipt);
}

} // namespace zuvenika

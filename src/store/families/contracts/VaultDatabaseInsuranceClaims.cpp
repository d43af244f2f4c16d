// Insurance split claims: one service billed as the client's co-pay on a paid receipt and the rest
// on a "sent" invoice to the insurer; the insurer's payment settles that invoice and closes the claim.
#include "store/documents/DocumentBalance.h"
#include "store/families/FamilyOperations.h"
#include "store/families/contracts/InsuranceSplitClaimRecord.h"

#include <algorithm>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE_FIELDS(InsuranceSplitClaimRecord, ZUVENIKA_INSURANCE_SPLIT_CLAIM_RECORD);

InsuranceSplitClaimRecord InsuranceSplitClaimRecord::fromJson(const QJsonObject& obj)
{
    // The fallback insurer has to be set before the read, so that a stored name replaces it; set
    // afterwards, it would overwrite the insurer of every claim read.
    InsuranceSplitClaimRecord r;
    // A claim stored without its insurer reads as one on the public scheme.
    r.insurer_panel_name = QStringLiteral("SHA");
    json::readRecord<InsuranceSplitClaimRecord>(obj, r, fieldTable());
    return r;
}

namespace {

using Claims = FamilyList<InsuranceSplitClaimRecord>;

// Shared by the rule on the gross amount in the family's spec and the co-pay check at recording,
// so both refusals read the same.
constexpr const char* kBillRefusal = "Gross bill must be positive and client co-pay cannot exceed gross bill.";

// What the insurer owes: 5000 gross with a 1000 co-pay leaves 4000. The floor matters because the
// co-pay check lets through up to 0.01 above the gross, which would otherwise give a small
// negative amount. The invoice, the claim's status and both audit texts use this one figure.
double panelPortion(const InsuranceSplitClaimRecord& c)
{
    return std::max(c.gross_bill_amount - c.client_copay_amount, 0.0);
}

// A summary of blanks counts as empty, so a document line always has a text before its portion
// label.
QString serviceText(const InsuranceSplitClaimRecord& c)
{
    const QString summary = c.service_summary.trimmed();
    return summary.isEmpty() ? QStringLiteral("Clinical / Optical / Panel Covered Services") : summary;
}

// Sets no type or status, unlike the insurer's invoice, and so relies on the defaults of the
// document structure for both.
FamilyPostings::Document copayReceipt(const InsuranceSplitClaimRecord& c)
{
    const QString policy = c.member_policy_number.isEmpty() ? QStringLiteral("N/A") : c.member_policy_number;
    return {.currency = c.currency,
            .customerName = c.patient_or_client_name.trimmed(),
            .paymentMethod = c.copay_payment_method,
            .notes = QStringLiteral("Member Co-Pay for Claim %1 (%2 · Policy %3)")
                         .arg(c.claim_number, c.insurer_panel_name, policy),
            .lineName = serviceText(c) + QStringLiteral(" (Client Co-Pay Portion)"),
            .unit = QStringLiteral("visit"),
            .amount = c.client_copay_amount};
}

// Without a policy number the claim number takes its place, where the co-pay receipt writes "N/A";
// the bracket in the customer name therefore still points to one claim.
FamilyPostings::Document panelInvoice(const InsuranceSplitClaimRecord& c)
{
    const QString policy = c.member_policy_number.isEmpty() ? c.claim_number : c.member_policy_number;
    return {.type = QStringLiteral("invoice"),
            .status = QStringLiteral("sent"),
            .currency = c.currency,
            .customerName = QStringLiteral("%1 — %2 [%3]")
                                .arg(c.insurer_panel_name.trimmed(), c.patient_or_client_name.trimmed(), policy),
            .notes = QStringLiteral("Panel Claim %1 · Gross Bill %2 %3 less Co-Pay %2 %4")
                         .arg(c.claim_number, c.currency, familyAmount(c.gross_bill_amount),
                              familyAmount(c.client_copay_amount)),
            .lineName = serviceText(c) + QStringLiteral(" (Insurer / Panel Claim Portion)"),
            .unit = QStringLiteral("claim"),
            .amount = panelPortion(c)};
}

// Posts the claim's documents, filling in their numbers; a claim the co-pay covers is settled at once.
bool postClaimDocuments(VaultCore& store, const QString& tenant, InsuranceSplitClaimRecord& c,
                        FinancialDocument* receipt, FinancialDocument* invoice, QString* error)
{
    // Amounts up to 0.005 count as nothing, so a claim without a co-pay gets no receipt and its
    // receipt number is not touched.
    if (c.client_copay_amount > 0.005) {
        // The saved document is read straight after posting, so the receipt and invoice pointers
        // must not be null, even when the outer caller wants neither document.
        if (!FamilyPostings::document(store, tenant, copayReceipt(c), receipt, error))
            return false;
        c.copay_receipt_number = receipt->doc_number;
    }
    // A 5000 bill with a 1000 co-pay gives a receipt for 1000, an invoice for 4000 and the status
    // "submitted". A 1000 bill with a 1000 co-pay gives the receipt alone and goes to the other
    // branch.
    if (panelPortion(c) > 0.005) {
        if (!FamilyPostings::document(store, tenant, panelInvoice(c), invoice, error))
            return false;
        c.panel_invoice_id = invoice->id;
        c.panel_invoice_number = invoice->doc_number;
        c.status = QStringLiteral("submitted");
    } else {
        c.status = QStringLiteral("settled");
        // No insurer payment is awaited, so the claim counts as settled from the moment it was
        // created.
        c.settled_at = c.created_at;
    }
    return true;
}

} // namespace

// The guard on the status turns away a claim that is already "settled", including one that its
// co-pay settled at recording, so a second settlement cannot go through.
const FamilySpec<InsuranceSplitClaimRecord> kInsuranceSplitClaims{
    .family = FamilyRegistry::insuranceSplitClaims,
    .notFound = "Insurance split claim not found.",
    .require = {{.texts = {&InsuranceSplitClaimRecord::patient_or_client_name,
                           &InsuranceSplitClaimRecord::insurer_panel_name},
                 .message = "Enter patient/client name and insurer or corporate scheme name."},
                {.above = {{&InsuranceSplitClaimRecord::gross_bill_amount, 0.005}}, .message = kBillRefusal}},
    .guard = {.member = &InsuranceSplitClaimRecord::status,
              .never = {"settled"},
              .message = "This insurance panel claim is already settled."},
    .audit = {.type = "insurance_split_claim", .summary = [](const InsuranceSplitClaimRecord& c) {
                  return QStringLiteral("Submitted Split Claim %1 (%2 · Co-Pay %3 %4 + Panel %3 %5)")
                      .arg(c.claim_number, c.insurer_panel_name, c.currency,
                           familyAmount(c.client_copay_amount),
                           familyAmount(panelPortion(c)));
              }},
};

ZUVENIKA_FAMILY_GET(VaultCore::getInsuranceSplitClaims, kInsuranceSplitClaims);

bool VaultCore::recordInsuranceSplitClaim(const QString& tenantId, InsuranceSplitClaimRecord& claim,
                                          FinancialDocument* outCopayReceipt, FinancialDocument* outPanelInvoice,
                                          QString* error)
{
    // Posting writes into these local documents, so it works whether or not the caller passed
    // pointers; the caller's own are filled only after the claim has been created.
    FinancialDocument receipt;
    FinancialDocument invoice;
    // A negative co-pay would bill the insurer for more than the service.
    const auto check = [&](Claims&, const InsuranceSplitClaimRecord& c) {
        // The 0.01 leaves room for rounding: on a bill of 100, a co-pay of 100.005 passes and one
        // of 100.05 is refused.
        return (c.client_copay_amount <= c.gross_bill_amount + 0.01 && c.client_copay_amount >= 0)
            || failWith(error, QString::fromUtf8(kBillRefusal));
    };
    const auto submit = [&](Claims& claims, InsuranceSplitClaimRecord& done) {
        return postClaimDocuments(*this, claims.tenant(), done, &receipt, &invoice, error);
    };
    if (!Claims::create(*this, kInsuranceSplitClaims, tenantId, claim, error, {.check = check, .step = submit}))
        return false;
    // The number on the claim tells whether a receipt was posted. Without one, the caller's
    // document is left as it was instead of being overwritten by an empty one; the invoice below
    // is handled alike through its id.
    if (outCopayReceipt && !claim.copay_receipt_number.isEmpty())
        *outCopayReceipt = receipt;
    if (outPanelInvoice && !claim.panel_invoice_id.isEmpty())
        *outPanelInvoice = invoice;
    return true;
}

bool VaultCore::settleInsurancePanelClaim(const QString& tenantId, const QString& claimId, const QString& paymentMethod,
                                          const QString& settlementRef, QString* error)
{
    const auto settle = [&](Claims& claims, InsuranceSplitClaimRecord& c) {
        const QString& tenant = claims.tenant();
        // Without a reference from the insurer, the claim number identifies both the payment and
        // the settlement.
        const QString reference = settlementRef.isEmpty() ? c.claim_number : settlementRef;
        // The invoice by its id alone: settling reads no other document.
        FinancialDocument panel;
        if (findDocument(tenant, c.panel_invoice_id, &panel)) {
            // The payment is for what the invoice still owes, not for the panel portion: with 1500
            // of 4000 already paid, 2500 is recorded. An invoice already paid in full gets no
            // further payment, and the claim simply closes.
            const double due = documentBalanceDue(panel);
            const QString method = paymentMethod.isEmpty() ? QStringLiteral("Bank Transfer") : paymentMethod;
            if (due > 0.005 && !recordInvoicePayment(tenant, panel.id, due, method, reference, QString(), error))
                return false;
        }
        // The claim is changed only after the payment has succeeded, because a failed payment
        // returns before this point.
        c.status = QStringLiteral("settled");
        c.settled_at = nowIsoUtc();
        c.settlement_ref = reference;
        return true;
    };
    // Settling has its own audit entry, apart from the one in the spec for submission. The amount
    // in it is the whole panel portion, even when part of the invoice had been paid earlier.
    const FamilyAudit<InsuranceSplitClaimRecord> settled{
        .type = "insurance_claim_settled", .summary = [](const InsuranceSplitClaimRecord& c) {
            return QStringLiteral("Settled Panel Claim %1 (%2 · %3 %4)")
                .arg(c.claim_number, c.insurer_panel_name, c.currency, familyAmount(panelPortion(c)));
        }};
    return Claims::update(*this, kInsuranceSplitClaims, tenantId, claimId, nullptr, error,
                          {.step = settle, .audit = settled});
}

} // namespace zuvenika

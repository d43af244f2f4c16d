// Dental tooth chart procedures: the fee split between the patient's co-pay receipt and the
// insurer's claim invoice, both saved with the procedure in one commit, so a claim that fails
// leaves no receipt behind for a retry to repeat.
#include "store/families/industry/health/DentalToothChartProcedure.h"
#include "store/families/industry/health/HealthOperations.h"

#include <algorithm>

namespace zuvenika {

using Procedure = DentalToothChartProcedure;

ZUVENIKA_RECORD_DEFINE(DentalToothChartProcedure, ZUVENIKA_DENTAL_TOOTH_CHART_PROCEDURE);

namespace {

// Shared by the spec's required fields and the cover check below, so either refusal reads the same
// to the user.
constexpr const char* kEnterProcedure
    = "Enter patient name, FDI tooth chart #, gross fee, and valid insurer cover (<= gross fee).";

// The patient's share is what the cover leaves of the fee: 28000 less 18000 is 10000. The outer
// max matters because the cover check tolerates a cover slightly above the fee, which would
// otherwise give a negative co-pay.
double copayOf(const Procedure& d)
{
    return std::max(d.gross_treatment_fee - std::max(d.insurer_approved_cover, 0.0), 0.0);
}

} // namespace

// These requirements test one field at a time against a fixed limit. Weighing the cover against
// the fee needs two fields, so that rule sits in the check passed to create.
const FamilySpec<Procedure> kDentalToothChartProcedures{
    .family = FamilyRegistry::dentalToothChartProcedures,
    .initialStatus = kDentalToothChartProcedureCompletedSplitBilled,
    .require = {{.texts = {&Procedure::patient_name, &Procedure::fdi_tooth_numbers},
                 .above = {{&Procedure::gross_treatment_fee, 0.01}}, .message = kEnterProcedure}},
    .audit = {.type = "dental_procedure_billed", .summary = [](const Procedure& d) {
                  return QStringLiteral("Recorded %1 (%2 · %3)")
                      .arg(d.procedure_number, d.patient_name, d.fdi_tooth_numbers);
              }}};
// The co-pay receipt is the family's first document; the claim invoice follows it.
const Policy<Procedure> industry::kDentalSplitCoverPolicy{.spec = kDentalToothChartProcedures,
                                                          .party = &Procedure::patient_name,
                                                          .variant = Variant::Receipt,
                                                          .document = &Procedure::patient_copay_receipt_doc};
ZUVENIKA_FAMILY_GET(HealthVault::getDentalToothChartProcedures, kDentalToothChartProcedures);

// Gives create a check on the cover and a step that issues up to two documents, writing each
// number into the procedure. A fee of 28000 with a cover of 18000 yields a receipt for 10000 and a
// claim for 18000, which add up to the fee again.
bool HealthVault::recordDentalProcedureWithSplitCover(const QString& tenantId, Procedure& procedure,
                                                      const QString& insurerName, const QString& paymentMethod,
                                                      FinancialDocument* receiptOut, FinancialDocument* claimOut,
                                                      QString* error)
{
    // The margin of 0.0001 lets a cover equal to the fee pass despite floating-point rounding. A
    // negative or NaN cover fails the comparisons and is refused.
    const auto cover = [error](FamilyList<Procedure>&, Procedure& d) {
        return (d.insurer_approved_cover >= 0 && d.insurer_approved_cover <= d.gross_treatment_fee + 0.0001)
            || failWith(error, QString::fromUtf8(kEnterProcedure));
    };
    // Declared outside the step because they are filled inside it and handed to the caller after
    // create has returned.
    FinancialDocument receipt, claim;
    const auto split = [&](FamilyList<Procedure>& list, Procedure& d) {
        const double copay = copayOf(d);
        // A fully covered procedure, say 18000 against 18000, gets no receipt, and the step goes
        // straight on to the claim.
        if (copay > 0.01) {
            const Issue doc{
                .method = paymentMethod, .currency = d.currency, .customer = d.patient_name,
                .notes = QStringLiteral("Dental Co-Pay %1 (%2 · %3)")
                             .arg(d.procedure_number, d.fdi_tooth_numbers, d.clinical_procedure_and_lab),
                .lines = {FamilyPostings::line(QStringLiteral("%1 — Patient Co-Pay (%2 · %3)")
                                                   .arg(d.procedure_number, d.fdi_tooth_numbers,
                                                        d.clinical_procedure_and_lab),
                                               QStringLiteral("proc"), 1, copay)},
                .total = copay, .failure = QStringLiteral("Failed to issue dental patient co-pay receipt.")};
            // A false return ends the step here, so no claim is attempted for a co-pay that could
            // not be receipted.
            if (!issue(core(), list.tenant(), doc, &receipt, error))
                return false;
            d.patient_copay_receipt_doc = receipt.doc_number;
        }
        // Without a cover above 0.01 there is nothing to claim. That counts as success: the
        // procedure is saved with its receipt alone and the claim number is left untouched.
        if (!(d.insurer_approved_cover > 0.01))
            return true;
        // A name of spaces only counts as none, and the claim is then addressed to the general
        // label below.
        const QString insurer = insurerName.trimmed();
        // Unlike the receipt, this document carries no payment method: the insurer is invoiced,
        // not receipted. Its one line and its total both take the approved cover, so the two must
        // change together.
        const Issue doc{
            .variant = Variant::Invoice, .currency = d.currency,
            .customer = insurer.isEmpty() ? QStringLiteral("SHIF / Corporate Dental") : insurer,
            .notes = QStringLiteral("Dental Insurer Claim %1 (Patient: %2 · %3 · %4)")
                         .arg(d.procedure_number, d.patient_name, d.fdi_tooth_numbers, d.clinical_procedure_and_lab),
            .lines = {FamilyPostings::line(QStringLiteral("%1 — Insurer Approved Dental Cover (%2 · %3)")
                                               .arg(d.procedure_number, d.patient_name, d.fdi_tooth_numbers),
                                           QStringLiteral("claim"), 1, d.insurer_approved_cover)},
            .total = d.insurer_approved_cover, .failure = QStringLiteral("Failed to generate dental insurer claim invoice.")};
        if (!issue(core(), list.tenant(), doc, &claim, error))
            return false;
        d.insurer_claim_invoice_doc = claim.doc_number;
        return true;
    };
    // The outcome is kept in a variable because both documents depend on it: neither goes to
    // postedOut until create has finished, and both go with the same result.
    const bool saved = FamilyList<Procedure>::create(core(), kDentalToothChartProcedures, tenantId, procedure, error,
                                                     {.check = cover, .step = split});
    postedOut(saved, claimOut, claim);
    return postedOut(saved, receiptOut, receipt);
}

} // namespace zuvenika

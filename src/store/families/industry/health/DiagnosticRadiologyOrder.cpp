/*
 * Bills an imaging scan, split between a patient's receipt and an insurer's invoice, and later
 * releases the report on a sign-off. The rules sit in constant tables: the policy describes the
 * co-pay side and points to the claim table for the insurer's side, while a separate table
 * describes the release. The two methods only hand these tables to the shared splitBill and
 * takeStep. Release works by record id, so the scan has to be billed and saved first.
 */
#include "store/families/industry/health/DiagnosticRadiologyOrder.h"
#include "store/families/industry/health/HealthOperations.h"

namespace zuvenika {

using Scan = DiagnosticRadiologyOrder;
namespace {
// The insurer's side of the split. With fees of 24000 and 4500 and a cover of 80 percent, 22800 of
// the 28500 is claimed here and 5700 is left for the patient's receipt.
const Claim<Scan> kRadiologyClaim{
    .cover = &Scan::insurer_coverage_percent,
    .customer = {"Medical Insurer Panel (%1)", {&Scan::patient_and_modality}},
    .notes = {"Radiology Insurer Claim %1 (%2% coverage)",
              {&Scan::scan_order_number, {&Scan::insurer_coverage_percent, 0}}},
    .line = {{"%1 — Radiology & Contrast Media Insurer Claim", {&Scan::scan_order_number}}, "claim"},
    .document = &Scan::insurer_claim_invoice_doc,
    .failure = "Failed to issue radiology insurer claim invoice."};
// A report may be released again: the later sign-off replaces the reference, the audit log keeps
// both.
const LaterStep<Scan> kRadiologyRelease{
    .spec = kDiagnosticRadiologyOrders, .note = &Scan::radiologist_sign_off_ref,
    .gate = "Radiology Sign-Off Gate Blocked: Licensed radiologist registration & sign-off reference is required to "
            "release imaging report.",
    .flag = &Scan::report_released, .status = kDiagnosticRadiologyOrderReportReleased,
    .auditType = "radiology_report_released",
    .summary = {"Released %1 signed by %2", {&Scan::scan_order_number, &Scan::radiologist_sign_off_ref}}};
} // namespace
ZUVENIKA_FAMILY_GETTERS(HealthVault::getDiagnosticRadiologyOrders, HealthVault::sharedDiagnosticRadiologyOrders,
                        kDiagnosticRadiologyOrders);
// No gate is set, because the radiologist's sign-off holds back the report and not the bill. The
// cleared field is the same flag the release table names. In the summary the amount fills the
// co-pay slot and the quantity fills the insurer's, so swapping these arguments would log the
// shares the wrong way round.
const Policy<Scan> industry::kRadiologyScanPolicy{
    .party = &Scan::patient_and_modality,
    .amount = {.rate = &Scan::scan_base_fee, .fee = &Scan::contrast_media_consumable_fee},
    .variant = Variant::Receipt, .document = &Scan::copay_receipt_doc,
    .notes = {"Radiology Patient Co-Pay %1 (Contrast incl.)", {&Scan::scan_order_number}},
    .lines = {{{"%1 — Diagnostic Imaging Patient Co-Pay (%2)", {&Scan::scan_order_number, &Scan::patient_and_modality}},
               "scan"}},
    .summary = {"Billed %1 (%2 · Co-Pay %3 · Insurer %4)",
                {&Scan::scan_order_number, &Scan::patient_and_modality, Arg<Scan>::amount(0), Arg<Scan>::quantity(0)}},
    .firstCheck = "Enter patient/modality details and valid imaging fee.",
    .failure = "Failed to issue radiology co-pay receipt.", .auditType = "radiology_scan_billed",
    .cleared = &Scan::report_released, .claim = &kRadiologyClaim};

bool HealthVault::billRadiologyScanAndSplitClaim(const QString& tenantId, Scan& record, const QString& paymentMethod,
                                                 FinancialDocument* outReceipt, FinancialDocument* outClaimInvoice,
                                                 QString* error)
{
    return splitBill(core(), kRadiologyScanPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice, error);
}

bool HealthVault::releaseRadiologistSignedReport(const QString& tenantId, const QString& recordId,
                                                 const QString& referenceText, QString* error)
{
    return takeStep(core(), kRadiologyRelease, tenantId, recordId, referenceText, error);
}

} // namespace zuvenika

// Physiotherapy plans, radiology orders and pediatric therapy plans: data for the split-bill kit,
// with the later steps that sign a plan's sessions off and release an order's report.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/SplitBilledPlans.h"

namespace zuvenika {

using namespace industry;

using Physio = PhysioRehabCarePlan;
namespace {
// This is the insurer's side of the split bill. The policy below holds its address, so it has to
// remain an object at file level. With a cover of 80 on 10 sessions at 2,000, the claim takes
// 16,000 and the co-pay 4,000. In the notes %2% is a placeholder followed by a literal percent
// sign, as in 80% cover.
const Claim<Physio> kPhysioClaim{
    .cover = &Physio::insurer_coverage_percent,
    .customer = {"%1 (Insurer Claim)", {&Physio::patient_name_and_diagnosis}},
    .notes = {"Physio Care Plan Insurer Claim %1 (%2% cover)",
              {&Physio::care_plan_number, {&Physio::insurer_coverage_percent, 0}}},
    .line = {{"%1 — Insured Rehab Package (%2 sessions)", {&Physio::care_plan_number, &Physio::sessions_booked_count}},
             "claim"},
    .document = &Physio::insurer_claim_invoice_doc,
    .failure = "Failed to issue physiotherapy insurer claim invoice."};
// One call signs off one session, and the progress note is the gate: without it nothing is
// counted. .done moves towards .booked, and once they meet, .repeat refuses further calls. With 3
// sessions booked, the third call brings the plan to completed_discharged and a fourth is refused.
const LaterStep<Physio> kPhysioSession{
    .spec = kPhysioRehabCarePlans, .note = &Physio::latest_rom_progress_notes,
    .gate = "Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note is required to sign off session.",
    .done = &Physio::sessions_completed_count, .booked = &Physio::sessions_booked_count,
    .repeat = "All booked rehab sessions for %1 are already completed.", .status = "completed_discharged",
    .auditType = "physio_session_signed_off",
    .summary = {"Signed session %1/%2 for %3",
                {&Physio::sessions_completed_count, &Physio::sessions_booked_count, &Physio::care_plan_number}}};
} // namespace
// The policy covers the patient's side. In its summary Arg::amount is the co-pay and Arg::quantity
// the insurer's share, not a number of sessions; the session count is read through its member
// pointer in the notes. Swapping the two would put each figure under the other's label.
ZUVENIKA_FAMILY_GET(VaultDatabase::getPhysioRehabCarePlans, kPhysioRehabCarePlans)
ZUVENIKA_INDUSTRY_QUERIES_DEFINE(Physio, kPhysioCarePlanPolicy)
const Policy<Physio> industry::kPhysioCarePlanPolicy{
    .party = &Physio::patient_name_and_diagnosis,
    .amount = {.count = &Physio::sessions_booked_count, .rate = &Physio::fee_per_session},
    .variant = Variant::Receipt, .document = &Physio::copay_receipt_doc,
    .notes = {"Physio Care Plan Co-Pay %1 (%2 sessions · %3)",
              {&Physio::care_plan_number, &Physio::sessions_booked_count, &Physio::therapist_name_and_reg}},
    .lines = {{{"%1 — Patient Physiotherapy Co-Pay Share", {&Physio::care_plan_number}}, "plan"}},
    .summary = {"Enrolled %1 (Co-Pay %2 · Claim %3)",
                {&Physio::care_plan_number, Arg<Physio>::amount(0), Arg<Physio>::quantity(0)}},
    .firstCheck = "Enter patient name/diagnosis and valid rehab session tariff.",
    .failure = "Failed to issue physiotherapy co-pay receipt.", .auditType = "physio_care_plan_enrolled",
    .claim = &kPhysioClaim};

// record is taken by non-const reference because the document numbers belong in it: the receipt's
// in copay_receipt_doc, the claim's in insurer_claim_invoice_doc.
bool VaultDatabase::enrollPhysioCarePlanAndSplitBill(const QString& tenantId, Physio& record,
                                                     const QString& paymentMethod, FinancialDocument* outReceipt,
                                                     FinancialDocument* outClaimInvoice, QString* error)
{
    // Both out pointers have the same type, so the compiler does not notice if they change places.
    // The receipt goes first, then the claim invoice.
    return splitBill(*this, kPhysioCarePlanPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice, error);
}

// Takes an id and not a record, so the session counts come from the stored plan and not from a
// copy the caller holds. referenceText becomes the progress note.
bool VaultDatabase::logPhysioSessionRomProgress(const QString& tenantId, const QString& recordId,
                                                const QString& referenceText, QString* error)
{
    return takeStep(*this, kPhysioSession, tenantId, recordId, referenceText, error);
}

using Scan = DiagnosticRadiologyOrder;
namespace {
// The claim is made out to the panel with the patient text in brackets, while the co-pay receipt
// carries that text alone, so the two documents of one order show different customers.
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
    .flag = &Scan::report_released, .status = "report_released", .auditType = "radiology_report_released",
    .summary = {"Released %1 signed by %2", {&Scan::scan_order_number, &Scan::radiologist_sign_off_ref}}};
} // namespace
// A scan has no count: a base fee of 5,000 and contrast media of 1,500 make 6,500 before the
// split. .cleared names the flag that kRadiologyRelease sets, so a newly billed order starts
// unreleased whatever the caller left in the record.
ZUVENIKA_FAMILY_GETTERS(VaultDatabase::getDiagnosticRadiologyOrders, VaultDatabase::sharedDiagnosticRadiologyOrders,
                        kDiagnosticRadiologyOrders)
ZUVENIKA_INDUSTRY_QUERIES_DEFINE(Scan, kRadiologyScanPolicy)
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

// Billing does not release the report; that takes a later call to releaseRadiologistSignedReport
// with the radiologist's reference.
bool VaultDatabase::billRadiologyScanAndSplitClaim(const QString& tenantId, Scan& record, const QString& paymentMethod,
                                                   FinancialDocument* outReceipt, FinancialDocument* outClaimInvoice,
                                                   QString* error)
{
    return splitBill(*this, kRadiologyScanPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice, error);
}

bool VaultDatabase::releaseRadiologistSignedReport(const QString& tenantId, const QString& recordId,
                                                   const QString& referenceText, QString* error)
{
    return takeStep(*this, kRadiologyRelease, tenantId, recordId, referenceText, error);
}

using Iep = PediatricTherapyIepPlan;
namespace {
// Of the three claims in this file only this one sets .zeroed. It names the count that kIepSession
// raises, so a newly enrolled plan starts logging from 0 and not from a figure already in the
// record.
const Claim<Iep> kIepClaim{
    .cover = &Iep::insurer_coverage_percent,
    .customer = {"Insurer Panel (%1)", {&Iep::child_and_therapy_track}},
    .notes = {"Pediatric IEP Insurer Claim %1 (%2% coverage)",
              {&Iep::iep_plan_number, {&Iep::insurer_coverage_percent, 0}}},
    .line = {{"%1 — Pediatric Speech/OT/ABA Insurer Claim", {&Iep::iep_plan_number}}, "claim"},
    .document = &Iep::insurer_claim_invoice_doc,
    .failure = "Failed to issue pediatric IEP insurer claim invoice.",
    .zeroed = &Iep::sessions_logged_count};
// The plan has one field for the milestone note, and each logged session overwrites it. The
// summary therefore repeats the note, so that the earlier texts stay readable in the audit log.
// With 12 sessions booked, the twelfth brings the plan to completed_graduated.
const LaterStep<Iep> kIepSession{
    .spec = kPediatricTherapyIepPlans, .note = &Iep::latest_iep_milestone_note,
    .gate = "IEP Clinical Gate Blocked: Documented IEP therapy goal milestone note is required per session.",
    .done = &Iep::sessions_logged_count, .booked = &Iep::sessions_booked_count,
    .repeat = "All booked IEP therapy sessions have already been completed.", .status = "completed_graduated",
    .auditType = "pediatric_iep_milestone_logged",
    .summary = {"Logged session %1/%2 on %3 (%4)",
                {&Iep::sessions_logged_count, &Iep::sessions_booked_count, &Iep::iep_plan_number,
                 &Iep::latest_iep_milestone_note}}};
} // namespace
// The last two values of the summary are computed, not stored under those names: 8 sessions at
// 1,500 with a cover of 50 give a co-pay of 6,000 and an insurer's share of 6,000.
ZUVENIKA_FAMILY_GETTERS(VaultDatabase::getPediatricTherapyIepPlans, VaultDatabase::sharedPediatricTherapyIepPlans,
                        kPediatricTherapyIepPlans)
ZUVENIKA_INDUSTRY_QUERIES_DEFINE(Iep, kPediatricIepPolicy)
const Policy<Iep> industry::kPediatricIepPolicy{
    .party = &Iep::child_and_therapy_track,
    .amount = {.count = &Iep::sessions_booked_count, .rate = &Iep::fee_per_session},
    .variant = Variant::Receipt, .document = &Iep::copay_receipt_doc,
    .notes = {"Pediatric IEP Co-Pay %1 (%2 sessions)", {&Iep::iep_plan_number, &Iep::sessions_booked_count}},
    .lines = {{{"%1 — Pediatric Therapy Co-Pay (%2)", {&Iep::iep_plan_number, &Iep::child_and_therapy_track}}, "plan"}},
    .summary = {"Enrolled %1 (%2 · %3 sessions · Co-Pay %4 · Ins %5)",
                {&Iep::iep_plan_number, &Iep::child_and_therapy_track, &Iep::sessions_booked_count,
                 Arg<Iep>::amount(0), Arg<Iep>::quantity(0)}},
    .firstCheck = "Enter child/therapy track and valid IEP session rate.",
    .failure = "Failed to issue pediatric IEP co-pay receipt.", .auditType = "pediatric_iep_enrolled",
    .claim = &kIepClaim};

bool VaultDatabase::enrollPediatricIepAndSplitBill(const QString& tenantId, Iep& record, const QString& paymentMethod,
                                                   FinancialDocument* outReceipt, FinancialDocument* outClaimInvoice,
                                                   QString* error)
{
    return splitBill(*this, kPediatricIepPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice, error);
}

// The plan has to be enrolled first, as the step looks it up by recordId. An empty referenceText
// is stopped by the gate, so no session is logged without its milestone.
bool VaultDatabase::logPediatricIepMilestone(const QString& tenantId, const QString& recordId,
                                             const QString& referenceText, QString* error)
{
    return takeStep(*this, kIepSession, tenantId, recordId, referenceText, error);
}

} // namespace zuvenika

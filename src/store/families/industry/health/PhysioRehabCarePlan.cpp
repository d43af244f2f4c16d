/*
 * Enrols a rehabilitation plan by splitting its price between a patient co-pay receipt and an
 * insurer claim invoice, then signs off its sessions one at a time. The policy and the claim it
 * points to feed splitBill at enrolment, while the session step feeds takeStep later. Both work on
 * the same stored record, where the booked count sets the price and also limits the sign-offs.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PhysioRehabCarePlan.h"

namespace zuvenika {

using Physio = PhysioRehabCarePlan;
namespace {
// The insurer's side of the split. With the header's defaults, 10 sessions at 3500 make 35000; 80
// percent cover puts 28000 on the claim and leaves 7000 for the patient.
const Claim<Physio> kPhysioClaim{
    .cover = &Physio::insurer_coverage_percent,
    .customer = {"%1 (Insurer Claim)", {&Physio::patient_name_and_diagnosis}},
    .notes = {"Physio Care Plan Insurer Claim %1 (%2% cover)",
              {&Physio::care_plan_number, {&Physio::insurer_coverage_percent, 0}}},
    .line = {{"%1 — Insured Rehab Package (%2 sessions)", {&Physio::care_plan_number, &Physio::sessions_booked_count}},
             "claim"},
    .document = &Physio::insurer_claim_invoice_doc,
    .failure = "Failed to issue physiotherapy insurer claim invoice."};
// A sign-off needs a progress note, and the completed count may not pass the booked one: at 10 of
// 10 the repeat message is the answer.
const LaterStep<Physio> kPhysioSession{
    .spec = kPhysioRehabCarePlans, .note = &Physio::latest_rom_progress_notes,
    .gate = "Physio Clinical Gate Blocked: Range-of-Motion (ROM) progress note is required to sign off session.",
    .done = &Physio::sessions_completed_count, .booked = &Physio::sessions_booked_count,
    .repeat = "All booked rehab sessions for %1 are already completed.",
    .status = kPhysioRehabCarePlanCompletedDischarged,
    .auditType = "physio_session_signed_off",
    .summary = {"Signed session %1/%2 for %3",
                {&Physio::sessions_completed_count, &Physio::sessions_booked_count, &Physio::care_plan_number}}};
} // namespace
ZUVENIKA_FAMILY_GET(HealthVault::getPhysioRehabCarePlans, kPhysioRehabCarePlans);
// The amount is the price of the whole package, not the patient's share; the claim's cover percent
// decides how much of it moves to the insurer. The claim is held by address, so it must live as
// long as this policy.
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

// The record is passed by mutable reference, and the two documents come back through separate out
// parameters.
bool HealthVault::enrollPhysioCarePlanAndSplitBill(const QString& tenantId, Physio& record,
                                                   const QString& paymentMethod, FinancialDocument* outReceipt,
                                                   FinancialDocument* outClaimInvoice, QString* error)
{
    return splitBill(core(), kPhysioCarePlanPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice,
                     error);
}

// The reference text is the progress note required by the step's gate.
bool HealthVault::logPhysioSessionRomProgress(const QString& tenantId, const QString& recordId,
                                              const QString& referenceText, QString* error)
{
    return takeStep(core(), kPhysioSession, tenantId, recordId, referenceText, error);
}

} // namespace zuvenika

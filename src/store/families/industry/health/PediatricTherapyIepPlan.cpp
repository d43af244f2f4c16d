/*
 * Enrols a therapy plan by splitting its price between a family co-pay receipt and an insurer
 * claim invoice, then logs its sessions one by one. Enrolment goes through splitBill with the
 * policy, which points to the claim; logging goes through takeStep with the session step. The two
 * paths share the booked and logged counts on the stored record, so a plan must be enrolled before
 * a session can be logged.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/PediatricTherapyIepPlan.h"

namespace zuvenika {

using Iep = PediatricTherapyIepPlan;
namespace {
// The insurer's side of the split. With the header's defaults, 12 sessions at 4000 make 48000; 75
// percent cover puts 36000 on the claim and leaves 12000 as co-pay. It is defined ahead of the
// policy because the policy takes its address.
const Claim<Iep> kIepClaim{
    .cover = &Iep::insurer_coverage_percent,
    .customer = {"Insurer Panel (%1)", {&Iep::child_and_therapy_track}},
    .notes = {"Pediatric IEP Insurer Claim %1 (%2% coverage)",
              {&Iep::iep_plan_number, {&Iep::insurer_coverage_percent, 0}}},
    .line = {{"%1 — Pediatric Speech/OT/ABA Insurer Claim", {&Iep::iep_plan_number}}, "claim"},
    .document = &Iep::insurer_claim_invoice_doc,
    .failure = "Failed to issue pediatric IEP insurer claim invoice.",
    .zeroed = &Iep::sessions_logged_count};
// Logging needs a milestone note, and the booked count is the ceiling for the logged count: at 12
// of 12 a further session meets the repeat message.
const LaterStep<Iep> kIepSession{
    .spec = kPediatricTherapyIepPlans, .note = &Iep::latest_iep_milestone_note,
    .gate = "IEP Clinical Gate Blocked: Documented IEP therapy goal milestone note is required per session.",
    .done = &Iep::sessions_logged_count, .booked = &Iep::sessions_booked_count,
    .repeat = "All booked IEP therapy sessions have already been completed.",
    .status = kPediatricTherapyIepPlanCompletedGraduated,
    .auditType = "pediatric_iep_milestone_logged",
    .summary = {"Logged session %1/%2 on %3 (%4)",
                {&Iep::sessions_logged_count, &Iep::sessions_booked_count, &Iep::iep_plan_number,
                 &Iep::latest_iep_milestone_note}}};
} // namespace
ZUVENIKA_FAMILY_GETTERS(HealthVault::getPediatricTherapyIepPlans, HealthVault::sharedPediatricTherapyIepPlans,
                        kPediatricTherapyIepPlans);
// Count times rate gives the full session price, before the insurer's share is taken off; the
// document field here holds the co-pay receipt's number, while the claim invoice has its own field
// in the claim.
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

// Yields two documents from one call, so the receipt and the claim invoice have separate out
// parameters.
bool HealthVault::enrollPediatricIepAndSplitBill(const QString& tenantId, Iep& record, const QString& paymentMethod,
                                                 FinancialDocument* outReceipt, FinancialDocument* outClaimInvoice,
                                                 QString* error)
{
    return splitBill(core(), kPediatricIepPolicy, tenantId, record, paymentMethod, outReceipt, outClaimInvoice, error);
}

// The reference text is the milestone note that the step's gate asks for.
bool HealthVault::logPediatricIepMilestone(const QString& tenantId, const QString& recordId,
                                           const QString& referenceText, QString* error)
{
    return takeStep(core(), kIepSession, tenantId, recordId, referenceText, error);
}

} // namespace zuvenika

/*
 * Turns a sprint's logged hours into a receipt by describing the billing as data. The macro
 * connects three vault methods to the policy below, which names the fields to bill, the acceptance
 * gate to pass and the wording of the receipt and audit entry. No arithmetic is done here, so the
 * policy's field pointers must stay in step with the record in the header.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/SoftwareSprintUatMilestone.h"

namespace zuvenika {

using SprintMilestone = SoftwareSprintUatMilestone;
ZUVENIKA_INDUSTRY_BILL(EnergyVault::getSoftwareSprintUatMilestones, EnergyVault::sharedSoftwareSprintUatMilestones,
                       EnergyVault::verifyUatAndBillSoftwareSprint, kSprintUatPolicy);
// Hours times rate plus the set-up fee: the defaults give 80 × 5500 + 45000 = 485000. The floor of
// 1 bills half an hour as a full one, 5500 + 45000 = 50500. Designated initialisers must follow
// the order in which the policy type declares its members, so a new entry goes in its own place
// and not simply at the end.
const Policy<SprintMilestone> industry::kSprintUatPolicy{
    .party = &SprintMilestone::enterprise_client_name,
    .amount = {.quantity = &SprintMilestone::engineering_hours_logged, .floor = 1,
               .rate = &SprintMilestone::hourly_engineering_rate, .fee = &SprintMilestone::cloud_infra_setup_fee},
    .gate = {.flag = &SprintMilestone::client_uat_sign_off_passed, .reference = &SprintMilestone::uat_approval_cert_ref,
             .text = "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are "
                     "required.", .sample = "UAT-PROD-GO-LIVE-2026-08"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &SprintMilestone::receipt_doc_number,
    .notes = {"Software UAT Handover %1 (%2 · %3 hrs · UAT %4)",
              {&SprintMilestone::sprint_milestone_number, &SprintMilestone::module_and_cloud_scope,
               {&SprintMilestone::engineering_hours_logged, 0}, &SprintMilestone::uat_approval_cert_ref}},
    .lines = {{{"%1 — Custom Software Sprint & Cloud Go-Live (%2 hrs)",
                {&SprintMilestone::sprint_milestone_number, {&SprintMilestone::engineering_hours_logged, 0}}}, "sprint"}},
    .summary = {"Handover %1 (%2 · UAT %3 · %4 %5)",
                {&SprintMilestone::sprint_milestone_number, &SprintMilestone::enterprise_client_name,
                 &SprintMilestone::uat_approval_cert_ref, &SprintMilestone::currency, Arg<SprintMilestone>::amount(0)}},
    .firstCheck = "Enter enterprise client name and valid sprint engineering hours & rate.",
    .failure = "Failed to issue software UAT sprint receipt.", .auditType = "software_uat_milestone_billed"};

} // namespace zuvenika

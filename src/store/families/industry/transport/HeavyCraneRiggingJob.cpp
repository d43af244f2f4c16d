/*
 * Bills a heavy crane job through a policy table: which fields make up the amount, what must be
 * signed first and how the document is worded. The macro ties the getters and the billing
 * operation of TransportVault to that table, so the rules of a job are changed in the data below
 * and not in a method body.
 */
#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using CraneJob = HeavyCraneRiggingJob;
// The policy is named here ahead of its definition, which works because the record's header
// declares it.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getHeavyCraneRiggingJobs, TransportVault::sharedHeavyCraneRiggingJobs,
                       TransportVault::verifyDoshLiftAndBillCrane, kHeavyCraneHirePolicy);
// With the record's defaults, 12 hours at 38000 plus the 144000 fee come to 600000; half an hour
// is billed as one, giving 182000. The gate takes both the signed flag and a certificate
// reference. Arguments fill %1, %2 and so on by position, so reordering a list changes the text.
const Policy<CraneJob> industry::kHeavyCraneHirePolicy{
    .party = &CraneJob::contractor_or_port_client,
    .amount = {.quantity = &CraneJob::boom_hours_hired, .floor = 1, .rate = &CraneJob::hourly_crane_rate,
               .fee = &CraneJob::mobilization_and_counterweight_fee},
    .gate = {.flag = &CraneJob::dosh_load_cert_and_lift_plan_signed, .reference = &CraneJob::dosh_lifting_gear_cert_ref,
             .text = "DOSH Heavy-Lift Gate Blocked: Signed DOSH lifting-gear inspection certificate and certified lift "
                     "plan are required before rigging.", .sample = "DOSH-LFT-100T-2026-502"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &CraneJob::receipt_doc_number,
    .notes = {"Heavy Crane Lift %1 (%2 · %3 hrs · DOSH %4)",
              {&CraneJob::crane_job_number, &CraneJob::crane_tonnage_and_rig_spec, {&CraneJob::boom_hours_hired, 1},
               &CraneJob::dosh_lifting_gear_cert_ref}},
    .lines = {{{"%1 — Heavy Crane Rigging & Counterweight Hire (%2 hrs)",
                {&CraneJob::crane_job_number, {&CraneJob::boom_hours_hired, 1}}}, "job"}},
    .summary = {"Cleared %1 (%2 · %3 hrs · %4 %5)",
                {&CraneJob::crane_job_number, &CraneJob::contractor_or_port_client, {&CraneJob::boom_hours_hired, 1},
                 &CraneJob::currency, Arg<CraneJob>::amount(0)}},
    .firstCheck = "Enter contractor/port client and valid heavy-crane hire rate.",
    .failure = "Failed to issue heavy-crane hire receipt.", .auditType = "heavy_crane_dosh_cleared"};

} // namespace zuvenika

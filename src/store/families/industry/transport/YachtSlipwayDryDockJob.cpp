/*
 * Describes dry-dock billing entirely as data: the policy names the members that make up the
 * charge, the two clearances the gate wants and the texts of the receipt and audit entry. The
 * macro ties that policy to the vault's two getters and its billing method, so a change to the
 * charge or the gate is made in the policy.
 */
#include "store/families/industry/transport/TransportOperations.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"

namespace zuvenika {

using DryDock = YachtSlipwayDryDockJob;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getYachtSlipwayDryDockJobs, TransportVault::sharedYachtSlipwayDryDockJobs,
                       TransportVault::certifyKmaAndBillDryDock, kDryDockJobPolicy);
// The charge is days times rate plus the fee: the defaults give 7 × 42000 + 186000 = 480000.
// Placeholders in the texts take the listed members in order, so a new one needs its member at the
// same position. Initialisers must keep the order in which Policy declares its fields.
const Policy<DryDock> industry::kDryDockJobPolicy{
    .party = &DryDock::vessel_owner_or_charter_fleet,
    .amount = {.count = &DryDock::slipway_days_occupied, .rate = &DryDock::daily_haul_out_rate,
               .fee = &DryDock::antifoul_paint_and_anodes_fee},
    .gate = {.flag = &DryDock::kma_hull_survey_signed, .reference = &DryDock::kma_seaworthiness_ref,
             .text = "KMA Marine Seaworthiness Gate Blocked: Signed KMA marine surveyor hull-integrity report is "
                     "required before vessel relaunch.",
             .sample = "KMA-SURV-MSA-2026-318"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &DryDock::receipt_doc_number,
    .notes = {"Boatyard Dry-Dock %1 (%2 · %3d · KMA %4)",
              {&DryDock::dry_dock_job_number, &DryDock::hull_work_and_antifoul_spec, &DryDock::slipway_days_occupied,
               &DryDock::kma_seaworthiness_ref}},
    .lines = {{{"%1 — Slipway Haul-Out & Hull Antifouling (%2 days)",
                {&DryDock::dry_dock_job_number, &DryDock::slipway_days_occupied}}, "dock"}},
    .summary = {"Relaunched %1 (%2 · %3 · %4 %5)",
                {&DryDock::dry_dock_job_number, &DryDock::vessel_owner_or_charter_fleet,
                 &DryDock::kma_seaworthiness_ref, &DryDock::currency, Arg<DryDock>::amount(0)}},
    .firstCheck = "Enter vessel owner/fleet and valid slipway dry-dock rate.",
    .failure = "Failed to issue boatyard dry-dock receipt.", .auditType = "yacht_drydock_kma_certified"};

} // namespace zuvenika

/*
 * Bills a building's lift maintenance from a declarative policy instead of hand-written steps. The
 * macro ties three ConstructionVault methods to that policy, which supplies the checks, the price,
 * the receipt wording and the audit entry. A contract has to satisfy the safety gate before its
 * receipt can be issued, and the receipt's number is kept on the contract.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/ElevatorLiftAmcContract.h"

namespace zuvenika {

using LiftContract = ElevatorLiftAmcContract;
ZUVENIKA_INDUSTRY_BILL(ConstructionVault::getElevatorLiftAmcContracts,
                       ConstructionVault::sharedElevatorLiftAmcContracts, ConstructionVault::inspectDoshAndBillLiftAmc,
                       kLiftAmcPolicy);
// The price is count times rate: 4 lifts at 18000 give 72000. The gate needs both the passed flag
// and a certificate reference; either alone is refused with the text below. Placeholders are
// filled by position, so reordering a field list changes the wording.
const Policy<LiftContract> industry::kLiftAmcPolicy{
    .party = &LiftContract::building_or_tower_name, .amount = {.count = &LiftContract::elevator_units_count,
               .rate = &LiftContract::monthly_retainer_per_unit},
    .gate = {.flag = &LiftContract::safety_brakes_and_interlock_passed,
             .reference = &LiftContract::dosh_inspection_cert_ref,
             .text = "DOSH Lift Safety Gate Blocked: Passed safety-brake interlock check and DOSH certificate ref are "
                     "required.", .sample = "DOSH-LIFT-2026-4410"},
    .variant = Variant::Receipt, .document = &LiftContract::receipt_doc_number,
    .notes = {"Elevator Statutory AMC %1 (%2 · DOSH %3)", {&LiftContract::amc_log_number,
              &LiftContract::lift_shafts_and_load_spec, &LiftContract::dosh_inspection_cert_ref}},
    .lines = {{.name = {"%1 — Lift/Escalator Safety AMC (%2 units)", {&LiftContract::amc_log_number,
                        &LiftContract::elevator_units_count}}, .unit = "unit", .billed = true}},
    .summary = {"Cleared %1 (%2 · DOSH %3 · %4 %5)", {&LiftContract::amc_log_number,
                &LiftContract::building_or_tower_name, &LiftContract::dosh_inspection_cert_ref,
                &LiftContract::currency, Arg<LiftContract>::amount(0)}},
    .firstCheck = "Enter building/tower name and valid lift AMC unit count & rate.",
    .failure = "Failed to issue elevator AMC receipt.", .auditType = "elevator_lift_amc_billed"};

} // namespace zuvenika

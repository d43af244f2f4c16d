/*
 * Bills relocation moves through a policy table: the macro binds the two list methods and the
 * billing method to it, and the table says which fields make up the price, what must be signed
 * first and how the receipt reads. Nothing is computed here directly, so the record's field names
 * and this table have to change together.
 */
#include "store/families/industry/transport/CommercialRelocationMoveJob.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using MoveJob = CommercialRelocationMoveJob;
// The notes say the inventory is signed also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getCommercialRelocationJobs, TransportVault::sharedCommercialRelocationJobs,
                       TransportVault::signInventoryAndBillRelocation, kRelocationMovePolicy);
const Policy<MoveJob> industry::kRelocationMovePolicy{
    .party = &MoveJob::client_or_corporate_office,
    .amount = {.quantity = &MoveJob::volume_cubic_meters, .floor = 1, .rate = &MoveJob::rate_per_cubic_meter,
               .fee = &MoveJob::transit_insurance_premium},
    .gate = {.flag = &MoveJob::pre_load_condition_inventory_signed,
             .text = "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before "
                     "insured transit."},
    .variant = Variant::Receipt, .document = &MoveJob::receipt_doc_number,
    .notes = {"Commercial Relocation %1 (%2 · %3 cbm · Pre-Load Signed)",
              {&MoveJob::move_job_number, &MoveJob::route_and_packing_spec, {&MoveJob::volume_cubic_meters, 1}}},
    .lines = {{{"%1 — Crated Relocation & Transit Insurance (%2 cbm)",
                {&MoveJob::move_job_number, {&MoveJob::volume_cubic_meters, 1}}}, "move"}},
    .summary = {"Relocated %1 (%2 · %3 cbm · %4 %5)",
                {&MoveJob::move_job_number, &MoveJob::client_or_corporate_office, {&MoveJob::volume_cubic_meters, 1},
                 &MoveJob::currency, Arg<MoveJob>::amount(0)}},
    .firstCheck = "Enter client/corporate office and valid cubic-meter relocation rate.",
    .failure = "Failed to issue commercial relocation receipt.", .auditType = "commercial_relocation_billed"};

} // namespace zuvenika

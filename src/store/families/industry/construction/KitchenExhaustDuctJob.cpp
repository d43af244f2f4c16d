/*
 * Certifies a cleaned kitchen duct and bills it with a receipt instead of an invoice. The macro
 * links the getters and the billing operation to the policy below it. The policy picks the priced
 * fields, the fire-code gate and the texts, and its document number goes to receipt_doc_number.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/KitchenExhaustDuctJob.h"

namespace zuvenika {

using DuctJob = KitchenExhaustDuctJob;
// This macro and .variant = Variant::Receipt in the policy belong together; change one and the
// other has to follow.
ZUVENIKA_INDUSTRY_BILL(ConstructionVault::getKitchenExhaustDuctJobs, ConstructionVault::sharedKitchenExhaustDuctJobs,
                       ConstructionVault::certifyNfpaAndBillKitchenDuct, kKitchenDuctPolicy);
// With the defaults the amount is 24 x 2,800 + 18,500 = 85,700, the pump-out being charged once
// per job. The single line has the unit "job" because it covers both the metres and the pump-out.
const Policy<DuctJob> industry::kKitchenDuctPolicy{
    .party = &DuctJob::restaurant_or_hotel_name,
    .amount = {.quantity = &DuctJob::linear_meters_cleaned, .floor = 1, .rate = &DuctJob::rate_per_linear_meter,
               .fee = &DuctJob::grease_trap_pump_out_fee},
    .gate = {.flag = &DuctJob::nfpa_fire_code_grease_cleared, .reference = &DuctJob::nfpa_cert_number,
             .text = "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and NFPA-96/County "
                     "Fire clearance certificate are required.", .sample = "NFPA96-KNY-2026-410"},
    .variant = Variant::Receipt, .document = &DuctJob::receipt_doc_number,
    .notes = {"Kitchen Exhaust Duct %1 (%2 · %3m · NFPA %4)",
              {&DuctJob::duct_job_number, &DuctJob::hood_and_grease_trap_spec, {&DuctJob::linear_meters_cleaned, 1},
               &DuctJob::nfpa_cert_number}},
    .lines = {{{"%1 — Hood/Duct Degreasing & Grease-Trap Pump-Out (%2m)",
                {&DuctJob::duct_job_number, {&DuctJob::linear_meters_cleaned, 1}}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)", {&DuctJob::duct_job_number, &DuctJob::restaurant_or_hotel_name,
                &DuctJob::nfpa_cert_number, &DuctJob::currency, Arg<DuctJob>::amount(0)}},
    .firstCheck = "Enter restaurant/hotel name and valid linear-meter duct degreasing rate.",
    .failure = "Failed to issue kitchen duct cleaning receipt.", .auditType = "kitchen_duct_nfpa_certified"};

} // namespace zuvenika

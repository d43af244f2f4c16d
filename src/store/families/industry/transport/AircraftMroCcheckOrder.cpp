/*
 * Bills an aircraft maintenance order from a policy table, with no reckoning function of its own.
 * The macro call joins the vault's getters and billing method to the policy, which prices the
 * man-hours, names the release conditions and supplies the texts. Hours are a decimal number in
 * the record, so they are given as a quantity with an explicit floor.
 */
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using Check = AircraftMroCcheckOrder;
// The names given here must match the vault's and the policy's declarations, as the definitions
// are made from them.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getAircraftMroCcheckOrders, TransportVault::sharedAircraftMroCcheckOrders,
                       TransportVault::verifyKcaaLaeAndBillMroOrder, kMroCheckPolicy);
// The floor of 1 is the least number of hours priced. The defaults give 420 × 9500 + 510000 =
// 4500000. The gate names the signed release and the licence reference together, and the reference
// is repeated in the notes so the receipt carries it. The hours are printed with no decimals.
const Policy<Check> industry::kMroCheckPolicy{
    .party = &Check::airline_or_charter_operator, .amount = {.quantity = &Check::licensed_man_hours, .floor = 1,
               .rate = &Check::rate_per_man_hour, .fee = &Check::avionics_spares_and_hangar_fee},
    .gate = {.flag = &Check::kcaa_lae_crs_release_signed, .reference = &Check::kcaa_lae_license_cert_ref,
             .text = "KCAA AMO/MRO Release Gate Blocked: Dual-inspection logbook closure and KCAA Licensed Aircraft "
                     "Engineer (LAE) CRS sign-off are required before flight release.", .sample = "KCAA-LAE-CRS-2026-884"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Check::receipt_doc_number,
    .notes = {"Aircraft MRO %1 (%2 · %3 hrs · %4)", {&Check::mro_work_order_number, &Check::tail_reg_and_check_scope_spec,
                                                     {&Check::licensed_man_hours, 0}, &Check::kcaa_lae_license_cert_ref}},
    .lines = {{{"%1 — AMO/MRO Airframe C-Check & KCAA CRS Release (%2 man-hrs)",
                {&Check::mro_work_order_number, {&Check::licensed_man_hours, 0}}}, "check"}},
    .summary = {"Released %1 (%2 · %3 hrs · %4 %5)", {&Check::mro_work_order_number, &Check::airline_or_charter_operator,
                {&Check::licensed_man_hours, 0}, &Check::currency, Arg<Check>::amount(0)}},
    .firstCheck = "Enter airline/charter operator and valid MRO C-check man-hour rate.",
    .failure = "Failed to issue aircraft MRO release receipt.", .auditType = "aircraft_mro_kcaa_crs_released"};

} // namespace zuvenika

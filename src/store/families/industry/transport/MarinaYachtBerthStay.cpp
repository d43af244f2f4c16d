/*
 * Bills a yacht's berth stay and clears its departure. The amount has three separate parts,
 * mooring, power and haul-out, so a function reckons it and the policy points to that function
 * instead of naming a quantity and a rate. The macro ties the vault's getters and its settling
 * operation to the policy, which also holds the clearance gate and the wording of the receipt.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/transport/MarinaYachtBerthStay.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

namespace {

// With the defaults, 42 ft x 5 nights x 120 is 25200, power is 150 x 35 = 5250 and the haul-out
// 18000, together 48450.
double berthTotal(const MarinaYachtBerthStay& b)
{
    // Factors are bounded before they are multiplied, since a negative usage and a negative rate
    // would otherwise give a positive charge. Length and nights have a minimum of 1, so a stay
    // entered with zeros still pays one foot for one night.
    return std::max(b.vessel_length_overall_ft, 1.0) * std::max(b.mooring_nights, 1) * nonNegative(b.rate_per_foot_per_night)
        + nonNegative(b.shore_power_kwh_used) * nonNegative(b.rate_per_shore_kwh) + nonNegative(b.slipway_haul_out_fee);
}

} // namespace

using BerthStay = MarinaYachtBerthStay;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getMarinaYachtBerthStays, TransportVault::sharedMarinaYachtBerthStays,
                       TransportVault::settleMarinaBerthAndClearDeparture, kMarinaBerthPolicy);
// The gate rests on the clearance reference alone, with no flag to tick.
const Policy<BerthStay> industry::kMarinaBerthPolicy{
    .party = &BerthStay::vessel_name_and_captain, .amount = {.reckon = berthTotal},
    .gate = {.reference = &BerthStay::harbor_master_clearance_ref,
             .text = "Marina Port Clearance Gate Blocked: Harbor Master / KMA departure clearance sign-off is "
                     "required."},
    .variant = Variant::Receipt, .document = &BerthStay::receipt_doc_number,
    .notes = {"Marina Berth & Shore Power %1 (%2 · %3ft × %4n · Clearance %5)",
              {&BerthStay::berth_ticket_number, &BerthStay::berth_pier_and_slip, {&BerthStay::vessel_length_overall_ft, 0},
               &BerthStay::mooring_nights, &BerthStay::harbor_master_clearance_ref}},
    .lines = {{{"%1 — Yacht Mooring, Shore Power (%2 kWh) & Slipway",
                {&BerthStay::berth_ticket_number, {&BerthStay::shore_power_kwh_used, 0}}}, "stay"}},
    .summary = {"Cleared %1 (%2 · %3 %4)", {&BerthStay::berth_ticket_number, &BerthStay::vessel_name_and_captain,
                                            &BerthStay::currency, Arg<BerthStay>::amount(0)}},
    .firstCheck = "Enter vessel/captain name and valid berth/slipway tariff.",
    .failure = "Failed to issue marina berth departure receipt.", .auditType = "marina_vessel_cleared_departed"};

} // namespace zuvenika

/*
 * Prices an aircraft's ground handling from fuel, hangar nights and an apron fee, then bills it
 * through a policy. Two separate quantities with their own rates don't fit the count, rate and fee
 * fields that a policy offers, so a file-local function works out the whole amount and the policy
 * points to it. The macro call joins that policy to the vault's getters and billing method.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

namespace {

// With the defaults: 1200 l × 195 = 234000, 2 nights × 22000 = 44000 and the fee of 30000 make
// 308000.
double fboTotal(const AviationFboGroundHandlingTicket& t)
{
    // Each factor is held at 0 or more by itself, so a negative entry drops its own part and can't
    // reduce the others. Nights are whole numbers and may be 0.
    return nonNegative(t.vip_apron_handling_fee)
        + (nonNegative(t.jet_a1_liters_uplifted) * nonNegative(t.jet_a1_rate_per_liter)
           + nonNegative(t.hangar_nightly_rate) * std::max(t.hangar_parking_nights, 0));
}

} // namespace

using FboTicket = AviationFboGroundHandlingTicket;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getAviationFboTickets, TransportVault::sharedAviationFboTickets,
                       TransportVault::clearAndBillAviationFboHandling, kFboHandlingPolicy);
// The gate names the water test and the clearance reference, and the reference is printed in the
// notes and summary as well. Litres are shown without decimals, though the total uses them
// unrounded.
const Policy<FboTicket> industry::kFboHandlingPolicy{
    .party = &FboTicket::aircraft_tail_and_operator, .amount = {.reckon = fboTotal},
    .gate = {.flag = &FboTicket::fuel_water_test_passed, .reference = &FboTicket::caa_flight_plan_clearance_ref,
             .text = "Aviation FBO Safety Gate Blocked: Jet-A1 water-detection test pass and valid KCAA/CAA "
                     "flight-plan clearance reference are mandatory."},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &FboTicket::receipt_doc_number,
    .notes = {"Aviation FBO Ground Handling %1 (CAA %2 · %3L Jet-A1 · %4n Hangar)",
              {&FboTicket::handling_number, &FboTicket::caa_flight_plan_clearance_ref, {&FboTicket::jet_a1_liters_uplifted, 0},
               &FboTicket::hangar_parking_nights}},
    .lines = {{{"%1 — Jet-A1 Fuel Uplift, Hangar & VIP Apron Handling", {&FboTicket::handling_number}}, "flt"}},
    .summary = {"Cleared %1 (%2 · CAA %3 · %4 %5)",
                {&FboTicket::handling_number, &FboTicket::aircraft_tail_and_operator, &FboTicket::caa_flight_plan_clearance_ref,
                 &FboTicket::currency, Arg<FboTicket>::amount(0)}},
    .firstCheck = "Enter aircraft tail/operator and valid Jet-A1/hangar/handling tariff.",
    .failure = "Failed to issue aviation FBO handling receipt.", .auditType = "aviation_fbo_cleared"};

} // namespace zuvenika

/*
 * Settles an EV charging session as a receipt with an energy line and, where it applies, an idle
 * penalty line. Small functions turn the raw fields into billable quantities and rates, and both
 * the total and the receipt lines are built from those same functions, so the two agree. The
 * policy at the end hands them to the shared billing macro.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/EvChargingStationSession.h"

namespace zuvenika {

namespace {

double evKwh(const EvChargingStationSession& s)
{
    return nonNegative(s.kwh_energy_delivered);
}

double evTariff(const EvChargingStationSession& s)
{
    return nonNegative(s.tariff_per_kwh);
}

// Minutes beyond the grace period, never below 0: 20 minutes with 10 of grace bill 10, while 8
// minutes bill none. The inner floor keeps a negative grace from adding minutes to the overstay.
double evIdleMinutes(const EvChargingStationSession& s)
{
    return std::max(s.idle_overstay_minutes - std::max(s.idle_grace_minutes, 0), 0);
}

double evPenaltyRate(const EvChargingStationSession& s)
{
    return nonNegative(s.idle_penalty_per_minute);
}

// With the defaults, 48 kWh at 45 is 2160 and 10 idle minutes at 25 is 250, so the total is 2410.
double evTotal(const EvChargingStationSession& s)
{
    return evKwh(s) * evTariff(s) + evIdleMinutes(s) * evPenaltyRate(s);
}

} // namespace

using EvCharge = EvChargingStationSession;
ZUVENIKA_INDUSTRY_RECEIPT(EnergyVault::getEvChargingSessions, EnergyVault::sharedEvChargingSessions,
                          EnergyVault::settleEvChargingSession, kEvChargingPolicy);
// The total comes from evTotal through reckon instead of a count and rate, as two products are
// added. The penalty line has its 0.01 threshold set on the amount, so idle minutes at a zero rate
// do not count as a charge.
const Policy<EvCharge> industry::kEvChargingPolicy{
    .party = &EvCharge::driver_or_fleet_rfid_tag, .amount = {.reckon = evTotal}, .variant = Variant::Receipt,
    .document = &EvCharge::receipt_doc_number,
    .notes = {"EV Fast-Charge Session %1 (%2 · %3 kWh · %4 billable idle min)",
              {&EvCharge::session_number, &EvCharge::charger_bay_and_connector, {&EvCharge::kwh_energy_delivered, 1},
               {evIdleMinutes, 0}}},
    .lines = {{.name = {"%1 — EV DC Energy Delivered (%2)", {&EvCharge::session_number, &EvCharge::charger_bay_and_connector}},
               .unit = "kWh", .quantityOf = evKwh, .priceOf = evTariff},
              {.name = {"%1 — Post-Charge Idle Overstay Penalty", {&EvCharge::session_number}}, .unit = "min",
               .above = 0.01, .quantityOf = evIdleMinutes, .priceOf = evPenaltyRate, .aboveOnAmount = true}},
    .summary = {"Settled %1 (%2 kWh · %3 %4)", {&EvCharge::session_number, {&EvCharge::kwh_energy_delivered, 1},
                                                &EvCharge::currency, Arg<EvCharge>::amount(0)}},
    .firstCheck = "Enter driver/fleet RFID tag and valid EV kWh session energy.",
    .failure = "Failed to issue EV charging station receipt.", .auditType = "ev_charging_settled",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika

/*
 * Prices a spraying mission by the acre and issues a paid receipt for it once the flight
 * conditions are met. The macro ties the AgroVault getters and billing method to one policy, which
 * holds the price, the gate and every text. AgroOperations.h brings in the industry namespace,
 * which lets the kit's types be used here without a prefix.
 */
#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroOperations.h"

namespace zuvenika {

using DroneMission = AgriDroneSprayMission;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getAgriDroneSprayMissions, AgroVault::sharedAgriDroneSprayMissions,
                       AgroVault::verifyRpaAndBillDroneMission, kDroneMissionPolicy);
// With the record's default figures, 150 acres at 1,200 make 180,000, and the handling fee of
// 15,000 brings it to 195,000. Acres are a measured quantity with a floor of 1, and the texts
// print them without decimals. The airspace flag and the pilot licence reference are both
// required.
const Policy<DroneMission> industry::kDroneMissionPolicy{
    .party = &DroneMission::estate_or_farm_client, .amount = {.quantity = &DroneMission::acres_sprayed, .floor = 1,
               .rate = &DroneMission::rate_per_acre, .fee = &DroneMission::chemical_mix_handling_fee},
    .gate = {.flag = &DroneMission::airspace_cleared, .reference = &DroneMission::kcaa_rpa_pilot_license_ref,
             .text = "KCAA Drone RPA Gate Blocked: Licensed RPA pilot ref and airspace clearance are required before "
                     "flight billing.", .sample = "KCAA-RPA-2026-119"},
    .variant = Variant::Receipt, .document = &DroneMission::receipt_doc_number,
    .notes = {"Agri-Drone Mission %1 (%2 · %3 acres · RPA %4)", {&DroneMission::mission_number,
              &DroneMission::crop_and_drone_fleet_spec, {&DroneMission::acres_sprayed, 0},
              &DroneMission::kcaa_rpa_pilot_license_ref}},
    .lines = {{{"%1 — Precision Drone Spraying & Mapping (%2 acres)", {&DroneMission::mission_number,
                {&DroneMission::acres_sprayed, 0}}}, "mission"}},
    .summary = {"Flown %1 (%2 · %3 acres · %4 %5)", {&DroneMission::mission_number,
                &DroneMission::estate_or_farm_client, {&DroneMission::acres_sprayed, 0}, &DroneMission::currency,
                Arg<DroneMission>::amount(0)}},
    .firstCheck = "Enter farm/estate client and valid sprayed acreage & rate.",
    .failure = "Failed to issue agri-drone mission receipt.", .auditType = "agri_drone_mission_billed"};

} // namespace zuvenika

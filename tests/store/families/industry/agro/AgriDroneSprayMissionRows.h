#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kFlyDrone)(const QString&, AgriDroneSprayMission&, bool, const QString&, FinancialDocument*,
                                              QString*) = &AgroVault::verifyRpaAndBillDroneMission;

inline MemberRows agriDroneSprayMissionRows()
{
    MemberRows m;
    m.families = {
        {"agri_drone_spray_missions_",
         industryFamily(industry::kDroneMissionPolicy, &AgroVault::verifyRpaAndBillDroneMission)},
    };
    m.outsideDefaults = {
        {"agri_drone_spray_missions_", "crop_and_drone_fleet_spec",
         QString::fromUtf8("Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide")},
        {"agri_drone_spray_missions_", "acres_sprayed", 150},
        {"agri_drone_spray_missions_", "rate_per_acre", 1200},
        {"agri_drone_spray_missions_", "chemical_mix_handling_fee", 15000},
        {"agri_drone_spray_missions_", "kcaa_rpa_pilot_license_ref", ""},
        {"agri_drone_spray_missions_", "airspace_cleared", false},
        {"agri_drone_spray_missions_", "status", "mission_flown_billed"},
    };
    m.bookedDefaults = {{"agri_drone_spray_missions_", 195000, "1020"}};
    m.names = named(&AgriDroneSprayMission::id, &AgriDroneSprayMission::tenant_id,
                    &AgriDroneSprayMission::mission_number, &AgriDroneSprayMission::estate_or_farm_client,
                    &AgriDroneSprayMission::crop_and_drone_fleet_spec, &AgriDroneSprayMission::acres_sprayed,
                    &AgriDroneSprayMission::rate_per_acre, &AgriDroneSprayMission::chemical_mix_handling_fee,
                    &AgriDroneSprayMission::kcaa_rpa_pilot_license_ref, &AgriDroneSprayMission::airspace_cleared,
                    &AgriDroneSprayMission::receipt_doc_number, &AgriDroneSprayMission::status,
                    &AgriDroneSprayMission::currency, &AgriDroneSprayMission::created_at,
                    &agriDroneSprayMissionFromJson, &agriDroneSprayMissionToJson,
                    &AgroVault::getAgriDroneSprayMissions,
                    static_cast<bool (*)(const AgriDroneSprayMission&)>(&industry::passesGate),
                    static_cast<QString (*)(const AgriDroneSprayMission&)>(&industry::referenceSample), kFlyDrone);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgriDroneSprayMission.h"
#include "store/families/industry/agro/AgroVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance

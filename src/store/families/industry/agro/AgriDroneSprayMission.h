#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A spraying mission per acre (at least one) plus the chemical handling fee, once the flight's
// airspace is cleared and the KCAA pilot licence is given.
#define ZUVENIKA_AGRI_DRONE_SPRAY_MISSION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mission_number) \
    F(Text, estate_or_farm_client) \
    F(Text, crop_and_drone_fleet_spec, "Hexacopter Sprayer 30L · 150-Acre Wheat Fungicide") \
    F(Number, acres_sprayed, 150) \
    F(Number, rate_per_acre, 1200) \
    F(Number, chemical_mix_handling_fee, 15000) \
    F(Text, kcaa_rpa_pilot_license_ref) \
    F(Flag, airspace_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mission_flown_billed")
ZUVENIKA_INDUSTRY_RECORD(AgriDroneSprayMission, agriDroneSprayMissionFromJson, agriDroneSprayMissionToJson,
                         ZUVENIKA_AGRI_DRONE_SPRAY_MISSION, kAgriDroneSprayMissions, agriDroneSprayMissions,
                         kDroneMissionPolicy);

} // namespace zuvenika

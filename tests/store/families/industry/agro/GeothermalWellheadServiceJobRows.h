#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows geothermalWellheadServiceJobRows()
{
    MemberRows m;
    m.families = {
        {"geothermal_wellhead_service_jobs_",
         industryFamily(industry::kGeothermalWellheadPolicy, &AgroVault::verifySteamPressureAndBillGeo)},
    };
    m.outsideDefaults = {
        {"geothermal_wellhead_service_jobs_", "well_pad_and_separator_spec", "Olkaria OW-914B Steam Separator Descaling + Enthalpy Discharge Test"},
        {"geothermal_wellhead_service_jobs_", "wellheads_tested", 3},
        {"geothermal_wellhead_service_jobs_", "rate_per_wellhead", 520000},
        {"geothermal_wellhead_service_jobs_", "silica_descaling_and_valves_fee", 240000},
        {"geothermal_wellhead_service_jobs_", "wellhead_steam_pressure_bar", 16.4},
        {"geothermal_wellhead_service_jobs_", "epra_geothermal_engineer_ref", ""},
        {"geothermal_wellhead_service_jobs_", "status", "epra_steam_pressure_cleared"},
    };
    m.bookedDefaults = {{"geothermal_wellhead_service_jobs_", 1800000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance

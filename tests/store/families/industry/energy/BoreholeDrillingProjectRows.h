#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows boreholeDrillingProjectRows()
{
    MemberRows m;
    m.families = {
        {"borehole_drilling_projects_",
         industryFamily(industry::kBoreholeProjectPolicy, &EnergyVault::verifyWraAndInvoiceBorehole)},
    };
    m.outsideDefaults = {
        {"borehole_drilling_projects_", "casing_and_yield_spec",
         QString::fromUtf8("220m Drilled · Steel Casing · 12 m³/hr 24hr Yield")},
        {"borehole_drilling_projects_", "drilled_meters", 220},
        {"borehole_drilling_projects_", "rate_per_meter", 7500},
        {"borehole_drilling_projects_", "hydro_survey_and_pump_test_fee", 250000},
        {"borehole_drilling_projects_", "wra_permit_and_yield_log_verified", false},
        {"borehole_drilling_projects_", "wra_permit_number", ""},
        {"borehole_drilling_projects_", "status", "yield_tested_wra_handed_over"},
    };
    m.bookedDefaults = {{"borehole_drilling_projects_", 1900000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance

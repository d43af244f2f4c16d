#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSafetyServiceCertJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows fireSafetyServiceCertJobRows()
{
    MemberRows m;
    m.families = {
        {"fire_safety_service_jobs_",
         industryFamily(industry::kFireSafetyPolicy, &EnergyVault::certifyFireSafetyAndInvoice)},
    };
    m.outsideDefaults = {
        {"fire_safety_service_jobs_", "equipment_scope_spec", "24x 9kg CO2/DCP Extinguishers & Hose Reels"},
        {"fire_safety_service_jobs_", "cylinders_serviced_count", 24},
        {"fire_safety_service_jobs_", "service_refill_fee_per_unit", 1800},
        {"fire_safety_service_jobs_", "hydrostatic_pressure_passed", false},
        {"fire_safety_service_jobs_", "county_fire_cert_ref", ""},
        {"fire_safety_service_jobs_", "status", "fire_cleared_invoiced"},
    };
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/ColocationDataCenterLease.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows colocationDataCenterLeaseRows()
{
    MemberRows m;
    m.families = {
        {"colocation_datacenter_leases_",
         industryFamily(industry::kColocationLeasePolicy, &EnergyVault::billColocationRackAndSlaUptime)},
    };
    m.outsideDefaults = {
        {"colocation_datacenter_leases_", "rack_cage_and_u_count", "Tier-3 Hall A · Rack R14 (42U)"},
        {"colocation_datacenter_leases_", "monthly_rack_space_fee", 140000},
        {"colocation_datacenter_leases_", "metered_power_kw_draw", 6},
        {"colocation_datacenter_leases_", "rate_per_kw_month", 15000},
        {"colocation_datacenter_leases_", "pue_multiplier", 1.4},
        {"colocation_datacenter_leases_", "measured_uptime_percent", 99.98},
        {"colocation_datacenter_leases_", "sla_target_uptime_percent", 99.95},
        {"colocation_datacenter_leases_", "sla_breach_credit_percent", 10},
        {"colocation_datacenter_leases_", "status", "billed_sla_compliant"},
    };
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows evBatterySwapStationLogRows()
{
    MemberRows m;
    m.families = {
        {"ev_battery_swap_logs_",
         industryFamily(industry::kBatterySwapPolicy, &EnergyVault::verifySohAndInvoiceBatterySwap)},
    };
    m.outsideDefaults = {
        {"ev_battery_swap_logs_", "battery_pack_serial_id", "LFP-72V-PACK-8812"},
        {"ev_battery_swap_logs_", "swaps_billed_count", 30},
        {"ev_battery_swap_logs_", "fee_per_swap", 250},
        {"ev_battery_swap_logs_", "measured_soh_percent", 92},
        {"ev_battery_swap_logs_", "status", "healthy_pack_dispatched"},
    };
    return m;
}

} // namespace zuvenika::test::conformance

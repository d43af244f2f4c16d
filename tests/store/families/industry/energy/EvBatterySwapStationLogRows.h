#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EvBatterySwapStationLog.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSwap)(const QString&, EvBatterySwapStationLog&, bool, FinancialDocument*,
                                          QString*) = &EnergyVault::verifySohAndInvoiceBatterySwap;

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
    m.names = named(&EvBatterySwapStationLog::id, &EvBatterySwapStationLog::tenant_id,
                    &EvBatterySwapStationLog::swap_ticket_number, &EvBatterySwapStationLog::rider_or_fleet_account,
                    &EvBatterySwapStationLog::battery_pack_serial_id, &EvBatterySwapStationLog::swaps_billed_count,
                    &EvBatterySwapStationLog::fee_per_swap, &EvBatterySwapStationLog::measured_soh_percent,
                    &EvBatterySwapStationLog::invoice_doc_number, &EvBatterySwapStationLog::status,
                    &EvBatterySwapStationLog::currency, &EvBatterySwapStationLog::created_at,
                    &evBatterySwapStationLogFromJson, &evBatterySwapStationLogToJson,
                    &EnergyVault::getEvBatterySwapLogs,
                    static_cast<bool (*)(const EvBatterySwapStationLog&)>(&industry::passesGate),
                    static_cast<QString (*)(const EvBatterySwapStationLog&)>(&industry::referenceSample), kSwap);
    return m;
}

} // namespace zuvenika::test::conformance

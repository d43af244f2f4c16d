#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ColdStoragePalletBillingLog.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows coldStoragePalletBillingLogRows()
{
    MemberRows m;
    m.families = {
        {"cold_storage_pallet_logs_",
         industryFamily(industry::kColdStoragePolicy, &ConstructionVault::verifyCoreTempAndBillColdStorage)},
    };
    m.outsideDefaults = {
        {"cold_storage_pallet_logs_", "commodity_and_chamber_id", QString::fromUtf8("Frozen Tilapia Fillets · Chamber B-2")},
        {"cold_storage_pallet_logs_", "pallets_stored_count", 12},
        {"cold_storage_pallet_logs_", "days_in_cold_storage", 14},
        {"cold_storage_pallet_logs_", "rate_per_pallet_day", 450},
        {"cold_storage_pallet_logs_", "blast_freeze_cycle_fee", 9500},
        {"cold_storage_pallet_logs_", "core_temp_celsius", -20.5},
        {"cold_storage_pallet_logs_", "status", "cold_chain_verified_billed"},
    };
    return m;
}

} // namespace zuvenika::test::conformance

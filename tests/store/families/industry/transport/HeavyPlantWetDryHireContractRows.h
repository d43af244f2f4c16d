#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/HeavyPlantWetDryHireContract.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillHire)(const QString&, HeavyPlantWetDryHireContract&, FinancialDocument*,
                                              QString*) = &TransportVault::closeAndBillHeavyPlantHireContract;

inline MemberRows heavyPlantWetDryHireContractRows()
{
    MemberRows m;
    m.families = {
        {"heavy_plant_hire_contracts_",
         industryFamily(industry::kHeavyPlantHirePolicy, &TransportVault::closeAndBillHeavyPlantHireContract)},
    };
    m.outsideDefaults = {
        {"heavy_plant_hire_contracts_", "machine_and_reg", QString::fromUtf8("CAT 320D Excavator · KHMA-552C")},
        {"heavy_plant_hire_contracts_", "hire_mode", "wet_hire"},
        {"heavy_plant_hire_contracts_", "worked_hours_or_days", 40},
        {"heavy_plant_hire_contracts_", "rate_per_hour_or_day", 6500},
        {"heavy_plant_hire_contracts_", "low_loader_mobilization_fee", 45000},
        {"heavy_plant_hire_contracts_", "site_diesel_backcharge_amount", 0},
        {"heavy_plant_hire_contracts_", "status", "completed_billed"},
    };
    m.names = named(&heavyPlantWetDryHireContractFromJson, &heavyPlantWetDryHireContractToJson,
                    &TransportVault::getHeavyPlantHireContracts, kBillHire);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/BulkTankDipReconciliation.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRecordDip)(const QString&, BulkTankDipReconciliation&,
                                               QString*) = &EnergyVault::recordBulkTankDipReconciliation;

inline MemberRows bulkTankDipReconciliationRows()
{
    MemberRows m;
    m.families = {
        {"bulk_tank_dip_logs_",
         industryFamilyWithoutDocument(industry::kTankDipPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BulkTankDipReconciliation& d,
                                          QString* error) { return faceOf<EnergyVault>(db).recordBulkTankDipReconciliation(tenant, d, error); })},
    };
    m.outsideDefaults = {
        {"bulk_tank_dip_logs_", "unit_cost_per_liter", 180},
        {"bulk_tank_dip_logs_", "allowed_tolerance_liters", 15},
        {"bulk_tank_dip_logs_", "currency", "KES"},
    };
    m.names = named(&bulkTankDipReconciliationFromJson, &bulkTankDipReconciliationToJson,
                    &EnergyVault::getBulkTankDipLogs, &tankDipExpectedLiters, &tankDipShrinkage, kRecordDip);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/ColdChainTempLog.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kLogColdReading)(const QString&, ColdChainTempLog&,
                                                    QString*) = &WarehouseVault::recordColdChainTempLog;

inline MemberRows coldChainTempLogRows()
{
    MemberRows m;
    m.families = {
        {"cold_chain_temp_logs_",
         industryFamilyWithoutDocument(industry::kColdChainLogPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ColdChainTempLog& l,
                                          QString* error) { return faceOf<WarehouseVault>(db).recordColdChainTempLog(tenant, l, error); })},
    };
    m.outsideDefaults = {
        {"cold_chain_temp_logs_", "min_allowed_temp_c", 2},
        {"cold_chain_temp_logs_", "max_allowed_temp_c", 8},
        {"cold_chain_temp_logs_", "recorded_temp_c", 4.5},
    };
    m.names = named(&coldChainTempLogFromJson, &coldChainTempLogToJson, &WarehouseVault::getColdChainTempLogs,
                    &coldChainExcursion, kLogColdReading);
    return m;
}

} // namespace zuvenika::test::conformance

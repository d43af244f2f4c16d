#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/EquipmentRuntimeMeterLog.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kMeter)(const QString&, EquipmentRuntimeMeterLog&, bool, double, ExpenseBill*,
                                           QString*) = &EnergyVault::recordEquipmentRuntimeMeterLog;

inline MemberRows equipmentRuntimeMeterLogRows()
{
    MemberRows m;
    m.families = {
        {"equipment_runtime_meter_logs_",
         industryFamilyWithoutDocument(industry::kRuntimeMeterPolicy,
                                       [](VaultDatabase& db, const QString& tenant, EquipmentRuntimeMeterLog& l,
                                          QString* error) {
                                           l.maintenance_expense_amount = 18000;
                                           return faceOf<EnergyVault>(db).recordEquipmentRuntimeMeterLog(tenant, l, true, 250, nullptr,
                                                                                    error);
                                       })},
    };
    m.names = named(&equipmentRuntimeMeterLogFromJson, &equipmentRuntimeMeterLogToJson,
                    &EnergyVault::getEquipmentRuntimeMeterLogs, kMeter);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kWeigh)(const QString&, CooperativeDailyWeighmentRecord&,
                                           QString*) = &AgroVault::recordCooperativeDailyWeighment;
inline bool (VaultDatabase::*const kPayFarmer)(const QString&, const QString&, const QString&, ExpenseBill*,
                                               QString*) = &AgroVault::settleCooperativeFarmerPayout;

inline MemberRows cooperativeDailyWeighmentRecordRows()
{
    MemberRows m;
    m.families = {
        {"cooperative_weighments_",
         industryFamilyWithoutDocument(industry::kCooperativeWeighmentPolicy,
                                       [](VaultDatabase& db, const QString& tenant,
                                          CooperativeDailyWeighmentRecord& w, QString* error) {
                                           if (w.morning_kg == 0 && !w.farmer_name.isEmpty())
                                               w.morning_kg = 7.5, w.evening_kg = 5;
                                           return faceOf<AgroVault>(db).recordCooperativeDailyWeighment(tenant, w, error);
                                       })},
    };
    m.names = named(&cooperativeDailyWeighmentRecordFromJson, &cooperativeDailyWeighmentRecordToJson,
                    &AgroVault::getCooperativeWeighments, kWeigh, kPayFarmer);
    return m;
}

} // namespace zuvenika::test::conformance

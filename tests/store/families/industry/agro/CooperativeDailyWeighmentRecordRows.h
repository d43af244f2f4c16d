#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance

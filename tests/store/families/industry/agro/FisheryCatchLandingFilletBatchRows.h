#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FisheryCatchLandingFilletBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kLandCatch)(const QString&, FisheryCatchLandingFilletBatch&, const QString&, ExpenseBill*,
                                               QString*) = &AgroVault::weighFishLandingPayoutAndIntakeFillets;

inline MemberRows fisheryCatchLandingFilletBatchRows()
{
    MemberRows m;
    m.families = {
        {"fishery_catch_landings_",
         industryFamilyWithoutDocument(industry::kFisheryLandingPolicy,
                                       [](VaultDatabase& db, const QString& tenant, FisheryCatchLandingFilletBatch& l,
                                          QString* error) {
                                           return faceOf<AgroVault>(db).weighFishLandingPayoutAndIntakeFillets(tenant, l, "", nullptr,
                                                                                            error);
                                       })},
    };
    m.names = named(&fisheryCatchLandingFilletBatchFromJson, &fisheryCatchLandingFilletBatchToJson,
                    &AgroVault::getFisheryCatchLandings, &fisheryFilletKg, kLandCatch);
    return m;
}

} // namespace zuvenika::test::conformance

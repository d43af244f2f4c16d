#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBake)(const QString&, BakeryKitchenYieldBatch&,
                                          QString*) = &AgroVault::logBakeryKitchenYieldBatch;
inline bool (VaultDatabase::*const kMarkdown)(const QString&, const QString&, const QString&, double,
                                              QString*) = &AgroVault::applyBakeryEveningMarkdownOrClose;

inline MemberRows bakeryKitchenYieldBatchRows()
{
    MemberRows m;
    m.families = {
        {"bakery_kitchen_yield_batches_",
         industryFamilyWithoutDocument(industry::kBakeryYieldPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BakeryKitchenYieldBatch& b,
                                          QString* error) { return faceOf<AgroVault>(db).logBakeryKitchenYieldBatch(tenant, b, error); })},
    };
    m.names = named(&bakeryKitchenYieldBatchFromJson, &bakeryKitchenYieldBatchToJson,
                    &AgroVault::getBakeryKitchenYieldBatches, kBake, kMarkdown);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBottleHoney)(const QString&, ApiaryHoneyExtractionBatch&, bool, const QString&,
                                                 ExpenseBill*, QString*) = &AgroVault::extractHoneyQcPayAndBottleStock;

inline MemberRows apiaryHoneyExtractionBatchRows()
{
    MemberRows m;
    m.families = {
        {"apiary_honey_batches_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kApiaryHoneyPolicy, [](VaultDatabase& db, const QString& tenant,
                                                  ApiaryHoneyExtractionBatch& h, bool gate, FinancialDocument*,
                                                  QString* error) {
                     return faceOf<AgroVault>(db).extractHoneyQcPayAndBottleStock(tenant, h, gate, "", nullptr, error);
                 });
             f.documents = false;
             return f;
         }()},
    };
    m.names = named(&apiaryHoneyExtractionBatchFromJson, &apiaryHoneyExtractionBatchToJson,
                    &AgroVault::getApiaryHoneyBatches, &apiaryHoneyJars,
                    static_cast<bool (*)(const ApiaryHoneyExtractionBatch&)>(&industry::passesGate), kBottleHoney);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/ApiaryHoneyExtractionBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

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
    return m;
}

} // namespace zuvenika::test::conformance

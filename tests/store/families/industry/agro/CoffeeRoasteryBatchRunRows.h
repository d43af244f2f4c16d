#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRoast)(const QString&, CoffeeRoasteryBatchRun&, bool,
                                           QString*) = &AgroVault::roastAndQcReleaseCoffeeBatch;

inline MemberRows coffeeRoasteryBatchRunRows()
{
    MemberRows m;
    m.families = {
        // Its defaults pass: the refused record has no origin.
        {"coffee_roastery_batches_",
         [] {
             IndustryFamily f = industryFamilyCalling(
                 industry::kCoffeeRoastPolicy, [](VaultDatabase& db, const QString& tenant, CoffeeRoasteryBatchRun& b,
                                                  bool gate, FinancialDocument*, QString* error) {
                     return faceOf<AgroVault>(db).roastAndQcReleaseCoffeeBatch(tenant, b, gate, error);
                 });
             f.documents = false;
             f.refusedOverDefaults = {{"origin_and_roast_profile", ""}};
             return f;
         }()},
    };
    m.names = named(&coffeeRoasteryBatchRunFromJson, &coffeeRoasteryBatchRunToJson,
                    &AgroVault::getCoffeeRoasteryBatches, &coffeeRoastPacks,
                    static_cast<bool (*)(const CoffeeRoasteryBatchRun&)>(&industry::passesGate), kRoast);
    return m;
}

} // namespace zuvenika::test::conformance

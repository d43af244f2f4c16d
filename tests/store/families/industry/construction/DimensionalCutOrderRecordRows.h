#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/DimensionalCutOrderRecord.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCut)(const QString&, DimensionalCutOrderRecord&, const QString&, FinancialDocument*,
                                         QString*) = &ConstructionVault::recordDimensionalCutOrder;

inline MemberRows dimensionalCutOrderRecordRows()
{
    MemberRows m;
    m.families = {
        {"dimensional_cut_orders_",
         industryFamilyCalling(industry::kDimensionalCutPolicy,
                               [](VaultDatabase& db, const QString& tenant, DimensionalCutOrderRecord& c, bool,
                                  FinancialDocument* out, QString* error) {
                                   if (c.material_name.isEmpty())
                                       c.material_name = QStringLiteral("6mm Clear Glass");
                                   if (c.rate_per_unit == 0 && !c.customer_name.isEmpty())
                                       c.rate_per_unit = 1000;
                                   return faceOf<ConstructionVault>(db).recordDimensionalCutOrder(tenant, c, "", out, error);
                               })},
    };
    m.names = named(&dimensionalCutOrderRecordFromJson, &dimensionalCutOrderRecordToJson,
                    &ConstructionVault::getDimensionalCutOrders, kCut);
    return m;
}

} // namespace zuvenika::test::conformance

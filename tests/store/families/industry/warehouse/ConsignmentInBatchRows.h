#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReceiveConsignment)(const QString&, ConsignmentInBatch&,
                                                        QString*) = &WarehouseVault::receiveConsignmentInStock;
inline bool (VaultDatabase::*const kSettleConsignment)(const QString&, const QString&, double, const QString&, ExpenseBill*,
                                                       QString*) = &WarehouseVault::settleConsignmentInSoldUnits;

inline MemberRows consignmentInBatchRows()
{
    MemberRows m;
    m.families = {
        {"consignment_in_batches_",
         industryFamilyWithoutDocument(industry::kConsignmentInPolicy,
                                       [](VaultDatabase& db, const QString& tenant, ConsignmentInBatch& b,
                                          QString* error) {
                                           if (b.qty_received == 0)
                                               b.qty_received = 24, b.supplier_payout_per_unit = 250;
                                           return faceOf<WarehouseVault>(db).receiveConsignmentInStock(tenant, b, error);
                                       })},
    };
    m.names = named(&consignmentInBatchFromJson, &consignmentInBatchToJson, &WarehouseVault::getConsignmentInBatches,
                    kReceiveConsignment, kSettleConsignment);
    return m;
}

} // namespace zuvenika::test::conformance

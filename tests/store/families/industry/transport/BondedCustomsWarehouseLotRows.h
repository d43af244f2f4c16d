#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/BondedCustomsWarehouseLot.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRegisterBondedLot)(const QString&, BondedCustomsWarehouseLot&,
                                                       QString*) = &TransportVault::registerBondedCustomsWarehouseLot;
inline bool (VaultDatabase::*const kReleaseExBond)(const QString&, const QString&, double, const QString&, FinancialDocument*,
                                                   QString*) = &TransportVault::releasePartialExBondCargoAndBill;

inline MemberRows bondedCustomsWarehouseLotRows()
{
    MemberRows m;
    m.families = {
        {"bonded_customs_warehouse_lots_",
         industryFamilyWithoutDocument(industry::kBondedLotPolicy,
                                       [](VaultDatabase& db, const QString& tenant, BondedCustomsWarehouseLot& l,
                                          QString* error) {
                                           return faceOf<TransportVault>(db).registerBondedCustomsWarehouseLot(tenant, l, error);
                                       })},
    };
    m.outsideDefaults = {
        {"bonded_customs_warehouse_lots_", "customs_entry_c_number", "C-2026-MSA-44109"},
        {"bonded_customs_warehouse_lots_", "commodity_description", "Imported Industrial Raw Materials"},
        {"bonded_customs_warehouse_lots_", "total_bonded_units", 200},
        {"bonded_customs_warehouse_lots_", "released_ex_bond_units", 0},
        {"bonded_customs_warehouse_lots_", "deferred_duty_per_unit", 4200},
        {"bonded_customs_warehouse_lots_", "bonded_storage_fee_per_unit_released", 650},
        {"bonded_customs_warehouse_lots_", "status", "under_customs_bond"},
    };
    m.names = named(&bondedCustomsWarehouseLotFromJson, &bondedCustomsWarehouseLotToJson,
                    &TransportVault::getBondedCustomsWarehouseLots, &bondedUnitsRemaining, kRegisterBondedLot,
                    kReleaseExBond);
    return m;
}

} // namespace zuvenika::test::conformance

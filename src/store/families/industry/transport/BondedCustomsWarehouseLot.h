#pragma once

#include "store/frame/SharedRecords.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBondedCustomsWarehouseLotFullyExBonded[] = "fully_ex_bonded";
inline constexpr char kBondedCustomsWarehouseLotUnderCustomsBond[] = "under_customs_bond";

class VaultCore;

// Imported cargo held under customs bond: taken in without posting, released in parts against a
// paid ex-bond entry, the warehouse's handling fee on each release invoiced.
#define ZUVENIKA_BONDED_CUSTOMS_WAREHOUSE_LOT(F)                                                                       \
    ZUVENIKA_FAMILY_KEYS(F)                                                                                            \
    F(Ref, bond_lot_number) /* "BND-WHS-0001" */                                                                       \
    F(Text, importer_name)                                                                                             \
    F(Text, customs_entry_c_number, "C-2026-MSA-44109")                                                                \
    F(Text, commodity_description, "Imported Industrial Raw Materials")                                                \
    F(Number, total_bonded_units, 200)                                                                                 \
    F(Number, released_ex_bond_units, 0)                                                                               \
    F(Number, deferred_duty_per_unit, 4200) /* kept with the lot; the duty is not billed here */                       \
    F(Number, bonded_storage_fee_per_unit_released, 650)                                                               \
    F(Text, last_ex_bond_entry_ref)                                                                                    \
    F(Text, last_invoice_doc_number)                                                                                   \
    ZUVENIKA_INDUSTRY_TAIL(F, kBondedCustomsWarehouseLotUnderCustomsBond)
ZUVENIKA_POLICY_RECORD(BondedCustomsWarehouseLot, bondedCustomsWarehouseLotFromJson, bondedCustomsWarehouseLotToJson,
                       ZUVENIKA_BONDED_CUSTOMS_WAREHOUSE_LOT, kBondedWarehouseLots, kBondedLotPolicy);

// The units still under bond: the total less those released, never below 0.
double bondedUnitsRemaining(const BondedCustomsWarehouseLot& lot);

// The getter's records as the store's cache keeps them, shared rather than copied (a register's
// fill reads them at every refresh).
SharedRecords<BondedCustomsWarehouseLot> sharedBondedCustomsWarehouseLots(const VaultCore& store,
                                                                          const QString& tenantId);

} // namespace zuvenika

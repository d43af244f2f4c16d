/*
 * Holds the expectations for invoicing a chilled cut-flower lot whose gate concerns the packhouse
 * core temperature. Control is simple: one call builds the billing entry, the default values and
 * the booked total, then returns them together with the list of required members. The booked total
 * rests on the carton count, price and fee among the defaults, so those four figures have to
 * change together. The repeated table name is what links the rows.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kExportFlowerLot)(const QString&, FlowerColdChainExportLot&, bool, FinancialDocument*,
                                                     QString*) = &AgroVault::verifyColdChainAndInvoiceFlowerLot;

inline MemberRows flowerColdChainExportLotRows()
{
    MemberRows m;
    // Policy and operation are given side by side as a pair. The policy comes from the industry
    // namespace and the operation from the vault, and this entry is where the two are joined for
    // this table.
    m.families = {
        {"flower_coldchain_export_lots_",
         industryFamily(industry::kColdChainFlowerPolicy, &AgroVault::verifyColdChainAndInvoiceFlowerLot)},
    };
    // The temperature is a fractional default, 2.6, while the carton count and money figures are
    // whole numbers. The count of 240 also appears inside the spec text, so a new default has to
    // be written in both places.
    m.outsideDefaults = {
        {"flower_coldchain_export_lots_", "cultivar_and_cold_box_spec", QString::fromUtf8("Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons")},
        {"flower_coldchain_export_lots_", "export_cartons_packed", 240},
        {"flower_coldchain_export_lots_", "fob_price_per_carton", 6800},
        {"flower_coldchain_export_lots_", "vacuum_precool_and_phyto_fee", 68000},
        {"flower_coldchain_export_lots_", "packhouse_core_temp_celsius", 2.6},
        {"flower_coldchain_export_lots_", "kephis_phytosanitary_cert_ref", ""},
        {"flower_coldchain_export_lots_", "status", "coldchain_kephis_cleared"},
    };
    // 240 cartons x 6800 = 1632000, plus the 68000 precooling and phytosanitary fee, gives
    // 1700000.
    m.bookedDefaults = {{"flower_coldchain_export_lots_", 1700000, "1100"}};
    // The two casts name the FlowerColdChainExportLot overloads outright. If either overload were
    // removed or its return type changed, the cast itself would fail to compile.
    m.names = named(&FlowerColdChainExportLot::id, &FlowerColdChainExportLot::tenant_id,
                    &FlowerColdChainExportLot::phyto_export_number,
                    &FlowerColdChainExportLot::eu_auction_or_air_freight_buyer,
                    &FlowerColdChainExportLot::cultivar_and_cold_box_spec,
                    &FlowerColdChainExportLot::export_cartons_packed, &FlowerColdChainExportLot::fob_price_per_carton,
                    &FlowerColdChainExportLot::vacuum_precool_and_phyto_fee,
                    &FlowerColdChainExportLot::packhouse_core_temp_celsius,
                    &FlowerColdChainExportLot::kephis_phytosanitary_cert_ref,
                    &FlowerColdChainExportLot::invoice_doc_number, &FlowerColdChainExportLot::status,
                    &FlowerColdChainExportLot::currency, &FlowerColdChainExportLot::created_at,
                    &flowerColdChainExportLotFromJson, &flowerColdChainExportLotToJson,
                    &AgroVault::getFlowerColdChainExportLots,
                    static_cast<bool (*)(const FlowerColdChainExportLot&)>(&industry::passesGate),
                    static_cast<QString (*)(const FlowerColdChainExportLot&)>(&industry::referenceSample),
                    kExportFlowerLot);
    return m;
}

} // namespace zuvenika::test::conformance

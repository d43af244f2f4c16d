#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows flowerColdChainExportLotRows()
{
    MemberRows m;
    m.families = {
        {"flower_coldchain_export_lots_",
         industryFamily(industry::kColdChainFlowerPolicy, &AgroVault::verifyColdChainAndInvoiceFlowerLot)},
    };
    m.outsideDefaults = {
        {"flower_coldchain_export_lots_", "cultivar_and_cold_box_spec", QString::fromUtf8("Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons")},
        {"flower_coldchain_export_lots_", "export_cartons_packed", 240},
        {"flower_coldchain_export_lots_", "fob_price_per_carton", 6800},
        {"flower_coldchain_export_lots_", "vacuum_precool_and_phyto_fee", 68000},
        {"flower_coldchain_export_lots_", "packhouse_core_temp_celsius", 2.6},
        {"flower_coldchain_export_lots_", "kephis_phytosanitary_cert_ref", ""},
        {"flower_coldchain_export_lots_", "status", "coldchain_kephis_cleared"},
    };
    m.bookedDefaults = {{"flower_coldchain_export_lots_", 1700000, "1100"}};
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Cartons packed (at least one billed) at the free-on-board price plus pre-cooling and the
// phytosanitary fee, invoiced once the core temperature is at most 4.0 C and the certificate is given.
#define ZUVENIKA_FLOWER_COLD_CHAIN_EXPORT_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, phyto_export_number) \
    F(Text, eu_auction_or_air_freight_buyer) \
    F(Text, cultivar_and_cold_box_spec, "Red Naomi & Rhodos 60cm Roses · 240 Vacuum-Cooled Cartons") \
    F(Whole, export_cartons_packed, 240) \
    F(Number, fob_price_per_carton, 6800) \
    F(Number, vacuum_precool_and_phyto_fee, 68000) \
    F(Number, packhouse_core_temp_celsius, 2.6) \
    F(Text, kephis_phytosanitary_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "coldchain_kephis_cleared")
ZUVENIKA_INDUSTRY_RECORD(FlowerColdChainExportLot, flowerColdChainExportLotFromJson, flowerColdChainExportLotToJson,
                         ZUVENIKA_FLOWER_COLD_CHAIN_EXPORT_LOT, kFlowerColdChainExportLots, flowerColdChainExportLots,
                         kColdChainFlowerPolicy);

} // namespace zuvenika

#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Export tins of spray-dried camel or goat milk paid at once with the spray-dry and laboratory
// fee, once the aflatoxin M1 assay is at most 0.05 ppb and the KDB export clearance is given.
#define ZUVENIKA_CAMEL_MILK_SPRAY_DRY_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, powder_lot_number) \
    F(Text, gulf_or_specialty_dairy_buyer) \
    F(Text, species_and_tin_pack_spec, "Instant Whole Camel Milk Powder · 500x 1kg Nitrogen-Flushed Tins") \
    F(Whole, export_tins_packed, 500) \
    F(Number, price_per_export_tin, 4200) \
    F(Number, spray_dry_and_aflatoxin_lab_fee, 100000) \
    F(Number, aflatoxin_m1_ppb, 0.02) \
    F(Text, kdb_dairy_export_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "aflatoxin_kdb_export_cleared")
ZUVENIKA_INDUSTRY_RECORD(CamelMilkSprayDryLot, camelMilkSprayDryLotFromJson, camelMilkSprayDryLotToJson,
                         ZUVENIKA_CAMEL_MILK_SPRAY_DRY_LOT, kCamelMilkSprayDryLots, camelMilkSprayDryLots,
                         kMilkPowderPolicy);

} // namespace zuvenika

#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Pallets of annealed bottles invoiced to the bottler plus the annealing and burst-test fee, once
// the measured burst pressure reaches 18 bar and the KEBS lot release is given.
#define ZUVENIKA_GLASS_BOTTLE_FURNACE_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, glass_batch_number) \
    F(Text, beverage_bottler_client) \
    F(Text, mould_and_annealing_spec, "500ml Returnable Amber Beer Bottles · 40 Pallets · Lehrs Annealed") \
    F(Whole, pallets_dispatched, 40) \
    F(Number, price_per_glass_pallet, 68000) \
    F(Number, annealing_and_burst_test_fee, 80000) \
    F(Number, internal_burst_pressure_bar, 21.4) \
    F(Text, kebs_glass_quality_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "burst_18bar_kebs_cleared")
ZUVENIKA_INDUSTRY_RECORD(GlassBottleFurnaceBatch, glassBottleFurnaceBatchFromJson, glassBottleFurnaceBatchToJson,
                         ZUVENIKA_GLASS_BOTTLE_FURNACE_BATCH, kGlassBottleFurnaceBatches, glassBottleFurnaceBatches,
                         kGlassBottlePolicy);

} // namespace zuvenika

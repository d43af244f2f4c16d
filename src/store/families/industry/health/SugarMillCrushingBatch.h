#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// 50 kg bags dispatched (at least one billed) at the mill-gate price plus the cane-lab and levy fee,
// invoiced once the cane juice holds at least 11.5 % pol.
#define ZUVENIKA_SUGAR_MILL_CRUSHING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sugar_batch_number) \
    F(Text, wholesale_distributor_or_outgrower) \
    F(Text, cane_zone_and_sugar_grade_spec, "50kg Brown Mill-White Sugar · 600 Bags (30 MT) · Zone B Cane") \
    F(Whole, fifty_kg_bags_produced, 600) \
    F(Number, mill_gate_price_per_bag, 6200) \
    F(Number, cane_lab_and_afa_levy_fee, 80000) \
    F(Number, pol_sucrose_percent, 13.2) \
    F(Text, afa_sugar_directorate_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pol_sucrose_afa_cleared")
ZUVENIKA_INDUSTRY_RECORD(SugarMillCrushingBatch, sugarMillCrushingBatchFromJson, sugarMillCrushingBatchToJson,
                         ZUVENIKA_SUGAR_MILL_CRUSHING_BATCH, kSugarMillCrushingBatches, sugarMillCrushingBatches,
                         kSugarMillPolicy);

} // namespace zuvenika

#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// Refined oil billed per metric tonne (at least 1 billed) plus the bleaching and FFA laboratory fee,
// once the free fatty acid is at most 0.15 % and the fortification reference given.
#define ZUVENIKA_EDIBLE_OIL_REFINERY_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, refinery_batch_number) \
    F(Text, fmcg_distributor_or_soap_maker) \
    F(Text, refined_oil_and_tanker_spec, "RBD Palm Olein Fortified (Vit A) · 25-MT Bulk Food-Grade Tanker") \
    F(Number, metric_tonnes_refined, 25) \
    F(Number, price_per_refined_tonne, 168000) \
    F(Number, bleaching_and_ffa_lab_fee, 100000) \
    F(Number, free_fatty_acid_percent, 0.08) \
    F(Text, kebs_fortification_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ffa_kebs_fortified_dispatched")
ZUVENIKA_INDUSTRY_RECORD(EdibleOilRefineryBatch, edibleOilRefineryBatchFromJson, edibleOilRefineryBatchToJson,
                         ZUVENIKA_EDIBLE_OIL_REFINERY_BATCH, kEdibleOilRefineryBatches, edibleOilRefineryBatches,
                         kOilRefineryPolicy);

} // namespace zuvenika

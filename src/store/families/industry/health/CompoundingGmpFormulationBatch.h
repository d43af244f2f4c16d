#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCompoundingGmpFormulationBatchGmpReleasedStocked[] = "gmp_released_stocked";

// A compounding pharmacy's bulk batch: the whole bottles its fillable volume yields, taken into stock
// once the batch passed its stability test and a pharmacist or QA officer signed it off.
#define ZUVENIKA_COMPOUNDING_GMP_FORMULATION_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "PHR-GMP-0001" */ \
    F(Text, formula_name_and_strength, "Vitamin C + Niacinamide Serum · 30ml") \
    F(Number, bulk_compounded_ml, 6000) \
    F(Number, fill_loss_and_qc_sample_ml, 300) \
    F(Number, bottle_fill_volume_ml, 30) \
    F(Flag, gmp_stability_passed) /* set by whoever saw the test pass; false until then */ \
    F(Text, pharmacist_qa_sign_off) \
    F(Number, unit_cost_per_bottle, 380) \
    F(Number, retail_price_per_bottle, 1250) \
    F(Text, bottled_stock_item_id) \
    F(Text, status, kCompoundingGmpFormulationBatchGmpReleasedStocked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CompoundingGmpFormulationBatch, compoundingGmpFormulationBatchFromJson,
                       compoundingGmpFormulationBatchToJson, ZUVENIKA_COMPOUNDING_GMP_FORMULATION_BATCH,
                       kCompoundingGmpBatches, kCompoundingGmpPolicy);

// The whole bottles the bulk less its loss fills (a negative loss or volume counting as 0); 0 for a
// fill volume of 0.01 ml or less.
int compoundingGmpBottles(const CompoundingGmpFormulationBatch& batch);

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBottledWaterMicroPlantBatchQcApprovedStocked[] = "qc_approved_stocked";

// A water plant's blowing and filling run: the good bottles packed into whole retail cases and, once
// the laboratory passed the ozone check with the TDS within the batch's limit, taken into stock.
#define ZUVENIKA_BOTTLED_WATER_MICROPLANT_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "BTL-WTR-0001" */ \
    F(Text, brand_and_bottle_size, "House Brand Still · 500ml x 24 Case") \
    F(Whole, pet_preforms_fed_count, 2500, 1) \
    F(Whole, blown_reject_preforms, 100, 0) \
    F(Whole, bottles_per_retail_case, 24, 1) \
    F(Number, tds_lab_reading_ppm, 110) /* measured: the gate tests it */ \
    F(Number, max_safe_tds_ppm, 250) \
    F(Flag, ozone_micro_lab_passed) /* set by whoever saw the check pass; false until then */ \
    F(Number, unit_cost_per_case, 260) \
    F(Number, wholesale_price_per_case, 480) \
    F(Text, packaged_stock_item_id) \
    F(Text, status, kBottledWaterMicroPlantBatchQcApprovedStocked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(BottledWaterMicroPlantBatch, bottledWaterMicroPlantBatchFromJson,
                                bottledWaterMicroPlantBatchToJson, ZUVENIKA_BOTTLED_WATER_MICROPLANT_BATCH,
                                kBottledWaterBatches, kBottledWaterPolicy);

// The whole cases the good bottles fill (a negative reject count counting as 0); 0 for a case of
// fewer than one bottle.
int bottledWaterCases(const BottledWaterMicroPlantBatch& batch);

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCoffeeRoasteryBatchRunQcApprovedPacked[] = "qc_approved_packed";

// A roastery's batch: green beans roasted, the roast cupped and, once it reaches the specialty
// threshold, packed into retail packs taken into stock as a new item.
#define ZUVENIKA_COFFEE_ROASTERY_BATCH_RUN(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, roast_batch_number) /* "RST-COF-0001" */ \
    F(Text, origin_and_roast_profile, "Nyeri AA Washed · Medium Espresso") \
    F(Number, green_bean_input_kg, 50) \
    F(Number, roasted_output_kg, 41) \
    F(Number, cupping_score_points, 86.5) /* measured: the gate tests it */ \
    F(Number, min_specialty_cupping_score, 80) \
    F(Number, pack_weight_grams, 250) \
    F(Number, unit_cost_per_pack, 420) \
    F(Number, retail_price_per_pack, 850) \
    F(Text, packaged_stock_item_id) \
    F(Text, status, kCoffeeRoasteryBatchRunQcApprovedPacked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(CoffeeRoasteryBatchRun, coffeeRoasteryBatchRunFromJson, coffeeRoasteryBatchRunToJson,
                                ZUVENIKA_COFFEE_ROASTERY_BATCH_RUN, kCoffeeRoasteryBatches, kCoffeeRoastPolicy);

// The whole packs the roasted coffee fills; 0 for a pack of 1 g or less.
int coffeeRoastPacks(const CoffeeRoasteryBatchRun& batch);

} // namespace zuvenika

#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBakeryKitchenYieldBatchDayClosed[] = "day_closed";
inline constexpr char kBakeryKitchenYieldBatchFreshOnShelf[] = "fresh_on_shelf";
inline constexpr char kBakeryKitchenYieldBatchMarkdownActive[] = "markdown_active";

// One bake: its units taken into stock, marked down in the evening, the unsold written off at
// closing with the regular price restored.
#define ZUVENIKA_BAKERY_KITCHEN_YIELD_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "BKR-YLD-0001" */ \
    F(Text, product_name) \
    F(Text, item_id) /* the item that holds the batch's stock */ \
    F(Number, expected_yield_units, 50) \
    F(Number, actual_produced_units, 50) \
    F(Number, unit_production_cost, 90) \
    F(Number, regular_selling_price, 180) \
    F(Number, evening_markdown_percent, 35) /* applied within 0..90 */ \
    F(Number, unsold_cleared_units) \
    F(Text, status, kBakeryKitchenYieldBatchFreshOnShelf) /* "markdown_active", "day_closed" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(BakeryKitchenYieldBatch, bakeryKitchenYieldBatchFromJson, bakeryKitchenYieldBatchToJson,
                       ZUVENIKA_BAKERY_KITCHEN_YIELD_BATCH, kBakeryKitchenYieldBatches, kBakeryYieldPolicy);

} // namespace zuvenika

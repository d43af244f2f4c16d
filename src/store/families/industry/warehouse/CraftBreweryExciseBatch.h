#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCraftBreweryExciseBatchExciseStampedStocked[] = "excise_stamped_stocked";

// A beer or wine batch in its bright tank: racked into whole kegs and, once its excise stamp batch
// is given, taken into stock.
#define ZUVENIKA_CRAFT_BREWERY_EXCISE_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "BRW-KGG-0001" */ \
    F(Text, beer_or_wine_style, "Savannah Pale Ale · 30L Kegs") \
    F(Number, original_gravity, 1.056) \
    F(Number, final_gravity, 1.012) \
    F(Number, bright_tank_volume_liters, 600) \
    F(Number, keg_or_case_volume_liters, 30) \
    F(Text, egms_excise_stamp_batch_ref) /* the gate: empty until a stamp batch is given */ \
    F(Number, excise_duty_per_liter, 142.44) /* kept as entered; nothing is reckoned from it */ \
    F(Number, unit_cost_per_keg, 7500) \
    F(Number, wholesale_price_per_keg, 13500) \
    F(Text, keg_stock_item_id) \
    F(Text, status, kCraftBreweryExciseBatchExciseStampedStocked) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CraftBreweryExciseBatch, craftBreweryExciseBatchFromJson, craftBreweryExciseBatchToJson,
                       ZUVENIKA_CRAFT_BREWERY_EXCISE_BATCH, kCraftBreweryBatches, kCraftBreweryPolicy);

// The alcohol by volume from the two gravities, 0 when the final is above the original.
double breweryAbv(const CraftBreweryExciseBatch& batch);
// The whole kegs the bright tank fills; 0 for a keg of 0.01 litres or less.
double breweryKegs(const CraftBreweryExciseBatch& batch);

} // namespace zuvenika

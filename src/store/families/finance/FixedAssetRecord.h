#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One asset of the fixed-asset register, depreciated month by month into the ledger.
#define ZUVENIKA_FIXED_ASSET_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, asset_code) /* "AST-0001" */ \
    F(Text, name) \
    F(Text, category, "Equipment") \
    F(Text, serial_number) \
    F(Text, purchase_date) /* "yyyy-MM-dd" */ \
    F(Number, purchase_cost) \
    F(Number, salvage_value) \
    F(Whole, useful_life_months, 60, 1) /* read as at least 1 */ \
    F(Text, method, "straight_line") /* "straight_line" or "reducing_balance" */ \
    F(Number, annual_rate_percent, 25) \
    F(Number, accumulated_depreciation) \
    F(Text, last_depreciated_ym) /* "yyyy-MM" of the last month charged */ \
    F(Text, status, "active") /* only "active" assets depreciate */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(FixedAssetRecord, fixedAssetFromJson, fixedAssetToJson, ZUVENIKA_FIXED_ASSET_RECORD,
                       kFixedAssets);

} // namespace zuvenika

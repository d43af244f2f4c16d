#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One write-off of stock that expired, broke, spoiled or went missing, valued at cost.
#define ZUVENIKA_STOCK_WASTAGE_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, wastage_number) /* "WST-0001" */ \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, sku) \
    F(Text, unit, "pcs") \
    F(Number, qty_written_off) \
    F(Number, unit_cost) \
    F(Number, total_cost_value) \
    /* "expired", "breakage", "spoilage_kitchen", "damaged_transit", "shrinkage" */ \
    F(Text, reason_category, "expired") \
    F(Text, notes) \
    F(Text, approved_by) \
    F(Text, journal_number) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(StockWastageRecord, stockWastageRecordFromJson, stockWastageRecordToJson,
                       ZUVENIKA_STOCK_WASTAGE_RECORD, kStockWastage);

} // namespace zuvenika

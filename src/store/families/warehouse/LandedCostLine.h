#pragma once

#include "store/frame/FamilyRecord.h"

namespace zuvenika {

// One product line of an import shipment, with its share of the overheads once received.
#define ZUVENIKA_LANDED_COST_LINE(F) \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, qty_received, 1) \
    F(Number, fob_unit_cost) \
    F(Number, weight_kg_per_unit, 1) /* below 0.001 counts as 0.001 */ \
    F(Number, apportioned_overhead_total) /* for the whole line */ \
    F(Number, landed_unit_cost) /* FOB cost plus the line's overhead per unit */
ZUVENIKA_RECORD_STRUCT(LandedCostLine, landedCostLineFromJson, landedCostLineToJson, ZUVENIKA_LANDED_COST_LINE);

} // namespace zuvenika

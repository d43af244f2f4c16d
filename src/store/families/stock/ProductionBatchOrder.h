#pragma once

#include "store/frame/FamilySpec.h"
#include "store/items/BomComponent.h"

namespace zuvenika {

// One executed production batch: the raw materials it consumed and what a unit of it cost.
#define ZUVENIKA_PRODUCTION_BATCH_ORDER(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "MFG-0001" */ \
    F(Text, finished_item_id) \
    F(Text, finished_item_name) \
    F(Text, unit, "pcs") \
    F(Number, planned_qty, 1, 0.001) \
    F(Number, raw_material_cost) \
    F(Number, labour_overhead_cost) \
    F(Number, computed_unit_cost) \
    F(Text, status, "completed") /* always "completed" once stored */ \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(List, components, BomComponent, bomComponentFromJson, bomComponentToJson)
ZUVENIKA_FAMILY_RECORD(ProductionBatchOrder, productionBatchOrderFromJson, productionBatchOrderToJson,
                       ZUVENIKA_PRODUCTION_BATCH_ORDER, kProductionBatches);

} // namespace zuvenika

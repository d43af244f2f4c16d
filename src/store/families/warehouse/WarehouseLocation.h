#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One place where stock is kept (the shop counter, a backroom, a cold room, a branch).
#define ZUVENIKA_WAREHOUSE_LOCATION(F) \
    F(Text, id) /* the key of the location's quantities */ \
    F(Text, tenant_id) \
    F(Ref, location_code) /* "LOC-01" */ \
    F(Text, name) \
    F(Text, location_type, "warehouse") /* "warehouse", "retail_floor", "shop_floor", "cold_room", "branch" */ \
    F(Text, manager_name) \
    F(Flag, is_default) /* holds the catalogue stock not held elsewhere, for items it has no entry of */ \
    F(Text, created_at)
ZUVENIKA_FAMILY_RECORD(WarehouseLocation, warehouseLocationFromJson, warehouseLocationToJson,
                       ZUVENIKA_WAREHOUSE_LOCATION, kWarehouseLocations);

} // namespace zuvenika

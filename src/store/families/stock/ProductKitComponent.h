#pragma once

#include "store/frame/FamilyRecord.h"

namespace zuvenika {

// One stock item in a kit and how many of it one kit holds.
#define ZUVENIKA_PRODUCT_KIT_COMPONENT(F) \
    F(Text, item_id) \
    F(Text, item_name) \
    F(Text, unit, "pcs") \
    F(Number, qty_per_kit, 1)
ZUVENIKA_RECORD_STRUCT(ProductKitComponent, productKitComponentFromJson, productKitComponentToJson,
                       ZUVENIKA_PRODUCT_KIT_COMPONENT);

} // namespace zuvenika

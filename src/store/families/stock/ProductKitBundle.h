#pragma once

#include "store/families/stock/ProductKitComponent.h"
#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A kit of stock items sold as one article at one bundle price; the stand-alone price is what its
// components cost bought one by one.
#define ZUVENIKA_PRODUCT_KIT_BUNDLE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, kit_code) /* "KIT-0001" */ \
    F(Text, kit_name) \
    F(Number, bundle_price) \
    F(Number, standalone_sum_price) \
    /* A component that is not an object keeps its place as one of defaults. */ \
    F(Slots, components, ProductKitComponent, productKitComponentFromJson, productKitComponentToJson) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(ProductKitBundle, productKitBundleFromJson, productKitBundleToJson, ZUVENIKA_PRODUCT_KIT_BUNDLE,
                       kProductKitBundles);

} // namespace zuvenika

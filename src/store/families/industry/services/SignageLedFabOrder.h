#pragma once

#include "store/families/industry/services/Records.h"

namespace zuvenika {

// A sign by its face area (at least half a square metre) plus its LED bill of materials, once the
// engineer signed off wind load and electrical safety.
#define ZUVENIKA_SIGNAGE_LED_FAB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sign_order_number) \
    F(Text, brand_or_client_name) \
    F(Text, sign_type_and_location, "3D Acrylic Illuminated Pylon · Mombasa Rd") \
    F(Number, sign_area_sq_meters, 18) \
    F(Number, rate_per_sq_meter, 9500) \
    F(Number, led_module_and_power_bom_fee, 34000) \
    F(Flag, structural_wind_and_elec_signed) \
    F(Text, engineer_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_installed_paid")
ZUVENIKA_INDUSTRY_RECORD(SignageLedFabOrder, signageLedFabOrderFromJson, signageLedFabOrderToJson,
                         ZUVENIKA_SIGNAGE_LED_FAB_ORDER, kSignageLedFabOrders, signageLedFabOrders, kSignagePolicy);

} // namespace zuvenika

#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// A tiered event cake (at least one tier) plus cold-van delivery, once the allergen disclosure and
// the design proof are signed.
#define ZUVENIKA_CUSTOM_EVENT_CAKE_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cake_order_number) \
    F(Text, couple_or_event_client) \
    F(Text, tiers_flavor_and_decor_spec, "4-Tier Red Velvet & Passion · Gold Leaf Fondant") \
    F(Whole, cake_tiers_count, 4, 1) \
    F(Number, price_per_tier, 14500) \
    F(Number, cold_van_delivery_setup_fee, 6500) \
    F(Flag, allergen_and_design_proof_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "baked_delivered_paid")
ZUVENIKA_INDUSTRY_RECORD(CustomEventCakeOrder, customEventCakeOrderFromJson, customEventCakeOrderToJson,
                         ZUVENIKA_CUSTOM_EVENT_CAKE_ORDER, kCustomEventCakeOrders, customEventCakeOrders,
                         kEventCakePolicy);

} // namespace zuvenika

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows customEventCakeOrderRows()
{
    MemberRows m;
    m.families = {
        {"custom_event_cake_orders_",
         industryFamily(industry::kEventCakePolicy, &HospitalityVault::confirmAllergenAndBillEventCake)},
    };
    m.outsideDefaults = {
        {"custom_event_cake_orders_", "tiers_flavor_and_decor_spec", QString::fromUtf8("4-Tier Red Velvet & Passion · Gold Leaf Fondant")},
        {"custom_event_cake_orders_", "cake_tiers_count", 4},
        {"custom_event_cake_orders_", "price_per_tier", 14500},
        {"custom_event_cake_orders_", "cold_van_delivery_setup_fee", 6500},
        {"custom_event_cake_orders_", "allergen_and_design_proof_signed", false},
        {"custom_event_cake_orders_", "status", "baked_delivered_paid"},
    };
    m.bookedDefaults = {{"custom_event_cake_orders_", 64500, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance

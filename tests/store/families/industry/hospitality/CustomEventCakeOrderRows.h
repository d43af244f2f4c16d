#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBakeEventCake)(const QString&, CustomEventCakeOrder&, bool, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &HospitalityVault::confirmAllergenAndBillEventCake;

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
    m.names = named(&CustomEventCakeOrder::id, &CustomEventCakeOrder::tenant_id,
                    &CustomEventCakeOrder::cake_order_number, &CustomEventCakeOrder::couple_or_event_client,
                    &CustomEventCakeOrder::tiers_flavor_and_decor_spec, &CustomEventCakeOrder::cake_tiers_count,
                    &CustomEventCakeOrder::price_per_tier, &CustomEventCakeOrder::cold_van_delivery_setup_fee,
                    &CustomEventCakeOrder::allergen_and_design_proof_signed, &CustomEventCakeOrder::receipt_doc_number,
                    &CustomEventCakeOrder::status, &CustomEventCakeOrder::currency, &CustomEventCakeOrder::created_at,
                    &customEventCakeOrderFromJson, &customEventCakeOrderToJson,
                    &HospitalityVault::getCustomEventCakeOrders,
                    static_cast<bool (*)(const CustomEventCakeOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const CustomEventCakeOrder&)>(&industry::referenceSample), kBakeEventCake);
    return m;
}

} // namespace zuvenika::test::conformance

#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SignageLedFabOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifySign)(const QString&, SignageLedFabOrder&, bool, const QString&, FinancialDocument*,
                                                 QString*) = &ServicesVault::certifyAndBillSignageOrder;

inline MemberRows signageLedFabOrderRows()
{
    MemberRows m;
    m.families = {
        {"signage_led_fab_orders_",
         industryFamily(industry::kSignagePolicy, &ServicesVault::certifyAndBillSignageOrder)},
    };
    m.outsideDefaults = {
        {"signage_led_fab_orders_", "sign_type_and_location", QString::fromUtf8("3D Acrylic Illuminated Pylon · Mombasa Rd")},
        {"signage_led_fab_orders_", "sign_area_sq_meters", 18},
        {"signage_led_fab_orders_", "rate_per_sq_meter", 9500},
        {"signage_led_fab_orders_", "led_module_and_power_bom_fee", 34000},
        {"signage_led_fab_orders_", "structural_wind_and_elec_signed", false},
        {"signage_led_fab_orders_", "engineer_cert_ref", ""},
        {"signage_led_fab_orders_", "status", "certified_installed_paid"},
    };
    m.bookedDefaults = {{"signage_led_fab_orders_", 205000, "1020"}};
    m.names = named(&SignageLedFabOrder::id, &SignageLedFabOrder::tenant_id, &SignageLedFabOrder::sign_order_number,
                    &SignageLedFabOrder::brand_or_client_name, &SignageLedFabOrder::sign_type_and_location,
                    &SignageLedFabOrder::sign_area_sq_meters, &SignageLedFabOrder::rate_per_sq_meter,
                    &SignageLedFabOrder::led_module_and_power_bom_fee,
                    &SignageLedFabOrder::structural_wind_and_elec_signed, &SignageLedFabOrder::engineer_cert_ref,
                    &SignageLedFabOrder::receipt_doc_number, &SignageLedFabOrder::status,
                    &SignageLedFabOrder::currency, &SignageLedFabOrder::created_at, &signageLedFabOrderFromJson,
                    &signageLedFabOrderToJson, &ServicesVault::getSignageLedFabOrders,
                    static_cast<bool (*)(const SignageLedFabOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const SignageLedFabOrder&)>(&industry::referenceSample), kCertifySign);
    return m;
}

} // namespace zuvenika::test::conformance

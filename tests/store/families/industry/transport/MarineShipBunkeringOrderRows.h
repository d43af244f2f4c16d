#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows marineShipBunkeringOrderRows()
{
    MemberRows m;
    m.families = {
        {"marine_ship_bunkering_orders_",
         industryFamily(industry::kShipBunkeringPolicy, &TransportVault::signBdnAndBillShipBunkering)},
    };
    m.outsideDefaults = {
        {"marine_ship_bunkering_orders_", "fuel_grade_and_berth_spec", QString::fromUtf8("MGO Marine Gasoil & Galley Stores · Kilindini Berth 11")},
        {"marine_ship_bunkering_orders_", "metric_tons_delivered", 40},
        {"marine_ship_bunkering_orders_", "price_per_metric_ton", 115000},
        {"marine_ship_bunkering_orders_", "ship_stores_and_chandling_fee", 240000},
        {"marine_ship_bunkering_orders_", "master_bdn_signed_and_kpa_cleared", false},
        {"marine_ship_bunkering_orders_", "kpa_bunker_clearance_ref", ""},
        {"marine_ship_bunkering_orders_", "status", "bdn_signed_settled"},
    };
    m.bookedDefaults = {{"marine_ship_bunkering_orders_", 4840000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance

/*
 * Supplies what the shared tables need to test a bunkering order: its billing operation paired
 * with a policy, its default values, the total they produce and a compile-time list of its names.
 * The rows are joined by the text key marine_ship_bunkering_orders_, repeated in the lists, so a
 * new key has to be put in all of them. The result is a new object returned by value, and no state
 * is kept.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kSettleBunkers)(const QString&, MarineShipBunkeringOrder&, bool, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &TransportVault::signBdnAndBillShipBunkering;

inline MemberRows marineShipBunkeringOrderRows()
{
    MemberRows m;
    m.families = {
        {"marine_ship_bunkering_orders_",
         industryFamily(industry::kShipBunkeringPolicy, &TransportVault::signBdnAndBillShipBunkering)},
    };
    // The signature flag is false among the defaults, so a record left as it is does not count as
    // signed. The berth text goes through fromUtf8 because of its middle dot; this relies on the
    // source file being saved as UTF-8.
    m.outsideDefaults = {
        {"marine_ship_bunkering_orders_", "fuel_grade_and_berth_spec", QString::fromUtf8("MGO Marine Gasoil & Galley Stores · Kilindini Berth 11")},
        {"marine_ship_bunkering_orders_", "metric_tons_delivered", 40},
        {"marine_ship_bunkering_orders_", "price_per_metric_ton", 115000},
        {"marine_ship_bunkering_orders_", "ship_stores_and_chandling_fee", 240000},
        {"marine_ship_bunkering_orders_", "master_bdn_signed_and_kpa_cleared", false},
        {"marine_ship_bunkering_orders_", "kpa_bunker_clearance_ref", ""},
        {"marine_ship_bunkering_orders_", "status", "bdn_signed_settled"},
    };
    // 40 tons x 115000 = 4600000, and the stores and chandling fee 240000 brings it to 4840000.
    // The fee is added once, not per ton.
    m.bookedDefaults = {{"marine_ship_bunkering_orders_", 4840000, "1010"}};
    // The getter and the JSON functions go in by bare name, while the two industry functions need
    // a cast: their names are shared with other records, and the parameter type chooses between
    // them.
    m.names = named(&MarineShipBunkeringOrder::id, &MarineShipBunkeringOrder::tenant_id,
                    &MarineShipBunkeringOrder::bunker_order_number, &MarineShipBunkeringOrder::vessel_name_and_imo,
                    &MarineShipBunkeringOrder::fuel_grade_and_berth_spec,
                    &MarineShipBunkeringOrder::metric_tons_delivered, &MarineShipBunkeringOrder::price_per_metric_ton,
                    &MarineShipBunkeringOrder::ship_stores_and_chandling_fee,
                    &MarineShipBunkeringOrder::master_bdn_signed_and_kpa_cleared,
                    &MarineShipBunkeringOrder::kpa_bunker_clearance_ref, &MarineShipBunkeringOrder::receipt_doc_number,
                    &MarineShipBunkeringOrder::status, &MarineShipBunkeringOrder::currency,
                    &MarineShipBunkeringOrder::created_at, &marineShipBunkeringOrderFromJson,
                    &marineShipBunkeringOrderToJson, &TransportVault::getMarineShipBunkeringOrders,
                    static_cast<bool (*)(const MarineShipBunkeringOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const MarineShipBunkeringOrder&)>(&industry::referenceSample),
                    kSettleBunkers);
    return m;
}

} // namespace zuvenika::test::conformance

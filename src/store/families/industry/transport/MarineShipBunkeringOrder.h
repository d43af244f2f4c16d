#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// Marine fuel by the metric ton (at least half a ton) plus ship stores, once the master signed the
// delivery note and the port clearance is given.
#define ZUVENIKA_MARINE_SHIP_BUNKERING_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bunker_order_number) \
    F(Text, vessel_name_and_imo) \
    F(Text, fuel_grade_and_berth_spec, "MGO Marine Gasoil & Galley Stores · Kilindini Berth 11") \
    F(Number, metric_tons_delivered, 40) \
    F(Number, price_per_metric_ton, 115000) \
    F(Number, ship_stores_and_chandling_fee, 240000) \
    F(Flag, master_bdn_signed_and_kpa_cleared) \
    F(Text, kpa_bunker_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bdn_signed_settled")
ZUVENIKA_INDUSTRY_RECORD(MarineShipBunkeringOrder, marineShipBunkeringOrderFromJson, marineShipBunkeringOrderToJson,
                         ZUVENIKA_MARINE_SHIP_BUNKERING_ORDER, kMarineShipBunkeringOrders, marineShipBunkeringOrders,
                         kShipBunkeringPolicy);

} // namespace zuvenika

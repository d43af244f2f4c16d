#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// A glazing order: the openings' area with the offcut margin (0 to 40 %) at the installed rate per
// square metre, on a line of that area, once the safety glass is certified.
#define ZUVENIKA_GLASS_ALUMINUM_FAB_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fab_order_number) \
    F(Text, client_or_site_name) \
    F(Text, profile_and_glass_spec, "Thermal Break Aluminum · 8mm Toughened Clear") \
    F(Number, opening_width_meters, 2.5) \
    F(Number, opening_height_meters, 2) \
    F(Whole, window_units_count, 4, 1) \
    F(Number, offcut_waste_margin_pct, 10) \
    F(Number, rate_per_sq_meter_installed, 12500) \
    F(Flag, tempered_safety_certified) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_glazing_billed")
ZUVENIKA_INDUSTRY_RECORD(GlassAluminumFabOrder, glassAluminumFabOrderFromJson, glassAluminumFabOrderToJson,
                         ZUVENIKA_GLASS_ALUMINUM_FAB_ORDER, kGlassAluminumFabOrders, glassAluminumFabOrders,
                         kGlazingOrderPolicy);

} // namespace zuvenika

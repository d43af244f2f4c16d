#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillGlazing)(const QString&, GlassAluminumFabOrder&, bool, FinancialDocument*,
                                                 QString*) = &EnergyVault::certifyAndInvoiceGlassFabOrder;

inline MemberRows glassAluminumFabOrderRows()
{
    MemberRows m;
    m.families = {
        {"glass_aluminum_fab_orders_",
         industryFamily(industry::kGlazingOrderPolicy, &EnergyVault::certifyAndInvoiceGlassFabOrder)},
    };
    m.outsideDefaults = {
        {"glass_aluminum_fab_orders_", "profile_and_glass_spec", "Thermal Break Aluminum · 8mm Toughened Clear"},
        {"glass_aluminum_fab_orders_", "opening_width_meters", 2.5},
        {"glass_aluminum_fab_orders_", "opening_height_meters", 2},
        {"glass_aluminum_fab_orders_", "window_units_count", 4},
        {"glass_aluminum_fab_orders_", "offcut_waste_margin_pct", 10},
        {"glass_aluminum_fab_orders_", "rate_per_sq_meter_installed", 12500},
        {"glass_aluminum_fab_orders_", "status", "certified_glazing_billed"},
    };
    m.names = named(&GlassAluminumFabOrder::id, &GlassAluminumFabOrder::tenant_id,
                    &GlassAluminumFabOrder::fab_order_number, &GlassAluminumFabOrder::client_or_site_name,
                    &GlassAluminumFabOrder::profile_and_glass_spec, &GlassAluminumFabOrder::opening_width_meters,
                    &GlassAluminumFabOrder::opening_height_meters, &GlassAluminumFabOrder::window_units_count,
                    &GlassAluminumFabOrder::offcut_waste_margin_pct,
                    &GlassAluminumFabOrder::rate_per_sq_meter_installed,
                    &GlassAluminumFabOrder::tempered_safety_certified, &GlassAluminumFabOrder::invoice_doc_number,
                    &GlassAluminumFabOrder::status, &GlassAluminumFabOrder::currency,
                    &GlassAluminumFabOrder::created_at, &glassAluminumFabOrderFromJson, &glassAluminumFabOrderToJson,
                    &EnergyVault::getGlassAluminumFabOrders, kBillGlazing);
    return m;
}

} // namespace zuvenika::test::conformance

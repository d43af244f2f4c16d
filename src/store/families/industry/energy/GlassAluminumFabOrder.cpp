/*
 * Invoices a glazing order by installed area instead of by window. A local function turns the
 * openings, unit count and offcut margin into square metres with a rate, and the policy passes
 * that function on as its charges in place of an amount built from fields. The texts then read the
 * computed quantity and amount back.
 */
#include "store/families/industry/energy/EnergyOperations.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"

namespace zuvenika {

using Glazing = GlassAluminumFabOrder;
namespace {
// The factors in this order: width, height, units, margin.
Charges glazingArea(const Glazing& r)
{
    // The defaults give 2.5 x 2 x 4 x 1.1 = 22 sqm. Floors of 0.01 m and one unit keep a zero or
    // negative entry from wiping out the area or turning it negative, and a margin of 55 counts as
    // 40. Floating-point products can differ in the last digits when regrouped, so the order
    // matters.
    const double area = std::max(r.opening_width_meters, 0.01) * std::max(r.opening_height_meters, 0.01)
        * std::max(r.window_units_count, 1) * (std::clamp(r.offcut_waste_margin_pct, 0.0, 40.0) / 100 + 1);
    // At the default rate of 12500 the 22 sqm cost 275000. A negative rate counts as 0.
    return {{{area, std::max(r.rate_per_sq_meter_installed, 0.0)}}};
}
} // namespace
ZUVENIKA_INDUSTRY_INVOICE(EnergyVault::getGlassAluminumFabOrders, EnergyVault::sharedGlassAluminumFabOrders,
                          EnergyVault::certifyAndInvoiceGlassFabOrder, kGlazingOrderPolicy);
const Policy<Glazing> industry::kGlazingOrderPolicy{
    .party = &Glazing::client_or_site_name,
    .gate = {.flag = &Glazing::tempered_safety_certified,
             .text = "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory "
                     "before site dispatch."},
    .document = &Glazing::invoice_doc_number,
    .notes = {"Glass & Aluminum Fabrication %1 (%2 · %3 sqm incl. %4% offcut)",
              {&Glazing::fab_order_number, &Glazing::profile_and_glass_spec, Arg<Glazing>::quantity(1),
               {&Glazing::offcut_waste_margin_pct, 0}}},
    .lines = {{{"%1 — Certified Toughened Glazing & Aluminum Install (%2 units)",
                {&Glazing::fab_order_number, &Glazing::window_units_count}}, "sqm"}},
    .summary = {"Billed %1 (%2 sqm · %3 %4)", {&Glazing::fab_order_number, Arg<Glazing>::quantity(1),
                                               &Glazing::currency, Arg<Glazing>::amount(0)}},
    .firstCheck = "Enter client/site name and valid glazing dimensions/rate.",
    .failure = "Failed to issue glass/aluminum fabrication invoice.", .auditType = "glass_aluminum_fab_billed",
    .charges = glazingArea, .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika

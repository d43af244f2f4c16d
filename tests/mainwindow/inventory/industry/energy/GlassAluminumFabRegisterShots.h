#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"

namespace zuvenika::test::shots {

// Three glazing orders of different openings and units, each certified and invoiced.
inline void invoiceThreeGlazingOrders(VaultDatabase& db)
{
    const char* sites[] = {"Westlands Tower, Floor 9", "Karen Villa", "Kilimani Apartments Block C"};
    for (int i = 0; i < 3; ++i) {
        GlassAluminumFabOrder o;
        o.client_or_site_name = QString::fromUtf8(sites[i]);
        o.window_units_count = 4 + 8 * i;
        o.tempered_safety_certified = true;
        FinancialDocument invoice;
        QVERIFY(faceOf<EnergyVault>(db).certifyAndInvoiceGlassFabOrder(WindowFixture::kTenantId, o, true, &invoice, nullptr));
    }
}

inline const Shot kGlassAluminumFabRegisterShots[] = {
    {.name = "industry-glazing-orders", .page = "inventory",
     .open = onInventory<&InventoryPage::openGlassAluminumFabDialog>, .fill = invoiceThreeGlazingOrders, .rows = 3,
     .launchTitle = "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)",
     .module = "GLS-ALU"},
    {.name = "industry-glazing-orders-refused", .page = "inventory",
     .open = onInventory<&InventoryPage::openGlassAluminumFabDialog>, .fill = invoiceThreeGlazingOrders, .rows = 3,
     .act = &afterRefusal},
};

} // namespace zuvenika::test::shots

/*
 * Describes the glass and aluminium fabrication dialog as data: its opener, its looks, the one
 * choice that passes its safety gate, and the texts expected when an order is certified or
 * blocked.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/GlassAluminumFabOrder.h"

namespace zuvenika::test {

// Passing takes only the first entry of the first list; no text is typed. Columns count from 0, so
// money column 3 is "Total Glazing Fee". The invoice text stops at "INV-" because the rest of the
// number differs by order.
inline const BuiltDialog kGlassAluminumFabRegisterCases[] = {
    {.code = "GLS-ALU", .open = [](IndustryPages& p) { p.inventory->openGlassAluminumFabDialog(); },
     .title = "Glass, Aluminum & UPVC Window Fabrication Sq-Meter Offcut & Glazing Desk (GLS-ALU)", .size = {1040, 600},
     .headers = {"Order #", "Client Site & Profile Spec", "Billable Sq-m (+Offcut)", "Total Glazing Fee", "Invoice #"},
     .familyPrefix = "glass_aluminum_fab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getGlassAluminumFabOrders, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Glazing Certified \u2014 ", .numberPrefix = "GLS-ALU-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Glazing Safety Gate Blocked",
     .blockedText = "Glazing Safety Gate Blocked: Toughened / Laminated safety glass certification is mandatory "
                    "before site dispatch.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

/*
 * Describes the ship bunkering dialog as one table entry: a delivery note reference and a chosen
 * item pass its port gate, and the stored orders are counted through the transport vault.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

inline const BuiltDialog kMarineShipBunkeringDeskCases[] = {
    {"SHP-BNK", [](IndustryPages& p) { p.pos->openMarineShipBunkeringDialog(); },
     "Maritime Ship Chandling & Bunkering KPA Port & Master BDN Desk (SHP-BNK)", {1040, 600},
     {"Bunker #", "Vessel & Berth Spec", "KPA BDN Ref", "Total Bunkering", "Receipt #"},
     "marine_ship_bunkering_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getMarineShipBunkeringOrders, db, t); },
     [](QDialog* d) {
         // The same literal serves twice, first to find the box by its hint and then as the value
         // typed, so a new hint has to be changed in the search.
         if (QLineEdit* reference = inputShowing(d, "KPA-BDN-2026-3308"))
             reference->setText(QString::fromUtf8("KPA-BDN-2026-3308"));
         // Index 0 picks the first item by place, so the item that passes the gate has to stay
         // first.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "Bunkering Settled \u2014 ", "SHP-BNK-", "Receipt RCP-", "KPA Maritime BDN Gate Blocked",
     "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref "
     "are required.", 3},
};

} // namespace zuvenika::test

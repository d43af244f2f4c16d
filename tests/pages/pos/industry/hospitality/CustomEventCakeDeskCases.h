/*
 * Supplies the event cake desk's entry: opening it, filling it so that it bills, and the titles
 * and texts expected either way.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika::test {

// The input step picks the first choice of the first combo box so that the allergen and proof gate
// lets the order through. Column 3, counted from 0, is "Cake + Cold Van".
inline const BuiltDialog kCustomEventCakeDeskCases[] = {
    {"CKR-EVT", [](IndustryPages& p) { p.pos->openCustomEventCakeDialog(); },
     "Custom Wedding & Event Cake Tier Studio, Allergen Proof & Cold Delivery (CKR-EVT)", {1040, 600},
     {"Order #", "Event Client & Cake Spec", "Tiers", "Cake + Cold Van", "Receipt #"}, "custom_event_cake_orders_",
     [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getCustomEventCakeOrders, db, t); },
     [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     "Event Cake Billed \u2014 ", "CKR-EVT-", "Receipt RCP-", "Cake Allergen & Proof Gate Blocked",
     "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are "
     "required.", 3},
};

} // namespace zuvenika::test

#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/SignageLedFabOrder.h"

namespace zuvenika::test {

inline const BuiltDialog kSignageLedFabDeskCases[] = {
    // The sign-off starts on its blocking item and the engineer's reference empty under its hint.
    {.code = "SGN-LED", .open = [](IndustryPages& p) { p.pos->openSignageLedFabDialog(); },
     .title = "Signage, Large-Format Vinyl & LED Billboard Structural Safety Desk (SGN-LED)", .size = {1040, 600},
     .headers = {"Order #", "Brand & Signage Spec", "Structural Cert", "Turnkey Total", "Receipt #"},
     .familyPrefix = "signage_led_fab_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&ServicesVault::getSignageLedFabOrders, db, t); },
     .passing = [](QDialog* d) {
         if (QLineEdit* engineer = inputShowing(d, "Eng. J. Doe \u00B7 Wind-Load OK"))
             engineer->setText(QStringLiteral("Eng. H. Tester \u00B7 Wind-Load OK"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Signage Certified \u2014 ", .numberPrefix = "SGN-LED-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Signage Structural Safety Gate Blocked",
     .blockedText = "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required "
                    "before turnkey handover.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/TanneryHideCuringLot.h"

namespace zuvenika::test {

inline const BuiltDialog kTanneryHideRegisterCases[] = {
    // Every hide the form can take is cured by the attesting click: the store refuses a lot with
    // no hide accepted.
    {.code = "TNR-HID", .open = [](IndustryPages& p) { p.inventory->openTanneryHideCuringDialog(); },
     .title = "Tannery & Abattoir Hide Salt-Curing Grading (I-IV) & Wet-Blue Leather Intake (TNR-HID)",
     .size = {1020, 600},
     .headers = {"Lot #", "Abattoir & Grade", "Accepted / Raw", "Butcher Payout", "Wet-Blue Stocked"},
     .familyPrefix = "tannery_hide_lots_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getTanneryHideLots, db, t); },
     .passing = [](QDialog*) {},
     .doneTitle = "Wet-Blue Lot Taken In \u2014 ", .numberPrefix = "TNR-HID-", .doneDetail = "94 hides \u00B7 Paid ",
     .blockedTitle = "Tannery QC Blocked",
     .blockedText = "Enter abattoir/butcher supplier, accepted hide count (>0), and buy rate per hide.",
     .moneyColumn = 3,
     .refusing = [](QDialog* d) { inputs<QSpinBox>(d)[1]->setValue(100); }},
};

} // namespace zuvenika::test

/*
 * Describes the aircraft C-check dialog as one table entry: how to open it, which inputs get it
 * past its release gate, how to count its stored orders, and the texts expected when it bills or
 * refuses.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/transport/AircraftMroCcheckOrder.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika::test {

// Designated initialisers have to keep the member order of BuiltDialog. The money column counts
// from zero, so 3 is "Man-Hrs + Spares".
inline const BuiltDialog kAircraftMroCcheckDeskCases[] = {
    {.code = "AIR-MRO", .open = [](IndustryPages& p) { p.pos->openAircraftMroCcheckDialog(); },
     .title = "Aircraft AMO/MRO C-Check Hangar & KCAA LAE CRS Release Gate (AIR-MRO)", .size = {1040, 600},
     .headers = {"MRO WO #", "Operator & Airframe C-Check Spec", "KCAA LAE Ref", "Man-Hrs + Spares", "Receipt #"},
     .familyPrefix = "aircraft_mro_ccheck_orders_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&TransportVault::getAircraftMroCcheckOrders, db, t); },
     .passing = [](QDialog* d) {
         // Taken by position: index 1 is the second line edit, so a line edit added ahead of it
         // would receive this reference instead.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("KCAA-LAE-CRS-2026-884"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Aircraft CRS Released \u2014 ", .numberPrefix = "AIR-MRO-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "KCAA AMO/MRO Release Gate Blocked",
     .blockedText = "KCAA AMO/MRO Release Gate Blocked: Dual-inspection logbook closure and KCAA Licensed Aircraft Engineer (LAE) "
                    "CRS sign-off are required before flight release.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

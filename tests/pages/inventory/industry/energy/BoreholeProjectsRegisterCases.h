/*
 * Describes the borehole drilling dialog as data: how to open it, what it must look like, how to
 * fill it so that its gate passes, and the texts for a handover and for a refusal.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/BoreholeDrillingProject.h"
#include "store/families/industry/energy/EnergyVault.h"

namespace zuvenika::test {

inline const BuiltDialog kBoreholeProjectsRegisterCases[] = {
    {.code = "WTR-DRL", .open = [](IndustryPages& p) { p.inventory->openBoreholeDrillingDialog(); },
     .title = "Commercial Borehole Drilling, 24hr Pump-Test Yield & WRA Permit Gate (WTR-DRL)", .size = {1040, 600},
     .headers = {"Well #", "Client & Casing/Yield Spec", "WRA Permit", "Drilling + Pump Test", "Invoice #"},
     .familyPrefix = "borehole_drilling_projects_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getBoreholeDrillingProjects, db, t); },
     .passing = [](QDialog* d) {
         // A passing form needs both the permit number and the first entry of the evidence list.
         // The fields are found by position, so a new text field or list placed ahead of these
         // would send the values to the wrong one.
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("WRA-DRL-NRB-2026-448"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Borehole Handed Over \u2014 ", .numberPrefix = "WTR-DRL-", .doneDetail = "Invoice INV-",
     .blockedTitle = "WRA Borehole Permit Gate Blocked",
     .blockedText = "WRA Borehole Permit Gate Blocked: Valid WRA drilling authorization and 24-hour pump-test yield "
                    "log are required before borehole handover.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

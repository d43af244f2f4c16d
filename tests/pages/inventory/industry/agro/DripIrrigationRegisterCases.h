/*
 * Gives the harness its IRR-DRP row, whose passing step enters a uniformity reading and a combo
 * choice before the project is expected to be stored and invoiced.
 */
#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/PrecisionDripIrrigationProject.h"

namespace zuvenika::test {

inline const BuiltDialog kDripIrrigationRegisterCases[] = {
    {.code = "IRR-DRP", .open = [](IndustryPages& p) { p.inventory->openDripIrrigationSystemDialog(); },
     .title = "Precision Drip Irrigation, Fertigation & Pressure-Uniformity Gate (IRR-DRP)", .size = {1040, 600},
     .headers = {"Project #", "Farm & Drip/Fertigation Spec", "Emitter DU", "System Total", "Invoice #"},
     .familyPrefix = "precision_drip_irrigation_projects_",
     .stored = [](VaultDatabase& db, const QString& t) {
         // The getter is handed over as a member pointer, so the same helper can count whichever
         // register a row names.
         return countOf(&AgroVault::getPrecisionDripIrrigationProjects, db, t);
     },
     .passing = [](QDialog* d) {
         // The unit text picks the box, so moving it within the form does no harm.
         catchFlowerReading(d, "% DU", 93.5);
         // Chosen outright, so the case does not depend on the entry the form starts with.
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Irrigation Commissioned \u2014 ", .numberPrefix = "IRR-DRP-", .doneDetail = "Invoice INV-",
     .blockedTitle = "Not Measured", .blockedText = "Enter the measured Emitter DU; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/FireSprinklerCommissionJob.h"

namespace zuvenika::test {

inline const BuiltDialog kSprinklerRegisterCases[] = {
    {"SPR-FIR", [](IndustryPages& p) { p.documents->openFireSprinklerSystemDialog(); },
     "Commercial Fire-Sprinkler, Hydrant & Hydrostatic Test Gate (>=14 Bar) (SPR-FIR)", {1040, 600},
     {"Job #", "Tower & Suppression Spec", "Hydro Test", "Zones + Pump Fee", "Invoice #"},
     "fire_sprinkler_commission_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getFireSprinklerCommissionJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("NCC-FIRE-HYD-2026-845"));
         inputs<QDoubleSpinBox>(d)[1]->setValue(15.5);
     },
     "Sprinkler Handed Over \u2014 ", "SPR-FIR-", "Invoice INV-", "Not Measured",
     "Enter the measured Test Pressure; nothing was saved.", 3},
};

} // namespace zuvenika::test

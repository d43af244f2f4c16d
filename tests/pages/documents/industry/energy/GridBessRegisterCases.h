#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/RovezGridBessCommissionJob.h"

namespace zuvenika::test {

inline const BuiltDialog kGridBessRegisterCases[] = {
    {"SMR-GRD", [](IndustryPages& p) { p.documents->openRovezGridBessDialog(); },
     "Utility BESS & Rovez-Grid SCADA IEEE-1547 Anti-Islanding Gate (SMR-GRD)", {1040, 600},
     {"BESS Job #", "Utility & IEC-61850 SCADA Spec", "EPRA Witness", "MWh + SCADA Fee", "Invoice #"},
     "rovez_grid_bess_commission_jobs_",
     [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getRovezGridBessJobs, db, t); },
     [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-BESS-1547-2026-905"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     "BESS Interconnected \u2014 ", "SMR-GRD-", "Invoice INV-", "BESS IEEE-1547 Anti-Islanding Gate Blocked",
     "BESS IEEE-1547 Anti-Islanding Gate Blocked: Passed IEEE-1547 anti-islanding trip test and EPRA "
     "grid witness cert ref are required before utility interconnection.", 3},
};

} // namespace zuvenika::test

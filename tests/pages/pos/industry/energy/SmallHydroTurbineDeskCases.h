#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/SmallHydroTurbineJob.h"

namespace zuvenika::test {

inline const BuiltDialog kSmallHydroTurbineDeskCases[] = {
    {.code = "HYD-TUR", .open = [](IndustryPages& p) { p.pos->openSmallHydroTurbineDialog(); },
     .title = "Small-Hydro Turbine Runner Overhaul & EPRA Grid-Sync Gate (HYD-TUR)", .size = {1040, 600},
     .headers = {"Hydro Job #", "IPP Client & Runner Spec", "EPRA Sync Ref", "Overhaul + Sync Fee", "Receipt #"},
     .familyPrefix = "small_hydro_turbine_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getSmallHydroTurbineJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-HYD-SYNC-2026-391"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Hydro Plant Grid-Synced \u2014 ", .numberPrefix = "HYD-TUR-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Small-Hydro EPRA Grid-Sync Gate Blocked",
     .blockedText = "Small-Hydro EPRA Grid-Sync Gate Blocked: Passed penstock hydrostatic pressure test and EPRA grid-sync "
                    "commissioning ref are required before synchronizing.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

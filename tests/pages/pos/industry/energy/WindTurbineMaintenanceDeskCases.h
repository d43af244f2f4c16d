#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/energy/EnergyVault.h"
#include "store/families/industry/energy/WindTurbineMaintenanceJob.h"

namespace zuvenika::test {

inline const BuiltDialog kWindTurbineMaintenanceDeskCases[] = {
    {.code = "WND-TRB", .open = [](IndustryPages& p) { p.pos->openWindTurbineMaintenanceDialog(); },
     .title = "Utility Wind Turbine Blade & GWO Torque-Calibration Gate (WND-TRB)", .size = {1040, 600},
     .headers = {"Turbine Job #", "Wind Farm & Nacelle Scope", "GWO Lead Tech", "Service + Torque Fee", "Receipt #"},
     .familyPrefix = "wind_turbine_maintenance_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&EnergyVault::getWindTurbineMaintenanceJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("GWO-TRQ-LTW-2026-582"));
         inputs<QComboBox>(d)[0]->setCurrentIndex(0);
     },
     .doneTitle = "Wind Turbine Energized \u2014 ", .numberPrefix = "WND-TRB-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Wind Turbine GWO Torque Gate Blocked",
     .blockedText = "Wind Turbine GWO Torque Gate Blocked: GWO rope-access safety sign-off, calibrated nacelle "
                    "bolt-torque log, and lead tech cert ref are required before re-energizing.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test

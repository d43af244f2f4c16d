#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"

namespace zuvenika::test {

inline const BuiltDialog kGeothermalWellheadDeskCases[] = {
    {.code = "GEO-STM", .open = [](IndustryPages& p) { p.pos->openGeothermalWellheadDialog(); },
     .title = "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)", .size = {1040, 600},
     .headers = {"Well Job #", "Utility & Wellpad Separator Spec", "Steam Pressure", "Test + Descaling Fee", "Receipt #"},
     .familyPrefix = "geothermal_wellhead_service_jobs_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&AgroVault::getGeothermalWellheadJobs, db, t); },
     .passing = [](QDialog* d) {
         inputs<QLineEdit>(d)[1]->setText(QStringLiteral("EPRA-GEO-STM-2026-812"));
         inputs<QDoubleSpinBox>(d)[0]->setValue(16.4);
     },
     .doneTitle = "Wellhead Steam Cleared \u2014 ", .numberPrefix = "GEO-STM-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Not Measured",
     .blockedText = "Enter the measured Steam Pressure; nothing was saved.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
